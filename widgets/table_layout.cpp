/*
 * Lays widgets out in a grid whose tracks are either absolute, multiplied by a common scale, or
 * shares of the space left over. The setters only store styles and cells and invalidate the
 * layout; setGeometry later turns the styles into whole-pixel tracks and gives each visible widget
 * its cells less its margins. A widget has to be placed before its spans or margins are set, since
 * those are kept in its cell.
 */
#include "widgets/table_layout.h"

#include <QWidgetItem>
#include <algorithm>
#include <cmath>

namespace pelunda {

TableLayout::TableLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// Deletes the layout items only; a QWidgetItem does not own its widget, which stays with its
// parent.
TableLayout::~TableLayout() {
    for (Cell& cell : cells_)
        delete cell.item;
}

void TableLayout::SetColumns(std::vector<TrackStyle> styles) {
    columns_ = std::move(styles);
    invalidate();
}

// Also resets the row count to the number of styles, so a different count has to be set after this
// call.
void TableLayout::SetRows(std::vector<TrackStyle> styles) {
    rows_ = std::move(styles);
    rowCount_ = static_cast<int>(rows_.size());
    invalidate();
}

// May differ from the number of row styles: surplus styles are ignored, and rows without one get
// an equal share.
void TableLayout::SetRowCount(int count) {
    rowCount_ = std::max(0, count);
    invalidate();
}

// The pointer leads into the vector, so it is good only until a cell is added or removed.
TableLayout::Cell* TableLayout::CellOf(const QWidget* widget) {
    for (Cell& cell : cells_) {
        if (cell.item->widget() == widget)
            return &cell;
    }
    return nullptr;
}

const TableLayout::Cell* TableLayout::CellOf(const QWidget* widget) const {
    return const_cast<TableLayout*>(this)->CellOf(widget);
}

// Placing a widget again moves it and keeps its spans and margins. Column and row count from 0 and
// must not be negative, as setGeometry uses them as indexes.
void TableLayout::Place(QWidget* widget, int column, int row) {
    Cell* cell = CellOf(widget);
    if (cell == nullptr) {
        if (widget->parentWidget() != parentWidget())
            widget->setParent(parentWidget());
        addChildWidget(widget);
        cells_.push_back(Cell{new QWidgetItem(widget)});
        // Taken after the push, which may have moved the cells.
        cell = &cells_.back();
    }
    cell->column = column;
    cell->row = row;
    invalidate();
}

// Does nothing to a widget that has not been placed; a span below 1 is stored as 1.
void TableLayout::SetColumnSpan(QWidget* widget, int span) {
    if (Cell* cell = CellOf(widget))
        cell->columnSpan = std::max(1, span);
    invalidate();
}

void TableLayout::SetRowSpan(QWidget* widget, int span) {
    if (Cell* cell = CellOf(widget))
        cell->rowSpan = std::max(1, span);
    invalidate();
}

void TableLayout::SetItemMargins(QWidget* widget, const QMargins& margins) {
    if (Cell* cell = CellOf(widget))
        cell->margins = margins;
    invalidate();
}

int TableLayout::ColumnOf(const QWidget* widget) const {
    const Cell* cell = CellOf(widget);
    return cell != nullptr ? cell->column : -1;
}

int TableLayout::RowOf(const QWidget* widget) const {
    const Cell* cell = CellOf(widget);
    return cell != nullptr ? cell->row : -1;
}

// 0 tells that the widget is not in the table, as the setter stores no span below 1.
int TableLayout::ColumnSpanOf(const QWidget* widget) const {
    const Cell* cell = CellOf(widget);
    return cell != nullptr ? cell->columnSpan : 0;
}

int TableLayout::RowSpanOf(const QWidget* widget) const {
    const Cell* cell = CellOf(widget);
    return cell != nullptr ? cell->rowSpan : 0;
}

QMargins TableLayout::ItemMarginsOf(const QWidget* widget) const {
    const Cell* cell = CellOf(widget);
    return cell != nullptr ? cell->margins : QMargins();
}

// Styles and margins stay stored unscaled and are multiplied at each use, so repeated changes of
// scale do not add up rounding errors.
void TableLayout::SetScale(double scale) {
    if (scale <= 0.0 || scale == scale_)
        return;
    scale_ = scale;
    invalidate();
}

QMargins TableLayout::ScaledMargins(const QMargins& margins) const {
    if (scale_ == 1.0)
        return margins;
    // Each side is rounded by itself: 3 at scale 1.5 is 4.5 and becomes 5.
    auto scaled = [this](int side) { return static_cast<int>(std::lround(side * scale_)); };
    return QMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()),
                    scaled(margins.bottom()));
}

