// The control window's controls, built once.

#include "views/control_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "engine/game.h"
#include "views/captions.h"
#include "views/team_panel.h"
#include "widgets/click_guard.h"
#include "widgets/looks.h"
#include "widgets/retranslation.h"
#include "widgets/table_layout.h"
#include "widgets/window_parts.h"

namespace pelunda {

// Builds the host's controls once and lays them out in a three-column table, then hands over to
// the methods that follow the game. Controls for different phases share a cell, and the ones not
// needed before the start are hidden when built. The order in the constructor matters: BuildGrid
// and the team panels come first, because the tab order, the click guard and ConnectGame work on
// finished widgets. Two message lines are made on first use: one about boards sits in the window's
// layout, the other floats over the controls and is placed by hand. The board window is the
// parent, so it owns this window.
ControlWindow::ControlWindow(Game& game, QWidget* boardWindow)
    // On X11 only a dialog-type window is made transient for its owner, which is what keeps it
    // above; it is not modal.
    : QWidget(boardWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      game_(game),
      shownPhase_(game.Phase()) {
    setObjectName(QStringLiteral("ControlForm"));
    PaintBackground(this, kDesktopColor);
    setFont(ControlWindowDefaultFont());
    setWindowTitle(
        QCoreApplication::translate("pelunda::ControlWindow", "Пелунда — пульт ведущего"));
    resize(1000, 550);
    setMinimumSize(970, 500);
    ControlForm_Grid = new TablePanel(this);
    ControlForm_Grid->setObjectName(QStringLiteral("ControlForm_Grid"));
    FillWindow(this, ControlForm_Grid);
    BuildGrid();
    for (int t = 0; t < kTeamSlots; ++t) {
        auto* panel = new TeamPanel(game_, t, ControlForm_Grid);
        Teams_Grids[static_cast<size_t>(t)] = panel;
        // Place takes the column before the row. Five panels fill column 1 from top to bottom, the
        // next five column 2: slot 3 goes to column 1, row 3, and slot 7 to 7 / 5 + 1 = 2, row 7 %
        // 5 = 2. Column 0 stays free for the host's own controls.
        ControlForm_Grid->Table()->Place(panel, t / 5 + 1, t % 5);
    }
    SetTabOrder();
    // The guard is given the button itself, so it can be made only after BuildGrid has created
    // Game_Btn.
    gameButtonGuard_ =
        std::make_unique<ClickGuard>(Game_Btn, QStringList{kStartGame, kFinishGame, kExit});
    ConnectGame();
    ShowSetUp();
    ShowArrows();
    ControlForm_Grid->Table()->activate();
    OnLanguageChange(this, [this] { ShowTexts(); });
}

// The search for children is recursive, so the controls inside the team panels are covered too.
// Only connections that end at this window are cut; those between other objects stay.
ControlWindow::~ControlWindow() {
    // The children go after this body, in the base class; their last signals (a spinner that
    // loses the focus finishes its edit) must not reach a window that is gone.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Makes the left column of the window, one control or panel to each of its five rows. The nested
// panels are created and placed here while still empty; the four builders called at the end fill
// them, so those calls must stay after the creation.
void ControlWindow::BuildGrid() {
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
    // The same cell as ChooseField_Grid. Both may stay placed there as long as only one is visible
    // at a time, which is why the message panel starts hidden.
    grid->Place(CustomMsg_Grid, 0, 3);

    BuildChooseFieldGrid(buttonFont);
    BuildTimeManageGrid(buttonFont);
    BuildCustomMsgGrid();
    BuildGameControlGrid(buttonFont);
}

// Board choice: arrows around the caption.
void ControlWindow::BuildChooseFieldGrid(const QFont& buttonFont) {
    // The arrows keep a fixed width and the caption takes what is left: a panel 400 pixels wide
    // splits into 100, 200 and 100.
    TableLayout* choose =
        TableWithTracks(ChooseField_Grid,
                        {TrackStyle::Pixels(100), TrackStyle::Share(100), TrackStyle::Pixels(100)},
                        {TrackStyle::Share(100)});
    PrevField_Btn = MakeWindowButton(ChooseField_Grid, QStringLiteral("PrevField_Btn"),
                                     ArrowFont(28), QStringLiteral("\u276E"));
    ChooseField_Label =
        MakeLabel(ChooseField_Grid, QStringLiteral("ChooseField_Label"), buttonFont,
                  QCoreApplication::translate("pelunda::ControlWindow", "Выбор\nполя"));
    NextField_Btn = MakeWindowButton(ChooseField_Grid, QStringLiteral("NextField_Btn"),
                                     ArrowFont(28), QStringLiteral("\u276F"));
    // The arrows show only a chevron.
    PrevField_Btn->setToolTip(kPreviousBoard);
    NextField_Btn->setToolTip(kNextBoard);
    PrevField_Btn->setAccessibleName(kPreviousBoard);
    NextField_Btn->setAccessibleName(kNextBoard);
    choose->Place(PrevField_Btn, 0, 0);
    choose->Place(ChooseField_Label, 1, 0);
    choose->SetItemMargins(ChooseField_Label, kLabelMargins);
    choose->Place(NextField_Btn, 2, 0);
    PrevField_Btn->hide();
}

// Game length and, during the game, the time changes.
void ControlWindow::BuildTimeManageGrid(const QFont& buttonFont) {
    // The spinner's column is fixed and the other two halve the rest: at 400 pixels they get 140
    // each beside the 120.
    TableLayout* time = TableWithTracks(
        TimeManage_Grid, {TrackStyle::Share(50), TrackStyle::Share(50), TrackStyle::Pixels(120)},
        {TrackStyle::Share(100)});
    TimeManage_Label = MakeLabel(
        TimeManage_Grid, QStringLiteral("TimeManage_Label"), buttonFont,
        QCoreApplication::translate("pelunda::ControlWindow", "Длительность\n(в минутах)"));
    IncTime_Btn = MakeWindowButton(TimeManage_Grid, QStringLiteral("IncTime"), buttonFont, kCanAdd);
    DecTime_Btn =
        MakeWindowButton(TimeManage_Grid, QStringLiteral("DecTime"), buttonFont, kCanSubtract);
    TimeManage_UpDown = new QSpinBox(TimeManage_Grid);
    TimeManage_UpDown->setObjectName(QStringLiteral("TimeManage_UpDown"));
    TimeManage_UpDown->setFont(SegoeUi(34));
    TimeManage_UpDown->setFrame(false);
    TimeManage_UpDown->setAlignment(Qt::AlignCenter);
    // Step arrows a host can hit with a mouse from a lectern: a third of the spinner's width.
    TimeManage_UpDown->setStyleSheet(
        QStringLiteral("QSpinBox::up-button, QSpinBox::down-button { width: 40px; }"));
    TimeManage_UpDown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The arrows move by five minutes and stop at the limits, so a step up from 178 gives 180. The
    // step does not bind typed input: 37 is accepted. Zero is the starting value, and it is set
    // before the constructor calls ConnectGame.
    TimeManage_UpDown->setSingleStep(5);
    TimeManage_UpDown->setMaximum(180);
    TimeManage_UpDown->setMinimum(0);
    TimeManage_UpDown->setValue(0);
    TimeManage_UpDown->setAccessibleName(
        QCoreApplication::translate("pelunda::ControlWindow", "Длительность в минутах"));
    time->Place(TimeManage_Label, 0, 0);
    // The caption lies across the two columns that also hold the add and subtract buttons. The two
    // sets must not be visible together, so the buttons are hidden at the end of this method.
    time->SetColumnSpan(TimeManage_Label, 2);
    time->SetItemMargins(TimeManage_Label, kLabelMargins);
    time->Place(IncTime_Btn, 0, 0);
    time->Place(DecTime_Btn, 1, 0);
    time->Place(TimeManage_UpDown, 2, 0);
    IncTime_Btn->hide();
    DecTime_Btn->hide();
}

// The host's message, in place of the board choice during the game.
void ControlWindow::BuildCustomMsgGrid() {
    TableLayout* message = TableWithTracks(CustomMsg_Grid, {TrackStyle::Share(100)},
                                           {TrackStyle::Share(50), TrackStyle::Share(50)});
    CustomMsg_Btn = MakeWindowButton(CustomMsg_Grid, QStringLiteral("CustomMsg_Btn"),
                                     MicrosoftSansSerif(10.2), kMessagePrompt);
    CustomMsg_TextBox = new QLineEdit(CustomMsg_Grid);
    CustomMsg_TextBox->setObjectName(QStringLiteral("CustomMsg_TextBox"));
    CustomMsg_TextBox->setFont(MicrosoftSansSerif(14));
    // With the Ignored policy the box's own size hint does not count, so the table's cell decides
    // its size, as for the spinner.
    CustomMsg_TextBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    CustomMsg_TextBox->setAccessibleName(
        QCoreApplication::translate("pelunda::ControlWindow", "Текст сообщения"));
    message->Place(CustomMsg_Btn, 0, 0);
    message->Place(CustomMsg_TextBox, 0, 1);
    message->SetItemMargins(CustomMsg_TextBox, QMargins(10, 5, 10, 3));
    CustomMsg_Grid->hide();
}

// Start, finish and pause.
void ControlWindow::BuildGameControlGrid(const QFont& buttonFont) {
    TableLayout* game = TableWithTracks(
        GameControl_Grid, {TrackStyle::Share(50), TrackStyle::Share(50)}, {TrackStyle::Share(100)});
    Game_Btn = MakeWindowButton(GameControl_Grid, QStringLiteral("Game_Btn"), buttonFont,
                                kNeedTeamsAndLength);
    PauseGame_Btn =
        MakeWindowButton(GameControl_Grid, QStringLiteral("PauseGame_Btn"), buttonFont, kPause);
    game->Place(Game_Btn, 0, 0);
    // Before the start the button fills both halves of the panel. The pause button is placed in
    // the right half beneath that span, so showing it calls for the span to be cut back to one
    // column.
    game->SetColumnSpan(Game_Btn, 2);
    game->Place(PauseGame_Btn, 1, 0);
    PauseGame_Btn->hide();
}

// Needs all the buttons and team panels to exist. Controls that are hidden at the moment are
// chained as well: Tab passes over them and finds them in the right place once they are shown.
void ControlWindow::SetTabOrder() {
    // The left column top to bottom, each place left to right, then the team panels by slot.
    std::vector<QWidget*> order = {ShowRules_Btn,     FullSize_Btn,  IncTime_Btn,   DecTime_Btn,
                                   TimeManage_UpDown, PrevField_Btn, NextField_Btn, CustomMsg_Btn,
                                   CustomMsg_TextBox, Game_Btn,      PauseGame_Btn};
    for (TeamPanel* panel : Teams_Grids) {
        // Six stops for each panel: the name box, then its five buttons in index order.
        order.push_back(panel->NameBox());
        for (int k = 0; k < 5; ++k)
            order.push_back(panel->Button(k));
    }
    // Each call links just one pair, so the pairs run from front to back, each starting where the
    // last one ended. The loop begins at 1 because the first control has no predecessor.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Takes the short list to display and the full text for the tooltip. An empty list hides the line
// but keeps the label for the next call.
void ControlWindow::ShowBoardFaults(const QStringList& shown, const QString& all) {
    // One line for the boards of now: the boards read again replace what it said.
    auto* line = findChild<QLabel*>(QStringLiteral("DiskBoardFaults_Label"));
    // The label is looked up by its object name, not kept in a field. PlaceStatusLine uses the
    // same name, so the two must be changed together. Creating it once also means the phase
    // handler below is connected once.
    if (line == nullptr) {
        line = new QLabel(this);
        line->setObjectName(QStringLiteral("DiskBoardFaults_Label"));
        line->setWordWrap(true);
        // Plain text keeps characters such as < in a message from being read as markup.
        line->setTextFormat(Qt::PlainText);
        line->setContentsMargins(8, 4, 8, 4);
        line->setStyleSheet(QStringLiteral("color: rgb(255, 230, 140);"));
        if (auto* layout = qobject_cast<QBoxLayout*>(this->layout()))
            layout->addWidget(line);
        // The line speaks of the boards to choose from: it goes when the choice goes.
        connect(&game_, &Game::phaseChanged, line, [this, line] {
            // The handler reads the label's present text instead of the list from the call that
            // created it, so it stays right after later calls have replaced the text.
            line->setVisible(game_.InSetUp() && !line->text().isEmpty());
            PlaceStatusLine();
        });
    }
    line->setText(shown.join(u'\n'));
    line->setToolTip(all);
    line->setVisible(game_.InSetUp() && !shown.isEmpty());
    PlaceStatusLine();
}

// Shows a short message over the lower edge of the window, reusing one label. The object name
// changes with each message, so the label can be found only under the latest name.
void ControlWindow::ShowStatusLine(const QString& name, const QString& text) {
    if (statusLine_ == nullptr) {
        statusLine_ = new QLabel(this);
        statusLine_->setTextFormat(Qt::PlainText);
        statusLine_->setWordWrap(true);
        statusLine_->setAlignment(Qt::AlignCenter);
        statusLine_->setContentsMargins(8, 4, 8, 4);
        // The label covers controls, so clicks on it must pass through to what lies beneath.
        statusLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
        statusLine_->setStyleSheet(
            QStringLiteral("color: rgb(255, 230, 140); background: rgba(20, 30, 45, 225);"));
    }
    statusLine_->setObjectName(name);
    statusLine_->setText(text);
    // Placed after the text is set, because the height depends on how the new text wraps.
    PlaceStatusLine();
    statusLine_->show();
    statusLine_->raise();
    QTimer::singleShot(kStatusLineMs, statusLine_, &QWidget::hide);
}

// Must be called again whenever the window's size, the message or the line about the boards
// changes, since no layout manages this label.
void ControlWindow::PlaceStatusLine() {
    if (statusLine_ == nullptr)
        return;
    // Above the line about the boards, when it shows, so that neither hides the other.
    int bottom = this->height();
    if (const auto* boards = findChild<QLabel*>(QStringLiteral("DiskBoardFaults_Label"));
        boards != nullptr && boards->isVisible()) {
        // The boards' line may just have been shown or given new text. Without this the layout
        // could still hold its old position, and the message would be placed by that.
        layout()->activate();
        bottom = boards->geometry().top();
    }
    // The height is that of the text wrapped to the full window width, and the label grows upwards
    // from its lower edge: with the edge at 510 and a height of 30 it starts at 480.
    const int height = statusLine_->heightForWidth(width());
    statusLine_->setGeometry(0, bottom - height, width(), height);
}

void ControlWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceStatusLine();
}

// The close is accepted here without asking; whoever listens to closeRequested decides what else
// follows from it.
void ControlWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closeRequested();
}

}  // namespace pelunda
