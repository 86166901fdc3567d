#include "board/board_set.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>
#include <future>
#include <utility>

#include "board/description.h"
#include "board/integer_text.h"
#include "board/picture_check.h"

namespace pelunda {
namespace {

QString SetFault(const QString& detail) {
    return QCoreApplication::translate("pelunda::BoardSet", "Набор полей повреждён: %1.")
        .arg(detail);
}

QString MissingKey(const QString& key) {
    return SetFault(QCoreApplication::translate("pelunda::BoardSet", "нет ключа «%1»").arg(key));
}

QString PictureKey(int boardNumber) {
    return QStringLiteral("field%1").arg(boardNumber);
}

QString DescriptionKey(int boardNumber) {
    return QStringLiteral("field%1specs").arg(boardNumber);
}

void Report(QString* fault, QString text) {
    if (fault != nullptr)
        *fault = std::move(text);
}

// A checked picture; present is false when its key is missing, size empty when it is damaged.
struct Picture {
    bool present = false;
    QByteArray bytes;
    QSize size;
    QImage decoded;  // board 1 only
};

}  // namespace

QString RulesPictureKey(Language language) {
    return language == Language::English ? QStringLiteral("rules_en") : QStringLiteral("rules");
}

LazyPicture& RulesPicture(LoadedBoardSet& set, Language language) {
    const bool english = language == Language::English && !set.EnglishRules.size().isEmpty();
    return english ? set.EnglishRules : set.Rules;
}

BoardSet::BoardSet(QString root) : root_(std::move(root)) {}

std::optional<QByteArray> BoardSet::ReadBytes(const QString& key) const {
    // A resource stored uncompressed is read in place, without a copy: the pictures stay in the
    // executable's mapped pages until they are decoded.
    const QString path = root_ + u'/' + key;
    if (path.startsWith(u':')) {
        const QResource resource(path);
        if (resource.isValid() && resource.data() != nullptr &&
            resource.compressionAlgorithm() == QResource::NoCompression) {
            return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                           static_cast<qsizetype>(resource.size()));
        }
    }
    // Without QIODevice::Text, so the CR LF line ends reach the parser untouched.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QString> BoardSet::ReadText(const QString& key) const {
    const std::optional<QByteArray> bytes = ReadBytes(key);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

QImage BoardSet::ReadPicture(const QString& key) const {
    const std::optional<QByteArray> bytes = ReadBytes(key);
    if (!bytes)
        return QImage();
    return QImage::fromData(*bytes);
}

std::optional<QString> BoardSet::ReadDescription(int boardNumber) const {
    return ReadText(DescriptionKey(boardNumber));
}

namespace {

// The number of boards under "fieldsNumber": 1 to 255.
std::optional<int> ReadBoardCount(const BoardSet& set, QString* fault) {
    const QString countKey = QStringLiteral("fieldsNumber");
    const std::optional<QString> countText = set.ReadText(countKey);
    if (!countText) {
        Report(fault, MissingKey(countKey));
        return std::nullopt;
    }
    const std::optional<uint8_t> count = ParseUInt8(*countText);
    if (!count || *count < 1) {
        Report(fault, SetFault(QCoreApplication::translate(
                                   "pelunda::BoardSet",
                                   "под ключом «%1» записано «%2», а не число от 1 до 255")
                                   .arg(countKey, countText->trimmed())));
        return std::nullopt;
    }
    return *count;
}

// The bytes of a picture and its size from its header, not decoded.
Picture PictureFromBytes(const BoardSet& set, const QString& key) {
    std::optional<QByteArray> bytes = set.ReadBytes(key);
    if (!bytes)
        return Picture{};
    const QSize size = CheckPictureBytes(*bytes).value_or(QSize());
    return Picture{true, std::move(*bytes), size, QImage()};
}

// A picture the set need not hold (the English rules): empty when it is missing or does not
// read, and the Russian one stands in.
LazyPicture OptionalPicture(const BoardSet& set, const QString& key) {
    Picture picture = PictureFromBytes(set, key);
    if (!picture.present || picture.size.isEmpty())
        return LazyPicture();
    return LazyPicture(std::move(picture.bytes), picture.size);
}

// The first description of boards 1..count that is missing or breaks a requirement.
std::optional<QString> FirstDescriptionFault(const BoardSet& set, int count) {
    for (int k = 1; k <= count; ++k) {
        const QString key = DescriptionKey(k);
        const std::optional<QString> text = set.ReadText(key);
        if (!text)
            return MissingKey(key);
        const std::optional<DescriptionFault> broken = CheckDescription(SplitDescription(*text));
        if (!broken)
            continue;
        const QString where =
            broken->line < 0 ? QStringLiteral("«%1»").arg(key)
                             : QCoreApplication::translate("pelunda::BoardSet", "«%1», строка %2")
                                   .arg(key)
                                   .arg(broken->line);
        return SetFault(where + QStringLiteral(": ") + broken->reason);
    }
    return std::nullopt;
}

// The first picture, in key order, that is missing or does not read.
std::optional<QString> FirstPictureFault(const std::vector<Picture>& pictures,
                                         const QStringList& keys) {
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const Picture& picture = pictures[static_cast<std::size_t>(i)];
        if (!picture.present)
            return MissingKey(keys[i]);
        if (picture.size.isEmpty())
            return SetFault(
                QCoreApplication::translate("pelunda::BoardSet", "картинка «%1» не читается")
                    .arg(keys[i]));
    }
    return std::nullopt;
}

}  // namespace

std::optional<LoadedBoardSet> BoardSet::LoadAndCheck(QString* fault) const {
    const std::optional<int> count = ReadBoardCount(*this, fault);
    if (!count)
        return std::nullopt;

    // Board 1 is shown at once, so it is decoded, on a thread of its own while the other
    // pictures' bytes and the descriptions are checked here.
    QStringList pictureKeys;
    for (int k = 1; k <= *count; ++k)
        pictureKeys << PictureKey(k);
    pictureKeys << QStringLiteral("rules");
    std::future<Picture> first = std::async(std::launch::async, [this, key = pictureKeys[0]] {
        std::optional<QByteArray> bytes = ReadBytes(key);
        if (!bytes)
            return Picture{};
        QImage decoded = QImage::fromData(*bytes);
        const QSize size = decoded.size();
        return Picture{true, std::move(*bytes), size, std::move(decoded)};
    });
    std::vector<Picture> pictures(1);
    for (qsizetype i = 1; i < pictureKeys.size(); ++i)
        pictures.push_back(PictureFromBytes(*this, pictureKeys[i]));
    const std::optional<QString> descriptionFault = FirstDescriptionFault(*this, *count);

    // The decoding is awaited before any fault is reported, in key order.
    pictures[0] = first.get();
    if (const std::optional<QString> pictureFault = FirstPictureFault(pictures, pictureKeys)) {
        Report(fault, *pictureFault);
        return std::nullopt;
    }
    if (descriptionFault) {
        Report(fault, *descriptionFault);
        return std::nullopt;
    }

    LoadedBoardSet loaded;
    loaded.fieldsNumber = *count;
    for (Picture& picture : pictures) {
        LazyPicture lazy(std::move(picture.bytes), picture.size, std::move(picture.decoded));
        if (loaded.Background.size() < static_cast<std::size_t>(*count))
            loaded.Background.push_back(std::move(lazy));
        else
            loaded.Rules = std::move(lazy);
    }
    loaded.EnglishRules = OptionalPicture(*this, RulesPictureKey(Language::English));
    return loaded;
}

}  // namespace pelunda
