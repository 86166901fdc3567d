// The phone remote's costs, measured in one run on loopback against the program's windows (the
// offscreen platform in tools/bench.sh; ten teams on board 4, the board window 1280 x 720):
//
//  - a move sent by a paired page, 200 times: the time to the move begun in the game, to the
//    board window's first painted frame that shows it (the picture box's first paint event
//    after the move began: the token lifted off its point, drawn at the command), and to the
//    frame of the token's first step (the first paint after the animation's first tick, which
//    comes one tick after the move begins, as from the console); median and 99th percentile
//    against the tick (the animation timer's interval);
//  - a change made at the console (its pause button) and by another paired page: the time
//    until a second paired page has the state that shows it, median, 99th percentile, most;
//  - the frame intervals while tokens keep moving, for five seconds alone and five seconds
//    under a flood from another process (remote_flood.h: strangers from 175 loopback addresses
//    trying to hold 1500 connections, and talking ones), the bench on two cores of its own and
//    the flood on the others: the 99th percentile under the flood within 1 ms of alone's;
//  - the process's CPU over three seconds of a running game at rest with five paired pages
//    (in a process of their own, as phones) against none.
// Ends with status 3 when the painted frame is above one tick at the 99th percentile, or the
// frame interval's 99th percentile under the flood more than 1 ms above alone's.
//
//   pelunda_remote_bench                     the bench
//   pelunda_remote_bench --flood PORT SECS [CORES]   the flooding process it starts itself, on
//                                            CORES ("2,3,...") when given
//   pelunda_remote_bench --pages PORT N      the phones' process it starts itself

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_scene.h"
#include "remote/pairing.h"
#include "remote/remote_server.h"
#include "remote_flood.h"
#include "support/bench_stats.h"
#include "views/control_window.h"
#include "widgets/looks.h"

namespace {

using pelunda::Game;
using pelunda::bench::GameScene;
using pelunda::bench::IntervalsMs;
using pelunda::bench::PaintTimes;
using pelunda::bench::Percentile;
using pelunda::bench::Waiter;

constexpr int kSlot = 9;  // the team the page moves: resting alone on point 1

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The bench on the first two cores it may use, the flood beside it on the machine's others:
// what the flood's process costs does not come out of the program's two.
struct Cores {
    QString bench;  // "0,1"
    QString others;
};

Cores PinToTwoCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof(allowed), &allowed);
    cpu_set_t two;
    CPU_ZERO(&two);
    QStringList bench;
    QStringList others;
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    for (int cpu = 0; cpu < online && cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed) && bench.size() < 2) {
            CPU_SET(cpu, &two);
            bench << QString::number(cpu);
        } else {
            others << QString::number(cpu);
        }
    }
    sched_setaffinity(0, sizeof(two), &two);
    return Cores{bench.join(u','), others.join(u',')};
}

void PinTo(const QString& cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const QString& cpu : cores.split(u',', Qt::SkipEmptyParts))
        CPU_SET(cpu.toInt(), &set);
    if (CPU_COUNT(&set) > 0)
        sched_setaffinity(0, sizeof(set), &set);
}

double Ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

qint64 pairingNow = qint64(1) << 40;  // the pairing's clock, moved on past each slowing

// A page paired through the host's allowance, as the bench's host allows at once.
std::unique_ptr<QWebSocket> PairedPage(quint16 port, pelunda::Pairing& pairing) {
    auto page = std::make_unique<QWebSocket>(QStringLiteral("http://127.0.0.1:%1").arg(port));
    page->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    if (!QTest::qWaitFor([&] { return page->state() == QAbstractSocket::ConnectedState; }, 5000))
        return nullptr;
    pairing.SetNow([] { return pairingNow; });
    page->sendTextMessage(QStringLiteral(R"({"pair":"bench"})"));
    if (!QTest::qWaitFor([&] { return pairing.Waiting().has_value(); }, 5000))
        return nullptr;
    pairing.Allow();
    pairingNow += qint64(1) << 30;  // the next request from this address is not slowed
    return page;
}

// The event loop for `ms`, with no sleeps between its events (a test's wait sleeps, which
// would hold back the timers measured here).
void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double IdleCpu(int seconds) {
    const double before = CpuSeconds();
    Spin(seconds * 1000);
    return CpuSeconds() - before;
}

struct Bench {
    Cores cores;
    GameScene scene;
    pelunda::Pairing pairing;
    std::unique_ptr<pelunda::RemoteServer> server;
    quint16 port = 0;
    QElapsedTimer clock;
    PaintTimes paints{clock};
    Waiter waiter;
};

