// The game from the keyboard with the host's window out of the way: F12 hides and brings it
// back, digits select a team and make its moves, the function keys do what their buttons do,
// and keys typed into the boxes stay text there.

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <QTimer>
#include <random>

#include "app_fixture.h"
#include "views/captions.h"
#include "views/team_panel.h"
#include "widgets/border_label.h"

namespace pelunda::testing {
namespace {

class KeyboardPlayTest : public AppFixture {
  protected:
    // Presses a key in a window, as the host would with that window active.
    void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (window->isVisible() && QApplication::activeWindow() != window) {
            window->activateWindow();
            ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == window; }));
        }
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    void PressOnBoard(int key) { Press(board, key); }
    QWidget* Mark() { return board->findChild<QWidget*>(QStringLiteral("KeyboardSelectionMark")); }
    // The slot whose panel is marked as selected, or -1.
    int MarkedSlot() {
        QWidget* mark = Mark();
        if (mark == nullptr || mark->isHidden() || mark->parentWidget() == nullptr)
            return -1;
        const QString panel = mark->parentWidget()->objectName();
        return panel.startsWith(QStringLiteral("Teams_Grids_")) ? panel.back().digitValue() : -1;
    }
    static bool Offered(QAbstractButton* button) {
        return button->isVisibleTo(button->window()) && button->isEnabled();
    }
    // Registers a team with the keyboard: its name typed into the box (QTest types ASCII
    // only), then Enter.
    void RegisterByKeys(int slot, const QString& name) {
        NameBox(slot)->setFocus();
        QTest::keyClicks(NameBox(slot), name);
        QTest::keyClick(NameBox(slot), Qt::Key_Return);
    }
    void HideHostWindow() {
        PressOnBoard(Qt::Key_F12);
        ASSERT_TRUE(ControlWindow()->isHidden());
    }
    static int DigitKeyOf(int slot) { return slot == 9 ? Qt::Key_0 : Qt::Key_1 + slot; }
};

TEST_F(KeyboardPlayTest, WholeGameOfTenTeamsFromTheKeyboardWithTheHostsWindowHidden) {
    // Ten teams registered, the length typed and the game started from the keyboard; then the
    // host's window goes and the game is played to its results by digits alone, with pauses and
    // a time change on the way. Seeded: the seed is printed on failure.
    const unsigned seed = 20261220;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int slot = 0; slot < kTeamSlots; ++slot)
        RegisterByKeys(slot, QStringLiteral("Team %1").arg(slot + 1));
    Spinner()->setFocus();
    QTest::keyClick(Spinner(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Spinner(), QStringLiteral("45"));
    ASSERT_EQ(Spinner()->value(), 45);
    QPushButton* gameButton = Button(QStringLiteral("Game_Btn"));
    ASSERT_EQ(gameButton->text(), kStartGame);
    gameButton->setFocus();
    QTest::keyClick(gameButton, Qt::Key_Space);
    board->JoinBoardThread();
    ASSERT_EQ(gameButton->text(), kFinishGame);
    HideHostWindow();

    int moves = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<int> playing;
        for (int slot = 0; slot < kTeamSlots; ++slot) {
            for (int k = 0; k < 5; ++k) {
                if (Offered(TeamButton(slot, k))) {
                    playing.push_back(slot);
                    break;
                }
            }
        }
        if (playing.empty())
            break;
        const int slot = playing[random() % playing.size()];
        // Mostly the longest forward move offered, now and then any offered one (a step back
        // among them), so that the game reaches its end in a few hundred moves.
        std::vector<int> offered;
        for (int k = 0; k < 5; ++k) {
            if (Offered(TeamButton(slot, k)))
                offered.push_back(k);
        }
        int button = offered[random() % offered.size()];
        if (random() % 4 != 0) {
            for (int k : {3, 2, 1, 0}) {
                if (Offered(TeamButton(slot, k))) {
                    button = k;
                    break;
                }
            }
        }
        const int score = state.Teams_Scores[static_cast<size_t>(slot)];
        PressOnBoard(DigitKeyOf(slot));
        ASSERT_EQ(MarkedSlot(), slot);
        PressOnBoard(button == 4 ? Qt::Key_Minus : Qt::Key_1 + button);
        ASSERT_EQ(MarkedSlot(), -1) << "the move drops the selection";
        ASSERT_TRUE((&game->AnimationTimer())->isActive())
            << "slot " << slot << " button " << button;
        RunAnimation();
        ++moves;
        if (button != 4 && state.Teams_Scores[static_cast<size_t>(slot)] == score)
            ADD_FAILURE() << "a forward move left slot " << slot << " where it was";
        if (moves % 25 == 0) {
            PressOnBoard(Qt::Key_F3);
            EXPECT_TRUE(game->Paused());
            PressOnBoard(Qt::Key_F3);
            EXPECT_FALSE(game->Paused());
        }
        game->ClockTick();
        if (game->Finished())
            break;
    }
    EXPECT_GT(moves, 10);
    if (!game->Finished())
        game->ClockTick();  // every team on the last point: the clock ends the game
    ASSERT_TRUE(game->Finished()) << "after " << moves << " moves";
    EXPECT_TRUE(ControlWindow()->isHidden());
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        const QString result =
            Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_%1").arg(slot))->text();
        EXPECT_TRUE(result.endsWith(QStringLiteral(" место"))) << result.toStdString();
    }
    PressOnBoard(Qt::Key_F12);
    EXPECT_TRUE(ControlWindow()->isVisible());
}

