// The phone remote's costs, measured in one run on loopback: the time from a move sent by a
// paired page to the move begun in the game and to its first frame (the game's next animation
// tick), as median and 99th percentile in ticks; and the process's CPU time over a few seconds
// of a running game with five paired pages against none, as a ratio. Ends with status 3 when
// the remote's own part (command to move begun) is above one tick at the 99th percentile.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "board/board_set.h"
#include "engine/game.h"
#include "remote/pairing.h"
#include "remote/remote_server.h"

namespace {

using pelunda::Game;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A page paired through the host's allowance, as the bench's host allows at once.
std::unique_ptr<QWebSocket> PairedPage(quint16 port, pelunda::Pairing& pairing) {
    auto page = std::make_unique<QWebSocket>(QStringLiteral("http://127.0.0.1:%1").arg(port));
    page->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    if (!QTest::qWaitFor([&] { return page->state() == QAbstractSocket::ConnectedState; }, 5000))
        return nullptr;
    page->sendTextMessage(QStringLiteral(R"({"pair":"bench"})"));
    if (!QTest::qWaitFor([&] { return pairing.Waiting().has_value(); }, 5000))
        return nullptr;
    pairing.SetNow([] { return qint64(1) << 40; });
    pairing.Allow();
    pairing.SetNow([] { return qint64(1) << 41; });
    return page;
}

double IdleCpu(int seconds) {
    const double before = CpuSeconds();
    QTest::qWait(seconds * 1000);
    return CpuSeconds() - before;
}

// Two parts of each of 200 moves from the page: the command to the move begun in the game
// (what the remote adds), and on to the move's first frame (the game's own next tick), in ms.
struct Latencies {
    std::vector<double> toBegun;
    std::vector<double> toFrame;
};

Latencies MeasureMoves(Game& game, QWebSocket& page) {
    Latencies latencies;
    QElapsedTimer clock;
    double begunMs = -1;
    QEventLoop loop;
    QObject::connect(&game, &Game::teamChanged, [&] {
        // The first change after the command is the move taking the team's buttons away.
        if (begunMs < 0)
            begunMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&game, &Game::tokensMoved, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (int i = 0; i < 200; ++i) {
        const int steps = i % 2 == 0 ? 1 : pelunda::kStepBack;
        begunMs = -1;
        clock.start();
        limit.start(2000);
        page.sendTextMessage(
            QStringLiteral(R"({"command":"move","slot":1,"steps":%1})").arg(steps));
        loop.exec();
        if (limit.isActive() && begunMs >= 0) {
            latencies.toFrame.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            latencies.toBegun.push_back(begunMs);
        }
        limit.stop();
        for (int tick = 0; tick < 1000 && game.Animating(); ++tick)
            game.AnimationTick();
        QCoreApplication::processEvents();
    }
    return latencies;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    pelunda::GameState state;
    Game game(state);
    game.UseBoards(
        4, [set = pelunda::BoardSet()](int field) { return set.ReadDescription(field + 1); });
    game.TypeName(1, QStringLiteral("Лисы"));
    game.Register(1);
    game.SetMinutes(60);
    if (game.Start() != pelunda::Verdict::Done)
        return 1;
    pelunda::Pairing pairing;
    pelunda::RemoteServer server(game, pairing);
    const quint16 port = server.Open(QHostAddress::LocalHost, 0);
    const double noneCpu = IdleCpu(3);
    std::unique_ptr<QWebSocket> page = PairedPage(port, pairing);
    if (!page)
        return 1;

    const double tickMs = game.AnimationTimer().interval();
    const Latencies latencies = MeasureMoves(game, *page);
    const std::vector<double>& toFrame = latencies.toFrame;
    const std::vector<double>& toBegun = latencies.toBegun;
    if (toFrame.size() < 100) {
        std::printf("only %zu of 200 moves reached a frame\n", toFrame.size());
        return 3;
    }
    const auto percentile = [](std::vector<double> values, int p) {
        std::sort(values.begin(), values.end());
        return values[values.size() * static_cast<size_t>(p) / 100];
    };
    const double median = percentile(toFrame, 50);
    const double p99 = percentile(toFrame, 99);
    const double begunMedian = percentile(toBegun, 50);
    const double begunP99 = percentile(toBegun, 99);

    std::vector<std::unique_ptr<QWebSocket>> more;
    for (int i = 0; i < 4; ++i)
        more.push_back(PairedPage(port, pairing));
    const double fiveCpu = IdleCpu(3);

    std::printf(
        "remote: page command to the move begun over %zu moves: median %.2f ms (%.3f "
        "ticks), 99th percentile %.2f ms (%.3f ticks; target at most 1)\n",
        toBegun.size(), begunMedian, begunMedian / tickMs, begunP99, begunP99 / tickMs);
    std::printf(
        "remote: page command to the move's first frame: median %.2f ms (%.2f ticks), "
        "99th percentile %.2f ms (%.2f ticks; the game's first tick comes one tick after "
        "the move begins)\n",
        median, median / tickMs, p99, p99 / tickMs);
    std::printf(
        "remote: CPU over 3 s of a running game: %.1f ms with no page, %.1f ms with five "
        "paired pages (the pages' own side in this process too): ratio %.2f\n",
        noneCpu * 1e3, fiveCpu * 1e3, fiveCpu / std::max(noneCpu, 1e-3));
    return begunP99 <= tickMs ? 0 : 3;
}
