// The host's keyboard on top of the mouse: Enter in the name and message boxes, F11 in either
// window, and Tab through the control window in the order the host reads it.

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app_fixture.h"
#include "widgets/border_label.h"

namespace pelunda::testing {
namespace {

const QString kEnter = QStringLiteral("Полноэкранный режим\nокна игры");
const QString kLeave = QStringLiteral("Выйти из\nполноэкранного режима");

class Keyboard : public AppFixture {
  protected:
    void PressEnter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }
    QString ResultText(int slot) {
        return Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_%1").arg(slot))->text();
    }
    // Gives a window the focus and presses F11 where the focus is.
    void PressF11In(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == window; }));
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_F11);
    }

    // The widgets that Tab reaches, in the order a reader of the window meets them: the
    // control window's three columns one after the other, each top to bottom, each row of
    // controls left to right.
    std::vector<QWidget*> ReadingOrder() {
        QWidget* window = ControlWindow();
        const int columnWidth = window->width();
        std::vector<QWidget*> widgets;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr && Seen(w) &&
                w->isEnabled())
                widgets.push_back(w);
        }
        auto key = [&](QWidget* w) {
            const QPoint centre = InWindow(w).center();
            // Column 0 takes 40 % of the width, columns 1 and 2 take 30 % each.
            const int column = centre.x() < columnWidth * 4 / 10   ? 0
                               : centre.x() < columnWidth * 7 / 10 ? 1
                                                                   : 2;
            return std::tuple(column, centre.y(), centre.x());
        };
        std::sort(widgets.begin(), widgets.end(),
                  [&](QWidget* a, QWidget* b) { return key(a) < key(b); });
        return widgets;
    }
    // The widgets that Tab visits from the first one until it comes back to it.
    std::vector<QWidget*> TabWalk(QWidget* first) {
        std::vector<QWidget*> walk;
        first->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 200; ++i) {
            QWidget* focus = ControlWindow()->focusWidget();
            if (focus == nullptr || (i > 0 && focus == first))
                break;
            walk.push_back(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return walk;
    }
    static std::vector<std::string> Names(const std::vector<QWidget*>& widgets) {
        std::vector<std::string> names;
        for (QWidget* w : widgets)
            names.push_back(w->objectName().toStdString());
        return names;
    }
    void ExpectTabFollowsReadingOrder() {
        const std::vector<QWidget*> order = ReadingOrder();
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(Names(TabWalk(order.front())), Names(order));
    }
};

TEST_F(Keyboard, EnterInANameBoxDoesWhatItsFirstButtonSays) {
    // Enter clicks the team's first button: nothing while it asks for a name, a save while it
    // reads "Сохранить", and a second Enter saves the same team again without a second count.
    QLineEdit* box = NameBox(3);
    box->setFocus();
    PressEnter(box);
    EXPECT_EQ(state.TeamsInGame, 0);
    EXPECT_FALSE(Seen(TeamButton(3, 3)));

    TypeInto(box, QStringLiteral("Альфа"));
    PressEnter(box);
    EXPECT_EQ(state.TeamsInGame, 1);
    EXPECT_TRUE(Seen(TeamButton(3, 3)));
    EXPECT_EQ(ResultText(3), QStringLiteral("Альфа"));

    TypeInto(box, QStringLiteral("Бета"));
    PressEnter(box);
    EXPECT_EQ(state.TeamsInGame, 1);
    EXPECT_EQ(ResultText(3), QStringLiteral("Бета"));

    // An emptied box asks for a name again: Enter leaves the team as it was saved.
    TypeInto(box, QString());
    PressEnter(box);
    EXPECT_EQ(state.TeamsInGame, 1);
    EXPECT_EQ(ResultText(3), QStringLiteral("Бета"));
}

TEST_F(Keyboard, EnterInTheMessageBoxSendsTheMessage) {
    // Enter does what the message button does: the text goes to the message line and the box
    // empties; in an empty box it does nothing.
    StartWith({0, 1});
    auto* box = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    QLabel* line = Label(QStringLiteral("Notification_Label"));
    const QString before = line->text();
    box->setFocus();
    PressEnter(box);
    EXPECT_EQ(line->text(), before);

    TypeInto(box, QStringLiteral("Перерыв пять минут"));
    PressEnter(box);
    EXPECT_EQ(line->text(), QStringLiteral("Перерыв пять минут"));
    EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(Keyboard, F11InEitherWindowTogglesFullScreen) {
    // F11 in the board window and in the host's window does what the full-screen button does.
    // (In full screen the host's window keeps the focus, so F11 is pressed there.)
    QPushButton* toggle = Button(QStringLiteral("FullSize_Btn"));
    PressF11In(board);
    EXPECT_EQ(toggle->text(), kLeave);
    EXPECT_TRUE(board->windowState().testFlag(Qt::WindowFullScreen));
    PressF11In(ControlWindow());
    EXPECT_EQ(toggle->text(), kEnter);
    EXPECT_FALSE(board->windowState().testFlag(Qt::WindowFullScreen));
    PressF11In(ControlWindow());
    EXPECT_EQ(toggle->text(), kLeave);
    EXPECT_TRUE(board->windowState().testFlag(Qt::WindowFullScreen));
}

TEST_F(Keyboard, TabFollowsTheReadingOrderInEveryPhase) {
    // Set-up with two teams saved, the running game with a team on its way and one paused
    // game, and the results: Tab always goes column by column, top to bottom, left to right,
    // and skips what is hidden.
    Register(2, QStringLiteral("Альфа"));
    Register(6, QStringLiteral("Бета"));
    SCOPED_TRACE("set-up");
    ExpectTabFollowsReadingOrder();

    SetMinutes(30);
    Click(Button(QStringLiteral("Game_Btn")));
    board->JoinBoardThread();
    {
        SCOPED_TRACE("running");
        ExpectTabFollowsReadingOrder();
    }
    Click(TeamButton(6, 1));
    RunAnimation();
    Click(Button(QStringLiteral("PauseGame_Btn")));
    {
        SCOPED_TRACE("paused");
        ExpectTabFollowsReadingOrder();
    }
    Click(Button(QStringLiteral("PauseGame_Btn")));
    Click(Button(QStringLiteral("Game_Btn")));
    {
        SCOPED_TRACE("finished");
        ExpectTabFollowsReadingOrder();
    }
}

}  // namespace
}  // namespace pelunda::testing