TEST_F(KeyboardPlayTest, F12HidesTheHostsWindowAndBringsItBackWhereItWas) {
    // From the host's window and from the board window, both ways; the window comes back at
    // its place.
    QWidget* host = ControlWindow();
    host->move(120, 80);
    QApplication::processEvents();
    const QPoint where = host->pos();
    Press(host, Qt::Key_F12);
    EXPECT_TRUE(host->isHidden());
    PressOnBoard(Qt::Key_F12);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->pos(), where);
    PressOnBoard(Qt::Key_F12);
    EXPECT_TRUE(host->isHidden());
    PressOnBoard(Qt::Key_F12);
    EXPECT_TRUE(host->isVisible());
}

TEST_F(KeyboardPlayTest, FunctionKeysDoWhatTheirVisibleButtonsDo) {
    // Before the start the pause, finish and time buttons are not offered: their keys change
    // nothing. During the game each key acts as a click on its button.
    QPushButton* gameButton = Button(QStringLiteral("Game_Btn"));
    QPushButton* pause = Button(QStringLiteral("PauseGame_Btn"));
    const QString before = gameButton->text();
    for (int key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}) {
        PressOnBoard(key);
        EXPECT_EQ(gameButton->text(), before);
        EXPECT_TRUE(pause->isHidden());
        EXPECT_EQ(state.Time, 0);
    }
    StartWith({2, 7});
    SetMinutes(5);  // the amount of a time change

    // F5 adds what a click on "Добавить время" adds; F6 takes away what its click takes away.
    const auto time = state.Time;
    Click(Button(QStringLiteral("IncTime")));
    const auto byClick = state.Time - time;
    PressOnBoard(Qt::Key_F5);
    EXPECT_NE(byClick, 0);
    EXPECT_EQ(state.Time - time, 2 * byClick);
    const auto afterAdding = state.Time;
    Click(Button(QStringLiteral("DecTime")));
    const auto byTakingClick = state.Time - afterAdding;
    PressOnBoard(Qt::Key_F6);
    EXPECT_NE(byTakingClick, 0);
    EXPECT_EQ(state.Time - afterAdding, 2 * byTakingClick);

    // With the host's window hidden the keys act the same.
    HideHostWindow();
    PressOnBoard(Qt::Key_F2);
    EXPECT_EQ(Button(QStringLiteral("ShowRules_Btn"))->text(), kShowBoard);
    PressOnBoard(Qt::Key_F2);
    EXPECT_EQ(Button(QStringLiteral("ShowRules_Btn"))->text(), kShowRules);
    const auto hiddenTime = state.Time;
    PressOnBoard(Qt::Key_F5);
    EXPECT_EQ(state.Time - hiddenTime, byClick);

    PressOnBoard(Qt::Key_F3);
    EXPECT_EQ(pause->text(), kResume);
    EXPECT_FALSE(game->ClockRunning());
    PressOnBoard(Qt::Key_F3);
    EXPECT_EQ(pause->text(), kPause);
    EXPECT_TRUE(game->ClockRunning());

    PressOnBoard(Qt::Key_F4);
    EXPECT_TRUE(game->Finished());
    EXPECT_EQ(gameButton->text(), kExit);
    PressOnBoard(Qt::Key_F4);  // "Выход" is not "Закончить игру": the program goes on
    EXPECT_EQ(gameButton->text(), kExit);
}

