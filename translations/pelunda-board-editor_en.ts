<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>BoardDocument</name>
    <message>
        <source>Картинка %1 × %2 пикселей не открыта: она больше, чем берёт игра.</source>
        <translation>The %1 × %2 pixel picture was not opened: it is larger than the game takes.</translation>
    </message>
    <message>
        <source>Картинку не удалось уменьшить.</source>
        <translation>The picture could not be shrunk.</translation>
    </message>
    <message>
        <source>Папка поля «%1» не открывается: %2.</source>
        <translation>The board folder “%1” does not open: %2.</translation>
    </message>
    <message>
        <source>в первой строке board.txt нет числа точек</source>
        <translation>the first line of board.txt has no number of points</translation>
    </message>
    <message>
        <source>Поле %1 из набора не читается.</source>
        <translation>Board %1 of the set cannot be read.</translation>
    </message>
    <message>
        <source>Нет шрифтов Noto Sans (пакет fonts-noto-core), путь на картинке не нарисовать.</source>
        <translation>The Noto Sans fonts (package fonts-noto-core) are missing: the path cannot be drawn on the picture.</translation>
    </message>
    <message>
        <source>Путь на картинке не нарисовать: %1.</source>
        <translation>The path cannot be drawn on the picture: %1.</translation>
    </message>
    <message>
        <source>Поле не сохранено: %1</source>
        <translation>The board was not saved: %1</translation>
    </message>
    <message>
        <source>Новое поле</source>
        <translation>New board</translation>
    </message>
    <message>
        <source>Путь на картинке не нарисовать: надписям СТАРТ, ФИНИШ и БОМБА не нашлось места на картинке.</source>
        <translation>The path cannot be drawn on the picture: the START, FINISH and BOMB plates found no room on the picture.</translation>
    </message>
    <message>
        <source>Поле не сохранено: картинку не удалось записать.</source>
        <translation>The board is not saved: the picture could not be written.</translation>
    </message>
</context>
<context>
    <name>BoardEdits</name>
    <message>
        <source>точки</source>
        <translation>points</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Больше %1 %2 на поле не бывает.</source>
        <translation>A board has no more than %1 %2.</translation>
    </message>
    <message>
        <source>Точка %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Удалить точку %1</source>
        <translation>Delete point %1</translation>
    </message>
    <message>
        <source>Вставить точку %1</source>
        <translation>Insert point %1</translation>
    </message>
    <message>
        <source>Бомба</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>Убрать бомбу с точки %1</source>
        <translation>Remove the bomb from point %1</translation>
    </message>
    <message>
        <source>Бомба на точке %1</source>
        <translation>Bomb on point %1</translation>
    </message>
    <message>
        <source>Бомбой может быть любая точка, кроме старта и финиша.</source>
        <translation>Any point but the start and the finish can be a bomb.</translation>
    </message>
    <message>
        <source>Убрать короткий путь с точки %1</source>
        <translation>Remove the shortcut from point %1</translation>
    </message>
    <message>
        <source>Короткий путь %1 → %2</source>
        <translation>Shortcut %1 → %2</translation>
    </message>
    <message>
        <source>Короткий путь ведёт на 4 точки вперёд: он возможен только с точек 1 .. N − 4.</source>
        <translation>A shortcut leads 4 points ahead: it is possible only from points 1 .. N − 4.</translation>
    </message>
    <message>
        <source>Сдвинуть точку %1</source>
        <translation>Move point %1</translation>
    </message>
    <message>
        <source>Сдвинуть весь путь</source>
        <translation>Move the whole path</translation>
    </message>
    <message>
        <source>Развернуть путь</source>
        <translation>Reverse the path</translation>
    </message>
    <message>
        <source>Сдвинуть точки (%1)</source>
        <translation>Move points (%1)</translation>
    </message>
