// Drives a ten-team game on board 4 in real windows with the board window full screen, for
// bench/pacing.sh: for ten seconds a scripted host keeps two or three tokens moving while the
// program's own timers run it. Records when each animation tick ran and when the picture box
// painted, then prints the intervals, the frames per tick, the CPU used, the peak resident set,
// the threads, and how long each of three board flips before the game took to show.
//
//   pelunda_pacing [seconds]

#include <sys/resource.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/large_blocks.h"
#include "app/program.h"
#include "bench_scene.h"
#include "engine/game.h"
#include "services/game_keeper.h"
#include "support/bench_stats.h"
#include "widgets/looks.h"

namespace {

using pelunda::bench::GameScene;
using pelunda::bench::IntervalsMs;
using pelunda::bench::Percentile;

class PaintClock : public QObject {
  public:
    explicit PaintClock(const QElapsedTimer& clock) : clock_(clock) {}
    std::vector<qint64> paints;  // nanoseconds since the clock started

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paints.push_back(clock_.nsecsElapsed());
        return QObject::eventFilter(watched, event);
    }

  private:
    const QElapsedTimer& clock_;
};

void PrintIntervals(const char* what, const std::vector<double>& ms) {
    std::printf("%-8s count %5zu  median %6.2f ms  p99 %6.2f ms  max %6.2f ms\n", what, ms.size(),
                Percentile(ms, 50), Percentile(ms, 99), Percentile(ms, 100));
}

long PeakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// CPU time of every thread of the process so far, in milliseconds.
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int ThreadCount() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

int Moving(GameScene& scene) {
    int moving = 0;
    for (const auto& moves : scene.state().Moves)
        moving += moves.ticksLeft != 0 ? 1 : 0;
    return moving;
}

// With PELUNDA_PACING_SAVE_FOLDER the game is saved there as the program saves it; with
// PELUNDA_PACING_MOVES=<n> it has n moves behind it (made at once, stepping each team forward
// and back) before the scripted host begins, as late in a long lesson.
void PlayLate(GameScene& scene) {
    const QString folder = qEnvironmentVariable("PELUNDA_PACING_SAVE_FOLDER");
    if (!folder.isEmpty()) {
        scene.program().Keeper().UseSaveFolder(folder);
        scene.program().Keeper().AfterLoad();
    }
    const int moves = qEnvironmentVariableIntValue("PELUNDA_PACING_MOVES");
    pelunda::Game& game = scene.game();
    for (int i = 0; i < moves; ++i) {
        const int t = i % pelunda::kTeamSlots;
        game.Move(t,
                  scene.state().Teams_Scores[static_cast<size_t>(t)] > 2 ? pelunda::kStepBack : 1);
        scene.RunToRest();
    }
    scene.program().Keeper().SaveIfChanged();
    // The save of the game so far is on the disk before anything is measured.
    scene.program().Keeper().WaitForWrites();
    std::printf("moves behind the game %zu, saved %s\n", game.History().Entries().size(),
                folder.isEmpty() ? "nowhere" : "on every change");
}

}  // namespace

