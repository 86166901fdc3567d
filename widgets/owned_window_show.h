#pragma once
// Shows a window owned by another (the host's window, owned by the board window) only once the
// owner is on screen under the window manager, and gives it the focus. A transient window
// mapped while its owner is not yet managed loses the link under some window managers
// (openbox): the owner then comes up over it at the first click and is minimized without it.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace pelunda {

class OwnedWindowShow : public QObject {
  public:
    explicit OwnedWindowShow(QWidget* owner);

    // Shows the owned window now when the owner is already on screen, or when the platform has
    // no window manager to wait for; otherwise as soon as the owner's native window is exposed.
    // Once only.
    void ShowWhenOwnerOnScreen(QWidget* owned);
    bool Shown() const { return shown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowNow();

    QPointer<QWidget> owner_;
    QPointer<QWidget> owned_;
    bool waiting_ = false;
    bool shown_ = false;
};

}  // namespace pelunda
