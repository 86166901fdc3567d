// The benchmark suite: one frame's memcpy of the largest board as the baseline, the redraw,
// the present into the board window, a whole animation tick with its heap traffic, and
// start-up against decoding the pictures one after another. tools/bench.sh runs it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPushButton>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "alloc_count.h"
#include "app/large_blocks.h"
#include "app/program.h"
#include "bench_scene.h"
#include "board/board_set.h"
#include "editor_bench.h"
#include "engine/game.h"
#include "ratio_reporter.h"
#include "save_bench.h"
#include "views/board_window.h"
#include "views/control_window.h"
#include "widgets/looks.h"
#include "widgets/picture_box.h"

namespace pelunda::bench {
namespace {

constexpr std::size_t kBoard4Bytes = std::size_t{3001} * 1689 * 4;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The game that the cases run on, kept between the cases that share its board and window size:
// building it takes a few hundred ticks.
struct Running {
    int board = 0;
    int width = 0;
    int height = 0;
    int moving = 0;
    std::unique_ptr<GameScene> scene;
    GameState movingSnapshot;      // the tokens early on their way
    std::vector<GameState> ticks;  // the snapshot and the states after each of 40 more ticks
    PaintCounter paints;
};
std::unique_ptr<Running> running;

Running& GameOn(int board, int width, int height, int moving = 3) {
    if (running && running->board == board && running->width == width &&
        running->height == height && running->moving == moving) {
        return *running;
    }
    running.reset();
    running = std::make_unique<Running>();
    running->board = board;
    running->width = width;
    running->height = height;
    running->moving = moving;
    running->scene = std::make_unique<GameScene>();
    GameScene& scene = *running->scene;
    scene.Resize(width, height);
    scene.StartTenTeams(board);
    scene.StartMoves(moving);
    for (int i = 0; i < 5; ++i)
        scene.game().AnimationTick();
    // The cases tick by hand: the timers would add ticks of their own.
    scene.TeamTimer()->stop();
    scene.GameTimer()->stop();
    QCoreApplication::processEvents();
    running->movingSnapshot = scene.state();
    running->ticks.push_back(scene.state());
    for (int i = 0; i < 40; ++i) {
        scene.game().AnimationTick();
        running->ticks.push_back(scene.state());
    }
    scene.state() = running->movingSnapshot;
    QCoreApplication::processEvents();
    scene.PictureBox()->installEventFilter(&running->paints);
    return *running;
}

// CPU time of every thread of the process, in milliseconds.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void RestoreMoves(Running& game) {
    game.scene->state() = game.movingSnapshot;
}

void BM_Baseline(benchmark::State& state) {
    std::vector<unsigned char> source(kBoard4Bytes, 1);
    std::vector<unsigned char> target(kBoard4Bytes, 2);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kBoard4Bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBoard4Bytes));
}

// The frames of consecutive ticks, as the animation draws them; the state of each tick is put
// in place before its frame, inside the timing (a copy of a few hundred bytes).
void BM_ReDrawBoard(benchmark::State& state) {
    Running& game = GameOn(static_cast<int>(state.range(0)), 1920, 1080);
    std::size_t next = 0;
    for (auto _ : state) {
        game.scene->state() = game.ticks[next];
        next = (next + 1) % game.ticks.size();
        game.scene->main().ReDrawBoard();
    }
    QCoreApplication::processEvents();
}

// A new frame as it reaches the screen: the picture box's repaint through the backing store.
// The tick that draws the frame is not timed.
void BM_Present(benchmark::State& state) {
    Running& game = GameOn(4, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Game& main = game.scene->game();
    RestoreMoves(game);
    main.AnimationTick();
    QCoreApplication::processEvents();
    QWidget* box = game.scene->PictureBox();
    game.paints.paints = 0;
    int sinceRestore = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (++sinceRestore == 50) {
            RestoreMoves(game);
            sinceRestore = 0;
        }
        main.AnimationTick();
        state.ResumeTiming();
        QCoreApplication::processEvents();
    }
    state.counters["paints_per_frame"] =
        static_cast<double>(game.paints.paints) / static_cast<double>(state.iterations());
    state.counters["box_width"] = box->width();
    state.counters["box_height"] = box->height();
}

