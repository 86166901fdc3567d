<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>SqliteResultsStore</name>
    <message>
        <source>в файл %1 нельзя записать: %2</source>
        <translation>the file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>файл %1 не читается: %2</source>
        <translation>the file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>файл %1 не открывается: %2; он оставлен как есть</source>
        <translation>the file %1 does not open: %2; it is left as it is</translation>
    </message>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>the folder %1 could not be created</translation>
    </message>
    <message>
        <source>нет драйвера SQLite (пакет libqt6sql6-sqlite)</source>
        <translation>no SQLite driver (package libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>файл %1 не открывается: %2</source>
        <translation>the file %1 does not open: %2</translation>
    </message>
    <message>
        <source>файл %1 записан более новой версией Пелунды (версия %2, эта программа знает версию %3); он оставлен как есть</source>
        <translation>the file %1 was written by a newer version of Pelunda (version %2, this program knows version %3); it is left as it is</translation>
    </message>
    <message>
        <source>файл %1 не является историей результатов Пелунды; он оставлен как есть</source>
        <translation>the file %1 is not a Pelunda results history; it is left as it is</translation>
    </message>
    <message>
        <source>файл %1 повреждён (%2); он отложен как %3, история результатов начата заново</source>
        <translation>the file %1 is damaged (%2); it was put aside as %3, the results history starts anew</translation>
    </message>
</context>
<context>
    <name>pelunda::BoardSet</name>
    <message>
        <source>Набор полей повреждён: %1.</source>
        <translation>The board set is damaged: %1.</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>no key “%1”</translation>
    </message>
    <message>
        <source>под ключом «%1» записано «%2», а не число от 1 до 255</source>
        <translation>the key “%1” holds “%2”, not a number from 1 to 255</translation>
    </message>
    <message>
        <source>«%1», строка %2</source>
        <translation>“%1”, line %2</translation>
    </message>
    <message>
        <source>картинка «%1» не читается</source>
        <translation>the picture “%1” cannot be read</translation>
    </message>
</context>
<context>
    <name>pelunda::BoardWindow</name>
    <message>
        <source>Пелунда — игровое поле</source>
        <translation>Pelunda — game board</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Набор полей повреждён: картинка поля %1 не читается.</source>
        <translation>The board set is damaged: the picture of board %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>pelunda::Captions</name>
    <message>
        <source>Напишите текст для вывода на экран:</source>
        <translation>Write a text to show on the screen:</translation>
    </message>
    <message>
        <source>Вывести сообщение на экран</source>
        <translation>Show the message on the screen</translation>
    </message>
    <message>
        <source>Напишите текст в поле ниже,
чтобы вывести его на экран</source>
        <translation>Write a text in the box below
to show it on the screen</translation>
    </message>
    <message>
        <source>Для старта введите
команды и длительность</source>
        <translation>To start, enter
teams and length</translation>
    </message>
    <message>
        <source>Для старта введите
команды</source>
        <translation>To start, enter
teams</translation>
    </message>
    <message>
        <source>Для старта введите
длительность</source>
        <translation>To start, enter
the length</translation>
    </message>
    <message>
        <source>Начать игру</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>End the game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Пауза игры</source>
        <translation>Pause the game</translation>
    </message>
    <message>
        <source>Продолжить игру</source>
        <translation>Resume the game</translation>
    </message>
    <message>
        <source>Показать
правила игры</source>
        <translation>Show
the rules</translation>
    </message>
    <message>
        <source>Показать
игровое поле</source>
        <translation>Show
the board</translation>
    </message>
    <message>
        <source>Во время хода нельзя
показать правила игры</source>
        <translation>No rules while
a move is shown</translation>
    </message>
    <message>
        <source>Полноэкранный режим
окна игры</source>
        <translation>Game window
full screen</translation>
    </message>
    <message>
        <source>Выйти из
полноэкранного режима</source>
        <translation>Leave
full screen</translation>
    </message>
    <message>
        <source>Добавить
время</source>
        <translation>Add
time</translation>
    </message>
    <message>
        <source>Нельзя
добавить</source>
        <translation>Cannot
add</translation>
    </message>
    <message>
        <source>Отнять
время</source>
        <translation>Take away
time</translation>
    </message>
    <message>
        <source>Нельзя
отнять</source>
        <translation>Cannot
take away</translation>
    </message>
    <message>
        <source>Введите название команды</source>
        <translation>Enter the team name</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Предыдущее поле</source>
        <translation>Previous board</translation>
    </message>
    <message>
        <source>Следующее поле</source>
        <translation>Next board</translation>
    </message>
    <message>
        <source>Пелунда</source>
        <translation>Pelunda</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Звук не работает: не найдено звуковое устройство. Игра идёт без звука.</source>
        <translation>No sound: no sound device was found. The game goes on without sound.</translation>
    </message>
    <message>
        <source>Покажем после паузы: «%1»</source>
        <translation>Shown after the pause: “%1”</translation>
    </message>
</context>
<context>
    <name>pelunda::Commands</name>
    <message>
        <source>Список клавиш</source>
        <translation>Key list</translation>
    </message>
    <message>
        <source>этот список (Esc — закрыть)</source>
        <translation>this list (Esc — close)</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>памятка ведущему (справка)</source>
        <translation>the host&apos;s guide (help)</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>правила игры или игровое поле</source>
        <translation>the rules or the board</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>пауза или продолжение игры</source>
        <translation>pause or resume the game</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>End the game</translation>
    </message>
    <message>
        <source>закончить игру</source>
        <translation>end the game</translation>
    </message>
    <message>
        <source>Добавить время</source>
        <translation>Add time</translation>
    </message>
    <message>
        <source>добавить время</source>
        <translation>add time</translation>
    </message>
    <message>
        <source>Отнять время</source>
        <translation>Take away time</translation>
    </message>
    <message>
        <source>отнять время</source>
        <translation>take away time</translation>
    </message>
    <message>
        <source>(на минуты пульта, на одну минуту, если там 0)</source>
        <translation>(the console&apos;s minutes, one minute if it shows 0)</translation>
    </message>
    <message>
        <source>Без звука</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>звук выключить или включить</source>
        <translation>sound off or on</translation>
    </message>
    <message>
        <source>Вид для задних рядов</source>
        <translation>View for the back rows</translation>
    </message>
    <message>
        <source>вид для задних рядов (крупные названия, номера команд)</source>
        <translation>view for the back rows (large names, team numbers)</translation>
    </message>
    <message>
        <source>Пульт с телефона</source>
        <translation>Phone remote</translation>
    </message>
    <message>
        <source>пульт с телефона (включить или выключить)</source>
        <translation>phone remote (on or off)</translation>
    </message>
    <message>
        <source>Полноэкранный режим</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>полноэкранный режим окна игры</source>
        <translation>the game window full screen</translation>
    </message>
    <message>
        <source>Скрыть или показать пульт</source>
        <translation>Hide or show the console</translation>
    </message>
    <message>
        <source>скрыть или показать пульт</source>
        <translation>hide or show the console</translation>
    </message>
    <message>
        <source>Отменить последний ход</source>
        <translation>Undo the last move</translation>
    </message>
    <message>
        <source>отменить последний ход</source>
        <translation>undo the last move</translation>
    </message>
    <message>
        <source>Сохранить результаты…</source>
        <translation>Save the results…</translation>
    </message>
    <message>
        <source>сохранить результаты</source>
        <translation>save the results</translation>
    </message>
    <message>
        <source>История результатов…</source>
        <translation>Results history…</translation>
    </message>
    <message>
        <source>история результатов</source>
        <translation>results history</translation>
    </message>
    <message>
        <source>Новая игра с теми же командами</source>
        <translation>New Game with the Same Teams</translation>
    </message>
    <message>
        <source>новая игра с теми же командами (после результатов)</source>
        <translation>new game with the same teams (after the results)</translation>
    </message>
    <message>
        <source>Выбрать команду</source>
        <translation>Choose a team</translation>
    </message>
    <message>
        <source>1 … 9, 0</source>
        <translation>1 … 9, 0</translation>
    </message>
    <message>
        <source>выбрать команду (0 — десятая)</source>
        <translation>choose a team (0 — the tenth)</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>затем 1 … 4</source>
        <translation>then 1 … 4</translation>
    </message>
    <message>
        <source>ход</source>
        <translation>a move</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>«-»</source>
        <translation>“-”</translation>
    </message>
    <message>
        <source>шаг назад</source>
        <translation>a step back</translation>
    </message>
    <message>
        <source>Отменить выбор</source>
        <translation>Drop the choice</translation>
    </message>
    <message>
        <source>отменить выбор</source>
        <translation>drop the choice</translation>
    </message>
    <message>
        <source>Начать игру</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>Пауза игры</source>
        <translation>Pause the game</translation>
    </message>
    <message>
        <source>Продолжить игру</source>
        <translation>Resume the game</translation>
    </message>
    <message>
        <source>Вывести сообщение на экран</source>
        <translation>Show the message on the screen</translation>
    </message>
    <message>
        <source>Язык: Русский / English</source>
        <translation>Language: Русский / English</translation>
    </message>
    <message>
        <source>Клавиши ведущего</source>
        <translation>Host keys</translation>
    </message>
    <message>
        <source>Окно игры на следующий экран</source>
        <translation>Game Board to the Next Screen</translation>
    </message>
    <message>
        <source>окно игры на следующий экран</source>
        <translation>game board to the next screen</translation>
    </message>
    <message>
        <source>Открыть поле…</source>
        <translation>Open a Board…</translation>
    </message>
</context>
<context>
    <name>pelunda::ControlWindow</name>
    <message>
        <source>Пелунда — пульт ведущего</source>
        <translation>Pelunda — host&apos;s console</translation>
    </message>
    <message>
        <source>Выбор
поля</source>
        <translation>Choose
board</translation>
    </message>
    <message>
        <source>Длительность
(в минутах)</source>
        <translation>Length
(minutes)</translation>
    </message>
    <message>
        <source>Длительность в минутах</source>
        <translation>Length in minutes</translation>
    </message>
    <message>
        <source>Текст сообщения</source>
        <translation>Message text</translation>
    </message>
    <message>
        <source>Набор полей повреждён: описание поля %1 не читается.</source>
        <translation>The board set is damaged: the description of board %1 cannot be read.</translation>
    </message>
    <message>
        <source>Минуты для изменения времени</source>
        <translation>Minutes to change the time by</translation>
    </message>
</context>
<context>
    <name>pelunda::DiskBoardsInGame</name>
    <message>
        <source>И ещё пропущено полей: %1 (список — в подсказке).</source>
        <translation>And %1 more boards left out (the list is in the tooltip).</translation>
    </message>
    <message>
        <source>Картинка поля из папки «%1» не показана: %2.</source>
        <translation>The picture of the board from the folder “%1” is not shown: %2.</translation>
    </message>
</context>
<context>
    <name>pelunda::Game</name>
    <message>
        <source>Пелунда</source>
        <translation>Pelunda</translation>
    </message>
    <message>
        <source>%1 место</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Игра началась! Всем удачи :)</source>
        <translation>The game has started! Good luck, everyone :)</translation>
    </message>
    <message>
        <source>Команда «%1» срезает путь!</source>
        <translation>Team “%1” takes a shortcut!</translation>
    </message>
    <message>
        <source>Команда «%1» взорвалась на бомбе!</source>
        <translation>Team “%1” was blown up by a bomb!</translation>
    </message>
    <message>
        <source>Команда «%1» вырывается вперед!</source>
        <translation>Team “%1” takes the lead!</translation>
    </message>
    <message>
        <source>Команда «%1» догоняет лидера!</source>
        <translation>Team “%1” catches up with the leader!</translation>
    </message>
    <message>
        <source>Команда «%1» финишировала!</source>
        <translation>Team “%1” has finished!</translation>
    </message>
    <message>
        <source>Игра заканчивается...</source>
        <translation>The game is ending...</translation>
    </message>
    <message>
        <source>Игра поставлена на паузу</source>
        <translation>The game is paused</translation>
    </message>
    <message>
        <source>Игра возобновлена! Всем удачи :)</source>
        <translation>The game goes on! Good luck, everyone :)</translation>
    </message>
    <message numerus="yes">
        <source>Игра продлена на %n минут</source>
        <translation>
            <numerusform>Game extended by %n minute</numerusform>
            <numerusform>Game extended by %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Игра закончится раньше на %n минут</source>
        <translation>
            <numerusform>The game will end %n minute earlier</numerusform>
            <numerusform>The game will end %n minutes earlier</numerusform>
        </translation>
    </message>
    <message>
        <source>Игра окончена! Всем спасибо за участие :)</source>
        <translation>The game is over! Thank you all for playing :)</translation>
    </message>
    <message>
        <source>Ход команды «%1» отменён</source>
        <translation>The move of team “%1” was undone</translation>
    </message>