// From the page's command: the move begun, its first painted frame, the first step's frame.
struct MoveTimes {
    std::vector<double> begun, painted, firstStep;
};

MoveTimes MeasureMoves(Bench& bench, QWebSocket& page) {
    MoveTimes times;
    Game& game = bench.scene.game();
    qint64 sent = 0, begun = -1, tick = -1;
    QObject guard;
    QObject::connect(&game, &Game::moveBegun, &guard, [&] { begun = bench.clock.nsecsElapsed(); });
    QObject::connect(&game, &Game::tokensMoved, &guard, [&] {
        if (tick < 0)
            tick = bench.clock.nsecsElapsed();
    });
    bench.paints.onPaint = [&] { bench.waiter.Check(); };
    const auto firstPaintFrom = [&](qint64 from) -> qint64 {
        for (qint64 at : bench.paints.paints) {
            if (at >= from)
                return at;
        }
        return -1;
    };
    for (int i = 0; i < 200; ++i) {
        const int steps = i % 2 == 0 ? 1 : pelunda::kStepBack;
        begun = tick = -1;
        bench.paints.paints.clear();
        sent = bench.clock.nsecsElapsed();
        page.sendTextMessage(
            QStringLiteral(R"({"command":"move","slot":%1,"steps":%2})").arg(kSlot).arg(steps));
        const bool reached =
            bench.waiter.Run(2000, [&] { return tick >= 0 && firstPaintFrom(tick) >= 0; });
        if (reached && begun >= 0 && firstPaintFrom(begun) >= 0) {
            times.begun.push_back(Ms(begun - sent));
            times.painted.push_back(Ms(firstPaintFrom(begun) - sent));
            times.firstStep.push_back(Ms(firstPaintFrom(tick) - sent));
        }
        bench.scene.RunToRest();
        QCoreApplication::processEvents();
    }
    bench.paints.onPaint = nullptr;
    return times;
}

// A change made elsewhere (the console's pause button, or the other page's command), until the
// watching page has a state that shows it; the game is paused and resumed in turn.
std::vector<double> MeasurePageUpdates(Bench& bench, QWebSocket* from, QWebSocket& watching) {
    std::vector<double> ms;
    QString phaseSeen;
    QObject guard;
    QObject::connect(&watching, &QWebSocket::textMessageReceived, &guard, [&](const QString& text) {
        const QJsonObject state = QJsonDocument::fromJson(text.toUtf8())
                                      .object()
                                      .value(QStringLiteral("state"))
                                      .toObject();
        if (!state.isEmpty())
            phaseSeen = state.value(QStringLiteral("phase")).toString();
        bench.waiter.Check();
    });
    auto* pause =
        bench.scene.program().Control().findChild<QPushButton*>(QStringLiteral("PauseGame_Btn"));
    for (int i = 0; i < 100; ++i) {
        const QString expected = i % 2 == 0 ? QStringLiteral("paused") : QStringLiteral("running");
        const qint64 start = bench.clock.nsecsElapsed();
        if (from != nullptr)
            from->sendTextMessage(i % 2 == 0 ? QStringLiteral(R"({"command":"pause"})")
                                             : QStringLiteral(R"({"command":"resume"})"));
        else
            pause->click();
        if (bench.waiter.Run(2000, [&] { return phaseSeen == expected; }))
            ms.push_back(Ms(bench.clock.nsecsElapsed() - start));
    }
    return ms;
}

void PrintTimes(const char* what, const std::vector<double>& ms, double tickMs) {
    std::printf(
        "remote: %s, %zu times: median %.2f ms (%.3f ticks), 99th percentile %.2f ms "
        "(%.3f ticks)\n",
        what, ms.size(), Percentile(ms, 50), Percentile(ms, 50) / tickMs, Percentile(ms, 99),
        Percentile(ms, 99) / tickMs);
}

int Moving(GameScene& scene) {
    int moving = 0;
    for (const auto& moves : scene.state().Moves)
        moving += moves.ticksLeft != 0 ? 1 : 0;
    return moving;
}

// The painted frames and the ticks, in ms between them, while a scripted host keeps three
// tokens on their way (as bench/pacing.sh does) for `seconds`.
struct Frames {
    std::vector<double> frames, ticks;
};

