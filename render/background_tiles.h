#pragma once
// The board picture's own pixels under the shapes of a frame, kept in small square tiles while
// shapes cover them, so that the working bitmap can be the board picture itself everywhere else
// and nothing board-sized is kept beside it. A tile is copied from the bitmap the first time a
// shape is about to cover it (it is bare board then) and let go once no shape covers it.

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

namespace pelunda {

class BackgroundTiles {
  public:
    static constexpr int kTileSize = 32;  // pixels on a side

    // For a bitmap of `size`; lets every kept tile go.
    void Reset(const QSize& size);

    // Keeps the tiles that meet `area` and are not kept yet, copied from `bitmap`, which must
    // hold the bare board picture in them.
    void Keep(const QImage& bitmap, const QRect& area);
    // Puts the board picture back into `area` of `bitmap`: from the kept tiles, and elsewhere it
    // is there already.
    void Restore(QImage& bitmap, const QRect& area) const;

    // Marks what is covered now: StartMarking, then MarkCovered for every shape's area; then
    // LetUncoveredGo lets go the tiles that no marked area meets.
    void StartMarking();
    void MarkCovered(const QRect& area);
    void LetUncoveredGo();

    int KeptCount() const { return static_cast<int>(kept_.size()); }

  private:
    // The tiles that `area` meets, clipped to the bitmap: columns and rows, inclusive; false
    // when none.
    bool TileSpan(const QRect& area, int* left, int* top, int* right, int* bottom) const;
    QRect TileRect(int column, int row) const;

    QSize size_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> bufferOf_;            // per tile: its buffer in buffers_, -1 when not kept
    std::vector<std::uint32_t> markedIn_;  // per tile: the marking round that last met it
    std::uint32_t round_ = 0;
    std::vector<int> kept_;                            // the kept tiles
    std::vector<std::unique_ptr<quint32[]>> buffers_;  // kTileSize squared pixels each
    std::vector<int> free_;                            // buffers of no tile, for reuse
};

}  // namespace pelunda
