#include "widgets/owned_window_show.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace pelunda {

OwnedWindowShow::OwnedWindowShow(QWidget* owner) : owner_(owner) {}

void OwnedWindowShow::ShowWhenOwnerOnScreen(QWidget* owned) {
    if (shown_ || waiting_ || owner_ == nullptr || owned == nullptr)
        return;
    owned_ = owned;
    QWindow* native = owner_->windowHandle();
    // X11's window manager takes a window over between its map request and its map, and a
    // Wayland compositor maps a surface once it has configured it, and focuses the window it
    // maps last. Elsewhere a shown window is the platform's at once.
    const QString platform = QGuiApplication::platformName();
    const bool managedLater =
        platform == QStringLiteral("xcb") || platform.startsWith(QStringLiteral("wayland"));
    if (!managedLater || native == nullptr || native->isExposed()) {
        ShowNow();
        // The platform activates the owner after its own show, later than this; the focus
        // belongs to the owned window.
        QTimer::singleShot(0, owned_, [owned = owned_] { owned->activateWindow(); });
        return;
    }
    waiting_ = true;
    native->installEventFilter(this);
}

bool OwnedWindowShow::eventFilter(QObject* watched, QEvent* event) {
    // A window manager maps a window it manages only after it has taken it over (reparented
    // it, set its state), so the owner's first expose means it is managed.
    auto* native = qobject_cast<QWindow*>(watched);
    if (waiting_ && native != nullptr && event->type() == QEvent::Expose && native->isExposed()) {
        native->removeEventFilter(this);
        waiting_ = false;
        // After the expose has been handled: the owner's first paint comes first.
        QMetaObject::invokeMethod(
            this, [this] { ShowNow(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void OwnedWindowShow::ShowNow() {
    if (shown_ || owned_ == nullptr)
        return;
    shown_ = true;
    owned_->show();
    owned_->raise();
    owned_->activateWindow();
}

}  // namespace pelunda