TEST_F(KeyboardPlayTest, OnlyOfferedMovesAreMadeAndAnyOtherKeyOrSilenceDropsTheSelection) {
    // On point 1 the fourth move and the step back are not offered: their keys make nothing and
    // end the selection, so that the team's digit pressed next selects it again rather than
    // moving it; Escape drops the selection, as do three seconds without a key.
    StartWith({0, 9});
    HideHostWindow();
    for (int key : {Qt::Key_4, Qt::Key_Minus}) {
        PressOnBoard(Qt::Key_0);
        EXPECT_EQ(MarkedSlot(), 9);
        EXPECT_TRUE(Mark()->isVisibleTo(ControlWindow()));
        PressOnBoard(key);
        EXPECT_FALSE((&game->AnimationTimer())->isActive());
        EXPECT_EQ(state.Teams_Scores[9], 1);
        EXPECT_EQ(MarkedSlot(), -1) << "a move not offered keeps the selection";
    }
    // The room's "3, 4, 3": the last 3 selects slot 2 again, it does not move slot 0 by three.
    PressOnBoard(Qt::Key_1);
    PressOnBoard(Qt::Key_4);
    PressOnBoard(Qt::Key_1);
    EXPECT_FALSE((&game->AnimationTimer())->isActive());
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(MarkedSlot(), 0);
    PressOnBoard(Qt::Key_Escape);
    EXPECT_EQ(MarkedSlot(), -1);
    PressOnBoard(Qt::Key_2);  // no team selected: "2" selects slot 1, which is not in the game
    EXPECT_EQ(MarkedSlot(), -1);
    EXPECT_FALSE((&game->AnimationTimer())->isActive());

    PressOnBoard(Qt::Key_1);
    ASSERT_EQ(MarkedSlot(), 0);
    auto* silence = board->findChild<QTimer*>(QStringLiteral("KeyboardSelectionTimer"));
    ASSERT_NE(silence, nullptr);
    EXPECT_EQ(silence->interval(), 3000);
    EXPECT_TRUE(silence->isActive());
    EXPECT_TRUE(ProcessEventsUntil([&] { return MarkedSlot() == -1; }, 4000));
    // The keypad's minus steps back like the main one.
    PressOnBoard(Qt::Key_1);
    PressOnBoard(Qt::Key_3);
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[0], 4);
    PressOnBoard(Qt::Key_1);
    Press(board, Qt::Key_Minus, Qt::KeypadModifier);
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[0], 3);
}

TEST_F(KeyboardPlayTest, KeysTypedIntoBoxesStayTextThere) {
    // Digits and minus in a name box, the spinner and the message box are text, not moves; the
    // selection is not touched.
    NameBox(4)->setFocus();
    QTest::keyClicks(NameBox(4), QStringLiteral("5-B 1"));
    EXPECT_EQ(NameBox(4)->text(), QStringLiteral("5-B 1"));
    StartWith({4, 5});
    Spinner()->setFocus();
    QTest::keyClick(Spinner(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Spinner(), QStringLiteral("7"));
    EXPECT_EQ(Spinner()->value(), 7);
    EXPECT_EQ(MarkedSlot(), -1);
    auto* message = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    message->setFocus();
    QTest::keyClicks(message, QStringLiteral("5 min - 2"));
    EXPECT_EQ(message->text(), QStringLiteral("5 min - 2"));
    EXPECT_EQ(MarkedSlot(), -1);
    EXPECT_FALSE((&game->AnimationTimer())->isActive());
}

TEST_F(KeyboardPlayTest, F1ShowsTheWholeKeyListOverTheWindowTheHostSees) {
    // The list covers the host's window and names every key; F1 or Escape closes it. With the
    // host's window hidden it covers the board window, and the host's window stays hidden.
    Press(ControlWindow(), Qt::Key_F1);
    auto* list = Find<QLabel>(board, QStringLiteral("KeyList_Label"));
    EXPECT_EQ(list->window(), ControlWindow());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), ControlWindow()->rect());
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F8", "F11", "F12", "Esc", "Ctrl+Z",
                            "Ctrl+S", "Ctrl+H"})
        EXPECT_TRUE(list->text().contains(QString::fromLatin1(key))) << key;
    Press(ControlWindow(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    HideHostWindow();
    PressOnBoard(Qt::Key_F1);
    EXPECT_TRUE(ControlWindow()->isHidden());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->window(), static_cast<QWidget*>(board));
    EXPECT_EQ(list->geometry(), board->rect());
    PressOnBoard(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(ControlWindow()->isHidden());
    PressOnBoard(Qt::Key_F1);
    EXPECT_TRUE(list->isVisible());
    PressOnBoard(Qt::Key_F1);
    EXPECT_FALSE(list->isVisible());
    // Back on the host's window once that is shown again.
    PressOnBoard(Qt::Key_F12);
    Press(ControlWindow(), Qt::Key_F1);
    EXPECT_EQ(list->window(), ControlWindow());
    EXPECT_TRUE(list->isVisible());
}

TEST_F(KeyboardPlayTest, TheSelectedTeamIsMarkedOnItsPlateOfTheBoardWindow) {
    // The host who hid the host's window sees the selection on the board: the team's plate is
    // framed until the move, Escape or another team's digit.
    StartWith({2, 7});
    HideHostWindow();
    auto plateMark = [&]() -> QWidget* {
        for (auto* mark : board->findChildren<QWidget*>(QStringLiteral("BoardSelectionMark"))) {
            if (mark->isVisible())
                return mark;
        }
        return nullptr;
    };
    EXPECT_EQ(plateMark(), nullptr);
    PressOnBoard(Qt::Key_3);
    ASSERT_NE(plateMark(), nullptr);
    EXPECT_EQ(plateMark()->parentWidget()->objectName(), QStringLiteral("TeamsRes_Label_2"));
    EXPECT_EQ(plateMark()->geometry(), plateMark()->parentWidget()->rect());
    PressOnBoard(Qt::Key_8);
    ASSERT_NE(plateMark(), nullptr);
    EXPECT_EQ(plateMark()->parentWidget()->objectName(), QStringLiteral("TeamsRes_Label_7"));
    PressOnBoard(Qt::Key_Escape);
    EXPECT_EQ(plateMark(), nullptr);
    PressOnBoard(Qt::Key_3);
    PressOnBoard(Qt::Key_2);
    EXPECT_EQ(plateMark(), nullptr) << "the move ends the selection";
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[2], 3);
}

