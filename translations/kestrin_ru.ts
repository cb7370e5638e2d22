<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>kestrin::CharEditorController</name>
    <message>
        <source>Width</source>
        <comment>undo step</comment>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Paint</source>
        <comment>undo step</comment>
        <translation>Рисование</translation>
    </message>
</context>
<context>
    <name>kestrin::Dialogs</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Layout description (*.toml)</source>
        <translation>Описание разметки (*.toml)</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Поиск шрифта в ROM</translation>
    </message>
    <message>
        <source>&amp;Open ROM...</source>
        <translation>&amp;Открыть ROM...</translation>
    </message>
    <message>
        <source>The codec&apos;s own</source>
        <translation>Как в кодеке</translation>
    </message>
    <message>
        <source>Tiles in rows</source>
        <translation>Тайлы по строкам</translation>
    </message>
    <message>
        <source>Tiles in columns</source>
        <translation>Тайлы по столбцам</translation>
    </message>
    <message>
        <source>&amp;Go To Offset</source>
        <translation>&amp;Перейти к смещению</translation>
    </message>
    <message>
        <source>Up/Down: a row; Left/Right: a glyph; Ctrl+Left/Right: a byte; Page Up/Down: a page</source>
        <translation>Вверх/Вниз: строка; Влево/Вправо: глиф; Ctrl+Влево/Вправо: байт; Page Up/Down: страница</translation>
    </message>
    <message>
        <source>Shift+Left/Right: a bit (not for tiles)</source>
        <translation>Shift+Влево/Вправо: бит (не для тайлов)</translation>
    </message>
    <message>
        <source>&amp;Use This Offset...</source>
        <translation>&amp;Использовать это смещение...</translation>
    </message>
    <message>
        <source>Find &amp;Widths</source>
        <translation>Найти &amp;ширины</translation>
    </message>
    <message>
        <source>Use This &amp;Table</source>
        <translation>Использовать &amp;таблицу</translation>
    </message>
    <message>
        <source>Widths: none</source>
        <translation>Ширины: нет</translation>
    </message>
    <message>
        <source>Bits a pixel:</source>
        <translation>Бит на пиксель:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Тайлы:</translation>
    </message>
    <message>
        <source>Cell width:</source>
        <translation>Ширина ячейки:</translation>
    </message>
    <message>
        <source>Cell height:</source>
        <translation>Высота ячейки:</translation>
    </message>
    <message>
        <source>Stride (bytes):</source>
        <translation>Шаг (байты):</translation>
    </message>
    <message>
        <source>Chars:</source>
        <translation>Символы:</translation>
    </message>
    <message>
        <source>Offset: %1, bit %2</source>
        <translation>Смещение: %1, бит %2</translation>
    </message>
    <message>
        <source>Offset: %1</source>
        <translation>Смещение: %1</translation>
    </message>
    <message>
        <source>Find Font In ROM - %1</source>
        <translation>Поиск шрифта в ROM - %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an offset in hexadecimal.</source>
        <translation>«%1» — не шестнадцатеричное смещение.</translation>
    </message>
    <message>
        <source>The offset %1 is past the end of the ROM image (%2 bytes).</source>
        <translation>Смещение %1 за концом образа ROM (%2 байт).</translation>
    </message>
    <message>
        <source>No width table found: no place holds the ink widths of these glyphs.</source>
        <translation>Таблица ширин не найдена: ни одно место не содержит ширины начертания этих глифов.</translation>
    </message>
    <message>
        <source>Widths: %1</source>
        <translation>Ширины: %1</translation>
    </message>
    <message>
        <source>The chars from this offset run past the end of the ROM image (%1 bytes): give fewer chars or an earlier offset.</source>
        <translation>Символы от этого смещения выходят за конец образа ROM (%1 байт): укажите меньше символов или более раннее смещение.</translation>
    </message>
    <message>
        <source>These glyphs have no pixel other than 0: there are no ink widths to look for.</source>
        <translation>У этих глифов нет пикселей, кроме 0: искать нечего, ширин начертания нет.</translation>
    </message>
    <message>
        <source>A glyph of this form from this bit reads %1 bytes, more than the stride: give a stride of at least %1.</source>
        <translation>Глиф этого вида от этого бита читает %1 байт, больше шага: укажите шаг не меньше %1.</translation>
    </message>
