#include "editor/board_document.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>

#include "board/board_folder.h"
#include "board/board_set.h"
#include "boardart/board_description.h"
#include "boardart/path_overlay.h"

namespace pelunda {
namespace {

void Report(QString* fault, const QString& text) {
    if (fault != nullptr)
        *fault = text;
}

QString Sentence(const QString& phrase) {
    return phrase.left(1).toUpper() + phrase.mid(1) + u'.';
}

QByteArray FormatOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

std::optional<BoardDocument> DocumentOnPicture(const QByteArray& bytes, QString* fault) {
    QString why;
    std::optional<QImage> picture = DecodeBoardPicture(bytes, &why);
    if (!picture) {
        Report(fault, Sentence(why));
        return std::nullopt;
    }
    BoardDocument document;
    document.picture = std::move(*picture);
    document.pictureBytes = bytes;
    document.pictureFormat = FormatOf(bytes);
    document.board.diameter =
        qBound(kEditorMinDiameter, qMin(document.picture.width(), document.picture.height()) / 10,
               kEditorMaxDiameter);
    return document;
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* fault) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Report(fault, QStringLiteral("Не удалось записать файл %1.").arg(path));
        return false;
    }
    return true;
}

QByteArray PngBytes(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

}  // namespace

std::optional<BoardDocument> OpenPicture(const QString& path, QString* fault) {
    QString why;
    const std::optional<QByteArray> bytes =
        ReadCappedFile(path, BoardFolderLimits::kPictureFileBytes, &why);
    if (!bytes) {
        Report(fault, Sentence(why));
        return std::nullopt;
    }
    return DocumentOnPicture(*bytes, fault);
}

std::optional<BoardDocument> OpenBoardFolder(const QString& folder, QString* fault) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString clean = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
    QString why;
    std::optional<DiskBoard> read = ReadBoardFolder(clean, QFileInfo(clean).path(), &why);
    if (!read) {
        Report(fault, why);
        return std::nullopt;
    }
    const QString pictureName = QFileInfo::exists(clean + u'/' + kPngPictureFileName)
                                    ? kPngPictureFileName
                                    : kJpegPictureFileName;
    const std::optional<QByteArray> bytes =
        ReadCappedFile(clean + u'/' + pictureName, BoardFolderLimits::kPictureFileBytes, &why);
    std::optional<EditorBoard> board = BoardFromDescription(read->description);
    if (!bytes || !board) {
        Report(fault, QStringLiteral("Папка %1 изменилась во время чтения.").arg(clean));
        return std::nullopt;
    }
    BoardDocument document;
    document.board = std::move(*board);
    document.board.name = read->name;
    document.picture = std::move(read->picture);
    document.pictureBytes = *bytes;
    document.pictureFormat = FormatOf(*bytes);
    document.lineEnds = LineEndsOf(read->description);
    document.folder = clean;
    return document;
}

std::optional<BoardDocument> OpenPackagedBoard(int boardNumber, QString* fault) {
    const BoardSet set;
    const std::optional<QByteArray> bytes =
        set.ReadBytes(QStringLiteral("field%1").arg(boardNumber));
    const std::optional<QString> description = set.ReadDescription(boardNumber);
    std::optional<BoardDocument> document = bytes ? DocumentOnPicture(*bytes, fault) : std::nullopt;
    std::optional<EditorBoard> board =
        description ? BoardFromDescription(*description) : std::nullopt;
    if (!document || !board) {
        Report(fault, QStringLiteral("Поле %1 из набора не читается.").arg(boardNumber));
        return std::nullopt;
    }
    document->board = std::move(*board);
    document->lineEnds = LineEndsOf(*description);
    return document;
}