</context>
<context>
    <name>EditorBoard</name>
    <message>
        <source>Картинка %1 × %2 пикселей слишком велика для игры: не больше %3 × %3 и 64 МБ в памяти.</source>
        <translation>The %1 × %2 pixel picture is too large for the game: at most %3 × %3 and 64 MB in memory.</translation>
    </message>
    <message>
        <source>Поставьте на картинку хотя бы %1 точки: пока их %2.</source>
        <translation>Place at least %1 points on the picture: so far there are %2.</translation>
    </message>
    <message>
        <source>Квадрат фишки точки %1 выходит за картинку.</source>
        <translation>The token square of point %1 goes beyond the picture.</translation>
    </message>
</context>
<context>
    <name>EditorMain</name>
    <message>
        <source>Редактор полей Пелунды</source>
        <translation>Pelunda Board Editor</translation>
    </message>
</context>
<context>
    <name>EditorQuestions</name>
    <message>
        <source>Поле «%1» изменено. Сохранить изменения?</source>
        <translation>The board “%1” has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don’t Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>В папке «%1» уже лежит поле «%2». Заменить его этим полем?</source>
        <translation>The folder “%1” already holds the board “%2”. Replace it with this board?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Сохранить оба</source>
        <translation>Keep Both</translation>
    </message>
    <message>
        <source>Картинка %1 × %2 пикселей больше, чем берёт игра. Уменьшить её до %3 × %4? Сама картинка на диске не изменится.</source>
        <translation>The %1 × %2 pixel picture is larger than the game takes. Shrink it to %3 × %4? The picture on disk itself stays as it is.</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Shrink</translation>
    </message>
</context>
<context>
    <name>FolderWriting</name>
    <message>
        <source>Не удалось создать папку %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>Не удалось писать в папку %1.</source>
        <translation>Could not write into the folder %1.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1 в папку %2.</source>
        <translation>Could not write the file %1 into the folder %2.</translation>
    </message>
    <message>
        <source>Не удалось перенести файлы из папки %1.</source>
        <translation>Could not move the files out of the folder %1.</translation>
    </message>
    <message>
        <source>Не удалось заменить папку %1.</source>
        <translation>Could not replace the folder %1.</translation>
    </message>
</context>
<context>
    <name>pelunda::BoardCanvas</name>
    <message>
        <source>Откройте картинку (Ctrl+O), папку поля (Ctrl+Shift+O)
или поле из набора игры (меню «Файл»).</source>
        <translation>Open a picture (Ctrl+O), a board folder (Ctrl+Shift+O)
or a board of the game’s set (the “File” menu).</translation>
    </message>
    <message>
        <source>БОМБА</source>
        <translation>BOMB</translation>
    </message>