</context>
<context>
    <name>kestrin::GameView</name>
    <message>
        <source>GBA ROM images (*.gba)</source>
        <translation>Образы ROM GBA (*.gba)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Save states (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</source>
        <translation>Сохранённые состояния (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9 *.ss)</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Просмотр игры</translation>
    </message>
    <message>
        <source>Open Game...</source>
        <translation>Открыть игру...</translation>
    </message>
    <message>
        <source>Open Moment...</source>
        <translation>Открыть момент...</translation>
    </message>
    <message>
        <source>A save state of mGBA beside the ROM image (.ss0 to .ss9).</source>
        <translation>Сохранённое состояние mGBA рядом с образом ROM (от .ss0 до .ss9).</translation>
    </message>
    <message>
        <source>Keys pressed at frames after the moment, as KEY@FRAME, separated by spaces. The keys: %1.</source>
        <extracomment>The keys of the game, as written in the key presses.</extracomment>
        <translation>Клавиши, нажатые в кадрах после момента, в виде КЛАВИША@КАДР, через пробел. Клавиши: %1.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Keep This Moment</source>
        <translation>Сохранить этот момент</translation>
    </message>
    <message>
        <source>Saves the state the game has reached beside the ROM image, as &lt;ROM&gt;.kestrin.ss, and shows the fonts from there.</source>
        <translation>Сохраняет состояние, которого достигла игра, рядом с образом ROM как &lt;ROM&gt;.kestrin.ss и показывает шрифты с этого места.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Shows the frames after the moment again, at the game&apos;s speed.</source>
        <translation>Показывает кадры после момента снова, со скоростью игры.</translation>
    </message>
    <message>
        <source>Keys while playing: arrows, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</source>
        <translation>Клавиши в игре: стрелки, X = A, Z = B, Enter = Start, Backspace = Select, A = L, S = R.</translation>
    </message>
    <message>
        <source>Frames after the moment</source>
        <translation>Кадров после момента</translation>
    </message>
    <message>
        <source>Key presses</source>
        <translation>Нажатия клавиш</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key press: write KEY@FRAME, with a frame from 0 to %2. The keys: %3.</source>
        <extracomment>%1: what was written; %2: the highest frame; %3: the keys&apos; names.</extracomment>
        <translation>«%1» — не нажатие клавиши: напишите КЛАВИША@КАДР, с кадром от 0 до %2. Клавиши: %3.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>No game opened.</source>
        <translation>Игра не открыта.</translation>
    </message>
    <message>
        <source>The game&apos;s start</source>
        <translation>Начало игры</translation>
    </message>
</context>
<context>
    <name>kestrin::ImportGlyphsDialog</name>
    <message>
        <source>Import Glyphs</source>
        <translation>Импорт глифов</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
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
        <translation>Подобрать</translation>
    </message>
    <message>
        <source>The largest size from %1 to %2 px at which every letter stands inside the cell and no two come out the same</source>
        <extracomment>The cell: the 8 x 12 pixels of a char of the font.</extracomment>
        <translation>Наибольший размер от %1 до %2 px, при котором каждая буква помещается в ячейку и никакие две не выходят одинаковыми</translation>
    </message>
    <message>
        <source>&amp;Fitted, with a gap of</source>
        <extracomment>The width of each new char: fitted to its ink, with a gap of some pixels after it.</extracomment>
        <translation>&amp;Подобранная, с зазором</translation>
    </message>
    <message>
        <source>The glyph&apos;s &amp;advance</source>
        <extracomment>The width of each new char: the advance width the font file gives the glyph.</extracomment>
        <translation>&amp;Шаг глифа</translation>
    </message>
    <message>
        <source>Codes through the Text Preview&apos;s &amp;table</source>
        <extracomment>The char codes of the characters come from the table file chosen in the Text Preview.</extracomment>
        <translation>Коды через &amp;таблицу предпросмотра текста</translation>
    </message>
    <message>
        <source>The Text Preview has no table: Windows-1252</source>
        <translation>У предпросмотра текста нет таблицы: Windows-1252</translation>
    </message>
    <message>
        <source>Font &amp;file:</source>
        <extracomment>A font file of the system (TrueType, OpenType, BDF...) to take the letters from.</extracomment>
        <translation>&amp;Файл шрифта:</translation>
    </message>
    <message>
        <source>&amp;Size (outlines):</source>
        <extracomment>The size the outlines of a scalable font are drawn at, in pixels.</extracomment>
        <translation>&amp;Размер (контуры):</translation>
    </message>
    <message>
        <source>&amp;Baseline row:</source>
        <extracomment>The pixel row of the cell that the letters stand on.</extracomment>
        <translation>Базовая &amp;линия:</translation>
    </message>
    <message>
        <source>&amp;Ink value:</source>
        <extracomment>The pixel value (palette colour, 1 to 15) the letters are drawn in.</extracomment>
        <translation>&amp;Значение цвета:</translation>
    </message>
    <message>
        <source>Width:</source>
        <extracomment>The width of each new char.</extracomment>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <extracomment>The letters to bring in.</extracomment>
        <translation>&amp;Символы:</translation>
    </message>
    <message>
        <source>A line to try the new letters in; empty: each letter after its base letter</source>
        <translation>Строка, чтобы опробовать новые буквы; пустая: каждая буква после своей базовой буквы</translation>
    </message>
    <message>
        <source>Sa&amp;mple:</source>
        <extracomment>A line of text drawn with the new letters.</extracomment>
        <translation>&amp;Образец:</translation>
    </message>
    <message>
        <source>Baseline %1, the font&apos;s own</source>
        <extracomment>%1: a pixel row of the cell, 0 to 12.</extracomment>
        <translation>Базовая линия %1, собственная у шрифта</translation>
    </message>
    <message>
        <source>The font&apos;s own baseline is %1</source>
        <translation>Собственная базовая линия шрифта: %1</translation>
    </message>
    <message>
        <source>Baseline %1, the default: the font has too few letters drawn to tell its own</source>
        <translation>Базовая линия %1, по умолчанию: мало нарисованных букв, чтобы найти свою</translation>
    </message>
    <message>
        <source>The font has too few letters drawn to tell its own baseline</source>
        <translation>В шрифте слишком мало нарисованных букв, чтобы определить его базовую линию</translation>
    </message>
    <message>
        <source>Choose a font file.</source>
        <translation>Выберите файл шрифта.</translation>
    </message>
    <message>
        <source>Type the characters to bring in.</source>
        <translation>Введите символы для импорта.</translation>
    </message>
    <message>
        <source>The table has no code for %1.</source>
        <extracomment>%1: the characters, as &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>В таблице нет кода для %1.</translation>
    </message>
    <message>
        <source>Windows-1252 has no code for %1.</source>
        <translation>В Windows-1252 нет кода для %1.</translation>
    </message>
    <message>
        <source>No size from %1 to %2 px puts every letter inside the cell with no two alike. At %3 px, the closest:</source>
        <translation>Ни один размер от %1 до %2 px не помещает каждую букву в ячейку без двух одинаковых. При %3 px — ближайший:</translation>
    </message>
    <message>
        <source>No size of the font file puts every letter inside the cell with no two alike. At %1 px, the closest:</source>
        <translation>Ни один размер файла шрифта не помещает каждую букву в ячейку без двух одинаковых. При %1 px — ближайший:</translation>
    </message>
    <message>
        <source>The font file has no glyph for %1.</source>
        <translation>В файле шрифта нет глифа для %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in at %1 px, the largest size that fits.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font, which a letter is drawn into.</extracomment>
        <translation>
            <numerusform>%n символ для импорта при %1 px, наибольшем подходящем размере.</numerusform>
            <numerusform>%n символа для импорта при %1 px, наибольшем подходящем размере.</numerusform>
            <numerusform>%n символов для импорта при %1 px, наибольшем подходящем размере.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) to bring in.</source>
        <translation>
            <numerusform>%n символ для импорта.</numerusform>
            <numerusform>%n символа для импорта.</numerusform>
            <numerusform>%n символов для импорта.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrin::Language</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language, as a list of languages writes it: &quot;Français&quot;, &quot;Português (Brasil)&quot;.</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>kestrin::PicturePreview</name>
    <message>
        <source>%1 x %2, %3 bits per pixel</source>
        <extracomment>The picture&apos;s width and height in pixels, and its bits per pixel.</extracomment>
        <translation>%1 x %2, бит на пиксель: %3</translation>
    </message>