int main(int argc, char** argv) {
    pelunda::ReturnLargeBlocksToTheSystem();  // as the program does
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    qputenv("PELUNDA_NO_DIALOGS", "1");
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    pelunda::InstallFontSubstitutes();

    GameScene scene;
    scene.main().showMaximized();
    QElapsedTimer clock;
    PaintClock paintClock(clock);
    std::vector<qint64> ticks;
    bool recording = false;
    double cpuAtStart = 0;
    int threadsAtStartUp = 0;
    int threadsMost = 0;
    std::vector<double> flipMs;
    unsigned next = 1;  // the scripted host's choices, the same every run
    // PELUNDA_PACING_IDLE: the game runs and nobody moves (the clock and its saves only).
    const bool idle = qEnvironmentVariableIsSet("PELUNDA_PACING_IDLE");

    // After each tick: note its time, and as a host would, start a move for a resting team
    // whenever fewer than three tokens are on their way.
    const auto afterTick = [&] {
        if (!recording)
            return;
        ticks.push_back(clock.nsecsElapsed());
        threadsMost = std::max(threadsMost, ThreadCount());
        for (int tries = 0; !idle && tries < pelunda::kTeamSlots && Moving(scene) < 3; ++tries) {
            next = next * 1103515245u + 12345u;
            const int slot = static_cast<int>((next >> 8) % pelunda::kTeamSlots);
            const int button = static_cast<int>((next >> 16) % 3);
            scene.Move(slot, button);
        }
    };

    const auto report = [&] {
        recording = false;
        const std::vector<double> tickMs = IntervalsMs(ticks);
        std::vector<qint64> paints = paintClock.paints;
        const std::vector<double> paintMs = IntervalsMs(paints);
        // Frames per tick: the paints between one tick and the next.
        int missed = 0, doubled = 0;
        size_t p = 0;
        for (size_t i = 0; i + 1 < ticks.size(); ++i) {
            while (p < paints.size() && paints[p] < ticks[i])
                ++p;
            int frames = 0;
            while (p < paints.size() && paints[p] < ticks[i + 1]) {
                ++frames;
                ++p;
            }
            missed += frames == 0 ? 1 : 0;
            doubled += frames > 1 ? 1 : 0;
        }
        const double cpuMs = ProcessCpuMs() - cpuAtStart;
        const double wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const QSize box = scene.PictureBox()->size();
        std::printf("board window %dx%d, picture %dx%d, %d s\n", scene.main().width(),
                    scene.main().height(), box.width(), box.height(), seconds);
        PrintIntervals("ticks", tickMs);
        PrintIntervals("frames", paintMs);
        std::printf("ticks without a frame %d, with more than one %d, of %zu\n", missed, doubled,
                    ticks.empty() ? size_t{0} : ticks.size() - 1);
        std::printf("cpu %.1f %% of one core (%.1f ms over %.1f s)\n", 100.0 * cpuMs / wallMs,
                    cpuMs, wallMs / 1000.0);
        std::printf("peak resident set %ld KiB\n", PeakResidentKiB());
        std::printf("threads at start-up %d, most during the game %d\n", threadsAtStartUp,
                    threadsMost);
        std::printf("flips (click to painted board), ms:");
        for (const double ms : flipMs)
            std::printf(" %.1f", ms);
        std::printf("\n");
        std::fflush(stdout);
        std::_Exit(0);
    };

    // Flips through the boards as a host would, a second apart, timing each from the click to
    // the picture box's paint.
    PaintClock flipClock(clock);
    const auto flip = [&] {
        const qint64 clicked = clock.nsecsElapsed();
        const size_t before = flipClock.paints.size();
        scene.main().findChild<QPushButton*>(QStringLiteral("NextField_Btn"))->click();
        while (flipClock.paints.size() == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        flipMs.push_back(static_cast<double>(flipClock.paints[before] - clicked) / 1e6);
    };

    QTimer::singleShot(500, &scene.main(), [&] {
        threadsAtStartUp = ThreadCount();
        clock.start();
        scene.PictureBox()->installEventFilter(&flipClock);
        scene.main().findChild<QPushButton*>(QStringLiteral("FullSize_Btn"))->click();
        QTimer::singleShot(1000, &scene.main(), flip);
        QTimer::singleShot(2000, &scene.main(), flip);
        QTimer::singleShot(3000, &scene.main(), flip);
        QTimer::singleShot(4000, &scene.main(), [&] {
            scene.PictureBox()->removeEventFilter(&flipClock);
            scene.StartTenTeams(4);
            PlayLate(scene);
            QObject::connect(scene.TeamTimer(), &QTimer::timeout, &scene.main(), afterTick);
            scene.PictureBox()->installEventFilter(&paintClock);
            clock.start();
            cpuAtStart = ProcessCpuMs();
            recording = true;
            if (!idle)
                scene.StartThreeMoves();
            QTimer::singleShot(seconds * 1000, &scene.main(), report);
        });
    });
    return app.exec();
}
