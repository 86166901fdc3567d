#pragma once
// Scales a 32-bit picture (premultiplied ARGB or RGB32) bilinearly to a fixed size, and can
// scale any part of it alone: every target pixel is a function of its own position only, so a
// part scaled again gives exactly the pixels of the whole scaled again.

#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

namespace pelunda {

class FrameScaler {
  public:
    // Whether Scale reads pictures of this format.
    static bool Reads(QImage::Format format);

    // Sets the sizes; the sampling tables are rebuilt only when they change.
    void SetSizes(const QSize& source, const QSize& target);
    const QSize& Source() const { return source_; }
    const QSize& Target() const { return target_; }

    // Writes the target pixels of `area` (target coordinates, clipped to the target) from
    // `source`, which must have the source size and a format that Reads (or be an opaque
    // QImage::Format_ARGB32 picture, whose bytes read the same); `target` must have the
    // target size and the format QImage::Format_ARGB32_Premultiplied.
    void Scale(const QImage& source, QImage& target, const QRect& area) const;
    // The same pixels written to `out`, whose first pixel stands for area.topLeft() and whose
    // rows are `outLine` bytes apart; `area` must lie inside the target.
    void Scale(const QImage& source, uchar* out, qsizetype outLine, const QRect& area) const;
    // The same pixels by the plain loop, one pixel at a time: the reference that the
    // vectorised loop of Scale matches bit for bit.
    void ScaleReference(const QImage& source, uchar* out, qsizetype outLine,
                        const QRect& area) const;

    // The target pixels that read any source pixel of `area`, clipped to the target.
    QRect TargetOf(const QRect& area) const;

  private:
    // A target column (or row) reads source columns first and second, weighing second by
    // weight / 256.
    struct Tap {
        int first = 0;
        int second = 0;
        unsigned weight = 0;
    };
    static std::vector<Tap> Taps(int source, int target);
    // Whether Scale can write `area` from `source` (see Scale).
    bool Fits(const QImage& source, const QRect& area) const;
    // Target columns left..right of one row from the source rows `upper` and `lower`.
    void ReferenceRow(const quint32* upper, const quint32* lower, unsigned weight, quint32* out,
                      int left, int right) const;
    // Every row of `area`, with the SSE2 loop where `vector` and the plain loop elsewhere.
    void ScaleRows(const QImage& source, uchar* out, qsizetype outLine, const QRect& area,
                   bool vector) const;

    QSize source_;
    QSize target_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    // The columns once more for loading both pixels of a tap at once: column x reads source
    // columns pairStarts_[x] and the next, weighing the next by pairWeights_[x] / 256. At the
    // right edge the pair starts one column early and weighs the last column 256, which gives
    // the same pixel. Empty for sources narrower than two pixels.
    std::vector<qint32> pairStarts_;
    std::vector<quint16> pairWeights_;
};

}  // namespace pelunda