</context>
<context>
    <name>pelunda::EditorPanel</name>
    <message>
        <source>Название поля (видно в игре в подсказке к стрелкам выбора поля):</source>
        <translation>Board name (shown in the game in the tooltip of the board choice arrows):</translation>
    </message>
    <message>
        <source>Например: Карта Европы</source>
        <translation>For example: Map of Europe</translation>
    </message>
    <message>
        <source>Сделать бомбой (Ctrl+B)</source>
        <translation>Make a bomb (Ctrl+B)</translation>
    </message>
    <message>
        <source>Короткий путь на 4 точки вперёд (Ctrl+K)</source>
        <translation>Shortcut 4 points ahead (Ctrl+K)</translation>
    </message>
    <message>
        <source>Вставить точку после этой (Insert)</source>
        <translation>Insert a point after this one (Insert)</translation>
    </message>
    <message>
        <source>Удалить точку (Delete)</source>
        <translation>Delete the point (Delete)</translation>
    </message>
    <message>
        <source>Нарисовать путь на картинке</source>
        <translation>Draw the path on the picture</translation>
    </message>
    <message>
        <source>Кружки с номерами, линия пути, надписи СТАРТ, ФИНИШ и БОМБА и пунктир коротких путей — как на полях игры. Их рисует игра, картинка остаётся как была. Для картинок, где пути ещё нет.</source>
        <translation>Numbered circles, the path line, the START, FINISH and BOMB plates and the dashes of shortcuts, as on the game’s boards. The game draws them; the picture stays as it was. For pictures that have no path yet.</translation>
    </message>
    <message>
        <source>Файл описания читается везде, как у полей игры</source>
        <translation>Readable everywhere, like the game’s boards</translation>
    </message>
    <message>
        <source>Файл описания в виде для Linux</source>
        <translation>In the Linux form</translation>
    </message>
    <message>
        <source>Как кончаются строки в board.txt: для игры всё равно, это важно только для правки файла вручную.</source>
        <translation>How the lines of board.txt end: the game does not mind; it matters only when the file is edited by hand.</translation>
    </message>
    <message>
        <source>Проверка поля:</source>
        <translation>Board check:</translation>
    </message>
    <message>
        <source>Сохранить в мои поля (Ctrl+S)</source>
        <translation>Save to my boards (Ctrl+S)</translation>
    </message>
    <message>
        <source>Сохранить в папку… (Ctrl+Shift+S)</source>
        <translation>Save to a folder… (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>Проверить в игре</source>
        <translation>Try in the game</translation>
    </message>
    <message>
        <source>Сохраняет поле и запускает Пелунду с ним (F5)</source>
        <translation>Saves the board and starts Pelunda with it (F5)</translation>
    </message>
    <message>
        <source>Щелчок по картинке ставит следующую точку пути, перетаскивание сдвигает точку. Точка 1 — старт, последняя — финиш.</source>
        <translation>A click on the picture places the next point of the path; dragging moves a point. Point 1 is the start, the last one the finish.</translation>
    </message>
    <message>
        <source>Точка %1: %2</source>
        <translation>Point %1: %2</translation>
    </message>
    <message>
        <source>Ошибок нет: на этом поле можно играть.</source>
        <translation>No faults: this board can be played.</translation>
    </message>
    <message>
        <source>Точка %1 из %2%3</source>
        <translation>Point %1 of %2%3</translation>
    </message>
    <message>
        <source> — старт</source>
        <translation> — start</translation>
    </message>
    <message>
        <source> — финиш</source>
        <translation> — finish</translation>
    </message>
    <message>
        <source>Точек на поле: %1. Щёлкните по точке, чтобы выбрать её.</source>
        <translation>Points on the board: %1. Click a point to choose it.</translation>
    </message>
    <message>
        <source>✓ Бомба — убрать (Ctrl+B)</source>
        <translation>✓ Bomb — remove (Ctrl+B)</translation>
    </message>
    <message>
        <source>Короткий путь %1 → %2 (Ctrl+K)</source>
        <translation>Shortcut %1 → %2 (Ctrl+K)</translation>
    </message>
    <message>
        <source>Размер фишки: %1 пикс.</source>
        <translation>Token size: %1 px</translation>
    </message>
</context>
<context>
    <name>pelunda::EditorWindow</name>
    <message>
        <source>новое поле</source>
        <translation>new board</translation>
    </message>
    <message>
        <source>Это черновик: в игре его нет, пока не исправлены ошибки из списка.</source>
        <translation>This is a draft: the game leaves it out until the faults in the list are fixed.</translation>
    </message>
    <message>
        <source>Не сохранено.</source>
        <translation>Not saved.</translation>
    </message>
    <message>
        <source>Сохранено как черновик в папку %1. В игре его не будет, пока не исправлены ошибки из списка.</source>
        <translation>Saved as a draft in the folder %1. The game leaves it out until the faults in the list are fixed.</translation>
    </message>
    <message>
        <source>Сохранено в папку %1</source>
        <translation>Saved in the folder %1</translation>
    </message>
    <message>
        <source>В папке %1 игра поле не найдёт. Поля лежат каждое в своей папке внутри папки %2: сохраните туда (Ctrl+S).</source>
        <translation>The game will not find a board in the folder %1. Each board lies in a folder of its own inside the folder %2: save it there (Ctrl+S).</translation>
    </message>
    <message>
        <source>Черновик в игре не проверить: сначала исправьте ошибки из списка.</source>
        <translation>A draft cannot be tried in the game: first fix the faults in the list.</translation>
    </message>
    <message>
        <source>Игра не запустилась: %1</source>
        <translation>The game did not start: %1</translation>
    </message>
    <message>
        <source>Картинка для нового поля</source>
        <translation>Picture for a new board</translation>
    </message>
    <message>
        <source>Картинки (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>Папка поля</source>
        <translation>Board folder</translation>
    </message>
    <message>
        <source>Папка поля, или папка полей игры</source>
        <translation>Board folder, or the game’s boards folder</translation>
    </message>
    <message>
        <source>Сдвинуть весь путь влево</source>
        <translation>Move the Whole Path Left</translation>
    </message>
    <message>
        <source>Сдвинуть весь путь вправо</source>
        <translation>Move the Whole Path Right</translation>
    </message>
    <message>
        <source>Сдвинуть весь путь вверх</source>
        <translation>Move the Whole Path Up</translation>
    </message>
    <message>
        <source>Сдвинуть весь путь вниз</source>
        <translation>Move the Whole Path Down</translation>
    </message>
    <message>
        <source>Сдвинуть точку %1</source>
        <translation>Move point %1</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Размер фишки</source>
        <translation>Token size</translation>
    </message>
    <message>
        <source>Вид файла описания</source>
        <translation>Description file form</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Открыть картинку…</source>
        <translation>Open Picture…</translation>
    </message>
    <message>
        <source>Открыть папку поля…</source>
        <translation>Open Board Folder…</translation>
    </message>
    <message>
        <source>Открыть поле из набора игры</source>
        <translation>Open a Board of the Game’s Set</translation>
    </message>
    <message>
        <source>Поле %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <source>Сохранить в мои поля</source>
        <translation>Save to My Boards</translation>
    </message>
    <message>
        <source>Сохранить в папку…</source>
        <translation>Save to Folder…</translation>
    </message>
    <message>
        <source>Проверить в игре</source>
        <translation>Try in the game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Бомба</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>Короткий путь</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Вставить точку после выбранной</source>
        <translation>Insert a Point after the Chosen One</translation>
    </message>
    <message>
        <source>Вставить точку перед стартом</source>
        <translation>Insert a Point before the Start</translation>
    </message>
    <message>
        <source>Удалить точку</source>
        <translation>Delete the Point</translation>
    </message>
    <message>
        <source>Нарисовать путь на картинке / не рисовать</source>
        <translation>Draw the Path on the Picture / Do Not Draw</translation>
    </message>
    <message>
        <source>Развернуть путь (финиш станет стартом)</source>
        <translation>Reverse the Path (the Finish Becomes the Start)</translation>
    </message>
    <message>
        <source>Предыдущая точка</source>
        <translation>Previous Point</translation>
    </message>
    <message>
        <source>Следующая точка</source>
        <translation>Next Point</translation>
    </message>
    <message>
        <source>Нарисовать путь</source>
        <translation>Draw the path</translation>
    </message>
    <message>
        <source>Не рисовать путь</source>
        <translation>Do not draw the path</translation>
    </message>
    <message>
        <source>Подождите: поле ещё сохраняется.</source>
        <translation>Please wait: the board is still being saved.</translation>
    </message>
    <message>
        <source>Поле сохраняется…</source>
        <translation>Saving the board…</translation>
    </message>
    <message>
        <source>Сдвинуть точки (%1)</source>
        <translation>Move points (%1)</translation>
    </message>
    <message>
        <source>Сдвинуть выбранные точки влево</source>
        <translation>Move the Chosen Points Left</translation>
    </message>
    <message>
        <source>Сдвинуть выбранные точки вправо</source>
        <translation>Move the Chosen Points Right</translation>
    </message>
    <message>
        <source>Сдвинуть выбранные точки вверх</source>
        <translation>Move the Chosen Points Up</translation>
    </message>
    <message>
        <source>Сдвинуть выбранные точки вниз</source>
        <translation>Move the Chosen Points Down</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Вся картинка</source>
        <translation>Whole Picture</translation>
    </message>
    <message>
        <source>Колесо с Ctrl: крупнее и мельче; колесо, средняя кнопка или пробел с мышью: сдвиг</source>
        <translation>Ctrl+wheel: zoom in and out; wheel, middle button or Space with the mouse: pan</translation>
    </message>
    <message>
        <source>Выбрать все точки</source>
        <translation>Select All Points</translation>
    </message>
</context>
</TS>
