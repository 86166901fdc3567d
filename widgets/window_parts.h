#pragma once
// The parts both windows are built of: a centred plain label and a flat window button, and the
// outer margins the layout gives labels and other controls.

#include <QFont>
#include <QMargins>
#include <QString>
#include <vector>

#include "widgets/table_layout.h"

class QLabel;
class QPushButton;
class QWidget;

namespace pelunda {

// A label gets a 3 px outer margin left and right, other controls 3 px all round.
inline constexpr QMargins kLabelMargins(3, 0, 3, 0);
inline constexpr QMargins kControlMargins(3, 3, 3, 3);

// White plain text, centred, taking the size of its cell.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text);

// `content` fills `window` edge to edge.
void FillWindow(QWidget* window, QWidget* content);
// What FillWindow put in the window, shown as long as the window is; the window itself if none.
QWidget* WindowContent(QWidget* window);

// The panel's table, given its columns and rows.
TableLayout* TableWithTracks(TablePanel* panel, const std::vector<TrackStyle>& columns,
                             const std::vector<TrackStyle>& rows);

// A flat button with a 4 px white border.
QPushButton* MakeWindowButton(QWidget* parent, const QString& name, const QFont& font,
                              const QString& caption);

}  // namespace pelunda
