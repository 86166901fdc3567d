// The table of commands on its own: every row whole and each id, name, key and phone name once;
// keys that Qt reads as the list writes them; no program's own row within the phone's reach;
// and each row that calls the model reaching it, refused wherever the row says the model does
// not offer it.

#include <QKeySequence>
#include <QSet>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "engine/commands.h"
#include "engine/game.h"
#include "engine/key_list.h"

namespace pelunda::testing {
namespace {

std::string NameOf(const Command& row) {
    return row.name;
}

// Rule: each id has one row, and a row has a name and a text; a row in the list has its keys.
TEST(CommandTable, EveryRowIsWholeAndEveryIdHasOne) {
    std::set<int> ids;
    QSet<QString> names;
    for (const Command& row : Commands()) {
        SCOPED_TRACE(NameOf(row));
        EXPECT_TRUE(ids.insert(static_cast<int>(row.id)).second) << "a second row of its id";
        ASSERT_NE(row.name, nullptr);
        EXPECT_FALSE(names.contains(QLatin1String(row.name))) << "a second row of its name";
        names.insert(QLatin1String(row.name));
        ASSERT_NE(row.text, nullptr);
        EXPECT_FALSE(CommandText(row).trimmed().isEmpty());
        EXPECT_EQ(&CommandOf(row.id), &row);
        // A key is in the key list, and a line of the list names keys.
        const bool hasKeys = row.keys != nullptr || row.keysInWords != nullptr;
        EXPECT_EQ(row.binding != KeyBinding::None, hasKeys);
        EXPECT_EQ(row.listText != nullptr, hasKeys);
        if (row.listText != nullptr) {
            EXPECT_FALSE(KeysAsWritten(row).isEmpty());
        }
    }
    // The ids run without a gap from the first to the last.
    EXPECT_EQ(static_cast<int>(ids.size()), static_cast<int>(CommandId::Language) + 1);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(CommandId::Language));
}

// Rule: a key is read by Qt as the list writes it, and no two rows share one.
TEST(CommandTable, KeysAreQtKeysAndEachIsOnce) {
    QSet<QString> keys;
    for (const Command& row : Commands()) {
        if (row.keys == nullptr)
            continue;
        SCOPED_TRACE(NameOf(row));
        const QString written = QString::fromLatin1(row.keys);
        const QKeySequence sequence(written, QKeySequence::PortableText);
        EXPECT_EQ(sequence.count(), 1) << "one key, not a sequence";
        EXPECT_NE(sequence[0].key(), Qt::Key_unknown);
        EXPECT_EQ(sequence.toString(QKeySequence::PortableText), written);
        EXPECT_FALSE(keys.contains(written)) << written.toStdString() << " twice";
        keys.insert(written);
        if (row.binding == KeyBinding::Shortcut) {
            EXPECT_EQ(row.keysInWords, nullptr) << "a shortcut's key is written as Qt writes it";
        }
    }
    EXPECT_GE(keys.size(), 18);
}

// Rule: only a row that calls the model has a phone name, each once; what a key gives the call
// is what the row takes.
TEST(CommandTable, PhoneNamesAndArgumentsAreTheModels) {
    QSet<QString> phoneNames;
    for (const Command& row : Commands()) {
        SCOPED_TRACE(NameOf(row));
        if (row.phoneName != nullptr) {
            EXPECT_NE(row.call, nullptr) << "a phone name reaches a command of the program";
            const QString name = QLatin1String(row.phoneName);
            EXPECT_FALSE(phoneNames.contains(name));
            phoneNames.insert(name);
            EXPECT_EQ(CommandOfPhoneName(name), &row);
        }
        // A shortcut that calls the model gives it what the row takes.
        if (row.binding == KeyBinding::Shortcut && row.call != nullptr) {
            EXPECT_EQ(row.keyArguments != nullptr, row.takes != Takes::Nothing);
        }
        // Opening a shared board is the program's, offered by the model's phase alone.
        if (row.call == nullptr && row.id != CommandId::OpenBoard) {
            EXPECT_EQ(row.offered, nullptr) << "the program's own offer is its owner's";
        }
    }
    EXPECT_EQ(phoneNames.size(), 10);
    for (const char* stranger :
         {"", "Undo", "UNDO", "mute", "Mute", "language", "undo ", "move\n"}) {
        EXPECT_EQ(CommandOfPhoneName(QString::fromUtf8(stranger)), nullptr) << stranger;
    }
}

// Rule: the menus name rows that have actions, each once.
TEST(CommandTable, MenusNameEachRowOnce) {
    for (const auto& menu : {std::vector<CommandId>(kConsoleMenu.begin(), kConsoleMenu.end()),
                             std::vector<CommandId>(kBoardMenu.begin(), kBoardMenu.end())}) {
        std::set<CommandId> seen(menu.begin(), menu.end());
        EXPECT_EQ(seen.size(), menu.size());
        for (CommandId id : menu) {
            EXPECT_NE(CommandOf(id).binding, KeyBinding::Typed) << NameOf(CommandOf(id));
        }
    }
}

// The game in one of the states a host meets, built anew for each command tried on it.
class CommandsOnTheModel : public ::testing::Test {
  protected:
    struct Built {
        std::unique_ptr<GameState> state = std::make_unique<GameState>();
        std::unique_ptr<Game> game = std::make_unique<Game>(*state);
    };
    using Builder = std::function<void(Game&)>;

