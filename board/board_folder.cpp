#include "board/board_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "board/description.h"
#include "board/integer_text.h"
#include "boardart/board_description.h"
#include "boardart/board_geometry.h"
#include "boardart/board_scene.h"
#include "boardart/path_overlay.h"

namespace pelunda {

namespace {

// The texts of the faults: Russian as written here, in the interface's language when shown.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BoardFolder)
};

void Report(QString* fault, QString text) {
    if (fault != nullptr)
        *fault = std::move(text);
}

// Whole units, rounded down: 65536 bytes read as 64 КБ, and one and a half megabytes as 1 МБ.
QString SizeText(qint64 bytes) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    return bytes >= kMegabyte ? Texts::tr("%1 МБ").arg(bytes / kMegabyte)
                              : Texts::tr("%1 КБ").arg(bytes / 1024);
}

bool IsInside(const QString& canonicalPath, const QString& canonicalFolder) {
    // The added slash keeps a sibling out: with the folder /boards/a, the path /boards/ab/x does
    // not match. Both paths must be canonical, since the test compares text only and would not see
    // through ".." or a link. A folder does not count as inside itself.
    return canonicalPath.startsWith(canonicalFolder + u'/');
}

struct FileBytes {
    QByteArray bytes;
    QString fault;  // empty when the bytes were read
};

// Reads a file of the folder of at most `cap` bytes, or its first `head` bytes only when head
// is not negative. A symlink is followed only while its target lies inside the folder; anything
// but a regular file (a FIFO would block) is refused.
FileBytes ReadInside(const QString& canonicalFolder, const QString& fileName, qint64 cap,
                     qint64 head = -1) {
    const QFileInfo info(canonicalFolder + u'/' + fileName);
    // Empty when nothing exists at the path. A link whose target is missing also gives an empty
    // path and is reported as a link leading outside, not as a missing file.
    const QString canonical = info.canonicalFilePath();
    if (info.isSymLink() && (canonical.isEmpty() || !IsInside(canonical, canonicalFolder))) {
        return {{}, Texts::tr("%1 — ссылка за пределы папки").arg(fileName)};
    }
    if (canonical.isEmpty())
        return {{}, Texts::tr("нет файла %1").arg(fileName)};
    const QFileInfo target(canonical);
    if (!target.isFile())
        return {{}, Texts::tr("%1 — не обычный файл").arg(fileName)};
    const QString tooLarge = Texts::tr("файл %1 больше %2").arg(fileName, SizeText(cap));
    if (target.size() > cap)
        return {{}, tooLarge};
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, Texts::tr("файл %1 не открывается").arg(fileName)};
    // The cap was already held against the whole file's size, so a file that is too large is
    // refused even when only its start is wanted.
    if (head >= 0)
        return {file.read(head), {}};
    // Asks for one byte more than the size taken, to notice growth without asking for the whole
    // cap each time. With size 1000 and cap 4096 it asks for 1001 bytes; if all 1001 come, up to
    // 3096 more are read, 4097 in total, which is enough to prove the cap exceeded.
    QByteArray bytes = file.read(std::min(cap, target.size()) + 1);
    if (bytes.size() > target.size())  // it has grown since its size was taken
        bytes += file.read(cap + 1 - bytes.size());
    if (bytes.size() > cap)
        return {{}, tooLarge};
    return {std::move(bytes), {}};
}

// The start of a JPEG file that holds its header (markers, EXIF, the frame's size) in all
// but unusual files.
constexpr qint64 kJpegHead = 256 * 1024;

bool Exists(const QString& canonicalFolder, const QString& fileName) {
    const QFileInfo info(canonicalFolder + u'/' + fileName);
    // A dangling link counts as present, because exists() follows the link and would say no.
    // ReadInside then refuses it with a fault, instead of the file being passed over as absent.
    return info.exists() || info.isSymLink();
}

}  // namespace

// Takes the path as given and follows links wherever they lead, unlike ReadInside. An empty file
// gives an empty array, while nullopt means a fault was reported.
std::optional<QByteArray> ReadCappedFile(const QString& path, qint64 cap, QString* fault) {
    const QFileInfo info(path);
    if (!info.exists()) {
        Report(fault, Texts::tr("нет файла %1").arg(path));
        return std::nullopt;
    }
    if (!info.isFile()) {
        Report(fault, Texts::tr("%1 — не обычный файл").arg(path));
        return std::nullopt;
    }
    const QString tooLarge = Texts::tr("файл %1 больше %2").arg(path, SizeText(cap));
    if (info.size() > cap) {
        Report(fault, tooLarge);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Report(fault, Texts::tr("файл %1 не открывается").arg(path));
        return std::nullopt;
    }
    // The extra byte tells a file of exactly `cap` bytes from one that grew past it after its size
    // was checked.
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap) {
        Report(fault, tooLarge);
        return std::nullopt;
    }
    return bytes;
}