std::optional<QImage> GamePicture(const BoardDocument& document, const PictureFonts* fonts,
                                  QString* fault) {
    if (!document.drawPath)
        return document.picture;
    if (fonts == nullptr) {
        Report(fault, QStringLiteral("Нет шрифтов Noto Sans (пакет fonts-noto-core), путь на "
                                     "картинке не нарисовать."));
        return std::nullopt;
    }
    const EditorBoard& board = document.board;
    BoardDescription drawn;
    drawn.pointCount = board.PointCount();
    drawn.tokenDiameter = board.diameter;
    for (int p = 1; p <= board.PointCount(); ++p)
        drawn.corners.push_back(board.Corner(p));
    drawn.bombPoints.assign(board.bombs.begin(), board.bombs.end());
    drawn.shortcutPoints.assign(board.shortcuts.begin(), board.shortcuts.end());
    QString why;
    std::optional<QImage> picture = DrawPathOver(document.picture, drawn, *fonts, &why);
    if (!picture) {
        Report(fault, QStringLiteral("Путь на картинке не нарисовать: надписям СТАРТ, ФИНИШ и "
                                     "БОМБА не нашлось места."));
    }
    return picture;
}

bool SaveBoardFolder(const BoardDocument& document, const QString& folder,
                     const PictureFonts* fonts, QString* fault) {
    const std::vector<EditorFault> faults =
        CheckEditorBoard(document.board, document.picture.size());
    if (!faults.empty()) {
        Report(fault, QStringLiteral("Поле не сохранено: %1").arg(faults.front().text));
        return false;
    }
    const QString lineEnd =
        document.lineEnds == LineEnds::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QByteArray description = DescriptionText(document.board, document.lineEnds).toUtf8();
    const bool keepFile = !document.drawPath && !document.pictureBytes.isEmpty();
    QByteArray picture;
    if (keepFile) {
        picture = document.pictureBytes;
    } else {
        const std::optional<QImage> drawn = GamePicture(document, fonts, fault);
        if (!drawn)
            return false;
        picture = PngBytes(*drawn);
    }
    const bool jpeg = keepFile && document.pictureFormat == "jpeg";
    const std::optional<QByteArray> name =
        document.board.name.trimmed().isEmpty()
            ? std::nullopt
            : std::optional<QByteArray>((document.board.name.trimmed() + lineEnd).toUtf8());
    QString why;
    if (!CheckBoardFiles(description, picture, name, &why)) {
        Report(fault, QStringLiteral("Поле не сохранено: %1").arg(Sentence(why)));
        return false;
    }

    if (!QDir().mkpath(folder)) {
        Report(fault, QStringLiteral("Не удалось создать папку %1.").arg(folder));
        return false;
    }
    const QDir dir(folder);
    const QString pictureName = jpeg ? kJpegPictureFileName : kPngPictureFileName;
    const QString otherPicture = jpeg ? kPngPictureFileName : kJpegPictureFileName;
    if (!WriteFile(dir.filePath(kDescriptionFileName), description, fault) ||
        !WriteFile(dir.filePath(pictureName), picture, fault))
        return false;
    // The game takes board.png before board.jpg: an old picture of the other kind must go.
    if (QFileInfo::exists(dir.filePath(otherPicture)))
        QFile::remove(dir.filePath(otherPicture));
    if (name)
        return WriteFile(dir.filePath(kNameFileName), *name, fault);
    if (QFileInfo::exists(dir.filePath(kNameFileName)))
        QFile::remove(dir.filePath(kNameFileName));
    return true;
}

QString UserBoardsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' +
           kBoardsFolderName;
}

QString NewBoardFolderFor(const QString& boardName) {
    QString base;
    for (const QChar c : boardName) {
        const bool unsafe = c.isNonCharacter() || c.category() == QChar::Other_Control ||
                            QStringLiteral("/\\:*?\"<>|").contains(c);
        base += unsafe ? u' ' : c;
    }
    base = base.simplified();
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    base = base.left(60).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Новое поле");
    const QDir boards(UserBoardsFolder());
    QString folder = boards.filePath(base);
    for (int k = 2; QFileInfo::exists(folder); ++k)
        folder = boards.filePath(QStringLiteral("%1 %2").arg(base).arg(k));
    return folder;
}

}  // namespace pelunda
