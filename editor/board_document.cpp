/*
 * Turns files, folders and packaged boards into a BoardDocument, and writes a document back as a
 * board folder. Opening goes through DocumentOnPicture, which decodes the picture and sets a
 * default diameter; a board read from a description then replaces that default. An oversized
 * picture may be shrunk instead, and its document carries no file bytes until saving encodes them.
 * Saving runs the same fault check that the editor can ask for, and its answer decides between a
 * draft and a board for the game. Failures return nothing or false, with the reason passed through
 * an optional pointer.
 */
#include "editor/board_document.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "board/board_folder.h"
#include "board/board_set.h"
#include "board/packaged_plates.h"
#include "editor/folder_writing.h"

namespace pelunda {
namespace {

// A null `fault` means the caller does not want the reason.
void Report(QString* fault, const QString& text) {
    if (fault != nullptr)
        *fault = text;
}

// Makes a reason phrase stand alone: "file too large" becomes "File too large." OpenBoardFolder
// takes this apart again when it puts the reason inside a longer message.
QString Sentence(const QString& phrase) {
    return phrase.left(1).toUpper() + phrase.mid(1) + u'.';
}

// The format is told from the content, since a buffer has no file name to go by. It is empty when
// no reader knows the bytes.
QByteArray FormatOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

// A tenth of the shorter side, held within the editor's limits: a 1200 × 800 picture gives 80
// before the limits apply.
int DefaultDiameter(QSize picture) {
    return qBound(kEditorMinDiameter, qMin(picture.width(), picture.height()) / 10,
                  kEditorMaxDiameter);
}

// Keeps the bytes beside the decoded picture so that saving can write them back without encoding
// again.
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
    document.board.diameter = DefaultDiameter(document.picture.size());
    return document;
}

// Both sides and the decoded size, at four bytes a pixel, must fit. The width is widened first
// because 50000 × 50000 already overflows an int. An invalid size (-1 × -1) would pass, so callers
// rule that out themselves.
bool TakenAsItIs(QSize size) {
    return size.width() <= BoardFolderLimits::kPictureSide &&
           size.height() <= BoardFolderLimits::kPictureSide &&
           qint64{size.width()} * size.height() * 4 <= BoardFolderLimits::kDecodedBytes;
}

// The picture decoded at the fitted size, to be written again in its own format when saved.
std::optional<QImage> ShrunkPicture(const QByteArray& bytes, QSize fitted) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The scaled size is that of the picture as stored, before it is turned.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // Must be set before read(). A photo shown as 1500 × 2000 but stored on its side is scaled to
    // 2000 × 1500, and the automatic turn then gives the fitted size.
    reader.setScaledSize(turned ? fitted.transposed() : fitted);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

// The size as shown, a camera's turn applied.
QSize ShownSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Asks for the size without reading the image. Unreadable bytes give an invalid size, which
    // stays invalid when transposed.
    const QSize stored = reader.size();
    // The Rotate90 bit is also set in the 270 degree turn and in the mirrored quarter turns, so
    // one test covers the cases where width and height change places. A half turn leaves them
    // alone.
    return reader.transformation() & QImageIOHandler::TransformationRotate90 ? stored.transposed()
                                                                             : stored;
}

// The PNG wins when both files exist. With neither, the JPEG name is returned and the read that
// follows reports the failure.
QString PictureFileIn(const QString& folder) {
    return QFileInfo::exists(folder + u'/' + kPngPictureFileName) ? kPngPictureFileName
                                                                  : kJpegPictureFileName;
}

}  // namespace

QSize FittedPictureSize(QSize size) {
    // An empty size goes back unchanged, which also keeps the divisions below from dividing by
    // zero.
    if (size.isEmpty() || TakenAsItIs(size))
        return size;
    const double w = size.width();
    const double h = size.height();
    const double pixels = BoardFolderLimits::kDecodedBytes / 4.0;
    // The tightest of three limits. The pixel ratio is square-rooted because the scale applies to
    // both sides: four times too many pixels gives a scale of 0.5.
    const double scale =
        std::min({BoardFolderLimits::kPictureSide / w, BoardFolderLimits::kPictureSide / h,
                  std::sqrt(pixels / (w * h))});
    // Cutting off the fraction keeps the sides under their limits, and the floor of 1 keeps a very
    // thin picture from losing a side.
    QSize fitted(std::max(1, int(w * scale)), std::max(1, int(h * scale)));
    // Rounding, or a side raised to 1, can still leave the size just over a limit. Each pass takes
    // a pixel off both sides, except a side already at 1.
    while (!TakenAsItIs(fitted))
        fitted -= QSize(fitted.width() > 1 ? 1 : 0, fitted.height() > 1 ? 1 : 0);
    return fitted;
}

