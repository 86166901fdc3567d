// Construction of both windows, the load, shutdown and full-screen mode.

#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "app/captions.h"
#include "app/click_guard.h"
#include "app/control_names.h"
#include "app/elided_label.h"
#include "app/game_events.h"
#include "app/looks.h"
#include "app/picture_box.h"
#include "app/table_layout.h"
#include "app/window_hints.h"
#include "host/game_keeper.h"
#include "render/border_label.h"
#include "render/readable_text.h"

namespace pelunda {

namespace {

// Windows Forms gives a label a 3 px outer margin left and right, other controls 3 px all round.
const QMargins kLabelMargins(3, 0, 3, 0);
const QMargins kControlMargins(3, 3, 3, 3);

struct SlotLook {
    QColor color;
    const char* name;
};

const std::array<SlotLook, kTeamSlots> kSlotLooks = {{
    {QColor(128, 128, 128), "Серый"},
    {QColor(139, 69, 19), "Коричневый"},
    {QColor(205, 92, 92), "Красный"},
    {QColor(255, 140, 0), "Оранжевый"},
    {QColor(50, 205, 50), "Зеленый"},
    {QColor(0, 100, 0), "Темно-зеленый"},
    {QColor(0, 0, 255), "Синий"},
    {QColor(0, 191, 255), "Голубой"},
    {QColor(148, 0, 211), "Фиолетовый"},
    {QColor(255, 105, 180), "Розовый"},
}};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    UseWhiteText(label);
    return label;
}

QPushButton* MakeWindowButton(QWidget* parent, const QString& name, const QFont& font,
                              const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    StyleFlatButton(button, 4);
    return button;
}

}  // namespace

WorkerThread::~WorkerThread() {
    Join();
}

void WorkerThread::Start() {
    if (started_)
        return;
    started_ = true;
    thread_ = std::thread(body_);
}

void WorkerThread::Join() {
    if (thread_.joinable())
        thread_.join();
}

Main::Main(GameState& state, BoardSet boardSet)
    : QWidget(nullptr),
      state_(state),
      boardSet_(std::move(boardSet)),
      GameBoard_Thread([this] { DrawFrameOnWorker(); }),
      consoleShow_(this),
      boardScale_(this),
      keyboardPlay_(*this) {
    // The pictures decode while the windows are built.
    boardSetLoading_.Start(boardSet_);
    InitializeComponent();
    for (int i = 0; i < kTeamSlots; ++i) {
        Teams_Colors[static_cast<size_t>(i)] = kSlotLooks[static_cast<size_t>(i)].color;
        Teams_ColorsNames[static_cast<size_t>(i)] =
            QString::fromUtf8(kSlotLooks[static_cast<size_t>(i)].name);
    }
    for (int i = 0; i < kTeamSlots; ++i)
        BuildTeamSlot(i);
    ConnectKeyboard();
    NameControlsForAccessibility();
    boardScale_.Follow();
    keyboardPlay_.Connect();
    keeper_ = std::make_unique<GameKeeper>(*this);
    gameButtonGuard_ =
        std::make_unique<ClickGuard>(Game_Btn, QStringList{kStartGame, kFinishGame, kExit});
    gameEvents_ = std::make_unique<GameEvents>(this, ControlForm, Time_Label, state_);
    GameBoard_Grid->Table()->activate();
    ControlForm_Grid->Table()->activate();
}

Main::~Main() {
    GameBoard_Thread.Join();
    // The children die after this body, in the base class; their last signals (a spinner that
    // loses the focus finishes its edit) must not reach handlers of a Main that is gone.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

int Main::TicksPerStep() const {
    return 1000 / TeamTimer->interval();
}

void Main::ConnectClick(QPushButton* button, void (Main::*handler)(QObject*)) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { (this->*handler)(button); });
}

