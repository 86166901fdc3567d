#include "views/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "engine/game.h"
#include "views/board_window.h"
#include "widgets/screen_return.h"
#include "widgets/screens.h"

namespace pelunda {

WindowPlacement::WindowPlacement(Game& game, BoardWindow* board, QWidget* console)
    : QObject(board), game_(game), board_(board), console_(console) {}

void WindowPlacement::PlaceWindowsOnScreens() {
    placed_ = true;
    WatchScreens();
    if (OnWayland()) {
        WatchWindowScreens();
        // The host's window shown again (F12) where it was, whatever screen has the focus.
        new ScreenReturn(console_);
        return;
    }
    // With one screen the system places both windows, as it always has.
    if (QGuiApplication::screens().size() < 2)
        return;
    QScreen* primary = QGuiApplication::primaryScreen();
    console_->setScreen(primary);
    console_->setGeometry(CentredIn(primary->availableGeometry(), console_->size()));
    MoveBoardWindowTo(ProjectorScreen(primary));
}

void WindowPlacement::WatchScreens() {
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        WatchScreen(screen);
        ScheduleScreensCheck();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &WindowPlacement::ScheduleScreensCheck);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this,
            &WindowPlacement::ScheduleScreensCheck);
    for (QScreen* screen : QGuiApplication::screens())
        WatchScreen(screen);
}

void WindowPlacement::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &WindowPlacement::ScheduleScreensCheck);
}

void WindowPlacement::ScheduleScreensCheck() {
    // A removed screen still owns its windows while it is being removed: Qt hands them to the
    // primary screen afterwards, without moving them.
    if (screensCheckPending_)
        return;
    screensCheckPending_ = true;
    QTimer::singleShot(0, this, [this] {
        screensCheckPending_ = false;
        KeepWindowsOnScreens();
    });
}

void WindowPlacement::KeepWindowsOnScreens() {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr || !placed_)
        return;
    if (OnWayland()) {
        KeepWindowsOnWaylandScreens();
        return;
    }
    if (ScreenShowing(console_->frameGeometry()) == nullptr) {
        console_->setScreen(primary);
        console_->move(
            CentredIn(primary->availableGeometry(), console_->frameGeometry().size()).topLeft());
    }
    QScreen* host = ScreenShowing(console_->frameGeometry());
    if (host == nullptr)
        host = primary;
    QScreen* board = ScreenShowing(board_->frameGeometry());
    QScreen* projector = ProjectorScreen(host);
    if (board == nullptr || (board == host && projector != host))
        MoveBoardWindowTo(projector);
}

void WindowPlacement::MoveBoardToNextScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        return;
    QScreen* now =
        OnWayland() ? board_->windowHandle()->screen() : ScreenShowing(board_->frameGeometry());
    const qsizetype at = screens.indexOf(now);
    QScreen* next = screens.at(at < 0 ? 0 : (at + 1) % screens.size());
    if (OnWayland())
        MoveBoardFullScreenTo(next);
    else
        MoveBoardWindowTo(next);
}

void WindowPlacement::MoveBoardWindowTo(QScreen* screen) {
    // Full screen is left and entered again on the new screen, so that the window is full
    // screen where it ends up.
    const bool fullScreen = board_->InFullScreen();
    if (fullScreen)
        board_->ApplyFullScreen(false);
    board_->setWindowState(board_->windowState() &
                           ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    board_->setScreen(screen);
    board_->setGeometry(CentredIn(screen->availableGeometry(), board_->size()));
    board_->setWindowState(board_->windowState() | Qt::WindowMaximized);
    if (fullScreen)
        board_->ApplyFullScreen(true);
}

}  // namespace pelunda
