// Main's construction: the two windows, their timers, the ten team slots and the frames of the
// game; and its end.

#include "app/main_window.h"

#include <QPushButton>
#include <QTimer>

#include "app/captions.h"
#include "app/click_guard.h"
#include "app/game_events.h"
#include "app/picture_box.h"
#include "app/table_layout.h"
#include "host/game_keeper.h"
#include "render/board_frames.h"

namespace pelunda {

namespace {

// The slots' colours, by slot: named colours of the web palette, and the names the room reads.
const std::array<const char*, kTeamSlots> kSlotColors = {
    "gray",      "saddlebrown", "indianred",   "darkorange", "limegreen",
    "darkgreen", "blue",        "deepskyblue", "darkviolet", "hotpink"};
const std::array<const char*, kTeamSlots> kSlotColorNames = {
    "Серый",         "Коричневый", "Красный", "Оранжевый",  "Зеленый",
    "Темно-зеленый", "Синий",      "Голубой", "Фиолетовый", "Розовый"};

}  // namespace

Main::Main(GameState& state, BoardSet boardSet)
    : QWidget(nullptr),
      state_(state),
      boardSet_(std::move(boardSet)),
      consoleShow_(this),
      boardScale_(this),
      keyboardPlay_(*this),
      boardFrames_(std::make_unique<BoardFrames>(this, [this] { ShowFrame(); })) {
    // The pictures decode while the windows are built.
    boardSetLoading_.Start(boardSet_);
    InitializeComponent();
    for (size_t slot = 0; slot < kSlotColors.size(); ++slot) {
        Teams_Colors[slot] = QColor::fromString(QLatin1StringView(kSlotColors[slot]));
        Teams_ColorsNames[slot] = QString::fromUtf8(kSlotColorNames[slot]);
    }
    for (int i = 0; i < kTeamSlots; ++i) {
        BuildTeamPanel(i);
        BuildResultLabel(i);
        state_.Teams_Places[static_cast<size_t>(i)] = TeamPlace{i, kNoPlace};
    }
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
    boardFrames_->JoinWorker();
    // The children die after this body, in the base class; their last signals (a spinner that
    // loses the focus finishes its edit) must not reach handlers of a Main that is gone.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void Main::InitializeComponent() {
    SetUpBoardWindow();
    SetUpControlWindow();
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

int Main::TicksPerStep() const {
    return 1000 / TeamTimer->interval();
}

void Main::ConnectClick(QPushButton* button, void (Main::*handler)(QObject*)) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { (this->*handler)(button); });
}

void Main::JoinBoardThread() {
    boardFrames_->JoinWorker();
}

bool Main::BoardThreadStarted() const {
    return boardFrames_->WorkerStarted();
}

const QImage& Main::ForegroundImage() const {
    return boardFrames_->Foreground();
}

}  // namespace pelunda
