// "Новая игра с теми же командами" on the windows: offered in both windows' menus over the
// results only, it leaves both windows as they are when the host has typed the same teams into
// a program just started (the board on show, not the rules), and the next game starts and
// draws as the first did.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QRect>
#include <QStringList>

#include "support/test_support.h"
#include "views/game_actions.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

// What a host sees of every named control: whether it is seen and, if so, where in its window,
// whether it takes clicks, the colour of its text and the text.
QMap<QString, QString> WhatIsSeen(QWidget* root) {
    QMap<QString, QString> seen;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        // A hidden control is only that: its place and text are laid out when it shows.
        if (!testing::Seen(w)) {
            seen.insert(w->objectName(), QStringLiteral("hidden"));
            continue;
        }
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            text = box->text();
        const QRect place(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        seen.insert(w->objectName(), QStringLiteral("%1,%2 %3x%4 %5 %6 %7")
                                         .arg(place.x())
                                         .arg(place.y())
                                         .arg(place.width())
                                         .arg(place.height())
                                         .arg(w->isEnabled())
                                         .arg(w->palette().color(QPalette::WindowText).name())
                                         .arg(text));
    }
    return seen;
}

class NewGameWindows : public MainFixture {
  protected:
    QAction* NewGame() { return program->Actions().Of(CommandId::NewGameWithSameTeams); }
    void TypeTheTeams() {
        Click(Button("NextField_Btn"));
        for (int t : {1, 5, 9})
            Register(t, QStringLiteral("Команда %1").arg(t));
        SetMinutes(20);
    }
    // What the board window's picture shows now.
    QImage Picture() {
        const QImage* shown =
            Find<PictureBox>(board, QStringLiteral("GameBoard_PictureBox"))->Image();
        return shown != nullptr ? shown->copy() : QImage();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

// Rule: the item is in the menus of both windows, and offered (shown, enabled, Ctrl+N) only
// over the results.
TEST_F(NewGameWindows, OfferedInBothMenusOverTheResultsOnly) {
    ASSERT_NE(NewGame(), nullptr);
    EXPECT_EQ(NewGame()->text(), QStringLiteral("Новая игра с теми же командами"));
    EXPECT_TRUE(board->actions().contains(NewGame()));
    EXPECT_TRUE(control->actions().contains(NewGame()));
    EXPECT_EQ(board->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(control->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_FALSE(NewGame()->isVisible());
    StartWith({2, 3}, 10);
    EXPECT_FALSE(NewGame()->isVisible());
    EXPECT_FALSE(NewGame()->isEnabled());
    NewGame()->trigger();
    EXPECT_TRUE(game->ClockRunning());
    Click(Button("Game_Btn"));  // "Закончить игру"
    ASSERT_TRUE(game->Finished());
    EXPECT_TRUE(NewGame()->isVisible());
    EXPECT_TRUE(NewGame()->isEnabled());
    NewGame()->trigger();
    EXPECT_TRUE(game->InSetUp());
    EXPECT_FALSE(NewGame()->isVisible());
}

// Rule: both windows after the item are what the same teams typed into a fresh program give,
// control by control; the next start draws the first frame the first game drew.
TEST_F(NewGameWindows, BothWindowsAreTheSetUpOfAFreshStart) {
    TypeTheTeams();
    Settle();
    const QMap<QString, QString> typed = WhatIsSeen(board);
    const QImage typedPicture = Picture();
    ASSERT_FALSE(typedPicture.isNull());
    Drop();
    Build();
    Settle();
    TypeTheTeams();
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    Settle();
    const QImage firstFrame = board->ForegroundImage().copy();
    Click(TeamButton(5, 2));
    RunAnimation();
    Settle();
    Click(Button("Game_Btn"));
    ASSERT_TRUE(game->Finished());
    Click(Button("ShowRules_Btn"));  // the rules over the results, then the new game
    ASSERT_EQ(game->Rules(), RulesView::RulesShown);
    NewGame()->trigger();
    Settle();
    EXPECT_EQ(Picture(), typedPicture);
    const QMap<QString, QString> again = WhatIsSeen(board);
    QStringList differ;
    for (auto it = typed.begin(); it != typed.end(); ++it) {
        if (again.value(it.key()) != it.value())
            differ << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" / ") +
                          again.value(it.key());
    }
    EXPECT_TRUE(differ.isEmpty()) << differ.join(u'\n').toStdString();
    EXPECT_EQ(typed.size(), again.size());

    Click(Button("Game_Btn"));  // "Начать игру"
    Settle();
    EXPECT_TRUE(game->ClockRunning());
    EXPECT_EQ(board->ForegroundImage(), firstFrame);
    for (int t : {1, 5, 9})
        EXPECT_TRUE(testing::Seen(TeamButton(t, 0))) << t;
}

}  // namespace
}  // namespace pelunda::testing
