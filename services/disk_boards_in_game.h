#pragma once
// The boards from disk in the game: read once at the load, after the packaged boards in the
// board choice, their names (for the arrows' tooltips), their descriptions at the start. Folders
// that are skipped are listed on stderr and, a few lines of them, handed to the host's window.
//
// PELUNDA_BOARD_FOLDER names one more board folder (the board editor's "try it in the game"):
// it is read with the same checks (a draft too), added when it is not among the others, and
// chosen at the load.

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "board/board_folder.h"
#include "board/lazy_picture.h"
#include "engine/game_state.h"

#include <functional>

namespace pelunda {

class BoardSet;

class DiskBoardsInGame {
  public:
    // The faults for the host: the first few lines, then all of them (for a tooltip).
    using ShowFaults = std::function<void(const QStringList& shown, const QString& all)>;

    // Reads the boards (from roots; BoardFolderRoots() when none are given), appends their
    // pictures to `background` after the packaged ones, counts them into state.fieldsNumber,
    // chooses the board of PELUNDA_BOARD_FOLDER, and lists the faults on stderr and through
    // `show`. The pictures stay compressed, checked from their headers, and are decoded when
    // shown; one that does not decode then (or not within its budget) is shown as a plain
    // picture of its size that names the board's folder as faulty, and said so on stderr.
    void Load(GameState& state, std::vector<LazyPicture>& background, const ShowFaults& show,
              std::optional<QStringList> roots = std::nullopt);
    // The folders read again (after the boards folder changed on disk); true, with the faults
    // reported anew, when any board came, went or changed.
    bool Reload(const ShowFaults& show);
    // The pictures of the boards from disk as they are now, to follow the packaged ones.
    std::vector<LazyPicture> Pictures() const;
    int Count() const { return static_cast<int>(boards_.size()); }
    // The index in the board choice of the board read from `folder`; nothing when none is.
    std::optional<int> FieldOf(const QString& folder) const;
    // What to watch for a change of the boards: the boards folders (the user's too, before it
    // exists, through the folder it will be made in) and every board's folder.
    QStringList WatchedPaths() const;

    // The description of the chosen board (0-based index over packaged and disk boards).
    std::optional<QString> Description(int fieldChosen, const BoardSet& packaged) const;

    // The name of a board from disk (0-based index over packaged and disk boards); empty for a
    // packaged board, a board without a name, or none.
    QString NameOf(int fieldChosen) const;

    const std::vector<DiskBoard>& Boards() const { return boards_; }
    const QStringList& Faults() const { return faults_; }

  private:
    const DiskBoard* At(int fieldChosen) const;
    void ReportFaults(const ShowFaults& show) const;
    // Reads every root and the tried folder; the index of the tried board when it was read.
    std::optional<std::size_t> Read();
    QString PictureStamp(const DiskBoard& board) const;

    int packagedCount_ = 0;
    std::optional<QStringList> roots_;  // the roots given; the program's own when none
    std::optional<PictureFonts> fonts_;
    std::vector<DiskBoard> boards_;
    QStringList stamps_;  // each board's picture file as read: size and time of change
    QStringList faults_;
};

}  // namespace pelunda
