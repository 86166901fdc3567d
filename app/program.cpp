#include "app/program.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "board/board_folder.h"
#include "engine/commands.h"
#include "engine/game.h"
#include "remote/pairing.h"
#include "services/disk_boards_watch.h"
#include "services/game_events.h"
#include "services/game_keeper.h"
#include "services/phone_remote.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "views/board_window.h"
#include "views/captions.h"
#include "views/control_window.h"
#include "views/fault_exit.h"
#include "views/game_actions.h"
#include "views/history_window.h"
#include "views/keyboard_play.h"
#include "views/remote_window.h"
#include "views/results_views.h"
#include "views/save_notices.h"
#include "views/shared_board_opening.h"
#include "views/window_placement.h"
#include "widgets/owned_window_show.h"
#include "widgets/show_above.h"

namespace pelunda {

namespace {

// The tests run the remote where only this machine reaches it.
QHostAddress RemoteListenAddress() {
    return qEnvironmentVariableIsSet("PELUNDA_REMOTE_LOOPBACK")
               ? QHostAddress(QHostAddress::LocalHost)
               : QHostAddress(QHostAddress::AnyIPv4);
}

// The board editor's trial: two teams and five minutes, so that the start is one click away.
void SetUpTrial(Game& game) {
    for (int t = 0; t < 2; ++t) {
        game.TypeName(t, QCoreApplication::translate("pelunda::Program", "Команда %1").arg(t + 1));
        game.Register(t);
    }
    game.SetMinutes(5);
}

}  // namespace

QStringList GameTranslationFiles() {
    return {QStringLiteral(":/i18n/pelunda_en.qm"), QStringLiteral(":/i18n/pelunda-boards_en.qm")};
}

Program::Program(GameState& state, BoardSet boardSet)
    : QObject(nullptr),
      language_(std::make_unique<Translations>(GameTranslationFiles())),
      boardSet_(std::move(boardSet)) {
    language_->Apply(Settings().InterfaceLanguage());
    // The pictures decode while the windows are built.
    boardSetLoading_.Start(boardSet_);
    game_ = std::make_unique<Game>(state);
    board_ = std::make_unique<BoardWindow>(*game_);
    control_ = new ControlWindow(*game_, board_.get());
    board_->UseConsole(control_);
    actions_ = new GameActions(*game_, board_.get(), control_);
    actions_->UseGuideIn(language_->Current());
    board_->SetBackRowView(actions_->Of(CommandId::BackRowView)->isChecked());
    connect(actions_, &GameActions::backRowViewToggled, board_.get(), &BoardWindow::SetBackRowView);
    keyboardPlay_ = new KeyboardPlay(*game_, board_.get(), control_);
    keyboardPlay_->Connect(*actions_);
    placement_ = new WindowPlacement(*game_, board_.get(), control_);
    consoleShow_ = std::make_unique<OwnedWindowShow>(board_.get());
    keeper_ = std::make_unique<GameKeeper>(*game_);
    notices_ = new SaveNotices(*keeper_, control_);
    events_ = std::make_unique<GameEvents>(*game_);
    results_ = new ResultsViews(*events_, *actions_, board_.get(), control_);
    connect(events_.get(), &GameEvents::resultsStoring, keeper_.get(),
            [this] { keeper_->HoldTheEnd(true); });
    connect(events_.get(), &GameEvents::resultsStored, keeper_.get(),
            [this] { keeper_->HoldTheEnd(false); });
    remote_ = std::make_unique<PhoneRemote>(*game_, RemoteListenAddress());
    MakeRemoteWindow();
    // The item shows what came of it: a remote with no free port stays off.
    QAction* remoteItem = actions_->Of(CommandId::PhoneRemote);
    connect(remoteItem, &QAction::triggered, this, [this, remoteItem] {
        remote_->Toggle();
        remoteItem->setChecked(remote_->IsOn());
    });
    connect(remote_.get(), &PhoneRemote::switched, remoteItem, &QAction::setChecked);
    // A missing sound device is the host's to know, once a run, in the host's window.
    connect(events_.get(), &GameEvents::soundUnavailable, control_,
            [this] { control_->ShowStatusLine(QStringLiteral("NoSound_Label"), kNoSoundLine); });
    connect(board_.get(), &BoardWindow::firstShown, this, &Program::Load);
    connect(board_.get(), &BoardWindow::closeRequested, this, &Program::Quit);
    connect(control_, &ControlWindow::closeRequested, this, &Program::Quit);
    connect(control_, &ControlWindow::exitRequested, this, &Program::Quit);
    connect(actions_->Of(CommandId::Language), &QAction::triggered, this, &Program::SwitchLanguage);
    connect(actions_->Of(CommandId::NextScreen), &QAction::triggered, placement_,
            &WindowPlacement::MoveBoardToNextScreen);
    diskWatch_ = new DiskBoardsWatch(this);
    connect(diskWatch_, &DiskBoardsWatch::changed, this, [this] { ReadDiskBoardsAgain(); });
    boardOpening_ =
        new SharedBoardOpening(*game_, actions_->Of(CommandId::OpenBoard), control_,
                               [this](const QString& folder) { ReadDiskBoardsAgain(folder); });
    // Boards saved again during a game come into the choice when it is set up again.
    connect(game_.get(), &Game::phaseChanged, this, [this] {
        if (diskBoardsWaiting_ && game_->InSetUp())
            ReadDiskBoardsAgain();
    });
}

void Program::MakeRemoteWindow() {
    remoteWindow_ = new RemoteWindow(remote_->Phones(), control_);
    connect(remoteWindow_, &RemoteWindow::turnOffRequested, remote_.get(), &PhoneRemote::TurnOff);
    connect(remote_.get(), &PhoneRemote::offered, remoteWindow_,
            [this](const QStringList& addresses, bool on) {
                remoteWindow_->ShowAddresses(addresses, on);
                // Over the window the host sees (F10 may come from the board window, the
                // host's hidden), fitted to its screen.
                ShowAbove(remoteWindow_, WindowInSight(control_, board_.get()));
            });
    connect(remote_.get(), &PhoneRemote::switched, remoteWindow_, [this](bool on) {
        if (!on)
            remoteWindow_->hide();
    });
    connect(remote_.get(), &PhoneRemote::crowded, remoteWindow_, &RemoteWindow::ShowCrowding);
}

Program::~Program() {
    // The windows that show a service's state go before it: the remote's window shows its
    // pairing. Then the services: the last save reads the game, the history window its store.
    delete remoteWindow_;
    remote_.reset();
    events_.reset();
    keeper_.reset();
    board_->JoinBoardThread();
    board_.reset();
}

void Program::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    QString fault;
    std::optional<LoadedBoardSet> set = boardSetLoading_.Take(boardSet_, &fault);
    if (!set)
        ReportFaultAndExit(fault);
    GameState disk;
    disk.fieldsNumber = set->fieldsNumber;
    // The boards from disk, after the packaged ones, kept compressed as those are.
    diskBoards_.Load(disk, set->Background, [this](const QStringList& shown, const QString& all) {
        ShowBoardFaults(shown, all);
    });
    game_->UseBoards(disk.fieldsNumber,
                     [this](int field) { return diskBoards_.Description(field, boardSet_); });
    // The board of the editor's trial comes chosen.
    if (disk.fieldChosen != 0)
        game_->ChooseBoard(disk.fieldChosen);
    // In another language the board is shown once it is lettered in it, decoded once.
    const bool russian = language_->Current() == Language::Russian;
    board_->UsePictures(BoardPictures(std::move(set->Background)), std::move(set->Rules),
                        std::move(set->EnglishRules), russian);
    packagedBoards_ = set->fieldsNumber;
    if (!russian)
        LetterPictures();
    control_->UseBoardNamer([this](int field) { return diskBoards_.NameOf(field); });
    placement_->PlaceWindowsOnScreens();
    consoleShow_->ShowWhenOwnerOnScreen(control_);
    keeper_->AfterLoad();
    if (qEnvironmentVariableIsSet(kTrialVariable) && game_->InSetUp())
        SetUpTrial(*game_);
    diskWatch_->Watch(diskBoards_.WatchedPaths());
}