namespace {

// Every point's token square, from (x, y) to (x + D, y + D), inside the picture.
std::optional<QString> SquareOutside(const QStringList& lines, QSize picture) {
    const int64_t n = ParseInt32(lines[0]).value_or(0);
    const int64_t d = ParseInt32(lines[1]).value_or(0);
    for (int64_t p = 1; p <= n; ++p) {
        const int64_t x = ParseInt32(lines[static_cast<qsizetype>(2 * p + 1)]).value_or(0);
        const int64_t y = ParseInt32(lines[static_cast<qsizetype>(2 * p + 2)]).value_or(0);
        // Touching the edge is allowed: with side 100 in a picture 1000 wide, x = 900 passes and x
        // = 901 does not.
        if (x < 0 || y < 0 || x + d > picture.width() || y + d > picture.height()) {
            return Texts::tr(
                       "квадрат фишки точки %1 (%2, %3, сторона %4) выходит за "
                       "картинку %5 × %6")
                .arg(p)
                .arg(x)
                .arg(y)
                .arg(d)
                .arg(picture.width())
                .arg(picture.height());
        }
    }
    return std::nullopt;
}

QString FirstLine(const QByteArray& bytes) {
    // Cut at the first line break before trimming, so a text that starts with an empty line gives
    // an empty name. Trimming also drops the carriage return of a Windows line end.
    QString text = QString::fromUtf8(bytes);
    const qsizetype end = text.indexOf(u'\n');
    if (end >= 0)
        text.truncate(end);
    return text.trimmed();
}

}  // namespace

QString BoardFolderFault(const QString& folderPath, const QString& fault) {
    return Texts::tr("Поле из папки «%1» пропущено: %2.").arg(folderPath, fault);
}

QString BoardFolderNote(const QString& folderPath, const QString& note) {
    return Texts::tr("Поле из папки «%1» показано без пути: %2.").arg(folderPath, note);
}

BoardSettings ParseBoardSettings(const QByteArray& text) {
    BoardSettings settings;
    // Lines without "=" and unknown keys are skipped, and the last of repeated keys wins. Spaces
    // around key and value do not matter, but the value must match exactly: "path = drawn" turns
    // drawing on, while "path=Drawn" turns it off.
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "path")
            settings.drawPath = value == "drawn";
        else if (key == "draft")
            settings.draft = value == "yes";
    }
    return settings;
}

QByteArray BoardSettingsText(const BoardSettings& settings, const QByteArray& lineEnd) {
    // Uses the very words ParseBoardSettings looks for, so the two must change together. `lineEnd`
    // needs a '\n' for the text to be split into lines again.
    return QByteArray("path=") + (settings.drawPath ? "drawn" : "plain") + lineEnd +
           "draft=" + (settings.draft ? "yes" : "no") + lineEnd;
}

namespace {

// What the painter draws from a checked description.
BoardDescription DrawnDescription(const QString& description) {
    // lines.value() gives an empty string past the end, so a missing line becomes 0 here instead
    // of an access out of range.
    const QStringList lines = SplitDescription(description);
    const int n = ParseInt32(lines.value(0)).value_or(0);
    BoardDescription drawn;
    drawn.pointCount = n;
    drawn.tokenDiameter = ParseInt32(lines.value(1)).value_or(0);
    for (int p = 1; p <= n; ++p) {
        drawn.corners.emplace_back(ParseInt32(lines.value(2 * p + 1)).value_or(0),
                                   ParseInt32(lines.value(2 * p + 2)).value_or(0));
        if (p == n)
            break;
        const QString flags = lines.value(2 * n + 3 + p).left(4);
        if (flags == u"0000")
            drawn.bombPoints.push_back(p);
        else if (flags.size() == 4 && flags[3] == u'1')
            drawn.shortcutPoints.push_back(p);
    }
    return drawn;
}

QString NoRoomForPlates() {
    return Texts::tr("надписям СТАРТ, ФИНИШ и БОМБА не нашлось места на картинке");
}

}  // namespace

std::optional<QImage> DrawBoardPath(const QImage& picture, const QString& description,
                                    const PictureFonts& fonts, QString* fault) {
    QString why;
    std::optional<QImage> painted =
        DrawPathOver(picture, DrawnDescription(description), fonts, &why);
    // The reason given by DrawPathOver is dropped, and each failure is reported with the same text
    // about the plates.
    if (!painted)
        Report(fault, NoRoomForPlates());
    return painted;
}

