/*
 * Paints one board picture from back to front, so that each later layer covers the ones before it.
 */
#include "tools/boardgen/board_picture.h"

#include "boardart/board_painter.h"

namespace pelunda {

QImage DrawBoardPicture(const BoardScene& scene, const BoardTheme& theme,
                        const PictureFonts& fonts) {
    QImage picture(scene.geometry.pictureSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the fill makes them all opaque.
    picture.fill(Qt::black);
    DecorationMask mask = MakeDecorationMask(scene);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Whatever pen, brush or transform the theme sets is undone before the path is painted.
    painter.save();
    theme.paintBackground(painter, scene, mask);
    painter.restore();
    PaintPath(painter, scene, theme.style);
    PaintShortcuts(painter, scene, theme.style);
    PaintPoints(painter, scene, theme.style, fonts);
    PaintPlates(painter, scene, theme.style, fonts);
    return picture;
}

}  // namespace pelunda
