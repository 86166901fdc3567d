#pragma once
// The board window's sizes for the screen it is on. Every pixel size of the board window is
// written for a 1920 x 1080 screen; on another screen its tracks, margins, frames and fonts are
// multiplied by one factor, so that the room sees the same board in the same proportions on a
// small projector and on a 4K screen. The host's window keeps its pixel sizes.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <utility>
#include <vector>

namespace pelunda {

// min(width / 1920, height / 1080) of a screen's size in device-independent pixels: 1 at
// 1920 x 1080, 2 at 3840 x 2160, 0.53 at 1024 x 768. An empty size gives 1.
double BoardScaleFor(QSize screen);

class BoardWindowScale : public QObject {
  public:
    explicit BoardWindowScale(QWidget* board);

    // Takes the board window's sizes as they were built and scales them for its screen, now
    // and whenever the window moves to another screen or its screen changes size.
    void Follow();
    double Factor() const { return factor_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WatchWindow();
    void WatchScreen();
    void Update();
    void Apply(double factor);

    QPointer<QWidget> board_;
    std::vector<std::pair<QPointer<QWidget>, double>> fontPoints_;  // the 1080p point sizes
    QMetaObject::Connection screenSize_;
    bool watchingWindow_ = false;
    double factor_ = 1.0;
};

}  // namespace pelunda