void Main::InitializeComponent() {
    GameBoard_Grid = new TablePanel(this);
    GameBoard_Grid->setObjectName(QStringLiteral("GameBoard_Grid"));

    // Board window
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Пелунда — игровое поле"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    PaintBackground(this, kDesktopColor);
    setFont(SegoeUi(7.8));
    setMinimumSize(790, 581);
    auto* boardLayout = new QVBoxLayout(this);
    boardLayout->setContentsMargins(0, 0, 0, 0);
    boardLayout->setSpacing(0);
    boardLayout->addWidget(GameBoard_Grid);

    // Control window: owned by the board window, so it stays above it and closes with it. On
    // X11 only a dialog-type window is made transient for its owner, which is what keeps it
    // above; it is not modal. The event filter takes its close.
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
    auto* controlLayout = new QVBoxLayout(ControlForm);
    controlLayout->setContentsMargins(0, 0, 0, 0);
    controlLayout->setSpacing(0);
    controlLayout->addWidget(ControlForm_Grid);

    BuildBoardWindowGrid();
    BuildControlWindowGrid();

    GameTimer = new QTimer(this);
    GameTimer->setObjectName(QStringLiteral("GameTimer"));
    GameTimer->setInterval(kGameTimerIntervalMs);
    connect(GameTimer, &QTimer::timeout, this, &Main::GameTimer_Tick);
    TeamTimer = new QTimer(this);
    TeamTimer->setObjectName(QStringLiteral("TeamTimer"));
    TeamTimer->setInterval(kTeamTimerIntervalMs);
    TeamTimer->setTimerType(Qt::PreciseTimer);
    connect(TeamTimer, &QTimer::timeout, this, &Main::TeamTimer_Tick);
}

void Main::BuildBoardWindowGrid() {
    TableLayout* grid = GameBoard_Grid->Table();
    grid->SetColumns({TrackStyle::Share(100), TrackStyle::Pixels(350)});
    std::vector<TrackStyle> rows{TrackStyle::Pixels(90)};
    for (int i = 0; i < kTeamSlots; ++i)
        rows.push_back(TrackStyle::Share(10));
    grid->SetRows(rows);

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
    grid->SetRowSpan(GameBoard_PictureBox, kTeamSlots);
    grid->SetItemMargins(GameBoard_PictureBox, kControlMargins);
}

void Main::BuildControlWindowGrid() {
    TableLayout* grid = ControlForm_Grid->Table();
    grid->SetColumns({TrackStyle::Share(40), TrackStyle::Share(30), TrackStyle::Share(30)});
    grid->SetRows({TrackStyle::Share(20), TrackStyle::Share(20), TrackStyle::Share(20),
                   TrackStyle::Share(20), TrackStyle::Share(20)});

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

    // Board choice: arrows around the caption.
    TableLayout* choose = ChooseField_Grid->Table();
    choose->SetColumns({TrackStyle::Pixels(100), TrackStyle::Share(100), TrackStyle::Pixels(100)});
    choose->SetRows({TrackStyle::Share(100)});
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

    // Game length and, during the game, the time changes.
    TableLayout* time = TimeManage_Grid->Table();
    time->SetColumns({TrackStyle::Share(50), TrackStyle::Share(50), TrackStyle::Pixels(120)});
    time->SetRows({TrackStyle::Share(100)});
    TimeManage_Label = MakeLabel(TimeManage_Grid, QStringLiteral("TimeManage_Label"), buttonFont,
                                 QStringLiteral("Длительность\n(в минутах)"));
    IncTime_Btn = MakeWindowButton(TimeManage_Grid, kIncTimeName, buttonFont, kAddTime);
    DecTime_Btn = MakeWindowButton(TimeManage_Grid, kDecTimeName, buttonFont, kTakeTime);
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

    // The host's message, in place of the board choice during the game.
    TableLayout* message = CustomMsg_Grid->Table();
    message->SetColumns({TrackStyle::Share(100)});
    message->SetRows({TrackStyle::Share(50), TrackStyle::Share(50)});
    CustomMsg_Btn = MakeWindowButton(CustomMsg_Grid, QStringLiteral("CustomMsg_Btn"),
                                     MicrosoftSansSerif(10.2), kMessageFirst);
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

    // Start, finish and pause.
    TableLayout* game = GameControl_Grid->Table();
    game->SetColumns({TrackStyle::Share(50), TrackStyle::Share(50)});
    game->SetRows({TrackStyle::Share(100)});
    Game_Btn = MakeWindowButton(GameControl_Grid, QStringLiteral("Game_Btn"), buttonFont,
                                kNeedTeamsAndMinutes);
    PauseGame_Btn =
        MakeWindowButton(GameControl_Grid, QStringLiteral("PauseGame_Btn"), buttonFont, kPause);
    game->Place(Game_Btn, 0, 0);
    game->SetColumnSpan(Game_Btn, 2);
    game->Place(PauseGame_Btn, 1, 0);
    PauseGame_Btn->hide();
    ConnectClick(Game_Btn, &Main::StartGame_Btn_Click);
    ConnectClick(PauseGame_Btn, &Main::PauseGame_Btn_Click);

    ConnectClick(ShowRules_Btn, &Main::ShowRules_Btn_Click);
    ConnectClick(FullSize_Btn, &Main::FullSize_Btn_Click);
}

