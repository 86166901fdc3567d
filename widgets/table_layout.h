#pragma once
// A table layout in the manner of a Windows Forms table panel: columns and rows sized in
// pixels (Absolute) or as shares of what the absolute ones leave (Percent), controls placed in a
// cell with a column and row span and an outer margin, hidden controls taking no space. Sizes
// come out in whole pixels exactly, whatever the controls' own size hints say.

#include <QLayout>
#include <QMargins>
#include <QWidget>
#include <vector>

namespace pelunda {

struct TrackStyle {
    enum Kind { Absolute, Percent };
    Kind kind = Percent;
    double size = 100.0;  // pixels or percent
    static TrackStyle Pixels(double pixels) { return {Absolute, pixels}; }
    static TrackStyle Share(double percent) { return {Percent, percent}; }
};

class TableLayout : public QLayout {
  public:
    explicit TableLayout(QWidget* parent = nullptr);
    ~TableLayout() override;

    void SetColumns(std::vector<TrackStyle> styles);
    void SetRows(std::vector<TrackStyle> styles);
    // Rows beyond the count are ignored, their styles kept; styles missing for rows within the
    // count are taken as equal shares.
    void SetRowCount(int count);
    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }

    // Places a widget (adding it when it is not yet in this layout) at a cell.
    void Place(QWidget* widget, int column, int row);
    void SetColumnSpan(QWidget* widget, int span);
    void SetRowSpan(QWidget* widget, int span);
    void SetItemMargins(QWidget* widget, const QMargins& margins);

    int ColumnOf(const QWidget* widget) const;
    int RowOf(const QWidget* widget) const;
    int ColumnSpanOf(const QWidget* widget) const;
    int RowSpanOf(const QWidget* widget) const;
    QMargins ItemMarginsOf(const QWidget* widget) const;

    // Multiplies every absolute track and every outer margin at layout time (1: the sizes as
    // given); the given sizes themselves stay as they are.
    void SetScale(double scale);
    double Scale() const { return scale_; }

    // The pixel extents of the tracks for a given size of the layout's rectangle.
    std::vector<int> ColumnWidths(int width) const;
    std::vector<int> RowHeights(int height) const;

    // QLayout
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;

  private:
    struct Cell {
        QLayoutItem* item = nullptr;
        int column = 0;
        int row = 0;
        int columnSpan = 1;
        int rowSpan = 1;
        QMargins margins{3, 3, 3, 3};
    };
    Cell* CellOf(const QWidget* widget);
    const Cell* CellOf(const QWidget* widget) const;
    std::vector<int> Extents(const std::vector<TrackStyle>& styles, int count, int total) const;
    QMargins ScaledMargins(const QMargins& margins) const;

    std::vector<TrackStyle> columns_;
    std::vector<TrackStyle> rows_;
    int rowCount_ = 0;
    double scale_ = 1.0;
    std::vector<Cell> cells_;
};

// A panel whose only job is to hold a table layout: the windows' "grid" controls.
class TablePanel : public QWidget {
    // For findChild and qobject_cast, which Qt 6.8 holds to the class's own meta-object.
    Q_OBJECT

  public:
    explicit TablePanel(QWidget* parent = nullptr);
    TableLayout* Table() const { return table_; }

  private:
    TableLayout* table_;
};

}  // namespace pelunda
