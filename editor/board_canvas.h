#pragma once
// The picture with the board over it: the path through the points' centres, the numbered
// points, every token square (red where it leaves the picture or where a fault lies), the bomb
// and the shortcut lines. As in drawing programs: a click on an empty place places a point, a
// drag over an empty place chooses the points inside its frame (with Ctrl or Shift, adds them
// to the chosen ones), a point is dragged to move it (with the other chosen points) once the
// pointer has gone the platform's drag distance, keeping the place where it was grabbed, and
// Ctrl or Shift with a click on a point adds it to the chosen ones or takes it off.
//
// The view zooms (Ctrl with the wheel, ZoomIn / ZoomOut, Fit) about a point that stays where it
// is, and pans with the wheel (Shift for sideways), the middle button or Space with a drag.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <optional>
#include <set>
#include <vector>

#include "boardart/board_scene.h"
#include "boardart/fonts.h"
#include "boardart/plate_words.h"
#include "editor/editor_board.h"

namespace pelunda {

// What the canvas shows; the pointers stay valid while shown.
struct CanvasContent {
    const QImage* picture = nullptr;
    const EditorBoard* board = nullptr;
    std::set<int> faultPoints;
    int selected = 0;
    std::set<int> chosen;  // every chosen point, the selected one among them
    // The path as the game will draw it over the picture, when it draws one.
    const BoardScene* drawn = nullptr;
    const PictureFonts* fonts = nullptr;
    // The language the game letters the drawn path's plates in.
    Language language = Language::Russian;
};

class BoardCanvas : public QWidget {
    Q_OBJECT

  public:
    explicit BoardCanvas(QWidget* parent = nullptr);

    void Show(CanvasContent content);

    QPointF ToPicture(QPointF widgetPoint) const;
    QPointF ToWidget(QPointF picturePoint) const;
    int PointAt(QPointF widgetPoint) const;  // 1-based; 0 when none is there

    // The zoom against the whole picture fitting the canvas (1 = fit).
    double Zoom() const { return zoom_; }
    // Screen pixels to a picture pixel as the picture is shown.
    double ShownScale() const { return Scale(); }
    void ZoomIn();
    void ZoomOut();
    void Fit();
    // Zooms by `factor` keeping the picture point under `anchor` (widget coordinates) there.
    void ZoomAbout(QPointF anchor, double factor);
    void PanBy(QPointF widgetDelta);

  signals:
    void EmptyClicked(QPointF picturePoint);
    void PointPressed(int point);
    void PointToggled(int point);  // Ctrl or Shift with a click on a point
    void PointDragged(int point, QPointF picturePoint);
    void DragFinished(int point);
    void PointClicked(int point);  // pressed and let go without a drag
    // A frame dragged over the picture; `adding` with Ctrl or Shift held.
    void AreaChosen(QRectF pictureArea, bool adding);
    // The context menu asked for over a point (0: over no point), at a global position.
    void MenuAsked(int point, QPoint globalPosition);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    QRectF PictureRect() const;
    double FitScale() const;
    double Scale() const;
    void KeepPanInside();
    QPointF ClampToPicture(QPointF picturePoint) const;
    QPointF Centre(int point) const;  // in widget coordinates
    void PaintPicture(QPainter& painter);
    void PaintPath(QPainter& painter) const;
    void PaintPoint(QPainter& painter, int point) const;
    void PaintDrawn(QPainter& painter) const;
    void PaintBand(QPainter& painter) const;

    CanvasContent content_;
    QSize pictureSize_;
    double zoom_ = 1.0;
    QPointF pan_;     // the picture's offset from the centred place, in widget pixels
    QPixmap scaled_;  // the picture at the size shown, when that size is small enough to keep
    qint64 scaledKey_ = 0;
    int dragging_ = 0;
    bool dragMoved_ = false;
    QPointF pressedAt_;   // where the point was pressed
    QPointF grabOffset_;  // from the pointer to the point's centre, in widget pixels
    bool spaceHeld_ = false;
    std::optional<QPointF> panFrom_;   // the pointer's place while panning
    std::optional<QPointF> bandFrom_;  // where a press on an empty place began
    QPointF bandTo_;
    bool bandShown_ = false;  // the press became a frame: the pointer went the drag distance
    bool bandAdding_ = false;
};

}  // namespace pelunda
