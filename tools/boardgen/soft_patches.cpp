/*
 * Scatters overlapping round gradients over whatever is already painted, drawing from the caller's
 * random sequence and so moving it on for later decorations.
 */
#include "tools/boardgen/soft_patches.h"

#include <QRadialGradient>

namespace pelunda {

void PaintSoftPatches(QPainter& painter, const QSize& size, SeededRandom& random,
                      const SoftPatches& patches) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < patches.count; ++i) {
        const QPointF centre(random.Uniform(0, size.width()), random.Uniform(0, size.height()));
        const double radius = random.Uniform(patches.smallestRadius, patches.largestRadius);
        QColor tone = random.Between(0, 1) == 1 ? patches.light : patches.dark;
        QRadialGradient patch(centre, radius);
        patch.setColorAt(0.0, tone);
        // Only the alpha goes to zero, so the patch fades without changing its hue.
        tone.setAlpha(0);
        patch.setColorAt(1.0, tone);
        painter.setBrush(patch);
        painter.drawEllipse(centre, radius, radius);
    }
}

}  // namespace pelunda
