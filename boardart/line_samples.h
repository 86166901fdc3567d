#pragma once
// The samples the plate layout takes along straight pieces (the flattened path, the shortcut
// lines), counted inside a rectangle without visiting each one. Along one piece a sample's x
// and y each run one way only, so the samples inside a rectangle are one run of indices, whose
// ends are found by bisection with the very test QRectF::contains makes. The count is the one
// a loop over BoardGeometry::PathSamples() would give, to the sample, at a cost that does not
// grow with the pieces' length in pixels.

#include <QLineF>
#include <QRectF>
#include <vector>

namespace pelunda {

class LineSamples {
  public:
    LineSamples() = default;
    explicit LineSamples(const std::vector<QLineF>& pieces);

    // The same samples on the pieces whose samples may lie in `area`; the others are left out.
    LineSamples Near(const QRectF& area) const;
    // How many samples lie inside `rect` as QRectF::contains tells.
    int CountInside(const QRectF& rect) const;
    int PieceCount() const { return static_cast<int>(pieces_.size()); }

  private:
    struct Piece {
        QLineF line;
        int steps = 1;
        // The samples' extent: along a piece the first and the last sample bound the others.
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };
    // The closed bounds QRectF::contains tests against.
    struct Bounds {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };
    static int CountOn(const Piece& piece, const Bounds& bounds);
    static bool MayMeet(const Piece& piece, const Bounds& bounds);

    std::vector<Piece> pieces_;
};

}  // namespace pelunda