</context>
<context>
    <name>pelunda::GameEvents</name>
    <message>
        <source>Результаты игры не сохранены в историю: %1.</source>
        <translation>The results of the game were not saved to the history: %1.</translation>
    </message>
    <message>
        <source>Результаты игры сохранены, но %1.</source>
        <translation>The results of the game were saved, but %1.</translation>
    </message>
    <message>
        <source>игра ещё не окончена</source>
        <translation>the game is not over yet</translation>
    </message>
    <message>
        <source>Пелунда </source>
        <translation>Pelunda </translation>
    </message>
    <message>
        <source>Сохранить результаты</source>
        <translation>Save the results</translation>
    </message>
    <message>
        <source>Файл %1 не сохранён: %2.</source>
        <translation>The file %1 was not saved: %2.</translation>
    </message>
</context>
<context>
    <name>pelunda::GameKeeper</name>
    <message>
        <source>Продолжить прерванную игру?</source>
        <translation>Resume the interrupted game?</translation>
    </message>
    <message>
        <source>Сохранённую игру прочитать не удалось: </source>
        <translation>The saved game could not be read: </translation>
    </message>
    <message>
        <source>Игру не удаётся сохранить в %1: %2. Игра идёт дальше без сохранения.</source>
        <translation>The game cannot be saved to %1: %2. The game goes on without saving.</translation>
    </message>
    <message>
        <source>