std::optional<DiskBoard> CheckBoardFiles(const QByteArray& description, const QByteArray& picture,
                                         const std::optional<QByteArray>& name, QString* fault,
                                         PictureReading reading) {
    DiskBoard board;
    board.description = QString::fromUtf8(description);
    const QStringList lines = SplitDescription(board.description);
    if (const std::optional<DescriptionFault> broken = CheckDescription(lines)) {
        const QString where =
            broken->line < 0
                ? kDescriptionFileName
                : Texts::tr("%1, строка %2").arg(kDescriptionFileName).arg(broken->line + 1);
        Report(fault, where + QStringLiteral(": ") + broken->reason);
        return std::nullopt;
    }
    if (reading == PictureReading::Decode) {
        std::optional<QImage> image = DecodeBoardPicture(picture, fault);
        if (!image)
            return std::nullopt;
        board.picture = std::move(*image);
        board.pictureSize = board.picture.size();
    } else {
        // Only the size is found here and board.picture stays null, which DrawWhenAsked later
        // takes as the sign of a board read for later.
        const std::optional<QSize> size = BoardPictureSize(picture, fault);
        if (!size)
            return std::nullopt;
        board.pictureSize = *size;
    }
    if (const std::optional<QString> outside = SquareOutside(lines, board.pictureSize)) {
        Report(fault, *outside);
        return std::nullopt;
    }
    board.pictureBytes = picture;
    if (name)
        board.name = FirstLine(*name);
    return board;
}

std::optional<QImage> DecodeDiskBoard(const DiskBoard& board, const PictureFonts* fonts,
                                      QString* fault) {
    FileBytes file{board.pictureBytes, {}};
    // Empty bytes mean the board was read for later, so the file is fetched again from its folder,
    // which may have changed or gone since then.
    if (file.bytes.isEmpty()) {
        const QString folder = QFileInfo(board.folder).canonicalFilePath();
        file = folder.isEmpty()
                   ? FileBytes{{}, QCoreApplication::translate("BoardFolder", "папки больше нет")}
                   : ReadInside(folder, board.pictureFile, BoardFolderLimits::kPictureFileBytes);
        if (!file.fault.isEmpty()) {
            Report(fault, file.fault);
            return std::nullopt;
        }
    }
    std::optional<QImage> image = DecodeBoardPicture(file.bytes, fault);
    // The token squares were checked against the earlier size, so a picture of another size could
    // leave them outside. One of the same size is accepted even if its content has changed.
    if (image && image->size() != board.pictureSize) {
        Report(fault, QCoreApplication::translate("BoardFolder",
                                                  "картинку заменили другой, %1 × %2 пикселей")
                          .arg(image->width())
                          .arg(image->height()));
        return std::nullopt;
    }
    // A note means the path already proved impossible to draw, so the plain picture is returned.
    // Without a note, a failure to draw below is a fault and gives no picture.
    if (!image || !board.settings.drawPath || fonts == nullptr || !board.note.isEmpty())
        return image;
    return DrawBoardPath(*image, board.description, *fonts, fault);
}

namespace {

// The path drawn over the board's picture when its settings ask for it.
void DrawWhenAsked(DiskBoard& board, const PictureFonts* fonts) {
    // Failures here go into the board's note and do not reject it, so the board can still be shown
    // with its plain picture.
    if (!board.settings.drawPath)
        return;
    if (fonts == nullptr) {
        board.note = Texts::tr("нет шрифтов Noto Sans (пакет fonts-noto-core)");
        return;
    }
    if (board.picture.isNull()) {
        // Read for later: whether the plates find room depends on the picture's size alone.
        QString why;
        // The scene is built only to learn whether it can be and is then thrown away. The note set
        // here makes DecodeDiskBoard skip the drawing later.
        if (!MakeBoardScene(
                MakeBoardGeometry(DrawnDescription(board.description), board.pictureSize), *fonts,
                &why))
            board.note = NoRoomForPlates();
        return;
    }
    if (std::optional<QImage> drawn =
            DrawBoardPath(board.picture, board.description, *fonts, &board.note))
        board.picture = std::move(*drawn);
}

}  // namespace