// The same frame scaled whole into a window-sized buffer, as a paint without any kept copy
// would do it: for comparison.
void BM_PresentWhole(benchmark::State& state) {
    Running& game = GameOn(4, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QWidget* box = game.scene->PictureBox();
    const QImage& frame = game.scene->main().ForegroundImage();
    QImage target(box->size(), QImage::Format_RGB32);
    target.fill(Qt::black);
    const QRect zoom = PictureBox::ZoomRect(frame.size(), box->size());
    for (auto _ : state) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(zoom, frame);
    }
}

// One animation tick with ten teams, `moving` of them on their way: the handler, its redraw
// and the repaint it asks for. Arguments: width and height of the board window.
void TickWith(benchmark::State& state, int moving) {
    Running& game =
        GameOn(4, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), moving);
    Game& main = game.scene->game();
    RestoreMoves(game);
    main.AnimationTick();
    QCoreApplication::processEvents();
    game.paints.paints = 0;
    int sinceRestore = 0;
    double cpuMs = 0;
    double cpuFrom = ProcessCpuMs();
    StartHeapCount();
    for (auto _ : state) {
        // The snapshot's shortest move has 55 ticks to go.
        if (++sinceRestore == 50) {
            state.PauseTiming();
            cpuMs += ProcessCpuMs() - cpuFrom;
            PauseHeapCount();
            RestoreMoves(game);
            sinceRestore = 0;
            ResumeHeapCount();
            cpuFrom = ProcessCpuMs();
            state.ResumeTiming();
        }
        main.AnimationTick();
        QCoreApplication::processEvents();
    }
    cpuMs += ProcessCpuMs() - cpuFrom;
    const HeapCount heap = StopHeapCount();
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_tick"] = cpuMs / frames;
    int moved = 0;
    for (const TeamMoves& moves : game.movingSnapshot.Moves)
        moved += moves.ticksLeft != 0 ? 1 : 0;
    state.counters["moving"] = moved;
    state.counters["heap_bytes_per_frame"] = static_cast<double>(heap.bytes) / frames;
    state.counters["heap_blocks_per_frame"] = static_cast<double>(heap.allocations) / frames;
    state.counters["largest_block_bytes"] = static_cast<double>(heap.largest);
    state.counters["paints_per_tick"] = static_cast<double>(game.paints.paints) / frames;
}

void BM_Tick(benchmark::State& state) {
    TickWith(state, 3);
}

// The third argument: how many tokens move.
void BM_TickGrowth(benchmark::State& state) {
    TickWith(state, static_cast<int>(state.range(2)));
}