Поле: %1
Команд: %2
Осталось времени: %3</source>
        <translation>

Board: %1
Teams: %2
Time left: %3</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Пелунда — сохранённая игра</source>
        <translation>Pelunda — saved game</translation>
    </message>
</context>
<context>
    <name>pelunda::GameRecord</name>
    <message>
        <source>неизвестное поле %1</source>
        <translation>unknown board %1</translation>
    </message>
    <message>
        <source>у поля %1 %2 пунктов, а в файле %3</source>
        <translation>board %1 has %2 points, the file %3</translation>
    </message>
    <message>
        <source>до начала игры у поля нет пунктов</source>
        <translation>before the start the board has no points</translation>
    </message>
    <message>
        <source>неверный размер фишки</source>
        <translation>wrong token size</translation>
    </message>
    <message>
        <source>длительность %1 минут вне пределов 0–180</source>
        <translation>length of %1 minutes outside 0–180</translation>
    </message>
    <message>
        <source>неверное время игры</source>
        <translation>wrong game time</translation>
    </message>
    <message>
        <source>неверный отсчёт строки сообщений</source>
        <translation>wrong count of the notice line</translation>
    </message>
    <message>
        <source>неверный номер следующего места</source>
        <translation>wrong number of the next place</translation>
    </message>
    <message>
        <source>неверные сведения о ходе игры</source>
        <translation>wrong state of the game</translation>
    </message>
    <message>
        <source>неверное время финиша</source>
        <translation>wrong finish time</translation>
    </message>
    <message>
        <source>команда %1 вне слотов 1–10</source>
        <translation>team %1 outside slots 1–10</translation>
    </message>
    <message>
        <source>команда %1 дважды в списке мест</source>
        <translation>team %1 twice in the list of places</translation>
    </message>
    <message>
        <source>неверное место команды %1</source>
        <translation>wrong place of team %1</translation>
    </message>
    <message>
        <source>слишком длинное название команды %1</source>
        <translation>name of team %1 too long</translation>
    </message>
    <message>
        <source>отрицательные очки команды %1</source>
        <translation>negative points of team %1</translation>
    </message>
    <message>
        <source>очки команды %1 за последним пунктом поля</source>
        <translation>points of team %1 beyond the board&apos;s last point</translation>
    </message>
    <message>
        <source>очки команды %1 до начала игры</source>
        <translation>points of team %1 before the start</translation>
    </message>
    <message>
        <source>команда %1 в игре без регистрации</source>
        <translation>team %1 in the game without registration</translation>
    </message>
    <message>
        <source>неверный ход команды %1</source>
        <translation>wrong move of team %1</translation>
    </message>
    <message>
        <source>неверное положение фишки команды %1</source>
        <translation>wrong token position of team %1</translation>
    </message>
    <message>
        <source>кнопки ходов до начала игры</source>
        <translation>move buttons before the start</translation>
    </message>
    <message>
        <source>место у команды %1, которой нет в игре</source>
        <translation>a place for team %1, which is not in the game</translation>
    </message>
    <message>
        <source>число команд %1 не совпадает с регистрацией</source>
        <translation>the number of teams %1 does not match the registration</translation>
    </message>
    <message>
        <source>игра без команд</source>
        <translation>a game without teams</translation>
    </message>
    <message>
        <source>поля %1 этой игры больше нет или его описание изменилось</source>
        <translation>this game&apos;s board %1 is gone or its description has changed</translation>
    </message>
    <message>
        <source>история отмены, запись %1: </source>
        <translation>undo history, record %1: </translation>
    </message>
    <message>
        <source>слот %1 вне слотов 1–10</source>
        <translation>slot %1 outside slots 1–10</translation>
    </message>
    <message>
        <source>запись не из идущей игры</source>
        <translation>a record not from a running game</translation>
    </message>
    <message>
        <source>ход команды, которой нет в игре</source>
        <translation>a move of a team that is not in the game</translation>
    </message>
    <message>
        <source>другое поле</source>
        <translation>another board</translation>
    </message>
    <message>
        <source>другие команды</source>
        <translation>other teams</translation>
    </message>
    <message>
        <source>история отмены до начала игры</source>
        <translation>undo history before the start</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>no field “%1”</translation>
    </message>
    <message>
        <source>поле «%1» не логическое</source>
        <translation>field “%1” is not a boolean</translation>
    </message>
    <message>
        <source>поле «%1» не строка</source>
        <translation>field “%1” is not a string</translation>
    </message>
    <message>
        <source>поле «%1» не целое число в допустимых пределах</source>
        <translation>field “%1” is not an integer within the limits</translation>
    </message>
    <message>
        <source>поле «%1» не число</source>
        <translation>field “%1” is not a number</translation>
    </message>
    <message>
        <source>поле «%1» не список из %2</source>
        <translation>field “%1” is not a list of %2</translation>
    </message>
    <message>
        <source>поле «%1» не список</source>
        <translation>field “%1” is not a list</translation>
    </message>
    <message>
        <source>поле «play» не объект</source>
        <translation>field “play” is not an object</translation>
    </message>
    <message>
        <source>поле «buttons» не из пяти знаков 0 и 1</source>
        <translation>field “buttons” is not five characters 0 and 1</translation>
    </message>
    <message>
        <source>неизвестная фаза игры «%1»</source>
        <translation>unknown game phase “%1”</translation>
    </message>
    <message>
        <source>слот %1 не объект</source>
        <translation>slot %1 is not an object</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл оборван (запись не завершена)</source>
        <translation>the file is cut short (the writing was not finished)</translation>
    </message>
    <message>
        <source>файл не в формате JSON</source>
        <translation>the file is not JSON</translation>
    </message>
    <message>
        <source>в файле нет описания игры</source>
        <translation>the file has no game in it</translation>
    </message>
    <message>
        <source>это не файл сохранённой игры</source>
        <translation>this is not a saved game file</translation>
    </message>
    <message>
        <source>неверная версия формата</source>
        <translation>wrong format version</translation>
    </message>
    <message>
        <source>файл записан более новой версией программы (формат %1, а эта программа читает формат %2)</source>
        <translation>the file was written by a newer version of the program (format %1, this program reads format %2)</translation>
    </message>
    <message>
        <source>история отмены, запись %1: не объект</source>
        <translation>undo history, record %1: not an object</translation>
    </message>
    <message>
        <source>поле «%1» не объект</source>
        <translation>field “%1” is not an object</translation>
    </message>
    <message>
        <source>история отмены, запись %1: изменение не подходит к записи перед ним</source>
        <translation>undo history, record %1: the change does not fit the record before it</translation>
    </message>
    <message>
        <source>нет поля «game»</source>
        <translation>no field “game”</translation>
    </message>
    <message>
        <source>нет поля «undo»</source>
        <translation>no field “undo”</translation>
    </message>
