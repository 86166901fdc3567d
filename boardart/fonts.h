#pragma once
// The two faces every picture is lettered in, loaded from font files rather than chosen by the
// system, so the pictures come out the same wherever they are drawn.

#include <QFont>
#include <QString>
#include <optional>

namespace pelunda {

inline const QString kRegularFontFile =
    QStringLiteral("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
inline const QString kBoldFontFile =
    QStringLiteral("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf");

struct PictureFonts {
    QString regularFamily;
    QString boldFamily;

    // A font of the given pixel size; hinting is off so glyph shapes do not depend on the
    // rasteriser's hinting settings.
    QFont Regular(double pixelSize) const;
    QFont Bold(double pixelSize) const;
};

// Loads both font files into the application's font database. Needs a QGuiApplication. When a
// file is missing or unreadable returns nothing and names the file in *error.
std::optional<PictureFonts> LoadPictureFonts(QString* error);

}  // namespace pelunda
