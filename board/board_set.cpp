#include "board/board_set.h"

#include <QFile>
#include <future>
#include <utility>

#include "board/description.h"
#include "board/integer_text.h"

namespace pelunda {
namespace {

QString SetFault(const QString& detail) {
    return QStringLiteral("Набор полей повреждён: %1.").arg(detail);
}

QString MissingKey(const QString& key) {
    return SetFault(QStringLiteral("нет ключа «%1»").arg(key));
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

// A decoded picture; present is false when its key is missing.
struct Picture {
    bool present = false;
    QImage image;
};

// The pictures are the slow part of start-up: each one is decoded on a thread of its own.
std::vector<std::future<Picture>> StartDecoding(const BoardSet& set, const QStringList& keys) {
    std::vector<std::future<Picture>> decoding;
    decoding.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys) {
        decoding.push_back(std::async(std::launch::async, [&set, key] {
            const std::optional<QByteArray> bytes = set.ReadBytes(key);
            if (!bytes)
                return Picture{};
            return Picture{true, QImage::fromData(*bytes)};
        }));
    }
    return decoding;
}

// The first of boards 1..count whose description is missing or breaks a requirement, as the
// sentence that reports it.
std::optional<QString> FirstDescriptionFault(const BoardSet& set, int count) {
    for (int k = 1; k <= count; ++k) {
        const QString key = DescriptionKey(k);
        const std::optional<QString> text = set.ReadText(key);
        if (!text)
            return MissingKey(key);
        const std::optional<DescriptionFault> broken = CheckDescription(SplitDescription(*text));
        if (!broken)
            continue;
        const QString where = broken->line < 0
                                  ? QStringLiteral("«%1»").arg(key)
                                  : QStringLiteral("«%1», строка %2").arg(key).arg(broken->line);
        return SetFault(where + QStringLiteral(": ") + broken->reason);
    }
    return std::nullopt;
}

}  // namespace

BoardSet::BoardSet(QString root) : root_(std::move(root)) {}

std::optional<QByteArray> BoardSet::ReadBytes(const QString& key) const {
    // Without QIODevice::Text, so the CR LF line ends reach the parser untouched.
    QFile file(root_ + u'/' + key);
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

std::optional<LoadedBoardSet> BoardSet::LoadAndCheck(QString* fault) const {
    const QString countKey = QStringLiteral("fieldsNumber");
    const std::optional<QString> countText = ReadText(countKey);
    if (!countText) {
        Report(fault, MissingKey(countKey));
        return std::nullopt;
    }
    const std::optional<uint8_t> count = ParseUInt8(*countText);
    if (!count || *count < 1) {
        Report(fault,
               SetFault(QStringLiteral("под ключом «%1» записано «%2», а не число от 1 до 255")
                            .arg(countKey, countText->trimmed())));
        return std::nullopt;
    }

    // The descriptions are checked here while the pictures decode.
    QStringList pictureKeys;
    for (int k = 1; k <= *count; ++k)
        pictureKeys << PictureKey(k);
    pictureKeys << QStringLiteral("rules");
    std::vector<std::future<Picture>> decoding = StartDecoding(*this, pictureKeys);
    const std::optional<QString> descriptionFault = FirstDescriptionFault(*this, *count);

    // Every decoding is awaited before any fault is reported, in key order.
    std::vector<Picture> pictures;
    pictures.reserve(decoding.size());
    for (std::future<Picture>& picture : decoding)
        pictures.push_back(picture.get());
    for (qsizetype i = 0; i < pictureKeys.size(); ++i) {
        const Picture& picture = pictures[static_cast<std::size_t>(i)];
        if (!picture.present) {
            Report(fault, MissingKey(pictureKeys[i]));
            return std::nullopt;
        }
        if (picture.image.isNull()) {
            Report(fault,
                   SetFault(QStringLiteral("картинка «%1» не читается").arg(pictureKeys[i])));
            return std::nullopt;
        }
    }
    if (descriptionFault) {
        Report(fault, *descriptionFault);
        return std::nullopt;
    }

    LoadedBoardSet loaded;
    loaded.fieldsNumber = *count;
    for (int k = 0; k < *count; ++k) {
        loaded.Background.push_back(std::move(pictures[static_cast<std::size_t>(k)].image));
    }
    loaded.Rules = pictures.back().image.copy();
    return loaded;
}

}  // namespace pelunda
