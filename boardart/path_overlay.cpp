/*
 * Paints a board's path over a picture in one fixed set of colours. DrawPathOver lays out the
 * scene, copies the picture and hands a painter on the copy to PaintPathOverlay, which a caller
 * with its own scene and painter can also use directly. The order of painting decides what covers
 * what: path, shortcuts, circles, then plates.
 */
#include "boardart/path_overlay.h"

#include <QPainter>

#include "boardart/board_painter.h"
#include "boardart/board_scene.h"
#include "boardart/plate_words.h"

namespace pelunda {

BoardStyle PackagedPathStyle() {
    BoardStyle style;
    style.pathLine = QColor(240, 222, 172);
    style.pathEdge = QColor(92, 64, 34);
    style.shortcutLine = QColor(255, 255, 255);
    style.shortcutEdge = QColor(52, 40, 26);
    style.circleFill = QColor(255, 253, 245);
    style.circleRing = QColor(58, 42, 26);
    style.number = QColor(30, 26, 22);
    style.plateFill = QColor(255, 253, 245);
    style.plateEdge = QColor(58, 42, 26);
    style.plateText = QColor(30, 26, 22);
    style.shadow = QColor(20, 30, 10, 80);
    return style;
}

void PaintPathOverlay(QPainter& painter, const BoardScene& scene, const PictureFonts& fonts,
                      Language language) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const BoardStyle style = PackagedPathStyle();
    PaintPath(painter, scene, style);
    PaintShortcuts(painter, scene, style);
    PaintPoints(painter, scene, style, fonts);
    PaintPlates(painter, scene, style, fonts);
    // The scene's plates carry the Russian words, so they are painted whole first and another
    // language then replaces only the lettering inside them.
    if (language != Language::Russian)
        LetterPlatesAgain(painter, scene, style, fonts, PlateWordsIn(language));
    painter.restore();
}

std::optional<QImage> DrawPathOver(const QImage& picture, const BoardDescription& board,
                                   const PictureFonts& fonts, QString* error, Language language) {
    const std::optional<BoardScene> scene =
        MakeBoardScene(MakeBoardGeometry(board, picture.size()), fonts, error);
    if (!scene)
        return std::nullopt;
    // Converting gives a format QPainter can draw on, which an indexed picture is not, and leaves
    // the caller's picture untouched.
    QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&drawn);
    PaintPathOverlay(painter, *scene, fonts, language);
    painter.end();
    return drawn;
}

}  // namespace pelunda
