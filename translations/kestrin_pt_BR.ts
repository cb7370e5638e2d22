<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>kestrin::CharEditorController</name>
    <message>
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Pintura</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Layout description (*.toml)</source>
        <translation>Descrição do layout (*.toml)</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Procurar fonte na ROM</translation>
    </message>
    <message>
        <source>&amp;Open ROM...</source>
        <translation>&amp;Abrir ROM...</translation>
    </message>
    <message>
        <source>The codec&apos;s own</source>
        <translation>As do codec</translation>
    </message>
    <message>
        <source>Tiles in rows</source>
        <translation>Tiles em linhas</translation>
    </message>
    <message>
        <source>Tiles in columns</source>
        <translation>Tiles em colunas</translation>
    </message>
    <message>
        <source>&amp;Go To Offset</source>
        <translation>&amp;Ir para o deslocamento</translation>
    </message>
    <message>
        <source>Up/Down: a row; Left/Right: a glyph; Ctrl+Left/Right: a byte; Page Up/Down: a page</source>
        <translation>Cima/Baixo: uma linha; Esquerda/Direita: um glifo; Ctrl+Esquerda/Direita: um byte; Page Up/Down: uma página</translation>
    </message>
    <message>
        <source>Shift+Left/Right: a bit (not for tiles)</source>
        <translation>Shift+Esquerda/Direita: um bit (não para tiles)</translation>
    </message>
    <message>
        <source>&amp;Use This Offset...</source>
        <translation>&amp;Usar este deslocamento...</translation>
    </message>
    <message>
        <source>Find &amp;Widths</source>
        <translation>Procurar &amp;larguras</translation>
    </message>
    <message>
        <source>Use This &amp;Table</source>
        <translation>Usar esta &amp;tabela</translation>
    </message>
    <message>
        <source>Widths: none</source>
        <translation>Larguras: nenhuma</translation>
    </message>
    <message>
        <source>Bits a pixel:</source>
        <translation>Bits por pixel:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Tiles:</translation>
    </message>
    <message>
        <source>Cell width:</source>
        <translation>Largura da célula:</translation>
    </message>
    <message>
        <source>Cell height:</source>
        <translation>Altura da célula:</translation>
    </message>
    <message>
        <source>Stride (bytes):</source>
        <translation>Passo (bytes):</translation>
    </message>
    <message>
        <source>Chars:</source>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <source>Offset: %1, bit %2</source>
        <translation>Deslocamento: %1, bit %2</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Deslocamento: %1</translation>
    </message>
    <message>
        <source>Find Font In ROM - %1</source>
        <translation>Procurar fonte na ROM - %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in hexadecimal.</source>
        <translation>&quot;%1&quot; não é um deslocamento hexadecimal.</translation>
    </message>
    <message>
        <source>The offset %1 is past the end of the ROM image (%2 bytes).</source>
        <translation>O deslocamento %1 passa do fim da imagem ROM (%2 bytes).</translation>
    </message>
    <message>
        <source>No width table found: no place holds the ink widths of these glyphs.</source>
        <translation>Nenhuma tabela de larguras encontrada: nenhum lugar contém as larguras de tinta destes glifos.</translation>
    </message>
    <message>
        <source>Widths: %1</source>
        <translation>Larguras: %1</translation>
    </message>
    <message>
        <source>The chars from this offset run past the end of the ROM image (%1 bytes): give fewer chars or an earlier offset.</source>
        <translation>Os caracteres a partir deste deslocamento passam do fim da imagem ROM (%1 bytes): indique menos caracteres ou um deslocamento anterior.</translation>
    </message>
    <message>
        <source>These glyphs have no pixel other than 0: there are no ink widths to look for.</source>
        <translation>Estes glifos não têm pixel diferente de 0: não há larguras de tinta para procurar.</translation>
    </message>
    <message>
        <source>A glyph of this form from this bit reads %1 bytes, more than the stride: give a stride of at least %1.</source>
        <translation>Um glifo desta forma a partir deste bit lê %1 bytes, mais que o passo: indique um passo de pelo menos %1.</translation>
    </message>
