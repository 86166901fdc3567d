// The board choice before the start.

#include <QPushButton>

#include "app/control_names.h"
#include "app/main_window.h"

namespace pelunda {

void Main::ChangeField_Btn_Click(QObject* sender) {
    // Any sender other than kPrevFieldName steps forward. The index is not clamped here, so the
    // click must come from an arrow with a board behind it.
    if (sender->objectName() == kPrevFieldName) {
        state_.fieldChosen -= 1;
    } else {
        state_.fieldChosen += 1;
    }
    ShowBoardPicture();
    Background.PrefetchAround(static_cast<size_t>(state_.fieldChosen));
    ApplyFieldArrowsVisibility();
}

}  // namespace pelunda
