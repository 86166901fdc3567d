/*
 * Draws a line of large text by stamping stored glyph pictures instead of filling outlines at each
 * paint. Draw hands small text to Qt; otherwise it lays out the line, works out its origin from
 * the alignment flags and walks the glyph runs. For each glyph GlyphOf finds the picture by font,
 * colour and index, or fills and keeps it. Drawing can change that store, so calls on one object
 * must not overlap.
 */
#include "render/large_text.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <limits>

namespace pelunda {

namespace {

// What sets a glyph picture apart, but for the glyph's index: the font and the colour.
QString KeyOf(const QRawFont& font, const QColor& color) {
    // The closing bar matters too: the glyph index is appended next, and without it the colour's
    // hex digits would run into the index.
    return font.familyName() + u'|' + font.styleName() + u'|' +
           QString::number(font.pixelSize(), 'g', 6) + u'|' + QString::number(font.weight()) +
           u'|' + QString::number(static_cast<int>(font.style())) + u'|' +
           QString::number(color.rgba(), 16) + u'|';
}

}  // namespace

// The reference points into the hash and holds only until the next insertion or clearing, so Draw
// finishes with each glyph before asking for another. A glyph without an outline, such as a space,
// is stored with a null picture and so is not looked into again.
const LargeText::Glyph& LargeText::GlyphOf(const QString& fontKey, const QRawFont& font,
                                           quint32 index, const QColor& color) {
    const QString key = fontKey + QString::number(index);
    const auto found = glyphs_.constFind(key);
    if (found != glyphs_.constEnd())
        return *found;
    if (glyphs_.size() >= kMostGlyphs)
        glyphs_.clear();
    Glyph glyph;
    const QPainterPath outline = font.pathForGlyph(index);
    const QRectF bounds = outline.boundingRect();
    if (!outline.isEmpty() && bounds.isValid()) {
        // A pixel of room either way for the antialiased edge.
        const int left = static_cast<int>(std::floor(bounds.left())) - 1;
        const int top = static_cast<int>(std::floor(bounds.top())) - 1;
        const int right = static_cast<int>(std::ceil(bounds.right())) + 1;
        const int bottom = static_cast<int>(std::ceil(bounds.bottom())) + 1;
        // An outline from 0.3 to 20.6 across gives left -1 and right 22, a picture 23 pixels wide.
        glyph.picture = QImage(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
        glyph.picture.fill(Qt::transparent);
        glyph.offset = QPoint(left, top);
        // Scoped to this block so that painting has ended before the picture is moved into the
        // hash.
        QPainter painter(&glyph.picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-left, -top);
        painter.fillPath(outline, color);
    }
    return *glyphs_.insert(key, std::move(glyph));
}

void LargeText::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    const QFont& font = painter.font();
    if (QFontInfo(font).pixelSize() <= kQtCachedPixels || text.isEmpty()) {
        painter.drawText(rect, flags | Qt::TextSingleLine, text);
        return;
    }
    QTextLayout layout(text, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    // A width no real line reaches, so the natural width is that of the text alone; Qt lays out in
    // fixed point, where the full int range would overflow.
    line.setLineWidth(std::numeric_limits<int>::max() / 256);
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    const qreal height = line.height();
    qreal x = rect.left();
    if (flags & Qt::AlignRight) {
        x = rect.left() + rect.width() - width;
    } else if (flags & Qt::AlignHCenter) {
        // A text 60 wide in a rect 100 wide at left 10 starts at 30; one wider than the rect
        // sticks out equally on both sides.
        x = rect.left() + (rect.width() - width) / 2;
    }
    qreal y = rect.top();
    if (flags & Qt::AlignBottom) {
        y = rect.top() + rect.height() - height;
    } else if (flags & Qt::AlignVCenter) {
        y = rect.top() + (rect.height() - height) / 2;
    }
    const QColor color = painter.pen().color();
    const QPointF origin(x, y);
    // One line can split into several runs, for instance where a fallback font supplies some
    // characters, so the font key is made anew for each.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString fontKey = KeyOf(raw, color);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype k = 0; k < indexes.size() && k < positions.size(); ++k) {
            const Glyph& glyph = GlyphOf(fontKey, raw, indexes[k], color);
            if (glyph.picture.isNull())
                continue;
            const QPointF at = origin + positions[k];
            // Rounding to whole pixels lets one stored picture serve wherever the glyph falls.
            painter.drawImage(QPoint(static_cast<int>(std::lround(at.x())) + glyph.offset.x(),
                                     static_cast<int>(std::lround(at.y())) + glyph.offset.y()),
                              glyph.picture);
        }
    }
}

}  // namespace pelunda
