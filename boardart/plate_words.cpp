/*
 * Swaps the words on plates that are already painted. For each plate of the scene the new word is
 * looked up by the old one, the inside of the plate is filled over, and the word is drawn in a
 * font shrunk to the plate's width if need be. The scene must be the one the plates were painted
 * from, since its rectangles say where to paint.
 */
#include "boardart/plate_words.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace pelunda {

PlateWords PlateWordsIn(Language language) {
    if (language == Language::English)
        return {QStringLiteral("START"), QStringLiteral("FINISH"), QStringLiteral("BOMB")};
    return {kStartWord, kFinishWord, kBombWord};
}

namespace {

// The word that takes the place of a plate's word.
QString WordFor(const WordPlate& plate, const PlateWords& words) {
    if (plate.text == kStartWord)
        return words.start;
    if (plate.text == kFinishWord)
        return words.finish;
    // A text that is none of the three words comes back unchanged, and the caller then skips that
    // plate.
    return plate.text == kBombWord ? words.bomb : plate.text;
}

// The plate's lettering at a size that leaves the plate's margin on both sides.
QFont FittedFont(const PictureFonts& fonts, double pixelSize, const QString& word, double width) {
    QFont font = fonts.Bold(pixelSize);
    const double margin = PlateSize(QString(), font).width();
    const double advance = QFontMetricsF(font).horizontalAdvance(word);
    // The size of a plate for an empty text is the margin alone. With width 120, margin 20 and
    // advance 125, the font is scaled by 100/125, to four fifths.
    if (advance > 0 && advance + margin > width)
        font = fonts.Bold(pixelSize * (width - margin) / advance);
    return font;
}

}  // namespace

void LetterPlatesAgain(QImage& picture, const BoardScene& scene, const BoardStyle& style,
                       const PictureFonts& fonts, const PlateWords& words) {
    QPainter painter(&picture);
    LetterPlatesAgain(painter, scene, style, fonts, words);
}

void LetterPlatesAgain(QPainter& painter, const BoardScene& scene, const BoardStyle& style,
                       const PictureFonts& fonts, const PlateWords& words) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The edge as the board painter strokes it, and a little room inside it.
    const double edge = 0.045 * scene.geometry.diameter;
    const double inset = 1.5 * edge;
    for (const WordPlate& plate : scene.plates) {
        const QString word = WordFor(plate, words);
        if (word == plate.text)
            continue;
        // Taking the inset off the radius keeps the fill's corners parallel to the plate's; the
        // floor of zero serves plates too low for that.
        const double corner = std::max(0.0, 0.25 * plate.rect.height() - inset);
        QPainterPath body;
        body.addRoundedRect(plate.rect.adjusted(inset, inset, -inset, -inset), corner, corner);
        painter.fillPath(body, style.plateFill);
        const QFont font = FittedFont(fonts, scene.platePixelSize, word, plate.rect.width());
        const QFontMetricsF metrics(font);
        // Text is drawn from its baseline, so half the height of a capital below the centre puts
        // capitals in the middle.
        const QPointF baseline(plate.rect.center().x() - metrics.horizontalAdvance(word) / 2,
                               plate.rect.center().y() + metrics.capHeight() / 2);
        painter.setFont(font);
        painter.setPen(style.plateText);
        painter.drawText(baseline, word);
    }
    painter.restore();
}

}  // namespace pelunda
