#include "widgets/show_above.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "widgets/native_window.h"

namespace pelunda {

namespace {

constexpr int kPollMs = 30;
// The decoration a window manager adds is known only once it has framed the window.
constexpr int kAssumedTitleBar = 40;
constexpr int kAssumedBorder = 8;

bool OnScreen(const QWidget* widget) {
    if (!widget->isVisible())
        return false;
    const QWindow* native = widget->windowHandle();
    // Only X11 has a window manager that takes a window over between its map request and its
    // map; elsewhere a shown window is the platform's at once.
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return true;
    return native != nullptr && native->isExposed();
}

void Activate(QWidget* window) {
    window->raise();
    window->activateWindow();
}

// Runs `then` once `widget` is on screen; never when `guard` is gone first.
void WhenOnScreen(QWidget* widget, QWidget* guard, const std::function<void()>& then) {
    if (OnScreen(widget)) {
        then();
        return;
    }
    QPointer<QWidget> watched(widget);
    QTimer::singleShot(kPollMs, guard, [watched, guard, then] {
        if (watched)
            WhenOnScreen(watched, guard, then);
    });
}

}  // namespace

void PlaceOver(QWidget* window, const QWidget* owner) {
    QScreen* screen = owner->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize decoration = frame.size() - window->geometry().size();
    const bool framed = window->isVisible() && !decoration.isNull();
    const int sides = framed ? decoration.width() : 2 * kAssumedBorder;
    const int above = framed ? decoration.height() : kAssumedTitleBar + kAssumedBorder;
    QSize size = window->size().boundedTo(QSize(area.width() - sides, area.height() - above));
    if (size != window->size())
        window->resize(size);
    QRect placed(QPoint(0, 0), size + QSize(sides, above));
    placed.moveCenter(owner->frameGeometry().center());
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    window->move(placed.topLeft());
}

QWidget* WindowInSight(QWidget* hostWindow, QWidget* boardWindow) {
    return hostWindow != nullptr && hostWindow->isVisible() ? hostWindow : boardWindow;
}

void ShowAbove(QWidget* window, QWidget* owner) {
    if (window == nullptr)
        return;
    if (owner == nullptr) {
        window->show();
        Activate(window);
        return;
    }
    WhenOnScreen(owner, window, [window, owner] {
        if (window->isVisible()) {
            PlaceOver(window, owner);
            Activate(window);
            return;
        }
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
        // Owned by the window it opens over, whichever widget made it.
        QWindow* native = NativeWindowOf(window);
        if (native != nullptr && owner->window()->windowHandle() != nullptr)
            native->setTransientParent(owner->window()->windowHandle());
        PlaceOver(window, owner);
        window->show();
        Activate(window);
        // Once framed: a window manager places a new window where it likes, and the real
        // decoration is known only now.
        WhenOnScreen(window, window, [window, owner] {
            PlaceOver(window, owner);
            Activate(window);
        });
    });
}

}  // namespace pelunda