</context>
<context>
    <name>kestrin::RecoveryKeeper</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Kestrin closed without saving the changes to %1 (%2). Restore them?</source>
        <extracomment>%1: the font file&apos;s name; %2: the date and time of the changes.</extracomment>
        <translation>Kestrin был закрыт без сохранения изменений в %1 (%2). Восстановить их?</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it could not be moved.</source>
        <translation>Не удаётся прочитать копию восстановления %1 (%2); её не удалось переместить.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is set aside as %3.</source>
        <translation>Не удаётся прочитать копию восстановления %1 (%2); она отложена как %3.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read back (%2); it is deleted.</source>
        <translation>Не удаётся прочитать копию восстановления %1 (%2); она удалена.</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptContext</name>
    <message>
        <source>The table %1 was left out: %2</source>
        <translation>Таблица %1 не используется: %2</translation>
    </message>
</context>
<context>
    <name>kestrin::ScriptFindingsModel</name>
    <message>
        <source>%1 (code %2)</source>
        <extracomment>A char the font has not drawn: the character and its code in the table, in hex.</extracomment>
        <translation>%1 (код %2)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>The width of a line too wide for the text box, in pixels.</extracomment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>no code for %1</source>
        <extracomment>%1 lists the characters, each with its code point: &quot;ż (U+017C), ł (U+0142)&quot;.</extracomment>
        <translation>нет кода для %1</translation>
    </message>
    <message>
        <source>no glyph for %1</source>
        <extracomment>%1 lists the chars the font has not drawn: &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>нет глифа для %1</translation>
    </message>
    <message numerus="yes">
        <source>box of %n line(s), %1 fit</source>
        <extracomment>A text box with more lines than it holds; %1 is how many it holds.</extracomment>
        <translation>
            <numerusform>окно из %n строки, вмещает %1</numerusform>
            <numerusform>окно из %n строк, вмещает %1</numerusform>
            <numerusform>окно из %n строк, вмещает %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The heading of the column of a script check&apos;s findings that gives the script&apos;s line.</extracomment>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Width or problem</source>
        <extracomment>The heading of the column that gives a line&apos;s width in pixels, or what else is wrong.</extracomment>
        <translation>Ширина или проблема</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The heading of the column that gives the script&apos;s text of the line.</extracomment>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>kestrin::TMainForm</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>Очис&amp;тить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Copy To Bitmap</source>
        <translation>Копировать как рисунок</translation>
    </message>
    <message>
        <source>Copy &amp;To Bitmap</source>
        <translation>Копировать &amp;как рисунок</translation>
    </message>
    <message>
        <source>Save All To Bitmap...</source>
        <translation>Сохранить всё в рисунок...</translation>
    </message>
    <message>
        <source>Paste &amp;From Bitmap</source>
        <translation>Вставить из &amp;рисунка</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <translation>Вставить из рисунка</translation>
    </message>
    <message>
        <source>Save To Bitmap...</source>
        <translation>Сохранить в рисунок...</translation>
    </message>
    <message>
        <source>Save To &amp;Bitmap</source>
        <translation>Сохранить в &amp;рисунок</translation>
    </message>
    <message>
        <source>Load From Bitmap...</source>
        <translation>Загрузить из рисунка...</translation>
    </message>
    <message>
        <source>&amp;Load From Bitmap</source>
        <translation>&amp;Загрузить из рисунка</translation>
    </message>
    <message>
        <source>Flip &amp;Horisontal</source>
        <translation>Отразить по гори&amp;зонтали</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>Отразить по &amp;вертикали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Сдвинуть вв&amp;ерх</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Сдвинуть в&amp;низ</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Move L&amp;eft</source>
        <translation>Сдвинуть в&amp;лево</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Сдвинуть впр&amp;аво</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>&amp;Insert To Rom...</source>
        <translation>Зап&amp;исать в ROM...</translation>
    </message>
    <message>
        <source>Insert To Rom</source>
        <translation>Записать в ROM</translation>
    </message>
    <message>
        <source>L&amp;oad...</source>
        <translation>&amp;Загрузить...</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <translation>Загрузить палитру</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>Save Palette</source>
        <translation>Сохранить палитру</translation>
    </message>
    <message>
        <source>Load All From Bitmap...</source>
        <translation>Загрузить всё из рисунка...</translation>
    </message>
    <message>
        <source>Load From ROM...</source>
        <translation>Загрузить из ROM...</translation>
    </message>
    <message>
        <source>&amp;Text Preview</source>
        <translation>&amp;Предпросмотр текста</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Предпросмотр текста</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Подобрать &amp;ширину</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Подобрать ширину</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <translation>Подобрать все ширины</translation>
    </message>
    <message>
        <source>Import &amp;Glyphs...</source>
        <translation>Импорт &amp;глифов...</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <translation>Импорт глифов</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: Undo and the name of the step it takes back.</extracomment>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: Redo and the name of the step it does again.</extracomment>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Language: %1...</source>
        <extracomment>Help menu: the language the window is in, by its own name (&quot;Français&quot;).</extracomment>
        <translation>Язык: %1...</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>undo step</comment>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>undo step</comment>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <comment>undo step</comment>
        <translation>Отражение по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <comment>undo step</comment>
        <translation>Отражение по вертикали</translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>undo step</comment>
        <translation>Сдвиг вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>undo step</comment>
        <translation>Сдвиг вниз</translation>
    </message>
    <message>
        <source>Move Left</source>
        <comment>undo step</comment>
        <translation>Сдвиг влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <comment>undo step</comment>
        <translation>Сдвиг вправо</translation>
    </message>
    <message>
        <source>The clipboard holds no picture.</source>
        <translation>В буфере обмена нет изображения.</translation>
    </message>
    <message>
        <source>Paste From Bitmap</source>
        <comment>undo step</comment>
        <translation>Вставка из рисунка</translation>
    </message>
    <message>
        <source>Load From Bitmap</source>
        <comment>undo step</comment>
        <translation>Загрузка из рисунка</translation>
    </message>
    <message>
        <source>Load All From Bitmap</source>
        <comment>undo step</comment>
        <translation>Загрузка всего из рисунка</translation>
    </message>
    <message>
        <source>Load Palette</source>
        <comment>undo step</comment>
        <translation>Загрузка палитры</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Invalid font file!</source>
        <translation>Недопустимый файл шрифта!</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long; a font file is %3 bytes.</source>
        <translation>Размер %1: %2 Б; размер файла шрифта: %3 Б.</translation>
    </message>
    <message>
        <source>To read the fonts of a ROM image, use Edit &gt; Load From ROM.</source>
        <translation>Чтобы прочитать шрифты из образа ROM, используйте Правка &gt; Загрузить из ROM.</translation>
    </message>
    <message>
        <source>Font has been modified. Save it?</source>
        <translation>Шрифт изменён. Сохранить его?</translation>
    </message>
    <message>
        <source>Load From ROM</source>
        <comment>undo step</comment>
        <translation>Загрузка из ROM</translation>
    </message>
    <message>
        <source>Kestrin Font Editor
