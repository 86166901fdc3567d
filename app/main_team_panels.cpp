// The ten team panels of the control window: a name box and its save button before the start,
// the team's name and its move buttons during the game.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/captions.h"
#include "app/control_names.h"
#include "app/elided_label.h"
#include "app/looks.h"
#include "app/main_window.h"
#include "app/table_layout.h"
#include "app/window_parts.h"
#include "render/readable_text.h"

namespace pelunda {

// Needs the slot's colour and ControlForm_Grid's table to exist already. The name box and the name
// label share one place across the top row, so only one of them should be shown at a time.
void Main::BuildTeamPanel(int i) {
    const size_t slot = static_cast<size_t>(i);

    auto* panel = new TablePanel(ControlForm_Grid);
    panel->setObjectName(TeamPanelName(i));
    Teams_Grids[slot] = panel;
    auto* nameBox = new QLineEdit(panel);
    Teams_TextBox[slot] = nameBox;
    // A long name ends with "…" on the panel, on both its lines once the place is added.
    auto* nameLabel = new ElidedLabel(panel);
    nameLabel->setObjectName(TeamLabelName(i));
    nameLabel->setFont(MicrosoftSansSerif(14));
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->SetKeepLineBreaks(true);
    Teams_Label[slot] = nameLabel;

    // Column 0 belongs to the host's controls, so the panels fill columns 1 and 2, five to each:
    // slot 7 gives column 7 / 5 + 1 = 2 and row 7 % 5 = 2.
    ControlForm_Grid->Table()->Place(panel, i / 5 + 1, i % 5);
    TableLayout* table =
        TableWithTracks(panel,
                        {TrackStyle::Share(20), TrackStyle::Share(20), TrackStyle::Share(20),
                         TrackStyle::Share(20), TrackStyle::Share(20)},
                        {TrackStyle::Share(50), TrackStyle::Share(50)});
    PaintBackground(panel, Teams_Colors[slot]);

    nameBox->setObjectName(NameBoxName(i));
    nameBox->setFont(MicrosoftSansSerif(14));
    nameBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    table->Place(nameBox, 0, 0);
    table->SetColumnSpan(nameBox, 5);
    table->SetItemMargins(nameBox, QMargins(10, 5, 10, 3));
    connect(nameBox, &QLineEdit::textChanged, this,
            [this, nameBox] { TeamsTextBox_onTextChanged(nameBox); });

    SetTextColor(nameLabel, ReadableTextOn(Teams_Colors[slot]));
    table->Place(nameLabel, 0, 0);
    table->SetColumnSpan(nameLabel, 5);
    table->SetItemMargins(nameLabel, kLabelMargins);
    nameLabel->hide();

    for (int k = 0; k < 5; ++k) {
        auto* button = new QPushButton(panel);
        Teams_Buttons[slot][static_cast<size_t>(k)] = button;
        table->Place(button, k, 1);
        StyleFlatButton(button, 2, ReadableTextOn(Teams_Colors[slot]));
        table->SetItemMargins(button, QMargins(10, 3, 10, 5));
        button->setObjectName(TeamButtonName(i, k));
        button->setText(k < 4 ? QString::number(k + 1) : QStringLiteral("\u2014"));
        // Hidden explicitly, so that showing the control window does not bring the button up with
        // it.
        button->hide();
        // Buttons 0 and 3 start out as save and delete and are connected to EditTeam_Btn_Click
        // below; connecting them here as well would run both handlers on one click.
        if (k != 0 && k != 3)
            ConnectClick(button, &Main::TeamMove_Btn_Click);
    }
    // Save stretches over all five columns, across the places of the other four buttons, which is
    // why it alone is shown. Enter in the name box clicks this same button.
    QPushButton* save = Teams_Buttons[slot][0];
    save->setText(kEnterName);
    table->SetColumnSpan(save, 5);
    save->show();
    ConnectClick(save, &Main::EditTeam_Btn_Click);
    // Delete starts in column 3 and covers column 4 too, the place of the dash button. It stays
    // hidden here, since save takes the whole row.
    QPushButton* remove = Teams_Buttons[slot][3];
    remove->setText(kDelete);
    table->SetColumnSpan(remove, 2);
    ConnectClick(remove, &Main::EditTeam_Btn_Click);
}

}  // namespace pelunda
