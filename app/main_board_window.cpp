// The board window, which the room sees: the notification line, the clock, the board picture
// and the column of the ten result labels.

#include <QLabel>

#include "app/captions.h"
#include "app/control_names.h"
#include "app/elided_label.h"
#include "app/looks.h"
#include "app/main_window.h"
#include "app/picture_box.h"
#include "app/table_layout.h"
#include "app/window_parts.h"
#include "render/border_label.h"

namespace pelunda {

// Runs first in InitializeComponent: the grid made here is the parent of everything
// BuildBoardWindowGrid and BuildResultLabel add, and the window itself is the owner that
// SetUpControlWindow gives to ControlForm.
void Main::SetUpBoardWindow() {
    GameBoard_Grid = new TablePanel(this);
    GameBoard_Grid->setObjectName(QStringLiteral("GameBoard_Grid"));
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Пелунда — игровое поле"));
    // With CustomizeWindowHint the caption bar gets only what is listed, here a title and no
    // minimise, maximise or close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    PaintBackground(this, kDesktopColor);
    setFont(SegoeUi(7.8));
    setMinimumSize(790, 581);
    FillWindow(this, GameBoard_Grid);
}

void Main::BuildBoardWindowGrid() {
    std::vector<TrackStyle> rows{TrackStyle::Pixels(90)};
    // Shares divide what the fixed 90-pixel row leaves, so the equal numbers give every result
    // label the same height.
    for (int i = 0; i < kTeamSlots; ++i)
        rows.push_back(TrackStyle::Share(10));
    TableLayout* grid =
        TableWithTracks(GameBoard_Grid, {TrackStyle::Share(100), TrackStyle::Pixels(350)}, rows);

    Notification_Label = new ElidedLabel(GameBoard_Grid);
    Notification_Label->setObjectName(QStringLiteral("Notification_Label"));
    Notification_Label->setFont(SegoeUi(36));
    Notification_Label->setAlignment(Qt::AlignCenter);
    UseWhiteText(Notification_Label);
    Notification_Label->setText(kProgramName);
    grid->Place(Notification_Label, 0, 0);
    grid->SetItemMargins(Notification_Label, kLabelMargins);

    Time_Label = MakeLabel(GameBoard_Grid, QStringLiteral("Time_Label"), SegoeUi(36),
                           QStringLiteral("Команды"));
    grid->Place(Time_Label, 1, 0);
    grid->SetItemMargins(Time_Label, kLabelMargins);

    GameBoard_PictureBox = new PictureBox(GameBoard_Grid);
    GameBoard_PictureBox->setObjectName(QStringLiteral("GameBoard_PictureBox"));
    grid->Place(GameBoard_PictureBox, 0, 1);
    // The picture starts in row 1 and runs beside all the result labels, down to row kTeamSlots.
    grid->SetRowSpan(GameBoard_PictureBox, kTeamSlots);
    grid->SetItemMargins(GameBoard_PictureBox, kControlMargins);
}

// Slot i goes to row i + 1, because row 0 holds the clock: slot 0 lands in row 1, slot 9 in row
// 10. Teams_Colors and Teams_ColorsNames must be filled before the call, as the constructor does.
void Main::BuildResultLabel(int i) {
    const size_t slot = static_cast<size_t>(i);
    auto* resultLabel = new BorderLabel(GameBoard_Grid);
    TeamsRes_Label[slot] = resultLabel;
    TableLayout* board = GameBoard_Grid->Table();
    board->Place(resultLabel, 1, i + 1);
    board->SetItemMargins(resultLabel, kLabelMargins);
    resultLabel->setObjectName(ResultLabelName(i));
    resultLabel->setFont(MicrosoftSansSerif(14));
    resultLabel->setAlignment(Qt::AlignCenter);
    resultLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    UseWhiteText(resultLabel);
    // An opaque back colour also means "not registered": IsRegistered tests for alpha 0, so a
    // transparent colour here would make the slot count as a team from the start.
    resultLabel->SetBackColor(Teams_Colors[slot]);
    resultLabel->BorderColor = Teams_Colors[slot];
    resultLabel->BorderWidth = 10;
    resultLabel->setText(Teams_ColorsNames[slot]);
}

}  // namespace pelunda