std::optional<BoardDocument> OpenPicture(
    const QString& path, QString* fault,
    const std::function<bool(QSize size, QSize fitted)>& allowScaleDown) {
    QString why;
    std::optional<QByteArray> bytes =
        ReadCappedFile(path, BoardFolderLimits::kPictureFileBytes, &why);
    if (!bytes) {
        Report(fault, Sentence(why));
        return std::nullopt;
    }
    const QSize size = ShownSize(*bytes);
    const QByteArray format = FormatOf(*bytes);
    // Shrinking is offered for a PNG or JPEG of known size, and when the caller gave a callback.
    // Anything else, an oversized picture without a callback included, goes to DocumentOnPicture,
    // where decoding decides.
    if ((format == "png" || format == "jpeg") && size.isValid() && !TakenAsItIs(size) &&
        allowScaleDown) {
        const QSize fitted = FittedPictureSize(size);
        if (!allowScaleDown(size, fitted)) {
            Report(fault, QCoreApplication::translate(
                              "BoardDocument",
                              "Картинка %1 × %2 пикселей не открыта: она больше, чем "
                              "берёт игра.")
                              .arg(size.width())
                              .arg(size.height()));
            return std::nullopt;
        }
        std::optional<QImage> shrunk = ShrunkPicture(*bytes, fitted);
        if (!shrunk) {
            Report(fault,
                   QCoreApplication::translate("BoardDocument", "Картинку не удалось уменьшить."));
            return std::nullopt;
        }
        // Encoded when the board is saved, away from the window.
        BoardDocument document;
        document.picture = shrunk->convertToFormat(QImage::Format_ARGB32);
        // The source format is kept so that EncodedPicture knows what to write. The bytes stay
        // empty on purpose: that is its sign that the picture needs encoding.
        document.pictureFormat = format;
        // Taken from the shrunk picture, as the board's coordinates lie on that one.
        document.board.diameter = DefaultDiameter(document.picture.size());
        return document;
    }
    return DocumentOnPicture(*bytes, fault);
}

std::optional<BoardDocument> OpenBoardFolder(const QString& folder, QString* fault) {
    // The canonical path is empty for a folder that does not exist; the cleaned path then stands
    // in, so the message can still name it.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString clean = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
    const auto fail = [&](const QString& why) {
        Report(fault,
               QCoreApplication::translate("BoardDocument", "Папка поля «%1» не открывается: %2.")
                   .arg(clean, why));
        return std::nullopt;
    };
    QString why;
    const std::optional<QByteArray> text = ReadCappedFile(
        clean + u'/' + kDescriptionFileName, BoardFolderLimits::kDescriptionBytes, &why);
    if (!text)
        return fail(why);
    const std::optional<QByteArray> bytes = ReadCappedFile(
        clean + u'/' + PictureFileIn(clean), BoardFolderLimits::kPictureFileBytes, &why);
    if (!bytes)
        return fail(why);
    std::optional<BoardDocument> document = DocumentOnPicture(*bytes, &why);
    // DocumentOnPicture gives a whole sentence. Its full stop is dropped and its letters lowered
    // so that it reads on after the colon in the message.
    if (!document)
        return fail(why.chopped(1).toLower());
    const QString description = QString::fromUtf8(*text);
    std::optional<EditorBoard> board = BoardFromText(description);
    if (!board)
        return fail(QCoreApplication::translate("BoardDocument",
                                                "в первой строке board.txt нет числа точек"));
    document->board = std::move(*board);
    // The name and the settings are optional: no reason is asked for, and a failed read leaves the
    // document's defaults.
    if (const auto name =
            ReadCappedFile(clean + u'/' + kNameFileName, BoardFolderLimits::kNameBytes, nullptr)) {
        // The name is the first line; trimming also drops the carriage return left by a CRLF
        // ending.
        document->board.name = QString::fromUtf8(*name).section(u'\n', 0, 0).trimmed();
    }
    if (const auto settings = ReadCappedFile(clean + u'/' + kSettingsFileName,
                                             BoardFolderLimits::kNameBytes, nullptr)) {
        const BoardSettings read = ParseBoardSettings(*settings);
        document->drawPath = read.drawPath;
        document->draft = read.draft;
    }
    // Remembered so that saving writes the description with the line ends it came with.
    document->lineEnds = LineEndsOf(description);
    document->folder = clean;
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
    // Either part missing fails the whole board, and this message replaces any reason
    // DocumentOnPicture gave. The folder is left empty on success, so the result counts as never
    // saved.
    if (!document || !board) {
        Report(fault, QCoreApplication::translate("BoardDocument", "Поле %1 из набора не читается.")
                          .arg(boardNumber));
        return std::nullopt;
    }
    document->board = std::move(*board);
    document->lineEnds = LineEndsOf(*description);
    return document;
}

