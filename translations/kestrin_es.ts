<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>kestrin::CharEditorController</name>
    <message>
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Pintar</translation>
    </message>
</context>
<context>
    <name>kestrin::Dialogs</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>kestrin::FindFontWindow</name>
    <message>
        <source>GBA (*.gba)</source>
        <translation>ROM de GBA (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Layout description (*.toml)</source>
        <translation>Descripción de la disposición (*.toml)</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Buscar fuente en la ROM</translation>
    </message>
    <message>
        <source>&amp;Open ROM...</source>
        <translation>&amp;Abrir ROM...</translation>
    </message>
    <message>
        <source>The codec&apos;s own</source>
        <translation>Las del códec</translation>
    </message>
    <message>
        <source>Tiles in rows</source>
        <translation>Teselas por filas</translation>
    </message>
    <message>
        <source>Tiles in columns</source>
        <translation>Teselas por columnas</translation>
    </message>
    <message>
        <source>&amp;Go To Offset</source>
        <translation>&amp;Ir al desplazamiento</translation>
    </message>
    <message>
        <source>Up/Down: a row; Left/Right: a glyph; Ctrl+Left/Right: a byte; Page Up/Down: a page</source>
        <translation>Arriba/Abajo: una fila; Izquierda/Derecha: un glifo; Ctrl+Izquierda/Derecha: un byte; RePág/AvPág: una página</translation>
    </message>
    <message>
        <source>Shift+Left/Right: a bit (not for tiles)</source>
        <translation>Mayús+Izquierda/Derecha: un bit (no con teselas)</translation>
    </message>
    <message>
        <source>&amp;Use This Offset...</source>
        <translation>&amp;Usar este desplazamiento...</translation>
    </message>
    <message>
        <source>Find &amp;Widths</source>
        <translation>Buscar an&amp;chos</translation>
    </message>
    <message>
        <source>Use This &amp;Table</source>
        <translation>Usar esta &amp;tabla</translation>
    </message>
    <message>
        <source>Widths: none</source>
        <translation>Anchos: ninguno</translation>
    </message>
    <message>
        <source>Bits a pixel:</source>
        <translation>Bits por píxel:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Códec:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Teselas:</translation>
    </message>
    <message>
        <source>Cell width:</source>
        <translation>Ancho de celda:</translation>
    </message>
    <message>
        <source>Cell height:</source>
        <translation>Alto de celda:</translation>
    </message>
    <message>
        <source>Stride (bytes):</source>
        <translation>Paso (bytes):</translation>
    </message>
    <message>
        <source>Chars:</source>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <source>Offset: %1, bit %2</source>
        <translation>Desplazamiento: %1, bit %2</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Desplazamiento: %1</translation>
    </message>
    <message>
        <source>Find Font In ROM - %1</source>
        <translation>Buscar fuente en la ROM - %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in hexadecimal.</source>
        <translation>«%1» no es un desplazamiento hexadecimal.</translation>
    </message>
    <message>
        <source>The offset %1 is past the end of the ROM image (%2 bytes).</source>
        <translation>El desplazamiento %1 está más allá del final de la imagen ROM (%2 bytes).</translation>
    </message>
    <message>
        <source>No width table found: no place holds the ink widths of these glyphs.</source>
        <translation>No se encontró ninguna tabla de anchos: ningún lugar contiene los anchos de tinta de estos glifos.</translation>
    </message>
    <message>
        <source>Widths: %1</source>
        <translation>Anchos: %1</translation>
    </message>
    <message>
        <source>The chars from this offset run past the end of the ROM image (%1 bytes): give fewer chars or an earlier offset.</source>
        <translation>Los caracteres desde este desplazamiento pasan del final de la imagen ROM (%1 bytes): indique menos caracteres o un desplazamiento anterior.</translation>
    </message>
    <message>
        <source>These glyphs have no pixel other than 0: there are no ink widths to look for.</source>
        <translation>Estos glifos no tienen ningún píxel distinto de 0: no hay anchos de tinta que buscar.</translation>
    </message>
    <message>
        <source>A glyph of this form from this bit reads %1 bytes, more than the stride: give a stride of at least %1.</source>
        <translation>Un glifo de esta forma desde este bit lee %1 bytes, más que el paso: indique un paso de al menos %1.</translation>
    </message>
</context>
<context>
    <name>kestrin::GameView</name>
    <message>
        <source>GBA ROM images (*.gba)</source>
        <translation>Imágenes de ROM de GBA (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save states (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</source>
        <translation>Estados guardados (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Vista del juego</translation>
    </message>
    <message>
        <source>Open Game...</source>
        <translation>Abrir juego...</translation>
    </message>
    <message>
        <source>Open Moment...</source>
        <translation>Abrir momento...</translation>
    </message>
    <message>
        <source>A save state of mGBA beside the ROM image (.ss0 to .ss9).</source>
        <translation>Un estado guardado de mGBA junto a la imagen de ROM (.ss0 a .ss9).</translation>
    </message>
    <message>
        <source>Keys pressed at frames after the moment, as KEY@FRAME, separated by spaces. The keys: %1.</source>
        <extracomment>The keys of the game, as written in the key presses.</extracomment>
        <translation>Teclas pulsadas en fotogramas después del momento, como TECLA@FOTOGRAMA, separadas por espacios. Las teclas: %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Keep This Moment</source>
        <translation>Conservar este momento</translation>
    </message>
    <message>
        <source>Saves the state the game has reached beside the ROM image, as &lt;ROM&gt;.kestrin.ss, and shows the fonts from there.</source>
        <translation>Guarda el estado al que ha llegado el juego junto a la imagen de ROM, como &lt;ROM&gt;.kestrin.ss, y muestra las fuentes desde ahí.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Shows the frames after the moment again, at the game&apos;s speed.</source>
        <translation>Muestra de nuevo los fotogramas después del momento, a la velocidad del juego.</translation>
    </message>
    <message>
        <source>Keys while playing: arrows, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</source>
        <translation>Teclas al jugar: flechas, X = A, Z = B, Intro = Start, Retroceso = Select, A = L, S = R.</translation>
    </message>
    <message>
        <source>Frames after the moment</source>
        <translation>Fotogramas después del momento</translation>
    </message>
    <message>
        <source>Key presses</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key press: write KEY@FRAME, with a frame from 0 to %2. The keys: %3.</source>
        <extracomment>%1: what was written; %2: the highest frame; %3: the keys&apos; names.</extracomment>
        <translation>«%1» no es una pulsación: escriba TECLA@FOTOGRAMA, con un fotograma de 0 a %2. Las teclas: %3.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>No game opened.</source>
        <translation>No hay ningún juego abierto.</translation>
    </message>
    <message>
        <source>The game&apos;s start</source>
        <translation>El inicio del juego</translation>
    </message>
</context>
<context>
    <name>kestrin::ImportGlyphsDialog</name>
    <message>
        <source>Import Glyphs</source>
        <translation>Importar glifos</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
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
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>The largest size from %1 to %2 px at which every letter stands inside the cell and no two come out the same</source>
        <extracomment>The cell: the 8 x 12 pixels of a char of the font.</extracomment>
        <translation>El mayor tamaño de %1 a %2 px en el que cada letra queda dentro de la celda y ninguna sale igual a otra</translation>
    </message>
    <message>
        <source>&amp;Fitted, with a gap of</source>
        <extracomment>The width of each new char: fitted to its ink, with a gap of some pixels after it.</extracomment>
        <translation>Ajustado, con un &amp;espacio de</translation>
    </message>
    <message>
        <source>The glyph&apos;s &amp;advance</source>
        <extracomment>The width of each new char: the advance width the font file gives the glyph.</extracomment>
        <translation>El avance del &amp;glifo</translation>
    </message>
    <message>
        <source>Codes through the Text Preview&apos;s &amp;table</source>
        <extracomment>The char codes of the characters come from the table file chosen in the Text Preview.</extracomment>
        <translation>Códigos según la tabla de la vista &amp;previa del texto</translation>
    </message>
    <message>
        <source>The Text Preview has no table: Windows-1252</source>
        <translation>La vista previa del texto no tiene tabla: Windows-1252</translation>
    </message>
    <message>
        <source>Font &amp;file:</source>
        <extracomment>A font file of the system (TrueType, OpenType, BDF...) to take the letters from.</extracomment>
        <translation>&amp;Archivo de fuente:</translation>
    </message>
    <message>
        <source>&amp;Size (outlines):</source>
        <extracomment>The size the outlines of a scalable font are drawn at, in pixels.</extracomment>
        <translation>&amp;Tamaño (contornos):</translation>
    </message>
    <message>
        <source>&amp;Baseline row:</source>
        <extracomment>The pixel row of the cell that the letters stand on.</extracomment>
        <translation>Fila de la línea de &amp;base:</translation>
    </message>
    <message>
        <source>&amp;Ink value:</source>
        <extracomment>The pixel value (palette colour, 1 to 15) the letters are drawn in.</extracomment>
        <translation>&amp;Valor de tinta:</translation>
    </message>
    <message>
        <source>Width:</source>
        <extracomment>The width of each new char.</extracomment>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <extracomment>The letters to bring in.</extracomment>
        <translation>&amp;Caracteres:</translation>
    </message>
    <message>
        <source>A line to try the new letters in; empty: each letter after its base letter</source>
        <translation>Una línea para probar las letras nuevas; vacía: cada letra tras su letra base</translation>
    </message>
    <message>
        <source>Sa&amp;mple:</source>
        <extracomment>A line of text drawn with the new letters.</extracomment>
        <translation>&amp;Muestra:</translation>
    </message>
    <message>
        <source>Baseline %1, the font&apos;s own</source>
        <extracomment>%1: a pixel row of the cell, 0 to 12.</extracomment>
        <translation>Línea de base %1, la de la fuente</translation>
    </message>
    <message>
        <source>The font&apos;s own baseline is %1</source>
        <translation>La línea de base de la fuente es %1</translation>
    </message>
    <message>
        <source>Baseline %1, the default: the font has too few letters drawn to tell its own</source>
        <translation>Línea de base %1, la predeterminada: hay muy pocas letras dibujadas para saber la propia</translation>
    </message>
    <message>
        <source>The font has too few letters drawn to tell its own baseline</source>
        <translation>La fuente tiene muy pocas letras dibujadas para saber su línea de base</translation>
    </message>
    <message>
        <source>Choose a font file.</source>
        <translation>Elija un archivo de fuente.</translation>
    </message>
    <message>
        <source>Type the characters to bring in.</source>
        <translation>Escriba los caracteres que se importarán.</translation>
    </message>
    <message>
        <source>The table has no code for %1.</source>
        <extracomment>%1: the characters, as &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>La tabla no tiene código para %1.</translation>
    </message>
    <message>
        <source>Windows-1252 has no code for %1.</source>
        <translation>Windows-1252 no tiene código para %1.</translation>
    </message>
    <message>
        <source>No size from %1 to %2 px puts every letter inside the cell with no two alike. At %3 px, the closest:</source>
        <translation>Ningún tamaño de %1 a %2 px deja cada letra dentro de la celda sin dos iguales. A %3 px, el más cercano:</translation>
    </message>
    <message>
        <source>No size of the font file puts every letter inside the cell with no two alike. At %1 px, the closest:</source>
        <translation>Ningún tamaño del archivo de fuente deja cada letra dentro de la celda sin dos iguales. A %1 px, el más cercano:</translation>
    </message>
    <message>
        <source>The font file has no glyph for %1.</source>
        <translation>El archivo de fuente no tiene glifo para %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in at %1 px, the largest size that fits.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font, which a letter is drawn into.</extracomment>
        <translation>
            <numerusform>%n carácter para importar a %1 px, el mayor tamaño que cabe.</numerusform>
            <numerusform>%n caracteres para importar a %1 px, el mayor tamaño que cabe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in.</source>
        <translation>
            <numerusform>%n carácter para importar.</numerusform>
            <numerusform>%n caracteres para importar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrin::Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language, as a list of languages writes it: &quot;Français&quot;, &quot;Português (Brasil)&quot;.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>kestrin::PicturePreview</name>
    <message>
        <source>%1 x %2, %3 bits per pixel</source>
        <extracomment>The picture&apos;s width and height in pixels, and its bits per pixel.</extracomment>
        <translation>%1 x %2, %3 bits por píxel</translation>
    </message>
</context>
<context>
    <name>kestrin::RecoveryKeeper</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Kestrin closed without saving the changes to %1 (%2). Restore them?</source>
        <extracomment>%1: the font file&apos;s name; %2: the date and time of the changes.</extracomment>
        <translation>Kestrin se cerró sin guardar los cambios en %1 (%2). ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it could not be moved.</source>
        <translation>La copia de recuperación %1 no se puede leer (%2); no se pudo mover.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is set aside as %3.</source>
        <translation>La copia de recuperación %1 no se puede leer (%2); se ha apartado como %3.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is deleted.</source>
        <translation>La copia de recuperación %1 no se puede leer (%2); se ha eliminado.</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptContext</name>
    <message>
        <source>The table %1 was left out: %2</source>
        <translation>Se ha omitido la tabla %1: %2</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptFindingsModel</name>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>A char the font has not drawn: the character and its code in the table, in hex.</extracomment>
        <translation>%1 (código %2)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>The width of a line too wide for the text box, in pixels.</extracomment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>no code for %1</source>
        <extracomment>%1 lists the characters, each with its code point: &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>sin código para %1</translation>
    </message>
    <message>
        <source>no glyph for %1</source>
        <extracomment>%1 lists the chars the font has not drawn: &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>sin glifo para %1</translation>
    </message>
    <message numerus="yes">
        <source>box of %n line(s), %1 fit</source>
        <extracomment>A text box with more lines than it holds; %1 is how many it holds.</extracomment>
        <translation>
            <numerusform>cuadro de %n línea, con sitio para %1</numerusform>
            <numerusform>cuadro de %n líneas, con sitio para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The heading of the column of a script check&apos;s findings that gives the script&apos;s line.</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Width or problem</source>
        <extracomment>The heading of the column that gives a line&apos;s width in pixels, or what else is wrong.</extracomment>
        <translation>Ancho o problema</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The heading of the column that gives the script&apos;s text of the line.</extracomment>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>kestrin::TMainForm</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>B&amp;orrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Copy To Bitmap</source>
        <translation>Copiar a mapa de bits</translation>
    </message>
    <message>
        <source>Copy &amp;To Bitmap</source>
        <translation>Copiar &amp;a mapa de bits</translation>
    </message>
    <message>
        <source>Save All To Bitmap...</source>
        <translation>Guardar todo en mapa de bits...</translation>
    </message>
    <message>
        <source>Paste &amp;From Bitmap</source>
        <translation>Pegar desde &amp;mapa de bits</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <translation>Pegar desde mapa de bits</translation>
    </message>
    <message>
        <source>Save To Bitmap...</source>
        <translation>Guardar en mapa de bits...</translation>
    </message>
    <message>
        <source>Save To &amp;Bitmap</source>
        <translation>Guardar en &amp;mapa de bits</translation>
    </message>
    <message>
        <source>Load From Bitmap...</source>
        <translation>Cargar desde mapa de bits...</translation>
    </message>
    <message>
        <source>&amp;Load From Bitmap</source>
        <translation>&amp;Cargar desde mapa de bits</translation>
    </message>
    <message>
        <source>Flip &amp;Horisontal</source>
        <translation>Voltear &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Voltear &amp;verticalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover arri&amp;ba</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover aba&amp;jo</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move L&amp;eft</source>
        <translation>Mover a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Mover a la d&amp;erecha</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>&amp;Insert To Rom...</source>
        <translation>In&amp;sertar en la ROM...</translation>
    </message>
    <message>
        <source>Insert To Rom</source>
        <translation>Insertar en la ROM</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Cargar paleta</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Guardar paleta</translation>
    </message>
    <message>
        <source>Load All From Bitmap...</source>
        <translation>Cargar todo desde mapa de bits...</translation>
    </message>
    <message>
        <source>Load From ROM...</source>
        <translation>Cargar desde la ROM...</translation>
    </message>
    <message>
        <source>&amp;Text Preview</source>
        <translation>&amp;Vista previa del texto</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Vista previa del texto</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajustar &amp;ancho</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar ancho</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <translation>Ajustar todos los anchos</translation>
    </message>
    <message>
        <source>Import &amp;Glyphs...</source>
        <translation>Importar &amp;glifos...</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <translation>Importar glifos</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: Undo and the name of the step it takes back.</extracomment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: Redo and the name of the step it does again.</extracomment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Language: %1...</source>
        <extracomment>Help menu: the language the window is in, by its own name (&quot;Français&quot;).</extracomment>
        <translation>Idioma: %1...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>undo step</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>undo step</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <comment>undo step</comment>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <comment>undo step</comment>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>undo step</comment>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>undo step</comment>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move Left</source>
        <comment>undo step</comment>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <comment>undo step</comment>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>El portapapeles no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <comment>undo step</comment>
        <translation>Pegar desde mapa de bits</translation>
    </message>
    <message>
        <source>Load From Bitmap</source>
        <comment>undo step</comment>
        <translation>Cargar desde mapa de bits</translation>
    </message>
    <message>
        <source>Load All From Bitmap</source>
        <comment>undo step</comment>
        <translation>Cargar todo desde mapa de bits</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <comment>undo step</comment>
        <translation>Cargar paleta</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Invalid font file!</source>
        <translation>¡Archivo de fuente no válido!</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long; a font file is %3 bytes.</source>
        <translation>%1 tiene %2 bytes; un archivo de fuente tiene %3 bytes.</translation>
    </message>
    <message>
        <source>To read the fonts of a ROM image, use Edit &gt; Load From ROM.</source>
        <translation>Para leer las fuentes de una imagen ROM, use Edición &gt; Cargar desde la ROM.</translation>
    </message>
    <message>
        <source>Font has been modified. Save it?</source>
        <translation>La fuente se ha modificado. ¿Guardarla?</translation>
    </message>
    <message>
        <source>Load From ROM</source>
        <comment>undo step</comment>
        <translation>Cargar desde la ROM</translation>
    </message>
    <message>
        <source>Kestrin Font Editor
Version %1

An editor for the three bitmap fonts of one Game Boy Advance game.
Written by the Kestrin developers.</source>
        <translation>Kestrin Font Editor
Versión %1

Un editor para las tres fuentes de mapa de bits de un juego de Game Boy Advance.
Escrito por los desarrolladores de Kestrin.</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <comment>undo step</comment>
        <translation>Ajustar ancho</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <comment>undo step</comment>
        <translation>Ajustar todos los anchos</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <comment>undo step</comment>
        <translation>Importar glifos</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Ancho: %1</translation>
    </message>
    <message>
        <source>X: %1; Y: %2</source>
        <translation>X: %1; Y: %2</translation>
    </message>
    <message>
        <source>Font (*.kft)</source>
        <translation>Fuente (*.kft)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>GBA (*.gba)</source>
        <translation>ROM de GBA (*.gba)</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)</source>
        <translation>Imágenes (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>BDF fonts (*.bdf)</source>
        <translation>Fuentes BDF (*.bdf)</translation>
    </message>
    <message>
        <source>Palettes (*.act *.rgb *.pal *.gpl)</source>
        <translation>Paletas (*.act *.rgb *.pal *.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette / GBA Palette (*.act *.rgb)</source>
        <translation>Paleta de Photoshop / paleta de GBA (*.act *.rgb)</translation>
    </message>
    <message>
        <source>JASC-PAL Palette (*.pal)</source>
        <translation>Paleta JASC-PAL (*.pal)</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette (*.act)</source>
        <translation>Paleta de Photoshop (*.act)</translation>
    </message>
    <message>
        <source>GBA Palette (*.rgb)</source>
        <translation>Paleta de GBA (*.rgb)</translation>
    </message>
    <message>
        <source>Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</source>
        <translation>Archivos de fuente (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>undo step</comment>
        <translation>Color</translation>
    </message>
    <message>
        <source>Language of the window: %1

It is the system&apos;s language, or the one given with --lang when the editor was started. To start the editor in another language, give its code:
kestrin --lang CODE

The languages: %2.</source>
        <translation>Idioma de la ventana: %1

Es el idioma del sistema, o el indicado con --lang al iniciar el editor. Para iniciar el editor en otro idioma, indique su código:
kestrin --lang CODE

Los idiomas: %2.</translation>
    </message>
    <message>
        <source>&amp;Find Font In ROM...</source>
        <translation>&amp;Buscar fuente en la ROM...</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Buscar fuente en la ROM</translation>
    </message>
    <message>
        <source>&amp;Game View</source>
        <translation>Vista del &amp;juego</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Vista del juego</translation>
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
        <translation>línea %1 de %2</translation>
    </message>
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1: comprobando…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6</source>
        <extracomment>%1: the script file&apos;s name; %2: the box width in pixels; %3: &quot;2 lines a box&quot; (or as it is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.</extracomment>
        <translation>
            <numerusform>%1: %n línea comprobada en un cuadro de %2 px, %3, espaciado %4, fuente %5: %6</numerusform>
            <numerusform>%1: %n líneas comprobadas en un cuadro de %2 px, %3, espaciado %4, fuente %5: %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) a box</source>
        <extracomment>How many lines a text box holds, in the heading of a script check.</extracomment>
        <translation>
            <numerusform>%n línea por cuadro</numerusform>
            <numerusform>%n líneas por cuadro</numerusform>
        </translation>
    </message>
    <message>
        <source>everything fits</source>
        <extracomment>What a script check says when it found nothing to report.</extracomment>
        <translation>todo cabe</translation>
    </message>
    <message>
        <source>(read as an Atlas script)</source>
        <translation>(leído como script de Atlas)</translation>
    </message>
    <message>
        <source>The file is not all UTF-8.</source>
        <translation>El archivo no está todo en UTF-8.</translation>
    </message>
    <message>
        <source>Characters with no code, drawn as &quot;%1&quot;: %2</source>
        <extracomment>%1: the stand-in character they are drawn as; %2: the characters, as &quot;中 (U+4E2D), ż (U+017C)&quot;.</extracomment>
        <translation>Caracteres sin código, dibujados como «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than the box.</source>
        <translation>
            <numerusform>%n línea más ancha que el cuadro.</numerusform>
            <numerusform>%n líneas más anchas que el cuadro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every line fits the box.</source>
        <translation>Todas las líneas caben en el cuadro.</translation>
    </message>
    <message numerus="yes">
        <source>No line is wider than the box yet, but %n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font; one the font has not drawn is 0 pixels wide, so no line can be said to fit.</extracomment>
        <translation>
            <numerusform>Ninguna línea es más ancha que el cuadro todavía, pero %n carácter no tiene glifo.</numerusform>
            <numerusform>Ninguna línea es más ancha que el cuadro todavía, pero %n caracteres no tienen glifo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font.</extracomment>
        <translation>
            <numerusform>%n carácter no tiene glifo.</numerusform>
            <numerusform>%n caracteres no tienen glifo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) past %1.</source>
        <extracomment>%1 is &quot;the 2 lines of their box&quot; (or as it is translated), what the box holds.</extracomment>
        <translation>
            <numerusform>%n línea más allá de %1.</numerusform>
            <numerusform>%n líneas más allá de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n line(s) of their box</source>
        <translation>
            <numerusform>la %n línea de su cuadro</numerusform>
            <numerusform>las %n líneas de su cuadro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 of %n line(s).</source>
        <extracomment>Only the first lines of a long text are drawn.</extracomment>
        <translation>
            <numerusform>Se muestran las primeras %1 de %n líneas.</numerusform>
            <numerusform>Se muestran las primeras %1 de %n líneas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No glyph: %1</source>
        <extracomment>%1: the chars the font has not drawn, as &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>Sin glifo: %1</translation>
    </message>
    <message>
        <source>The text draws no pixels: there is nothing to save.</source>
        <translation>El texto no dibuja ningún píxel: no hay nada que guardar.</translation>
    </message>
    <message>
        <source>The text is %1 x %2 pixels: a saved preview can be at most %3 pixels on a side.</source>
        <extracomment>%1 x %2: the width and height of the picture the text would make.</extracomment>
        <translation>El texto mide %1 x %2 píxeles: una vista previa guardada mide como máximo %3 píxeles por lado.</translation>
    </message>
    <message>
        <source>An Atlas script is read through the table above until its first #ACTIVETBL; from there on the tables it names with #ADDTBL, read from the script&apos;s folder, win.</source>
        <translation>Un script de Atlas se lee con la tabla de arriba hasta su primer #ACTIVETBL; desde ahí mandan las tablas que nombra con #ADDTBL, leídas de la carpeta del script.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Archivos de tabla (*.tbl)</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Vista previa del texto</translation>
    </message>
    <message>
        <source>Type or paste the lines to preview</source>
        <translation>Escriba o pegue las líneas que quiere ver</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>Which of the three fonts of the document draws the text: 1, 2 or 3.</extracomment>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <extracomment>Pixels between two letters.</extracomment>
        <translation>Espaciado de letras</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>How many times larger the drawing is shown: 1x to 4x.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Box width (px)</source>
        <extracomment>The width of the game&apos;s text box, in pixels.</extracomment>
        <translation>Ancho del cuadro (px)</translation>
    </message>
    <message>
        <source>Line height (px)</source>
        <translation>Alto de línea (px)</translation>
    </message>
    <message>
        <source>Lines per box</source>
        <extracomment>How many lines of text the game&apos;s text box holds.</extracomment>
        <translation>Líneas por cuadro</translation>
    </message>
    <message>
        <source>Unknown characters as</source>
        <extracomment>The character drawn for characters that have no code in the table.</extracomment>
        <translation>Caracteres desconocidos como</translation>
    </message>
    <message>
        <source>Table...</source>
        <extracomment>Chooses a table file, which gives the bytes of each character of the text.</extracomment>
        <translation>Tabla...</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Sin tabla</translation>
    </message>
    <message>
        <source>One control code a line: the token, then a width in pixels, newline or box. \n is a new line unless given here.</source>
        <extracomment>&quot;newline&quot; and &quot;box&quot; are words of the codes file, kept as they are.</extracomment>
        <translation>Un código de control por línea: el token, luego un ancho en píxeles, newline o box. \n es una nueva línea salvo que se indique aquí.</translation>
    </message>
    <message>
        <source>Load Codes...</source>
        <extracomment>Reads the control codes of a script from a file.</extracomment>
        <translation>Cargar códigos...</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The table file in use: which bytes each character of the text is.</extracomment>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Codes</source>
        <extracomment>The control codes of a script: tokens such as [PLAYER] with their width or meaning.</extracomment>
        <translation>Códigos</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>How a script file is read: found from its first line.</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Plain</source>
        <comment>script form</comment>
        <extracomment>How a script file is read: as plain lines, each line end a line break.</extracomment>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Atlas</source>
        <extracomment>How a script file is read: as a script of the Atlas inserter, with its # commands.</extracomment>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>How Check Script reads a file. Automatic: as an Atlas script (commands, comments and line ends are not text) when its first line that is neither blank nor a // comment is a # command; else every line end is a line break.</source>
        <translation>Cómo lee un archivo Comprobar script. Automático: como script de Atlas (los comandos, comentarios y finales de línea no son texto) cuando su primera línea que no está en blanco ni es un comentario // es un comando #; si no, cada final de línea es un salto de línea.</translation>
    </message>
    <message>
        <source>Script form</source>
        <extracomment>How Check Script reads a script file: Automatic, Plain or Atlas.</extracomment>
        <translation>Forma del script</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Guardar vista previa...</translation>
    </message>
    <message>
        <source>Check Script...</source>
        <translation>Comprobar script...</translation>
    </message>
    <message>
        <source>Checks a script file with the settings above.</source>
        <translation>Comprueba un archivo de script con los ajustes de arriba.</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <extracomment>Breaks the lines of the text that are too wide for the box.</extracomment>
        <translation>Cortar líneas</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Under a list of the table&apos;s skipped lines: how many more the table skipped.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <extracomment>Lines of the table file that were not read as entries.</extracomment>
        <translation>
            <numerusform>%n línea omitida</numerusform>
            <numerusform>%n líneas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>None</source>
        <comment>text language</comment>
        <extracomment>No language chosen: Unicode&apos;s line-breaking rules as they are.</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Whose line-breaking rules Wrap Lines follows. French keeps « and » with the words they enclose; Chinese, Japanese and Korean break characters of ambiguous width as ideographs. None: Unicode&apos;s rules as they are.</source>
        <translation>Las reglas de corte de línea de qué idioma sigue Cortar líneas. El francés mantiene « y » junto a las palabras que encierran; el chino, el japonés y el coreano cortan los caracteres de anchura ambigua como ideogramas. Ninguno: las reglas de Unicode tal cual.</translation>
    </message>
    <message>
        <source>Text language</source>
        <extracomment>The language of the text, whose rules of line breaking Wrap Lines follows.</extracomment>
        <translation>Idioma del texto</translation>
    </message>
    <message>
        <source>Breaks the lines wider than the box where Unicode&apos;s rules allow: in place of the spaces there, never before ? ! : ; or a closing mark, and between ideographs. With a box token among the codes, a message&apos;s line past the lines of a box starts a new box with the first box token.</source>
        <extracomment>&quot;box token&quot;: a control code of the codes list that starts a new text box.</extracomment>
        <translation>Corta las líneas más anchas que el cuadro donde las reglas de Unicode lo permiten: en lugar de los espacios que haya, nunca antes de ? ! : ; o un signo de cierre, y entre ideogramas. Con un token box entre los códigos, una línea de un mensaje que pasa de las líneas de un cuadro empieza un cuadro nuevo con el primer token box.</translation>
    </message>
    <message>
        <source>%1: Check stopped.</source>
        <extracomment>The script check was stopped before it ended; %1 is the script file&apos;s name.</extracomment>
        <translation>%1: comprobación detenida.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than %1 px</source>
        <extracomment>Of a script check: lines wider than the text box, whose width %1 is in pixels.</extracomment>
        <translation>
            <numerusform>%n línea más ancha que %1 px</numerusform>
            <numerusform>%n líneas más anchas que %1 px</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters that have no code</source>
        <extracomment>Of a script check: lines with characters that the table gives no code.</extracomment>
        <translation>
            <numerusform>%n línea con caracteres sin código</numerusform>
            <numerusform>%n líneas con caracteres sin código</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters the font has not drawn</source>
        <extracomment>Of a script check: lines with chars of the font that have no picture drawn.</extracomment>
        <translation>
            <numerusform>%n línea con caracteres que la fuente no ha dibujado</numerusform>
            <numerusform>%n líneas con caracteres que la fuente no ha dibujado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) too long</source>
        <extracomment>Of a script check: text boxes with more lines than they hold.</extracomment>
        <translation>
            <numerusform>%n cuadro demasiado largo</numerusform>
            <numerusform>%n cuadros demasiado largos</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Ends the script check under way; the script is not checked again until Check Script.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stops checking the script.</source>
        <translation>Detiene la comprobación del script.</translation>
    </message>
    <message>
        <source>Double-click a finding to take its line into the text above.</source>
        <translation>Haz doble clic en un hallazgo para llevar su línea al texto de arriba.</translation>
    </message>
</context>
</TS>