Frames RecordFrames(Bench& bench, int seconds) {
    static unsigned next = 1;  // the host's choices, the same every run
    std::vector<qint64> ticks;
    QObject guard;
    QObject::connect(bench.scene.TeamTimer(), &QTimer::timeout, &guard, [&] {
        ticks.push_back(bench.clock.nsecsElapsed());
        for (int tries = 0; tries < pelunda::kTeamSlots && Moving(bench.scene) < 3; ++tries) {
            next = next * 1103515245u + 12345u;
            bench.scene.Move(static_cast<int>((next >> 8) % pelunda::kTeamSlots),
                             static_cast<int>((next >> 16) % 3));
        }
    });
    bench.scene.StartThreeMoves();
    Spin(300);  // the moves under way
    bench.paints.paints.clear();
    ticks.clear();
    Spin(seconds * 1000);
    return Frames{IntervalsMs(bench.paints.paints), IntervalsMs(ticks)};
}

void PrintFrames(const char* what, const Frames& frames) {
    std::printf(
        "remote: %s: frames %zu, interval median %.2f ms, 99th percentile %.2f ms, most "
        "%.2f ms; ticks %zu, median %.2f ms, 99th percentile %.2f ms\n",
        what, frames.frames.size() + 1, Percentile(frames.frames, 50),
        Percentile(frames.frames, 99), Percentile(frames.frames, 100), frames.ticks.size() + 1,
        Percentile(frames.ticks, 50), Percentile(frames.ticks, 99));
}

// The frames alone, then under the flood of another process; 0 when the flood ran and the
// 99th percentile under it was within 1 ms of alone's, 3 when not, 1 when the flood failed.
int RunPacing(Bench& bench, int seconds) {
    const Frames alone = RecordFrames(bench, seconds);
    QProcess flood;
    flood.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    flood.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--flood"), QString::number(bench.port),
                 QString::number(seconds + 2), bench.cores.others});
    QByteArray said;
    QObject::connect(&flood, &QProcess::readyReadStandardOutput, [&] {
        said += flood.readAllStandardOutput();
        bench.waiter.Check();
    });
    if (!bench.waiter.Run(15000, [&] { return said.contains("held"); }))
        return 1;
    const int connections = bench.server->Connections();
    const double cpuBefore = CpuSeconds();
    const Frames flooded = RecordFrames(bench, seconds);
    const double cpuFlooded = CpuSeconds() - cpuBefore;
    QObject::connect(&flood, &QProcess::finished, [&] { bench.waiter.Check(); });
    bench.waiter.Run(15000, [&] { return flood.state() == QProcess::NotRunning; });
    said += flood.readAllStandardOutput();
    bench.scene.RunToRest();
    std::printf(
        "remote: frame pacing, %d s each, on cores %s, the flood on cores %s; %d connections "
        "open under the flood (its counts: %s); the process's CPU under the flood %.0f ms a "
        "second\n",
        seconds, qPrintable(bench.cores.bench),
        bench.cores.others.isEmpty() ? "the same" : qPrintable(bench.cores.others), connections,
        said.mid(said.indexOf("opened")).trimmed().constData(), 1000 * cpuFlooded / seconds);
    PrintFrames("alone", alone);
    PrintFrames("under the flood", flooded);
    const auto ratio = [](double a, double b) { return a / std::max(b, 1e-3); };
    std::printf(
        "remote: under the flood against alone: frame interval median %.3f x, 99th "
        "percentile %.3f x; frames %.3f x\n",
        ratio(Percentile(flooded.frames, 50), Percentile(alone.frames, 50)),
        ratio(Percentile(flooded.frames, 99), Percentile(alone.frames, 99)),
        ratio(static_cast<double>(flooded.frames.size()),
              static_cast<double>(alone.frames.size())));
    const double p99Above = Percentile(flooded.frames, 99) - Percentile(alone.frames, 99);
    std::printf(
        "remote: the frame interval's 99th percentile under the flood %+.2f ms from alone's "
        "(target: within 1 ms)\n",
        p99Above);
    if (!said.contains("opened"))
        return 1;
    return p99Above <= 1.0 ? 0 : 3;
}

// `count` pages paired in a process of their own (RunPages), the host allowing each request.
bool PairPhonesApart(Bench& bench, QProcess& phones, int count) {
    phones.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray said;
    QObject guard;
    QObject::connect(&phones, &QProcess::readyReadStandardOutput, &guard, [&] {
        said += phones.readAllStandardOutput();
        bench.waiter.Check();
    });
    QObject::connect(&bench.pairing, &pelunda::Pairing::waitingChanged, &guard,
                     [&] { bench.waiter.Check(); });
    bench.pairing.SetNow([] { return pairingNow; });
    phones.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--pages"), QString::number(bench.port), QString::number(count)});
    for (int asked = 0; asked <= count; ++asked) {
        if (!bench.waiter.Run(10000, [&] {
                return said.contains("paired") || bench.pairing.Waiting().has_value();
            }))
            return false;
        if (said.contains("paired"))
            return true;
        bench.pairing.Allow();
        pairingNow += qint64(1) << 30;
    }
    return false;
}

