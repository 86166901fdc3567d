#pragma once
// The table of the host's commands: every command once, with all that the program says about
// it. The windows' actions and menus, the F1 key list, the phone's names and its dispatch, and
// the key tables of the guide and the manual pages are all made from these rows.
//
//   id, name      the command, and its name in the code (its action is "<name>_Action")
//   text          its text: the action's, shown where a menu offers it
//   keys          the key that triggers it, as Qt writes a key sequence ("F5", "Ctrl+Z")
//   binding       who reads the key: a shortcut of both windows, or the keyboard play, which
//                 reads digits, the minus and Esc itself (they depend on a selection, and
//                 typed into a box they stay text)
//   list...       its line in the key list: the keys in words where they are not one key, the
//                 text after the dash, whether it shares the previous line, a note under it
//   phoneName     the name the phone's page sends, or none: no other name reaches a command
//   takes, call   the arguments it takes and the call on the model; no call for the
//                 program's own commands, whose owner (a view, the program) binds a handler to
//                 the row's action
//   offered       when the model offers it now (the phase and the game as they stand; the
//                 arguments may still be refused); the action is enabled then and only then.
//                 A program's own row has none (its owner says), unless the model's phase is
//                 all it takes: opening a shared board is offered in set-up
//
// Adding a command: an id, a row, the model's method, their tests and the translations; the
// menus name the ids they show, in their order; tools/update_key_tables.sh then writes the key
// tables of the guides and manual pages anew.

#include <QString>
#include <array>
#include <span>

namespace pelunda {

class Game;
enum class Verdict;

enum class CommandId {
    KeyList,
    Guide,
    Rules,
    TogglePause,
    End,
    AddTime,
    TakeAwayTime,
    NextScreen,
    Mute,
    BackRowView,
    PhoneRemote,
    FullScreen,
    HostWindow,
    Undo,
    SaveResults,
    History,
    NewGameWithSameTeams,
    SelectTeam,
    Move,
    StepBack,
    DropSelection,
    Start,
    Pause,
    Resume,
    Message,
    OpenBoard,
    Language,
};

enum class KeyBinding {
    None,      // no key
    Shortcut,  // an action's shortcut, from either window, also while the console is hidden
    Typed      // read by the keyboard play, outside the text boxes
};

// Where its line of the key list goes.
enum class ListPlace {
    OwnLine,
    SameLine,  // after the previous row's, behind a comma
    NewGroup   // after an empty line
};

// What a command takes besides the game.
enum class Takes {
    Nothing,
    Slot,          // a team's slot, 0 to 9
    SlotAndSteps,  // a slot and the steps: 1 to 4, or kStepBack
    Minutes,       // at least 1
    Text           // the message to the room
};

struct CommandArguments {
    int slot = 0;
    int steps = 0;
    int minutes = 0;
    QString text;
};

struct Command {
    CommandId id;
    const char* name;
    const char* text;  // the source texts are of the context "pelunda::Commands"
    const char* keys = nullptr;
    KeyBinding binding = KeyBinding::None;
    const char* keysInWords = nullptr;
    const char* listText = nullptr;
    ListPlace listPlace = ListPlace::OwnLine;
    const char* listNote = nullptr;
    bool checkable = false;             // on or off, as its menu item shows
    bool shownOnlyWhenOffered = false;  // out of the menus while not offered
    const char* phoneName = nullptr;
    Takes takes = Takes::Nothing;
    Verdict (*call)(Game& game, const CommandArguments& arguments) = nullptr;
    bool (*offered)(const Game& game) = nullptr;  // none: always, or as its owner says
    // The arguments its key gives; none for a command that takes nothing.
    CommandArguments (*keyArguments)(const Game& game) = nullptr;
};

// Every row, in the order of the key list.
std::span<const Command> Commands();
const Command& CommandOf(CommandId id);
// The row of a name the phone's page sends; nothing for any other text.
const Command* CommandOfPhoneName(const QString& name);

// The command called on the game, as a key, the phone or a test gives it; refused as
// NotOffered where the row calls nothing.
Verdict RunCommand(Game& game, CommandId id, const CommandArguments& arguments = {});
// Whether the model offers the command now; a program's own command is the owner's to say.
bool Offered(const Game& game, CommandId id);

// Its text in the interface's language.
QString CommandText(const Command& command);

// The items of the windows' context menus, in their order.
inline constexpr std::array kConsoleMenu{
    CommandId::Undo,
    CommandId::NewGameWithSameTeams,
    CommandId::OpenBoard,
    CommandId::PhoneRemote,
    CommandId::Guide,
    CommandId::BackRowView,
    CommandId::Language,
    CommandId::Mute,
    CommandId::SaveResults,
    CommandId::History,
    // Last, after the items the host already knows by their place.
    CommandId::NextScreen,
};
inline constexpr std::array kBoardMenu{
    CommandId::NewGameWithSameTeams,
    CommandId::PhoneRemote,
    CommandId::BackRowView,
    CommandId::Language,
    CommandId::Mute,
    CommandId::SaveResults,
    CommandId::History,
    CommandId::NextScreen,
};

}  // namespace pelunda
