#pragma once
// The two windows on the machine's screens: the board window on a screen of its own when there
// are two or more, and both windows kept on the screens that remain when one goes away. The
// board window stays maximized, or full screen when it was.
//
// On Wayland a client cannot place its windows: the compositor does, and full screen is the one
// request that names an output. There, with two screens or more, the board window opens full
// screen on a screen other than the host's window's, and moves between screens full screen.

#include <QObject>
#include <QPointer>

class QEvent;
class QScreen;
class QWidget;

namespace pelunda {

class BoardWindow;
class Game;

class WindowPlacement : public QObject {
  public:
    WindowPlacement(Game& game, BoardWindow* board, QWidget* console);

    // Once, at the start, in place of showing the board window maximized: on Wayland with two
    // screens or more, it is shown full screen on the projector's screen.
    void ShowBoardWindow();
    // Once, at the load: places the windows and watches the screens from then on.
    void PlaceWindowsOnScreens();
    // After a screen has been added or removed or has changed its size: brings back a window
    // that no screen shows and puts the board window on a screen of its own when there is one.
    void KeepWindowsOnScreens();
    // The menu item: the board window to the next screen, in the order the system lists them
    // (after the last, the first); nothing with one screen.
    void MoveBoardToNextScreen();

    // Whether the program runs on Wayland's own platform (not through XWayland).
    static bool OnWayland();
    // The session is GNOME's, by XDG_CURRENT_DESKTOP.
    static bool OnGnome();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WatchScreens();
    void WatchScreen(QScreen* screen);
    void ScheduleScreensCheck();
    void MoveBoardWindowTo(QScreen* screen);
    void KeepWindowsOnWaylandScreens();
    void WatchWindowScreens();
    void ChooseFullScreenScreens();
    // Wayland: full screen on `screen`, left first where the board window is full screen
    // elsewhere, and entered once the compositor has applied the leave.
    void MoveBoardFullScreenTo(QScreen* screen);
    void EnterFullScreenOn(QScreen* screen);
    void FinishMove(int move);

    Game& game_;
    BoardWindow* board_;
    QWidget* console_;
    bool placed_ = false;
    bool screensCheckPending_ = false;
    QPointer<QScreen> movingTo_;  // Wayland: the screen a move waits to enter full screen on
    int moves_ = 0;               // which move a pending entry belongs to
    bool leaving_ = false;        // Wayland: a move waits for the leave of full screen
};

}  // namespace pelunda
