/*
 * Turns a board number into a fixed palette. Boards 2 to 4 have theirs built here; every other
 * number gets PackagedPathStyle, the one PaintPathOverlay also uses, so a change there shows in
 * both places. Each call builds a fresh value, and no state is kept.
 */
#include "boardart/packaged_styles.h"

#include "boardart/path_overlay.h"

namespace pelunda {

namespace {

BoardStyle SeaStyle() {
    // A default QColor is invalid, so all eleven fields are set. A field added to BoardStyle needs
    // a value in each palette, PackagedPathStyle included.
    BoardStyle style;
    style.pathLine = QColor(251, 241, 212);
    style.pathEdge = QColor(18, 46, 68);
    style.shortcutLine = QColor(255, 255, 255);
    style.shortcutEdge = QColor(14, 32, 46);
    style.circleFill = QColor(255, 253, 245);
    style.circleRing = QColor(20, 50, 74);
    style.number = QColor(16, 32, 46);
    style.plateFill = QColor(255, 253, 245);
    style.plateEdge = QColor(20, 50, 74);
    style.plateText = QColor(16, 32, 46);
    // Alpha 100 of 255 lets about 61% of the picture show through; the other colours are opaque.
    style.shadow = QColor(0, 12, 24, 100);
    return style;
}

BoardStyle NightSkyStyle() {
    BoardStyle style;
    style.pathLine = QColor(240, 216, 144);
    style.pathEdge = QColor(92, 74, 30);
    style.shortcutLine = QColor(255, 255, 255);
    style.shortcutEdge = QColor(8, 8, 28);
    style.circleFill = QColor(255, 250, 240);
    style.circleRing = QColor(40, 32, 78);
    style.number = QColor(20, 16, 40);
    // As in the other palettes, the plate's fill, edge and text repeat the circle's fill, ring and
    // number, so change them in pairs to keep plates and circles alike.
    style.plateFill = QColor(255, 250, 240);
    style.plateEdge = QColor(40, 32, 78);
    style.plateText = QColor(20, 16, 40);
    style.shadow = QColor(0, 0, 0, 130);
    return style;
}

BoardStyle DesertStyle() {
    BoardStyle style;
    style.pathLine = QColor(160, 112, 63);
    style.pathEdge = QColor(74, 48, 24);
    style.shortcutLine = QColor(255, 255, 255);
    style.shortcutEdge = QColor(60, 38, 18);
    style.circleFill = QColor(255, 253, 245);
    style.circleRing = QColor(74, 48, 24);
    style.number = QColor(34, 24, 14);
    style.plateFill = QColor(255, 253, 245);
    style.plateEdge = QColor(74, 48, 24);
    style.plateText = QColor(34, 24, 14);
    style.shadow = QColor(90, 60, 20, 90);
    return style;
}

}  // namespace

BoardStyle PackagedBoardStyle(int boardNumber) {
    switch (boardNumber) {
        case 2:
            return SeaStyle();
        case 3:
            return NightSkyStyle();
        case 4:
            return DesertStyle();
        default:
            return PackagedPathStyle();
    }
}

}  // namespace pelunda
