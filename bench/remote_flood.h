#pragma once
// The remote bench's helpers: timing the board window's painted frames, and the flood of another
// process against the program's remote: strangers from many loopback addresses trying to hold
// bare connections, slow requests and silent WebSockets, and talking ones sending refused
// messages, each opened again when the program lets it go.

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

// The flood, run as a process of its own: `pelunda_remote_bench --flood PORT SECONDS`. Keeps
// trying to hold 1100 bare connections, 200 slow clients (a byte of their request a second), 200
// silent WebSockets (from 155 addresses 127.1.x.y, 127.2.0.y, 127.3.0.y) and 20 talking ones
// (127.4.0.y) that send refused messages until they are closed, each opened again a second
// after the program closed it; prints "held" after its first second, and when the seconds are
// over "opened O closed C messages M answered A"; 0, or 1 when it could not open files enough.
int RunFlood(quint16 port, int seconds);

// Paired pages in a process of their own, as phones: `pelunda_remote_bench --pages PORT N`.
// Opens N connections and asks to pair on each in turn (the bench's host allows them), prints
// "paired" once every one has its token, then holds them until the process is ended; 1 when
// pairing failed.
int RunPages(quint16 port, int count);

}  // namespace pelunda::bench
