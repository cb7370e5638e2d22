<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kestrin::CharEditorController</name>
    <message>
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Malen</translation>
    </message>
</context>
<context>
    <name>kestrin::Dialogs</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>kestrin::FindFontWindow</name>
    <message>
        <source>GBA (*.gba)</source>
        <translation>GBA-ROM (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Layout description (*.toml)</source>
        <translation>Layout-Beschreibung (*.toml)</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Schrift im ROM suchen</translation>
    </message>
    <message>
        <source>&amp;Open ROM...</source>
        <translation>ROM ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>The codec&apos;s own</source>
        <translation>Wie der Codec</translation>
    </message>
    <message>
        <source>Tiles in rows</source>
        <translation>Kacheln in Zeilen</translation>
    </message>
    <message>
        <source>Tiles in columns</source>
        <translation>Kacheln in Spalten</translation>
    </message>
    <message>
        <source>&amp;Go To Offset</source>
        <translation>&amp;Gehe zu Offset</translation>
    </message>
    <message>
        <source>Up/Down: a row; Left/Right: a glyph; Ctrl+Left/Right: a byte; Page Up/Down: a page</source>
        <translation>Auf/Ab: eine Zeile; Links/Rechts: ein Glyph; Strg+Links/Rechts: ein Byte; Bild auf/ab: eine Seite</translation>
    </message>
    <message>
        <source>Shift+Left/Right: a bit (not for tiles)</source>
        <translation>Umschalt+Links/Rechts: ein Bit (nicht bei Kacheln)</translation>
    </message>
    <message>
        <source>&amp;Use This Offset...</source>
        <translation>Dieses Offset ü&amp;bernehmen...</translation>
    </message>
    <message>
        <source>Find &amp;Widths</source>
        <translation>Breiten &amp;suchen</translation>
    </message>
    <message>
        <source>Use This &amp;Table</source>
        <translation>&amp;Tabelle übernehmen</translation>
    </message>
    <message>
        <source>Widths: none</source>
        <translation>Breiten: keine</translation>
    </message>
    <message>
        <source>Bits a pixel:</source>
        <translation>Bits pro Pixel:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Kacheln:</translation>
    </message>
    <message>
        <source>Cell width:</source>
        <translation>Zellenbreite:</translation>
    </message>
    <message>
        <source>Cell height:</source>
        <translation>Zellenhöhe:</translation>
    </message>
    <message>
        <source>Stride (bytes):</source>
        <translation>Schrittweite (Bytes):</translation>
    </message>
    <message>
        <source>Chars:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>Offset: %1, bit %2</source>
        <translation>Offset: %1, Bit %2</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Offset: %1</translation>
    </message>
    <message>
        <source>Find Font In ROM - %1</source>
        <translation>Schrift im ROM suchen - %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in hexadecimal.</source>
        <translation>„%1“ ist kein hexadezimaler Offset.</translation>
    </message>
    <message>
        <source>The offset %1 is past the end of the ROM image (%2 bytes).</source>
        <translation>Der Offset %1 liegt hinter dem Ende des ROM-Abbilds (%2 Bytes).</translation>
    </message>
    <message>
        <source>No width table found: no place holds the ink widths of these glyphs.</source>
        <translation>Keine Breitentabelle gefunden: keine Stelle enthält die Tintenbreiten dieser Glyphen.</translation>
    </message>
    <message>
        <source>Widths: %1</source>
        <translation>Breiten: %1</translation>
    </message>
    <message>
        <source>The chars from this offset run past the end of the ROM image (%1 bytes): give fewer chars or an earlier offset.</source>
        <translation>Die Zeichen ab diesem Offset reichen über das Ende des ROM-Abbilds (%1 Bytes) hinaus: weniger Zeichen oder einen früheren Offset angeben.</translation>
    </message>
    <message>
        <source>These glyphs have no pixel other than 0: there are no ink widths to look for.</source>
        <translation>Diese Glyphen haben kein Pixel außer 0: es gibt keine Tintenbreiten zu suchen.</translation>
    </message>
    <message>
        <source>A glyph of this form from this bit reads %1 bytes, more than the stride: give a stride of at least %1.</source>
        <translation>Ein Glyph dieser Form ab diesem Bit liest %1 Bytes, mehr als die Schrittweite: eine Schrittweite von mindestens %1 angeben.</translation>
    </message>
</context>
<context>
    <name>kestrin::GameView</name>
    <message>
        <source>GBA ROM images (*.gba)</source>
        <translation>GBA-ROM-Abbilder (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save states (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</source>
        <translation>Spielstände (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Spielansicht</translation>
    </message>
    <message>
        <source>Open Game...</source>
        <translation>Spiel öffnen...</translation>
    </message>
    <message>
        <source>Open Moment...</source>
        <translation>Moment öffnen...</translation>
    </message>
    <message>
        <source>A save state of mGBA beside the ROM image (.ss0 to .ss9).</source>
        <translation>Ein Spielstand von mGBA neben dem ROM-Abbild (.ss0 bis .ss9).</translation>
    </message>
    <message>
        <source>Keys pressed at frames after the moment, as KEY@FRAME, separated by spaces. The keys: %1.</source>
        <extracomment>The keys of the game, as written in the key presses.</extracomment>
        <translation>Tasten, die bei Bildern nach dem Moment gedrückt werden, als TASTE@BILD, durch Leerzeichen getrennt. Die Tasten: %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Keep This Moment</source>
        <translation>Diesen Moment behalten</translation>
    </message>
    <message>
        <source>Saves the state the game has reached beside the ROM image, as &lt;ROM&gt;.kestrin.ss, and shows the fonts from there.</source>
        <translation>Speichert den erreichten Spielstand neben dem ROM-Abbild als &lt;ROM&gt;.kestrin.ss und zeigt die Schriften von dort aus.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Shows the frames after the moment again, at the game&apos;s speed.</source>
        <translation>Zeigt die Bilder nach dem Moment noch einmal im Tempo des Spiels.</translation>
    </message>
    <message>
        <source>Keys while playing: arrows, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</source>
        <translation>Tasten beim Spielen: Pfeiltasten, X = A, Z = B, Eingabetaste = Start, Rücktaste = Select, A = L, S = R.</translation>
    </message>
    <message>
        <source>Frames after the moment</source>
        <translation>Bilder nach dem Moment</translation>
    </message>
    <message>
        <source>Key presses</source>
        <translation>Tastendrücke</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key press: write KEY@FRAME, with a frame from 0 to %2. The keys: %3.</source>
        <extracomment>%1: what was written; %2: the highest frame; %3: the keys&apos; names.</extracomment>
        <translation>„%1“ ist kein Tastendruck: Schreiben Sie TASTE@BILD, mit einem Bild von 0 bis %2. Die Tasten: %3.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>No game opened.</source>
        <translation>Kein Spiel geöffnet.</translation>
    </message>
    <message>
        <source>The game&apos;s start</source>
        <translation>Der Start des Spiels</translation>
    </message>
</context>
<context>
    <name>kestrin::ImportGlyphsDialog</name>
    <message>
        <source>Import Glyphs</source>
        <translation>Glyphen importieren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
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
        <translation>Passend</translation>
    </message>
    <message>
        <source>The largest size from %1 to %2 px at which every letter stands inside the cell and no two come out the same</source>
        <extracomment>The cell: the 8 x 12 pixels of a char of the font.</extracomment>
        <translation>Die größte Größe von %1 bis %2 px, bei der jeder Buchstabe in der Zelle steht und keine zwei gleich ausfallen</translation>
    </message>
    <message>
        <source>&amp;Fitted, with a gap of</source>
        <extracomment>The width of each new char: fitted to its ink, with a gap of some pixels after it.</extracomment>
        <translation>Angepasst, mit &amp;Abstand von</translation>
    </message>
    <message>
        <source>The glyph&apos;s &amp;advance</source>
        <extracomment>The width of each new char: the advance width the font file gives the glyph.</extracomment>
        <translation>&amp;Vorschub der Glyphe</translation>
    </message>
    <message>
        <source>Codes through the Text Preview&apos;s &amp;table</source>
        <extracomment>The char codes of the characters come from the table file chosen in the Text Preview.</extracomment>
        <translation>Codes über die &amp;Tabelle der Textvorschau</translation>
    </message>
    <message>
        <source>The Text Preview has no table: Windows-1252</source>
        <translation>Die Textvorschau hat keine Tabelle: Windows-1252</translation>
    </message>
    <message>
        <source>Font &amp;file:</source>
        <extracomment>A font file of the system (TrueType, OpenType, BDF...) to take the letters from.</extracomment>
        <translation>Schrift&amp;datei:</translation>
    </message>
    <message>
        <source>&amp;Size (outlines):</source>
        <extracomment>The size the outlines of a scalable font are drawn at, in pixels.</extracomment>
        <translation>&amp;Größe (Umrisse):</translation>
    </message>
    <message>
        <source>&amp;Baseline row:</source>
        <extracomment>The pixel row of the cell that the letters stand on.</extracomment>
        <translation>Grund&amp;linie (Zeile):</translation>
    </message>
    <message>
        <source>&amp;Ink value:</source>
        <extracomment>The pixel value (palette colour, 1 to 15) the letters are drawn in.</extracomment>
        <translation>&amp;Farbwert:</translation>
    </message>
    <message>
        <source>Width:</source>
        <extracomment>The width of each new char.</extracomment>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <extracomment>The letters to bring in.</extracomment>
        <translation>&amp;Zeichen:</translation>
    </message>
    <message>
        <source>A line to try the new letters in; empty: each letter after its base letter</source>
        <translation>Eine Zeile, um die neuen Buchstaben zu erproben; leer: jeder Buchstabe nach seinem Grundbuchstaben</translation>
    </message>
    <message>
        <source>Sa&amp;mple:</source>
        <extracomment>A line of text drawn with the new letters.</extracomment>
        <translation>&amp;Beispiel:</translation>
    </message>
    <message>
        <source>Baseline %1, the font&apos;s own</source>
        <extracomment>%1: a pixel row of the cell, 0 to 12.</extracomment>
        <translation>Grundlinie %1, die der Schrift</translation>
    </message>
    <message>
        <source>The font&apos;s own baseline is %1</source>
        <translation>Die Grundlinie der Schrift ist %1</translation>
    </message>
    <message>
        <source>Baseline %1, the default: the font has too few letters drawn to tell its own</source>
        <translation>Grundlinie %1, die Vorgabe: zu wenige Buchstaben gezeichnet, um die eigene zu erkennen</translation>
    </message>
    <message>
        <source>The font has too few letters drawn to tell its own baseline</source>
        <translation>Die Schrift hat zu wenige gezeichnete Buchstaben, um ihre Grundlinie zu erkennen</translation>
    </message>
    <message>
        <source>Choose a font file.</source>
        <translation>Wählen Sie eine Schriftdatei.</translation>
    </message>
    <message>
        <source>Type the characters to bring in.</source>
        <translation>Geben Sie die zu importierenden Zeichen ein.</translation>
    </message>
    <message>
        <source>The table has no code for %1.</source>
        <extracomment>%1: the characters, as &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>Die Tabelle hat keinen Code für %1.</translation>
    </message>
    <message>
        <source>Windows-1252 has no code for %1.</source>
        <translation>Windows-1252 hat keinen Code für %1.</translation>
    </message>
    <message>
        <source>No size from %1 to %2 px puts every letter inside the cell with no two alike. At %3 px, the closest:</source>
        <translation>Keine Größe von %1 bis %2 px bringt jeden Buchstaben in die Zelle, ohne dass zwei gleich sind. Bei %3 px, der nächstbesten:</translation>
    </message>
    <message>
        <source>No size of the font file puts every letter inside the cell with no two alike. At %1 px, the closest:</source>
        <translation>Keine Größe der Schriftdatei bringt jeden Buchstaben in die Zelle, ohne dass zwei gleich sind. Bei %1 px, der nächstbesten:</translation>
    </message>
    <message>
        <source>The font file has no glyph for %1.</source>
        <translation>Die Schriftdatei hat keine Glyphe für %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in at %1 px, the largest size that fits.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font, which a letter is drawn into.</extracomment>
        <translation>
            <numerusform>%n Zeichen zu importieren, bei %1 px, der größten Größe, die passt.</numerusform>
            <numerusform>%n Zeichen zu importieren, bei %1 px, der größten Größe, die passt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in.</source>
        <translation>
            <numerusform>%n Zeichen zu importieren.</numerusform>
            <numerusform>%n Zeichen zu importieren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrin::Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language, as a list of languages writes it: &quot;Français&quot;, &quot;Português (Brasil)&quot;.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>kestrin::PicturePreview</name>
    <message>
        <source>%1 x %2, %3 bits per pixel</source>
        <extracomment>The picture&apos;s width and height in pixels, and its bits per pixel.</extracomment>
        <translation>%1 x %2, %3 Bit pro Pixel</translation>
    </message>
</context>
<context>
    <name>kestrin::RecoveryKeeper</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Kestrin closed without saving the changes to %1 (%2). Restore them?</source>
        <extracomment>%1: the font file&apos;s name; %2: the date and time of the changes.</extracomment>
        <translation>Kestrin wurde beendet, ohne die Änderungen an %1 (%2) zu speichern. Wiederherstellen?</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it could not be moved.</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden (%2); sie konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is set aside as %3.</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden (%2); sie wurde als %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is deleted.</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden (%2); sie wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptContext</name>
    <message>
        <source>The table %1 was left out: %2</source>
        <translation>Die Tabelle %1 wurde weggelassen: %2</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptFindingsModel</name>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>A char the font has not drawn: the character and its code in the table, in hex.</extracomment>
        <translation>%1 (Code %2)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>The width of a line too wide for the text box, in pixels.</extracomment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>no code for %1</source>
        <extracomment>%1 lists the characters, each with its code point: &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>kein Code für %1</translation>
    </message>
    <message>
        <source>no glyph for %1</source>
        <extracomment>%1 lists the chars the font has not drawn: &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>keine Glyphe für %1</translation>
    </message>
    <message numerus="yes">
        <source>box of %n line(s), %1 fit</source>
        <extracomment>A text box with more lines than it holds; %1 is how many it holds.</extracomment>
        <translation>
            <numerusform>Textbox mit %n Zeile, Platz für %1</numerusform>
            <numerusform>Textbox mit %n Zeilen, Platz für %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The heading of the column of a script check&apos;s findings that gives the script&apos;s line.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Width or problem</source>
        <extracomment>The heading of the column that gives a line&apos;s width in pixels, or what else is wrong.</extracomment>
        <translation>Breite oder Problem</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The heading of the column that gives the script&apos;s text of the line.</extracomment>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>kestrin::TMainForm</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy To Bitmap</source>
        <translation>In Bitmap kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;To Bitmap</source>
        <translation>In &amp;Bitmap kopieren</translation>
    </message>
    <message>
        <source>Save All To Bitmap...</source>
        <translation>Alles als Bitmap speichern...</translation>
    </message>
    <message>
        <source>Paste &amp;From Bitmap</source>
        <translation>Aus Bitmap ein&amp;fügen</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <translation>Aus Bitmap einfügen</translation>
    </message>
    <message>
        <source>Save To Bitmap...</source>
        <translation>Als Bitmap speichern...</translation>
    </message>
    <message>
        <source>Save To &amp;Bitmap</source>
        <translation>Als &amp;Bitmap speichern</translation>
    </message>
    <message>
        <source>Load From Bitmap...</source>
        <translation>Aus Bitmap laden...</translation>
    </message>
    <message>
        <source>&amp;Load From Bitmap</source>
        <translation>Aus Bitmap &amp;laden</translation>
    </message>
    <message>
        <source>Flip &amp;Horisontal</source>
        <translation>&amp;Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>&amp;Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Move L&amp;eft</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Nach re&amp;chts schieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>&amp;Insert To Rom...</source>
        <translation>&amp;In ROM schreiben...</translation>
    </message>
    <message>
        <source>Insert To Rom</source>
        <translation>In ROM schreiben</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Palette laden</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Palette speichern</translation>
    </message>
    <message>
        <source>Load All From Bitmap...</source>
        <translation>Alles aus Bitmap laden...</translation>
    </message>
    <message>
        <source>Load From ROM...</source>
        <translation>Aus ROM laden...</translation>
    </message>
    <message>
        <source>&amp;Text Preview</source>
        <translation>&amp;Textvorschau</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Textvorschau</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>&amp;Breite anpassen</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <translation>Alle Breiten anpassen</translation>
    </message>
    <message>
        <source>Import &amp;Glyphs...</source>
        <translation>&amp;Glyphen importieren...</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <translation>Glyphen importieren</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: Undo and the name of the step it takes back.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: Redo and the name of the step it does again.</extracomment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Language: %1...</source>
        <extracomment>Help menu: the language the window is in, by its own name (&quot;Français&quot;).</extracomment>
        <translation>Sprache: %1...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>undo step</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>undo step</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <comment>undo step</comment>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <comment>undo step</comment>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>undo step</comment>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>undo step</comment>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Move Left</source>
        <comment>undo step</comment>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <comment>undo step</comment>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Die Zwischenablage enthält kein Bild.</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <comment>undo step</comment>
        <translation>Aus Bitmap einfügen</translation>
    </message>
    <message>
        <source>Load From Bitmap</source>
        <comment>undo step</comment>
        <translation>Aus Bitmap laden</translation>
    </message>
    <message>
        <source>Load All From Bitmap</source>
        <comment>undo step</comment>
        <translation>Alles aus Bitmap laden</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <comment>undo step</comment>
        <translation>Palette laden</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Invalid font file!</source>
        <translation>Ungültige Schriftdatei!</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long; a font file is %3 bytes.</source>
        <translation>%1 ist %2 Bytes lang; eine Schriftdatei hat %3 Bytes.</translation>
    </message>
    <message>
        <source>To read the fonts of a ROM image, use Edit &gt; Load From ROM.</source>
        <translation>Um die Schriften eines ROM-Abbilds zu lesen, verwenden Sie Bearbeiten &gt; Aus ROM laden.</translation>
    </message>
    <message>
        <source>Font has been modified. Save it?</source>
        <translation>Die Schrift wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>Load From ROM</source>
        <comment>undo step</comment>
        <translation>Aus ROM laden</translation>
    </message>
    <message>
        <source>Kestrin Font Editor
Version %1

An editor for the three bitmap fonts of one Game Boy Advance game.
Written by the Kestrin developers.</source>
        <translation>Kestrin Font Editor
Version %1

Ein Editor für die drei Bitmap-Schriften eines Game-Boy-Advance-Spiels.
Geschrieben von den Kestrin-Entwicklern.</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <comment>undo step</comment>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <comment>undo step</comment>
        <translation>Alle Breiten anpassen</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <comment>undo step</comment>
        <translation>Glyphen importieren</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Breite: %1</translation>
    </message>
    <message>
        <source>X: %1; Y: %2</source>
        <translation>X: %1; Y: %2</translation>
    </message>
    <message>
        <source>Font (*.kft)</source>
        <translation>Schrift (*.kft)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>GBA (*.gba)</source>
        <translation>GBA-ROM (*.gba)</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)</source>
        <translation>Bilder (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>BDF fonts (*.bdf)</source>
        <translation>BDF-Schriften (*.bdf)</translation>
    </message>
    <message>
        <source>Palettes (*.act *.rgb *.pal *.gpl)</source>
        <translation>Paletten (*.act *.rgb *.pal *.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette / GBA Palette (*.act *.rgb)</source>
        <translation>Photoshop-Palette / GBA-Palette (*.act *.rgb)</translation>
    </message>
    <message>
        <source>JASC-PAL Palette (*.pal)</source>
        <translation>JASC-PAL-Palette (*.pal)</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette (*.act)</source>
        <translation>Photoshop-Palette (*.act)</translation>
    </message>
    <message>
        <source>GBA Palette (*.rgb)</source>
        <translation>GBA-Palette (*.rgb)</translation>
    </message>
    <message>
        <source>Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</source>
        <translation>Schriftdateien (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>undo step</comment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Language of the window: %1

It is the system&apos;s language, or the one given with --lang when the editor was started. To start the editor in another language, give its code:
kestrin --lang CODE

The languages: %2.</source>
        <translation>Sprache des Fensters: %1

Das ist die Sprache des Systems oder die beim Start des Editors mit --lang angegebene. Um den Editor in einer anderen Sprache zu starten, geben Sie deren Code an:
kestrin --lang CODE

Die Sprachen: %2.</translation>
    </message>
    <message>
        <source>&amp;Find Font In ROM...</source>
        <translation>Schrift im &amp;ROM suchen...</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Schrift im ROM suchen</translation>
    </message>
    <message>
        <source>&amp;Game View</source>
        <translation>&amp;Spielansicht</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Spielansicht</translation>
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
        <translation>Zeile %1 von %2</translation>
    </message>
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1: wird geprüft…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6</source>
        <extracomment>%1: the script file&apos;s name; %2: the box width in pixels; %3: &quot;2 lines a box&quot; (or as it is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.</extracomment>
        <translation>
            <numerusform>%1: %n Zeile geprüft in einer Textbox von %2 px, %3, Abstand %4, Schrift %5: %6</numerusform>
            <numerusform>%1: %n Zeilen geprüft in einer Textbox von %2 px, %3, Abstand %4, Schrift %5: %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) a box</source>
        <extracomment>How many lines a text box holds, in the heading of a script check.</extracomment>
        <translation>
            <numerusform>%n Zeile je Textbox</numerusform>
            <numerusform>%n Zeilen je Textbox</numerusform>
        </translation>
    </message>
    <message>
        <source>everything fits</source>
        <extracomment>What a script check says when it found nothing to report.</extracomment>
        <translation>alles passt</translation>
    </message>
    <message>
        <source>(read as an Atlas script)</source>
        <translation>(als Atlas-Skript gelesen)</translation>
    </message>
    <message>
        <source>The file is not all UTF-8.</source>
        <translation>Die Datei ist nicht durchgehend UTF-8.</translation>
    </message>
    <message>
        <source>Characters with no code, drawn as &quot;%1&quot;: %2</source>
        <extracomment>%1: the stand-in character they are drawn as; %2: the characters, as &quot;中 (U+4E2D), ż (U+017C)&quot;.</extracomment>
        <translation>Zeichen ohne Code, gezeichnet als „%1“: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than the box.</source>
        <translation>
            <numerusform>%n Zeile ist breiter als die Textbox.</numerusform>
            <numerusform>%n Zeilen sind breiter als die Textbox.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every line fits the box.</source>
        <translation>Jede Zeile passt in die Textbox.</translation>
    </message>
    <message numerus="yes">
        <source>No line is wider than the box yet, but %n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font; one the font has not drawn is 0 pixels wide, so no line can be said to fit.</extracomment>
        <translation>
            <numerusform>Noch ist keine Zeile breiter als die Textbox, aber %n Zeichen hat keine Glyphe.</numerusform>
            <numerusform>Noch ist keine Zeile breiter als die Textbox, aber %n Zeichen haben keine Glyphe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font.</extracomment>
        <translation>
            <numerusform>%n Zeichen hat keine Glyphe.</numerusform>
            <numerusform>%n Zeichen haben keine Glyphe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) past %1.</source>
        <extracomment>%1 is &quot;the 2 lines of their box&quot; (or as it is translated), what the box holds.</extracomment>
        <translation>
            <numerusform>%n Zeile über %1 hinaus.</numerusform>
            <numerusform>%n Zeilen über %1 hinaus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n line(s) of their box</source>
        <translation>
            <numerusform>die %n Zeile ihrer Textbox</numerusform>
            <numerusform>die %n Zeilen ihrer Textbox</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 of %n line(s).</source>
        <extracomment>Only the first lines of a long text are drawn.</extracomment>
        <translation>
            <numerusform>Angezeigt werden die ersten %1 von %n Zeilen.</numerusform>
            <numerusform>Angezeigt werden die ersten %1 von %n Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No glyph: %1</source>
        <extracomment>%1: the chars the font has not drawn, as &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>Keine Glyphe: %1</translation>
    </message>
    <message>
        <source>The text draws no pixels: there is nothing to save.</source>
        <translation>Der Text zeichnet keine Pixel: Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>The text is %1 x %2 pixels: a saved preview can be at most %3 pixels on a side.</source>
        <extracomment>%1 x %2: the width and height of the picture the text would make.</extracomment>
        <translation>Der Text ist %1 x %2 Pixel groß: Eine gespeicherte Vorschau hat höchstens %3 Pixel je Seite.</translation>
    </message>
    <message>
        <source>An Atlas script is read through the table above until its first #ACTIVETBL; from there on the tables it names with #ADDTBL, read from the script&apos;s folder, win.</source>
        <translation>Ein Atlas-Skript wird bis zu seinem ersten #ACTIVETBL mit der Tabelle oben gelesen; ab dort gelten die Tabellen, die es mit #ADDTBL nennt, gelesen aus dem Ordner des Skripts.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Tabellendateien (*.tbl)</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Textvorschau</translation>
    </message>
    <message>
        <source>Type or paste the lines to preview</source>
        <translation>Zeilen für die Vorschau eingeben oder einfügen</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>Which of the three fonts of the document draws the text: 1, 2 or 3.</extracomment>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <extracomment>Pixels between two letters.</extracomment>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>How many times larger the drawing is shown: 1x to 4x.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Box width (px)</source>
        <extracomment>The width of the game&apos;s text box, in pixels.</extracomment>
        <translation>Breite der Textbox (px)</translation>
    </message>
    <message>
        <source>Line height (px)</source>
        <translation>Zeilenhöhe (px)</translation>
    </message>
    <message>
        <source>Lines per box</source>
        <extracomment>How many lines of text the game&apos;s text box holds.</extracomment>
        <translation>Zeilen je Textbox</translation>
    </message>
    <message>
        <source>Unknown characters as</source>
        <extracomment>The character drawn for characters that have no code in the table.</extracomment>
        <translation>Unbekannte Zeichen als</translation>
    </message>
    <message>
        <source>Table...</source>
        <extracomment>Chooses a table file, which gives the bytes of each character of the text.</extracomment>
        <translation>Tabelle...</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Keine Tabelle</translation>
    </message>
    <message>
        <source>One control code a line: the token, then a width in pixels, newline or box. \n is a new line unless given here.</source>
        <extracomment>&quot;newline&quot; and &quot;box&quot; are words of the codes file, kept as they are.</extracomment>
        <translation>Ein Steuercode je Zeile: das Token, dann eine Breite in Pixeln, newline oder box. \n ist eine neue Zeile, sofern hier nicht anders angegeben.</translation>
    </message>
    <message>
        <source>Load Codes...</source>
        <extracomment>Reads the control codes of a script from a file.</extracomment>
        <translation>Codes laden...</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The table file in use: which bytes each character of the text is.</extracomment>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Codes</source>
        <extracomment>The control codes of a script: tokens such as [PLAYER] with their width or meaning.</extracomment>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>How a script file is read: found from its first line.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Plain</source>
        <comment>script form</comment>
        <extracomment>How a script file is read: as plain lines, each line end a line break.</extracomment>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Atlas</source>
        <extracomment>How a script file is read: as a script of the Atlas inserter, with its # commands.</extracomment>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>How Check Script reads a file. Automatic: as an Atlas script (commands, comments and line ends are not text) when its first line that is neither blank nor a // comment is a # command; else every line end is a line break.</source>
        <translation>Wie „Skript prüfen“ eine Datei liest. Automatisch: als Atlas-Skript (Befehle, Kommentare und Zeilenenden sind kein Text), wenn ihre erste Zeile, die weder leer noch ein //-Kommentar ist, ein #-Befehl ist; sonst ist jedes Zeilenende ein Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Script form</source>
        <extracomment>How Check Script reads a script file: Automatic, Plain or Atlas.</extracomment>
        <translation>Skriptform</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Vorschau speichern...</translation>
    </message>
    <message>
        <source>Check Script...</source>
        <translation>Skript prüfen...</translation>
    </message>
    <message>
        <source>Checks a script file with the settings above.</source>
        <translation>Prüft eine Skriptdatei mit den Einstellungen oben.</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <extracomment>Breaks the lines of the text that are too wide for the box.</extracomment>
        <translation>Zeilen umbrechen</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Under a list of the table&apos;s skipped lines: how many more the table skipped.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <extracomment>Lines of the table file that were not read as entries.</extracomment>
        <translation>
            <numerusform>%n Zeile übersprungen</numerusform>
            <numerusform>%n Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>None</source>
        <comment>text language</comment>
        <extracomment>No language chosen: Unicode&apos;s line-breaking rules as they are.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Whose line-breaking rules Wrap Lines follows. French keeps « and » with the words they enclose; Chinese, Japanese and Korean break characters of ambiguous width as ideographs. None: Unicode&apos;s rules as they are.</source>
        <translation>Wessen Regeln des Zeilenumbruchs „Zeilen umbrechen“ folgt. Französisch hält « und » bei den Wörtern, die sie einschließen; Chinesisch, Japanisch und Koreanisch brechen Zeichen mehrdeutiger Breite wie Ideogramme um. Keine: die Regeln von Unicode, wie sie sind.</translation>
    </message>
    <message>
        <source>Text language</source>
        <extracomment>The language of the text, whose rules of line breaking Wrap Lines follows.</extracomment>
        <translation>Textsprache</translation>
    </message>
    <message>
        <source>Breaks the lines wider than the box where Unicode&apos;s rules allow: in place of the spaces there, never before ? ! : ; or a closing mark, and between ideographs. With a box token among the codes, a message&apos;s line past the lines of a box starts a new box with the first box token.</source>
        <extracomment>&quot;box token&quot;: a control code of the codes list that starts a new text box.</extracomment>
        <translation>Bricht die Zeilen, die breiter als die Textbox sind, dort um, wo die Regeln von Unicode es erlauben: anstelle der Leerzeichen dort, nie vor ? ! : ; oder einem schließenden Zeichen, und zwischen Ideogrammen. Mit einem box-Token unter den Codes beginnt eine Zeile einer Nachricht, die über die Zeilen einer Textbox hinausgeht, eine neue Textbox mit dem ersten box-Token.</translation>
    </message>
    <message>
        <source>%1: Check stopped.</source>
        <extracomment>The script check was stopped before it ended; %1 is the script file&apos;s name.</extracomment>
        <translation>%1: Prüfung angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than %1 px</source>
        <extracomment>Of a script check: lines wider than the text box, whose width %1 is in pixels.</extracomment>
        <translation>
            <numerusform>%n Zeile breiter als %1 px</numerusform>
            <numerusform>%n Zeilen breiter als %1 px</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters that have no code</source>
        <extracomment>Of a script check: lines with characters that the table gives no code.</extracomment>
        <translation>
            <numerusform>%n Zeile mit Zeichen ohne Code</numerusform>
            <numerusform>%n Zeilen mit Zeichen ohne Code</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters the font has not drawn</source>
        <extracomment>Of a script check: lines with chars of the font that have no picture drawn.</extracomment>
        <translation>
            <numerusform>%n Zeile mit Zeichen, die in der Schrift nicht gezeichnet sind</numerusform>
            <numerusform>%n Zeilen mit Zeichen, die in der Schrift nicht gezeichnet sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) too long</source>
        <extracomment>Of a script check: text boxes with more lines than they hold.</extracomment>
        <translation>
            <numerusform>%n Textbox zu lang</numerusform>
            <numerusform>%n Textboxen zu lang</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Ends the script check under way; the script is not checked again until Check Script.</extracomment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stops checking the script.</source>
        <translation>Hält die Prüfung des Skripts an.</translation>
    </message>
    <message>
        <source>Double-click a finding to take its line into the text above.</source>
        <translation>Ein Doppelklick auf einen Fund übernimmt seine Zeile in den Text oben.</translation>
    </message>
</context>
</TS>
