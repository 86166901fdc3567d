/*
 * Turns the table of commands into one set of actions that both windows share. The constructor
 * fills the map of actions first, because the menus, the model rows, the guide and the back-row
 * view then look their actions up in it. From there a trigger runs from the action through its
 * row's call into the game, and the game's signals come back to ShowOffers, which enables,
 * disables, shows or hides the actions. The console's text boxes are filtered as well, so that the
 * undo key reaches the undo action and not the box.
 */
#include "views/game_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "engine/game.h"
#include "settings/settings.h"
#include "views/guide.h"
#include "widgets/retranslation.h"
#include "widgets/show_above.h"
#include "widgets/window_parts.h"

namespace pelunda {

GameActions::GameActions(Game& game, QWidget* boardWindow, QWidget* controlWindow)
    : QObject(controlWindow),
      game_(game),
      boardWindow_(boardWindow),
      controlWindow_(controlWindow) {
    for (const Command& row : Commands()) {
        // A row without a shortcut still needs its action when a menu names it: MakeMenu passes
        // Of(id) on without a test for null.
        if (row.binding == KeyBinding::Shortcut ||
            std::ranges::find(kConsoleMenu, row.id) != kConsoleMenu.end() ||
            std::ranges::find(kBoardMenu, row.id) != kBoardMenu.end())
            actions_[row.id] = Make(row);
    }
    MakeMenu(controlWindow_, kConsoleMenu);
    MakeMenu(boardWindow_, kBoardMenu);
    BindModelRows();
    BindGuide();
    BindBackRowView();
    // The search goes through all descendants, so the editor inside the minutes spinner is caught
    // as well as the message box. It finds what exists at this moment, so the console must be
    // built before this object.
    for (QLineEdit* box : controlWindow_->findChildren<QLineEdit*>())
        box->installEventFilter(this);
}

QAction* GameActions::Of(CommandId id) const {
    // Looked up with find, as operator[] would put a null action into the map and the loops over
    // it would then use it.
    const auto found = actions_.find(id);
    return found != actions_.end() ? found->second : nullptr;
}

// The callback for the text keeps the row's address, so the row must live as long as the action
// does.
QAction* GameActions::Make(const Command& row) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(row.name) + QStringLiteral("_Action"));
    // Its text in the interface's language, now and after every change of it.
    KeepTranslated(controlWindow_, [action, row = &row] { action->setText(CommandText(*row)); });
    action->setCheckable(row.checkable);
    if (row.binding == KeyBinding::Shortcut) {
        // Portable text reads the table's key names the same way under every interface language.
        action->setShortcut(
            QKeySequence(QString::fromLatin1(row.keys), QKeySequence::PortableText));
        // From either window: the host may have clicked the board window last, or hidden the
        // console, whose hidden content takes no key; a window's content shows as long as the
        // window does, and, unlike the window, does not list its actions as a menu.
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setShortcutVisibleInContextMenu(true);
        for (QWidget* window : {boardWindow_, controlWindow_})
            WindowContent(window)->addAction(action);
    }
    return action;
}

void GameActions::MakeMenu(QWidget* window, std::span<const CommandId> items) {
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (CommandId id : items)
        window->addAction(Of(id));
}

void GameActions::BindModelRows() {
    for (const auto& [id, action] : actions_) {
        const Command& row = CommandOf(id);
        if (row.call == nullptr)
            continue;
        // The arguments are worked out at each trigger, so they follow the game as it stands when
        // the key is pressed.
        connect(action, &QAction::triggered, this, [this, row = &row] {
            row->call(game_,
                      row->keyArguments != nullptr ? row->keyArguments(game_) : CommandArguments{});
        });
    }
    // Whatever may change an offer: the phase, the undo history, a token in motion (the rules),
    // the set-up, a record put back.
    connect(&game_, &Game::phaseChanged, this, &GameActions::ShowOffers);
    connect(&game_, &Game::undoPossibleChanged, this, &GameActions::ShowOffers);
    connect(&game_, &Game::rulesChanged, this, &GameActions::ShowOffers);
    connect(&game_, &Game::setUpChanged, this, &GameActions::ShowOffers);
    connect(&game_, &Game::recordApplied, this, &GameActions::ShowOffers);
    // No signal has come yet, so the first state is set by a direct call.
    ShowOffers();
}

void GameActions::ShowOffers() {
    for (const auto& [id, action] : actions_) {
        const Command& row = CommandOf(id);
        if (row.offered == nullptr)
            continue;
        // A disabled action does not answer its shortcut either, so this governs the keys as well
        // as the menu items.
        const bool offered = row.offered(game_);
        action->setEnabled(offered);
        if (row.shownOnlyWhenOffered)
            action->setVisible(offered);
    }
}

void GameActions::BindGuide() {
    UseGuideIn(Language::Russian);
    // The paths and the opener are read at the trigger, so a later UseGuide takes effect without
    // connecting again.
    connect(Of(CommandId::Guide), &QAction::triggered, this, [this] {
        OpenGuide(guideCandidates_, openGuide_, WindowInSight(controlWindow_, boardWindow_));
    });
}

void GameActions::BindBackRowView() {
    QAction* backRowView = Of(CommandId::BackRowView);
    // Set before the connection below, so that restoring the setting neither writes it back nor
    // sends the signal.
    backRowView->setChecked(Settings().BackRowView());
    connect(backRowView, &QAction::toggled, this, [this](bool on) {
        Settings().SetBackRowView(on);
        emit backRowViewToggled(on);
    });
}

void GameActions::UseGuideIn(Language language) {
    UseGuide(GuideCandidates(QCoreApplication::applicationDirPath(), language),
             [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void GameActions::UseGuide(QStringList candidates, std::function<bool(const QUrl&)> open) {
    guideCandidates_ = std::move(candidates);
    openGuide_ = std::move(open);
}

bool GameActions::eventFilter(QObject* watched, QEvent* event) {
    // A box that accepts ShortcutOverride gets the key as ordinary typing and the shortcut stays
    // silent. The key press itself arrives when no shortcut took the key, as when undo is not
    // offered, and is swallowed here too.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == Of(CommandId::Undo)->shortcut()) {
            // Not the box's own undo: the shortcut takes it, or nothing does.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pelunda
