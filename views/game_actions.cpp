#include "views/game_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "engine/game.h"
#include "settings/settings.h"
#include "views/guide.h"
#include "widgets/retranslation.h"
#include "widgets/show_above.h"

namespace pelunda {

GameActions::GameActions(Game& game, QWidget* boardWindow, QWidget* controlWindow)
    : QObject(controlWindow),
      game_(game),
      boardWindow_(boardWindow),
      controlWindow_(controlWindow) {
    MakeGameKeys();
    MakeMenuItems();
    connect(&game_, &Game::phaseChanged, this, &GameActions::ShowPhase);
    ShowPhase();
    for (QLineEdit* box : controlWindow_->findChildren<QLineEdit*>())
        box->installEventFilter(this);
}

// The commands of the game: the keys of both windows, undo in the console's menu too.
void GameActions::MakeGameKeys() {
    undo_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Отменить последний ход"),
                 QStringLiteral("Undo_Action"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo_, &QAction::triggered, this, [this] { game_.Undo(); });
    // The menu item for the mouse.
    controlWindow_->setContextMenuPolicy(Qt::ActionsContextMenu);
    controlWindow_->addAction(undo_);
    undo_->setEnabled(game_.CanUndo());
    connect(&game_, &Game::undoPossibleChanged, undo_, &QAction::setEnabled);
    // Offered over the results only: in the menus of both windows then.
    newGame_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Новая игра с теми же командами"),
                    QStringLiteral("NewGame_Action"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newGame_, &QAction::triggered, this, [this] { game_.NewGameWithSameTeams(); });
    controlWindow_->addAction(newGame_);
    boardWindow_->addAction(newGame_);

    rules_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Правила игры"),
                  QStringLiteral("Rules_Action"), QKeySequence(Qt::Key_F2));
    connect(rules_, &QAction::triggered, this, [this] { game_.ToggleRules(); });
    pause_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Пауза"),
                  QStringLiteral("Pause_Action"), QKeySequence(Qt::Key_F3));
    connect(pause_, &QAction::triggered, this, [this] { game_.TogglePause(); });
    end_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Закончить игру"),
                QStringLiteral("End_Action"), QKeySequence(Qt::Key_F4));
    connect(end_, &QAction::triggered, this, [this] { game_.End(); });
    addTime_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Добавить время"),
                    QStringLiteral("AddTime_Action"), QKeySequence(Qt::Key_F5));
    connect(addTime_, &QAction::triggered, this, [this] { game_.AddTime(KeyMinutes()); });
    takeAwayTime_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Отнять время"),
                         QStringLiteral("TakeAwayTime_Action"), QKeySequence(Qt::Key_F6));
    connect(takeAwayTime_, &QAction::triggered, this, [this] { game_.TakeAwayTime(KeyMinutes()); });
    fullScreen_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Полноэкранный режим"),
                       QStringLiteral("FullScreen_Action"), QKeySequence(Qt::Key_F11));
    connect(fullScreen_, &QAction::triggered, this,
            [this] { game_.SetFullScreen(!game_.FullScreen()); });
}

// The items of the windows' menus beside the game: the remote, the guide, the back-row view.
void GameActions::MakeMenuItems() {
    // Whoever runs the remote connects to it; the item shows whether it is on.
    phoneRemote_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Пульт с телефона"),
                        QStringLiteral("PhoneRemote_Action"), QKeySequence(Qt::Key_F10));
    phoneRemote_->setCheckable(true);
    controlWindow_->addAction(phoneRemote_);
    boardWindow_->setContextMenuPolicy(Qt::ActionsContextMenu);
    boardWindow_->addAction(phoneRemote_);

    guide_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Справка"),
                  QStringLiteral("Guide_Action"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    controlWindow_->addAction(guide_);
    UseGuideIn(Language::Russian);
    connect(guide_, &QAction::triggered, this, [this] {
        OpenGuide(guideCandidates_, openGuide_, WindowInSight(controlWindow_, boardWindow_));
    });

    backRowView_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Вид для задних рядов"),
                        QStringLiteral("BackRowView_Action"), QKeySequence(Qt::Key_F9));
    backRowView_->setCheckable(true);
    backRowView_->setChecked(Settings().BackRowView());
    for (QWidget* window : {boardWindow_, controlWindow_})
        window->addAction(backRowView_);
    boardWindow_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(backRowView_, &QAction::toggled, this, [this](bool on) {
        Settings().SetBackRowView(on);
        emit backRowViewToggled(on);
    });
    MakeLanguageItem();
    // Last in the menus, after the items the host already knows by their place.
    nextScreen_ = Make(QT_TRANSLATE_NOOP("pelunda::GameActions", "Окно игры на следующий экран"),
                       QStringLiteral("NextScreen_Action"), QKeySequence(Qt::Key_F7));
    for (QWidget* window : {boardWindow_, controlWindow_})
        window->addAction(nextScreen_);
}

// The language of the interface, in the menus of both windows: whoever owns the language
// switches it, between games.
void GameActions::MakeLanguageItem() {
    language_ = new QAction(this);
    language_->setObjectName(QStringLiteral("Language_Action"));
    KeepTranslated(controlWindow_, [this] {
        language_->setText(
            QCoreApplication::translate("pelunda::GameActions", "Язык: Русский / English"));
    });
    for (QWidget* window : {boardWindow_, controlWindow_})
        window->addAction(language_);
}

QAction* GameActions::Make(const char* text, const QString& name, const QKeySequence& keys) {
    auto* action = new QAction(this);
    // Its text in the interface's language, now and after every change of it.
    KeepTranslated(controlWindow_, [action, text] {
        action->setText(QCoreApplication::translate("pelunda::GameActions", text));
    });
    action->setObjectName(name);
    // One shortcut in each window: the host may have clicked the board window last.
    for (QWidget* window : {boardWindow_, controlWindow_}) {
        auto* key = new QShortcut(keys, window);
        key->setObjectName(name + QStringLiteral("_Key"));
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, action, &QAction::trigger);
    }
    return action;
}

void GameActions::UseGuideIn(Language language) {
    UseGuide(GuideCandidates(QCoreApplication::applicationDirPath(), language),
             [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void GameActions::UseGuide(QStringList candidates, std::function<bool(const QUrl&)> open) {
    guideCandidates_ = std::move(candidates);
    openGuide_ = std::move(open);
}

int GameActions::KeyMinutes() const {
    // The spinner is back at 0 after the start; a key that did nothing would leave the host
    // wondering whether it was pressed.
    return std::max(1, game_.Minutes());
}

// The commands the phase offers, as their buttons are offered in the control window.
void GameActions::ShowPhase() {
    const GamePhase phase = game_.Phase();
    const bool inGame = phase == GamePhase::Running || phase == GamePhase::Paused;
    pause_->setEnabled(inGame);
    end_->setEnabled(inGame);
    addTime_->setEnabled(inGame);
    takeAwayTime_->setEnabled(inGame);
    const bool finished = phase == GamePhase::Finished;
    newGame_->setEnabled(finished);
    newGame_->setVisible(finished);
}

bool GameActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) {
            // Not the box's own undo: the shortcut takes it, or nothing does.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pelunda
