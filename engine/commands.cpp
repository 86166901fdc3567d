/*
 * Holds the host's commands as one constant table and finds its rows by id or by phone name. A row
 * pairs texts and keys with up to three functions: one calls the model, one says whether the model
 * offers the command, one works out the arguments a key press gives. RunCommand and Offered look
 * the row up and go through these pointers, while the Game passed in keeps the state and gives the
 * verdict. The two are independent: RunCommand does not ask Offered first, so a refusal in the
 * wrong phase has to come from the Game method itself.
 */
#include "engine/commands.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/game.h"

namespace pelunda {

namespace {

// True in a pause as well as while the clock runs, so rows that use it, such as End, AddTime and
// Message, stay offered during a pause. Set-up and the finished game give false.
bool InGame(const Game& game) {
    return game.Phase() == GamePhase::Running || game.Phase() == GamePhase::Paused;
}

// The minutes a time key changes: the spinner's, and one while it shows 0, as it does after the
// start: a key that did nothing would leave the host wondering whether it was pressed.
CommandArguments SpinnerMinutes(const Game& game) {
    // Slot, steps and text keep their defaults, since the two time rows read nothing but the
    // minutes.
    CommandArguments arguments;
    // A spinner at 5 gives 5, at 0 gives 1. The blank flag is not looked at: after SetMinutes(5,
    // true) the key still gives 5.
    arguments.minutes = std::max(1, game.Minutes());
    return arguments;
}

// The teams' moves are offered while the clock runs: a pause holds them.
bool Running(const Game& game) {
    // The Pause row uses this too, so a game already paused is offered Resume and not a second
    // Pause.
    return game.Phase() == GamePhase::Running;
}

// Must equal the context written in the QT_TRANSLATE_NOOP calls below. Qt looks a translation up
// by context and source text together, so with a different context CommandText would return the
// Russian source unchanged. The rows repeat the literal because lupdate reads the source text and
// cannot follow a constant.
constexpr const char* kContext = "pelunda::Commands";

// Designated initialisers must follow the order in which Command declares its fields; a field left
// out keeps its default there, mostly null. The array takes its size from the rows, so adding one
// needs no count. The lambdas capture nothing, which lets them convert to the plain function
// pointers of Command. Take care with the pause rows: the id TogglePause has the name "Pause",
// while the id Pause has the name "PauseGame". The toggle has no phone name; the phone's "pause"
// and "resume" reach the two one-way rows, so sending the same one twice cannot flip the game
// back.
constexpr std::array kRows{
    Command{
        .id = CommandId::KeyList,
        .name = "KeyList",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Список клавиш"),
        .keys = "F1",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "этот список (Esc — закрыть)"),
    },
    Command{
        .id = CommandId::Guide,
        .name = "Guide",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Справка"),
        .keys = "Shift+F1",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "памятка ведущему (справка)"),
    },
    Command{
        .id = CommandId::Rules,
        .name = "Rules",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Правила игры"),
        .keys = "F2",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "правила игры или игровое поле"),
        .phoneName = "rules",
        .call = [](Game& game, const CommandArguments&) { return game.ToggleRules(); },
        .offered = [](const Game& game) { return game.Rules() != RulesView::Blocked; },
    },
    Command{
        .id = CommandId::TogglePause,
        .name = "Pause",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Пауза"),
        .keys = "F3",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "пауза или продолжение игры"),
        .call = [](Game& game, const CommandArguments&) { return game.TogglePause(); },
        .offered = InGame,
    },
    Command{
        .id = CommandId::End,
        .name = "End",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Закончить игру"),
        .keys = "F4",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "закончить игру"),
        .phoneName = "end",
        .call = [](Game& game, const CommandArguments&) { return game.End(); },
        .offered = InGame,
    },
    Command{
        .id = CommandId::AddTime,
        .name = "AddTime",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Добавить время"),
        .keys = "F5",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "добавить время"),
        .phoneName = "addTime",
        .takes = Takes::Minutes,
        .call = [](Game& game,
                   const CommandArguments& given) { return game.AddTime(given.minutes); },
        .offered = InGame,
        .keyArguments = SpinnerMinutes,
    },
    Command{
        .id = CommandId::TakeAwayTime,
        .name = "TakeAwayTime",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Отнять время"),
        .keys = "F6",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "отнять время"),
        .listPlace = ListPlace::SameLine,
        .listNote = QT_TRANSLATE_NOOP("pelunda::Commands",
                                      "(на минуты пульта, на одну минуту, если там 0)"),
        .phoneName = "takeAwayTime",
        .takes = Takes::Minutes,
        .call = [](Game& game,
                   const CommandArguments& given) { return game.TakeAwayTime(given.minutes); },
        .offered = InGame,
        .keyArguments = SpinnerMinutes,
    },
    Command{
        .id = CommandId::NextScreen,
        .name = "NextScreen",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Окно игры на следующий экран"),
        .keys = "F7",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "окно игры на следующий экран"),
    },
    Command{
        .id = CommandId::Mute,
        .name = "Mute",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Без звука"),
        .keys = "F8",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "звук выключить или включить"),
        .checkable = true,
    },
    Command{
        .id = CommandId::BackRowView,
        .name = "BackRowView",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Вид для задних рядов"),
        .keys = "F9",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands",
                                      "вид для задних рядов (крупные названия, номера команд)"),
        .checkable = true,
    },
    Command{
        .id = CommandId::PhoneRemote,
        .name = "PhoneRemote",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Пульт с телефона"),
        .keys = "F10",
        .binding = KeyBinding::Shortcut,
        .listText =
            QT_TRANSLATE_NOOP("pelunda::Commands", "пульт с телефона (включить или выключить)"),
        .checkable = true,
    },
    Command{
        .id = CommandId::FullScreen,
        .name = "FullScreen",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Полноэкранный режим"),
        .keys = "F11",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "полноэкранный режим окна игры"),
        .call =
            [](Game& game, const CommandArguments&) {
                // The new value is the opposite of the current one, so SetFullScreen does not take
                // its early return and emits fullScreenChanged on each call. The row has no
                // offered function, which makes the command available in set-up and after the end
                // too.
                game.SetFullScreen(!game.FullScreen());
                // SetFullScreen returns nothing and cannot refuse, so the verdict is supplied
                // here.
                return Verdict::Done;
            },
    },
    Command{
        .id = CommandId::HostWindow,
        .name = "HostWindow",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Скрыть или показать пульт"),
        .keys = "F12",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "скрыть или показать пульт"),
    },
    Command{
        .id = CommandId::Undo,
        .name = "Undo",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Отменить последний ход"),
        .keys = "Ctrl+Z",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "отменить последний ход"),
        .phoneName = "undo",
        .call = [](Game& game, const CommandArguments&) { return game.Undo(); },
        .offered = [](const Game& game) { return game.CanUndo(); },
    },
    Command{
        .id = CommandId::SaveResults,
        .name = "SaveResults",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Сохранить результаты…"),
        .keys = "Ctrl+S",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "сохранить результаты"),
    },
    Command{
        .id = CommandId::History,
        .name = "History",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "История результатов…"),
        .keys = "Ctrl+H",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "история результатов"),
    },
    Command{
        .id = CommandId::NewGameWithSameTeams,
        .name = "NewGame",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Новая игра с теми же командами"),
        .keys = "Ctrl+N",
        .binding = KeyBinding::Shortcut,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands",
                                      "новая игра с теми же командами (после результатов)"),
        .shownOnlyWhenOffered = true,
        .call = [](Game& game, const CommandArguments&) { return game.NewGameWithSameTeams(); },
        .offered = [](const Game& game) { return game.Finished(); },
    },
    Command{
        .id = CommandId::SelectTeam,
        .name = "SelectTeam",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Выбрать команду"),
        .binding = KeyBinding::Typed,
        .keysInWords = QT_TRANSLATE_NOOP("pelunda::Commands", "1 … 9, 0"),
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "выбрать команду (0 — десятая)"),
        .listPlace = ListPlace::NewGroup,
        .takes = Takes::Slot,
    },
    Command{
        .id = CommandId::Move,
        .name = "Move",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Ход"),
        .binding = KeyBinding::Typed,
        .keysInWords = QT_TRANSLATE_NOOP("pelunda::Commands", "затем 1 … 4"),
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "ход"),
        .phoneName = "move",
        .takes = Takes::SlotAndSteps,
        .call = [](Game& game,
                   const CommandArguments& given) { return game.Move(given.slot, given.steps); },
        .offered = Running,
    },
    Command{
        .id = CommandId::StepBack,
        .name = "StepBack",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Шаг назад"),
        .keys = "-",
        .binding = KeyBinding::Typed,
        .keysInWords = QT_TRANSLATE_NOOP("pelunda::Commands", "«-»"),
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "шаг назад"),
        .listPlace = ListPlace::SameLine,
        .takes = Takes::Slot,
        .call = [](Game& game,
                   const CommandArguments& given) { return game.Move(given.slot, kStepBack); },
        .offered = Running,
    },
    Command{
        .id = CommandId::DropSelection,
        .name = "DropSelection",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Отменить выбор"),
        .keys = "Esc",
        .binding = KeyBinding::Typed,
        .listText = QT_TRANSLATE_NOOP("pelunda::Commands", "отменить выбор"),
    },
    Command{
        .id = CommandId::Start,
        .name = "Start",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Начать игру"),
        .phoneName = "start",
        .call = [](Game& game, const CommandArguments&) { return game.Start(); },
        .offered =
            [](const Game& game) {
                // Both tests are needed. RefreshTimeOffers updates the readiness during set-up
                // alone, so a Nothing reached there can outlast the set-up and would offer a start
                // in the middle of a game.
                return game.InSetUp() && game.StartReadiness() == StartNeeds::Nothing;
            },
    },
    Command{
        .id = CommandId::Pause,
        .name = "PauseGame",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Пауза игры"),
        .phoneName = "pause",
        .call = [](Game& game, const CommandArguments&) { return game.Pause(); },
        .offered = Running,
    },
    Command{
        .id = CommandId::Resume,
        .name = "ResumeGame",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Продолжить игру"),
        .phoneName = "resume",
        .call = [](Game& game, const CommandArguments&) { return game.Resume(); },
        .offered = [](const Game& game) { return game.Paused(); },
    },
    Command{
        .id = CommandId::Message,
        .name = "Message",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Вывести сообщение на экран"),
        .phoneName = "message",
        .takes = Takes::Text,
        .call = [](Game& game,
                   const CommandArguments& given) { return game.SendMessage(given.text); },
        .offered = InGame,
    },
    Command{
        .id = CommandId::OpenBoard,
        .name = "OpenBoard",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Открыть поле…"),
        .shownOnlyWhenOffered = true,
        .offered = [](const Game& game) { return game.InSetUp(); },
    },
    Command{
        .id = CommandId::Language,
        .name = "Language",
        .text = QT_TRANSLATE_NOOP("pelunda::Commands", "Язык: Русский / English"),
    },
};

}  // namespace

