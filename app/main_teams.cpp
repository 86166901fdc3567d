// What the handlers share about one team: its name, the opening of its messages, its buttons.

#include <QLabel>
#include <QPushButton>

#include "app/main_window.h"

namespace pelunda {

QString Main::TeamName(int t) const {
    return Teams_Label[static_cast<size_t>(t)]->text();
}

QString Main::TeamNotice(int t, const QString& tail) const {
    return QStringLiteral("Команда «") + TeamName(t) + tail;
}

void Main::HideTeamButtons(int t) {
    for (QPushButton* button : Teams_Buttons[static_cast<size_t>(t)])
        button->hide();
}

}  // namespace pelunda
