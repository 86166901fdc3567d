// How the control window follows the game, and what its buttons ask of it.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "engine/game.h"
#include "views/captions.h"
#include "views/control_window.h"
#include "views/fault_exit.h"
#include "views/team_panel.h"
#include "widgets/click_guard.h"
#include "widgets/table_layout.h"

namespace pelunda {

namespace {
QString StartCaption(StartNeeds needs) {
    switch (needs) {
        case StartNeeds::Nothing:
            return kStartGame;
        case StartNeeds::Length:
            return kNeedLength;
        case StartNeeds::Teams:
            return kNeedTeams;
        case StartNeeds::TeamsAndLength:
            break;
    }
    return kNeedTeamsAndLength;
}

QString RulesCaption(RulesView rules) {
    switch (rules) {
        case RulesView::RulesShown:
            return kShowBoard;
        case RulesView::Blocked:
            return kRulesBlocked;
        case RulesView::BoardShown:
            break;
    }
    return kShowRules;
}
}  // namespace

void ControlWindow::ConnectGame() {
    connect(ShowRules_Btn, &QPushButton::clicked, this, [this] { game_.ToggleRules(); });
    connect(FullSize_Btn, &QPushButton::clicked, this,
            [this] { game_.SetFullScreen(!game_.FullScreen()); });
    connect(PrevField_Btn, &QPushButton::clicked, this,
            [this] { game_.ChooseBoard(game_.BoardChosen() - 1); });
    connect(NextField_Btn, &QPushButton::clicked, this,
            [this] { game_.ChooseBoard(game_.BoardChosen() + 1); });
    connect(IncTime_Btn, &QPushButton::clicked, this, [this] { game_.AddTime(game_.Minutes()); });
    connect(DecTime_Btn, &QPushButton::clicked, this,
            [this] { game_.TakeAwayTime(game_.Minutes()); });
    connect(Game_Btn, &QPushButton::clicked, this, &ControlWindow::OnGameButton);
    connect(PauseGame_Btn, &QPushButton::clicked, this, [this] { game_.TogglePause(); });
    connect(CustomMsg_Btn, &QPushButton::clicked, this, &ControlWindow::OnMessageButton);
    connect(CustomMsg_TextBox, &QLineEdit::textChanged, this, [this] {
        messageTyped_ = true;
        CustomMsg_Btn->setText(CustomMsg_TextBox->text().isEmpty() ? kMessageEmpty : kSendMessage);
    });
    // Enter in the box sends, as the button beside it does.
    connect(CustomMsg_TextBox, &QLineEdit::returnPressed, this, [this] {
        if (CustomMsg_Btn->isVisible() && CustomMsg_Btn->isEnabled())
            CustomMsg_Btn->click();
    });
    // The spinner's own text signal stays silent while the host erases its text, and its editor
    // stays silent when the spinner writes the value back at the end of an edit: the game hears
    // the keystrokes from the editor and the write-back from the end of the edit.
    connect(TimeManage_UpDown, &QSpinBox::valueChanged, this, &ControlWindow::OnMinutesEdited);
    connect(TimeManage_UpDown->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &ControlWindow::OnMinutesEdited);
    connect(TimeManage_UpDown, &QSpinBox::editingFinished, this, &ControlWindow::OnMinutesEdited);

    connect(&game_, &Game::phaseChanged, this, &ControlWindow::ShowPhase);
    connect(&game_, &Game::setUpChanged, this, &ControlWindow::ShowSetUp);
    connect(&game_, &Game::boardChosen, this, &ControlWindow::ShowArrows);
    connect(&game_, &Game::teamChanged, this, [this](int t) { Panel(t)->Refresh(); });
    connect(&game_, &Game::rulesChanged, this,
            [this] { ShowRules_Btn->setText(RulesCaption(game_.Rules())); });
    connect(&game_, &Game::fullScreenChanged, this,
            [this](bool on) { FullSize_Btn->setText(on ? kLeaveFullScreen : kEnterFullScreen); });
    connect(&game_, &Game::recordApplied, this, [this] {
        for (TeamPanel* panel : Teams_Grids)
            panel->Refresh();
        ShowSetUp();
    });
}

void ControlWindow::OnGameButton() {
    switch (game_.Phase()) {
        case GamePhase::SetUp:
            // The set was checked whole at the load, so a board that does not build now changed
            // under us.
            if (game_.Start() == Verdict::BoardUnreadable) {
                ReportFaultAndExit(QCoreApplication::translate(
                                       "pelunda::ControlWindow",
                                       "Набор полей повреждён: описание поля %1 не читается.")
                                       .arg(game_.BoardChosen() + 1));
            }
            break;
        case GamePhase::Running:
        case GamePhase::Paused:
            game_.End();
            break;
        case GamePhase::Finished:
            emit exitRequested();
            break;
    }
}

void ControlWindow::OnMinutesEdited() {
    game_.SetMinutes(TimeManage_UpDown->value(), TimeManage_UpDown->cleanText().isEmpty());
}

void ControlWindow::OnMessageButton() {
    if (!messageTyped_ || CustomMsg_TextBox->text().isEmpty())
        return;
    const QString text = CustomMsg_TextBox->text();
    const bool held = game_.SendMessage(text) == Verdict::Done && game_.Paused();
    CustomMsg_TextBox->clear();
    // The room reads that the game is paused until the resume; the host reads what comes then.
    if (held)
        CustomMsg_TextBox->setPlaceholderText(kMessageAfterPause.Text().arg(text));
}

// What carries the phase: the forms of the window and the captions of its game buttons.
void ControlWindow::ShowPhase(GamePhase phase) {
    const GamePhase before = shownPhase_;
    shownPhase_ = phase;
    if (before == GamePhase::SetUp)
        ShowGameForm();
    const bool finished = phase == GamePhase::Finished;
    const bool setUp = phase == GamePhase::SetUp;
    Game_Btn->setText(finished ? kExit : kFinishGame);
    PauseGame_Btn->setText(phase == GamePhase::Paused ? kResume : kPause);
    PauseGame_Btn->setVisible(!finished && !setUp);
    TimeManage_Grid->setEnabled(!finished);
    TimeManage_Grid->setVisible(!finished);
    CustomMsg_Grid->setVisible(!finished && !setUp);
    GameControl_Grid->Table()->SetColumnSpan(Game_Btn, finished || setUp ? 2 : 1);
    if (phase != GamePhase::Paused)
        CustomMsg_TextBox->setPlaceholderText(QString());
    if (setUp)
        ShowSetUpForm();
}

// A new game with the same teams: the set-up's form again, as at the program's start.
void ControlWindow::ShowSetUpForm() {
    for (int t = 0; t < kTeamSlots; ++t) {
        TeamPanel* panel = Panel(t);
        panel->ShowForSetUp();
        panel->show();
    }
    TimeManage_Label->show();
    TimeManage_UpDown->setAccessibleName(
        QCoreApplication::translate("pelunda::ControlWindow", "Длительность в минутах"));
    IncTime_Btn->hide();
    DecTime_Btn->hide();
    ChooseField_Grid->setEnabled(true);
    ChooseField_Grid->show();
    TimeManage_UpDown->setSingleStep(5);
    CustomMsg_TextBox->clear();
    CustomMsg_Btn->setText(kMessagePrompt);
    messageTyped_ = false;
    ShowSetUp();
    ShowArrows();
}

// The start: the running game's form.
void ControlWindow::ShowGameForm() {
    for (int t = 0; t < kTeamSlots; ++t) {
        TeamPanel* panel = Panel(t);
        panel->setVisible(game_.IsRegistered(t));
        if (game_.IsRegistered(t))
            panel->ShowForGame();
    }
    TimeManage_Label->hide();
    TimeManage_UpDown->setAccessibleName(
        QCoreApplication::translate("pelunda::ControlWindow", "Минуты для изменения времени"));
    IncTime_Btn->show();
    DecTime_Btn->show();
    ChooseField_Grid->setEnabled(false);
    ChooseField_Grid->hide();
    TimeManage_UpDown->setSingleStep(1);
    // Away from the button that now ends the game: a stray Space must not end it.
    CustomMsg_TextBox->setFocus(Qt::OtherFocusReason);
}

// What the start needs, the minutes, and the time buttons during the game.
void ControlWindow::ShowSetUp() {
    if (TimeManage_UpDown->value() != game_.Minutes()) {
        const QSignalBlocker quiet(TimeManage_UpDown);
        const QSignalBlocker quietText(TimeManage_UpDown->findChild<QLineEdit*>());
        TimeManage_UpDown->setValue(game_.Minutes());
    }
    if (game_.InSetUp()) {
        Game_Btn->setText(StartCaption(game_.StartReadiness()));
        return;
    }
    IncTime_Btn->setText(game_.AddOffered() ? kCanAdd : kCannotAdd);
    DecTime_Btn->setText(game_.SubtractOffered() ? kCanSubtract : kCannotSubtract);
}

void ControlWindow::ShowArrows() {
    const int field = game_.BoardChosen();
    NextField_Btn->setVisible(field < game_.BoardCount() - 1);
    PrevField_Btn->setVisible(field > 0);
    if (!boardNamer_)
        return;
    const auto tip = [this](const QString& plain, int to) {
        const QString name = boardNamer_(to);
        return name.isEmpty() ? plain : plain + QStringLiteral(": ") + name;
    };
    PrevField_Btn->setToolTip(tip(kPreviousBoard, field - 1));
    NextField_Btn->setToolTip(tip(kNextBoard, field + 1));
}

void ControlWindow::UseBoardNamer(BoardNamer namer) {
    boardNamer_ = std::move(namer);
    ShowArrows();
}

// After a language change: every text of the window anew, from the captions and the model as
// it stands (between games: set-up or the results).
void ControlWindow::ShowTexts() {
    setWindowTitle(
        QCoreApplication::translate("pelunda::ControlWindow", "Пелунда — пульт ведущего"));
    ChooseField_Label->setText(
        QCoreApplication::translate("pelunda::ControlWindow", "Выбор\nполя"));
    TimeManage_Label->setText(
        QCoreApplication::translate("pelunda::ControlWindow", "Длительность\n(в минутах)"));
    TimeManage_UpDown->setAccessibleName(
        game_.InSetUp()
            ? QCoreApplication::translate("pelunda::ControlWindow", "Длительность в минутах")
            : QCoreApplication::translate("pelunda::ControlWindow",
                                          "Минуты для изменения времени"));
    CustomMsg_TextBox->setAccessibleName(
        QCoreApplication::translate("pelunda::ControlWindow", "Текст сообщения"));
    PrevField_Btn->setToolTip(kPreviousBoard);
    NextField_Btn->setToolTip(kNextBoard);
    PrevField_Btn->setAccessibleName(kPreviousBoard);
    NextField_Btn->setAccessibleName(kNextBoard);
    const GamePhase phase = game_.Phase();
    if (phase != GamePhase::SetUp)
        Game_Btn->setText(phase == GamePhase::Finished ? kExit : kFinishGame);
    PauseGame_Btn->setText(phase == GamePhase::Paused ? kResume : kPause);
    ShowRules_Btn->setText(RulesCaption(game_.Rules()));
    FullSize_Btn->setText(game_.FullScreen() ? kLeaveFullScreen : kEnterFullScreen);
    CustomMsg_Btn->setText(!messageTyped_                        ? kMessagePrompt
                           : CustomMsg_TextBox->text().isEmpty() ? kMessageEmpty
                                                                 : kSendMessage);
    gameButtonGuard_ =
        std::make_unique<ClickGuard>(Game_Btn, QStringList{kStartGame, kFinishGame, kExit});
    for (TeamPanel* panel : Teams_Grids)
        panel->ShowTexts();
    ShowSetUp();
    ShowArrows();
}

}  // namespace pelunda
