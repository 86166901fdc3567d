#pragma once
// Text that reads on a coloured face: white where it reaches a contrast of 4.5:1 on the face,
// a near-black otherwise, so that a team's name stays legible on every slot colour.

#include <QColor>

namespace pelunda {

// The near-black used where white does not read.
inline const QColor kDarkText(17, 17, 17);

// The contrast ratio of two opaque colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// White when white reaches 4.5:1 on `face`, kDarkText otherwise.
QColor ReadableTextOn(const QColor& face);

}  // namespace pelunda
