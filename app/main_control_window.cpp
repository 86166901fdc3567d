// The host's control window: the rules and full-screen buttons, the board choice, the minutes
// and time changes, the host's message, start, finish and pause. The team panels are built in
// main_team_panels.cpp.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/captions.h"
#include "app/control_names.h"
#include "app/looks.h"
#include "app/main_window.h"
#include "app/table_layout.h"
#include "app/window_parts.h"

namespace pelunda {

void Main::SetUpControlWindow() {
    // Owned by the board window, so it stays above it and closes with it. On X11 only a
    // dialog-type window is made transient for its owner, which is what keeps it above; it is
    // not modal. The event filter takes its close.
    ControlForm = new QWidget(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    ControlForm->setObjectName(QStringLiteral("ControlForm"));
    ControlForm->installEventFilter(this);
    PaintBackground(ControlForm, kDesktopColor);
    ControlForm->setFont(ControlWindowDefaultFont());
    ControlForm->setWindowTitle(QStringLiteral("Пелунда — пульт ведущего"));
    ControlForm->resize(1000, 550);
    ControlForm->setMinimumSize(970, 500);
    ControlForm_Grid = new TablePanel(ControlForm);
    ControlForm_Grid->setObjectName(QStringLiteral("ControlForm_Grid"));
    FillWindow(ControlForm, ControlForm_Grid);
}

void Main::BuildControlWindowGrid() {
    TableLayout* grid = TableWithTracks(
        ControlForm_Grid, {TrackStyle::Share(40), TrackStyle::Share(30), TrackStyle::Share(30)},
        {TrackStyle::Share(20), TrackStyle::Share(20), TrackStyle::Share(20), TrackStyle::Share(20),
         TrackStyle::Share(20)});

    const QFont buttonFont = MicrosoftSansSerif(12.2);

    GameControl_Grid = new TablePanel(ControlForm_Grid);
    GameControl_Grid->setObjectName(QStringLiteral("GameControl_Grid"));
    ShowRules_Btn =
        MakeWindowButton(ControlForm_Grid, QStringLiteral("ShowRules_Btn"), buttonFont, kShowRules);
    FullSize_Btn = MakeWindowButton(ControlForm_Grid, QStringLiteral("FullSize_Btn"), buttonFont,
                                    kEnterFullScreen);
    ChooseField_Grid = new TablePanel(ControlForm_Grid);
    ChooseField_Grid->setObjectName(QStringLiteral("ChooseField_Grid"));
    TimeManage_Grid = new TablePanel(ControlForm_Grid);
    TimeManage_Grid->setObjectName(QStringLiteral("TimeManage_Grid"));
    CustomMsg_Grid = new TablePanel(ControlForm_Grid);
    CustomMsg_Grid->setObjectName(QStringLiteral("CustomMsg_Grid"));

    grid->Place(GameControl_Grid, 0, 4);
    grid->Place(ShowRules_Btn, 0, 0);
    grid->Place(FullSize_Btn, 0, 1);
    grid->Place(ChooseField_Grid, 0, 3);
    grid->Place(TimeManage_Grid, 0, 2);
    grid->Place(CustomMsg_Grid, 0, 3);

    BuildChooseFieldGrid(buttonFont);
    BuildTimeManageGrid(buttonFont);
    BuildCustomMsgGrid();
    BuildGameControlGrid(buttonFont);

    ConnectClick(ShowRules_Btn, &Main::ShowRules_Btn_Click);
    ConnectClick(FullSize_Btn, &Main::FullSize_Btn_Click);
}

// Board choice: arrows around the caption.
void Main::BuildChooseFieldGrid(const QFont& buttonFont) {
    TableLayout* choose =
        TableWithTracks(ChooseField_Grid,
                        {TrackStyle::Pixels(100), TrackStyle::Share(100), TrackStyle::Pixels(100)},
                        {TrackStyle::Share(100)});
    PrevField_Btn =
        MakeWindowButton(ChooseField_Grid, kPrevFieldName, ArrowFont(28), QStringLiteral("\u276E"));
    ChooseField_Label = MakeLabel(ChooseField_Grid, QStringLiteral("ChooseField_Label"), buttonFont,
                                  QStringLiteral("Выбор\nполя"));
    NextField_Btn =
        MakeWindowButton(ChooseField_Grid, kNextFieldName, ArrowFont(28), QStringLiteral("\u276F"));
    PrevField_Btn->setToolTip(kPreviousBoard);
    NextField_Btn->setToolTip(kNextBoard);
    choose->Place(PrevField_Btn, 0, 0);
    choose->Place(ChooseField_Label, 1, 0);
    choose->SetItemMargins(ChooseField_Label, kLabelMargins);
    choose->Place(NextField_Btn, 2, 0);
    PrevField_Btn->hide();
    ConnectClick(PrevField_Btn, &Main::ChangeField_Btn_Click);
    ConnectClick(NextField_Btn, &Main::ChangeField_Btn_Click);
}

// Game length and, during the game, the time changes.
void Main::BuildTimeManageGrid(const QFont& buttonFont) {
    TableLayout* time = TableWithTracks(
        TimeManage_Grid, {TrackStyle::Share(50), TrackStyle::Share(50), TrackStyle::Pixels(120)},
        {TrackStyle::Share(100)});
    TimeManage_Label = MakeLabel(TimeManage_Grid, QStringLiteral("TimeManage_Label"), buttonFont,
                                 QStringLiteral("Длительность\n(в минутах)"));
    IncTime_Btn = MakeWindowButton(TimeManage_Grid, kIncTimeName, buttonFont, kCanAdd);
    DecTime_Btn = MakeWindowButton(TimeManage_Grid, kDecTimeName, buttonFont, kCanSubtract);
    TimeManage_UpDown = new QSpinBox(TimeManage_Grid);
    TimeManage_UpDown->setObjectName(QStringLiteral("TimeManage_UpDown"));
    TimeManage_UpDown->setFont(SegoeUi(34));
    TimeManage_UpDown->setFrame(false);
    TimeManage_UpDown->setAlignment(Qt::AlignCenter);
    // Step arrows a host can hit with a mouse from a lectern: a third of the spinner's width.
    TimeManage_UpDown->setStyleSheet(
        QStringLiteral("QSpinBox::up-button, QSpinBox::down-button { width: 40px; }"));
    TimeManage_UpDown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    TimeManage_UpDown->setSingleStep(5);
    TimeManage_UpDown->setMaximum(180);
    TimeManage_UpDown->setMinimum(0);
    TimeManage_UpDown->setValue(0);
    time->Place(TimeManage_Label, 0, 0);
    time->SetColumnSpan(TimeManage_Label, 2);
    time->SetItemMargins(TimeManage_Label, kLabelMargins);
    time->Place(IncTime_Btn, 0, 0);
    time->Place(DecTime_Btn, 1, 0);
    time->Place(TimeManage_UpDown, 2, 0);
    IncTime_Btn->hide();
    DecTime_Btn->hide();
    ConnectClick(IncTime_Btn, &Main::ChangeTime_Btn_Click);
    ConnectClick(DecTime_Btn, &Main::ChangeTime_Btn_Click);
    // Attached only now, after increment, maximum and value: building runs no game handler.
    connect(TimeManage_UpDown, &QSpinBox::valueChanged, this,
            [this] { TimeManage_UpDown_OnValueChanged(TimeManage_UpDown); });
    // The spinner's own text signal stays silent while the host erases its text, and its editor
    // stays silent when the spinner writes the value back at the end of an edit: the handler
    // hears the keystrokes from the editor and the write-back from the end of the edit.
    connect(TimeManage_UpDown->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            [this] { TimeManage_UpDown_OnValueChanged(TimeManage_UpDown); });
    connect(TimeManage_UpDown, &QSpinBox::editingFinished, this,
            [this] { TimeManage_UpDown_OnValueChanged(TimeManage_UpDown); });
}

// The host's message, in place of the board choice during the game.
void Main::BuildCustomMsgGrid() {
    TableLayout* message = TableWithTracks(CustomMsg_Grid, {TrackStyle::Share(100)},
                                           {TrackStyle::Share(50), TrackStyle::Share(50)});
    CustomMsg_Btn = MakeWindowButton(CustomMsg_Grid, QStringLiteral("CustomMsg_Btn"),
                                     MicrosoftSansSerif(10.2), kMessagePrompt);
    CustomMsg_TextBox = new QLineEdit(CustomMsg_Grid);
    CustomMsg_TextBox->setObjectName(QStringLiteral("CustomMsg_TextBox"));
    CustomMsg_TextBox->setFont(MicrosoftSansSerif(14));
    CustomMsg_TextBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    message->Place(CustomMsg_Btn, 0, 0);
    message->Place(CustomMsg_TextBox, 0, 1);
    message->SetItemMargins(CustomMsg_TextBox, QMargins(10, 5, 10, 3));
    ConnectClick(CustomMsg_Btn, &Main::CustomMsg_Btn_Click);
    connect(CustomMsg_TextBox, &QLineEdit::textChanged, this,
            [this] { CustomMsg_TextBox_onTextChanged(CustomMsg_TextBox); });
    CustomMsg_Grid->hide();
}

// Start, finish and pause.
void Main::BuildGameControlGrid(const QFont& buttonFont) {
    TableLayout* game = TableWithTracks(
        GameControl_Grid, {TrackStyle::Share(50), TrackStyle::Share(50)}, {TrackStyle::Share(100)});
    Game_Btn = MakeWindowButton(GameControl_Grid, QStringLiteral("Game_Btn"), buttonFont,
                                kNeedTeamsAndLength);
    PauseGame_Btn =
        MakeWindowButton(GameControl_Grid, QStringLiteral("PauseGame_Btn"), buttonFont, kPause);
    game->Place(Game_Btn, 0, 0);
    game->SetColumnSpan(Game_Btn, 2);
    game->Place(PauseGame_Btn, 1, 0);
    PauseGame_Btn->hide();
    ConnectClick(Game_Btn, &Main::StartGame_Btn_Click);
    ConnectClick(PauseGame_Btn, &Main::PauseGame_Btn_Click);
}

}  // namespace pelunda