Version %1

An editor for the three bitmap fonts of one Game Boy Advance game.
Written by the Kestrin developers.</source>
        <translation>Kestrin Font Editor
Версия %1

Редактор трёх растровых шрифтов одной игры для Game Boy Advance.
Авторы: разработчики Kestrin.</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <comment>undo step</comment>
        <translation>Подбор ширины</translation>
    </message>
    <message>
        <source>Fit All Widths</source>
        <comment>undo step</comment>
        <translation>Подбор всех ширин</translation>
    </message>
    <message>
        <source>Import Glyphs</source>
        <comment>undo step</comment>
        <translation>Импорт глифов</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Ширина: %1</translation>
    </message>
    <message>
        <source>X: %1; Y: %2</source>
        <translation>X: %1; Y: %2</translation>
    </message>
    <message>
        <source>Font (*.kft)</source>
        <translation>Шрифт (*.kft)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>GBA (*.gba)</source>
        <translation>ROM GBA (*.gba)</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.png)</source>
        <translation>Изображения (*.bmp *.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>BDF fonts (*.bdf)</source>
        <translation>Шрифты BDF (*.bdf)</translation>
    </message>
    <message>
        <source>Palettes (*.act *.rgb *.pal *.gpl)</source>
        <translation>Палитры (*.act *.rgb *.pal *.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette / GBA Palette (*.act *.rgb)</source>
        <translation>Палитра Photoshop / палитра GBA (*.act *.rgb)</translation>
    </message>
    <message>
        <source>JASC-PAL Palette (*.pal)</source>
        <translation>Палитра JASC-PAL (*.pal)</translation>
    </message>
    <message>
        <source>GIMP Palette (*.gpl)</source>
        <translation>Палитра GIMP (*.gpl)</translation>
    </message>
    <message>
        <source>Photoshop Palette (*.act)</source>
        <translation>Палитра Photoshop (*.act)</translation>
    </message>
    <message>
        <source>GBA Palette (*.rgb)</source>
        <translation>Палитра GBA (*.rgb)</translation>
    </message>
    <message>
        <source>Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</source>
        <translation>Файлы шрифтов (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf *.pcf.gz *.fnt *.fon)</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>undo step</comment>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Language of the window: %1

It is the system&apos;s language, or the one given with --lang when the editor was started. To start the editor in another language, give its code:
kestrin --lang CODE

The languages: %2.</source>
        <translation>Язык окна: %1

Это язык системы или язык, заданный через --lang при запуске редактора. Чтобы запустить редактор на другом языке, укажите код языка:
kestrin --lang CODE

Языки: %2.</translation>
    </message>
    <message>
        <source>&amp;Find Font In ROM...</source>
        <translation>&amp;Поиск шрифта в ROM...</translation>
    </message>
    <message>
        <source>Find Font In ROM</source>
        <translation>Поиск шрифта в ROM</translation>
    </message>
    <message>
        <source>&amp;Game View</source>
        <translation>Просмотр &amp;игры</translation>
    </message>
    <message>
        <source>Game View</source>
        <translation>Просмотр игры</translation>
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
        <translation>строка %1 из %2</translation>
    </message>
</context>
<context>
    <name>kestrin::TextPreviewWindow</name>
    <message>
        <source>%1: Checking…</source>
        <translation>%1: проверка…</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6</source>
        <extracomment>%1: the script file&apos;s name; %2: the box width in pixels; %3: &quot;2 lines a box&quot; (or as it is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.</extracomment>
        <translation>
            <numerusform>%1: проверена %n строка в окне %2 px, %3, интервал %4, шрифт %5: %6</numerusform>
            <numerusform>%1: проверены %n строки в окне %2 px, %3, интервал %4, шрифт %5: %6</numerusform>
            <numerusform>%1: проверено %n строк в окне %2 px, %3, интервал %4, шрифт %5: %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) a box</source>
        <extracomment>How many lines a text box holds, in the heading of a script check.</extracomment>
        <translation>
            <numerusform>%n строка на окно</numerusform>
            <numerusform>%n строки на окно</numerusform>
            <numerusform>%n строк на окно</numerusform>
        </translation>
    </message>
    <message>
        <source>everything fits</source>
        <extracomment>What a script check says when it found nothing to report.</extracomment>
        <translation>всё помещается</translation>
    </message>
    <message>
        <source>(read as an Atlas script)</source>
        <translation>(прочитан как скрипт Atlas)</translation>
    </message>
    <message>
        <source>The file is not all UTF-8.</source>
        <translation>Файл не целиком в UTF-8.</translation>
    </message>
    <message>
        <source>Characters with no code, drawn as &quot;%1&quot;: %2</source>
        <extracomment>%1: the stand-in character they are drawn as; %2: the characters, as &quot;中 (U+4E2D), ż (U+017C)&quot;.</extracomment>
        <translation>Символы без кода, нарисованы как «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than the box.</source>
        <translation>
            <numerusform>%n строка шире окна.</numerusform>
            <numerusform>%n строки шире окна.</numerusform>
            <numerusform>%n строк шире окна.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every line fits the box.</source>
        <translation>Все строки помещаются в окно.</translation>
    </message>
    <message numerus="yes">
        <source>No line is wider than the box yet, but %n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font; one the font has not drawn is 0 pixels wide, so no line can be said to fit.</extracomment>
        <translation>
            <numerusform>Пока ни одна строка не шире окна, но у %n символа нет глифа.</numerusform>
            <numerusform>Пока ни одна строка не шире окна, но у %n символов нет глифа.</numerusform>
            <numerusform>Пока ни одна строка не шире окна, но у %n символов нет глифа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n char(s) have no glyph.</source>
        <extracomment>A &quot;char&quot; is one of the 256 pictures of a font.</extracomment>
        <translation>
            <numerusform>У %n символа нет глифа.</numerusform>
            <numerusform>У %n символов нет глифа.</numerusform>
            <numerusform>У %n символов нет глифа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) past %1.</source>
        <extracomment>%1 is &quot;the 2 lines of their box&quot; (or as it is translated), what the box holds.</extracomment>
        <translation>
            <numerusform>%n строка сверх %1.</numerusform>
            <numerusform>%n строки сверх %1.</numerusform>
            <numerusform>%n строк сверх %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n line(s) of their box</source>
        <translation>
            <numerusform>%n строки своего окна</numerusform>
            <numerusform>%n строк своего окна</numerusform>
            <numerusform>%n строк своего окна</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing the first %1 of %n line(s).</source>
        <extracomment>Only the first lines of a long text are drawn.</extracomment>
        <translation>
            <numerusform>Показаны строки 1–%1 из %n.</numerusform>
            <numerusform>Показаны строки 1–%1 из %n.</numerusform>
            <numerusform>Показаны строки 1–%1 из %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>No glyph: %1</source>
        <extracomment>%1: the chars the font has not drawn, as &quot;É (code C9), È (code C8)&quot;.</extracomment>
        <translation>Нет глифа: %1</translation>
    </message>
    <message>
        <source>The text draws no pixels: there is nothing to save.</source>
        <translation>Текст не рисует ни одного пикселя: сохранять нечего.</translation>
    </message>
    <message>
        <source>The text is %1 x %2 pixels: a saved preview can be at most %3 pixels on a side.</source>
        <extracomment>%1 x %2: the width and height of the picture the text would make.</extracomment>
        <translation>Размер текста — %1 x %2 px: сохранённый предпросмотр может быть не больше %3 px по каждой стороне.</translation>
    </message>
    <message>
        <source>An Atlas script is read through the table above until its first #ACTIVETBL; from there on the tables it names with #ADDTBL, read from the script&apos;s folder, win.</source>
        <translation>Скрипт Atlas читается по таблице выше до первого #ACTIVETBL; дальше действуют таблицы, которые он называет через #ADDTBL, прочитанные из папки скрипта.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Table files (*.tbl)</source>
        <translation>Файлы таблиц (*.tbl)</translation>
    </message>
    <message>
        <source>Text Preview</source>
        <translation>Предпросмотр текста</translation>
    </message>
    <message>
        <source>Type or paste the lines to preview</source>
        <translation>Введите или вставьте строки для предпросмотра</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>Which of the three fonts of the document draws the text: 1, 2 or 3.</extracomment>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <extracomment>Pixels between two letters.</extracomment>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message>
        <source>Zoom</source>
        <extracomment>How many times larger the drawing is shown: 1x to 4x.</extracomment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Box width (px)</source>
        <extracomment>The width of the game&apos;s text box, in pixels.</extracomment>
        <translation>Ширина окна (px)</translation>
    </message>
    <message>
        <source>Line height (px)</source>
        <translation>Высота строки (px)</translation>
    </message>
    <message>
        <source>Lines per box</source>
        <extracomment>How many lines of text the game&apos;s text box holds.</extracomment>
        <translation>Строк в окне</translation>
    </message>
    <message>
        <source>Unknown characters as</source>
        <extracomment>The character drawn for characters that have no code in the table.</extracomment>
        <translation>Неизвестные символы как</translation>
    </message>
    <message>
        <source>Table...</source>
        <extracomment>Chooses a table file, which gives the bytes of each character of the text.</extracomment>
        <translation>Таблица...</translation>
    </message>
    <message>
        <source>No Table</source>
        <translation>Без таблицы</translation>
    </message>
    <message>
        <source>One control code a line: the token, then a width in pixels, newline or box. \n is a new line unless given here.</source>
        <extracomment>&quot;newline&quot; and &quot;box&quot; are words of the codes file, kept as they are.</extracomment>
        <translation>Один управляющий код на строку: токен, затем ширина в пикселях, newline или box. \n — новая строка, если здесь не указано иное.</translation>
    </message>
    <message>
        <source>Load Codes...</source>
        <extracomment>Reads the control codes of a script from a file.</extracomment>
        <translation>Загрузить коды...</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The table file in use: which bytes each character of the text is.</extracomment>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Codes</source>
        <extracomment>The control codes of a script: tokens such as [PLAYER] with their width or meaning.</extracomment>
        <translation>Коды</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>How a script file is read: found from its first line.</extracomment>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Plain</source>
        <comment>script form</comment>
        <extracomment>How a script file is read: as plain lines, each line end a line break.</extracomment>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Atlas</source>
        <extracomment>How a script file is read: as a script of the Atlas inserter, with its # commands.</extracomment>
        <translation>Atlas</translation>
    </message>
    <message>
        <source>How Check Script reads a file. Automatic: as an Atlas script (commands, comments and line ends are not text) when its first line that is neither blank nor a // comment is a # command; else every line end is a line break.</source>
        <translation>Как «Проверить скрипт» читает файл. Автоматически: как скрипт Atlas (команды, комментарии и концы строк — не текст), если его первая строка, которая не пуста и не комментарий //, — команда #; иначе каждый конец строки — перенос строки.</translation>
    </message>
    <message>
        <source>Script form</source>
        <extracomment>How Check Script reads a script file: Automatic, Plain or Atlas.</extracomment>
        <translation>Форма скрипта</translation>
    </message>
    <message>
        <source>Save Preview...</source>
        <translation>Сохранить предпросмотр...</translation>
    </message>
    <message>
        <source>Check Script...</source>
        <translation>Проверить скрипт...</translation>
    </message>
    <message>
        <source>Checks a script file with the settings above.</source>
        <translation>Проверяет файл скрипта с настройками выше.</translation>
    </message>
    <message>
        <source>Wrap Lines</source>
        <extracomment>Breaks the lines of the text that are too wide for the box.</extracomment>
        <translation>Перенести строки</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>Under a list of the table&apos;s skipped lines: how many more the table skipped.</extracomment>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) skipped</source>
        <extracomment>Lines of the table file that were not read as entries.</extracomment>
        <translation>
            <numerusform>%n строка пропущена</numerusform>
            <numerusform>%n строки пропущены</numerusform>
            <numerusform>%n строк пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>None</source>
        <comment>text language</comment>
        <extracomment>No language chosen: Unicode&apos;s line-breaking rules as they are.</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Whose line-breaking rules Wrap Lines follows. French keeps « and » with the words they enclose; Chinese, Japanese and Korean break characters of ambiguous width as ideographs. None: Unicode&apos;s rules as they are.</source>
        <translation>Чьим правилам переноса строк следует «Перенести строки». Во французском « и » держатся при словах, которые они окружают; в китайском, японском и корейском символы неоднозначной ширины переносятся как иероглифы. Нет: правила Unicode как есть.</translation>
    </message>
    <message>
        <source>Text language</source>
        <extracomment>The language of the text, whose rules of line breaking Wrap Lines follows.</extracomment>
        <translation>Язык текста</translation>
    </message>
    <message>
        <source>Breaks the lines wider than the box where Unicode&apos;s rules allow: in place of the spaces there, never before ? ! : ; or a closing mark, and between ideographs. With a box token among the codes, a message&apos;s line past the lines of a box starts a new box with the first box token.</source>
        <extracomment>&quot;box token&quot;: a control code of the codes list that starts a new text box.</extracomment>
        <translation>Переносит строки шире окна там, где это позволяют правила Unicode: вместо пробелов в этом месте, никогда перед ? ! : ; или закрывающим знаком, и между иероглифами. Если среди кодов есть токен box, строка сообщения сверх строк окна начинает новое окно с первым токеном box.</translation>
    </message>
    <message>
        <source>%1: Check stopped.</source>
        <extracomment>The script check was stopped before it ended; %1 is the script file&apos;s name.</extracomment>
        <translation>%1: проверка остановлена.</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) wider than %1 px</source>
        <extracomment>Of a script check: lines wider than the text box, whose width %1 is in pixels.</extracomment>
        <translation>
            <numerusform>%n строка шире %1 px</numerusform>
            <numerusform>%n строки шире %1 px</numerusform>
            <numerusform>%n строк шире %1 px</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters that have no code</source>
        <extracomment>Of a script check: lines with characters that the table gives no code.</extracomment>
        <translation>
            <numerusform>%n строка с символами без кода</numerusform>
            <numerusform>%n строки с символами без кода</numerusform>
            <numerusform>%n строк с символами без кода</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) with characters the font has not drawn</source>
        <extracomment>Of a script check: lines with chars of the font that have no picture drawn.</extracomment>
        <translation>
            <numerusform>%n строка с символами, не нарисованными в шрифте</numerusform>
            <numerusform>%n строки с символами, не нарисованными в шрифте</numerusform>
            <numerusform>%n строк с символами, не нарисованными в шрифте</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n box(es) too long</source>
        <extracomment>Of a script check: text boxes with more lines than they hold.</extracomment>
        <translation>
            <numerusform>%n слишком длинное окно</numerusform>
            <numerusform>%n слишком длинных окна</numerusform>
            <numerusform>%n слишком длинных окон</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Ends the script check under way; the script is not checked again until Check Script.</extracomment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stops checking the script.</source>
        <translation>Останавливает проверку скрипта.</translation>
    </message>
    <message>
        <source>Double-click a finding to take its line into the text above.</source>
        <translation>Дважды щёлкните по находке, чтобы перенести её строку в текст выше.</translation>
    </message>
</context>
</TS>
