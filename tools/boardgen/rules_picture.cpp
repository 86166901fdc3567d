#include "tools/boardgen/rules_picture.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace pelunda {

namespace {

// The example team colour on the sheet: DeepSkyBlue, one of the team colours.
const QColor kExampleTeamColour(0, 191, 255);
const QColor kQuietGrey(150, 150, 150);
const QColor kLineGrey(200, 200, 200);

constexpr double kMargin = 180;
constexpr double kTitleSize = 160;
constexpr double kSheetWidth = 1000;
constexpr double kColumnGap = 150;
constexpr double kLargestBody = 108;
// The sheet's caption, heading row and problem row, in body sizes.
constexpr double kCaptionRows = 1.65;
constexpr double kHeadingRow = 1.35;
constexpr double kProblemRow = 4.0;
constexpr double kSmallestBody = 90;

// Wraps text into lines of the given width, a fixed distance apart; returns the height.
double WrapText(QTextLayout& layout, double width, double lineHeight) {
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += lineHeight;
    }
    layout.endLayout();
    return y;
}

// Lays out a numbered rule, "n." in a column of its own and the text wrapped beside it, and
// draws it when a painter is given; returns the height it takes.
double NumberedRule(QPainter* painter, const PictureFonts& fonts, double body, int number,
                    const QString& text, const QPointF& topLeft, double width) {
    const double numberColumn = 1.25 * body;
    const double lineHeight = 1.24 * body;
    QTextLayout layout(text, fonts.Regular(body));
    const double height = WrapText(layout, width - numberColumn, lineHeight);
    if (painter != nullptr) {
        QTextLayout numberLayout(QStringLiteral("%1.").arg(number), fonts.Bold(body));
        WrapText(numberLayout, numberColumn, lineHeight);
        const double numberWidth = numberLayout.lineAt(0).naturalTextWidth();
        painter->setPen(kQuietGrey);
        numberLayout.draw(painter, topLeft + QPointF(numberColumn - 0.3 * body - numberWidth, 0));
        painter->setPen(Qt::white);
        layout.draw(painter, topLeft + QPointF(numberColumn, 0));
    }
    return height;
}

// A small team sheet: the team's colour and one column per problem number, the fourth drawn
// dotted as not every sheet has it.
void DrawSheet(QPainter& painter, const PictureFonts& fonts, const RulesTexts& texts,
               const QPointF& topLeft, double body) {
    const double colourWidth = 0.28 * kSheetWidth;
    const double problemWidth = (kSheetWidth - colourWidth) / 4;
    const double headerHeight = kHeadingRow * body;
    const double rowHeight = kProblemRow * body;
    const double line = 0.05 * body;
    const double left = topLeft.x();
    const double top = topLeft.y() + kCaptionRows * body;

    painter.setFont(fonts.Bold(body));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(topLeft, QSizeF(kSheetWidth, 1.5 * body)), Qt::AlignCenter,
                     texts.sheetCaption);

    const QFont headingFont = fonts.Bold(0.9 * body);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kLineGrey, line));
    painter.drawRect(QRectF(left, top, colourWidth, headerHeight + rowHeight));
    painter.drawLine(QPointF(left, top + headerHeight),
                     QPointF(left + colourWidth, top + headerHeight));
    painter.setFont(headingFont);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(left, top, colourWidth, headerHeight), Qt::AlignCenter,
                     texts.colourHeading);
    // The swatch keeps to whole pixels so that it stays one clean palette colour.
    const double side = 0.6 * colourWidth;
    QRectF swatchArea(0, 0, side, side);
    swatchArea.moveCenter(QPointF(left + colourWidth / 2, top + headerHeight + rowHeight / 2));
    const QRect swatch = swatchArea.toRect();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(swatch, kExampleTeamColour);
    painter.setRenderHint(QPainter::Antialiasing, true);

    for (int problem = 1; problem <= 4; ++problem) {
        const double x = left + colourWidth + (problem - 1) * problemWidth;
        QPen frame(kLineGrey, line);
        if (problem == 4) {
            frame.setStyle(Qt::DotLine);
            frame.setCapStyle(Qt::RoundCap);
            frame.setWidthF(1.6 * line);
        }
        painter.setPen(frame);
        painter.drawRect(QRectF(x, top, problemWidth, headerHeight + rowHeight));
        painter.drawLine(QPointF(x, top + headerHeight),
                         QPointF(x + problemWidth, top + headerHeight));
        painter.setPen(Qt::white);
        painter.drawText(QRectF(x, top, problemWidth, headerHeight), Qt::AlignCenter,
                         QString::number(problem));
        // Grey strokes stand for the text of a problem.
        painter.setPen(QPen(kQuietGrey, 0.09 * body, Qt::SolidLine, Qt::RoundCap));
        for (int stroke = 0; stroke < 6; ++stroke) {
            const double y = top + headerHeight + (0.55 + 0.58 * stroke) * body;
            const double length = (stroke == 5 ? 0.4 : 0.66) * problemWidth;
            painter.drawLine(QPointF(x + 0.17 * problemWidth, y),
                             QPointF(x + 0.17 * problemWidth + length, y));
        }
    }
}

