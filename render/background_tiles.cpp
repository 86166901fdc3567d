/*
 * Copies 32-pixel squares of a 32-bit bitmap into a pool of buffers and back. bufferOf_ gives a
 * tile its buffer, kept_ lists the tiles that have one and free_ the buffers that have none, so
 * letting a tile go only moves an index and its memory stays until Reset. A frame runs
 * StartMarking, then MarkCovered and Keep for its shapes, Restore for each area to redraw, and
 * LetUncoveredGo last. Keep has to run before the frame draws anything, because it copies whatever
 * the bitmap holds at that moment.
 */
#include "render/background_tiles.h"

#include <algorithm>
#include <cstring>

namespace pelunda {

void BackgroundTiles::Reset(const QSize& size) {
    size_ = size.isValid() ? size : QSize();
    // Rounded up, so a width of 100 gives 131 / 32 = 4 columns, the last only 4 pixels wide. An
    // invalid size is stored as -1 by -1, and 30 / 32 gives no tiles.
    columns_ = (size_.width() + kTileSize - 1) / kTileSize;
    rows_ = (size_.height() + kTileSize - 1) / kTileSize;
    const size_t tiles = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    bufferOf_.assign(tiles, -1);
    markedIn_.assign(tiles, 0);
    round_ = 0;
    kept_.clear();
    buffers_.clear();
    free_.clear();
    // Room for every tile, so that keeping one never grows a list during the game.
    kept_.reserve(tiles);
    buffers_.reserve(tiles);
    free_.reserve(tiles);
}

bool BackgroundTiles::TileSpan(const QRect& area, int* left, int* top, int* right,
                               int* bottom) const {
    // Clipped before dividing, so the indexes stay inside the grid. right() and bottom() are the
    // last pixels inside: x 30 with width 3 ends at 32 and spans columns 0 and 1.
    const QRect clipped = area & QRect(QPoint(), size_);
    if (clipped.isEmpty())
        return false;
    *left = clipped.left() / kTileSize;
    *top = clipped.top() / kTileSize;
    *right = clipped.right() / kTileSize;
    *bottom = clipped.bottom() / kTileSize;
    return true;
}

QRect BackgroundTiles::TileRect(int column, int row) const {
    return QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) &
           QRect(QPoint(), size_);
}

void BackgroundTiles::Keep(const QImage& bitmap, const QRect& area) {
    int left = 0, top = 0, right = 0, bottom = 0;
    // The copies below count four bytes a pixel and use the grid of size_, so another depth or
    // size would put them at wrong addresses.
    if (bitmap.size() != size_ || bitmap.depth() != 32 ||
        !TileSpan(area, &left, &top, &right, &bottom))
        return;
    const qsizetype line = bitmap.bytesPerLine();
    const uchar* bits = bitmap.constBits();
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const int tile = row * columns_ + column;
            int& buffer = bufferOf_[static_cast<size_t>(tile)];
            // A tile already kept may have shapes drawn over it by now; copying it again would
            // replace the saved board with them.
            if (buffer >= 0)
                continue;
            // A new buffer is made only when none is free, so there are never more buffers than
            // tiles.
            if (free_.empty()) {
                free_.push_back(static_cast<int>(buffers_.size()));
                buffers_.push_back(std::make_unique<quint32[]>(kTileSize * kTileSize));
            }
            buffer = free_.back();
            free_.pop_back();
            kept_.push_back(tile);
            const QRect rect = TileRect(column, row);
            quint32* to = buffers_[static_cast<size_t>(buffer)].get();
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                // Buffer rows lie kTileSize pixels apart even for a tile cut short by the bitmap's
                // edge; Restore reads with the same spacing.
                std::memcpy(to + (y - rect.top()) * kTileSize, bits + y * line + rect.left() * 4,
                            static_cast<size_t>(rect.width()) * 4);
            }
        }
    }
}

void BackgroundTiles::Restore(QImage& bitmap, const QRect& area) const {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (bitmap.size() != size_ || bitmap.depth() != 32 ||
        !TileSpan(area, &left, &top, &right, &bottom))
        return;
    const QRect clipped = area & QRect(QPoint(), size_);
    const qsizetype line = bitmap.bytesPerLine();
    // Taken only when a kept tile is there, since taking it marks the bitmap written.
    uchar* bits = nullptr;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const int buffer = bufferOf_[static_cast<size_t>(row * columns_ + column)];
            if (buffer < 0)
                continue;
            if (bits == nullptr)
                bits = bitmap.bits();
            const QRect tile = TileRect(column, row);
            // Only the part inside the area is written. For an area starting at x 40, column 1
            // starts at 32, so each row is read from its pixel 8.
            const QRect part = tile & clipped;
            const quint32* from = buffers_[static_cast<size_t>(buffer)].get();
            for (int y = part.top(); y <= part.bottom(); ++y) {
                std::memcpy(bits + y * line + part.left() * 4,
                            from + (y - tile.top()) * kTileSize + (part.left() - tile.left()),
                            static_cast<size_t>(part.width()) * 4);
            }
        }
    }
}

void BackgroundTiles::StartMarking() {
    // A new number makes all earlier marks stale without clearing them. Rounds start at 1, so 0
    // means never marked.
    if (++round_ == 0) {
        // After four thousand million rounds the counter starts again: no old mark may match.
        std::fill(markedIn_.begin(), markedIn_.end(), 0u);
        round_ = 1;
    }
}

void BackgroundTiles::MarkCovered(const QRect& area) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!TileSpan(area, &left, &top, &right, &bottom))
        return;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            markedIn_[static_cast<size_t>(row * columns_ + column)] = round_;
    }
}

void BackgroundTiles::LetUncoveredGo() {
    for (size_t k = 0; k < kept_.size();) {
        const auto tile = static_cast<size_t>(kept_[k]);
        if (markedIn_[tile] == round_) {
            ++k;
            continue;
        }
        free_.push_back(bufferOf_[tile]);
        bufferOf_[tile] = -1;
        // The last entry fills the gap, and k stays put because that entry has not been checked
        // yet.
        kept_[k] = kept_.back();
        kept_.pop_back();
    }
}

}  // namespace pelunda