void Main::BuildTeamSlot(int i) {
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
    auto* resultLabel = new BorderLabel(GameBoard_Grid);
    TeamsRes_Label[slot] = resultLabel;

    ControlForm_Grid->Table()->Place(panel, i / 5 + 1, i % 5);
    TableLayout* table = panel->Table();
    table->SetColumns({TrackStyle::Share(20), TrackStyle::Share(20), TrackStyle::Share(20),
                       TrackStyle::Share(20), TrackStyle::Share(20)});
    table->SetRows({TrackStyle::Share(50), TrackStyle::Share(50)});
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
        button->hide();
        if (k != 0 && k != 3)
            ConnectClick(button, &Main::TeamMove_Btn_Click);
    }
    QPushButton* save = Teams_Buttons[slot][0];
    save->setText(kEnterName);
    table->SetColumnSpan(save, 5);
    save->show();
    ConnectClick(save, &Main::EditTeam_Btn_Click);
    QPushButton* remove = Teams_Buttons[slot][3];
    remove->setText(kDelete);
    table->SetColumnSpan(remove, 2);
    ConnectClick(remove, &Main::EditTeam_Btn_Click);

    TableLayout* board = GameBoard_Grid->Table();
    board->Place(resultLabel, 1, i + 1);
    board->SetItemMargins(resultLabel, kLabelMargins);
    resultLabel->setObjectName(ResultLabelName(i));
    resultLabel->setFont(MicrosoftSansSerif(14));
    resultLabel->setAlignment(Qt::AlignCenter);
    resultLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    UseWhiteText(resultLabel);
    resultLabel->SetBackColor(Teams_Colors[slot]);
    resultLabel->BorderColor = Teams_Colors[slot];
    resultLabel->BorderWidth = 10;
    resultLabel->setText(Teams_ColorsNames[slot]);

    state_.Teams_Places[slot] = TeamPlace{i, kNoPlace};
}

void Main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RequestNoCaptionButtons(this);
    // The platform window writes its own hints when it is mapped, after this event.
    QTimer::singleShot(0, this, [this] { RequestNoCaptionButtons(this); });
    if (!loaded_)
        Main_Load();
}

void Main::Main_Load() {
    if (loaded_)
        return;
    loaded_ = true;
    QString fault;
    std::optional<LoadedBoardSet> set = boardSetLoading_.Take(boardSet_, &fault);
    if (!set)
        ReportFaultAndExit(fault);
    state_.fieldsNumber = set->fieldsNumber;
    // The boards from disk come decoded, after the packaged ones; they stay so.
    std::vector<QImage> diskPictures;
    diskBoards_.Load(state_, diskPictures, ControlForm);
    for (QImage& picture : diskPictures)
        set->Background.emplace_back(QByteArray(), picture.size(), std::move(picture));
    Background = BoardPictures(std::move(set->Background));
    ShowBoardPicture();
    Rules = std::move(set->Rules);
    ApplyFieldArrowsVisibility();
    PlaceWindowsOnScreens();
    consoleShow_.ShowWhenOwnerOnScreen(ControlForm);
    // The boards next to the first are decoded ahead of the host's first flip.
    QTimer::singleShot(
        0, this, [this] { Background.PrefetchAround(static_cast<size_t>(state_.fieldChosen)); });
    keeper_->AfterLoad();
}

