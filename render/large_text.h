#pragma once
// Qt keeps rendered glyphs in a cache only up to 64 pixels; larger text is filled from the
// glyphs' outlines again at every paint, several milliseconds for a line of the board window's
// message on a 4K screen. LargeText draws one line of such text from glyph pictures of its own,
// each filled once from its outline and kept; smaller text goes to QPainter::drawText as before.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QRawFont;

namespace pelunda {

class LargeText {
  public:
    // The largest pixel size whose glyphs Qt's painter takes from its own cache.
    static constexpr int kQtCachedPixels = 64;
    // Glyph pictures kept at most; beyond, all of them are let go and filled again as needed.
    static constexpr int kMostGlyphs = 512;

    // One line of `text`, placed in `rect` by the alignment of `flags` as QPainter::drawText
    // places it, in the painter's font and pen colour.
    void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);

    int GlyphsKept() const { return static_cast<int>(glyphs_.size()); }

  private:
    struct Glyph {
        QImage picture;  // premultiplied, in the text's colour
        QPoint offset;   // of its top left corner from the glyph's origin on the baseline
    };
    // `fontKey` names the font and colour (the same for a whole glyph run).
    const Glyph& GlyphOf(const QString& fontKey, const QRawFont& font, quint32 index,
                         const QColor& color);

    QHash<QString, Glyph> glyphs_;
};

}  // namespace pelunda
