#pragma once
// Texts cut to the room a label has, always at their end with "…", never on both sides.

#include <QFontMetrics>
#include <QString>

namespace pelunda {

// Each line of `text` that is wider than `width` pixels, cut at its end with "…".
QString ElideLines(const QFontMetrics& metrics, const QString& text, int width);

// Like ElideLines, but the first line (a team's name) may take two lines, broken between words
// (or inside a word longer than a line); only what does not fit in two is cut with "…".
QString WrapFirstLineOnTwo(const QFontMetrics& metrics, const QString& text, int width);

// A one-line message cut to `width` pixels. When it does not fit, the names in «» (the outer
// pair: a name keeps the quotes of its own, 7 «Б» as well as a lone «) are
// shortened first, each at its end with "…", as far as needed, so that the message's own words
// stay whole ("Команда «Оч…» вырывается вперед!"); only when even one-letter names do not make
// it fit is the message itself cut at its end.
QString ElideMessage(const QFontMetrics& metrics, const QString& text, int width);

}  // namespace pelunda
