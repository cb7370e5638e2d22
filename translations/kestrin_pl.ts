<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Malowanie</translation>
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
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1: sprawdzanie…</translation>
    </message>
</context>
</TS>