// Lays out the rules from top in the given body size, drawing them when a painter is given;
// returns the bottom of the last rule.
double LayOutRules(QPainter* painter, const PictureFonts& fonts, const RulesTexts& texts,
                   double body, double top) {
    const double width = kRulesPictureSize.width() - 2 * kMargin;
    const double narrow = width - kSheetWidth - kColumnGap;
    const double gap = 0.36 * body;
    double y = top;
    int number = 1;
    for (const QString& text : texts.besideSheet) {
        y += NumberedRule(painter, fonts, body, number++, text, QPointF(kMargin, y), narrow) + gap;
    }
    const double sheetHeight = (kCaptionRows + kHeadingRow + kProblemRow) * body;
    if (painter != nullptr) {
        DrawSheet(*painter, fonts, texts, QPointF(kMargin + width - kSheetWidth, top), body);
    }
    y = std::max(y, top + sheetHeight + gap);
    for (const QString& text : texts.fullWidth) {
        y += NumberedRule(painter, fonts, body, number++, text, QPointF(kMargin, y), width) + gap;
    }
    return y - gap;
}

QList<QRgb> RulesPalette() {
    // Greys for white lettering smoothed onto black, and the one team colour of the sheet.
    QList<QRgb> palette;
    for (int i = 0; i < 255; ++i) {
        const int level = (i * 255 + 127) / 254;
        palette.push_back(qRgb(level, level, level));
    }
    palette.push_back(kExampleTeamColour.rgb());
    return palette;
}

}  // namespace

QImage DrawRulesPicture(const PictureFonts& fonts, const RulesTexts& texts) {
    QImage picture(kRulesPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double width = kRulesPictureSize.width() - 2 * kMargin;
    const double titleTop = 0.75 * kMargin;
    const double titleHeight = 1.3 * kTitleSize;
    painter.setFont(fonts.Bold(kTitleSize));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(kMargin, titleTop, width, titleHeight), Qt::AlignCenter, texts.title);
    const double ruleY = titleTop + titleHeight + 0.15 * kTitleSize;
    painter.setPen(QPen(kQuietGrey, 4));
    painter.drawLine(QPointF(kMargin + 0.32 * width, ruleY),
                     QPointF(kMargin + 0.68 * width, ruleY));

    const double top = ruleY + 0.4 * kTitleSize;
    const double bottom = kRulesPictureSize.height() - 0.75 * kMargin;
    double body = kLargestBody;
    while (body > kSmallestBody && LayOutRules(nullptr, fonts, texts, body, top) > bottom) {
        body -= 2;
    }
    LayOutRules(&painter, fonts, texts, body, top);
    painter.end();
    return picture.convertToFormat(QImage::Format_Indexed8, RulesPalette());
}

}  // namespace pelunda