void Program::ShowBoardFaults(const QStringList& shown, const QString& all) {
    control_->ShowBoardFaults(shown, all);
}

void Program::ReadDiskBoardsAgain(const QString& choose) {
    if (!loaded_)
        return;
    if (!game_->InSetUp()) {
        // The game goes on with the board it started with.
        if (!diskBoardsWaiting_) {
            control_->ShowStatusLine(
                QStringLiteral("NewerBoards_Label"),
                QCoreApplication::translate("pelunda::Program",
                                            "Поля на диске изменились: эта игра идёт на "
                                            "прежнем поле, новое будет в выборе полей после неё."));
        }
        diskBoardsWaiting_ = true;
        return;
    }
    diskBoardsWaiting_ = false;
    // The board chosen stays chosen where it still is, by its folder.
    const int chosen = game_->BoardChosen();
    const QString chosenFolder =
        chosen >= packagedBoards_
            ? diskBoards_.Boards()[std::size_t(chosen - packagedBoards_)].folder
            : QString();
    const bool changed = diskBoards_.Reload(
        [this](const QStringList& shown, const QString& all) { ShowBoardFaults(shown, all); });
    diskWatch_->Watch(diskBoards_.WatchedPaths());
    if (!changed && choose.isEmpty())
        return;
    int next = chosen;
    if (const std::optional<int> field =
            diskBoards_.FieldOf(choose.isEmpty() ? chosenFolder : choose))
        next = *field;
    else if (!chosenFolder.isEmpty() || chosen >= packagedBoards_ + diskBoards_.Count())
        next = std::min(chosen, packagedBoards_ + diskBoards_.Count() - 1);
    if (changed) {
        board_->ReplaceDiskBoards(std::size_t(packagedBoards_), diskBoards_.Pictures());
        game_->UseBoards(packagedBoards_ + diskBoards_.Count(),
                         [this](int field) { return diskBoards_.Description(field, boardSet_); });
    }
    game_->ChooseBoard(next);
}

