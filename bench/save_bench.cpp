#include "save_bench.h"

#include <malloc.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "board/board_set.h"
#include "engine/game.h"
#include "engine/game_record_json.h"
#include "services/game_keeper.h"

namespace pelunda::bench {
namespace {

// A game of ten teams on board 1 with `moves` moves in its undo history, saved in a folder of
// its own: each team steps forward and back in turn, so the game never ends.
struct LongGame {
    explicit LongGame(int moves) : game(state), keeper(game) {
        game.UseBoards(4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
        for (int t = 0; t < kTeamSlots; ++t) {
            game.TypeName(t, QStringLiteral("Команда %1").arg(t + 1));
            game.Register(t);
        }
        game.SetMinutes(180);
        game.Start();
        const size_t heapBefore = mallinfo2().uordblks;
        for (int i = 0; i < moves; ++i) {
            const int t = i % kTeamSlots;
            game.Move(t, state.Teams_Scores[static_cast<size_t>(t)] > 1 ? kStepBack : 1);
            while (game.Animating())
                game.AnimationTick();
        }
        keeper.UseSaveFolder(folder.path());
        keeper.AfterLoad();
        keeper.WaitForWrites();
        // The undo history and what the save keeps of it, on the heap.
        heapBytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heapBefore);
    }
    // One move of the next team, played to its end.
    void MoveOnce() {
        const int t = nextTeam++ % kTeamSlots;
        game.Move(t, state.Teams_Scores[static_cast<size_t>(t)] > 1 ? kStepBack : 1);
        while (game.Animating())
            game.AnimationTick();
    }
    // One change, as the clock's second makes it.
    void Change() {
        if (state.Time < 120)
            state.Time = 180 * 60;
        game.ClockTick();
    }
    qint64 FileBytes() const { return QFile(keeper.File()->Path()).size(); }

    double heapBytes = 0;
    int nextTeam = 0;
    QTemporaryDir folder;
    GameState state;
    Game game;
    GameKeeper keeper;
};

// The save as it was: the whole file, every undo entry a whole record, made and written with
// its sync on the thread of the change.
void OldSave(const Game& game, const QString& path) {
    QJsonArray history;
    for (const UndoEntry& entry : game.History().Entries()) {
        history.append(QJsonObject{{QStringLiteral("slot"), entry.slot},
                                   {QStringLiteral("before"), RecordToJson(entry.before)}});
    }
    const QJsonObject root{{QStringLiteral("format"), QStringLiteral("pelunda-game")},
                           {QStringLiteral("version"), 1},
                           {QStringLiteral("game"), RecordToJson(game.TakeRecord())},
                           {QStringLiteral("undo"), history}};
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    file.commit();
}

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The CPU of the whole process (the writer's thread included) for one clock second's save,
// each written to the disk before the next.
double CpuUsPerSecondOfClock(LongGame& game, const std::function<void()>& save) {
    constexpr int kSeconds = 40;
    double spent = 0;
    for (int i = 0; i < kSeconds; ++i) {
        game.Change();
        const double start = ProcessCpuMs();
        save();
        spent += ProcessCpuMs() - start;
    }
    return 1000.0 * spent / kSeconds;
}

void BM_SaveNow(benchmark::State& state) {
    LongGame long_game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        long_game.Change();
        state.ResumeTiming();
        long_game.keeper.SaveIfChanged();
    }
    long_game.keeper.WaitForWrites();
    state.counters["file_bytes"] = static_cast<double>(long_game.FileBytes());
    state.counters["heap_bytes"] = long_game.heapBytes;
    state.counters["cpu_us_per_second"] = CpuUsPerSecondOfClock(long_game, [&] {
        long_game.keeper.SaveIfChanged();
        long_game.keeper.WaitForWrites();
    });
}

// The GUI thread's part of saving a move (a whole save, its new undo entry made into bytes).
void BM_SaveMove(benchmark::State& state) {
    LongGame long_game(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        long_game.keeper.WaitForWrites();
        long_game.MoveOnce();
        state.ResumeTiming();
        long_game.keeper.SaveIfChanged();
    }
    long_game.keeper.WaitForWrites();
}

void BM_SaveBefore(benchmark::State& state) {
    LongGame long_game(static_cast<int>(state.range(0)));
    const QString path = long_game.folder.filePath(QStringLiteral("old.json"));
    for (auto _ : state) {
        state.PauseTiming();
        long_game.Change();
        state.ResumeTiming();
        OldSave(long_game.game, path);
    }
    state.counters["file_bytes"] = static_cast<double>(QFile(path).size());
    state.counters["cpu_us_per_second"] =
        CpuUsPerSecondOfClock(long_game, [&] { OldSave(long_game.game, path); });
}

}  // namespace

void RegisterSaveCases(std::vector<RatioTarget>& ratios, std::vector<CounterTarget>& counters) {
    // Each case at 0, 100, 400 and 1000 moves behind the game.
    const auto byLength = [](const char* name, void (*run)(benchmark::State&), int iterations) {
        benchmark::RegisterBenchmark(name, run)
            ->ArgName("moves")
            ->Arg(0)
            ->Arg(100)
            ->Arg(400)
            ->Arg(1000)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    byLength("Save/now", BM_SaveNow, 200);
    byLength("Save/move", BM_SaveMove, 100);
    byLength("Save/before", BM_SaveBefore, 50);
    const std::string now0 = "Save/now/moves:0/iterations:200";
    const std::string move0 = "Save/move/moves:0/iterations:100";
    const std::string before0 = "Save/before/moves:0/iterations:50";
    for (const char* moves : {"0", "100", "400", "1000"}) {
        const std::string now = std::string("Save/now/moves:") + moves + "/iterations:200";
        const std::string before = std::string("Save/before/moves:") + moves + "/iterations:50";
        const std::string move = std::string("Save/move/moves:") + moves + "/iterations:100";
        // A clock second and a move at 1000 moves cost the GUI thread at most 1.5 times the
        // same at none.
        ratios.push_back({now, now0, std::string(moves) == "1000" ? 1.5 : 0});
        ratios.push_back({move, move0, std::string(moves) == "1000" ? 1.5 : 0});
        ratios.push_back({before, before0, 0});
        ratios.push_back({now, before, 0});
        counters.push_back({now, "file_bytes", 0, "B"});
        counters.push_back({before, "file_bytes", 0, "B"});
        counters.push_back({now, "cpu_us_per_second", 0, "us"});
        counters.push_back({now, "heap_bytes", 0, "B"});
        counters.push_back({before, "cpu_us_per_second", 0, "us"});
    }
}

}  // namespace pelunda::bench
