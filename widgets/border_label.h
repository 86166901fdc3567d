#pragma once
// A label that paints a frame of BorderColor, BorderWidth pixels thick, along the inside of its
// edges, over whatever the label itself painted there. Its text is always plain text.

#include <QColor>
#include <QLabel>

class QPaintEvent;

namespace pelunda {

class BorderLabel : public QLabel {
    Q_OBJECT

  public:
    explicit BorderLabel(QWidget* parent = nullptr);

    // Plain fields: writing them repaints nothing; a change shows at the next repaint.
    int BorderWidth = 10;  // 0 or less: no frame
    QColor BorderColor = Qt::transparent;

    // The frame is painted BorderWidth × scale pixels thick, rounded (1: as the field says), so
    // that a window scaled to its screen keeps the frame in proportion.
    void SetPaintScale(double scale);
    double PaintScale() const { return paintScale_; }
    // The frame's painted thickness in pixels.
    int PaintedBorderWidth() const;
    // The text as painted: each line that is wider than the room inside a showing frame ends
    // with "…"; with two-line names the first line may take two lines before it is cut.
    QString ShownText() const;

    // The text drawn at least `pixels` tall (0: at the label's font), the label's own font and
    // size hint untouched, so that the window's layout and scaling stay as they are.
    void SetMinimumTextPixels(int pixels);
    void SetTwoLineNames(bool on);
    // The font the text is drawn with.
    QFont TextFont() const;

    // The colour the label fills its background with; transparent lets the parent show through.
    // Setting it also sets the text colour: the one that reads on an opaque face, else white.
    QColor BackColor() const;
    void SetBackColor(const QColor& color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double paintScale_ = 1.0;
    int minimumTextPixels_ = 0;
    bool twoLineNames_ = false;
};

}  // namespace pelunda
