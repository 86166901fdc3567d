#pragma once
// The host's commands as the actions of both windows, made once from the table of commands
// (engine/commands.h). Every row with a key or a menu item is one QAction: its text in the
// interface's language, its key, its object name "<name>_Action".
//
//   keys    every key of the table is an application-wide shortcut of both windows' content,
//           so that it works whichever window is active, also while the console is hidden
//   menus   the context menus of both windows show the rows the table names for them, in its
//           order, each with its key
//   model   a row that calls the model is triggered into the model, with the arguments its key
//           gives; a row with an offer is enabled while the model offers it
//   others  the program's own rows are bound by their owners to Of(id): the key list and the
//           console's hiding (KeyboardPlay), the sound and the results (ResultsViews), the
//           remote and the language (Program), a shared board's opening
//           (SharedBoardOpening); the guide and the back-row view here
//
// A text box claims Ctrl+Z for its own text; in this program the key takes back a move.

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <span>

#include "engine/commands.h"
#include "settings/language.h"

class QAction;
class QUrl;
class QWidget;

namespace pelunda {

class Game;

class GameActions : public QObject {
    Q_OBJECT

  public:
    GameActions(Game& game, QWidget* boardWindow, QWidget* controlWindow);

    // The row's action; nullptr for a row with neither a key nor a menu item.
    QAction* Of(CommandId id) const;

    // How "Справка" opens the guide, and where it looks for it (the desktop's browser and the
    // install prefix in the program; stand-ins in tests).
    void UseGuide(QStringList candidates, std::function<bool(const QUrl&)> open);
    // The guide of the interface's language, from the install prefix.
    void UseGuideIn(Language language);

  signals:
    // The view for the back row was turned on or off (and the setting kept).
    void backRowViewToggled(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* Make(const Command& row);
    void MakeMenu(QWidget* window, std::span<const CommandId> items);
    void BindModelRows();
    void BindGuide();
    void BindBackRowView();
    // Enables each row with an offer while the model offers it.
    void ShowOffers();

    Game& game_;
    QWidget* boardWindow_;
    QWidget* controlWindow_;
    std::map<CommandId, QAction*> actions_;
    QStringList guideCandidates_;
    std::function<bool(const QUrl&)> openGuide_;
};

}  // namespace pelunda