// The rows have static storage and are constant, so the span, and the references and pointers to
// rows that the lookups below return, stay valid for the whole run and need no copy.
std::span<const Command> Commands() {
    return kRows;
}

// A linear search whose result is dereferenced without comparing it with end(). The precondition
// is therefore that the id has a row: add the row together with the enum value. If two rows shared
// an id, the first would be returned.
const Command& CommandOf(CommandId id) {
    // Every id has its row (the table's test holds it).
    return *std::find_if(kRows.begin(), kRows.end(),
                         [id](const Command& row) { return row.id == id; });
}

// The match is exact and case-sensitive: "addTime" finds the AddTime row, "AddTime" finds nothing.
// A row without a phone name, such as Mute, cannot be reached this way, so giving a row a
// phoneName is what opens it to the phone. Callers must test the result for null before using it.
const Command* CommandOfPhoneName(const QString& name) {
    for (const Command& row : kRows) {
        // The null test has to come first. A QLatin1String made from null is empty and would equal
        // an empty name, so without the test an empty name would return the KeyList row.
        if (row.phoneName != nullptr && name == QLatin1String(row.phoneName))
            return &row;
    }
    return nullptr;
}

// The arguments go to the row's function as given: nothing here checks them against the row's
// takes, and keyArguments is not consulted. A caller acting for a key must evaluate keyArguments
// itself; with the default arguments AddTime would be called with 0 minutes.
Verdict RunCommand(Game& game, CommandId id, const CommandArguments& arguments) {
    const Command& row = CommandOf(id);
    // KeyList, Mute and the other rows without a call end in NotOffered and leave the game
    // untouched; their work is done by the handler bound to the action.
    return row.call != nullptr ? row.call(game, arguments) : Verdict::NotOffered;
}

// True here does not promise that RunCommand will succeed. SelectTeam has neither function, so it
// counts as offered while RunCommand answers NotOffered, and Move is offered while the clock runs
// although a particular slot or number of steps may still be refused.
bool Offered(const Game& game, CommandId id) {
    const Command& row = CommandOf(id);
    // A missing function means no objection from the model, as with Guide or FullScreen. The null
    // test must stay on the left, since the pointer is called on the right.
    return row.offered == nullptr || row.offered(game);
}

// Translates at each call and stores nothing, so a caller that asks again after a change of
// language gets the new text. It covers the action's text alone; listText, listNote and
// keysInWords are in the same context but need their own lookup.
QString CommandText(const Command& command) {
    return QCoreApplication::translate(kContext, command.text);
}

}  // namespace pelunda
