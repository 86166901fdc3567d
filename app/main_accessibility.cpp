// Names for a screen reader. Buttons and labels are read by their text, which is kept up to
// date by the game; the controls named here show no text that says what they are.

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/captions.h"
#include "app/main_window.h"
#include "app/picture_box.h"
#include "app/table_layout.h"

namespace pelunda {

void Main::NameControlsForAccessibility() {
    for (size_t slot = 0; slot < Teams_TextBox.size(); ++slot) {
        const QString& colour = Teams_ColorsNames[slot];
        Teams_Grids[slot]->setAccessibleName(QStringLiteral("Команда: ") + colour);
        Teams_TextBox[slot]->setAccessibleName(QStringLiteral("Название команды, ") + colour);
    }
    // The arrows show only a chevron.
    PrevField_Btn->setAccessibleName(kPreviousBoard);
    NextField_Btn->setAccessibleName(kNextBoard);
    CustomMsg_TextBox->setAccessibleName(QStringLiteral("Текст сообщения"));
    GameBoard_PictureBox->setAccessibleName(QStringLiteral("Игровое поле"));
    // The spinner's purpose changes at the start, when the game hides the length's caption.
    TimeManage_Label->installEventFilter(this);
    NameSpinnerForPhase();
}

void Main::NameSpinnerForPhase() {
    TimeManage_UpDown->setAccessibleName(InSetUp()
                                             ? QStringLiteral("Длительность в минутах")
                                             : QStringLiteral("Минуты для изменения времени"));
}

}  // namespace pelunda
