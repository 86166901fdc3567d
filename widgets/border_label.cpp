#include "widgets/border_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "render/readable_text.h"
#include "render/text_elision.h"

namespace pelunda {

BorderLabel::BorderLabel(QWidget* parent) : QLabel(parent) {
    // Team names come from the host: "<b>X</b>" must show those characters.
    setTextFormat(Qt::PlainText);
}

QColor BorderLabel::BackColor() const {
    return palette().color(QPalette::Window);
}

void BorderLabel::SetBackColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    // On a face of its own the text takes the colour that reads on it; on a transparent one the
    // window's dark background shows, where white reads.
    colors.setColor(QPalette::WindowText,
                    color.alpha() == 255 ? ReadableTextOn(color) : QColor(Qt::white));
    setPalette(colors);
    setAutoFillBackground(true);
}

void BorderLabel::SetPaintScale(double scale) {
    if (scale <= 0.0 || scale == paintScale_)
        return;
    paintScale_ = scale;
    update();
}

int BorderLabel::PaintedBorderWidth() const {
    if (BorderWidth <= 0)
        return 0;
    return static_cast<int>(std::lround(BorderWidth * paintScale_));
}

void BorderLabel::SetMinimumTextPixels(int pixels) {
    if (pixels == minimumTextPixels_)
        return;
    minimumTextPixels_ = std::max(0, pixels);
    update();
}

void BorderLabel::SetTwoLineNames(bool on) {
    if (on == twoLineNames_)
        return;
    twoLineNames_ = on;
    update();
}

QFont BorderLabel::TextFont() const {
    QFont text = font();
    if (minimumTextPixels_ > 0 && QFontInfo(text).pixelSize() < minimumTextPixels_)
        text.setPixelSize(minimumTextPixels_);
    return text;
}

QString BorderLabel::ShownText() const {
    // A frame that shows takes its width off both sides; the name ends with "…" inside it.
    const int frame = BorderColor.alpha() > 0 ? std::max(0, PaintedBorderWidth()) : 0;
    const int room = std::max(0, contentsRect().width() - 2 * frame);
    const QFontMetrics metrics(TextFont(), this);
    return twoLineNames_ ? WrapFirstLineOnTwo(metrics, text(), room)
                         : ElideLines(metrics, text(), room);
}

void BorderLabel::paintEvent(QPaintEvent* event) {
    const QString shown = ShownText();
    const QFont textFont = TextFont();
    if (shown == text() && textFont == font()) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setFont(textFont);
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                              isEnabled(), shown, foregroundRole());
    }
    const int rings = PaintedBorderWidth();
    if (rings <= 0)
        return;

    const int width = this->width();
    const int height = this->height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A cosmetic 1-px pen covers columns x..x+w and rows y..y+h of drawRect(x, y, w, h).
    QPen pen(BorderColor);
    pen.setWidth(1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < rings; ++i) {
        const int ringWidth = width - 2 * i - 1;
        const int ringHeight = height - 2 * i - 1;
        if (ringWidth < 0 || ringHeight < 0)
            break;
        painter.drawRect(i, i, ringWidth, ringHeight);
    }
}

}  // namespace pelunda