void LetterPackagedPlates(BoardDocument& document, int boardNumber, Language language,
                          const PictureFonts& fonts) {
    const std::optional<QString> description = BoardSet().ReadDescription(boardNumber);
    if (language == Language::Russian || !description)
        return;
    QImage lettered =
        PackagedBoardInLanguage(document.picture, boardNumber, *description, language, fonts);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The document is touched only after the PNG is encoded, so a failure leaves picture and bytes
    // matching. An unchanged picture keeps its original bytes.
    if (lettered == document.picture || !buffer.open(QIODevice::WriteOnly) ||
        !lettered.save(&buffer, "PNG"))
        return;
    document.picture = std::move(lettered);
    document.pictureBytes = std::move(bytes);
    document.pictureFormat = "png";
}

std::optional<QImage> GamePicture(const BoardDocument& document, const PictureFonts* fonts,
                                  QString* fault) {
    // With the path switched off, or too few points for one, the plain picture is the answer and
    // no fonts are needed.
    if (!document.drawPath || document.board.PointCount() < kEditorMinPoints)
        return document.picture;
    if (fonts == nullptr) {
        Report(fault,
               QCoreApplication::translate("BoardDocument",
                                           "Нет шрифтов Noto Sans (пакет fonts-noto-core), путь на "
                                           "картинке не нарисовать."));
        return std::nullopt;
    }
    QString why;
    // The text goes straight to the drawing and not to a file, so the document's own line ends
    // play no part.
    std::optional<QImage> picture = DrawBoardPath(
        document.picture, DescriptionText(document.board, LineEnds::Lf), *fonts, &why);
    if (!picture)
        Report(fault,
               QCoreApplication::translate("BoardDocument", "Путь на картинке не нарисовать: %1.")
                   .arg(why));
    return picture;
}

std::optional<BoardScene> DrawnScene(const EditorBoard& board, QSize picture,
                                     const PictureFonts& fonts, QString* fault,
                                     std::optional<double> numberPixelSize) {
    // As the game reads it back from the description: the corners, and the marks from the
    // flag lines.
    const int n = board.PointCount();
    BoardDescription drawn;
    drawn.pointCount = n;
    drawn.tokenDiameter = board.diameter;
    for (int p = 1; p <= n; ++p) {
        // Points outnumber flag lines by one: the last point has a corner but nothing leading on
        // from it, hence the break.
        drawn.corners.push_back(board.Corner(p));
        if (p == n)
            break;
        // Four zeros mark a bomb; otherwise a fourth character of 1 marks a shortcut. So "0101" is
        // a shortcut, "0110" is neither, and a line shorter than four characters marks nothing.
        const QString flags = board.FlagLine(p).left(4);
        if (flags == u"0000")
            drawn.bombPoints.push_back(p);
        else if (flags.size() == 4 && flags[3] == u'1')
            drawn.shortcutPoints.push_back(p);
    }
    QString why;
    const BoardGeometry geometry = MakeBoardGeometry(drawn, picture);
    // Chosen with a condition and not value_or, which would work out NumberPixelSize even when the
    // caller supplied a size.
    std::optional<BoardScene> scene =
        MakeBoardScene(geometry, fonts,
                       numberPixelSize ? *numberPixelSize : NumberPixelSize(geometry, fonts), &why);
    if (!scene) {
        Report(fault,
               QCoreApplication::translate("BoardDocument",
                                           "Путь на картинке не нарисовать: надписям СТАРТ, ФИНИШ "
                                           "и БОМБА не нашлось места на картинке."));
    }
    return scene;
}

