<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>kestrin::CharEditorController</name>
    <message>
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Malowanie</translation>
    </message>
</context>
<context>
    <name>kestrin::Dialogs</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>kestrin::FindFontWindow</name>
    <message>
        <source>GBA (*.gba)</source>
        <translation>ROM GBA (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Layout description (*.toml)</source>
        <translation>Opis układu (*.toml)</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Znajdź czcionkę w ROM-ie</translation>
    </message>
    <message>
        <source>&amp;Open ROM...</source>
        <translation>&amp;Otwórz ROM...</translation>
    </message>
    <message>
        <source>The codec&apos;s own</source>
        <translation>Jak w kodeku</translation>
    </message>
    <message>
        <source>Tiles in rows</source>
        <translation>Kafelki wierszami</translation>
    </message>
    <message>
        <source>Tiles in columns</source>
        <translation>Kafelki kolumnami</translation>
    </message>
    <message>
        <source>&amp;Go To Offset</source>
        <translation>&amp;Przejdź do przesunięcia</translation>
    </message>
    <message>
        <source>Up/Down: a row; Left/Right: a glyph; Ctrl+Left/Right: a byte; Page Up/Down: a page</source>
        <translation>Góra/Dół: wiersz; Lewo/Prawo: glif; Ctrl+Lewo/Prawo: bajt; Page Up/Down: strona</translation>
    </message>
    <message>
        <source>Shift+Left/Right: a bit (not for tiles)</source>
        <translation>Shift+Lewo/Prawo: bit (nie dla kafelków)</translation>
    </message>
    <message>
        <source>&amp;Use This Offset...</source>
        <translation>&amp;Użyj tego przesunięcia...</translation>
    </message>
    <message>
        <source>Find &amp;Widths</source>
        <translation>Znajdź &amp;szerokości</translation>
    </message>
    <message>
        <source>Use This &amp;Table</source>
        <translation>Użyj tej &amp;tabeli</translation>
    </message>
    <message>
        <source>Widths: none</source>
        <translation>Szerokości: brak</translation>
    </message>
    <message>
        <source>Bits a pixel:</source>
        <translation>Bitów na piksel:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Kafelki:</translation>
    </message>
    <message>
        <source>Cell width:</source>
        <translation>Szerokość komórki:</translation>
    </message>
    <message>
        <source>Cell height:</source>
        <translation>Wysokość komórki:</translation>
    </message>
    <message>
        <source>Stride (bytes):</source>
        <translation>Krok (bajty):</translation>
    </message>
    <message>
        <source>Chars:</source>
        <translation>Znaki:</translation>
    </message>
    <message>
        <source>Offset: %1, bit %2</source>
        <translation>Przesunięcie: %1, bit %2</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Przesunięcie: %1</translation>
    </message>
    <message>
        <source>Find Font In ROM - %1</source>
        <translation>Znajdź czcionkę w ROM-ie - %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in hexadecimal.</source>
        <translation>„%1” nie jest przesunięciem szesnastkowym.</translation>
    </message>
    <message>
        <source>The offset %1 is past the end of the ROM image (%2 bytes).</source>
        <translation>Przesunięcie %1 wykracza poza koniec obrazu ROM (%2 bajtów).</translation>
    </message>
    <message>
        <source>No width table found: no place holds the ink widths of these glyphs.</source>
        <translation>Nie znaleziono tabeli szerokości: żadne miejsce nie zawiera szerokości tuszu tych glifów.</translation>
    </message>
    <message>
        <source>Widths: %1</source>
        <translation>Szerokości: %1</translation>
    </message>
    <message>
        <source>The chars from this offset run past the end of the ROM image (%1 bytes): give fewer chars or an earlier offset.</source>
        <translation>Znaki od tego przesunięcia wychodzą poza koniec obrazu ROM (%1 bajtów): podaj mniej znaków lub wcześniejsze przesunięcie.</translation>
    </message>
    <message>
        <source>These glyphs have no pixel other than 0: there are no ink widths to look for.</source>
        <translation>Te glify nie mają pikseli innych niż 0: nie ma szerokości tuszu do szukania.</translation>
    </message>
    <message>
        <source>A glyph of this form from this bit reads %1 bytes, more than the stride: give a stride of at least %1.</source>
        <translation>Glif tej postaci od tego bitu czyta %1 bajtów, więcej niż krok: podaj krok co najmniej %1.</translation>
    </message>
</context>
<context>
    <name>kestrin::GameView</name>
    <message>
        <source>GBA ROM images (*.gba)</source>
        <translation>Obrazy ROM GBA (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save states (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</source>
        <translation>Stany gry (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Podgląd gry</translation>
    </message>
    <message>
        <source>Open Game...</source>
        <translation>Otwórz grę...</translation>
    </message>
    <message>
        <source>Open Moment...</source>
        <translation>Otwórz moment...</translation>
    </message>
    <message>
        <source>A save state of mGBA beside the ROM image (.ss0 to .ss9).</source>
        <translation>Stan gry zapisany przez mGBA obok obrazu ROM (od .ss0 do .ss9).</translation>
    </message>
    <message>
        <source>Keys pressed at frames after the moment, as KEY@FRAME, separated by spaces. The keys: %1.</source>
        <extracomment>The keys of the game, as written in the key presses.</extracomment>
        <translation>Klawisze naciskane w klatkach po momencie, jako KLAWISZ@KLATKA, oddzielone spacjami. Klawisze: %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Keep This Moment</source>
        <translation>Zachowaj ten moment</translation>
    </message>
    <message>
        <source>Saves the state the game has reached beside the ROM image, as &lt;ROM&gt;.kestrin.ss, and shows the fonts from there.</source>
        <translation>Zapisuje stan, do którego doszła gra, obok obrazu ROM jako &lt;ROM&gt;.kestrin.ss i pokazuje czcionki od tego miejsca.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>Shows the frames after the moment again, at the game&apos;s speed.</source>
        <translation>Pokazuje ponownie klatki po momencie, w tempie gry.</translation>
    </message>
    <message>
        <source>Keys while playing: arrows, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</source>
        <translation>Klawisze w grze: strzałki, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</translation>
    </message>
    <message>
        <source>Frames after the moment</source>
        <translation>Klatki po momencie</translation>
    </message>
    <message>
        <source>Key presses</source>
        <translation>Naciśnięcia klawiszy</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key press: write KEY@FRAME, with a frame from 0 to %2. The keys: %3.</source>
        <extracomment>%1: what was written; %2: the highest frame; %3: the keys&apos; names.</extracomment>
        <translation>„%1” nie jest naciśnięciem klawisza: wpisz KLAWISZ@KLATKA, z klatką od 0 do %2. Klawisze: %3.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>No game opened.</source>
        <translation>Nie otwarto żadnej gry.</translation>
    </message>
    <message>
        <source>The game&apos;s start</source>
        <translation>Początek gry</translation>
    </message>
</context>
<context>
    <name>kestrin::ImportGlyphsDialog</name>
    <message>
        <source>Import Glyphs</source>
        <translation>Importuj glify</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source> px</source>
        <extracomment>After a size in pixels; the space before it is part of it.</extracomment>
        <translation> px</translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>size</comment>
        <extracomment>Chooses the largest size at which the letters fit the cell of 8 x 12 pixels.</extracomment>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>The largest size from %1 to %2 px at which every letter stands inside the cell and no two come out the same</source>
        <extracomment>The cell: the 8 x 12 pixels of a char of the font.</extracomment>
        <translation>Największy rozmiar od %1 do %2 px, przy którym każda litera mieści się w komórce i żadne dwie nie wychodzą takie same</translation>
    </message>
    <message>
        <source>&amp;Fitted, with a gap of</source>
        <extracomment>The width of each new char: fitted to its ink, with a gap of some pixels after it.</extracomment>
        <translation>&amp;Dopasowana, z odstępem</translation>
    </message>
    <message>
        <source>The glyph&apos;s &amp;advance</source>
        <extracomment>The width of each new char: the advance width the font file gives the glyph.</extracomment>
        <translation>Po&amp;suw glifu</translation>
    </message>
    <message>
        <source>Codes through the Text Preview&apos;s &amp;table</source>
        <extracomment>The char codes of the characters come from the table file chosen in the Text Preview.</extracomment>
        <translation>Kody przez tabelę podglądu t&amp;ekstu</translation>
    </message>
    <message>
        <source>The Text Preview has no table: Windows-1252</source>
        <translation>Podgląd tekstu nie ma tabeli: Windows-1252</translation>
    </message>
    <message>
        <source>Font &amp;file:</source>
        <extracomment>A font file of the system (TrueType, OpenType, BDF...) to take the letters from.</extracomment>
        <translation>&amp;Plik czcionki:</translation>
    </message>
    <message>
        <source>&amp;Size (outlines):</source>
        <extracomment>The size the outlines of a scalable font are drawn at, in pixels.</extracomment>
        <translation>&amp;Rozmiar (kontury):</translation>
    </message>
    <message>
        <source>&amp;Baseline row:</source>
        <extracomment>The pixel row of the cell that the letters stand on.</extracomment>
        <translation>Wiersz &amp;linii bazowej:</translation>
    </message>
    <message>
        <source>&amp;Ink value:</source>
        <extracomment>The pixel value (palette colour, 1 to 15) the letters are drawn in.</extracomment>
        <translation>Wartość &amp;koloru:</translation>
    </message>
    <message>
        <source>Width:</source>
        <extracomment>The width of each new char.</extracomment>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <extracomment>The letters to bring in.</extracomment>
        <translation>&amp;Znaki:</translation>
    </message>
    <message>
        <source>A line to try the new letters in; empty: each letter after its base letter</source>
        <translation>Wiersz do wypróbowania nowych liter; pusty: każda litera po swojej literze bazowej</translation>
    </message>
    <message>
        <source>Sa&amp;mple:</source>
        <extracomment>A line of text drawn with the new letters.</extracomment>
        <translation>&amp;Tekst próbny:</translation>
    </message>
    <message>
        <source>Baseline %1, the font&apos;s own</source>
        <extracomment>%1: a pixel row of the cell, 0 to 12.</extracomment>
        <translation>Linia bazowa %1, własna czcionki</translation>
    </message>
    <message>
        <source>The font&apos;s own baseline is %1</source>
        <translation>Własna linia bazowa czcionki to %1</translation>
    </message>
    <message>
        <source>Baseline %1, the default: the font has too few letters drawn to tell its own</source>
        <translation>Linia bazowa %1, domyślna: czcionka ma za mało narysowanych liter, by ustalić własną</translation>
    </message>
    <message>
        <source>The font has too few letters drawn to tell its own baseline</source>
        <translation>Czcionka ma za mało narysowanych liter, by ustalić swoją linię bazową</translation>
    </message>
    <message>
        <source>Choose a font file.</source>
        <translation>Wybierz plik czcionki.</translation>
    </message>
    <message>
        <source>Type the characters to bring in.</source>
        <translation>Wpisz znaki do zaimportowania.</translation>
    </message>
    <message>
        <source>The table has no code for %1.</source>
        <extracomment>%1: the characters, as &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>Tabela nie ma kodu dla %1.</translation>
    </message>
    <message>
        <source>Windows-1252 has no code for %1.</source>
        <translation>Windows-1252 nie ma kodu dla %1.</translation>
    </message>
    <message>
        <source>No size from %1 to %2 px puts every letter inside the cell with no two alike. At %3 px, the closest:</source>
        <translation>Żaden rozmiar od %1 do %2 px nie mieści każdej litery w komórce bez dwóch takich samych. Przy %3 px, najbliższy:</translation>
    </message>
    <message>
        <source>No size of the font file puts every letter inside the cell with no two alike. At %1 px, the closest:</source>
        <translation>Żaden rozmiar pliku czcionki nie mieści każdej litery w komórce bez dwóch takich samych. Przy %1 px, najbliższy:</translation>
    </message>
    <message>
        <source>The font file has no glyph for %1.</source>
        <translation>Plik czcionki nie ma glifu dla %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in at %1 px, the largest size that fits.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font, which a letter is drawn into.</extracomment>
        <translation>
            <numerusform>%n znak do zaimportowania przy %1 px, największym rozmiarze, który się mieści.</numerusform>
            <numerusform>%n znaki do zaimportowania przy %1 px, największym rozmiarze, który się mieści.</numerusform>
            <numerusform>%n znaków do zaimportowania przy %1 px, największym rozmiarze, który się mieści.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in.</source>
        <translation>
            <numerusform>%n znak do zaimportowania.</numerusform>
            <numerusform>%n znaki do zaimportowania.</numerusform>
            <numerusform>%n znaków do zaimportowania.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrin::Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language, as a list of languages writes it: &quot;Français&quot;, &quot;Português (Brasil)&quot;.</extracomment>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>kestrin::PicturePreview</name>
    <message>
        <source>%1 x %2, %3 bits per pixel</source>
        <extracomment>The picture&apos;s width and height in pixels, and its bits per pixel.</extracomment>
        <translation>%1 x %2, bitów na piksel: %3</translation>
    </message>
</context>
<context>
    <name>kestrin::RecoveryKeeper</name>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Kestrin closed without saving the changes to %1 (%2). Restore them?</source>
        <extracomment>%1: the font file&apos;s name; %2: the date and time of the changes.</extracomment>
        <translation>Kestrin został zamknięty bez zapisania zmian w %1 (%2). Przywrócić je?</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it could not be moved.</source>
        <translation>Nie można odczytać kopii odzyskiwania %1 (%2); nie udało się jej przenieść.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is set aside as %3.</source>
        <translation>Nie można odczytać kopii odzyskiwania %1 (%2); odłożono ją jako %3.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is deleted.</source>
        <translation>Nie można odczytać kopii odzyskiwania %1 (%2); została usunięta.</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptContext</name>
    <message>
        <source>The table %1 was left out: %2</source>
        <translation>Pominięto tabelę %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptFindingsModel</name>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>A char the font has not drawn: the character and its code in the table, in hex.</extracomment>
        <translation>%1 (kod %2)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>The width of a line too wide for the text box, in pixels.</extracomment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>no code for %1</source>
        <extracomment>%1 lists the characters, each with its code point: &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>brak kodu dla %1</translation>
    </message>
    <message>
        <source>no glyph for %1</source>
        <extracomment>%1 lists the chars the font has not drawn: &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>brak glifu dla %1</translation>
    </message>
    <message numerus="yes">
        <source>box of %n line(s), %1 fit</source>
        <extracomment>A text box with more lines than it holds; %1 is how many it holds.</extracomment>
        <translation>
            <numerusform>ramka z %n wierszem, mieści %1</numerusform>
            <numerusform>ramka z %n wierszami, mieści %1</numerusform>
            <numerusform>ramka z %n wierszami, mieści %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The heading of the column of a script check&apos;s findings that gives the script&apos;s line.</extracomment>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Width or problem</source>
        <extracomment>The heading of the column that gives a line&apos;s width in pixels, or what else is wrong.</extracomment>
        <translation>Szerokość lub problem</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The heading of the column that gives the script&apos;s text of the line.</extracomment>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>kestrin::TMainForm</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>W&amp;yczyść</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Copy To Bitmap</source>
        <translation>Kopiuj do bitmapy</translation>
    </message>
    <message>
        <source>Copy &amp;To Bitmap</source>
        <translation>Kopiuj &amp;do bitmapy</translation>
    </message>
    <message>
        <source>Save All To Bitmap...</source>
        <translation>Zapisz wszystko do bitmapy...</translation>
    </message>
    <message>
        <source>Paste &amp;From Bitmap</source>
        <translation>Wklej z &amp;bitmapy</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <translation>Wklej z bitmapy</translation>
    </message>
    <message>
        <source>Save To Bitmap...</source>
        <translation>Zapisz do bitmapy...</translation>
    </message>
    <message>
        <source>Save To &amp;Bitmap</source>
        <translation>Zapisz do &amp;bitmapy</translation>
    </message>
    <message>
        <source>Load From Bitmap...</source>
        <translation>Wczytaj z bitmapy...</translation>
    </message>
    <message>
        <source>&amp;Load From Bitmap</source>
        <translation>&amp;Wczytaj z bitmapy</translation>
    </message>
    <message>
        <source>Flip &amp;Horisontal</source>
        <translation>Odwróć w po&amp;ziomie</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Odwróć w poziomie</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Odwróć w pio&amp;nie</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Odwróć w pionie</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przesuń w gó&amp;rę</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move L&amp;eft</source>
        <translation>Przesuń w &amp;lewo</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Przesuń w lewo</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Przesuń w pr&amp;awo</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Przesuń w prawo</translation>
    </message>
    <message>
        <source>&amp;Insert To Rom...</source>
        <translation>Ws&amp;taw do ROM...</translation>
    </message>
    <message>
        <source>Insert To Rom</source>
        <translation>Wstaw do ROM</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Wczytaj...</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Wczytaj paletę</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Zapisz paletę</translation>
    </message>
    <message>
        <source>Load All From Bitmap...</source>
        <translation>Wczytaj wszystko z bitmapy...</translation>
    </message>
    <message>
        <source>Load From ROM...</source>
        <translation>Wczytaj z ROM...</translation>
    </message>
    <message>
        <source>&amp;Text Preview</source>
        <translation>&amp;Podgląd tekstu</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Podgląd tekstu</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Dopasuj &amp;szerokość</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Dopasuj szerokość</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <translation>Dopasuj wszystkie szerokości</translation>
    </message>
    <message>
        <source>Import &amp;Glyphs...</source>
        <translation>Importuj &amp;glify...</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <translation>Importuj glify</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: Undo and the name of the step it takes back.</extracomment>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: Redo and the name of the step it does again.</extracomment>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Language: %1...</source>
        <extracomment>Help menu: the language the window is in, by its own name (&quot;Français&quot;).</extracomment>
        <translation>Język: %1...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>undo step</comment>
        <translation>Wklejenie</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>undo step</comment>
        <translation>Wyczyszczenie</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <comment>undo step</comment>
        <translation>Odwrócenie w poziomie</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <comment>undo step</comment>
        <translation>Odwrócenie w pionie</translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>undo step</comment>
        <translation>Przesunięcie w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>undo step</comment>
        <translation>Przesunięcie w dół</translation>
    </message>
    <message>
        <source>Move Left</source>
        <comment>undo step</comment>
        <translation>Przesunięcie w lewo</translation>
    </message>
    <message>
        <source>Move Right</source>
        <comment>undo step</comment>
        <translation>Przesunięcie w prawo</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Schowek nie zawiera obrazu.</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <comment>undo step</comment>
        <translation>Wklejenie z bitmapy</translation>
    </message>
    <message>
        <source>Load From Bitmap</source>
        <comment>undo step</comment>
        <translation>Wczytanie z bitmapy</translation>
    </message>
    <message>
        <source>Load All From Bitmap</source>
        <comment>undo step</comment>
        <translation>Wczytanie wszystkiego z bitmapy</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <comment>undo step</comment>
        <translation>Wczytanie palety</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Invalid font file!</source>
        <translation>Nieprawidłowy plik czcionki!</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long; a font file is %3 bytes.</source>
        <translation>%1 ma %2 B; plik czcionki ma %3 B.</translation>
    </message>
    <message>
        <source>To read the fonts of a ROM image, use Edit &gt; Load From ROM.</source>
        <translation>Aby odczytać czcionki z obrazu ROM, użyj Edycja &gt; Wczytaj z ROM.</translation>
    </message>
    <message>
        <source>Font has been modified. Save it?</source>
        <translation>Czcionka została zmieniona. Zapisać ją?</translation>
    </message>
    <message>
        <source>Load From ROM</source>
        <comment>undo step</comment>
        <translation>Wczytanie z ROM</translation>
    </message>
    <message>
        <source>Kestrin Font Editor
Version %1

An editor for the three bitmap fonts of one Game Boy Advance game.
Written by the Kestrin developers.</source>
        <translation>Kestrin Font Editor
Wersja %1

Edytor trzech czcionek bitmapowych jednej gry na Game Boy Advance.
Autorzy: twórcy Kestrina.</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <comment>undo step</comment>
        <translation>Dopasowanie szerokości</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <comment>undo step</comment>
        <translation>Dopasowanie wszystkich szerokości</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <comment>undo step</comment>
        <translation>Import glifów</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Szerokość: %1</translation>
    </message>
    <message>
        <source>X: %1; Y: %2</source>
        <translation>X: %1; Y: %2</translation>
    </message>
    <message>
        <source>Font (*.kft)</source>
        <translation>Czcionka (*.kft)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>GBA (*.gba)</source>
        <translation>ROM GBA (*.gba)</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)</source>
        <translation>Obrazy (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmapy (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>BDF fonts (*.bdf)</source>
        <translation>Czcionki BDF (*.bdf)</translation>
    </message>
    <message>
        <source>Palettes (*.act *.rgb *.pal *.gpl)</source>
        <translation>Palety (*.act *.rgb *.pal *.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette / GBA Palette (*.act *.rgb)</source>
        <translation>Paleta Photoshopa / paleta GBA (*.act *.rgb)</translation>
    </message>
    <message>
        <source>JASC-PAL Palette (*.pal)</source>
        <translation>Paleta JASC-PAL (*.pal)</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Paleta GIMP-a (*.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette (*.act)</source>
        <translation>Paleta Photoshopa (*.act)</translation>
    </message>
    <message>
        <source>GBA Palette (*.rgb)</source>
        <translation>Paleta GBA (*.rgb)</translation>
    </message>
    <message>
        <source>Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</source>
        <translation>Pliki czcionek (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>undo step</comment>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Language of the window: %1

It is the system&apos;s language, or the one given with --lang when the editor was started. To start the editor in another language, give its code:
kestrin --lang CODE

The languages: %2.</source>
        <translation>Język okna: %1

To język systemu lub podany przez --lang przy uruchomieniu edytora. Aby uruchomić edytor w innym języku, podaj jego kod:
kestrin --lang CODE

Języki: %2.</translation>
    </message>
    <message>
        <source>&amp;Find Font In ROM...</source>
        <translation>Znajdź &amp;czcionkę w ROM-ie...</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Znajdź czcionkę w ROM-ie</translation>
    </message>
    <message>
        <source>&amp;Game View</source>
        <translation>Podgląd &amp;gry</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Podgląd gry</translation>
    </message>
</context>
<context>
    <name>kestrin::TextPreviewCanvas</name>
    <message>
        <source>%1 / %2 px</source>
        <extracomment>Beside a line too wide: its width and the box&apos;s, in pixels.</extracomment>
        <translation>%1 / %2 px</translation>
    </message>
    <message>
        <source>line %1 of %2</source>
        <extracomment>Beside a line past the lines of its text box: its place in the box and the lines the box holds (&quot;line 3 of 2&quot;).</extracomment>
        <translation>wiersz %1 z %2</translation>
    </message>
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1: sprawdzanie…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6</source>
        <extracomment>%1: the script file&apos;s name; %2: the box width in pixels; %3: &quot;2 lines a box&quot; (or as it is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.</extracomment>
        <translation>
            <numerusform>%1: sprawdzono %n wiersz w ramce %2 px, %3, odstęp %4, czcionka %5: %6</numerusform>
            <numerusform>%1: sprawdzono %n wiersze w ramce %2 px, %3, odstęp %4, czcionka %5: %6</numerusform>
            <numerusform>%1: sprawdzono %n wierszy w ramce %2 px, %3, odstęp %4, czcionka %5: %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) a box</source>
        <extracomment>How many lines a text box holds, in the heading of a script check.</extracomment>
        <translation>
            <numerusform>%n wiersz na ramkę</numerusform>
            <numerusform>%n wiersze na ramkę</numerusform>
            <numerusform>%n wierszy na ramkę</numerusform>
        </translation>
    </message>
    <message>
        <source>everything fits</source>
        <extracomment>What a script check says when it found nothing to report.</extracomment>
        <translation>wszystko się mieści</translation>
    </message>
    <message>
        <source>(read as an Atlas script)</source>
        <translation>(odczytany jako skrypt Atlasa)</translation>
    </message>
    <message>
        <source>The file is not all UTF-8.</source>
        <translation>Plik nie jest w całości w UTF-8.</translation>
    </message>
    <message>
        <source>Characters with no code, drawn as &quot;%1&quot;: %2</source>
        <extracomment>%1: the stand-in character they are drawn as; %2: the characters, as &quot;中 (U+4E2D), ż (U+017C)&quot;.</extracomment>
        <translation>Znaki bez kodu, rysowane jako „%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than the box.</source>
        <translation>
            <numerusform>%n wiersz szerszy niż ramka.</numerusform>
            <numerusform>%n wiersze szersze niż ramka.</numerusform>
            <numerusform>%n wierszy szerszych niż ramka.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every line fits the box.</source>
        <translation>Każdy wiersz mieści się w ramce.</translation>
    </message>
    <message numerus="yes">
        <source>No line is wider than the box yet, but %n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font; one the font has not drawn is 0 pixels wide, so no line can be said to fit.</extracomment>
        <translation>
            <numerusform>Żaden wiersz nie jest jeszcze szerszy niż ramka, ale %n znak nie ma glifu.</numerusform>
            <numerusform>Żaden wiersz nie jest jeszcze szerszy niż ramka, ale %n znaki nie mają glifu.</numerusform>
            <numerusform>Żaden wiersz nie jest jeszcze szerszy niż ramka, ale %n znaków nie ma glifu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font.</extracomment>
        <translation>
            <numerusform>%n znak nie ma glifu.</numerusform>
            <numerusform>%n znaki nie mają glifu.</numerusform>
            <numerusform>%n znaków nie ma glifu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) past %1.</source>
        <extracomment>%1 is &quot;the 2 lines of their box&quot; (or as it is translated), what the box holds.</extracomment>
        <translation>
            <numerusform>%n wiersz poza %1.</numerusform>
            <numerusform>%n wiersze poza %1.</numerusform>
            <numerusform>%n wierszy poza %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n line(s) of their box</source>
        <translation>
            <numerusform>%n wierszem swojej ramki</numerusform>
            <numerusform>%n wierszami swojej ramki</numerusform>
            <numerusform>%n wierszami swojej ramki</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 of %n line(s).</source>
        <extracomment>Only the first lines of a long text are drawn.</extracomment>
        <translation>
            <numerusform>Pokazano wiersze 1–%1 z %n.</numerusform>
            <numerusform>Pokazano wiersze 1–%1 z %n.</numerusform>
            <numerusform>Pokazano wiersze 1–%1 z %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No glyph: %1</source>
        <extracomment>%1: the chars the font has not drawn, as &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>Brak glifu: %1</translation>
    </message>
    <message>
        <source>The text draws no pixels: there is nothing to save.</source>
        <translation>Tekst nie rysuje żadnych pikseli: nie ma czego zapisać.</translation>
    </message>
    <message>
        <source>The text is %1 x %2 pixels: a saved preview can be at most %3 pixels on a side.</source>
        <extracomment>%1 x %2: the width and height of the picture the text would make.</extracomment>
        <translation>Tekst ma %1 x %2 px: zapisany podgląd może mieć najwyżej %3 px na bok.</translation>
    </message>
    <message>
        <source>An Atlas script is read through the table above until its first #ACTIVETBL; from there on the tables it names with #ADDTBL, read from the script&apos;s folder, win.</source>
        <translation>Skrypt Atlasa jest czytany przez tabelę powyżej aż do pierwszego #ACTIVETBL; od tego miejsca obowiązują tabele, które nazywa przez #ADDTBL, czytane z folderu skryptu.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmapy (*.bmp)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Pliki tabel (*.tbl)</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Podgląd tekstu</translation>
    </message>
    <message>
        <source>Type or paste the lines to preview</source>
        <translation>Wpisz lub wklej wiersze do podglądu</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>Which of the three fonts of the document draws the text: 1, 2 or 3.</extracomment>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <extracomment>Pixels between two letters.</extracomment>
        <translation>Odstęp liter</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>How many times larger the drawing is shown: 1x to 4x.</extracomment>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Box width (px)</source>
        <extracomment>The width of the game&apos;s text box, in pixels.</extracomment>
        <translation>Szerokość ramki (px)</translation>
    </message>
    <message>
        <source>Line height (px)</source>
        <translation>Wysokość wiersza (px)</translation>
    </message>
    <message>
        <source>Lines per box</source>
        <extracomment>How many lines of text the game&apos;s text box holds.</extracomment>
        <translation>Wiersze na ramkę</translation>
    </message>
    <message>
        <source>Unknown characters as</source>
        <extracomment>The character drawn for characters that have no code in the table.</extracomment>
        <translation>Nieznane znaki jako</translation>
    </message>
    <message>
        <source>Table...</source>
        <extracomment>Chooses a table file, which gives the bytes of each character of the text.</extracomment>
        <translation>Tabela...</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Bez tabeli</translation>
    </message>
    <message>
        <source>One control code a line: the token, then a width in pixels, newline or box. \n is a new line unless given here.</source>
        <extracomment>&quot;newline&quot; and &quot;box&quot; are words of the codes file, kept as they are.</extracomment>
        <translation>Jeden kod sterujący na wiersz: token, potem szerokość w pikselach, newline lub box. \n to nowy wiersz, chyba że podano tu inaczej.</translation>
    </message>
    <message>
        <source>Load Codes...</source>
        <extracomment>Reads the control codes of a script from a file.</extracomment>
        <translation>Wczytaj kody...</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The table file in use: which bytes each character of the text is.</extracomment>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Codes</source>
        <extracomment>The control codes of a script: tokens such as [PLAYER] with their width or meaning.</extracomment>
        <translation>Kody</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>How a script file is read: found from its first line.</extracomment>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Plain</source>
        <comment>script form</comment>
        <extracomment>How a script file is read: as plain lines, each line end a line break.</extracomment>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>Atlas</source>
        <extracomment>How a script file is read: as a script of the Atlas inserter, with its # commands.</extracomment>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>How Check Script reads a file. Automatic: as an Atlas script (commands, comments and line ends are not text) when its first line that is neither blank nor a // comment is a # command; else every line end is a line break.</source>
        <translation>Jak „Sprawdź skrypt” czyta plik. Automatycznie: jako skrypt Atlasa (polecenia, komentarze i końce wierszy nie są tekstem), gdy jego pierwszy wiersz, który nie jest pusty ani nie jest komentarzem //, jest poleceniem #; w przeciwnym razie każdy koniec wiersza łamie wiersz.</translation>
    </message>
    <message>
        <source>Script form</source>
        <extracomment>How Check Script reads a script file: Automatic, Plain or Atlas.</extracomment>
        <translation>Forma skryptu</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Zapisz podgląd...</translation>
    </message>
    <message>
        <source>Check Script...</source>
        <translation>Sprawdź skrypt...</translation>
    </message>
    <message>
        <source>Checks a script file with the settings above.</source>
        <translation>Sprawdza plik skryptu z powyższymi ustawieniami.</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <extracomment>Breaks the lines of the text that are too wide for the box.</extracomment>
        <translation>Zawiń wiersze</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Under a list of the table&apos;s skipped lines: how many more the table skipped.</extracomment>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <extracomment>Lines of the table file that were not read as entries.</extracomment>
        <translation>
            <numerusform>%n wiersz pominięty</numerusform>
            <numerusform>%n wiersze pominięte</numerusform>
            <numerusform>%n wierszy pominiętych</numerusform>
        </translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
    <message>
        <source>None</source>
        <comment>text language</comment>
        <extracomment>No language chosen: Unicode&apos;s line-breaking rules as they are.</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Whose line-breaking rules Wrap Lines follows. French keeps « and » with the words they enclose; Chinese, Japanese and Korean break characters of ambiguous width as ideographs. None: Unicode&apos;s rules as they are.</source>
        <translation>Czyje reguły łamania wierszy stosuje Zawiń wiersze. Francuski trzyma « i » przy słowach, które obejmują; chiński, japoński i koreański łamią znaki o niejednoznacznej szerokości jak ideogramy. Brak: reguły Unicode bez zmian.</translation>
    </message>
    <message>
        <source>Text language</source>
        <extracomment>The language of the text, whose rules of line breaking Wrap Lines follows.</extracomment>
        <translation>Język tekstu</translation>
    </message>
    <message>
        <source>Breaks the lines wider than the box where Unicode&apos;s rules allow: in place of the spaces there, never before ? ! : ; or a closing mark, and between ideographs. With a box token among the codes, a message&apos;s line past the lines of a box starts a new box with the first box token.</source>
        <extracomment>&quot;box token&quot;: a control code of the codes list that starts a new text box.</extracomment>
        <translation>Łamie wiersze szersze niż ramka tam, gdzie pozwalają reguły Unicode: w miejscu spacji, nigdy przed ? ! : ; ani znakiem zamykającym, oraz między ideogramami. Z tokenem box wśród kodów wiersz komunikatu poza wierszami ramki zaczyna nową ramkę pierwszym tokenem box.</translation>
    </message>
    <message>
        <source>%1: Check stopped.</source>
        <extracomment>The script check was stopped before it ended; %1 is the script file&apos;s name.</extracomment>
        <translation>%1: sprawdzanie przerwane.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than %1 px</source>
        <extracomment>Of a script check: lines wider than the text box, whose width %1 is in pixels.</extracomment>
        <translation>
            <numerusform>%n wiersz szerszy niż %1 px</numerusform>
            <numerusform>%n wiersze szersze niż %1 px</numerusform>
            <numerusform>%n wierszy szerszych niż %1 px</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters that have no code</source>
        <extracomment>Of a script check: lines with characters that the table gives no code.</extracomment>
        <translation>
            <numerusform>%n wiersz ze znakami bez kodu</numerusform>
            <numerusform>%n wiersze ze znakami bez kodu</numerusform>
            <numerusform>%n wierszy ze znakami bez kodu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters the font has not drawn</source>
        <extracomment>Of a script check: lines with chars of the font that have no picture drawn.</extracomment>
        <translation>
            <numerusform>%n wiersz ze znakami nienarysowanymi w czcionce</numerusform>
            <numerusform>%n wiersze ze znakami nienarysowanymi w czcionce</numerusform>
            <numerusform>%n wierszy ze znakami nienarysowanymi w czcionce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) too long</source>
        <extracomment>Of a script check: text boxes with more lines than they hold.</extracomment>
        <translation>
            <numerusform>%n ramka za długa</numerusform>
            <numerusform>%n ramki za długie</numerusform>
            <numerusform>%n ramek za długich</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Ends the script check under way; the script is not checked again until Check Script.</extracomment>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stops checking the script.</source>
        <translation>Zatrzymuje sprawdzanie skryptu.</translation>
    </message>
    <message>
        <source>Double-click a finding to take its line into the text above.</source>
        <translation>Kliknij dwukrotnie wynik, aby przenieść jego wiersz do tekstu powyżej.</translation>
    </message>
</context>
</TS>
