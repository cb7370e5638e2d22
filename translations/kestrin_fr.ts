<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>kestrin::CharEditorController</name>
    <message>
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Tracé</translation>
    </message>
</context>
<context>
    <name>kestrin::Dialogs</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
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
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Layout description (*.toml)</source>
        <translation>Description de disposition (*.toml)</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Chercher une police dans la ROM</translation>
    </message>
    <message>
        <source>&amp;Open ROM...</source>
        <translation>&amp;Ouvrir une ROM...</translation>
    </message>
    <message>
        <source>The codec&apos;s own</source>
        <translation>Celles du codec</translation>
    </message>
    <message>
        <source>Tiles in rows</source>
        <translation>Tuiles en lignes</translation>
    </message>
    <message>
        <source>Tiles in columns</source>
        <translation>Tuiles en colonnes</translation>
    </message>
    <message>
        <source>&amp;Go To Offset</source>
        <translation>&amp;Aller à l&apos;offset</translation>
    </message>
    <message>
        <source>Up/Down: a row; Left/Right: a glyph; Ctrl+Left/Right: a byte; Page Up/Down: a page</source>
        <translation>Haut/Bas : une ligne ; Gauche/Droite : un glyphe ; Ctrl+Gauche/Droite : un octet ; Page préc./suiv. : une page</translation>
    </message>
    <message>
        <source>Shift+Left/Right: a bit (not for tiles)</source>
        <translation>Maj+Gauche/Droite : un bit (pas pour les tuiles)</translation>
    </message>
    <message>
        <source>&amp;Use This Offset...</source>
        <translation>&amp;Utiliser cet offset...</translation>
    </message>
    <message>
        <source>Find &amp;Widths</source>
        <translation>Chercher les &amp;largeurs</translation>
    </message>
    <message>
        <source>Use This &amp;Table</source>
        <translation>Utiliser cette &amp;table</translation>
    </message>
    <message>
        <source>Widths: none</source>
        <translation>Largeurs : aucune</translation>
    </message>
    <message>
        <source>Bits a pixel:</source>
        <translation>Bits par pixel :</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec :</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Tuiles :</translation>
    </message>
    <message>
        <source>Cell width:</source>
        <translation>Largeur de cellule :</translation>
    </message>
    <message>
        <source>Cell height:</source>
        <translation>Hauteur de cellule :</translation>
    </message>
    <message>
        <source>Stride (bytes):</source>
        <translation>Pas (octets) :</translation>
    </message>
    <message>
        <source>Chars:</source>
        <translation>Caractères :</translation>
    </message>
    <message>
        <source>Offset: %1, bit %2</source>
        <translation>Offset : %1, bit %2</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Offset : %1</translation>
    </message>
    <message>
        <source>Find Font In ROM - %1</source>
        <translation>Chercher une police dans la ROM - %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in hexadecimal.</source>
        <translation>« %1 » n&apos;est pas un offset hexadécimal.</translation>
    </message>
    <message>
        <source>The offset %1 is past the end of the ROM image (%2 bytes).</source>
        <translation>L&apos;offset %1 est au-delà de la fin de l&apos;image ROM (%2 octets).</translation>
    </message>
    <message>
        <source>No width table found: no place holds the ink widths of these glyphs.</source>
        <translation>Aucune table de largeurs trouvée : aucun endroit ne contient les largeurs d&apos;encre de ces glyphes.</translation>
    </message>
    <message>
        <source>Widths: %1</source>
        <translation>Largeurs : %1</translation>
    </message>
    <message>
        <source>The chars from this offset run past the end of the ROM image (%1 bytes): give fewer chars or an earlier offset.</source>
        <translation>Les caractères à partir de cet offset dépassent la fin de l&apos;image ROM (%1 octets) : indiquez moins de caractères ou un offset plus tôt.</translation>
    </message>
    <message>
        <source>These glyphs have no pixel other than 0: there are no ink widths to look for.</source>
        <translation>Ces glyphes n&apos;ont aucun pixel autre que 0 : il n&apos;y a pas de largeurs d&apos;encre à chercher.</translation>
    </message>
    <message>
        <source>A glyph of this form from this bit reads %1 bytes, more than the stride: give a stride of at least %1.</source>
        <translation>Un glyphe de cette forme à partir de ce bit lit %1 octets, plus que le pas : indiquez un pas d&apos;au moins %1.</translation>
    </message>
