// The actions of both windows as the table of commands makes them: the context menus hold the
// items they always held, in their order, now each with its key; every key of the table is an
// action that works from either window and with the console hidden; and a text box keeps its
// text while Ctrl+Z takes back the game's move.

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app_fixture.h"
#include "engine/commands.h"
#include "views/game_actions.h"

namespace pelunda::testing {
namespace {

class Menus : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The guide is opened by a stand-in: no browser in a test.
        ASSERT_TRUE(prefix.isValid());
        const QString guide = prefix.filePath(QStringLiteral("guide.html"));
        QFile file(guide);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
        file.close();
        program->Actions().UseGuide({guide}, [](const QUrl&) { return true; });
    }
    QTemporaryDir prefix;
    // The window's context menu as it opens for a right click: each item shown, its text and
    // the key it shows.
    QStringList MenuAsShown(QWidget* window) {
        QStringList items;
        QTimer::singleShot(0, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* item : menu->actions()) {
                if (!item->isVisible())
                    continue;
                const bool keyShown = item->isShortcutVisibleInContextMenu();
                items << item->text() + QStringLiteral(" | ") +
                             (keyShown ? item->shortcut().toString(QKeySequence::PortableText)
                                       : QStringLiteral("(hidden)"));
            }
            menu->close();
        });
        const QPoint where(20, 20);
        QContextMenuEvent click(QContextMenuEvent::Mouse, where, window->mapToGlobal(where));
        QApplication::sendEvent(window, &click);
        return items;
    }
    void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (window->isVisible() && QApplication::activeWindow() != window) {
            window->activateWindow();
            ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == window; }));
        }
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
};

// Rule: the console's and the board window's menus hold their items in their order, each with
// its key; the new round's item only over the results, a shared board's opening only in the
// console's set-up.
TEST_F(Menus, BothMenusShowTheirItemsWithTheirKeys) {
    const QString openBoard = QStringLiteral("Открыть поле… | ");
    const QStringList console = {
        QStringLiteral("Отменить последний ход | Ctrl+Z"),
        openBoard,
        QStringLiteral("Пульт с телефона | F10"),
        QStringLiteral("Справка | Shift+F1"),
        QStringLiteral("Вид для задних рядов | F9"),
        QStringLiteral("Язык: Русский / English | "),
        QStringLiteral("Без звука | F8"),
        QStringLiteral("Сохранить результаты… | Ctrl+S"),
        QStringLiteral("История результатов… | Ctrl+H"),
        QStringLiteral("Окно игры на следующий экран | F7"),
    };
    const QStringList boardMenu = console.mid(2, 1) + console.mid(4);
    EXPECT_EQ(MenuAsShown(ControlWindow()), console);
    EXPECT_EQ(MenuAsShown(board), boardMenu);

    StartWith({0, 3});
    QStringList consoleInGame = console;
    consoleInGame.removeAll(openBoard);
    EXPECT_EQ(MenuAsShown(ControlWindow()), consoleInGame);
    ASSERT_EQ(game->End(), Verdict::Done);
    const QString newGame = QStringLiteral("Новая игра с теми же командами | Ctrl+N");
    QStringList consoleOver = consoleInGame;
    consoleOver.insert(1, newGame);
    EXPECT_EQ(MenuAsShown(ControlWindow()), consoleOver);
    EXPECT_EQ(MenuAsShown(board), QStringList{newGame} + boardMenu);
}

// Rule: every key of the table is one action, held by both windows, that takes its key from
// anywhere in the program; a window's actions are its menu's items and no more.
TEST_F(Menus, EveryKeyOfTheTableIsAnActionOfBothWindows) {
    int keys = 0;
    for (const Command& row : Commands()) {
        QAction* action = program->Actions().Of(row.id);
        const bool inAMenu = ControlWindow()->actions().contains(action) ||
                             static_cast<QWidget*>(board)->actions().contains(action);
        if (row.binding != KeyBinding::Shortcut) {
            EXPECT_TRUE(action == nullptr || inAMenu) << row.name << " has an action of no use";
            continue;
        }
        SCOPED_TRACE(row.name);
        ++keys;
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), QLatin1String(row.name) + QStringLiteral("_Action"));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.keys)));
        EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut);
        EXPECT_EQ(action->text(), CommandText(row));
        bool inBoard = false;
        bool inConsole = false;
        for (QObject* holder : action->associatedObjects()) {
            auto* widget = qobject_cast<QWidget*>(holder);
            if (widget == nullptr || !widget->isVisible())
                continue;
            inBoard = inBoard || widget->window() == board;
            inConsole = inConsole || widget->window() == ControlWindow();
        }
        EXPECT_TRUE(inBoard);
        EXPECT_TRUE(inConsole);
    }
    EXPECT_GE(keys, 16);
}

// Rule: a key does what it does from the console, from the board window and with the console
// hidden, the program's own keys and the game's alike.
TEST_F(Menus, KeysWorkFromEitherWindowAndWithTheConsoleHidden) {
    StartWith({0, 3});
    QWidget* host = ControlWindow();
    const struct {
        CommandId id;
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {CommandId::KeyList, Qt::Key_F1, Qt::NoModifier},
        {CommandId::Guide, Qt::Key_F1, Qt::ShiftModifier},
        {CommandId::Rules, Qt::Key_F2, Qt::NoModifier},
        {CommandId::TogglePause, Qt::Key_F3, Qt::NoModifier},
        {CommandId::Mute, Qt::Key_F8, Qt::NoModifier},
        {CommandId::BackRowView, Qt::Key_F9, Qt::NoModifier},
        {CommandId::FullScreen, Qt::Key_F11, Qt::NoModifier},
    };
    QWidget* boardWindow = board;
    const struct {
        const char* where;
        QWidget* window;
        bool hide;
    } windows[] = {{"the console", host, false},
                   {"the board window", boardWindow, false},
                   {"the board window, the console hidden", boardWindow, true}};
    for (const auto& [where, window, hide] : windows) {
        SCOPED_TRACE(where);
        if (hide) {
            Press(board, Qt::Key_F12);
            ASSERT_TRUE(host->isHidden());
        }
        for (const auto& key : keys) {
            SCOPED_TRACE(CommandOf(key.id).name);
            QSignalSpy triggered(program->Actions().Of(key.id), &QAction::triggered);
            const bool paused = game->Paused();
            const bool rules = game->Rules() == RulesView::RulesShown;
            // Twice: on and off again, the game as it was for the next window.
            Press(window, key.key, key.modifiers);
            if (key.id == CommandId::TogglePause) {
                EXPECT_NE(game->Paused(), paused);
            }
            if (key.id == CommandId::Rules) {
                EXPECT_NE(game->Rules() == RulesView::RulesShown, rules);
            }
            Press(window, key.key, key.modifiers);
            EXPECT_EQ(triggered.count(), 2);
            EXPECT_EQ(game->Paused(), paused);
        }
        EXPECT_EQ(host->isHidden(), hide) << "a key brought the console back or hid it";
    }
}

// Rule: Ctrl+Z in a text box takes back the game's last move, and the box keeps its text.
TEST_F(Menus, CtrlZInATextBoxIsTheGamesUndo) {
    StartWith({0, 3});
    Click(TeamButton(0, 2));
    RunAnimation();
    ASSERT_EQ(state.Teams_Scores[0], 4);
    auto* box = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Tishina"));
    Press(ControlWindow(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(box->text(), QStringLiteral("Tishina"));
}

}  // namespace
}  // namespace pelunda::testing
