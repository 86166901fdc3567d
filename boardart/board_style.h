#pragma once
// The colours of the parts that every board has: the path, the shortcut lines, the numbered
// circles and the word plates. Each theme chooses its own.

#include <QColor>

namespace pelunda {

struct BoardStyle {
    QColor pathLine;  // the line joining the circles, and its darker edge
    QColor pathEdge;
    QColor shortcutLine;  // the dashes of a shortcut, and their darker edge
    QColor shortcutEdge;
    QColor circleFill;  // kept neutral: team tokens of every colour are drawn on it
    QColor circleRing;
    QColor number;
    QColor plateFill;
    QColor plateEdge;
    QColor plateText;
    QColor shadow;  // the soft shade under circles and plates
};

}  // namespace pelunda
