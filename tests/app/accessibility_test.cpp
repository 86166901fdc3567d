// What a screen reader hears: every control of both windows has a name in every phase, a
// control that shows no words is named by its purpose, and a button's name is its caption as
// the caption changes.

#include <QAbstractSpinBox>
#include <QAccessible>
#include <vector>

#include "app_fixture.h"

namespace pelunda::testing {
namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

class Accessibility : public AppFixture {
  protected:
    // Every control the host or the room sees in a window: the layout panels that only arrange
    // other controls and the spinner's inner editor are parts, not controls of their own.
    std::vector<QWidget*> SeenControls(QWidget* window) {
        std::vector<QWidget*> controls;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!Seen(w) || w->window() != window)
                continue;
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr)
                continue;
            const bool layoutPanel = dynamic_cast<TablePanel*>(w) != nullptr &&
                                     !w->objectName().startsWith(QStringLiteral("Teams_Grids_"));
            if (!layoutPanel)
                controls.push_back(w);
        }
        return controls;
    }
    void ExpectEveryControlNamed() {
        // At least the left column's controls, and the message line, clock and picture.
        const std::pair<QWidget*, size_t> windows[] = {{ControlWindow(), 5}, {board, 3}};
        for (const auto& [window, fewest] : windows) {
            const std::vector<QWidget*> controls = SeenControls(window);
            EXPECT_GE(controls.size(), fewest);
            for (QWidget* w : controls) {
                EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty())
                    << w->objectName().toStdString() << " (" << w->metaObject()->className()
                    << ") has no name";
            }
        }
    }
    QString NameOf(const QString& objectName) { return AccessibleName(Control(objectName)); }
};

TEST_F(Accessibility, EveryControlHasANameInEveryPhase) {
    // Set-up, running (with a move made and a message line), paused, and the results.
    {
        SCOPED_TRACE("set-up");
        ExpectEveryControlNamed();
    }
    StartWith({0, 5, 9});
    Click(TeamButton(5, 0));
    RunAnimation();
    {
        SCOPED_TRACE("running");
        ExpectEveryControlNamed();
    }
    Click(Button(QStringLiteral("PauseGame_Btn")));
    {
        SCOPED_TRACE("paused");
        ExpectEveryControlNamed();
    }
    Click(Button(QStringLiteral("PauseGame_Btn")));
    Click(Button(QStringLiteral("Game_Btn")));
    {
        SCOPED_TRACE("finished");
        ExpectEveryControlNamed();
    }
}

TEST_F(Accessibility, ControlsWithoutWordsAreNamedByTheirPurpose) {
    // The name boxes, the team panels, the arrows, the message box and the board picture.
    struct Case {
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {"Teams_TB_0", "Название команды, Серый"},
        {"Teams_TB_5", "Название команды, Темно-зеленый"},
        {"Teams_TB_9", "Название команды, Розовый"},
        {"Teams_Grids_1", "Команда: Коричневый"},
        {"Teams_Grids_7", "Команда: Голубой"},
        {"PrevField_Btn", "Предыдущее поле"},
        {"NextField_Btn", "Следующее поле"},
        {"CustomMsg_TextBox", "Текст сообщения"},
        {"GameBoard_PictureBox", "Игровое поле"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameOf(QString::fromUtf8(c.control)), QString::fromUtf8(c.name)) << c.control;
    }
}

TEST_F(Accessibility, SpinnerIsNamedForWhatItSetsNow) {
    // Before the start it sets the game's length; from the start on, the minutes to add or take.
    EXPECT_EQ(NameOf(QStringLiteral("TimeManage_UpDown")),
              QStringLiteral("Длительность в минутах"));
    StartWith({3});
    EXPECT_EQ(NameOf(QStringLiteral("TimeManage_UpDown")),
              QStringLiteral("Минуты для изменения времени"));
}

TEST_F(Accessibility, ButtonsAndLabelsAreReadByTheirCurrentText) {
    // A caption is a button's state: the name follows it, as a label's name follows its text.
    QPushButton* first = TeamButton(4, 0);
    EXPECT_EQ(AccessibleName(first), QStringLiteral("Введите название команды"));
    TypeInto(NameBox(4), QStringLiteral("Альфа"));
    EXPECT_EQ(AccessibleName(first), QStringLiteral("Сохранить"));
    QPushButton* start = Button(QStringLiteral("Game_Btn"));
    Click(first);
    EXPECT_EQ(AccessibleName(start), start->text());
    EXPECT_EQ(NameOf(QStringLiteral("TeamsRes_Label_4")), QStringLiteral("Альфа"));
    SetMinutes(20);
    Click(start);
    board->JoinBoardThread();
    EXPECT_EQ(AccessibleName(first), QStringLiteral("1"));
    EXPECT_EQ(NameOf(QStringLiteral("Teams_Label_4")), QStringLiteral("Альфа"));
    EXPECT_EQ(NameOf(QStringLiteral("Time_Label")), Label(QStringLiteral("Time_Label"))->text());
}

}  // namespace
}  // namespace pelunda::testing