</context>
<context>
    <name>kestrin::GameView</name>
    <message>
        <source>GBA ROM images (*.gba)</source>
        <translation>Images ROM GBA (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save states (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</source>
        <translation>Sauvegardes d’état (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Vue du jeu</translation>
    </message>
    <message>
        <source>Open Game...</source>
        <translation>Ouvrir un jeu...</translation>
    </message>
    <message>
        <source>Open Moment...</source>
        <translation>Ouvrir un moment...</translation>
    </message>
    <message>
        <source>A save state of mGBA beside the ROM image (.ss0 to .ss9).</source>
        <translation>Une sauvegarde d’état de mGBA à côté de l’image ROM (.ss0 à .ss9).</translation>
    </message>
    <message>
        <source>Keys pressed at frames after the moment, as KEY@FRAME, separated by spaces. The keys: %1.</source>
        <extracomment>The keys of the game, as written in the key presses.</extracomment>
        <translation>Touches appuyées à des images après le moment, sous la forme TOUCHE@IMAGE, séparées par des espaces. Les touches&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Keep This Moment</source>
        <translation>Garder ce moment</translation>
    </message>
    <message>
        <source>Saves the state the game has reached beside the ROM image, as &lt;ROM&gt;.kestrin.ss, and shows the fonts from there.</source>
        <translation>Enregistre l’état atteint par le jeu à côté de l’image ROM, sous le nom &lt;ROM&gt;.kestrin.ss, et montre les polices à partir de là.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Shows the frames after the moment again, at the game&apos;s speed.</source>
        <translation>Montre de nouveau les images après le moment, à la vitesse du jeu.</translation>
    </message>
    <message>
        <source>Keys while playing: arrows, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</source>
        <translation>Touches en jeu&#xa0;: flèches, X = A, Z = B, Entrée = Start, Retour arrière = Select, A = L, S = R.</translation>
    </message>
    <message>
        <source>Frames after the moment</source>
        <translation>Images après le moment</translation>
    </message>
    <message>
        <source>Key presses</source>
        <translation>Touches appuyées</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key press: write KEY@FRAME, with a frame from 0 to %2. The keys: %3.</source>
        <extracomment>%1: what was written; %2: the highest frame; %3: the keys&apos; names.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une touche appuyée&#xa0;: écrivez TOUCHE@IMAGE, avec une image de 0 à %2. Les touches&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>No game opened.</source>
        <translation>Aucun jeu ouvert.</translation>
    </message>
    <message>
        <source>The game&apos;s start</source>
        <translation>Le début du jeu</translation>
    </message>
</context>
<context>
    <name>kestrin::ImportGlyphsDialog</name>
    <message>
        <source>Import Glyphs</source>
        <translation>Importer des glyphes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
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
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>The largest size from %1 to %2 px at which every letter stands inside the cell and no two come out the same</source>
        <extracomment>The cell: the 8 x 12 pixels of a char of the font.</extracomment>
        <translation>La plus grande taille de %1 à %2 px à laquelle chaque lettre tient dans la cellule sans que deux en sortent identiques</translation>
    </message>
    <message>
        <source>&amp;Fitted, with a gap of</source>
        <extracomment>The width of each new char: fitted to its ink, with a gap of some pixels after it.</extracomment>
        <translation>A&amp;justée, avec un écart de</translation>
    </message>
    <message>
        <source>The glyph&apos;s &amp;advance</source>
        <extracomment>The width of each new char: the advance width the font file gives the glyph.</extracomment>
        <translation>L&apos;&amp;avance du glyphe</translation>
    </message>
    <message>
        <source>Codes through the Text Preview&apos;s &amp;table</source>
        <extracomment>The char codes of the characters come from the table file chosen in the Text Preview.</extracomment>
        <translation>Codes par la tab&amp;le de l&apos;aperçu du texte</translation>
    </message>
    <message>
        <source>The Text Preview has no table: Windows-1252</source>
        <translation>L&apos;aperçu du texte n&apos;a pas de table&#xa0;: Windows-1252</translation>
    </message>
    <message>
        <source>Font &amp;file:</source>
        <extracomment>A font file of the system (TrueType, OpenType, BDF...) to take the letters from.</extracomment>
        <translation>&amp;Fichier de police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size (outlines):</source>
        <extracomment>The size the outlines of a scalable font are drawn at, in pixels.</extracomment>
        <translation>&amp;Taille (contours)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Baseline row:</source>
        <extracomment>The pixel row of the cell that the letters stand on.</extracomment>
        <translation>Ligne de &amp;base&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Ink value:</source>
        <extracomment>The pixel value (palette colour, 1 to 15) the letters are drawn in.</extracomment>
        <translation>Valeur d&apos;&amp;encre&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <extracomment>The width of each new char.</extracomment>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <extracomment>The letters to bring in.</extracomment>
        <translation>&amp;Caractères&#xa0;:</translation>
    </message>
    <message>
        <source>A line to try the new letters in; empty: each letter after its base letter</source>
        <translation>Une ligne où essayer les nouvelles lettres&#xa0;; vide&#xa0;: chaque lettre après sa lettre de base</translation>
    </message>
    <message>
        <source>Sa&amp;mple:</source>
        <extracomment>A line of text drawn with the new letters.</extracomment>
        <translation>Exe&amp;mple&#xa0;:</translation>
    </message>
    <message>
        <source>Baseline %1, the font&apos;s own</source>
        <extracomment>%1: a pixel row of the cell, 0 to 12.</extracomment>
        <translation>Ligne de base %1, celle de la police</translation>
    </message>
    <message>
        <source>The font&apos;s own baseline is %1</source>
        <translation>La ligne de base de la police est %1</translation>
    </message>
    <message>
        <source>Baseline %1, the default: the font has too few letters drawn to tell its own</source>
        <translation>Ligne de base %1, par défaut&#xa0;: la police a trop peu de lettres dessinées pour montrer la sienne</translation>
    </message>
    <message>
        <source>The font has too few letters drawn to tell its own baseline</source>
        <translation>La police a trop peu de lettres dessinées pour montrer sa ligne de base</translation>
    </message>
    <message>
        <source>Choose a font file.</source>
        <translation>Choisissez un fichier de police.</translation>
    </message>
    <message>
        <source>Type the characters to bring in.</source>
        <translation>Tapez les caractères à importer.</translation>
    </message>
    <message>
        <source>The table has no code for %1.</source>
        <extracomment>%1: the characters, as &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>La table n&apos;a pas de code pour %1.</translation>
    </message>
    <message>
        <source>Windows-1252 has no code for %1.</source>
        <translation>Windows-1252 n&apos;a pas de code pour %1.</translation>
    </message>
    <message>
        <source>No size from %1 to %2 px puts every letter inside the cell with no two alike. At %3 px, the closest:</source>
        <translation>Aucune taille de %1 à %2 px ne place chaque lettre dans la cellule sans que deux se ressemblent. À %3 px, la plus proche&#xa0;:</translation>
    </message>
    <message>
        <source>No size of the font file puts every letter inside the cell with no two alike. At %1 px, the closest:</source>
        <translation>Aucune taille du fichier de police ne place chaque lettre dans la cellule sans que deux se ressemblent. À %1 px, la plus proche&#xa0;:</translation>
    </message>
    <message>
        <source>The font file has no glyph for %1.</source>
        <translation>Le fichier de police n&apos;a pas de glyphe pour %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in at %1 px, the largest size that fits.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font, which a letter is drawn into.</extracomment>
        <translation>
            <numerusform>%n caractère à importer à %1 px, la plus grande taille qui tient.</numerusform>
            <numerusform>%n caractères à importer à %1 px, la plus grande taille qui tient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in.</source>
        <translation>
            <numerusform>%n caractère à importer.</numerusform>
            <numerusform>%n caractères à importer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrin::Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language, as a list of languages writes it: &quot;Français&quot;, &quot;Português (Brasil)&quot;.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>kestrin::PicturePreview</name>
    <message>
        <source>%1 x %2, %3 bits per pixel</source>
        <extracomment>The picture&apos;s width and height in pixels, and its bits per pixel.</extracomment>
        <translation>%1 x %2, %3 bits par pixel</translation>
    </message>
</context>
<context>
    <name>kestrin::RecoveryKeeper</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Kestrin closed without saving the changes to %1 (%2). Restore them?</source>
        <extracomment>%1: the font file&apos;s name; %2: the date and time of the changes.</extracomment>
        <translation>Kestrin s&apos;est fermé sans enregistrer les modifications de %1 (%2). Les restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it could not be moved.</source>
        <translation>La copie de récupération %1 est illisible (%2)&#xa0;; elle n&apos;a pas pu être déplacée.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is set aside as %3.</source>
        <translation>La copie de récupération %1 est illisible (%2)&#xa0;; elle est mise de côté sous le nom %3.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is deleted.</source>
        <translation>La copie de récupération %1 est illisible (%2)&#xa0;; elle est supprimée.</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptContext</name>
    <message>
        <source>The table %1 was left out: %2</source>
        <translation>La table %1 a été laissée de côté : %2</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptFindingsModel</name>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>A char the font has not drawn: the character and its code in the table, in hex.</extracomment>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>The width of a line too wide for the text box, in pixels.</extracomment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>no code for %1</source>
        <extracomment>%1 lists the characters, each with its code point: &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>pas de code pour %1</translation>
    </message>
    <message>
        <source>no glyph for %1</source>
        <extracomment>%1 lists the chars the font has not drawn: &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>pas de glyphe pour %1</translation>
    </message>
    <message numerus="yes">
        <source>box of %n line(s), %1 fit</source>
        <extracomment>A text box with more lines than it holds; %1 is how many it holds.</extracomment>
        <translation>
            <numerusform>boîte de %n ligne, place pour %1</numerusform>
            <numerusform>boîte de %n lignes, place pour %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The heading of the column of a script check&apos;s findings that gives the script&apos;s line.</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Width or problem</source>
        <extracomment>The heading of the column that gives a line&apos;s width in pixels, or what else is wrong.</extracomment>
        <translation>Largeur ou problème</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The heading of the column that gives the script&apos;s text of the line.</extracomment>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>kestrin::TMainForm</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy To Bitmap</source>
        <translation>Copier vers bitmap</translation>
    </message>
    <message>
        <source>Copy &amp;To Bitmap</source>
        <translation>Copier &amp;vers bitmap</translation>
    </message>
    <message>
        <source>Save All To Bitmap...</source>
        <translation>Enregistrer tout en bitmap...</translation>
    </message>
    <message>
        <source>Paste &amp;From Bitmap</source>
        <translation>Coller &amp;depuis bitmap</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <translation>Coller depuis bitmap</translation>
    </message>
    <message>
        <source>Save To Bitmap...</source>
        <translation>Enregistrer en bitmap...</translation>
    </message>
    <message>
        <source>Save To &amp;Bitmap</source>
        <translation>Enregistrer en &amp;bitmap</translation>
    </message>
    <message>
        <source>Load From Bitmap...</source>
        <translation>Charger depuis bitmap...</translation>
    </message>
    <message>
        <source>&amp;Load From Bitmap</source>
        <translation>&amp;Charger depuis bitmap</translation>
    </message>
    <message>
        <source>Flip &amp;Horisontal</source>
        <translation>Retourner &amp;horizontalement</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Retourner &amp;verticalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Décaler vers le ha&amp;ut</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Décaler vers le haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Décaler vers le &amp;bas</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Décaler vers le bas</translation>
    </message>
    <message>
        <source>Move L&amp;eft</source>
        <translation>Décaler vers la &amp;gauche</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Décaler vers la gauche</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Décaler vers la droi&amp;te</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Décaler vers la droite</translation>
    </message>
    <message>
        <source>&amp;Insert To Rom...</source>
        <translation>&amp;Insérer dans la ROM...</translation>
    </message>
    <message>
        <source>Insert To Rom</source>
        <translation>Insérer dans la ROM</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Charger la palette</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Enregistrer la palette</translation>
    </message>
    <message>
        <source>Load All From Bitmap...</source>
        <translation>Charger tout depuis bitmap...</translation>
    </message>
    <message>
        <source>Load From ROM...</source>
        <translation>Charger depuis la ROM...</translation>
    </message>
    <message>
        <source>&amp;Text Preview</source>
        <translation>&amp;Aperçu du texte</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Aperçu du texte</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajuster la &amp;largeur</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster la largeur</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <translation>Ajuster toutes les largeurs</translation>
    </message>
    <message>
        <source>Import &amp;Glyphs...</source>
        <translation>Importer des gl&amp;yphes...</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <translation>Importer des glyphes</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: Undo and the name of the step it takes back.</extracomment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: Redo and the name of the step it does again.</extracomment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Language: %1...</source>
        <extracomment>Help menu: the language the window is in, by its own name (&quot;Français&quot;).</extracomment>
        <translation>Langue&#xa0;: %1...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>undo step</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>undo step</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <comment>undo step</comment>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <comment>undo step</comment>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>undo step</comment>
        <translation>Décaler vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>undo step</comment>
        <translation>Décaler vers le bas</translation>
    </message>
    <message>
        <source>Move Left</source>
        <comment>undo step</comment>
        <translation>Décaler vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <comment>undo step</comment>
        <translation>Décaler vers la droite</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>Le presse-papiers ne contient aucune image.</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <comment>undo step</comment>
        <translation>Coller depuis bitmap</translation>
    </message>
    <message>
        <source>Load From Bitmap</source>
        <comment>undo step</comment>
        <translation>Charger depuis bitmap</translation>
    </message>
    <message>
        <source>Load All From Bitmap</source>
        <comment>undo step</comment>
        <translation>Charger tout depuis bitmap</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <comment>undo step</comment>
        <translation>Charger la palette</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Invalid font file!</source>
        <translation>Fichier de police non valide&#xa0;!</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long; a font file is %3 bytes.</source>
        <translation>%1 fait %2 octets&#xa0;; un fichier de police en fait %3.</translation>
    </message>
    <message>
        <source>To read the fonts of a ROM image, use Edit &gt; Load From ROM.</source>
        <translation>Pour lire les polices d&apos;une image ROM, utilisez Édition &gt; Charger depuis la ROM.</translation>
    </message>
    <message>
        <source>Font has been modified. Save it?</source>
        <translation>La police a été modifiée. L&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Load From ROM</source>
        <comment>undo step</comment>
        <translation>Charger depuis la ROM</translation>
    </message>
    <message>
        <source>Kestrin Font Editor
Version %1

An editor for the three bitmap fonts of one Game Boy Advance game.
Written by the Kestrin developers.</source>
        <translation>Kestrin Font Editor
Version %1

Un éditeur pour les trois polices bitmap d&apos;un jeu Game Boy Advance.
Écrit par les développeurs de Kestrin.</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <comment>undo step</comment>
        <translation>Ajuster la largeur</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <comment>undo step</comment>
        <translation>Ajuster toutes les largeurs</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <comment>undo step</comment>
        <translation>Importer des glyphes</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Largeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>X: %1; Y: %2</source>
        <translation>X&#xa0;: %1&#xa0;; Y&#xa0;: %2</translation>
    </message>
    <message>
        <source>Font (*.kft)</source>
        <translation>Police (*.kft)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>GBA (*.gba)</source>
        <translation>ROM GBA (*.gba)</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)</source>
        <translation>Images (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>BDF fonts (*.bdf)</source>
        <translation>Polices BDF (*.bdf)</translation>
    </message>
    <message>
        <source>Palettes (*.act *.rgb *.pal *.gpl)</source>
        <translation>Palettes (*.act *.rgb *.pal *.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette / GBA Palette (*.act *.rgb)</source>
        <translation>Palette Photoshop / palette GBA (*.act *.rgb)</translation>
    </message>
    <message>
        <source>JASC-PAL Palette (*.pal)</source>
        <translation>Palette JASC-PAL (*.pal)</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette (*.act)</source>
        <translation>Palette Photoshop (*.act)</translation>
    </message>
    <message>
        <source>GBA Palette (*.rgb)</source>
        <translation>Palette GBA (*.rgb)</translation>
    </message>
    <message>
        <source>Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</source>
        <translation>Fichiers de police (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>undo step</comment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Language of the window: %1

It is the system&apos;s language, or the one given with --lang when the editor was started. To start the editor in another language, give its code:
kestrin --lang CODE

The languages: %2.</source>
        <translation>Langue de la fenêtre&#xa0;: %1

C&apos;est la langue du système, ou celle donnée avec --lang au démarrage de l&apos;éditeur. Pour démarrer l&apos;éditeur dans une autre langue, donnez son code&#xa0;:
kestrin --lang CODE

Les langues&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;Find Font In ROM...</source>
        <translation>&amp;Chercher une police dans la ROM...</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Chercher une police dans la ROM</translation>
    </message>
    <message>
        <source>&amp;Game View</source>
        <translation>Vue du &amp;jeu</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Vue du jeu</translation>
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
        <translation>ligne %1 sur %2</translation>
    </message>
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1 : vérification…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6</source>
        <extracomment>%1: the script file&apos;s name; %2: the box width in pixels; %3: &quot;2 lines a box&quot; (or as it is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n ligne vérifiée dans une boîte de %2 px, %3, espacement %4, police %5&#xa0;: %6</numerusform>
            <numerusform>%1&#xa0;: %n lignes vérifiées dans une boîte de %2 px, %3, espacement %4, police %5&#xa0;: %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) a box</source>
        <extracomment>How many lines a text box holds, in the heading of a script check.</extracomment>
        <translation>
            <numerusform>%n ligne par boîte</numerusform>
            <numerusform>%n lignes par boîte</numerusform>
        </translation>
    </message>
    <message>
        <source>everything fits</source>
        <extracomment>What a script check says when it found nothing to report.</extracomment>
        <translation>tout tient</translation>
    </message>
    <message>
        <source>(read as an Atlas script)</source>
        <translation>(lu comme un script Atlas)</translation>
    </message>
    <message>
        <source>The file is not all UTF-8.</source>
        <translation>Le fichier n&apos;est pas entièrement en UTF-8.</translation>
    </message>
    <message>
        <source>Characters with no code, drawn as &quot;%1&quot;: %2</source>
        <extracomment>%1: the stand-in character they are drawn as; %2: the characters, as &quot;中 (U+4E2D), ż (U+017C)&quot;.</extracomment>
        <translation>Caractères sans code, dessinés comme «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than the box.</source>
        <translation>
            <numerusform>%n ligne plus large que la boîte.</numerusform>
            <numerusform>%n lignes plus larges que la boîte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every line fits the box.</source>
        <translation>Chaque ligne tient dans la boîte.</translation>
    </message>
    <message numerus="yes">
        <source>No line is wider than the box yet, but %n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font; one the font has not drawn is 0 pixels wide, so no line can be said to fit.</extracomment>
        <translation>
            <numerusform>Aucune ligne n&apos;est encore plus large que la boîte, mais %n caractère n&apos;a pas de glyphe.</numerusform>
            <numerusform>Aucune ligne n&apos;est encore plus large que la boîte, mais %n caractères n&apos;ont pas de glyphe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font.</extracomment>
        <translation>
            <numerusform>%n caractère n&apos;a pas de glyphe.</numerusform>
            <numerusform>%n caractères n&apos;ont pas de glyphe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) past %1.</source>
        <extracomment>%1 is &quot;the 2 lines of their box&quot; (or as it is translated), what the box holds.</extracomment>
        <translation>
            <numerusform>%n ligne au-delà %1.</numerusform>
            <numerusform>%n lignes au-delà %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n line(s) of their box</source>
        <translation>
            <numerusform>de la %n ligne de sa boîte</numerusform>
            <numerusform>des %n lignes de leur boîte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 of %n line(s).</source>
        <extracomment>Only the first lines of a long text are drawn.</extracomment>
        <translation>
            <numerusform>Affichage des %1 premières lignes sur %n.</numerusform>
            <numerusform>Affichage des %1 premières lignes sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No glyph: %1</source>
        <extracomment>%1: the chars the font has not drawn, as &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>Sans glyphe&#xa0;: %1</translation>
    </message>
    <message>
        <source>The text draws no pixels: there is nothing to save.</source>
        <translation>Le texte ne dessine aucun pixel&#xa0;: il n&apos;y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>The text is %1 x %2 pixels: a saved preview can be at most %3 pixels on a side.</source>
        <extracomment>%1 x %2: the width and height of the picture the text would make.</extracomment>
        <translation>Le texte fait %1 x %2 pixels&#xa0;: un aperçu enregistré fait au plus %3 pixels de côté.</translation>
    </message>
    <message>
        <source>An Atlas script is read through the table above until its first #ACTIVETBL; from there on the tables it names with #ADDTBL, read from the script&apos;s folder, win.</source>
        <translation>Un script Atlas est lu avec la table ci-dessus jusqu&apos;à son premier #ACTIVETBL&#xa0;; à partir de là, les tables qu&apos;il nomme avec #ADDTBL, lues dans le dossier du script, l&apos;emportent.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Fichiers de table (*.tbl)</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Aperçu du texte</translation>
    </message>
    <message>
        <source>Type or paste the lines to preview</source>
        <translation>Tapez ou collez les lignes à prévisualiser</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>Which of the three fonts of the document draws the text: 1, 2 or 3.</extracomment>
        <translation>Police</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <extracomment>Pixels between two letters.</extracomment>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>How many times larger the drawing is shown: 1x to 4x.</extracomment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Box width (px)</source>
        <extracomment>The width of the game&apos;s text box, in pixels.</extracomment>
        <translation>Largeur de boîte (px)</translation>
    </message>
    <message>
        <source>Line height (px)</source>
        <translation>Hauteur de ligne (px)</translation>
    </message>
    <message>
        <source>Lines per box</source>
        <extracomment>How many lines of text the game&apos;s text box holds.</extracomment>
        <translation>Lignes par boîte</translation>
    </message>
    <message>
        <source>Unknown characters as</source>
        <extracomment>The character drawn for characters that have no code in the table.</extracomment>
        <translation>Caractères inconnus comme</translation>
    </message>
    <message>
        <source>Table...</source>
        <extracomment>Chooses a table file, which gives the bytes of each character of the text.</extracomment>
        <translation>Table...</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Sans table</translation>
    </message>
    <message>
        <source>One control code a line: the token, then a width in pixels, newline or box. \n is a new line unless given here.</source>
        <extracomment>&quot;newline&quot; and &quot;box&quot; are words of the codes file, kept as they are.</extracomment>
        <translation>Un code de contrôle par ligne&#xa0;: le jeton, puis une largeur en pixels, newline ou box. \n est un saut de ligne, sauf s&apos;il est donné ici.</translation>
    </message>
    <message>
        <source>Load Codes...</source>
        <extracomment>Reads the control codes of a script from a file.</extracomment>
        <translation>Charger des codes...</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The table file in use: which bytes each character of the text is.</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Codes</source>
        <extracomment>The control codes of a script: tokens such as [PLAYER] with their width or meaning.</extracomment>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>How a script file is read: found from its first line.</extracomment>
        <translation>Automatique</translation>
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
        <translation>Comment Vérifier le script lit un fichier. Automatique&#xa0;: comme un script Atlas (commandes, commentaires et fins de ligne ne sont pas du texte) quand sa première ligne qui n&apos;est ni vide ni un commentaire // est une commande #&#xa0;; sinon chaque fin de ligne est un saut de ligne.</translation>
    </message>
    <message>
        <source>Script form</source>
        <extracomment>How Check Script reads a script file: Automatic, Plain or Atlas.</extracomment>
        <translation>Forme du script</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Enregistrer l&apos;aperçu...</translation>
    </message>
    <message>
        <source>Check Script...</source>
        <translation>Vérifier le script...</translation>
    </message>
    <message>
        <source>Checks a script file with the settings above.</source>
        <translation>Vérifie un fichier de script avec les réglages ci-dessus.</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <extracomment>Breaks the lines of the text that are too wide for the box.</extracomment>
        <translation>Couper les lignes</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Under a list of the table&apos;s skipped lines: how many more the table skipped.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <extracomment>Lines of the table file that were not read as entries.</extracomment>
        <translation>
            <numerusform>%n ligne ignorée</numerusform>
            <numerusform>%n lignes ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>None</source>
        <comment>text language</comment>
        <extracomment>No language chosen: Unicode&apos;s line-breaking rules as they are.</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Whose line-breaking rules Wrap Lines follows. French keeps « and » with the words they enclose; Chinese, Japanese and Korean break characters of ambiguous width as ideographs. None: Unicode&apos;s rules as they are.</source>
        <translation>La langue dont Couper les lignes suit les règles de coupure. Le français garde « et » avec les mots qu’ils entourent ; le chinois, le japonais et le coréen coupent les caractères de largeur ambiguë comme des idéogrammes. Aucune : les règles d’Unicode telles quelles.</translation>
    </message>
    <message>
        <source>Text language</source>
        <extracomment>The language of the text, whose rules of line breaking Wrap Lines follows.</extracomment>
        <translation>Langue du texte</translation>
    </message>
    <message>
        <source>Breaks the lines wider than the box where Unicode&apos;s rules allow: in place of the spaces there, never before ? ! : ; or a closing mark, and between ideographs. With a box token among the codes, a message&apos;s line past the lines of a box starts a new box with the first box token.</source>
        <extracomment>&quot;box token&quot;: a control code of the codes list that starts a new text box.</extracomment>
        <translation>Coupe les lignes plus larges que la boîte là où les règles d’Unicode le permettent : à la place des espaces qui s’y trouvent, jamais avant ? ! : ; ou un signe fermant, et entre idéogrammes. Avec un jeton box parmi les codes, une ligne d’un message au-delà des lignes d’une boîte commence une nouvelle boîte avec le premier jeton box.</translation>
    </message>
    <message>
        <source>%1: Check stopped.</source>
        <extracomment>The script check was stopped before it ended; %1 is the script file&apos;s name.</extracomment>
        <translation>%1&#xa0;: vérification arrêtée.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than %1 px</source>
        <extracomment>Of a script check: lines wider than the text box, whose width %1 is in pixels.</extracomment>
        <translation>
            <numerusform>%n ligne plus large que %1 px</numerusform>
            <numerusform>%n lignes plus larges que %1 px</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters that have no code</source>
        <extracomment>Of a script check: lines with characters that the table gives no code.</extracomment>
        <translation>
            <numerusform>%n ligne avec des caractères sans code</numerusform>
            <numerusform>%n lignes avec des caractères sans code</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters the font has not drawn</source>
        <extracomment>Of a script check: lines with chars of the font that have no picture drawn.</extracomment>
        <translation>
            <numerusform>%n ligne avec des caractères que la police n&apos;a pas dessinés</numerusform>
            <numerusform>%n lignes avec des caractères que la police n&apos;a pas dessinés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) too long</source>
        <extracomment>Of a script check: text boxes with more lines than they hold.</extracomment>
        <translation>
            <numerusform>%n boîte trop longue</numerusform>
            <numerusform>%n boîtes trop longues</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Ends the script check under way; the script is not checked again until Check Script.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stops checking the script.</source>
        <translation>Arrête la vérification du script.</translation>
    </message>
    <message>
        <source>Double-click a finding to take its line into the text above.</source>
        <translation>Double-cliquez sur un résultat pour reprendre sa ligne dans le texte ci-dessus.</translation>
    </message>
</context>
</TS>
