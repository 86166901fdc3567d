#include "render/text_elision.h"

#include <QStringList>
#include <vector>

namespace pelunda {

namespace {

constexpr QChar kEllipsis(0x2026);
constexpr QChar kOpenQuote(0x00AB);
constexpr QChar kCloseQuote(0x00BB);

struct Span {
    qsizetype from;  // first character inside the quotes
    qsizetype to;    // the closing quote
};

std::vector<Span> QuotedSpans(const QString& text) {
    std::vector<Span> spans;
    qsizetype at = 0;
    while (true) {
        const qsizetype open = text.indexOf(kOpenQuote, at);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(kCloseQuote, open + 1);
        if (close < 0)
            break;
        spans.push_back(Span{open + 1, close});
        at = close + 1;
    }
    return spans;
}

// The text with every quoted part longer than `keep` characters cut to `keep` and "…".
QString WithNamesCut(const QString& text, const std::vector<Span>& spans, qsizetype keep) {
    QString result;
    qsizetype at = 0;
    for (const Span& span : spans) {
        result += text.mid(at, span.from - at);
        const QString name = text.mid(span.from, span.to - span.from);
        result += name.size() > keep ? name.left(keep) + kEllipsis : name;
        at = span.to;
    }
    result += text.mid(at);
    return result;
}

}  // namespace

QString ElideLines(const QFontMetrics& metrics, const QString& text, int width) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

QString ElideMessage(const QFontMetrics& metrics, const QString& text, int width) {
    auto fits = [&](const QString& candidate) {
        return metrics.horizontalAdvance(candidate) <= width;
    };
    if (fits(text))
        return text;
    const std::vector<Span> spans = QuotedSpans(text);
    qsizetype longest = 0;
    for (const Span& span : spans)
        longest = std::max(longest, span.to - span.from);
    // The most characters of each name that still let the message fit.
    qsizetype low = 1;
    qsizetype high = longest - 1;
    if (longest < 2 || !fits(WithNamesCut(text, spans, low)))
        return metrics.elidedText(text, Qt::ElideRight, width);
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(WithNamesCut(text, spans, middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return WithNamesCut(text, spans, low);
}

}  // namespace pelunda