// The page's moves and the changes seen on a page; the painted frames' times.
std::vector<double> RunLatencies(Bench& bench, std::vector<std::unique_ptr<QWebSocket>>& pages,
                                 double tickMs) {
    const MoveTimes moves = MeasureMoves(bench, *pages[0]);
    const std::vector<double> fromConsole = MeasurePageUpdates(bench, nullptr, *pages[1]);
    const std::vector<double> fromPhone = MeasurePageUpdates(bench, pages[0].get(), *pages[1]);
    PrintTimes("page command to the move begun", moves.begun, tickMs);
    PrintTimes("page command to the first painted frame that shows the move", moves.painted,
               tickMs);
    PrintTimes("page command to the frame of the token's first step (the first tick)",
               moves.firstStep, tickMs);
    PrintTimes("console's pause or resume to the state on a page (target 100 ms)", fromConsole,
               tickMs);
    PrintTimes("another page's pause or resume to the state on a page (target 100 ms)", fromPhone,
               tickMs);
    std::printf(
        "remote: most of the page updates: %.2f ms from the console, %.2f ms from a "
        "page\n",
        Percentile(fromConsole, 100), Percentile(fromPhone, 100));
    std::fflush(stdout);
    return moves.painted;
}

// The game at rest with no connection, then with five paired pages of another process.
bool RunIdle(Bench& bench) {
    if (!QTest::qWaitFor([&] { return bench.server->Connections() == 0; }, 5000))
        return false;
    Spin(500);
    const double noneCpu = IdleCpu(3);
    QProcess phones;
    if (!PairPhonesApart(bench, phones, 5))
        return false;
    Spin(500);
    const double fiveCpu = IdleCpu(3);
    phones.kill();
    phones.waitForFinished(5000);
    std::printf(
        "remote: CPU over 3 s of a running game at rest: %.1f ms with no page, %.1f ms "
        "with five paired pages (in a process of their own): ratio %.2f\n",
        noneCpu * 1e3, fiveCpu * 1e3, fiveCpu / std::max(noneCpu, 1e-3));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--pages") {
        QCoreApplication app(argc, argv);
        return pelunda::bench::RunPages(static_cast<quint16>(QByteArray(argv[2]).toUInt()),
                                        QByteArray(argv[3]).toInt());
    }
    if ((argc == 4 || argc == 5) && QByteArray(argv[1]) == "--flood") {
        if (argc == 5)
            PinTo(QString::fromLatin1(argv[4]));
        QCoreApplication app(argc, argv);
        return pelunda::bench::RunFlood(static_cast<quint16>(QByteArray(argv[2]).toUInt()),
                                        QByteArray(argv[3]).toInt());
    }
    qputenv("PELUNDA_NO_DIALOGS", "1");
    // Before any thread: Qt's and the frames' worker take the same two cores.
    const Cores cores = PinToTwoCores();
    QApplication app(argc, argv);
    pelunda::InstallFontSubstitutes();
    Bench bench;
    bench.cores = cores;
    bench.scene.Resize(1280, 720);
    bench.scene.StartTenTeams(4);
    bench.server = std::make_unique<pelunda::RemoteServer>(bench.scene.game(), bench.pairing);
    bench.port = bench.server->Open(QHostAddress::LocalHost, 0);
    bench.clock.start();
    bench.scene.PictureBox()->installEventFilter(&bench.paints);
    std::vector<std::unique_ptr<QWebSocket>> pages;
    for (int i = 0; i < 2; ++i)
        pages.push_back(PairedPage(bench.port, bench.pairing));
    if (!pages[0] || !pages[1])
        return 1;

    const double tickMs = bench.scene.game().AnimationTimer().interval();
    const std::vector<double> painted = RunLatencies(bench, pages, tickMs);

    const int pacing = RunPacing(bench, 5);
    pages.clear();
    if (!RunIdle(bench))
        return 1;
    if (pacing == 1)
        return 1;
    if (painted.size() < 100 || pacing != 0)
        return 3;
    return Percentile(painted, 99) <= tickMs ? 0 : 3;
}
