/*
 * Puts the boards read from disk behind the packaged ones in the board choice, so that one index
 * covers both. Load has to come first: it fixes the packaged count, the roots and the fonts that
 * the other methods rely on. Read fills boards_, faults_ and stamps_ afresh for Load and Reload
 * alike, and a place in boards_ plus the packaged count is the index in the choice. Pictures turns
 * the same list, in the same order, into pictures decoded when shown.
 */
#include "services/disk_boards_in_game.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "board/board_set.h"

namespace pelunda {
namespace {

constexpr int kFaultLinesShown = 3;

// Symlinks resolved, so that two spellings of one folder compare equal. Empty for a path that does
// not exist, which callers must rule out before they compare.
QString Canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// What a board whose picture did not decode when shown looks like: grey, its folder and the
// fault in the middle, so that the host sees which board to mend.
QImage FaultyBoardPicture(QSize size, const QString& line) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(96, 96, 96));
    QPainter painter(&picture);
    QFont font = painter.font();
    // A picture 900 high gets letters of 30 pixels; below 390 the floor of 12 holds.
    font.setPixelSize(std::max(12, size.height() / 30));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect().adjusted(size.width() / 20, 0, -size.width() / 20, 0),
                     Qt::AlignCenter | Qt::TextWordWrap, line);
    return picture;
}

// Reads and decodes a board from disk when it is shown (on any thread): its file is not held
// in between.
LazyPicture::Source DiskBoardSource(const DiskBoard& board,
                                    const std::optional<PictureFonts>& fonts) {
    // The closure owns copies of the board and the fonts, since it may run after Reload has
    // replaced boards_.
    return [kept = board, fonts] {
        QString fault;
        if (std::optional<QImage> image = DecodeDiskBoard(kept, fonts ? &*fonts : nullptr, &fault))
            return std::move(*image);
        const QString line =
            QCoreApplication::translate("pelunda::DiskBoardsInGame",
                                        "Картинка поля из папки «%1» не показана: %2.")
                .arg(kept.folder, fault);
        std::fprintf(stderr, "Pelunda: %s\n", line.toUtf8().constData());
        std::fflush(stderr);
        return FaultyBoardPicture(kept.pictureSize, line);
    };
}

}  // namespace

void DiskBoardsInGame::Load(GameState& state, std::vector<LazyPicture>& background,
                            const ShowFaults& show, std::optional<QStringList> roots) {
    // Taken before fieldsNumber is raised below, while it still counts the packaged boards alone.
    packagedCount_ = state.fieldsNumber;
    roots_ = std::move(roots);
    // A board from the editor may ask the game to draw its path, with the faces the packaged
    // boards are lettered in.
    QString fontFault;
    fonts_ = LoadPictureFonts(&fontFault);
    const std::optional<std::size_t> chosen = Read();
    for (LazyPicture& picture : Pictures())
        background.push_back(std::move(picture));
    // With 20 packaged boards and 3 from disk the count becomes 23, and the disk boards have the
    // indices 20 to 22.
    state.fieldsNumber = packagedCount_ + static_cast<int32_t>(boards_.size());
    if (chosen)
        state.fieldChosen = packagedCount_ + static_cast<int32_t>(*chosen);
    ReportFaults(show);
}

std::optional<std::size_t> DiskBoardsInGame::Read() {
    const PictureFonts* drawWith = fonts_ ? &*fonts_ : nullptr;
    DiskBoards read =
        ReadBoardFolders(roots_ ? *roots_ : BoardFolderRoots(), drawWith, PictureReading::Later);
    boards_ = std::move(read.boards);
    faults_ = std::move(read.faults);

    std::optional<std::size_t> chosen;
    const QString tried = qEnvironmentVariable(kBoardFolderVariable);
    if (!tried.isEmpty()) {
        const QString canonical = Canonical(tried);
        // A tried folder that does not exist has an empty canonical path, and the loop is then
        // skipped.
        for (std::size_t i = 0; i < boards_.size() && !canonical.isEmpty(); ++i) {
            if (Canonical(boards_[i].folder) == canonical)
                chosen = i;
        }
        if (!chosen) {
            QString fault;
            // The folder named is the one to read; its own symlinks still may not leave it.
            const QString folder = canonical.isEmpty() ? QDir::cleanPath(tried) : canonical;
            std::optional<DiskBoard> board =
                ReadBoardFolder(folder, QFileInfo(folder).path(), &fault, drawWith,
                                PictureReading::Later, DraftReading::Read);
            if (board && !board->note.isEmpty())
                faults_ << BoardFolderNote(folder, board->note);
            if (board) {
                // The size before the push is the index the new board gets.
                chosen = boards_.size();
                boards_.push_back(std::move(*board));
                // Tried as a draft: the line that skipped it among the others goes.
                faults_.removeIf([&](const QString& line) {
                    // The quotes are part of the match: without the closing one, a folder ending
                    // in "boards/1" would also remove the line about "boards/10".
                    return line.contains(u'«' + folder + u'»') ||
                           line.contains(u'«' + QDir::cleanPath(tried) + u'»');
                });
            } else {
                faults_ << fault;
            }
        }
    }
    // Made after the tried board is added, so that the stamps stay in step with boards_.
    stamps_.clear();
    for (const DiskBoard& board : boards_)
        stamps_ << PictureStamp(board);
    return chosen;
}

