#pragma once
// Faint round patches of a lighter and a darker tone over a ground, so that a plain gradient
// does not look flat. The same seeded sequence always gives the same patches.

#include <QColor>
#include <QPainter>
#include <QSize>

#include "tools/boardgen/seeded_random.h"

namespace pelunda {

struct SoftPatches {
    int count = 0;
    double smallestRadius = 0;
    double largestRadius = 0;
    QColor light;  // its alpha is the patch's strength at the centre
    QColor dark;
};

void PaintSoftPatches(QPainter& painter, const QSize& size, SeededRandom& random,
                      const SoftPatches& patches);

}  // namespace pelunda