// A flip to the next board until the picture box has painted it, the host having looked at
// the board before for half a second (long enough for the decoding ahead of time); then back.
void BM_Flip(benchmark::State& state) {
    running.reset();
    QCoreApplication::processEvents();
    GameScene scene;
    scene.Resize(1920, 1080);
    QWidget* box = scene.PictureBox();
    PaintCounter paints;
    box->installEventFilter(&paints);
    const auto button = [&](const char* name) {
        return scene.main().findChild<QPushButton*>(QString::fromLatin1(name));
    };
    int direction = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (scene.state().fieldChosen == scene.state().fieldsNumber - 1)
            direction = -1;
        if (scene.state().fieldChosen == 0)
            direction = 1;
        const int before = paints.paints;
        state.ResumeTiming();
        button(direction > 0 ? "NextField_Btn" : "PrevField_Btn")->click();
        while (paints.paints == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Construction and load until both windows are shown.
void BM_Startup(benchmark::State& state) {
    running.reset();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto gameState = std::make_unique<GameState>();
        auto main = std::make_unique<Program>(*gameState);
        main->Board().show();
        if (!main->Board().isVisible() || !main->Control().isVisible()) {
            state.SkipWithError("the windows were not shown");
            break;
        }
        state.PauseTiming();
        main.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_DecodeFive(benchmark::State& state) {
    const BoardSet set;
    const char* keys[] = {"field1", "field2", "field3", "field4", "rules"};
    for (auto _ : state) {
        for (const char* key : keys) {
            QImage picture = set.ReadPicture(QString::fromLatin1(key));
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
}

void Register() {
    using benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Baseline/memcpy_board4", BM_Baseline)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("ReDrawBoard/board", BM_ReDrawBoard)
        ->DenseRange(1, 4)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Present", BM_Present)
        ->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("PresentWhole", BM_PresentWhole)
        ->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Tick/ten_teams", BM_Tick)
        ->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Unit(kMillisecond);
    // How a tick grows: one, three and ten tokens moving at three screen sizes.
    benchmark::RegisterBenchmark("TickGrowth", BM_TickGrowth)
        ->ArgNames({"w", "h", "moving"})
        ->ArgsProduct({{1280}, {720}, {1, 3, 10}})
        ->ArgsProduct({{1920}, {1080}, {1, 3, 10}})
        ->ArgsProduct({{3840}, {2160}, {1, 3, 10}})
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Flip/next_board", BM_Flip)->Unit(kMillisecond)->Iterations(12);
    benchmark::RegisterBenchmark("Startup/decode_five_in_turn", BM_DecodeFive)
        ->Unit(kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("Startup/main_until_shown", BM_Startup)
        ->Unit(kMillisecond)
        ->Iterations(5);
}

}  // namespace
}  // namespace pelunda::bench

int main(int argc, char** argv) {
    pelunda::ReturnLargeBlocksToTheSystem();  // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    // A faulty board set ends the run with its message instead of waiting on a dialog.
    qputenv("PELUNDA_NO_DIALOGS", "1");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    pelunda::InstallFontSubstitutes();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
    pelunda::bench::Register();

    const std::string base = "Baseline/memcpy_board4";
    std::vector<pelunda::bench::RatioTarget> growth;
    for (const char* size : {"w:1280/h:720", "w:1920/h:1080", "w:3840/h:2160"}) {
        for (const char* moving : {"1", "3", "10"}) {
            growth.push_back({std::string("TickGrowth/") + size + "/moving:" + moving, base, 0});
        }
    }
    std::vector<pelunda::bench::RatioTarget> ratios = {
        {base, base, 0},
        {"ReDrawBoard/board/1", base, 0},
        {"ReDrawBoard/board/2", base, 0},
        {"ReDrawBoard/board/3", base, 0},
        {"ReDrawBoard/board/4", base, 0.3},
        {"Present/1920/1080", base, 3.0},
        {"Present/3840/2160", base, 0},
        {"PresentWhole/1920/1080", base, 0},
        {"PresentWhole/3840/2160", base, 0},
        {"Tick/ten_teams/1920/1080", base, 0.5},
        {"Tick/ten_teams/3840/2160", base, 1.5},
        {"Startup/main_until_shown/iterations:5", "Startup/decode_five_in_turn/iterations:5", 0.3},
    };
    ratios.insert(ratios.end(), growth.begin(), growth.end());
    std::vector<pelunda::bench::CounterTarget> counters = {
        {"Tick/ten_teams/1920/1080", "cpu_ms_per_tick", 1.0, "ms", base},
        {"Tick/ten_teams/3840/2160", "cpu_ms_per_tick", 0, "ms", base},
        {"Tick/ten_teams/1920/1080", "heap_bytes_per_frame", 65536, "B"},
        {"Tick/ten_teams/1920/1080", "largest_block_bytes", 0, "B"},
        {"Tick/ten_teams/1920/1080", "paints_per_tick", 0, ""},
        {"Tick/ten_teams/3840/2160", "heap_bytes_per_frame", 65536, "B"},
        {"Present/1920/1080", "box_width", 0, "px"},
        {"Present/1920/1080", "box_height", 0, "px"},
    };
    for (const pelunda::bench::RatioTarget& target : growth)
        counters.push_back({target.name, "cpu_ms_per_tick", 0, "ms", base});
    pelunda::bench::RegisterSaveCases(ratios, counters);
    pelunda::bench::RegisterEditorCases(ratios, counters);
    pelunda::bench::RatioReporter reporter(std::move(ratios), std::move(counters),
                                           {{"Flip/next_board/iterations:12", 100.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    // The windows and the worker need no orderly teardown; end as the program does.
    std::_Exit(reporter.AllMet() ? 0 : 3);
}
