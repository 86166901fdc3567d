// The host's keyboard, on top of the mouse: Enter in a text box does what the button beside it
// does, F11 toggles full screen from either window, Tab goes through the control window in the
// order the host reads it.

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <vector>

#include "app/main_window.h"

namespace pelunda {

namespace {
// A click as the mouse would give it: only on a button that is there to be clicked.
void ClickIfOffered(QPushButton* button) {
    if (button->isVisible() && button->isEnabled())
        button->click();
}
}  // namespace

void Main::ConnectKeyboard() {
    for (size_t slot = 0; slot < Teams_TextBox.size(); ++slot) {
        QPushButton* first = Teams_Buttons[slot][0];
        connect(Teams_TextBox[slot], &QLineEdit::returnPressed, first,
                [first] { ClickIfOffered(first); });
    }
    connect(CustomMsg_TextBox, &QLineEdit::returnPressed, CustomMsg_Btn,
            [this] { ClickIfOffered(CustomMsg_Btn); });
    for (QWidget* window : {static_cast<QWidget*>(this), ControlForm}) {
        auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), window);
        fullScreen->setContext(Qt::WindowShortcut);
        connect(fullScreen, &QShortcut::activated, FullSize_Btn,
                [this] { ClickIfOffered(FullSize_Btn); });
    }
    SetTabOrder();
}

void Main::SetTabOrder() {
    // The left column top to bottom, each place left to right, then the team panels by slot.
    std::vector<QWidget*> order = {ShowRules_Btn,     FullSize_Btn,  IncTime_Btn,   DecTime_Btn,
                                   TimeManage_UpDown, PrevField_Btn, NextField_Btn, CustomMsg_Btn,
                                   CustomMsg_TextBox, Game_Btn,      PauseGame_Btn};
    for (size_t slot = 0; slot < Teams_TextBox.size(); ++slot) {
        order.push_back(Teams_TextBox[slot]);
        for (QPushButton* button : Teams_Buttons[slot])
            order.push_back(button);
    }
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace pelunda
