#pragma once
// The board window's frames during the game: Foreground and its painter, the lock that lets one
// drawing of Foreground happen at a time (and no paint of it during one), and the worker thread
// GameBoard_Thread, created unstarted, that draws the game's first frame. Frames are drawn on
// the user-interface thread otherwise; a frame drawn there first makes the worker's unneeded.

#include <QColor>
#include <QImage>
#include <QObject>
#include <array>
#include <functional>
#include <mutex>

#include "engine/game_state.h"
#include "render/frame_painter.h"
#include "render/frame_shapes.h"
#include "render/worker_thread.h"

namespace pelunda {

class BoardFrames {
  public:
    // `present` shows Foreground; the worker has it called on the thread of `context`.
    BoardFrames(QObject* context, std::function<void()> present);
    BoardFrames(const BoardFrames&) = delete;
    BoardFrames& operator=(const BoardFrames&) = delete;
    ~BoardFrames();  // waits for a worker that is drawing

    // Once per game, before the first frame: the chosen board picture, taken over, and how to
    // decode it again (see FramePainter::Prepare).
    void Prepare(QImage boardPicture, std::function<QImage()> boardAgain = {});

    // A frame of the user-interface thread: the tokens of `state`, of the slots shown, in the
    // slots' colours, drawn now.
    void Draw(const GameState& state, const std::array<bool, kTeamSlots>& shown,
              const std::array<QColor, kTeamSlots>& colors);

    // The first frame of the game: its shapes are taken now, so the worker never reads the game
    // state while the host's clicks change it; the worker draws and presents it.
    void StartFirstFrame(const GameState& state, const std::array<bool, kTeamSlots>& shown,
                         const std::array<QColor, kTeamSlots>& colors);

    // The tokens numbered with their slots' keys or not, from the next frame on.
    void SetNumbered(bool on);
    bool Numbered() const { return framePainter_.Numbered(); }

    void JoinWorker() { GameBoard_Thread.Join(); }
    bool WorkerStarted() const { return GameBoard_Thread.Started(); }
    const QImage& Foreground() const { return framePainter_.Foreground(); }
    // Foreground's pixels seen read-only through another image, from Prepare until the next:
    // the bare board until the first frame is drawn. Read it under Lock().
    const QImage& BareBoard() const { return bareBoard_; }
    std::mutex& Lock() { return frameLock_; }

  private:
    void DrawOnWorker();

    QObject* context_;
    std::function<void()> present_;
    std::mutex frameLock_;
    FramePainter framePainter_;     // Foreground and its drawing surface
    QImage bareBoard_;              // a view of Foreground's pixels
    FrameShapes frameShapes_;       // the user-interface thread's frames
    FrameShapes firstFrameShapes_;  // the worker's one frame
    std::array<QColor, kTeamSlots> firstFrameColors_{};
    int framesDrawn_ = 0;           // guarded by frameLock_
    WorkerThread GameBoard_Thread;  // last: it ends first, before what it draws with
};

}  // namespace pelunda