// Absolute tracks are served first and the others divide the rest by weight. The shares need not
// add up to 100, since they are divided by their sum: 30 and 30 halve the rest.
std::vector<int> TableLayout::Extents(const std::vector<TrackStyle>& styles, int count,
                                      int total) const {
    std::vector<int> extents(static_cast<size_t>(std::max(0, count)), 0);
    if (count <= 0)
        return extents;
    // Tracks past the styles given share the space equally.
    std::vector<TrackStyle> tracks(
        styles.begin(), styles.begin() + std::min<size_t>(styles.size(), extents.size()));
    tracks.resize(extents.size(), TrackStyle::Share(100.0 / count));
    double absolute = 0.0;
    double percent = 0.0;
    for (const TrackStyle& track : tracks) {
        if (track.kind == TrackStyle::Absolute) {
            absolute += track.size * scale_;
        } else {
            percent += track.size;
        }
    }
    // When the absolute tracks alone exceed the total, the shares get nothing and the absolute
    // ones keep their size, running past the edge.
    const double left = std::max(0.0, total - absolute);
    // Whole pixels: each track ends at the rounded running sum, so the tracks always add up.
    double running = 0.0;
    int previousEdge = 0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].kind == TrackStyle::Absolute) {
            running += tracks[i].size * scale_;
        } else if (percent > 0.0) {
            running += left * tracks[i].size / percent;
        }
        // For 301 pixels with one absolute track of 100 and two equal shares, the edges fall at
        // 100, 201 and 301, which gives 100, 101 and 100. Rounding each 100.5 alone would give 302
        // in all.
        const int edge = static_cast<int>(std::floor(running + 0.5));
        extents[i] = edge - previousEdge;
        previousEdge = edge;
    }
    return extents;
}

std::vector<int> TableLayout::ColumnWidths(int width) const {
    return Extents(columns_, static_cast<int>(columns_.size()), width);
}

std::vector<int> TableLayout::RowHeights(int height) const {
    return Extents(rows_, rowCount_, height);
}

void TableLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const std::vector<int> widths = ColumnWidths(rect.width());
    const std::vector<int> heights = RowHeights(rect.height());
    // One more edge than tracks, so the end of a span can be looked up like its start.
    std::vector<int> xs(widths.size() + 1, rect.x());
    std::vector<int> ys(heights.size() + 1, rect.y());
    for (size_t i = 0; i < widths.size(); ++i)
        xs[i + 1] = xs[i] + widths[i];
    for (size_t i = 0; i < heights.size(); ++i)
        ys[i + 1] = ys[i] + heights[i];
    const int columnCount = static_cast<int>(widths.size());
    const int rowCount = static_cast<int>(heights.size());
    for (Cell& cell : cells_) {
        QWidget* widget = cell.item->widget();
        // A hidden widget keeps its old geometry, and its tracks do not collapse.
        if (widget == nullptr || widget->isHidden())
            continue;
        if (cell.column >= columnCount || cell.row >= rowCount) {
            cell.item->setGeometry(QRect());
            continue;
        }
        // A span reaching past the last track is cut there.
        const int lastColumn = std::min(columnCount, cell.column + cell.columnSpan);
        const int lastRow = std::min(rowCount, cell.row + cell.rowSpan);
        // QRect takes its bottom right corner as included, hence the -1. With edges 0, 100, 201
        // and 301, column 1 with span 2 covers 100 to 300, a width of 201.
        const QRect area(
            QPoint(xs[static_cast<size_t>(cell.column)], ys[static_cast<size_t>(cell.row)]),
            QPoint(xs[static_cast<size_t>(lastColumn)] - 1, ys[static_cast<size_t>(lastRow)] - 1));
        QRect inner = area.marginsRemoved(ScaledMargins(cell.margins));
        // Margins wider than the cell would leave a negative size.
        if (inner.width() < 0)
            inner.setWidth(0);
        if (inner.height() < 0)
            inner.setHeight(0);
        widget->setGeometry(inner);
    }
}

void TableLayout::addItem(QLayoutItem* item) {
    cells_.push_back(Cell{item});
}

QLayoutItem* TableLayout::itemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(cells_.size()))
        return nullptr;
    return cells_[static_cast<size_t>(index)].item;
}

// The item passes to the caller, who must delete it; later items move down by one index.
QLayoutItem* TableLayout::takeAt(int index) {
    if (index < 0 || index >= static_cast<int>(cells_.size()))
        return nullptr;
    QLayoutItem* item = cells_[static_cast<size_t>(index)].item;
    cells_.erase(cells_.begin() + index);
    return item;
}

int TableLayout::count() const {
    return static_cast<int>(cells_.size());
}

QSize TableLayout::sizeHint() const {
    return minimumSize();
}

QSize TableLayout::minimumSize() const {
    // Only the absolute tracks claim room; everything else takes what it is given.
    double width = 0.0;
    for (const TrackStyle& style : columns_) {
        if (style.kind == TrackStyle::Absolute)
            width += style.size;
    }
    double height = 0.0;
    // Row styles beyond the row count are not laid out, so they claim no height either.
    for (int i = 0; i < rowCount_ && i < static_cast<int>(rows_.size()); ++i) {
        if (rows_[static_cast<size_t>(i)].kind == TrackStyle::Absolute) {
            height += rows_[static_cast<size_t>(i)].size;
        }
    }
    return QSize(static_cast<int>(width * scale_), static_cast<int>(height * scale_));
}

Qt::Orientations TableLayout::expandingDirections() const {
    return Qt::Horizontal | Qt::Vertical;
}

// The layout made with the panel as its parent installs itself there and is deleted with it.
TablePanel::TablePanel(QWidget* parent) : QWidget(parent), table_(new TableLayout(this)) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

}  // namespace pelunda