TEST_F(KeyboardPlayTest, F5AndF6WithTheSpinnerAtZeroChangeTheTimeByOneMinute) {
    // After the start the spinner stands at 0; its buttons then change nothing, the keys one
    // minute, which is what a click does at 1.
    StartWith({1, 4});
    SetMinutes(1);
    const auto time = state.Time;
    Click(Button(QStringLiteral("IncTime")));
    const auto oneMinute = state.Time - time;
    ASSERT_GT(oneMinute, 0);
    SetMinutes(0);
    HideHostWindow();
    struct Case {
        int key;
        int sign;
    };
    for (const Case& c : {Case{Qt::Key_F5, +1}, Case{Qt::Key_F6, -1}, Case{Qt::Key_F5, +1}}) {
        const auto before = state.Time;
        PressOnBoard(c.key);
        EXPECT_EQ(state.Time - before, c.sign * oneMinute) << "key " << c.key;
    }
}

TEST_F(KeyboardPlayTest, EveryActionKeyWorksFromTheBoardWindowWithTheHostsWindowHidden) {
    // F8 mutes and unmutes from the board window; the results' and the history's keys are
    // actions of the board window too, so a hidden host's window does not take them away.
    HideHostWindow();
    auto* mute = board->findChild<QAction*>(QStringLiteral("Mute_Action"));
    ASSERT_NE(mute, nullptr);
    const bool muted = mute->isChecked();
    PressOnBoard(Qt::Key_F8);
    EXPECT_NE(mute->isChecked(), muted);
    PressOnBoard(Qt::Key_F8);
    EXPECT_EQ(mute->isChecked(), muted);
    for (const char* name : {"Mute_Action", "SaveResults_Action", "History_Action"}) {
        auto* action = board->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(board->actions().contains(action)) << name;
        EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut) << name;
    }
    // Full screen from the board window, the host's window hidden, both ways.
    const bool full = game->FullScreen();
    PressOnBoard(Qt::Key_F11);
    EXPECT_NE(game->FullScreen(), full);
    PressOnBoard(Qt::Key_F11);
    EXPECT_EQ(game->FullScreen(), full);
}

TEST_F(KeyboardPlayTest, PageUpAndPageDownChangeNothing) {
    // A presenter's remote: in the spinner, on a button and on the board window.
    SetMinutes(45);
    Spinner()->setFocus();
    for (int key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageUp}) {
        QTest::keyClick(Spinner(), static_cast<Qt::Key>(key));
        EXPECT_EQ(Spinner()->value(), 45);
    }
    StartWith({1, 2});
    const auto time = state.Time;
    const int step = Spinner()->value();
    for (int key : {Qt::Key_PageUp, Qt::Key_PageDown}) {
        PressOnBoard(key);
        Press(ControlWindow(), key);
        Spinner()->setFocus();
        QTest::keyClick(Spinner(), static_cast<Qt::Key>(key));
    }
    EXPECT_EQ(state.Time, time);
    EXPECT_EQ(Spinner()->value(), step);
    EXPECT_FALSE((&game->AnimationTimer())->isActive());
    EXPECT_EQ(MarkedSlot(), -1);
}

}  // namespace
}  // namespace pelunda::testing
