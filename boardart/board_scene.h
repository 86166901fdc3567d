#pragma once
// Everything a board picture shows besides its background, laid out: the geometry of the path
// and the points, the sizes of lines and lettering, and the placed word plates.

#include <QPolygonF>
#include <QString>
#include <optional>
#include <vector>

#include "boardart/board_geometry.h"
#include "boardart/decoration_mask.h"
#include "boardart/fonts.h"

namespace pelunda {

inline const QString kStartWord = QStringLiteral("СТАРТ");
inline const QString kFinishWord = QStringLiteral("ФИНИШ");
inline const QString kBombWord = QStringLiteral("БОМБА");

struct WordPlate {
    QString text;
    int point = 0;  // the point the plate names
    QRectF rect;
};

struct BoardScene {
    BoardGeometry geometry;
    double pathWidth = 0;           // the joining line, edge included
    double numberPixelSize = 0;     // one size for all numbers of the board
    double platePixelSize = 0;      // lettering of the word plates
    std::vector<WordPlate> plates;  // start, finish, then one per bomb
};

// Sizes the numbers to the token diameter and the plate lettering to the picture, and places
// the plates. Nothing, with the reason in *error, when the plates find no free place.
std::optional<BoardScene> MakeBoardScene(const BoardGeometry& geometry, const PictureFonts& fonts,
                                         QString* error);
// The same with the numbers' size given, as NumberPixelSize found it for the geometry's token
// diameter and number of points (which alone it depends on, with the fonts).
std::optional<BoardScene> MakeBoardScene(const BoardGeometry& geometry, const PictureFonts& fonts,
                                         double numberPixelSize, QString* error);

// The largest font size at which every number of the board fits inside the ring of a circle.
double NumberPixelSize(const BoardGeometry& geometry, const PictureFonts& fonts);

// The pointer that ties a plate to its circle: a narrow triangle from the middle of the
// plate's side facing the circle to the circle's edge. Its base lies slightly inside the plate
// so that the two join without a seam.
QPolygonF PlatePointer(const WordPlate& plate, const BoardGeometry& geometry);

// The size of a word plate for a text in the given font: the text plus a margin.
QSizeF PlateSize(const QString& text, const QFont& font);

// The areas that background decoration keeps off: circles, lines and plates with room around.
DecorationMask MakeDecorationMask(const BoardScene& scene);

}  // namespace pelunda
