#pragma once
// Brings a window that is shown again back to the screen it was hidden on, on Wayland's own
// platform. There the compositor places a window each time it is mapped, and some (sway) map it
// on the screen that has the keyboard focus, which after the window went may be another one; a
// client names an output only when it asks for full screen. So a window that comes back on
// another screen goes full screen on its own one, and leaves full screen as soon as the
// compositor has put it there: the compositor keeps it on that screen. Elsewhere it does nothing.

#include <QObject>
#include <QPointer>

class QEvent;
class QScreen;
class QWidget;

namespace pelunda {

class ScreenReturn : public QObject {
  public:
    // Watches `window` (a top-level widget) for as long as it exists.
    explicit ScreenReturn(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WatchFirstScreen();
    void GoBack(QScreen* screen);
    void LeaveFullScreen(int attempt);

    QWidget* window_;
    QPointer<QScreen> hiddenOn_;  // the screen the window was on when it was last hidden
    QPointer<QObject> watch_;     // alive while the first screen after a show is awaited
    int returns_ = 0;             // which return a pending leave of full screen belongs to
    bool leaving_ = false;        // a return waits for the compositor's full screen
};

}  // namespace pelunda
