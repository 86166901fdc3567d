// The game from the keyboard with the host's window out of the way: F12 hides and brings it
// back, digits select a team and make its moves, the function keys do what their buttons do,
// and keys typed into the boxes stay text there.

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <random>

#include "app/captions.h"
#include "app_fixture.h"
#include "render/border_label.h"
#include "views/team_panel.h"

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

TEST_F(KeyboardPlayTest, OnlyOfferedMovesAreMadeAndEscapeOrSilenceDropsTheSelection) {
    // On point 1 the fourth move and the step back are not offered: their keys do nothing and
    // the selection stays; Escape drops it, as do three seconds without a key.
    StartWith({0, 9});
    HideHostWindow();
    PressOnBoard(Qt::Key_0);
    EXPECT_EQ(MarkedSlot(), 9);
    EXPECT_TRUE(Mark()->isVisibleTo(ControlWindow()));
    for (int key : {Qt::Key_4, Qt::Key_Minus}) {
        PressOnBoard(key);
        EXPECT_FALSE((&game->AnimationTimer())->isActive());
        EXPECT_EQ(state.Teams_Scores[9], 1);
    }
    EXPECT_EQ(MarkedSlot(), 9);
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

TEST_F(KeyboardPlayTest, F1ShowsTheKeyListOnTheHostsWindowOnly) {
    // The list covers the host's window and names the keys; the board window shows none. F1 or
    // Escape closes it; from a hidden host's window F1 brings the window back with the list.
    Press(ControlWindow(), Qt::Key_F1);
    auto* list = Find<QLabel>(board, QStringLiteral("KeyList_Label"));
    EXPECT_EQ(list->window(), ControlWindow());
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), ControlWindow()->rect());
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F11", "F12", "Esc"})
        EXPECT_TRUE(list->text().contains(QString::fromLatin1(key))) << key;
    Press(ControlWindow(), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    HideHostWindow();
    PressOnBoard(Qt::Key_F1);
    EXPECT_TRUE(ControlWindow()->isVisible());
    EXPECT_TRUE(list->isVisible());
    Press(ControlWindow(), Qt::Key_F1);
    EXPECT_FALSE(list->isVisible());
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
