#pragma once
// Keeps a double-click from doing two things: a press on the button that comes within the
// system's double-click interval of a click that changed the button's caption to one of the
// guarded ones is ignored, with its release. So a double-click on "Начать игру" only starts the
// game, and a triple-click does not quit. A single click, and a click after the interval, do
// what they always did. Times are the input events' own timestamps. The button takes the focus
// from Tab only, not from a click: a press that is ignored must not leave the focus on it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

class QPushButton;

namespace pelunda {

class ClickGuard : public QObject {
    Q_OBJECT

  public:
    ClickGuard(QPushButton* button, QStringList guardedCaptions);
    ~ClickGuard() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPushButton* button_;
    QStringList guardedCaptions_;
    QString captionAtRelease_;  // the caption when the last click let go, before its handlers
    int64_t releaseTime_ = -1;
    bool ignoring_ = false;  // the press was ignored: so is its release
};

}  // namespace pelunda
