#include "widgets/full_screen_leave.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace pelunda {

namespace {

// The leave's configure brings a resize; a compositor that keeps the size is given this long.
constexpr int kLeaveWaitMs = 500;

// Maximizes its window at the first resize after the leave, or at the wait's end; then goes.
class MaximizeAfterLeave : public QObject {
  public:
    explicit MaximizeAfterLeave(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        QTimer::singleShot(kLeaveWaitMs, this, [this] { Maximize(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { Maximize(); });
        return QObject::eventFilter(watched, event);
    }

  private:
    void Maximize() {
        if (done_)
            return;
        done_ = true;
        // Unless the window went full screen again meanwhile.
        if (window_ != nullptr && !(window_->windowState() & Qt::WindowFullScreen))
            window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
        deleteLater();
    }

    QPointer<QWidget> window_;
    bool done_ = false;
};

}  // namespace

void LeaveFullScreenMaximized(QWidget* window) {
    const Qt::WindowStates kept =
        window->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen);
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) ||
        !window->isVisible()) {
        window->setWindowState(kept | Qt::WindowMaximized);
        return;
    }
    window->setWindowState(kept & ~Qt::WindowMaximized);
    new MaximizeAfterLeave(window);
}

}  // namespace pelunda