void Program::Raise() {
    board_->setWindowState(board_->windowState() & ~Qt::WindowMinimized);
    board_->raise();
    control_->setWindowState(control_->windowState() & ~Qt::WindowMinimized);
    control_->show();
    control_->raise();
    control_->activateWindow();
}

void Program::Quit() {
    // The results of an end a moment ago reach the history first, if they can at once.
    events_->WaitForHistory(std::chrono::milliseconds(500));
    keeper_->SaveBeforeTheEnd();
    // Queued: a close asked for before the event loop runs still ends it once it does.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void Program::UseQtTexts() {
    language_->UseQtTexts();
}

void Program::SwitchLanguage() {
    const GamePhase phase = game_->Phase();
    if (phase == GamePhase::Running || phase == GamePhase::Paused) {
        RefuseLanguageSwitch();
        return;
    }
    const Language next =
        language_->Current() == Language::English ? Language::Russian : Language::English;
    language_->Apply(next);
    Settings().SetInterfaceLanguage(next);
    actions_->UseGuideIn(next);
    game_->Retranslate();
    if (loaded_)
        LetterPictures();
    // The sound line, if still on show, in the new language too.
    if (auto* line = control_->findChild<QLabel*>(QStringLiteral("NoSound_Label")))
        line->setText(kNoSoundLine);
}

void Program::LetterPictures() {
    board_->LetterPictures(language_->Current(), packagedBoards_, [this](int board) {
        return boardSet_.ReadDescription(board).value_or(QString());
    });
}

// A game on: its texts stay as the room has read them until it is over.
void Program::RefuseLanguageSwitch() {
    auto* box = new QMessageBox(
        QMessageBox::Information, kProgramName,
        QCoreApplication::translate("pelunda::Program",
                                    "Язык меняется только между играми: закончите игру, и "
                                    "тогда язык можно будет сменить."),
        QMessageBox::Ok, control_);
    box->setObjectName(QStringLiteral("LanguageRefused_Notice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    ShowAbove(box, WindowInSight(control_, board_.get()));
}

}  // namespace pelunda
