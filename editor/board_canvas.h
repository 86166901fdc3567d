#pragma once
// The picture with the board over it: the path through the points' centres, the numbered
// points, every token square (red where it leaves the picture or where a fault lies), the bomb
// and the shortcut lines. A click on the picture places a point, a point is dragged to move it.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <set>
#include <vector>

#include "editor/editor_board.h"

namespace pelunda {

class BoardCanvas : public QWidget {
    Q_OBJECT

  public:
    explicit BoardCanvas(QWidget* parent = nullptr);

    // What to show; the pointers stay valid while shown. `pathDrawn`: the picture already
    // carries the drawn path, so only the squares and marks go over it.
    void Show(const QImage* picture, const EditorBoard* board, std::set<int> faultPoints,
              int selected, bool pathDrawn);

    QPointF ToPicture(QPointF widgetPoint) const;
    QPointF ToWidget(QPointF picturePoint) const;
    int PointAt(QPointF widgetPoint) const;  // 1-based; 0 when none is there

  signals:
    void EmptyClicked(QPointF picturePoint);
    void PointPressed(int point);
    void PointDragged(int point, QPointF picturePoint);
    void DragFinished(int point);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRectF PictureRect() const;
    double Scale() const;
    QPointF ClampToPicture(QPointF picturePoint) const;
    QPointF Centre(int point) const;  // in widget coordinates
    void PaintPath(QPainter& painter) const;
    void PaintPoint(QPainter& painter, int point) const;

    const QImage* picture_ = nullptr;
    const EditorBoard* board_ = nullptr;
    std::set<int> faultPoints_;
    int selected_ = 0;
    bool pathDrawn_ = false;
    QPixmap scaled_;  // the picture at the size shown, made again on a new picture or size
    const QImage* scaledFrom_ = nullptr;
    qint64 scaledKey_ = 0;
    int dragging_ = 0;
    bool dragMoved_ = false;
};

}  // namespace pelunda
