#pragma once
// The remote bench's helpers: timing the board window's painted frames, and the flood of another
// process (50 connections opened and held, refused requests a thousand at a time in a loop) against
// the program's remote.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

namespace pelunda::bench {

// The times at which the watched widget's paint events came, in ns of the clock.
class PaintTimes : public QObject {
  public:
    explicit PaintTimes(const QElapsedTimer& clock) : clock_(clock) {}
    std::vector<qint64> paints;
    std::function<void()> onPaint;  // after each paint's time is noted

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const QElapsedTimer& clock_;
};

// Runs the event loop until `done` says so (asked at the start and whenever Check is called) or
// `limitMs` passes, without the sleeps of a polling wait that would delay what is timed.
class Waiter {
  public:
    bool Run(int limitMs, const std::function<bool()>& done) {
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop_, &QEventLoop::quit);
        limit.start(limitMs);
        done_ = done;
        if (!done_())
            loop_.exec();
        done_ = nullptr;
        return limit.isActive();
    }
    void Check() {
        if (done_ && done_())
            loop_.quit();
    }

  private:
    QEventLoop loop_;
    std::function<bool()> done_;
};

// The flood, run as a process of its own: `pelunda_remote_bench --flood PORT SECONDS`. Opens
// the 50 connections (printing "held" once all are open), then sends rounds of a thousand
// refused messages round-robin over them, each round waited for to its last answer, until the
// seconds are over; prints "rounds R requests N answered A" and returns 0, or 1 when the
// connections could not be opened.
int RunFlood(quint16 port, int seconds);

// Paired pages in a process of their own, as phones: `pelunda_remote_bench --pages PORT N`.
// Opens N connections and asks to pair on each in turn (the bench's host allows them), prints
// "paired" once every one has its token, then holds them until the process is ended; 1 when
// pairing failed.
int RunPages(quint16 port, int count);

}  // namespace pelunda::bench