</context>
<context>
    <name>pelunda::Guide</name>
    <message>
        <source>Памятка ведущему не установлена (нет файла %1).</source>
        <translation>The host&apos;s guide is not installed (no file %1).</translation>
    </message>
    <message>
        <source>Памятку ведущему %1 не удалось открыть в браузере.</source>
        <translation>The host&apos;s guide %1 could not be opened in the browser.</translation>
    </message>
</context>
<context>
    <name>pelunda::HistoryWindow</name>
    <message>
        <source>Пелунда — история результатов</source>
        <translation>Pelunda — results history</translation>
    </message>
    <message>
        <source>История результатов</source>
        <translation>Results history</translation>
    </message>
    <message>
        <source>Прошедшие игры (отмеченные входят в итоги)</source>
        <translation>Past games (the ticked ones count in the totals)</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Минут</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>Первое место</source>
        <translation>First place</translation>
    </message>
    <message>
        <source>Результаты выбранной игры</source>
        <translation>Results of the chosen game</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Финиш через</source>
        <translation>Finished after</translation>
    </message>
    <message>
        <source>Итоги по командам за отмеченные игры</source>
        <translation>Totals by team for the ticked games</translation>
    </message>
    <message>
        <source>Игр</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Первых мест</source>
        <translation>First places</translation>
    </message>
    <message>
        <source>Сумма точек</source>
        <translation>Points in all</translation>
    </message>
    <message>
        <source>Среднее место</source>
        <translation>Average place</translation>
    </message>
    <message>
        <source>Удалить выбранную игру</source>
        <translation>Delete the chosen game</translation>
    </message>
    <message>
        <source>Сохранить всю историю в CSV</source>
        <translation>Save the whole history as CSV</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>История не читается: %1.</source>
        <translation>The history cannot be read: %1.</translation>
    </message>
    <message>
        <source>Удалить из истории игру %1 на поле %2?</source>
        <translation>Delete the game of %1 on board %2 from the history?</translation>
    </message>
    <message>
        <source>Игра не удалена: %1.</source>
        <translation>The game was not deleted: %1.</translation>
    </message>
    <message>
        <source>Сохранить историю</source>
        <translation>Save the history</translation>
    </message>
    <message>
        <source>Файл %1 не сохранён: %2.</source>
        <translation>The file %1 was not saved: %2.</translation>
    </message>
    <message>
        <source>История Пелунды.csv</source>
        <translation>Pelunda history.csv</translation>
    </message>
