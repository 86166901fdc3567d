#pragma once
// One team's panel of the console, in the slot's colour: before the start a name box with its
// save button (and the delete button once the team is registered), during the game the team's
// name and the moves it is offered. Its buttons call the game with the slot they were made for.

#include <QString>
#include <array>

#include "widgets/table_layout.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelunda {

class ElidedLabel;
class Game;

class TeamPanel : public TablePanel {
    Q_OBJECT

  public:
    TeamPanel(Game& game, int slot, QWidget* parent);
    ~TeamPanel() override;

    int Slot() const { return slot_; }
    QLineEdit* NameBox() const { return nameBox_; }
    QPushButton* Button(int k) const { return buttons_[static_cast<size_t>(k)]; }

    // The panel as the game stands: ShowForGame once at the start (ShowForSetUp back for a new
    // game), Refresh after every change of the team.
    void ShowForGame();
    void ShowForSetUp();
    void Refresh();
    void ShowTexts();  // every text anew: at the start and after a language change

  private:
    void OnButton(int k);

    Game& game_;
    int slot_;
    QLineEdit* nameBox_ = nullptr;
    ElidedLabel* nameLabel_ = nullptr;
    std::array<QPushButton*, 5> buttons_{};
    bool gameForm_ = false;
};

}  // namespace pelunda