void Main::ReportFaultAndExit(const QString& fault) {
    std::fprintf(stderr, "Pelunda: %s\n", fault.toUtf8().constData());
    std::fflush(stderr);
    if (!qEnvironmentVariableIsSet("PELUNDA_NO_DIALOGS")) {
        QMessageBox::critical(nullptr, kProgramName, fault);
    }
    std::_Exit(1);
}

void Main::CloseBox() {
    // The worker, started or not, is neither waited for nor disturbed.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

void Main::closeEvent(QCloseEvent* event) {
    // The board window closed by the system closes the control window with it.
    event->accept();
    CloseBox();
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ControlForm && event->type() == QEvent::Close)
        CloseBox();
    if (watched == TimeManage_Label &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        NameSpinnerForPhase();
    return QWidget::eventFilter(watched, event);
}

void Main::FullSize_Btn_Click(QObject*) {
    TableLayout* grid = GameBoard_Grid->Table();
    if (FullSize_Btn->text() == kEnterFullScreen) {
        // Size changes on the way in arrive while the caption still says "enter", and, under a
        // window manager, later still: they are taken as ours until the window has settled.
        fullScreenSettling_ = true;
        fullScreenSize_ = screen() != nullptr ? screen()->geometry().size() : QSize();
        // The full-screen state alone drops border and caption bar. Changing the window flags
        // would unmap and map the window, and a window manager focuses and lifts a newly mapped
        // full-screen window over every other one, the host's window included; showFullScreen()
        // would activate it likewise.
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) |
                       Qt::WindowFullScreen);
        grid->activate();
        FullSize_Btn->setText(kLeaveFullScreen);
        // Only the latest entry's period may end the settling: an earlier one's timer can still
        // be pending after a quick leave and enter.
        const int entry = ++fullScreenEntries_;
        QTimer::singleShot(1500, this, [this, entry] {
            if (entry == fullScreenEntries_)
                EndFullScreenSettling();
        });
    } else {
        fullScreenSettling_ = false;
        FullSize_Btn->setText(kEnterFullScreen);
        for (BorderLabel* label : TeamsRes_Label)
            grid->SetItemMargins(label, QMargins());
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) |
                       Qt::WindowMaximized);
        grid->activate();
        ControlForm->raise();
    }
}

void Main::EndFullScreenSettling() {
    fullScreenSettling_ = false;
}

void Main::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnSizeChanged();
}

void Main::OnSizeChanged() {
    if (!InFullScreen())
        return;
    if (fullScreenSettling_) {
        if (size() == fullScreenSize_)
            fullScreenSettling_ = false;
        return;
    }
    // Settled full screen: a size change from outside (a resolution change, the window manager)
    // leaves full-screen mode, as the button does.
    FullSize_Btn_Click(this);
}

void Main::ShowBoardPicture() {
    GameBoard_PictureBox->SetImage(&Background.Choose(static_cast<size_t>(state_.fieldChosen)));
    Rules.Drop();
}

void Main::ApplyFieldArrowsVisibility() {
    NextField_Btn->setVisible(state_.fieldChosen < state_.fieldsNumber - 1);
    PrevField_Btn->setVisible(state_.fieldChosen > 0);
    diskBoards_.NameArrows(state_.fieldChosen, PrevField_Btn, NextField_Btn);
}

QString Main::TeamName(int t) const {
    return Teams_Label[static_cast<size_t>(t)]->text();
}

QString Main::TeamNotice(int t, const QString& tail) const {
    return QStringLiteral("Команда «") + TeamName(t) + tail;
}

void Main::HideTeamButtons(int t) {
    for (QPushButton* button : Teams_Buttons[static_cast<size_t>(t)])
        button->hide();
}

}  // namespace pelunda
