/*
 * Draws frames from two threads through one painter, taking frameLock_ around each use of it here.
 * StartFirstFrame stores the shapes and colours before it starts the worker, which then draws from
 * those copies alone. framesDrawn_, checked under the lock, decides whether the worker's frame is
 * still wanted.
 */
#include "render/board_frames.h"

#include <QMetaObject>
#include <utility>

namespace pelunda {

BoardFrames::BoardFrames(QObject* context, std::function<void()> present)
    : context_(context),
      present_(std::move(present)),
      GameBoard_Thread([this] { DrawOnWorker(); }) {}

BoardFrames::~BoardFrames() {
    GameBoard_Thread.Join();
}

void BoardFrames::Prepare(QImage boardPicture, std::function<QImage()> boardAgain) {
    std::lock_guard<std::mutex> lock(frameLock_);
    framePainter_.Prepare(std::move(boardPicture), std::move(boardAgain));
    const QImage& frame = framePainter_.Foreground();
    // Wraps the same memory through a raw pointer, without owning it or counting as a sharer; an
    // ordinary image copy would end up duplicating the whole board.
    bareBoard_ = frame.isNull() ? QImage()
                                : QImage(frame.constBits(), frame.width(), frame.height(),
                                         frame.bytesPerLine(), frame.format());
}

void BoardFrames::Draw(const GameState& state, const std::array<bool, kTeamSlots>& shown,
                       const std::array<QColor, kTeamSlots>& colors) {
    // Worked out before locking, since the worker has its own shapes; the lock is held only while
    // drawing.
    ComputeFrameShapes(state, shown, frameShapes_);
    std::lock_guard<std::mutex> lock(frameLock_);
    framePainter_.Draw(frameShapes_, colors);
    ++framesDrawn_;
}

void BoardFrames::SetNumbered(bool on) {
    std::lock_guard<std::mutex> lock(frameLock_);
    framePainter_.SetNumbered(on);
}

void BoardFrames::StartFirstFrame(const GameState& state, const std::array<bool, kTeamSlots>& shown,
                                  const std::array<QColor, kTeamSlots>& colors) {
    ComputeFrameShapes(state, shown, firstFrameShapes_);
    firstFrameColors_ = colors;
    GameBoard_Thread.Start();
}

void BoardFrames::DrawOnWorker() {
    {
        // Released at the end of this block, before the call is queued. The early return leaves
        // the whole function, so a skipped frame is not presented either.
        std::lock_guard<std::mutex> lock(frameLock_);
        // A frame drawn meanwhile on the user-interface thread is newer: keep it.
        if (framesDrawn_ > 0)
            return;
        framePainter_.Draw(firstFrameShapes_, firstFrameColors_);
        ++framesDrawn_;
    }
    // The picture box is a user-interface control: it gets the frame on that thread.
    QMetaObject::invokeMethod(context_, present_, Qt::QueuedConnection);
}

}  // namespace pelunda