</context>
<context>
    <name>pelunda::Program</name>
    <message>
        <source>Язык меняется только между играми: закончите игру, и тогда язык можно будет сменить.</source>
        <translation>The language changes only between games: end the game, and then the language can be changed.</translation>
    </message>
    <message>
        <source>Команда %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Поля на диске изменились: эта игра идёт на прежнем поле, новое будет в выборе полей после неё.</source>
        <translation>The boards on disk have changed: this game goes on with the board as it was; the new one is in the board choice after it.</translation>
    </message>
</context>
<context>
    <name>pelunda::RemoteWindow</name>
    <message>
        <source>Пульт с телефона</source>
        <translation>Phone remote</translation>
    </message>
    <message>
        <source>Откройте на телефоне адрес или наведите камеру на код:</source>
        <translation>Open the address on the phone or point its camera at the code:</translation>
    </message>
    <message>
        <source>Телефон должен быть в той же сети Wi-Fi, что и этот компьютер. Если страница не открывается, школьная сеть может не пускать устройства друг к другу: подключите компьютер и телефон к одной точке доступа, например к раздаче интернета с телефона.</source>
        <translation>The phone must be on the same Wi-Fi network as this computer. If the page does not open, the school network may keep devices apart: connect the computer and the phone to one access point, for example to the phone&apos;s own hotspot.</translation>
    </message>
    <message>
        <source>&amp;Разрешить</source>
        <translation>&amp;Allow</translation>
    </message>
    <message>
        <source>&amp;Отклонить</source>
        <translation>&amp;Refuse</translation>
    </message>
    <message>
        <source>Телефоны-пульты:</source>
        <translation>Remote phones:</translation>
    </message>
    <message>
        <source>Пока ни одного.</source>
        <translation>None yet.</translation>
    </message>
    <message>
        <source>Выключить пульт</source>
        <translation>Turn the remote off</translation>
    </message>
    <message>
        <source>Пульт не включился: нет свободного порта.</source>
        <translation>The remote did not start: no free port.</translation>
    </message>
    <message>
        <source>Компьютер не подключён к сети: телефону не к чему подключиться.</source>
        <translation>The computer is not on a network: there is nothing for the phone to connect to.</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Отклонить и &amp;заблокировать адрес</source>
        <translation>Refuse and &amp;block the address</translation>
    </message>
    <message>
        <source>Кто-то подключается слишком часто: лишние подключения закрываются (%1 за 10 секунд). Разрешённые телефоны это не затрагивает.</source>
        <translation>Someone keeps connecting: the extra connections are closed (%1 in 10 seconds). The phones allowed are not affected.</translation>
    </message>
    <message>
        <source>Заблокированы до выключения пульта: %1</source>
        <translation>Blocked until the remote is turned off: %1</translation>
    </message>
    <message>
        <source>Телефон «%1» (адрес %2) просит стать пультом</source>
        <translation>Phone “%1” (address %2) asks to become a remote</translation>
    </message>
    <message>
        <source>Ждут ответа ещё: %1</source>
        <translation>Also waiting for an answer: %1</translation>
    </message>
