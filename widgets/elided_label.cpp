/*
 * Cuts a label's text to its current width at each paint: paintEvent asks ShownText for the
 * string, so no cut text is stored and a resize needs no extra step. The line-break setting picks
 * both the way of cutting and the way of drawing.
 */
#include "widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

#include "render/text_elision.h"

namespace pelunda {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void ElidedLabel::SetKeepLineBreaks(bool keep) {
    keepLineBreaks_ = keep;
    update();
}

QString ElidedLabel::ShownText() const {
    if (keepLineBreaks_)
        return ElideLines(fontMetrics(), text(), contentsRect().width());
    // Line breaks and control characters pasted into a message would break the one line.
    QString line = text();
    // One space replaces each such character, so "A\nB" becomes "A B" and "\r\n" gives two spaces.
    // Only this copy changes; text() keeps its breaks.
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = QLatin1Char(' ');
        }
    }
    const int room = contentsRect().width();
    return ElideMessage(fontMetrics(), line, room);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (keepLineBreaks_) {
        painter.drawText(contentsRect(), static_cast<int>(alignment()), ShownText());
        return;
    }
    largeText_.Draw(painter, contentsRect(), static_cast<int>(alignment()), ShownText());
}

}  // namespace pelunda