namespace {

QString CutOffPicture() {
    return QCoreApplication::translate("BoardFolder",
                                       "картинка обрезана: файл JPEG кончается раньше самой "
                                       "картинки (его недокопировали?)");
}

// Whether a JPEG judged by its start is cut off: its last bytes first, the whole file only
// when they are not the end of an image (a camera's data after it, say).
bool JpegCutOff(const QString& folder, const QString& pictureName, const QByteArray& start) {
    QFile file(folder + u'/' + pictureName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (file.size() <= start.size())
        return !JpegEndsWhole(start);
    constexpr qint64 kTail = 64;
    file.seek(std::max<qint64>(0, file.size() - kTail));
    if (JpegTailEndsImage(file.read(kTail)))
        return false;
    const FileBytes whole = ReadInside(folder, pictureName, BoardFolderLimits::kPictureFileBytes);
    return !whole.fault.isEmpty() || !JpegEndsWhole(whole.bytes);
}

// Reads the picture's file and checks the board's files with it. Read for later, a JPEG is
// judged by its header, at the start of the file, and read whole only when that is not enough.
std::optional<DiskBoard> CheckWithPicture(const QString& folder, const QString& pictureName,
                                          const QByteArray& description,
                                          const std::optional<QByteArray>& name,
                                          PictureReading reading, QString* fault) {
    const qint64 head =
        reading == PictureReading::Later && pictureName == kJpegPictureFileName ? kJpegHead : -1;
    FileBytes picture = ReadInside(folder, pictureName, BoardFolderLimits::kPictureFileBytes, head);
    if (picture.fault.isEmpty()) {
        std::optional<DiskBoard> board =
            CheckBoardFiles(description, picture.bytes, name, fault, reading);
        if (board && (head < 0 || !JpegCutOff(folder, pictureName, picture.bytes)))
            return board;
        if (board) {
            Report(fault, CutOffPicture());
            return std::nullopt;
        }
        if (head < 0 || picture.bytes.size() < head)
            return board;
        // A header longer than the start read (a large camera profile): the whole file.
        picture = ReadInside(folder, pictureName, BoardFolderLimits::kPictureFileBytes);
        if (picture.fault.isEmpty())
            return CheckBoardFiles(description, picture.bytes, name, fault, reading);
    }
    Report(fault, picture.fault);
    return std::nullopt;
}

}  // namespace

std::optional<DiskBoard> ReadBoardFolder(const QString& folderPath, const QString& root,
                                         QString* fault, const PictureFonts* fonts,
                                         PictureReading reading, DraftReading drafts) {
    const auto fail = [&](const QString& what) {
        Report(fault, BoardFolderFault(folderPath, what));
        return std::nullopt;
    };
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString folder = QFileInfo(folderPath).canonicalFilePath();
    if (canonicalRoot.isEmpty() || folder.isEmpty() || !IsInside(folder, canonicalRoot))
        return fail(Texts::tr("папка — ссылка за пределы папки %1").arg(kBoardsFolderName));

    const FileBytes description =
        ReadInside(folder, kDescriptionFileName, BoardFolderLimits::kDescriptionBytes);
    if (!description.fault.isEmpty())
        return fail(description.fault);
    BoardSettings settings;
    if (Exists(folder, kSettingsFileName)) {
        const FileBytes text = ReadInside(folder, kSettingsFileName, BoardFolderLimits::kNameBytes);
        if (!text.fault.isEmpty())
            return fail(text.fault);
        settings = ParseBoardSettings(text.bytes);
    }
    if (settings.draft && drafts == DraftReading::Skip)
        return fail(Texts::tr("это черновик (доделать его можно в редакторе полей)"));
    const QString pictureName = Exists(folder, kPngPictureFileName)    ? kPngPictureFileName
                                : Exists(folder, kJpegPictureFileName) ? kJpegPictureFileName
                                                                       : QString();
    if (pictureName.isEmpty()) {
        return fail(
            Texts::tr("нет картинки %1 или %2").arg(kPngPictureFileName, kJpegPictureFileName));
    }
    std::optional<QByteArray> name;
    if (Exists(folder, kNameFileName)) {
        const FileBytes nameBytes =
            ReadInside(folder, kNameFileName, BoardFolderLimits::kNameBytes);
        if (!nameBytes.fault.isEmpty())
            return fail(nameBytes.fault);
        name = nameBytes.bytes;
    }
    QString checkFault;
    std::optional<DiskBoard> board =
        CheckWithPicture(folder, pictureName, description.bytes, name, reading, &checkFault);
    if (!board)
        return fail(checkFault);
    board->folder = folderPath;
    board->pictureFile = pictureName;
    if (reading == PictureReading::Later)
        board->pictureBytes.clear();  // read again when shown
    board->settings = settings;
    DrawWhenAsked(*board, fonts);
    return board;
}

}  // namespace pelunda