</context>
<context>
    <name>pelunda::ResultsCsv</name>
    <message>
        <source>Место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Финиш через</source>
        <translation>Finished after</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Минут</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Сыграно</source>
        <translation>Played</translation>
    </message>
</context>
<context>
    <name>pelunda::SaveFile</name>
    <message>
        <source>это ссылка, а не файл; по ссылкам программа не читает</source>
        <translation>this is a link, not a file; the program does not read through links</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не файл</source>
        <translation>this is a pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это устройство или сокет, а не файл</source>
        <translation>this is a device or a socket, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>файл больше %1 МБ</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>папку %1 не удаётся создать</source>
        <translation>the folder %1 cannot be created</translation>
    </message>
</context>
<context>
    <name>pelunda::SharedBoardOpening</name>
    <message>
        <source>Поле от коллеги</source>
        <translation>A board from a colleague</translation>
    </message>
    <message>
        <source>Поля Пелунды (*.pelunda)</source>
        <translation>Pelunda boards (*.pelunda)</translation>
    </message>
    <message>
        <source>Поле из файла %1 не открыто: %2</source>
        <translation>The board of the file %1 was not opened: %2</translation>
    </message>
</context>
<context>
    <name>pelunda::SingleInstance</name>
    <message>
        <source>папку %1 не удалось создать: %2</source>
        <translation>the folder %1 could not be created: %2</translation>
    </message>
    <message>
        <source>%1 — не папка</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>папка %1 принадлежит другому пользователю</source>
        <translation>the folder %1 belongs to another user</translation>
    </message>
    <message>
        <source>папку %1 могут менять другие пользователи</source>
        <translation>other users can change the folder %1</translation>
    </message>
    <message>
        <source>файл блокировки %1 не удалось создать</source>
        <translation>the lock file %1 could not be created</translation>
    </message>
    <message>
        <source>Пелунда уже запущена (процесс %1), но не отвечает</source>
        <translation>Pelunda is already running (process %1) but does not answer</translation>
    </message>
    <message>
        <source>Пелунда не запущена: %1.</source>
        <translation>Pelunda did not start: %1.</translation>
    </message>
    <message>
        <source>Пелунда</source>
        <translation>Pelunda</translation>
    </message>
</context>
<context>
    <name>pelunda::SlotColours</name>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Оранжевый</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Темно-зеленый</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Pink</translation>
    </message>
</context>
<context>
    <name>pelunda::TeamPanel</name>
    <message>
        <source>Команда: %1</source>
        <translation>Team: %1</translation>
    </message>
    <message>
        <source>Название команды, %1</source>
        <translation>Team name, %1</translation>
    </message>
</context>
</TS>
