/*
 * Draws the label afresh from the full text at each paint, so a resize needs no stored cut and
 * text() stays whole.
 */
#include "app/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace pelunda {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Ignored keeps the layout from using QLabel's size hint, which grows with the text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

QString ElidedLabel::ShownText() const {
    // Line breaks and control characters pasted into a message would break the one line.
    QString line = text();
    for (QChar& c : line) {
        // The two separators have Unicode categories of their own, so the control test misses
        // them.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = QLatin1Char(' ');
        }
    }
    const int room = contentsRect().width();
    return fontMetrics().elidedText(line, Qt::ElideRight, room);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine,
                     ShownText());
}

}  // namespace pelunda
