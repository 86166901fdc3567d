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
        <source>Развернуть путь</source>
        <translation>Reverse the path</translation>
    </message>
    <message>
        <source>Сдвинуть точки (%1)</source>
        <translation>Move points (%1)</translation>
    </message>
    <message>
        <source>Поставить точку %1</source>
        <translation>Place point %1</translation>
    </message>
    <message>
        <source>Удалить точки (%1)</source>
        <translation>Delete points (%1)</translation>
    </message>
    <message>
        <source>Выберите хотя бы три точки: первая и последняя из них останутся на месте, остальные встанут между ними на равных расстояниях.</source>
        <translation>Choose at least three points: the first and the last of them stay where they are, the others come to lie between them at equal distances.</translation>
    </message>
    <message>
        <source>Разложить точки по пути</source>
        <translation>Spread the Points Along the Path</translation>
    </message>
    <message>
        <source>Заменить картинку</source>
        <translation>Replace the picture</translation>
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
    <message>
        <source>Короткий путь с точки %1 ведёт за финиш: уберите его (Ctrl+K) или добавьте точки после неё.</source>
        <translation>The shortcut from point %1 leads past the finish: remove it (Ctrl+K) or add points after it.</translation>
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
    <message>
        <source>Папки «%1» больше нет: поле переименовали или удалили после того, как вы его открыли (в другом окне или другой программой). Сохранить его туда снова?</source>
        <translation>The folder “%1” is gone: the board was renamed or deleted after you opened it (in another window or by another program). Save it there again?</translation>
    </message>
    <message>
        <source>Поле в папке «%1» изменилось после того, как вы его открыли (его сохранили в другом окне или другой программой). Заменить его вашим полем?</source>
        <translation>The board in the folder “%1” has changed since you opened it (it was saved in another window or by another program). Replace it with your board?</translation>
    </message>
    <message>
        <source>Сохранить туда</source>
        <translation>Save There</translation>
    </message>
    <message>
        <source>Удалить поле «%1»? Его папка уйдёт в корзину, откуда её можно вернуть.</source>
        <translation>Delete the board “%1”? Its folder goes to the trash, where it can be restored from.</translation>
    </message>
    <message>
        <source>Удалить в корзину</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>&amp;Не сохранять</source>
        <translation>&amp;Don’t Save</translation>
    </message>
