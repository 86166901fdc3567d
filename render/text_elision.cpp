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

// The outer pairs of «», quotes inside them (a class's 7 «Б» in a team's name) kept inside.
// Where the quotes do not pair up (a name with a lone « or »), the one span from the first «
// to the last »: the model's messages hold one name each.
std::vector<Span> QuotedSpans(const QString& text) {
    std::vector<Span> spans;
    int depth = 0;
    qsizetype open = -1;
    bool paired = true;
    for (qsizetype at = 0; at < text.size() && paired; ++at) {
        if (text[at] == kOpenQuote) {
            if (depth++ == 0)
                open = at;
        } else if (text[at] == kCloseQuote) {
            if (depth == 0) {
                paired = false;
            } else if (--depth == 0) {
                spans.push_back(Span{open + 1, at});
            }
        }
    }
    if (paired && depth == 0)
        return spans;
    const qsizetype first = text.indexOf(kOpenQuote);
    const qsizetype last = text.lastIndexOf(kCloseQuote);
    if (first < 0 || last <= first)
        return {};
    return {Span{first + 1, last}};
}

// The first `keep` characters of a name, ended with "…". Never ending inside a quote of its
// own, which the "…" would leave open: the cut goes back before that quote, or, when nothing
// would be left before it, the quote is closed after the "…".
QString CutName(const QString& name, qsizetype keep) {
    QString kept = name.left(keep);
    int depth = 0;
    qsizetype firstOpen = -1;
    for (qsizetype at = 0; at < kept.size(); ++at) {
        if (kept[at] == kOpenQuote && depth++ == 0)
            firstOpen = at;
        else if (kept[at] == kCloseQuote && depth > 0)
            --depth;
    }
    if (depth == 0)
        return kept + kEllipsis;
    if (!kept.left(firstOpen).trimmed().isEmpty())
        return kept.left(firstOpen) + kEllipsis;
    return kept + kEllipsis + QString(depth, kCloseQuote);
}

// The text with every quoted part longer than `keep` characters cut to `keep` and "…".
QString WithNamesCut(const QString& text, const std::vector<Span>& spans, qsizetype keep) {
    QString result;
    qsizetype at = 0;
    for (const Span& span : spans) {
        result += text.mid(at, span.from - at);
        const QString name = text.mid(span.from, span.to - span.from);
        result += name.size() > keep ? CutName(name, keep) : name;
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

QString WrapFirstLineOnTwo(const QFontMetrics& metrics, const QString& text, int width) {
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString name = lines.takeFirst();
    QString first;
    QString rest = name;
    if (metrics.horizontalAdvance(name) > width) {
        // The most words that fit on the first line; a first word too long alone is split.
        const QStringList words = name.split(QLatin1Char(' '));
        qsizetype taken = 0;
        while (taken < words.size() &&
               metrics.horizontalAdvance(words.mid(0, taken + 1).join(QLatin1Char(' '))) <= width)
            ++taken;
        if (taken == 0) {
            qsizetype letters = 1;
            while (letters < name.size() &&
                   metrics.horizontalAdvance(name.left(letters + 1)) <= width)
                ++letters;
            first = name.left(letters);
            rest = name.mid(letters);
        } else {
            first = words.mid(0, taken).join(QLatin1Char(' '));
            rest = words.mid(taken).join(QLatin1Char(' '));
        }
    }
    QStringList shown;
    if (!first.isEmpty())
        shown.append(first);
    shown.append(metrics.elidedText(rest, Qt::ElideRight, width));
    for (const QString& line : lines)
        shown.append(metrics.elidedText(line, Qt::ElideRight, width));
    return shown.join(QLatin1Char('\n'));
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
