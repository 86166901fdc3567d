// The host's guide: found beside the program's install prefix or the system's, opened from
// "Справка" (Shift+F1 in either window, the host's window hidden or not, and its menu); where
// it is missing, one line says so instead.

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app_fixture.h"
#include "views/game_actions.h"
#include "views/guide.h"

namespace pelunda::testing {
namespace {

// Tests the guide in two halves: the function that turns a program directory and a language into
// an ordered list of paths, and the command that goes through such a list and opens the guide it
// finds. The fixture replaces both the list and the opener, so no viewer starts and each opened
// address is appended to one list, whose size the tests read as a running count.
TEST(GuideCandidates, TheProgramsOwnPrefixFirstThenTheSystemsInTheLanguage) {
    EXPECT_EQ(GuideCandidates(QStringLiteral("/opt/pelunda/bin"), Language::Russian),
              QStringList({QStringLiteral("/opt/pelunda/share/doc/pelunda/guide.html"),
                           QStringLiteral("/usr/share/doc/pelunda/guide.html")}));
    // Here the program's own prefix is /usr, so both places give the same path and it is listed
    // once.
    EXPECT_EQ(GuideCandidates(QStringLiteral("/usr/bin"), Language::Russian),
              QStringList({QStringLiteral("/usr/share/doc/pelunda/guide.html")}));
    // In English the English guide first; the Russian one where only it is installed.
    EXPECT_EQ(GuideCandidates(QStringLiteral("/opt/pelunda/bin"), Language::English),
              QStringList({QStringLiteral("/opt/pelunda/share/doc/pelunda/guide.en.html"),
                           QStringLiteral("/usr/share/doc/pelunda/guide.en.html"),
                           QStringLiteral("/opt/pelunda/share/doc/pelunda/guide.html"),
                           QStringLiteral("/usr/share/doc/pelunda/guide.html")}));
}

class GuideTest : public AppFixture {
  protected:
    // A hidden window cannot become active, so the wait is skipped for it. A failed wait returns
    // from this helper only, before the key is sent.
    void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
        if (window->isVisible() && QApplication::activeWindow() != window) {
            window->activateWindow();
            ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == window; }));
        }
        // Keys go where a real keyboard would send them: to the focused widget, or to the window
        // itself when none has the focus.
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    void UseGuideIn(const QStringList& candidates) {
        // The opener writes into the fixture through the captured pointer and returns true, so the
        // command sees a successful opening.
        program->Actions().UseGuide(candidates, [this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    QList<QUrl> opened;
};

TEST_F(GuideTest, ShiftF1AndTheMenuItemOpenTheInstalledGuide) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // The "elsewhere" directory is not created, so the search has to pass over this first
    // candidate to reach the real file.
    const QString missing = prefix.filePath(QStringLiteral("elsewhere/guide.html"));
    const QString guide = prefix.filePath(QStringLiteral("guide.html"));
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();
    UseGuideIn({missing, guide});

    Press(ControlWindow(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(guide));
    // F12 hides the host's window, so the next Shift+F1 has to work from the board window alone.
    Press(ControlWindow(), Qt::Key_F12, Qt::NoModifier);
    ASSERT_TRUE(ControlWindow()->isHidden());
    Press(board, Qt::Key_F1, Qt::ShiftModifier);
    // The count runs on: 1 from the host's window, 2 after the board window, 3 after the menu
    // item.
    EXPECT_EQ(opened.size(), 2);
    // The menu item of the host's window.
    QAction* item = program->Actions().Of(CommandId::Guide);
    EXPECT_EQ(item->text(), QStringLiteral("Справка"));
    EXPECT_TRUE(ControlWindow()->actions().contains(item));
    item->trigger();
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(board->findChild<QMessageBox*>(QStringLiteral("Guide_Box")), nullptr);
}

TEST_F(GuideTest, AMissingGuideIsToldInOneLine) {
    QTemporaryDir prefix;
    const QString missing = prefix.filePath(QStringLiteral("share/doc/pelunda/guide.html"));
    UseGuideIn({missing});
    program->Actions().Of(CommandId::Guide)->trigger();
    EXPECT_TRUE(opened.isEmpty());
    QMessageBox* box = nullptr;
    // The box is looked up again on each pass, as it may appear only once events are processed. If
    // the wait fails, the test ends here, before the null pointer could be used below.
    ASSERT_TRUE(ProcessEventsUntil([&] {
        box = ControlWindow()->findChild<QMessageBox*>(QStringLiteral("Guide_Box"));
        return box != nullptr && box->isVisible();
    }));
    EXPECT_TRUE(box->text().contains(missing)) << box->text().toStdString();
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Памятка ведущему не установлена")));
}

}  // namespace
}  // namespace pelunda::testing
