#pragma once
// The two windows on the machine's screens: the board window on a screen of its own when there
// are two or more, and both windows kept on the screens that remain when one goes away. The
// board window stays maximized, or full screen when it was.

#include <QObject>

class QScreen;
class QWidget;

namespace pelunda {

class BoardWindow;

class WindowPlacement : public QObject {
  public:
    WindowPlacement(BoardWindow* board, QWidget* console);

    // Once, at the load: places the windows and watches the screens from then on.
    void PlaceWindowsOnScreens();
    // After a screen has been added or removed or has changed its size: brings back a window
    // that no screen shows and puts the board window on a screen of its own when there is one.
    void KeepWindowsOnScreens();

  private:
    void WatchScreens();
    void WatchScreen(QScreen* screen);
    void ScheduleScreensCheck();
    void MoveBoardWindowTo(QScreen* screen);

    BoardWindow* board_;
    QWidget* console_;
    bool placed_ = false;
    bool screensCheckPending_ = false;
};

}  // namespace pelunda
