/*
 * Registers the two font files with the application and builds fonts from the family names they
 * report. LoadPictureFonts stops at the first file that fails, with the message LoadFamily wrote
 * to *error, so error must not be null. Regular and Bold afterwards work from the stored names
 * alone.
 */
#include "boardart/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace pelunda {

namespace {

std::optional<QString> LoadFamily(const QString& file, QString* error) {
    if (!QFileInfo::exists(file)) {
        *error =
            QStringLiteral("font file %1 is missing (Debian package fonts-noto-core)").arg(file);
        return std::nullopt;
    }
    const int id = QFontDatabase::addApplicationFont(file);
    // The id is -1 when Qt cannot read the file as a font; that case ends in the same error as a
    // file without families.
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        *error = QStringLiteral("font file %1 could not be loaded").arg(file);
        return std::nullopt;
    }
    return families.front();
}

QFont MakeFont(const QString& family, double pixelSize, QFont::Weight weight) {
    QFont font(family);
    // Pixel sizes are whole numbers in QFont: 17.4 becomes 17 and 17.5 becomes 18.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, a character the face lacks is not borrowed from another installed font,
    // which would differ between machines.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

QFont PictureFonts::Regular(double pixelSize) const {
    return MakeFont(regularFamily, pixelSize, QFont::Normal);
}

QFont PictureFonts::Bold(double pixelSize) const {
    return MakeFont(boldFamily, pixelSize, QFont::Bold);
}

std::optional<PictureFonts> LoadPictureFonts(QString* error) {
    const auto regular = LoadFamily(kRegularFontFile, error);
    if (!regular) {
        return std::nullopt;
    }
    const auto bold = LoadFamily(kBoldFontFile, error);
    if (!bold) {
        return std::nullopt;
    }
    return PictureFonts{*regular, *bold};
}

}  // namespace pelunda
