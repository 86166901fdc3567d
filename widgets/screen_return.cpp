#include "widgets/screen_return.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pelunda {

namespace {
// The compositor says which screen a mapped window entered within this time; a later change is
// the user's own.
constexpr int kFirstScreenWaitMs = 1000;
// A compositor that never applies the full screen still has it left after this long.
constexpr int kFullScreenWaitMs = 500;

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}
}  // namespace

ScreenReturn::ScreenReturn(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

bool ScreenReturn::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || !OnWayland())
        return QObject::eventFilter(watched, event);
    const QWindow* native = window_->windowHandle();
    if (event->type() == QEvent::Hide && native != nullptr) {
        hiddenOn_ = native->screen();
    } else if (event->type() == QEvent::Show && hiddenOn_ != nullptr &&
               QGuiApplication::screens().size() > 1) {
        WatchFirstScreen();
    } else if (leaving_ && event->type() == QEvent::Resize) {
        // After the resize has been handled, once the configure that brought it is acked.
        const int at = returns_;
        QTimer::singleShot(0, this, [this, at] { LeaveFullScreen(at); });
    }
    return QObject::eventFilter(watched, event);
}

void ScreenReturn::WatchFirstScreen() {
    QWindow* native = window_->windowHandle();
    if (native == nullptr)
        return;
    delete watch_;
    watch_ = new QObject(this);
    connect(native, &QWindow::screenChanged, watch_, [this](QScreen* screen) {
        watch_->deleteLater();
        if (screen != hiddenOn_ && hiddenOn_ != nullptr && window_->isVisible())
            GoBack(hiddenOn_);
    });
    QTimer::singleShot(kFirstScreenWaitMs, watch_, [this] { watch_->deleteLater(); });
}

void ScreenReturn::GoBack(QScreen* screen) {
    if (window_->windowState() & Qt::WindowFullScreen)
        return;
    const int at = ++returns_;
    leaving_ = true;
    window_->setScreen(screen);
    window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
    QTimer::singleShot(kFullScreenWaitMs, this, [this, at] { LeaveFullScreen(at); });
}

void ScreenReturn::LeaveFullScreen(int attempt) {
    if (attempt != returns_ || !leaving_)
        return;
    leaving_ = false;
    window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
    window_->activateWindow();
}

}  // namespace pelunda
