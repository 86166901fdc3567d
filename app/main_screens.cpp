// The two windows on the machine's screens: the board window on a screen of its own when there
// are two or more, and both windows kept on the screens that remain when one goes away.

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "app/screens.h"

namespace pelunda {

void Main::PlaceWindowsOnScreens() {
    WatchScreens();
    // With one screen the system places both windows, as it always has.
    if (QGuiApplication::screens().size() < 2)
        return;
    QScreen* primary = QGuiApplication::primaryScreen();
    ControlForm->setScreen(primary);
    ControlForm->setGeometry(CentredIn(primary->availableGeometry(), ControlForm->size()));
    MoveBoardWindowTo(ProjectorScreen(primary));
}

void Main::WatchScreens() {
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        WatchScreen(screen);
        ScheduleScreensCheck();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &Main::ScheduleScreensCheck);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &Main::ScheduleScreensCheck);
    for (QScreen* screen : QGuiApplication::screens())
        WatchScreen(screen);
}

void Main::WatchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &Main::ScheduleScreensCheck);
}

void Main::ScheduleScreensCheck() {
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

void Main::KeepWindowsOnScreens() {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr || !loaded_)
        return;
    if (ScreenShowing(ControlForm->frameGeometry()) == nullptr) {
        ControlForm->setScreen(primary);
        ControlForm->move(
            CentredIn(primary->availableGeometry(), ControlForm->frameGeometry().size()).topLeft());
    }
    QScreen* host = ScreenShowing(ControlForm->frameGeometry());
    if (host == nullptr)
        host = primary;
    QScreen* board = ScreenShowing(frameGeometry());
    QScreen* projector = ProjectorScreen(host);
    if (board == nullptr || (board == host && projector != host))
        MoveBoardWindowTo(projector);
}

void Main::MoveBoardWindowTo(QScreen* screen) {
    // Full screen is left and entered again on the new screen, so that the caption and the
    // window agree throughout.
    const bool fullScreen = InFullScreen();
    if (fullScreen)
        FullSize_Btn_Click(this);
    setWindowState(windowState() &
                   ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    setScreen(screen);
    setGeometry(CentredIn(screen->availableGeometry(), size()));
    setWindowState(windowState() | Qt::WindowMaximized);
    if (fullScreen)
        FullSize_Btn_Click(this);
}

}  // namespace pelunda
