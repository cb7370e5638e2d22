<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Tracé</translation>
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
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1 : vérification…</translation>
    </message>
</context>
</TS>