</context>
<context>
    <name>FolderWriting</name>
    <message>
        <source>Не удалось создать папку %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
    <message>
        <source>Не удалось перенести файлы из папки %1.</source>
        <translation>Could not move the files out of the folder %1.</translation>
    </message>
    <message>
        <source>Не удалось заменить папку %1.</source>
        <translation>Could not replace the folder %1.</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>место, отведённое вам на диске, кончилось</source>
        <translation>your disk quota is used up</translation>
    </message>
    <message>
        <source>диск открыт только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>Не удалось писать в папку %1: %2.</source>
        <translation>Could not write into the folder %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1 в папку %2: %3.</source>
        <translation>Could not write the file %1 into the folder %2: %3.</translation>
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
        <source>Проверка поля:</source>
        <translation>Board check:</translation>
    </message>
    <message>
        <source>Сохранить в мои поля (Ctrl+S)</source>
        <translation>Save to my boards (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ошибок нет: на этом поле можно играть.</source>
        <translation>No faults: this board can be played.</translation>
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
    <message>
        <source>Разложить точки по пути (Ctrl+L)</source>
        <translation>Spread the points along the path (Ctrl+L)</translation>
    </message>
    <message>
        <source>Выбранные точки встают на равных расстояниях вдоль пути: первая и последняя из них остаются на месте.</source>
        <translation>The chosen points come to lie at equal distances along the path: the first and the last of them stay where they are.</translation>
    </message>
    <message>
        <source>Сохранить как черновик</source>
        <translation>Save as a draft</translation>
    </message>
    <message>
        <source>Поле сохраняется, но в игре его нет, пока оно не сохранено обычным сохранением (Ctrl+S)</source>
        <translation>The board is saved, but the game leaves it out until it is saved the usual way (Ctrl+S)</translation>
    </message>
    <message>
        <source>Поделиться полем… (Ctrl+E)</source>
        <translation>Share the board… (Ctrl+E)</translation>
    </message>
    <message>
        <source>Поле одним файлом .pelunda — на флешку или в общую папку, для коллеги или другого компьютера</source>
        <translation>The board as one .pelunda file: onto a USB stick or a shared folder, for a colleague or another computer</translation>
    </message>
    <message>
        <source>Проверить в игре (F5)</source>
        <translation>Try in the game (F5)</translation>
    </message>
    <message>
        <source>Сохраняет поле и запускает Пелунду с ним</source>
        <translation>Saves the board and starts Pelunda with it</translation>
    </message>
    <message>
        <source>Щелчок по картинке ставит следующую точку пути, перетаскивание сдвигает точку, рамка выбирает несколько. Точка 1 — старт, последняя — финиш.</source>
        <translation>A click on the picture places the next point of the path, a drag moves a point, a frame chooses several. Point 1 is the start, the last one the finish.</translation>
    </message>
    <message>
        <source>Точек на поле: %1 из %2 — больше не бывает.</source>
        <translation>Points on the board: %1 of %2, the most there can be.</translation>
    </message>
    <message>
        <source>Точек на поле: %1 из %2</source>
        <translation>Points on the board: %1 of %2</translation>
    </message>
    <message>
        <source>Выбрано точек: %1. Их можно перетащить, сдвинуть стрелками или удалить (Delete).</source>
        <translation>Points chosen: %1. They can be dragged, moved with the arrow keys or deleted (Delete).</translation>
    </message>
    <message>
        <source>Точка %1%2</source>
        <translation>Point %1%2</translation>
    </message>
    <message>
        <source>Щёлкните по точке, чтобы выбрать её; Escape снимает выбор.</source>
        <translation>Click a point to choose it; Escape drops the choice.</translation>
    </message>
    <message>
        <source>✓ Короткий путь %1 → %2 — убрать (Ctrl+K)</source>
        <translation>✓ Shortcut %1 → %2 — remove (Ctrl+K)</translation>
    </message>
    <message>
        <source>Удалить точки (%1) (Delete)</source>
        <translation>Delete the points (%1) (Delete)</translation>
    </message>
</context>
<context>
    <name>pelunda::EditorWindow</name>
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
    <message>
        <source>Поле «%1» уже открыто в другом окне редактора. Здесь открыта его копия: она сохранится отдельным полем, а то окно ничего не потеряет.</source>
        <translation>The board “%1” is open in another editor window already. A copy of it is open here: it is saved as a board of its own, and that window loses nothing.</translation>
    </message>
    <message>
        <source>Это черновик: в игре его нет. «Сохранить в мои поля» (Ctrl+S) отдаст его игре.</source>
        <translation>This is a draft: the game leaves it out. “Save to My Boards” (Ctrl+S) gives it to the game.</translation>
    </message>
    <message>
        <source>Поле из файла %1 не открыто: %2.</source>
        <translation>The board of the file %1 was not opened: %2.</translation>
    </message>
    <message>
        <source>Поле из файла %1 лежит теперь в ваших полях: %2</source>
        <translation>The board of the file %1 is among your boards now: %2</translation>
    </message>
    <message>
        <source>В папке %1 игра поле не найдёт. Поля лежат каждое в своей папке внутри папки %2: сохраните туда (Ctrl+S). Чтобы отдать поле коллеге или унести на флешке, есть «Поделиться полем…» (Ctrl+E).</source>
        <translation>The game will not find a board in the folder %1. Boards lie each in a folder of its own inside the folder %2: save there (Ctrl+S). To give a board to a colleague or take it on a USB stick, there is “Share the Board…” (Ctrl+E).</translation>
    </message>
    <message>
        <source>Поле в папке %1 открыто в другом окне редактора: сохраните его под другим названием или закройте то окно.</source>
        <translation>The board in the folder %1 is open in another editor window: save under another name or close that window.</translation>
    </message>
    <message>
        <source>Поле записано в файл %1. Это черновик: у коллеги в игре его тоже не будет, пока он не доделан.</source>
        <translation>The board is written to the file %1. It is a draft: a colleague’s game leaves it out too until it is finished.</translation>
    </message>
    <message>
        <source>Поле записано в файл %1. Коллега откроет его двойным щелчком или в игре: «Открыть поле…».</source>
        <translation>The board is written to the file %1. A colleague opens it with a double click or in the game: “Open a Board…”.</translation>
    </message>
    <message>
        <source>Удалить можно только сохранённое поле.</source>
        <translation>Only a saved board can be deleted.</translation>
    </message>
    <message>
        <source>Папку %1 не удалось убрать в корзину.</source>
        <translation>The folder %1 could not be moved to the trash.</translation>
    </message>
    <message>
        <source>Поле «%1» в корзине: оттуда его можно вернуть файловым менеджером.</source>
        <translation>The board “%1” is in the trash: the file manager can restore it from there.</translation>
    </message>
    <message>
        <source>Пока нет</source>
        <translation>None yet</translation>
    </message>
    <message>
        <source>Поле от коллеги</source>
        <translation>A board from a colleague</translation>
    </message>
    <message>
        <source>Поля Пелунды (*.pelunda)</source>
        <translation>Pelunda boards (*.pelunda)</translation>
    </message>
    <message>
        <source>Поделиться полем: куда записать файл</source>
        <translation>Share the board: where to write the file</translation>
    </message>
    <message>
        <source>Новая картинка для этого поля</source>
        <translation>A new picture for this board</translation>
    </message>
    <message>
        <source>Сохранено как черновик в папку %1. В игре его нет, пока оно не сохранено для игры (Ctrl+S).</source>
        <translation>Saved as a draft in the folder %1. The game leaves it out until it is saved for the game (Ctrl+S).</translation>
    </message>
    <message>
        <source>Проверка в игре уже идёт: закройте то окно игры, чтобы начать новую.</source>
        <translation>A try in the game is running already: close that game window to start a new one.</translation>
    </message>
    <message>
        <source>Сначала выберите точки: щелчком, рамкой или Ctrl+A.</source>
        <translation>Choose points first: with a click, a frame or Ctrl+A.</translation>
    </message>
    <message>
        <source>Сдвинуть выбранные точки</source>
        <translation>Move the Chosen Points</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>%1 на пиксель экрана</source>
        <translation>%1 by a screen pixel</translation>
    </message>
    <message>
        <source>%1 на 10 пикселей экрана</source>
        <translation>%1 by 10 screen pixels</translation>
    </message>
    <message>
        <source>%1 на пиксель картинки</source>
        <translation>%1 by a picture pixel</translation>
    </message>
    <message>
        <source>Убрать бомбу</source>
        <translation>Remove the Bomb</translation>
    </message>
    <message>
        <source>Сделать бомбой</source>
        <translation>Make a Bomb</translation>
    </message>
    <message>
        <source>Убрать короткий путь</source>
        <translation>Remove the Shortcut</translation>
    </message>
    <message>
        <source>Короткий путь %1 → %2</source>
        <translation>Shortcut %1 → %2</translation>
    </message>
    <message>
        <source>Вставить точку после этой</source>
        <translation>Insert a Point After This One</translation>
    </message>
    <message>
        <source>Разложить точки по пути</source>
        <translation>Spread the Points Along the Path</translation>
    </message>
    <message>
        <source>Удалить точки (%1)</source>
        <translation>Delete points (%1)</translation>
    </message>
    <message>
        <source>Удалить точку %1</source>
        <translation>Delete Point %1</translation>
    </message>
    <message>
        <source>Снять выбор</source>
        <translation>Drop the Choice</translation>
    </message>
    <message>
        <source>Новое поле</source>
        <translation>New Board</translation>
    </message>
    <message>
        <source>Открыть поле от коллеги (.pelunda)…</source>
        <translation>Open a Board from a Colleague (.pelunda)…</translation>
    </message>
    <message>
        <source>Недавние поля</source>
        <translation>Recent Boards</translation>
    </message>
    <message>
        <source>Сохранить как черновик</source>
        <translation>Save as a draft</translation>
    </message>
    <message>
        <source>Поделиться полем…</source>
        <translation>Share the Board…</translation>
    </message>
    <message>
        <source>Заменить картинку…</source>
        <translation>Replace the Picture…</translation>
    </message>
    <message>
        <source>Строки в board.txt</source>
        <translation>Lines in board.txt</translation>
    </message>
    <message>
        <source>Как у полей игры (читается везде)</source>
        <translation>As the Game’s Boards (Read Everywhere)</translation>
    </message>
    <message>
        <source>Как принято в Linux</source>
        <translation>As Usual on Linux</translation>
    </message>
    <message>
        <source>Удалить поле…</source>
        <translation>Delete the Board…</translation>
    </message>
    <message>
        <source>Удалить выбранные точки</source>
        <translation>Delete the Chosen Points</translation>
    </message>
    <message>
        <source>Уменьшите размер фишки, раздвиньте точки или снимите флажок «Нарисовать путь на картинке».</source>
        <translation>Make the token smaller, move the points apart or untick “Draw the path on the picture”.</translation>
    </message>
</context>
</TS>