    static void Rest(Game& game) {
        for (int i = 0; i < 2000 && game.Animating(); ++i)
            game.AnimationTick();
    }
    static void Ready(Game& game) {
        for (int t : {0, 1}) {
            game.TypeName(t, QStringLiteral("Команда %1").arg(t + 1));
            ASSERT_EQ(game.Register(t), Verdict::Done);
        }
        ASSERT_EQ(game.SetMinutes(10), Verdict::Done);
    }
    // Running, every token at rest, slot 0 two points on (so that it can step back).
    static void Running(Game& game) {
        Ready(game);
        ASSERT_EQ(game.Start(), Verdict::Done);
        ASSERT_EQ(game.Move(0, 2), Verdict::Done);
        Rest(game);
    }
    static Built Build(const Builder& builder) {
        Built built;
        built.game->UseBoards(
            4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
        builder(*built.game);
        return built;
    }
    static CommandArguments Sample(const Command& row) {
        CommandArguments arguments;
        if (row.takes == Takes::Slot || row.takes == Takes::SlotAndSteps)
            arguments.slot = 0;
        if (row.takes == Takes::SlotAndSteps)
            arguments.steps = 1;
        if (row.takes == Takes::Minutes)
            arguments.minutes = 1;
        if (row.takes == Takes::Text)
            arguments.text = QStringLiteral("Тишина");
        return arguments;
    }
    // How many times the game told its followers that something changed.
    static int Signals(const std::vector<std::unique_ptr<QSignalSpy>>& spies) {
        int count = 0;
        for (const auto& spy : spies)
            count += static_cast<int>(spy->count());
        return count;
    }
    static std::vector<std::unique_ptr<QSignalSpy>> Listen(Game& game) {
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        spies.push_back(std::make_unique<QSignalSpy>(&game, &Game::changed));
        spies.push_back(std::make_unique<QSignalSpy>(&game, &Game::phaseChanged));
        spies.push_back(std::make_unique<QSignalSpy>(&game, &Game::rulesChanged));
        spies.push_back(std::make_unique<QSignalSpy>(&game, &Game::noticeChanged));
        spies.push_back(std::make_unique<QSignalSpy>(&game, &Game::teamChanged));
        spies.push_back(std::make_unique<QSignalSpy>(&game, &Game::fullScreenChanged));
        spies.push_back(std::make_unique<QSignalSpy>(&game, &Game::clockShown));
        return spies;
    }
};

// Rule: where a row says the model does not offer its command, the call is refused and the game
// is left as it was; where it says it does, the command with fitting arguments (slot 0 rests
// in every state of a game on) is done and the game says so; and every row that calls the model
// is done in some state.
TEST_F(CommandsOnTheModel, EachCallReachesTheModelWhereItIsOfferedOnly) {
    const std::vector<std::pair<const char*, Builder>> states = {
        {"an empty set-up", [](Game&) {}},
        {"a set-up ready to start", Ready},
        {"running at rest", Running},
        {"a token moving",
         [](Game& game) {
             Running(game);
             ASSERT_EQ(game.Move(1, 1), Verdict::Done);
         }},
        {"paused",
         [](Game& game) {
             Running(game);
             ASSERT_EQ(game.Pause(), Verdict::Done);
         }},
        {"the results",
         [](Game& game) {
             Running(game);
             ASSERT_EQ(game.End(), Verdict::Done);
         }},
    };
    std::set<CommandId> done;
    for (const Command& row : Commands()) {
        if (row.call == nullptr)
            continue;
        for (const auto& [what, builder] : states) {
            SCOPED_TRACE(NameOf(row) + " in " + what);
            Built built = Build(builder);
            Game& game = *built.game;
            const bool offered = Offered(game, row.id);
            const auto spies = Listen(game);
            const Verdict verdict = RunCommand(game, row.id, Sample(row));
            if (!offered) {
                EXPECT_NE(verdict, Verdict::Done) << "done where the row says it is not offered";
                EXPECT_EQ(Signals(spies), 0) << "a refused command changed the game";
            } else {
                EXPECT_EQ(verdict, Verdict::Done) << "offered, and refused";
            }
            if (verdict == Verdict::Done) {
                EXPECT_GT(Signals(spies), 0) << "done, and nothing changed";
                done.insert(row.id);
            }
        }
    }
    for (const Command& row : Commands()) {
        if (row.call != nullptr) {
            EXPECT_TRUE(done.contains(row.id)) << NameOf(row) << " was never done";
        }
    }
    EXPECT_GE(done.size(), 13U);
}

// Rule: a shared board is opened while the game is set up, and only then: its item is out of
// the menu otherwise; no key and no phone reach it.
TEST_F(CommandsOnTheModel, ASharedBoardIsOpenedInSetUpOnly) {
    const Command& row = CommandOf(CommandId::OpenBoard);
    EXPECT_EQ(row.call, nullptr);
    EXPECT_EQ(row.phoneName, nullptr);
    EXPECT_EQ(row.binding, KeyBinding::None);
    EXPECT_TRUE(row.shownOnlyWhenOffered);
    EXPECT_EQ(CommandText(row), QStringLiteral("Открыть поле…"));
    const std::vector<std::pair<Builder, bool>> states = {
        {[](Game&) {}, true},
        {Ready, true},
        {Running, false},
        {[](Game& game) {
             Running(game);
             ASSERT_EQ(game.Pause(), Verdict::Done);
         },
         false},
        {[](Game& game) {
             Running(game);
             ASSERT_EQ(game.End(), Verdict::Done);
         },
         false},
        {[](Game& game) {
             Running(game);
             ASSERT_EQ(game.End(), Verdict::Done);
             ASSERT_EQ(game.NewGameWithSameTeams(), Verdict::Done);
         },
         true},
    };
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        Built built = Build(states[i].first);
        EXPECT_EQ(Offered(*built.game, CommandId::OpenBoard), states[i].second);
        EXPECT_EQ(RunCommand(*built.game, CommandId::OpenBoard), Verdict::NotOffered);
    }
    EXPECT_NE(std::find(kConsoleMenu.begin(), kConsoleMenu.end(), CommandId::OpenBoard),
              kConsoleMenu.end());
    EXPECT_EQ(std::find(kBoardMenu.begin(), kBoardMenu.end(), CommandId::OpenBoard),
              kBoardMenu.end());
}

// Rule: a key gives the time change the spinner's minutes, and one minute while it shows 0.
TEST_F(CommandsOnTheModel, TheTimeKeysTakeTheSpinnersMinutesOrOne) {
    Built built = Build(Running);
    Game& game = *built.game;
    for (CommandId id : {CommandId::AddTime, CommandId::TakeAwayTime}) {
        const Command& row = CommandOf(id);
        ASSERT_NE(row.keyArguments, nullptr);
        ASSERT_EQ(game.SetMinutes(0), Verdict::Done);
        EXPECT_EQ(row.keyArguments(game).minutes, 1);
        ASSERT_EQ(game.SetMinutes(7), Verdict::Done);
        EXPECT_EQ(row.keyArguments(game).minutes, 7);
    }
}

}  // namespace
}  // namespace pelunda::testing
