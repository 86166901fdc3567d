#include "editor_bench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>

#include "editor/board_canvas.h"
#include "editor/board_document.h"
#include "editor/editor_window.h"

namespace pelunda::bench {
namespace {

// No question is asked in a benchmark: unsaved work is let go, a large picture kept.
class NoQuestions : public EditorQuestions {
  public:
    Unsaved AskUnsaved(const QString&) override { return Unsaved::kDiscard; }
    Taken AskReplace(const QString&, const QString&) override { return Taken::kCancel; }
    bool AskScaleDown(QSize, QSize) override { return false; }
};

// An editor window with a board of twelve points on a picture of the given size, the path
// drawn by the game's painter, point 1 chosen.
struct DrawnBoard {
    explicit DrawnBoard(QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        const QString path = folder.filePath(QStringLiteral("photo.png"));
        picture.save(path);
        window.SetQuestions(std::make_unique<NoQuestions>());
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        window.OpenPictureFile(path);
        BoardCanvas* canvas = window.Canvas();
        for (int k = 0; k < 12; ++k) {
            const QPointF at(size.width() * (0.1 + 0.8 * (k % 6) / 5.0),
                             size.height() * (k < 6 ? 0.25 : 0.75));
            QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier,
                              canvas->ToWidget(at).toPoint());
        }
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_PageUp);
        canvas->repaint();
    }
    void Nudge(int i) {
        QTest::keyClick(&window, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
        window.Canvas()->repaint();
    }

    QTemporaryDir folder;
    EditorWindow window;
};

void BM_Nudge(benchmark::State& state) {
    DrawnBoard board(QSize(int(state.range(0)), int(state.range(1))));
    int i = 0;
    for (auto _ : state)
        board.Nudge(i++);
}

// The whole picture drawn with the path and scaled to the canvas, as each nudge did before.
void BM_WholePictureAgain(benchmark::State& state) {
    DrawnBoard board(QSize(int(state.range(0)), int(state.range(1))));
    const QSize shown = board.window.Canvas()->size();
    QString fault;
    const std::optional<PictureFonts> fonts = LoadPictureFonts(&fault);
    for (auto _ : state) {
        std::optional<QImage> drawn =
            GamePicture(board.window.Document(), fonts ? &*fonts : nullptr, &fault);
        benchmark::DoNotOptimize(
            drawn->scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

// A save of the large drawn board, and the longest the window's event loop went without
// running meanwhile (a 5 ms timer ticking beside the save).
void BM_SaveLarge(benchmark::State& state) {
    DrawnBoard board(QSize(5400, 3000));
    double longest = 0;
    int k = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        QTimer ticks;
        ticks.setInterval(5);
        QObject::connect(&ticks, &QTimer::timeout,
                         [&] { longest = std::max(longest, double(since.restart())); });
        ticks.start();
        since.restart();
        board.window.SaveTo(UserBoardsFolder() + QStringLiteral("/large-%1").arg(k++ % 2));
        ticks.stop();
    }
    state.counters["longest_gui_gap_ms"] = longest;
    QDir(UserBoardsFolder()).removeRecursively();
}

}  // namespace

void RegisterEditorCases(std::vector<RatioTarget>& ratios, std::vector<CounterTarget>& counters) {
    benchmark::RegisterBenchmark("EditorSave/large", BM_SaveLarge)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    counters.push_back({"EditorSave/large/iterations:3", "longest_gui_gap_ms", 100, "ms"});
    benchmark::RegisterBenchmark("EditorNudge/small", BM_Nudge)
        ->Args({900, 600})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EditorNudge/large", BM_Nudge)
        ->Args({5400, 3000})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EditorNudge/whole_picture_large", BM_WholePictureAgain)
        ->Args({5400, 3000})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    // A nudge paints no more pixels on a large board than on a small one, and the plates' layout
    // counts the path's samples under a plate by runs along each straight piece near the circle,
    // not one by one along the whole path in picture pixels; the numbers' size is kept while
    // the diameter and the number of points stay.
    ratios.push_back({"EditorNudge/large/5400/3000", "EditorNudge/small/900/600", 1.5});
    ratios.push_back(
        {"EditorNudge/whole_picture_large/5400/3000/iterations:5", "EditorNudge/small/900/600", 0});
}

}  // namespace pelunda::bench
