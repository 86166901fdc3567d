// libFuzzer target: any bytes as a board description go through the split, the check and, when
// the check accepts them, the model build. An accepted description must build, and the model
// must never offer a move that leaves the board.
// The same bytes also go through the checks of a board folder's files: up to the first NUL
// byte they are board.txt (and name.txt), after it board.png or board.jpg. A board accepted
// there keeps its picture within the limits and every token square inside it.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "board/board_folder.h"
#include "board/board_model.h"
#include "board/description.h"
#include "board/integer_text.h"
#include "engine/game_state.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckModel(const pelunda::GameState& state, const QStringList& lines) {
    const std::optional<int32_t> n = pelunda::ParseInt32(lines[0]);
    Require(n.has_value() && state.PointsAmount == *n);
    const size_t N = static_cast<size_t>(state.PointsAmount);
    Require(N >= 2 && N <= static_cast<size_t>(pelunda::kMaxPoints));
    Require(state.Points.size() == N && state.PossibleMoves.size() == N);
    Require(state.EllipseRad > 0.0f);
    for (size_t i = 0; i < N; ++i) {
        const pelunda::MoveFlags& row = state.PossibleMoves[i];
        for (size_t k = 0; k < 3; ++k)
            Require(!row[k] || i + k + 1 < N);
        Require(!row[3] || i + 4 < N);
        Require(state.Points[i].occupants == 0.0f);
    }
    const pelunda::MoveFlags& start = state.PossibleMoves[0];
    Require(start[0] || start[1] || start[2] || start[3]);
    const pelunda::MoveFlags& finish = state.PossibleMoves[N - 1];
    Require(!finish[0] && !finish[1] && !finish[2] && !finish[3]);
}

void CheckFolderFiles(const QByteArray& bytes) {
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray description = split < 0 ? bytes : bytes.left(split);
    const QByteArray picture = split < 0 ? QByteArray() : bytes.mid(split + 1);
    const std::optional<pelunda::DiskBoard> board =
        pelunda::CheckBoardFiles(description, picture, description, nullptr);
    if (!board)
        return;
    const QStringList lines = pelunda::SplitDescription(board->description);
    Require(!pelunda::CheckDescription(lines));
    const QSize size = board->picture.size();
    Require(size.width() <= pelunda::BoardFolderLimits::kPictureSide &&
            size.height() <= pelunda::BoardFolderLimits::kPictureSide);
    Require(qint64{size.width()} * size.height() * 4 <= pelunda::BoardFolderLimits::kDecodedBytes);
    Require(!board->name.contains(u'\n'));
    pelunda::GameState state;
    Require(pelunda::BuildBoardModel(lines, 30, state));
    for (const pelunda::PointRecord& point : state.Points) {
        Require(point.x >= 0 && point.y >= 0);
        Require(point.x + state.EllipseRad <= static_cast<float>(size.width()));
        Require(point.y + state.EllipseRad <= static_cast<float>(size.height()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckFolderFiles(bytes);
    const QString text = QString::fromUtf8(bytes);
    (void)pelunda::ParseUInt8(text);
    const QStringList lines = pelunda::SplitDescription(text);
    pelunda::GameState state;
    if (pelunda::CheckDescription(lines)) {
        // Refused descriptions are still fed to the builder: it must stop, not read past a line.
        (void)pelunda::BuildBoardModel(lines, 30, state);
        return 0;
    }
    Require(pelunda::BuildBoardModel(lines, 30, state));
    CheckModel(state, lines);
    return 0;
}