// A picture painted over under the same name and at the same size leaves every field of DiskBoard
// that Reload compares as it was; the file's length and time of change give it away without
// decoding.
QString DiskBoardsInGame::PictureStamp(const DiskBoard& board) const {
    const QFileInfo picture(board.folder + u'/' + board.pictureFile);
    return QStringLiteral("%1 %2")
        .arg(picture.size())
        .arg(picture.lastModified().toMSecsSinceEpoch());
}

// Works with the roots and fonts kept by Load. The index of the tried board that Read returns is
// dropped, so a reload does not move the choice, and GameState is not touched: the caller takes
// the new boards from Count and Pictures.
bool DiskBoardsInGame::Reload(const ShowFaults& show) {
    const std::vector<DiskBoard> before = std::move(boards_);
    const QStringList stampsBefore = stamps_;
    const QStringList faultsBefore = faults_;
    Read();
    const auto same = [](const DiskBoard& a, const DiskBoard& b) {
        return a.folder == b.folder && a.name == b.name && a.description == b.description &&
               a.pictureFile == b.pictureFile && a.pictureSize == b.pictureSize &&
               a.settings == b.settings && a.note == b.note;
    };
    // Boards are compared place by place, so a new order counts as a change too: the indices then
    // mean other boards.
    const bool changed =
        before.size() != boards_.size() || stampsBefore != stamps_ ||
        !std::equal(before.begin(), before.end(), boards_.begin(), boards_.end(), same);
    // A folder that is skipped for a new reason changes only the faults: they are reported, yet
    // the result stays false.
    if (changed || faultsBefore != faults_)
        ReportFaults(show);
    return changed;
}

std::vector<LazyPicture> DiskBoardsInGame::Pictures() const {
    std::vector<LazyPicture> pictures;
    for (const DiskBoard& board : boards_)
        pictures.emplace_back(board.pictureSize, DiskBoardSource(board, fonts_));
    return pictures;
}

// The paths are compared as written first, so a board whose folder has since vanished is still
// found. The check for an empty canonical path keeps two vanished folders from matching each
// other.
std::optional<int> DiskBoardsInGame::FieldOf(const QString& folder) const {
    const QString canonical = Canonical(folder);
    for (std::size_t i = 0; i < boards_.size(); ++i) {
        if (boards_[i].folder == folder ||
            (!canonical.isEmpty() && Canonical(boards_[i].folder) == canonical))
            return packagedCount_ + static_cast<int>(i);
    }
    return std::nullopt;
}

QStringList DiskBoardsInGame::WatchedPaths() const {
    QStringList paths = roots_ ? *roots_ : BoardFolderRoots();
    // The user's boards folder is made by the first save: its parent tells when.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    paths << data << data + u'/' + kBoardsFolderName;
    for (const DiskBoard& board : boards_)
        paths << board.folder;
    // QFileSystemWatcher cannot watch a path that does not exist, so the list has to be asked for
    // again once a folder appears.
    paths.removeIf([](const QString& path) { return !QFileInfo(path).isDir(); });
    paths.removeDuplicates();
    return paths;
}

// Null for a packaged board or an index out of range. The pointer goes into boards_ and is good
// only until the next Load or Reload.
const DiskBoard* DiskBoardsInGame::At(int fieldChosen) const {
    const int i = fieldChosen - packagedCount_;
    if (i < 0 || i >= static_cast<int>(boards_.size()))
        return nullptr;
    return &boards_[static_cast<std::size_t>(i)];
}

std::optional<QString> DiskBoardsInGame::Description(int fieldChosen,
                                                     const BoardSet& packaged) const {
    if (const DiskBoard* board = At(fieldChosen))
        return board->description;
    // Packaged descriptions are numbered from 1, the choice from 0.
    return packaged.ReadDescription(fieldChosen + 1);
}

QString DiskBoardsInGame::NameOf(int fieldChosen) const {
    const DiskBoard* board = At(fieldChosen);
    return board != nullptr ? board->name : QString();
}

void DiskBoardsInGame::ReportFaults(const ShowFaults& show) const {
    if (faults_.isEmpty())
        return;
    for (const QString& fault : faults_)
        std::fprintf(stderr, "Pelunda: %s\n", fault.toUtf8().constData());
    std::fflush(stderr);

    QStringList shown = faults_.mid(0, kFaultLinesShown);
    // Five faults give three lines and one that says 2 more; the tooltip text still holds all
    // five.
    if (faults_.size() > kFaultLinesShown) {
        shown << QCoreApplication::translate("pelunda::DiskBoardsInGame",
                                             "И ещё пропущено полей: %1 (список — в подсказке).")
                     .arg(faults_.size() - kFaultLinesShown);
    }
    if (show)
        show(shown, faults_.join(u'\n'));
}

}  // namespace pelunda
