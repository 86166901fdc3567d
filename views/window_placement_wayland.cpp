// The two windows on Wayland's own platform: the compositor places every window, and only a
// full-screen request names an output. A window's screen is the output the compositor says its
// surface entered.

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "engine/game.h"
#include "views/board_window.h"
#include "views/window_placement.h"
#include "widgets/native_window.h"
#include "widgets/screens.h"

namespace pelunda {

namespace {
// A compositor that never applies the leave of full screen still gets the entry on the new
// output after this long.
constexpr int kLeaveWaitMs = 500;
// The host's window entering the primary screen changes nothing: no change comes then.
constexpr int kFirstScreenWaitMs = 1000;

QScreen* ScreenOf(const QWidget* window) {
    const QWindow* native = window->windowHandle();
    return native != nullptr ? native->screen() : nullptr;
}
}  // namespace

bool WindowPlacement::OnGnome() {
    // XDG_CURRENT_DESKTOP is a list separated by ':' ("GNOME", "ubuntu:GNOME").
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP")
        .split(u':')
        .contains(QStringLiteral("GNOME"));
}

bool WindowPlacement::OnWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void WindowPlacement::ShowBoardWindow() {
    if (!OnWayland() || QGuiApplication::screens().size() < 2) {
        board_->showMaximized();
        return;
    }
    // The screen is set before the window exists, so that its first request for full screen
    // names that output.
    QScreen* projector = ProjectorScreen(QGuiApplication::primaryScreen());
    board_->setScreen(projector);
    // Qt takes a new window's screen from its position: one on the projector's screen keeps it.
    board_->move(projector->geometry().topLeft());
    board_->setWindowState(Qt::WindowMaximized);
    ChooseFullScreenScreens();
    game_.SetFullScreen(true);
    board_->show();
}

void WindowPlacement::ChooseFullScreenScreens() {
    // The compositor puts a window that leaves full screen where it likes, the host's screen
    // among them (GNOME's does, for one that opened full screen): full screen is entered on a
    // screen of its own again.
    board_->UseFullScreenScreen([this]() -> QScreen* {
        if (movingTo_ != nullptr)
            return movingTo_;
        QScreen* host = console_->isVisible() ? ScreenOf(console_) : nullptr;
        QScreen* board = ScreenOf(board_);
        if (host == nullptr || board != host)
            return nullptr;
        QScreen* projector = ProjectorScreen(host);
        return projector != host ? projector : nullptr;
    });
}

void WindowPlacement::WatchWindowScreens() {
    // The host's window's screen is known once the compositor has shown it: the first one it
    // enters is where the host is. Later changes are the host's own (a window left full screen
    // may share the host's screen), and only screens coming and going move the board window.
    QWindow* native = NativeWindowOf(console_);
    if (native == nullptr)
        return;
    // GNOME's compositor (mutter 48) opens a window that belongs to another on its owner's
    // output: with a projector, the host's window opens on the laptop only when it belongs to
    // no window.
    if (QGuiApplication::screens().size() >= 2 && OnGnome())
        native->setTransientParent(nullptr);
    // A board window that has left full screen meanwhile was left by the host (F11), and
    // stays where the compositor put it.
    auto* first = new QObject(this);
    const auto check = [this, first] {
        first->deleteLater();
        if (board_->InFullScreen())
            ScheduleScreensCheck();
    };
    connect(native, &QWindow::screenChanged, first, check);
    QTimer::singleShot(kFirstScreenWaitMs, first, check);
}

void WindowPlacement::KeepWindowsOnWaylandScreens() {
    // The compositor itself brings windows back from an output that went away; what is left is
    // the board window sharing the host's screen while another one is free.
    if (!console_->isVisible() || movingTo_ != nullptr)
        return;
    QScreen* host = ScreenOf(console_);
    QScreen* board = ScreenOf(board_);
    if (host == nullptr || board != host)
        return;
    QScreen* projector = ProjectorScreen(host);
    if (projector != host)
        MoveBoardFullScreenTo(projector);
}

void WindowPlacement::MoveBoardFullScreenTo(QScreen* screen) {
    QWindow* native = board_->windowHandle();
    if (screen == nullptr || native == nullptr)
        return;
    const int move = ++moves_;
    movingTo_ = screen;
    if (!board_->InFullScreen()) {
        EnterFullScreenOn(screen);
        return;
    }
    // A request for full screen while the compositor still has the window full screen would
    // be dropped by Qt as no change: the leave is applied first, which the window's new size
    // shows (or, should it keep its size, the wait's end).
    leaving_ = true;
    board_->installEventFilter(this);
    board_->ApplyFullScreen(false);
    QTimer::singleShot(kLeaveWaitMs, this, [this, move] { FinishMove(move); });
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (leaving_ && watched == board_ && event->type() == QEvent::Resize) {
        const int move = moves_;
        // After the resize has been handled, and once the configure that brought it is acked.
        QTimer::singleShot(0, this, [this, move] { FinishMove(move); });
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::FinishMove(int move) {
    if (move != moves_ || !leaving_)
        return;
    leaving_ = false;
    board_->removeEventFilter(this);
    if (movingTo_ != nullptr)
        EnterFullScreenOn(movingTo_);
}

void WindowPlacement::EnterFullScreenOn(QScreen* screen) {
    // The move's screen is the one full screen is entered on, the host's own included.
    movingTo_ = screen;
    QScreen* was = ScreenOf(board_);
    board_->setScreen(screen);
    if (game_.FullScreen())
        board_->ApplyFullScreen(true);
    else
        game_.SetFullScreen(true);
    movingTo_ = nullptr;
    // The request has named its output; the window's screen goes back to the one the compositor
    // last said, until it says another. The compositor tells of the entry into the new output
    // before the leave of the old one, and Qt 6.8 compares what it heard with the window's
    // screen: with the new one set already the entry would name the old one, as the output
    // entered first, and the leave would then change nothing, leaving the window on the screen
    // it has left.
    if (was != nullptr && was != screen)
        board_->setScreen(was);
}

}  // namespace pelunda