std::vector<EditorFault> DocumentFaults(const BoardDocument& document, const PictureFonts* fonts) {
    std::vector<EditorFault> faults = CheckEditorBoard(document.board, document.picture.size());
    QString why;
    // The path is tried only on a board without faults of its own. The drawing is done in full and
    // thrown away; just its success and reason count.
    if (faults.empty() && document.drawPath && !GamePicture(document, fonts, &why))
        faults.push_back({0, why});
    return faults;
}

namespace {

// Bytes already held are returned as they are, so saving a JPEG again loses no quality. An empty
// result means the encoding failed.
QByteArray EncodedPicture(const BoardDocument& document) {
    if (!document.pictureBytes.isEmpty())
        return document.pictureBytes;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const bool jpeg = document.pictureFormat == "jpeg";
    // JPEG is written at quality 92; -1 leaves the PNG writer at its default.
    if (!document.picture.save(&out, jpeg ? "JPEG" : "PNG", jpeg ? 92 : -1))
        return QByteArray();
    return out.data();
}

}  // namespace

bool SaveBoardFolder(const BoardDocument& given, const QString& folder, const PictureFonts* fonts,
                     QString* fault, bool* draft, const QString& movedFrom, QByteArray* encoded) {
    BoardDocument document = given;
    // Filled in the copy, so the caller's document does not change. The caller can take the bytes
    // from `encoded` to spare the next save the encoding.
    document.pictureBytes = EncodedPicture(given);
    if (document.pictureBytes.isEmpty()) {
        Report(fault, QCoreApplication::translate(
                          "BoardDocument", "Поле не сохранено: картинку не удалось записать."));
        return false;
    }
    // Given before the checks and the write, so it is filled even when the save is then refused.
    if (encoded != nullptr)
        *encoded = document.pictureBytes;
    const bool faulty = !DocumentFaults(document, fonts).empty();
    const bool asDraft = faulty || document.draft;
    const QByteArray lineEnd = document.lineEnds == LineEnds::CrLf ? "\r\n" : "\n";
    const QByteArray description = DescriptionText(document.board, document.lineEnds).toUtf8();
    const QString trimmedName = document.board.name.trimmed();
    // A blank name becomes no name, and then name.txt is not among the files written.
    const std::optional<QByteArray> name =
        trimmedName.isEmpty() ? std::nullopt
                              : std::optional<QByteArray>(trimmedName.toUtf8() + lineEnd);
    QString why;
    // A board with known faults skips this check, since it is written as a draft anyway. A
    // faultless board marked as a draft is still checked.
    if (!faulty && !CheckBoardFiles(description, document.pictureBytes, name, &why)) {
        Report(fault, QCoreApplication::translate("BoardDocument", "Поле не сохранено: %1")
                          .arg(Sentence(why)));
        return false;
    }
    const bool jpeg = document.pictureFormat == "jpeg";
    FolderFiles files = {
        {kDescriptionFileName, description},
        {jpeg ? kJpegPictureFileName : kPngPictureFileName, document.pictureBytes},
        {kSettingsFileName, BoardSettingsText({document.drawPath, asDraft}, lineEnd)}};
    if (name)
        files.emplace_back(kNameFileName, *name);
    // Both picture names are listed whichever one is written: PictureFileIn prefers the PNG, so an
    // old one left beside a new JPEG would be opened in its place. A cleared name likewise must
    // not leave its old file.
    const QStringList dropped = {kDescriptionFileName, kPngPictureFileName, kJpegPictureFileName,
                                 kNameFileName, kSettingsFileName};
    if (!WriteFolderAtomically(folder, files, dropped, fault, movedFrom))
        return false;
    // Set only after the write succeeds; it is true for faults as well as for a draft on purpose.
    if (draft != nullptr)
        *draft = asDraft;
    return true;
}

}  // namespace pelunda