</context>
<context>
    <name>kestrin::GameView</name>
    <message>
        <source>GBA ROM images (*.gba)</source>
        <translation>Imagens de ROM de GBA (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save states (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</source>
        <translation>Estados salvos (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Visualização do jogo</translation>
    </message>
    <message>
        <source>Open Game...</source>
        <translation>Abrir jogo...</translation>
    </message>
    <message>
        <source>Open Moment...</source>
        <translation>Abrir momento...</translation>
    </message>
    <message>
        <source>A save state of mGBA beside the ROM image (.ss0 to .ss9).</source>
        <translation>Um estado salvo do mGBA ao lado da imagem de ROM (.ss0 a .ss9).</translation>
    </message>
    <message>
        <source>Keys pressed at frames after the moment, as KEY@FRAME, separated by spaces. The keys: %1.</source>
        <extracomment>The keys of the game, as written in the key presses.</extracomment>
        <translation>Teclas pressionadas em quadros após o momento, como TECLA@QUADRO, separadas por espaços. As teclas: %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Keep This Moment</source>
        <translation>Manter este momento</translation>
    </message>
    <message>
        <source>Saves the state the game has reached beside the ROM image, as &lt;ROM&gt;.kestrin.ss, and shows the fonts from there.</source>
        <translation>Salva o estado a que o jogo chegou ao lado da imagem de ROM, como &lt;ROM&gt;.kestrin.ss, e mostra as fontes a partir dele.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Shows the frames after the moment again, at the game&apos;s speed.</source>
        <translation>Mostra de novo os quadros após o momento, na velocidade do jogo.</translation>
    </message>
    <message>
        <source>Keys while playing: arrows, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</source>
        <translation>Teclas ao jogar: setas, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</translation>
    </message>
    <message>
        <source>Frames after the moment</source>
        <translation>Quadros após o momento</translation>
    </message>
    <message>
        <source>Key presses</source>
        <translation>Teclas pressionadas</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key press: write KEY@FRAME, with a frame from 0 to %2. The keys: %3.</source>
        <extracomment>%1: what was written; %2: the highest frame; %3: the keys&apos; names.</extracomment>
        <translation>“%1” não é uma tecla pressionada: escreva TECLA@QUADRO, com um quadro de 0 a %2. As teclas: %3.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>No game opened.</source>
        <translation>Nenhum jogo aberto.</translation>
    </message>
    <message>
        <source>The game&apos;s start</source>
        <translation>O início do jogo</translation>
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
        <translation>Procurar...</translation>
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
        <translation>O maior tamanho de %1 a %2 px em que cada letra fica dentro da célula e nenhuma sai igual a outra</translation>
    </message>
    <message>
        <source>&amp;Fitted, with a gap of</source>
        <extracomment>The width of each new char: fitted to its ink, with a gap of some pixels after it.</extracomment>
        <translation>Ajustada, com um &amp;espaço de</translation>
    </message>
    <message>
        <source>The glyph&apos;s &amp;advance</source>
        <extracomment>The width of each new char: the advance width the font file gives the glyph.</extracomment>
        <translation>O avanço do &amp;glifo</translation>
    </message>
    <message>
        <source>Codes through the Text Preview&apos;s &amp;table</source>
        <extracomment>The char codes of the characters come from the table file chosen in the Text Preview.</extracomment>
        <translation>Códigos pela tabela da &amp;pré-visualização do texto</translation>
    </message>
    <message>
        <source>The Text Preview has no table: Windows-1252</source>
        <translation>A pré-visualização do texto não tem tabela: Windows-1252</translation>
    </message>
    <message>
        <source>Font &amp;file:</source>
        <extracomment>A font file of the system (TrueType, OpenType, BDF...) to take the letters from.</extracomment>
        <translation>&amp;Arquivo de fonte:</translation>
    </message>
    <message>
        <source>&amp;Size (outlines):</source>
        <extracomment>The size the outlines of a scalable font are drawn at, in pixels.</extracomment>
        <translation>&amp;Tamanho (contornos):</translation>
    </message>
    <message>
        <source>&amp;Baseline row:</source>
        <extracomment>The pixel row of the cell that the letters stand on.</extracomment>
        <translation>Linha de &amp;base:</translation>
    </message>
    <message>
        <source>&amp;Ink value:</source>
        <extracomment>The pixel value (palette colour, 1 to 15) the letters are drawn in.</extracomment>
        <translation>&amp;Valor da tinta:</translation>
    </message>
    <message>
        <source>Width:</source>
        <extracomment>The width of each new char.</extracomment>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <extracomment>The letters to bring in.</extracomment>
        <translation>&amp;Caracteres:</translation>
    </message>
    <message>
        <source>A line to try the new letters in; empty: each letter after its base letter</source>
        <translation>Uma linha para testar as letras novas; vazia: cada letra depois da sua letra base</translation>
    </message>
    <message>
        <source>Sa&amp;mple:</source>
        <extracomment>A line of text drawn with the new letters.</extracomment>
        <translation>A&amp;mostra:</translation>
    </message>
    <message>
        <source>Baseline %1, the font&apos;s own</source>
        <extracomment>%1: a pixel row of the cell, 0 to 12.</extracomment>
        <translation>Linha de base %1, a da fonte</translation>
    </message>
    <message>
        <source>The font&apos;s own baseline is %1</source>
        <translation>A linha de base da fonte é %1</translation>
    </message>
    <message>
        <source>Baseline %1, the default: the font has too few letters drawn to tell its own</source>
        <translation>Linha de base %1, a padrão: a fonte tem letras desenhadas de menos para indicar a sua</translation>
    </message>
    <message>
        <source>The font has too few letters drawn to tell its own baseline</source>
        <translation>A fonte tem letras desenhadas de menos para indicar sua linha de base</translation>
    </message>
    <message>
        <source>Choose a font file.</source>
        <translation>Escolha um arquivo de fonte.</translation>
    </message>
    <message>
        <source>Type the characters to bring in.</source>
        <translation>Digite os caracteres a importar.</translation>
    </message>
    <message>
        <source>The table has no code for %1.</source>
        <extracomment>%1: the characters, as &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>A tabela não tem código para %1.</translation>
    </message>
    <message>
        <source>Windows-1252 has no code for %1.</source>
        <translation>Windows-1252 não tem código para %1.</translation>
    </message>
    <message>
        <source>No size from %1 to %2 px puts every letter inside the cell with no two alike. At %3 px, the closest:</source>
        <translation>Nenhum tamanho de %1 a %2 px deixa cada letra dentro da célula sem duas iguais. Em %3 px, o mais próximo:</translation>
    </message>
    <message>
        <source>No size of the font file puts every letter inside the cell with no two alike. At %1 px, the closest:</source>
        <translation>Nenhum tamanho do arquivo de fonte deixa cada letra dentro da célula sem duas iguais. Em %1 px, o mais próximo:</translation>
    </message>
    <message>
        <source>The font file has no glyph for %1.</source>
        <translation>O arquivo de fonte não tem glifo para %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in at %1 px, the largest size that fits.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font, which a letter is drawn into.</extracomment>
        <translation>
            <numerusform>%n caractere a importar em %1 px, o maior tamanho que cabe.</numerusform>
            <numerusform>%n caracteres a importar em %1 px, o maior tamanho que cabe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in.</source>
        <translation>
            <numerusform>%n caractere a importar.</numerusform>
            <numerusform>%n caracteres a importar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrin::Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language, as a list of languages writes it: &quot;Français&quot;, &quot;Português (Brasil)&quot;.</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>kestrin::PicturePreview</name>
    <message>
        <source>%1 x %2, %3 bits per pixel</source>
        <extracomment>The picture&apos;s width and height in pixels, and its bits per pixel.</extracomment>
        <translation>%1 x %2, %3 bits por pixel</translation>
    </message>
</context>
<context>
    <name>kestrin::RecoveryKeeper</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Kestrin closed without saving the changes to %1 (%2). Restore them?</source>
        <extracomment>%1: the font file&apos;s name; %2: the date and time of the changes.</extracomment>
        <translation>O Kestrin foi fechado sem salvar as alterações em %1 (%2). Restaurá-las?</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it could not be moved.</source>
        <translation>A cópia de recuperação %1 não pode ser lida (%2); não foi possível movê-la.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is set aside as %3.</source>
        <translation>A cópia de recuperação %1 não pode ser lida (%2); ela foi guardada à parte como %3.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is deleted.</source>
        <translation>A cópia de recuperação %1 não pode ser lida (%2); ela foi excluída.</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptContext</name>
    <message>
        <source>The table %1 was left out: %2</source>
        <translation>A tabela %1 foi deixada de lado: %2</translation>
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
        <translation>sem código para %1</translation>
    </message>
    <message>
        <source>no glyph for %1</source>
        <extracomment>%1 lists the chars the font has not drawn: &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>sem glifo para %1</translation>
    </message>
    <message numerus="yes">
        <source>box of %n line(s), %1 fit</source>
        <extracomment>A text box with more lines than it holds; %1 is how many it holds.</extracomment>
        <translation>
            <numerusform>caixa de %n linha, com lugar para %1</numerusform>
            <numerusform>caixa de %n linhas, com lugar para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The heading of the column of a script check&apos;s findings that gives the script&apos;s line.</extracomment>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Width or problem</source>
        <extracomment>The heading of the column that gives a line&apos;s width in pixels, or what else is wrong.</extracomment>
        <translation>Largura ou problema</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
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
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>Lim&amp;par</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Copy To Bitmap</source>
        <translation>Copiar para bitmap</translation>
    </message>
    <message>
        <source>Copy &amp;To Bitmap</source>
        <translation>Copiar &amp;para bitmap</translation>
    </message>
    <message>
        <source>Save All To Bitmap...</source>
        <translation>Salvar tudo em bitmap...</translation>
    </message>
    <message>
        <source>Paste &amp;From Bitmap</source>
        <translation>Colar a partir do &amp;bitmap</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <translation>Colar a partir do bitmap</translation>
    </message>
    <message>
        <source>Save To Bitmap...</source>
        <translation>Salvar em bitmap...</translation>
    </message>
    <message>
        <source>Save To &amp;Bitmap</source>
        <translation>Salvar em &amp;bitmap</translation>
    </message>
    <message>
        <source>Load From Bitmap...</source>
        <translation>Carregar de bitmap...</translation>
    </message>
    <message>
        <source>&amp;Load From Bitmap</source>
        <translation>&amp;Carregar de bitmap</translation>
    </message>
    <message>
        <source>Flip &amp;Horisontal</source>
        <translation>Espelhar &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Espelhar &amp;verticalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para ci&amp;ma</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para bai&amp;xo</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move L&amp;eft</source>
        <translation>Mover para a &amp;esquerda</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Mover para a direi&amp;ta</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>&amp;Insert To Rom...</source>
        <translation>&amp;Inserir na ROM...</translation>
    </message>
    <message>
        <source>Insert To Rom</source>
        <translation>Inserir na ROM</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Carregar paleta</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Salvar paleta</translation>
    </message>
    <message>
        <source>Load All From Bitmap...</source>
        <translation>Carregar tudo de bitmap...</translation>
    </message>
    <message>
        <source>Load From ROM...</source>
        <translation>Carregar da ROM...</translation>
    </message>
    <message>
        <source>&amp;Text Preview</source>
        <translation>&amp;Pré-visualização do texto</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Pré-visualização do texto</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajustar l&amp;argura</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar largura</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <translation>Ajustar todas as larguras</translation>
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
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: Redo and the name of the step it does again.</extracomment>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Language: %1...</source>
        <extracomment>Help menu: the language the window is in, by its own name (&quot;Français&quot;).</extracomment>
        <translation>Idioma: %1...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>undo step</comment>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>undo step</comment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <comment>undo step</comment>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <comment>undo step</comment>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>undo step</comment>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>undo step</comment>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move Left</source>
        <comment>undo step</comment>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <comment>undo step</comment>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>A área de transferência não contém nenhuma imagem.</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <comment>undo step</comment>
        <translation>Colar a partir do bitmap</translation>
    </message>
    <message>
        <source>Load From Bitmap</source>
        <comment>undo step</comment>
        <translation>Carregar de bitmap</translation>
    </message>
    <message>
        <source>Load All From Bitmap</source>
        <comment>undo step</comment>
        <translation>Carregar tudo de bitmap</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <comment>undo step</comment>
        <translation>Carregar paleta</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Invalid font file!</source>
        <translation>Arquivo de fonte inválido!</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long; a font file is %3 bytes.</source>
        <translation>%1 tem %2 bytes; um arquivo de fonte tem %3 bytes.</translation>
    </message>
    <message>
        <source>To read the fonts of a ROM image, use Edit &gt; Load From ROM.</source>
        <translation>Para ler as fontes de uma imagem ROM, use Editar &gt; Carregar da ROM.</translation>
    </message>
    <message>
        <source>Font has been modified. Save it?</source>
        <translation>A fonte foi modificada. Salvá-la?</translation>
    </message>
    <message>
        <source>Load From ROM</source>
        <comment>undo step</comment>
        <translation>Carregar da ROM</translation>
    </message>
    <message>
        <source>Kestrin Font Editor
Version %1

An editor for the three bitmap fonts of one Game Boy Advance game.
Written by the Kestrin developers.</source>
        <translation>Kestrin Font Editor
Versão %1

Um editor para as três fontes bitmap de um jogo de Game Boy Advance.
Escrito pelos desenvolvedores do Kestrin.</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <comment>undo step</comment>
        <translation>Ajustar largura</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <comment>undo step</comment>
        <translation>Ajustar todas as larguras</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <comment>undo step</comment>
        <translation>Importar glifos</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Largura: %1</translation>
    </message>
    <message>
        <source>X: %1; Y: %2</source>
        <translation>X: %1; Y: %2</translation>
    </message>
    <message>
        <source>Font (*.kft)</source>
        <translation>Fonte (*.kft)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>GBA (*.gba)</source>
        <translation>ROM de GBA (*.gba)</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)</source>
        <translation>Imagens (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>BDF fonts (*.bdf)</source>
        <translation>Fontes BDF (*.bdf)</translation>
    </message>
    <message>
        <source>Palettes (*.act *.rgb *.pal *.gpl)</source>
        <translation>Paletas (*.act *.rgb *.pal *.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette / GBA Palette (*.act *.rgb)</source>
        <translation>Paleta do Photoshop / paleta do GBA (*.act *.rgb)</translation>
    </message>
    <message>
        <source>JASC-PAL Palette (*.pal)</source>
        <translation>Paleta JASC-PAL (*.pal)</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Paleta do GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette (*.act)</source>
        <translation>Paleta do Photoshop (*.act)</translation>
    </message>
    <message>
        <source>GBA Palette (*.rgb)</source>
        <translation>Paleta do GBA (*.rgb)</translation>
    </message>
    <message>
        <source>Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</source>
        <translation>Arquivos de fonte (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>undo step</comment>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Language of the window: %1

It is the system&apos;s language, or the one given with --lang when the editor was started. To start the editor in another language, give its code:
kestrin --lang CODE

The languages: %2.</source>
        <translation>Idioma da janela: %1

É o idioma do sistema, ou o indicado com --lang ao iniciar o editor. Para iniciar o editor em outro idioma, indique o código dele:
kestrin --lang CODE

Os idiomas: %2.</translation>
    </message>
    <message>
        <source>&amp;Find Font In ROM...</source>
        <translation>&amp;Procurar fonte na ROM...</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Procurar fonte na ROM</translation>
    </message>
    <message>
        <source>&amp;Game View</source>
        <translation>Visualização do &amp;jogo</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Visualização do jogo</translation>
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
        <translation>linha %1 de %2</translation>
    </message>
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1: verificando…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6</source>
        <extracomment>%1: the script file&apos;s name; %2: the box width in pixels; %3: &quot;2 lines a box&quot; (or as it is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.</extracomment>
        <translation>
            <numerusform>%1: %n linha verificada em uma caixa de %2 px, %3, espaçamento %4, fonte %5: %6</numerusform>
            <numerusform>%1: %n linhas verificadas em uma caixa de %2 px, %3, espaçamento %4, fonte %5: %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) a box</source>
        <extracomment>How many lines a text box holds, in the heading of a script check.</extracomment>
        <translation>
            <numerusform>%n linha por caixa</numerusform>
            <numerusform>%n linhas por caixa</numerusform>
        </translation>
    </message>
    <message>
        <source>everything fits</source>
        <extracomment>What a script check says when it found nothing to report.</extracomment>
        <translation>tudo cabe</translation>
    </message>
    <message>
        <source>(read as an Atlas script)</source>
        <translation>(lido como script do Atlas)</translation>
    </message>
    <message>
        <source>The file is not all UTF-8.</source>
        <translation>O arquivo não está todo em UTF-8.</translation>
    </message>
    <message>
        <source>Characters with no code, drawn as &quot;%1&quot;: %2</source>
        <extracomment>%1: the stand-in character they are drawn as; %2: the characters, as &quot;中 (U+4E2D), ż (U+017C)&quot;.</extracomment>
        <translation>Caracteres sem código, desenhados como &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than the box.</source>
        <translation>
            <numerusform>%n linha mais larga que a caixa.</numerusform>
            <numerusform>%n linhas mais largas que a caixa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every line fits the box.</source>
        <translation>Todas as linhas cabem na caixa.</translation>
    </message>
    <message numerus="yes">
        <source>No line is wider than the box yet, but %n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font; one the font has not drawn is 0 pixels wide, so no line can be said to fit.</extracomment>
        <translation>
            <numerusform>Nenhuma linha é mais larga que a caixa ainda, mas %n caractere não tem glifo.</numerusform>
            <numerusform>Nenhuma linha é mais larga que a caixa ainda, mas %n caracteres não têm glifo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font.</extracomment>
        <translation>
            <numerusform>%n caractere não tem glifo.</numerusform>
            <numerusform>%n caracteres não têm glifo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) past %1.</source>
        <extracomment>%1 is &quot;the 2 lines of their box&quot; (or as it is translated), what the box holds.</extracomment>
        <translation>
            <numerusform>%n linha além %1.</numerusform>
            <numerusform>%n linhas além %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n line(s) of their box</source>
        <translation>
            <numerusform>da %n linha de sua caixa</numerusform>
            <numerusform>das %n linhas de sua caixa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 of %n line(s).</source>
        <extracomment>Only the first lines of a long text are drawn.</extracomment>
        <translation>
            <numerusform>Mostrando as primeiras %1 de %n linhas.</numerusform>
            <numerusform>Mostrando as primeiras %1 de %n linhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No glyph: %1</source>
        <extracomment>%1: the chars the font has not drawn, as &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>Sem glifo: %1</translation>
    </message>
    <message>
        <source>The text draws no pixels: there is nothing to save.</source>
        <translation>O texto não desenha nenhum pixel: não há nada para salvar.</translation>
    </message>
    <message>
        <source>The text is %1 x %2 pixels: a saved preview can be at most %3 pixels on a side.</source>
        <extracomment>%1 x %2: the width and height of the picture the text would make.</extracomment>
        <translation>O texto tem %1 x %2 pixels: uma pré-visualização salva tem no máximo %3 pixels de lado.</translation>
    </message>
    <message>
        <source>An Atlas script is read through the table above until its first #ACTIVETBL; from there on the tables it names with #ADDTBL, read from the script&apos;s folder, win.</source>
        <translation>Um script do Atlas é lido pela tabela acima até seu primeiro #ACTIVETBL; daí em diante valem as tabelas que ele nomeia com #ADDTBL, lidas da pasta do script.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Arquivos de tabela (*.tbl)</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Pré-visualização do texto</translation>
    </message>
    <message>
        <source>Type or paste the lines to preview</source>
        <translation>Digite ou cole as linhas a pré-visualizar</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>Which of the three fonts of the document draws the text: 1, 2 or 3.</extracomment>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <extracomment>Pixels between two letters.</extracomment>
        <translation>Espaçamento entre letras</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>How many times larger the drawing is shown: 1x to 4x.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Box width (px)</source>
        <extracomment>The width of the game&apos;s text box, in pixels.</extracomment>
        <translation>Largura da caixa (px)</translation>
    </message>
    <message>
        <source>Line height (px)</source>
        <translation>Altura da linha (px)</translation>
    </message>
    <message>
        <source>Lines per box</source>
        <extracomment>How many lines of text the game&apos;s text box holds.</extracomment>
        <translation>Linhas por caixa</translation>
    </message>
    <message>
        <source>Unknown characters as</source>
        <extracomment>The character drawn for characters that have no code in the table.</extracomment>
        <translation>Caracteres desconhecidos como</translation>
    </message>
    <message>
        <source>Table...</source>
        <extracomment>Chooses a table file, which gives the bytes of each character of the text.</extracomment>
        <translation>Tabela...</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Sem tabela</translation>
    </message>
    <message>
        <source>One control code a line: the token, then a width in pixels, newline or box. \n is a new line unless given here.</source>
        <extracomment>&quot;newline&quot; and &quot;box&quot; are words of the codes file, kept as they are.</extracomment>
        <translation>Um código de controle por linha: o token, depois uma largura em pixels, newline ou box. \n é uma nova linha, a menos que indicado aqui.</translation>
    </message>
    <message>
        <source>Load Codes...</source>
        <extracomment>Reads the control codes of a script from a file.</extracomment>
        <translation>Carregar códigos...</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The table file in use: which bytes each character of the text is.</extracomment>
        <translation>Tabela</translation>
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
        <translation>Simples</translation>
    </message>
    <message>
        <source>Atlas</source>
        <extracomment>How a script file is read: as a script of the Atlas inserter, with its # commands.</extracomment>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>How Check Script reads a file. Automatic: as an Atlas script (commands, comments and line ends are not text) when its first line that is neither blank nor a // comment is a # command; else every line end is a line break.</source>
        <translation>Como Verificar script lê um arquivo. Automático: como script do Atlas (comandos, comentários e fins de linha não são texto) quando sua primeira linha que não está em branco nem é um comentário // é um comando #; senão, cada fim de linha é uma quebra de linha.</translation>
    </message>
    <message>
        <source>Script form</source>
        <extracomment>How Check Script reads a script file: Automatic, Plain or Atlas.</extracomment>
        <translation>Forma do script</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Salvar pré-visualização...</translation>
    </message>
    <message>
        <source>Check Script...</source>
        <translation>Verificar script...</translation>
    </message>
    <message>
        <source>Checks a script file with the settings above.</source>
        <translation>Verifica um arquivo de script com as configurações acima.</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <extracomment>Breaks the lines of the text that are too wide for the box.</extracomment>
        <translation>Quebrar linhas</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Under a list of the table&apos;s skipped lines: how many more the table skipped.</extracomment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <extracomment>Lines of the table file that were not read as entries.</extracomment>
        <translation>
            <numerusform>%n linha ignorada</numerusform>
            <numerusform>%n linhas ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>None</source>
        <comment>text language</comment>
        <extracomment>No language chosen: Unicode&apos;s line-breaking rules as they are.</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Whose line-breaking rules Wrap Lines follows. French keeps « and » with the words they enclose; Chinese, Japanese and Korean break characters of ambiguous width as ideographs. None: Unicode&apos;s rules as they are.</source>
        <translation>De qual idioma Quebrar linhas segue as regras de quebra de linha. O francês mantém « e » junto das palavras que envolvem; o chinês, o japonês e o coreano quebram caracteres de largura ambígua como ideogramas. Nenhum: as regras do Unicode como são.</translation>
    </message>
    <message>
        <source>Text language</source>
        <extracomment>The language of the text, whose rules of line breaking Wrap Lines follows.</extracomment>
        <translation>Idioma do texto</translation>
    </message>
    <message>
        <source>Breaks the lines wider than the box where Unicode&apos;s rules allow: in place of the spaces there, never before ? ! : ; or a closing mark, and between ideographs. With a box token among the codes, a message&apos;s line past the lines of a box starts a new box with the first box token.</source>
        <extracomment>&quot;box token&quot;: a control code of the codes list that starts a new text box.</extracomment>
        <translation>Quebra as linhas mais largas que a caixa onde as regras do Unicode permitem: no lugar dos espaços que houver, nunca antes de ? ! : ; ou de um sinal de fechamento, e entre ideogramas. Com um token box entre os códigos, uma linha de uma mensagem além das linhas de uma caixa começa uma nova caixa com o primeiro token box.</translation>
    </message>
    <message>
        <source>%1: Check stopped.</source>
        <extracomment>The script check was stopped before it ended; %1 is the script file&apos;s name.</extracomment>
        <translation>%1: verificação interrompida.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than %1 px</source>
        <extracomment>Of a script check: lines wider than the text box, whose width %1 is in pixels.</extracomment>
        <translation>
            <numerusform>%n linha mais larga que %1 px</numerusform>
            <numerusform>%n linhas mais largas que %1 px</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters that have no code</source>
        <extracomment>Of a script check: lines with characters that the table gives no code.</extracomment>
        <translation>
            <numerusform>%n linha com caracteres sem código</numerusform>
            <numerusform>%n linhas com caracteres sem código</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters the font has not drawn</source>
        <extracomment>Of a script check: lines with chars of the font that have no picture drawn.</extracomment>
        <translation>
            <numerusform>%n linha com caracteres que a fonte não desenhou</numerusform>
            <numerusform>%n linhas com caracteres que a fonte não desenhou</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) too long</source>
        <extracomment>Of a script check: text boxes with more lines than they hold.</extracomment>
        <translation>
            <numerusform>%n caixa longa demais</numerusform>
            <numerusform>%n caixas longas demais</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Ends the script check under way; the script is not checked again until Check Script.</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stops checking the script.</source>
        <translation>Para a verificação do script.</translation>
    </message>
    <message>
        <source>Double-click a finding to take its line into the text above.</source>
        <translation>Clique duas vezes em um resultado para levar a linha dele ao texto acima.</translation>
    </message>
</context>
</TS>
