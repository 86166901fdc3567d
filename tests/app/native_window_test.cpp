// A window owned by another gets its native window without making the owner's other widgets,
// or its own, native windows of their own; and the question over the host's window, shown
// through ShowAbove, leaves the host's window's widgets alien too.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "widgets/native_window.h"
#include "widgets/show_above.h"

namespace pelunda::testing {
namespace {

// The names of the widgets under `window` that have a native window of their own.
QStringList NativeChildren(const QWidget& window) {
    QStringList names;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isWindow() && child->internalWinId() != 0)
            names << child->objectName();
    }
    return names;
}

// An owner with a panel and a label, as the board window has, shown.
struct Owner {
    Owner() {
        auto* layout = new QVBoxLayout(&window);
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        auto* label = new QLabel(QStringLiteral("label"), &window);
        label->setObjectName(QStringLiteral("label"));
        layout->addWidget(panel);
        layout->addWidget(label);
        window.resize(400, 300);
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    QWidget* panel;
};

TEST(NativeWindow, AnOwnedWindowsOwnerKeepsItsWidgetsAlien) {
    Owner owner;
    auto* owned = new QWidget(&owner.window, Qt::Window);
    auto* inside = new QLabel(QStringLiteral("inside"), owned);
    inside->setObjectName(QStringLiteral("inside"));
    QWindow* native = NativeWindowOf(owned);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native, owned->windowHandle());
    EXPECT_EQ(native->transientParent(), owner.window.windowHandle());
    EXPECT_FALSE(owned->isVisible());
    EXPECT_EQ(NativeChildren(owner.window), QStringList());
    owned->show();
    QApplication::processEvents();
    EXPECT_EQ(NativeChildren(owner.window), QStringList());
    // A second call hands back the same window.
    EXPECT_EQ(NativeWindowOf(owned), native);
}

// Rule: winId() is what made the owner's widgets native; the check above would catch it.
TEST(NativeWindow, WinIdWouldMakeTheOwnersWidgetsNative) {
    Owner owner;
    auto* owned = new QWidget(&owner.window, Qt::Window);
    owned->winId();
    EXPECT_TRUE(NativeChildren(owner.window).contains(QStringLiteral("panel")));
}

TEST(NativeWindow, AQuestionShownAboveLeavesItsOwnersWidgetsAlien) {
    Owner owner;
    auto* question = new QWidget(&owner.window, Qt::Dialog);
    question->resize(200, 100);
    ShowAbove(question, &owner.window);
    QApplication::processEvents();
    ASSERT_TRUE(question->isVisible());
    EXPECT_EQ(question->windowHandle()->transientParent(), owner.window.windowHandle());
    EXPECT_EQ(NativeChildren(owner.window), QStringList());
}

}  // namespace
}  // namespace pelunda::testing
