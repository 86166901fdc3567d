// The board window's controls and how they follow the game.

#include "views/board_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "engine/clock_warning.h"
#include "engine/game.h"
#include "engine/ranking.h"
#include "engine/slot_colours.h"
#include "render/board_frames.h"
#include "views/fault_exit.h"
#include "widgets/border_label.h"
#include "widgets/elided_label.h"
#include "widgets/looks.h"
#include "widgets/picture_box.h"
#include "widgets/retranslation.h"
#include "widgets/table_layout.h"
#include "widgets/window_hints.h"
#include "widgets/window_parts.h"

namespace pelunda {

namespace {
void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
}  // namespace

BoardWindow::BoardWindow(Game& game)
    : QWidget(nullptr),
      game_(game),
      shownPhase_(game.Phase()),
      boardScale_(this),
      boardFrames_(std::make_unique<BoardFrames>(this, [this] { ShowFrame(); })) {
    GameBoard_Grid = new TablePanel(this);
    GameBoard_Grid->setObjectName(QStringLiteral("GameBoard_Grid"));
    setObjectName(QStringLiteral("Main"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    PaintBackground(this, kDesktopColor);
    setFont(SegoeUi(7.8));
    setMinimumSize(790, 581);
    FillWindow(this, GameBoard_Grid);
    BuildGrid();
    for (int t = 0; t < kTeamSlots; ++t)
        BuildResultLabel(t);
    FollowLanguage();
    boardScale_.Follow();
    GameBoard_Grid->Table()->activate();

    connect(&game_, &Game::phaseChanged, this, &BoardWindow::ShowPhase);
    connect(&game_, &Game::teamChanged, this, &BoardWindow::ShowTeam);
    connect(&game_, &Game::clockShown, this, [this] {
        ShowClock();
        SetTextColour(Time_Label,
                      InLastMinute(game_.State().Time) ? kClockWarningColor : QColor(Qt::white));
    });
    connect(&game_, &Game::noticeChanged, this,
            [this] { Notification_Label->setText(game_.Notice()); });
    connect(&game_, &Game::rulesChanged, this, &BoardWindow::ShowRules);
    connect(&game_, &Game::boardChosen, this, [this](int field) {
        if (Background.size() == 0)
            return;  // not loaded yet: the load shows the board chosen
        ShowBoardPicture();
        Background.PrefetchAround(static_cast<size_t>(field));
    });
    connect(&game_, &Game::tokensMoved, this, &BoardWindow::ReDrawBoard);
    // What a move changes at once (its token lifted off its point) is on the board at once, not
    // a tick later; the token's first step still comes with the next tick. Over the rules
    // picture the board comes back with that tick, as before.
    connect(&game_, &Game::moveBegun, this, [this] {
        if (rulesShown_ != RulesView::RulesShown)
            ReDrawBoard();
    });
    connect(&game_, &Game::fullScreenChanged, this, &BoardWindow::ApplyFullScreen);
    connect(&game_, &Game::recordApplied, this, [this] {
        for (int t = 0; t < kTeamSlots; ++t)
            ShowTeam(t);
        PlaceResults();
        if (!game_.InSetUp())
            ReDrawBoard();
    });
}

// The window's own texts in the interface's language, now and after every change of it; the
// clock's word and the plates come from the model in the new language.
void BoardWindow::FollowLanguage() {
    KeepTranslated(this, [this] {
        setWindowTitle(
            QCoreApplication::translate("pelunda::BoardWindow", "Пелунда — игровое поле"));
        GameBoard_PictureBox->setAccessibleName(
            QCoreApplication::translate("pelunda::BoardWindow", "Игровое поле"));
    });
    OnLanguageChange(this, [this] {
        ShowClock();
        for (int t = 0; t < kTeamSlots; ++t)
            ShowTeam(t);
    });
}

QWidget* BoardWindow::TeamPlate(int t) const {
    return TeamsRes_Label[static_cast<size_t>(t)];
}

BoardWindow::~BoardWindow() {
    boardFrames_->JoinWorker();
}

void BoardWindow::BuildGrid() {
    std::vector<TrackStyle> rows{TrackStyle::Pixels(90)};
    for (int i = 0; i < kTeamSlots; ++i)
        rows.push_back(TrackStyle::Share(10));
    TableLayout* grid =
        TableWithTracks(GameBoard_Grid, {TrackStyle::Share(100), TrackStyle::Pixels(350)}, rows);

    Notification_Label = new ElidedLabel(GameBoard_Grid);
    Notification_Label->setObjectName(QStringLiteral("Notification_Label"));
    Notification_Label->setFont(SegoeUi(36));
    Notification_Label->setAlignment(Qt::AlignCenter);
    UseWhiteText(Notification_Label);
    Notification_Label->setText(game_.Notice());
    grid->Place(Notification_Label, 0, 0);
    grid->SetItemMargins(Notification_Label, kLabelMargins);

    Time_Label =
        MakeLabel(GameBoard_Grid, QStringLiteral("Time_Label"), SegoeUi(36), game_.ClockText());
    grid->Place(Time_Label, 1, 0);
    grid->SetItemMargins(Time_Label, kLabelMargins);

    GameBoard_PictureBox = new PictureBox(GameBoard_Grid);
    GameBoard_PictureBox->setObjectName(QStringLiteral("GameBoard_PictureBox"));
    grid->Place(GameBoard_PictureBox, 0, 1);
    grid->SetRowSpan(GameBoard_PictureBox, kTeamSlots);
    grid->SetItemMargins(GameBoard_PictureBox, kControlMargins);
}

void BoardWindow::BuildResultLabel(int t) {
    const size_t slot = static_cast<size_t>(t);
    auto* resultLabel = new BorderLabel(GameBoard_Grid);
    TeamsRes_Label[slot] = resultLabel;
    TableLayout* board = GameBoard_Grid->Table();
    board->Place(resultLabel, 1, t + 1);
    board->SetItemMargins(resultLabel, kLabelMargins);
    resultLabel->setObjectName(QStringLiteral("TeamsRes_Label_") + QString::number(t));
    resultLabel->setFont(MicrosoftSansSerif(14));
    resultLabel->setAlignment(Qt::AlignCenter);
    resultLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    UseWhiteText(resultLabel);
    resultLabel->SetBackColor(SlotColour(t));
    resultLabel->BorderColor = SlotColour(t);
    resultLabel->BorderWidth = 10;
    resultLabel->setText(game_.ResultText(t));
}

void BoardWindow::UsePictures(BoardPictures background, LazyPicture rules, LazyPicture englishRules,
                              bool show) {
    Background = std::move(background);
    Rules = std::move(rules);
    otherRules_ = std::move(englishRules);
    rulesLanguage_ = Language::Russian;
    if (show)
        ShowBoardPicture();
    // The boards next to the first are decoded ahead of the host's first flip.
    QTimer::singleShot(0, this, [this] {
        if (game_.InSetUp())
            Background.PrefetchAround(static_cast<size_t>(game_.BoardChosen()));
    });
}

void BoardWindow::ReplaceDiskBoards(std::size_t first, std::vector<LazyPicture> pictures) {
    // The box must not show pixels that go now: the bare frame until the board is chosen.
    GameBoard_PictureBox->SetImage(nullptr);
    Background.ReplaceFrom(first, std::move(pictures));
}

void BoardWindow::ShowPhase(GamePhase phase) {
    const GamePhase before = shownPhase_;
    shownPhase_ = phase;
    if (before == GamePhase::SetUp)
        StartFrames();
    if (phase == GamePhase::SetUp)
        ShowSetUpForm();
    if (phase == GamePhase::Finished)
        SetTextColour(Time_Label, Qt::white);
    if (before == GamePhase::SetUp || phase == GamePhase::Finished || before == GamePhase::Finished)
        PlaceResults();
    ShowClock();
}

// The start: the game's rows, and the board picture handed to the frames of the game.
void BoardWindow::StartFrames() {
    int teams = 0;
    for (int t = 0; t < kTeamSlots; ++t)
        teams += game_.IsRegistered(t) ? 1 : 0;
    TableLayout* board = GameBoard_Grid->Table();
    board->SetRowCount(teams + 1);
    board->SetRowSpan(GameBoard_PictureBox, teams);

    const auto chosen = static_cast<size_t>(game_.BoardChosen());
    // The board picture goes to the game with its pixels; where it is on show, the bare board
    // goes on showing from the game's own bitmap until the first frame is presented.
    const bool boardOnShow = GameBoard_PictureBox->Image() == &Background[chosen].Get();
    QImage picture = Background.Take(chosen);
    // The picture was checked whole at the load; if it does not decode now, it changed under us.
    if (picture.isNull()) {
        ReportFaultAndExit(
            QCoreApplication::translate("pelunda::BoardWindow",
                                        "Набор полей повреждён: картинка поля %1 не читается.")
                .arg(game_.BoardChosen() + 1));
    }
    boardFrames_->Prepare(std::move(picture), Background[chosen].Decoder());
    if (boardOnShow)
        GameBoard_PictureBox->SetImage(&boardFrames_->BareBoard(), &boardFrames_->Lock());
    // The worker draws the first frame of the run's first game; a later game's is drawn here.
    if (boardFrames_->WorkerStarted()) {
        ReDrawBoard();
        return;
    }
    boardFrames_->StartFirstFrame(game_.State(), game_.TeamsShown(), SlotColours());
}

// A new game with the same teams: every slot's plate in its row again, the board on show.
void BoardWindow::ShowSetUpForm() {
    TableLayout* board = GameBoard_Grid->Table();
    board->SetRowCount(kTeamSlots + 1);
    board->SetRowSpan(GameBoard_PictureBox, kTeamSlots);
    for (int t = 0; t < kTeamSlots; ++t) {
        BorderLabel* plate = TeamsRes_Label[static_cast<size_t>(t)];
        board->Place(plate, 1, t + 1);
        plate->show();
    }
    SetTextColour(Time_Label, Qt::white);
    Background.GiveBack();
    rulesShown_ = game_.Rules();
    ShowBoardPicture();
}

// The result labels of the teams in the game, top to bottom: by slot during the game, by place
// over the results.
void BoardWindow::PlaceResults() {
    if (game_.InSetUp())
        return;
    TableLayout* board = GameBoard_Grid->Table();
    for (int t = 0; t < kTeamSlots; ++t)
        TeamsRes_Label[static_cast<size_t>(t)]->setVisible(game_.IsInGame(t));
    int row = 1;
    if (game_.Finished()) {
        for (int team : ResultsOrder(game_.State().Teams_Places))
            board->Place(TeamsRes_Label[static_cast<size_t>(team)], 1, row++);
        return;
    }
    for (int t = 0; t < kTeamSlots; ++t) {
        if (game_.IsInGame(t))
            board->Place(TeamsRes_Label[static_cast<size_t>(t)], 1, row++);
    }
}

void BoardWindow::ShowTeam(int t) {
    BorderLabel* label = TeamsRes_Label[static_cast<size_t>(t)];
    if (game_.IsRegistered(t)) {
        label->BorderWidth = 10;
        label->SetBackColor(Qt::transparent);
    } else if (label->BackColor().alpha() == 0) {
        // Deleted: the plate of the colour again, without its border.
        label->BorderWidth = 0;
        label->SetBackColor(label->BorderColor);
    }
    label->setText(PlateText(t));
}

void BoardWindow::ShowClock() {
    Time_Label->setText(game_.ClockText());
}

void BoardWindow::ShowRules() {
    const RulesView before = rulesShown_;
    rulesShown_ = game_.Rules();
    if (rulesShown_ == RulesView::RulesShown) {
        GameBoard_PictureBox->SetImage(&Rules.Get());
    } else if (before == RulesView::RulesShown && rulesShown_ == RulesView::BoardShown) {
        if (game_.InSetUp()) {
            ShowBoardPicture();
        } else {
            ReDrawBoard();
        }
    }
}

void BoardWindow::ShowBoardPicture() {
    if (Background.size() == 0)
        return;
    GameBoard_PictureBox->SetImage(&Background.Choose(static_cast<size_t>(game_.BoardChosen())));
    Rules.Drop();
}

// One frame of the running game: the board picture, the resting tokens as slices of shared
// discs, the moving ones as whole discs on top; then the picture box shows it.
void BoardWindow::ReDrawBoard() {
    boardFrames_->Draw(game_.State(), game_.TeamsShown(), SlotColours());
    ShowFrame();
}

void BoardWindow::ShowFrame() {
    GameBoard_PictureBox->SetImage(&boardFrames_->Foreground(), &boardFrames_->Lock());
    // The frame replaces the rules picture, if that was on show.
    Rules.Drop();
}

void BoardWindow::JoinBoardThread() {
    boardFrames_->JoinWorker();
}

bool BoardWindow::BoardThreadStarted() const {
    return boardFrames_->WorkerStarted();
}

const QImage& BoardWindow::ForegroundImage() const {
    return boardFrames_->Foreground();
}

void BoardWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RequestNoCaptionButtons(this);
    // The platform window writes its own hints when it is mapped, after this event.
    QTimer::singleShot(0, this, [this] { RequestNoCaptionButtons(this); });
    if (!shownOnce_) {
        shownOnce_ = true;
        emit firstShown();
    }
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    // The board window closed by the system takes the program with it.
    event->accept();
    emit closeRequested();
}

}  // namespace pelunda
