#pragma once
// The keyed board set "Pelunda.Backgrounds": "fieldsNumber", "field1".., "field1specs".., "rules".
// Packaged in the executable under the resource root ":/Pelunda.Backgrounds"; tests point the
// reader at a folder of their own holding files named by the keys.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "board/lazy_picture.h"
#include "boardart/plate_words.h"

namespace pelunda {

inline const QString kPackagedBoardSetRoot = QStringLiteral(":/Pelunda.Backgrounds");

// The pictures stay compressed: only board 1, which the first frame shows, comes decoded.
struct LoadedBoardSet {
    int fieldsNumber = 0;
    std::vector<LazyPicture> Background;  // element k-1 is board k
    LazyPicture Rules;
    LazyPicture EnglishRules;  // "rules_en"; empty when the set has none
};

// The key of the rules picture in a language: "rules", "rules_en".
QString RulesPictureKey(Language language);

// The rules picture in the interface's language; the Russian one when the set has no English.
LazyPicture& RulesPicture(LoadedBoardSet& set, Language language);

class BoardSet {
  public:
    explicit BoardSet(QString root = kPackagedBoardSetRoot);

    const QString& root() const { return root_; }

    // Reads the bytes under a key as they are stored; empty when the key is missing.
    std::optional<QByteArray> ReadBytes(const QString& key) const;
    // Reads the text under a key; empty when the key is missing.
    std::optional<QString> ReadText(const QString& key) const;
    // Decodes the picture under a key; a null image when it is missing or does not decode.
    QImage ReadPicture(const QString& key) const;

    // The description of board k (1-based), "field" + k + "specs".
    std::optional<QString> ReadDescription(int boardNumber) const;

    // Reads the count, the pictures in order and the rules picture, and checks the whole set:
    // every key present, every picture whole (see CheckPictureBytes; board 1 is decoded), the
    // count 1..255, and every description meeting the requirements. On a fault, *fault names the
    // key, the line and the rule broken in one sentence (Russian, for the message box), and the
    // result is empty.
    std::optional<LoadedBoardSet> LoadAndCheck(QString* fault) const;

  private:
    QString root_;
};

}  // namespace pelunda
