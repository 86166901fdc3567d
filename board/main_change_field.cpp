// The board choice before the start: the arrows, and the chosen board in the board window.

#include <QPushButton>
#include <vector>

#include "app/control_names.h"
#include "app/main_window.h"
#include "app/picture_box.h"

namespace pelunda {

void Main::ChangeField_Btn_Click(QObject* sender) {
    if (sender->objectName() == kPrevFieldName) {
        state_.fieldChosen -= 1;
    } else {
        state_.fieldChosen += 1;
    }
    ShowBoardPicture();
    Background.PrefetchAround(static_cast<size_t>(state_.fieldChosen));
    ApplyFieldArrowsVisibility();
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

}  // namespace pelunda
