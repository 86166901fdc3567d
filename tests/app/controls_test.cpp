// Every control of both windows as built: its panel, cell, span, margin, caption and
// visibility; the team slots' colours, names and panels; the look; and what each control is
// wired to.

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app_fixture.h"
#include "render/readable_text.h"
#include "widgets/border_label.h"
#include "widgets/elided_label.h"
#include "widgets/looks.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

QString CaptionOf(const QWidget* widget) {
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (auto* spinner = qobject_cast<const QSpinBox*>(widget))
        return spinner->text();
    return QString();
}

struct CellCase {
    const char* control;
    const char* panel;
    int column;
    int row;
    int columnSpan;
    int rowSpan;
    QMargins margins;
    const char* caption;  // nullptr: the control shows no text
    bool shown;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.control;
}

class FixedControls : public AppFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(FixedControls, SitInTheirCellWithTheirCaptionAndVisibility) {
    // Each fixed control sits in its panel's cell with its span and margin, shows its caption,
    // and is shown or hidden as built.
    const CellCase& c = GetParam();
    QWidget* widget = Control(c.control);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->parentWidget(), nullptr);
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromUtf8(c.panel));
    const TableLayout* table = TableOf(widget);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ColumnOf(widget), c.column);
    EXPECT_EQ(table->RowOf(widget), c.row);
    EXPECT_EQ(table->ColumnSpanOf(widget), c.columnSpan);
    EXPECT_EQ(table->RowSpanOf(widget), c.rowSpan);
    EXPECT_EQ(table->ItemMarginsOf(widget), c.margins);
    if (c.caption != nullptr) {
        EXPECT_EQ(CaptionOf(widget), QString::fromUtf8(c.caption));
    }
    EXPECT_EQ(!widget->isHidden(), c.shown);
}

const QMargins kBoxMargins(10, 5, 10, 3);

INSTANTIATE_TEST_SUITE_P(
    BothWindows, FixedControls,
    ::testing::Values(
        // The board window.
        CellCase{"Notification_Label", "GameBoard_Grid", 0, 0, 1, 1, kLabelMargins, "Пелунда",
                 true},
        CellCase{"Time_Label", "GameBoard_Grid", 1, 0, 1, 1, kLabelMargins, "Команды", true},
        CellCase{"GameBoard_PictureBox", "GameBoard_Grid", 0, 1, 1, 10, kControlMargins, nullptr,
                 true},
        // The control window's five places.
        CellCase{"ShowRules_Btn", "ControlForm_Grid", 0, 0, 1, 1, kControlMargins,
                 "Показать\nправила игры", true},
        CellCase{"FullSize_Btn", "ControlForm_Grid", 0, 1, 1, 1, kControlMargins,
                 "Полноэкранный режим\nокна игры", true},
        CellCase{"TimeManage_Grid", "ControlForm_Grid", 0, 2, 1, 1, kControlMargins, nullptr, true},
        CellCase{"ChooseField_Grid", "ControlForm_Grid", 0, 3, 1, 1, kControlMargins, nullptr,
                 true},
        CellCase{"CustomMsg_Grid", "ControlForm_Grid", 0, 3, 1, 1, kControlMargins, nullptr, false},
        CellCase{"GameControl_Grid", "ControlForm_Grid", 0, 4, 1, 1, kControlMargins, nullptr,
                 true},
        // Game length and time changes.
        CellCase{"TimeManage_Label", "TimeManage_Grid", 0, 0, 2, 1, kLabelMargins,
                 "Длительность\n(в минутах)", true},
        CellCase{"IncTime", "TimeManage_Grid", 0, 0, 1, 1, kControlMargins, "Добавить\nвремя",
                 false},
        CellCase{"DecTime", "TimeManage_Grid", 1, 0, 1, 1, kControlMargins, "Отнять\nвремя", false},
        CellCase{"TimeManage_UpDown", "TimeManage_Grid", 2, 0, 1, 1, kControlMargins, "0", true},
        // Board choice.
        CellCase{"PrevField_Btn", "ChooseField_Grid", 0, 0, 1, 1, kControlMargins, "\u276E", false},
        CellCase{"ChooseField_Label", "ChooseField_Grid", 1, 0, 1, 1, kLabelMargins, "Выбор\nполя",
                 true},
        CellCase{"NextField_Btn", "ChooseField_Grid", 2, 0, 1, 1, kControlMargins, "\u276F", true},
        // The host's message.
        CellCase{"CustomMsg_Btn", "CustomMsg_Grid", 0, 0, 1, 1, kControlMargins,
                 "Напишите текст для вывода на экран:", true},
        CellCase{"CustomMsg_TextBox", "CustomMsg_Grid", 0, 1, 1, 1, kBoxMargins, "", true},
        // Start, finish and pause.
        CellCase{"Game_Btn", "GameControl_Grid", 0, 0, 2, 1, kControlMargins,
                 "Для старта введите\nкоманды и длительность", true},
        CellCase{"PauseGame_Btn", "GameControl_Grid", 1, 0, 1, 1, kControlMargins, "Пауза игры",
                 false}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.control); });

class Controls : public AppFixture {};

TEST_F(Controls, PanelsAreTheirTablesWithTheirTracks) {
    // The two windows' grids and the four sub-panels are tables with their tracks: counts of
    // columns and rows.
    struct Panel {
        const char* name;
        int columns;
        int rows;
    };
    for (const Panel& p : {Panel{"GameBoard_Grid", 2, 11}, Panel{"ControlForm_Grid", 3, 5},
                           Panel{"ChooseField_Grid", 3, 1}, Panel{"TimeManage_Grid", 3, 1},
                           Panel{"CustomMsg_Grid", 1, 2}, Panel{"GameControl_Grid", 2, 1},
                           Panel{"Teams_Grids_7", 5, 2}}) {
        SCOPED_TRACE(p.name);
        auto* panel = Find<TablePanel>(board, QString::fromUtf8(p.name));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Table()->ColumnCount(), p.columns);
        EXPECT_EQ(panel->Table()->RowCount(), p.rows);
    }
}

struct SlotLook {
    QColor color;
    const char* name;
};

const std::array<SlotLook, kTeamSlots> kSlots = {{
    {QColor(128, 128, 128), "Серый"},
    {QColor(139, 69, 19), "Коричневый"},
    {QColor(205, 92, 92), "Красный"},
    {QColor(255, 140, 0), "Оранжевый"},
    {QColor(50, 205, 50), "Зеленый"},
    {QColor(0, 100, 0), "Темно-зеленый"},
    {QColor(0, 0, 255), "Синий"},
    {QColor(0, 191, 255), "Голубой"},
    {QColor(148, 0, 211), "Фиолетовый"},
    {QColor(255, 105, 180), "Розовый"},
}};

TEST_F(Controls, TeamPanelsFillTheRightColumnsInSlotColours) {
    // Slot i's panel sits at (i / 5 + 1, i mod 5), painted in the slot colour, with its name box
    // above one full-width "Введите название команды" and four hidden buttons.
    ResizeClient(ControlWindow(), QSize(1000, 550));
    const QImage face = ControlWindow()->grab().toImage();
    const char* captions[5] = {"Введите название команды", "2", "3", "Удалить", "\u2014"};
    const int spans[5] = {5, 1, 1, 2, 1};
    for (int i = 0; i < kTeamSlots; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const QString digit = QString::number(i);
        QWidget* panel = Control(QStringLiteral("Teams_Grids_") + digit);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parentWidget()->objectName(), QStringLiteral("ControlForm_Grid"));
        EXPECT_EQ(TableOf(panel)->ColumnOf(panel), i / 5 + 1);
        EXPECT_EQ(TableOf(panel)->RowOf(panel), i % 5);
        EXPECT_EQ(TableOf(panel)->ItemMarginsOf(panel), kControlMargins);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->palette().color(QPalette::Window), kSlots[i].color);
        // Inside the name box's margin the panel's own face shows.
        EXPECT_EQ(face.pixelColor(InWindow(panel).topLeft() + QPoint(2, 2)), kSlots[i].color);

        QLineEdit* box = NameBox(i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), panel);
        EXPECT_EQ(TableOf(box)->ColumnOf(box), 0);
        EXPECT_EQ(TableOf(box)->RowOf(box), 0);
        EXPECT_EQ(TableOf(box)->ColumnSpanOf(box), 5);
        EXPECT_EQ(TableOf(box)->ItemMarginsOf(box), kBoxMargins);
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(box->isVisible());

        auto* label = Find<QLabel>(board, QStringLiteral("Teams_Label_") + digit);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(TableOf(label)->ColumnOf(label), 0);
        EXPECT_EQ(TableOf(label)->RowOf(label), 0);
        EXPECT_EQ(TableOf(label)->ColumnSpanOf(label), 5);
        EXPECT_EQ(TableOf(label)->ItemMarginsOf(label), kLabelMargins);
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_TRUE(label->isHidden());

        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE("button " + std::to_string(k));
            QPushButton* button = TeamButton(i, k);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->parentWidget(), panel);
            EXPECT_EQ(TableOf(button)->ColumnOf(button), k);
            EXPECT_EQ(TableOf(button)->RowOf(button), 1);
            EXPECT_EQ(TableOf(button)->ColumnSpanOf(button), spans[k]);
            EXPECT_EQ(TableOf(button)->ItemMarginsOf(button), QMargins(10, 3, 10, 5));
            EXPECT_EQ(button->text(), QString::fromUtf8(captions[k]));
            EXPECT_EQ(button->isVisible(), k == 0);
        }
    }
}

TEST_F(Controls, ResultLabelsAreSolidSlotColouredBlocksNamedInReadableText) {
    // Slot i's result label sits at (1, i + 1) of the board window: a block of the slot colour,
    // frame and face alike, with the colour name in white where white reads on it (4.5:1),
    // near-black elsewhere.
    ResizeClient(board, QSize(1600, 900));
    const QImage boardImage = board->grab().toImage();
    for (int i = 0; i < kTeamSlots; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        auto* label = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_%1").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget()->objectName(), QStringLiteral("GameBoard_Grid"));
        EXPECT_EQ(TableOf(label)->ColumnOf(label), 1);
        EXPECT_EQ(TableOf(label)->RowOf(label), i + 1);
        EXPECT_EQ(TableOf(label)->ItemMarginsOf(label), kLabelMargins);
        EXPECT_EQ(label->text(), QString::fromUtf8(kSlots[i].name));
        EXPECT_EQ(label->BackColor(), kSlots[i].color);
        EXPECT_EQ(label->BorderColor, kSlots[i].color);
        EXPECT_EQ(label->BorderWidth, 10);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), ReadableTextOn(kSlots[i].color));
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(label->isVisible());
        const QRect r = InWindow(label);
        for (QPoint p : {r.topLeft(), r.topLeft() + QPoint(15, 15), r.bottomRight(),
                         QPoint(r.center().x(), r.top() + 1)}) {
            EXPECT_EQ(boardImage.pixelColor(p), kSlots[i].color) << p.x() << "," << p.y();
        }
    }
}

TEST_F(Controls, PlacesStartEmpty) {
    // Every slot starts as (its own number, place 11).
    for (int i = 0; i < kTeamSlots; ++i) {
        EXPECT_EQ(state.Teams_Places[static_cast<size_t>(i)].team, i);
        EXPECT_EQ(state.Teams_Places[static_cast<size_t>(i)].place, 11);
    }
}

TEST_F(Controls, TwoLineCaptionsShowOnTwoLines) {
    // A caption with a line break is drawn as two lines: the button is as tall as two.
    for (const char* name : {"ShowRules_Btn", "FullSize_Btn", "Game_Btn"}) {
        QPushButton* button = Button(QString::fromUtf8(name));
        const QFontMetrics metrics(button->font());
        EXPECT_GE(button->sizeHint().height(), 2 * metrics.height()) << name;
    }
}

TEST_F(Controls, ButtonsAreFlatWithSolidWhiteBorders) {
    // Window buttons have a 4 px white border, team buttons 2 px, and no face of their own: the
    // window's or the panel's colour shows inside the border; label text is white.
    ResizeClient(ControlWindow(), QSize(1000, 550));
    const QImage face = ControlWindow()->grab().toImage();
    struct Border {
        QPushButton* button;
        int width;
        QColor inside;
    };
    for (const Border& b : {Border{Button(QStringLiteral("ShowRules_Btn")), 4, kDesktopColor},
                            Border{Button(QStringLiteral("NextField_Btn")), 4, kDesktopColor},
                            Border{TeamButton(0, 0), 2, kSlots[0].color},
                            Border{TeamButton(6, 0), 2, kSlots[6].color}}) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_TRUE(b.button->isFlat());
        const QRect r = InWindow(b.button);
        // Along the left edge at a quarter of the height, and along the top at a tenth of the
        // width: clear of the centred caption.
        const int y = r.top() + r.height() / 4;
        const int x = r.left() + r.width() / 10;
        for (int d = 0; d < b.width; ++d) {
            EXPECT_EQ(face.pixelColor(r.left() + d, y), QColor(Qt::white)) << "left " << d;
            EXPECT_EQ(face.pixelColor(x, r.top() + d), QColor(Qt::white)) << "top " << d;
            EXPECT_EQ(face.pixelColor(r.right() - d, y), QColor(Qt::white)) << "right " << d;
            EXPECT_EQ(face.pixelColor(x, r.bottom() - d), QColor(Qt::white)) << "bottom " << d;
        }
        EXPECT_EQ(face.pixelColor(r.left() + b.width, y), b.inside);
        EXPECT_EQ(face.pixelColor(x, r.top() + b.width), b.inside);
    }
    for (const char* name :
         {"Notification_Label", "Time_Label", "TimeManage_Label", "ChooseField_Label"}) {
        EXPECT_EQ(Label(QString::fromUtf8(name))->palette().color(QPalette::WindowText),
                  QColor(Qt::white))
            << name;
    }
}

TEST_F(Controls, ButtonsShadeQuietlyUnderTheMouseAndWhilePressed) {
    // Under the mouse and while pressed a button's face changes visibly but quietly, by 10 to
    // 80 in a channel, differently for the two; white captions stay readable on window buttons.
    ResizeClient(ControlWindow(), QSize(1000, 550));
    struct Face {
        QPushButton* button;
        QColor plain;
    };
    for (const Face& f :
         {Face{Button(QStringLiteral("ShowRules_Btn")), kDesktopColor},
          Face{TeamButton(0, 0), kSlots[0].color}, Face{TeamButton(9, 0), kSlots[9].color}}) {
        SCOPED_TRACE(f.button->objectName().toStdString());
        const QPoint inside = InWindow(f.button).topLeft() + QPoint(8, 8);
        QColor looks[2];
        for (int look = 0; look < 2; ++look) {
            QWindow* window = ControlWindow()->windowHandle();
            if (look == 0)
                QTest::mouseMove(window, InWindow(f.button).center());
            if (look == 1)
                f.button->setDown(true);
            const QColor shaded = ControlWindow()->grab().toImage().pixelColor(inside);
            looks[look] = shaded;
            f.button->setDown(false);
            QTest::mouseMove(window, QPoint(1, 1));  // off every button
            const int change = std::max({std::abs(shaded.red() - f.plain.red()),
                                         std::abs(shaded.green() - f.plain.green()),
                                         std::abs(shaded.blue() - f.plain.blue())});
            EXPECT_GE(change, 10) << (look == 0 ? "hover" : "pressed");
            EXPECT_LE(change, 80) << (look == 0 ? "hover" : "pressed");
            if (f.plain == kDesktopColor) {
                EXPECT_GE(ContrastRatio(Qt::white, shaded), 4.5);
            }
        }
        EXPECT_NE(looks[0], looks[1]);
        EXPECT_EQ(ControlWindow()->grab().toImage().pixelColor(inside), f.plain);
    }
}

TEST_F(Controls, ArrowsShowDifferentChevronsTheirFontHas) {
    // The board arrows show two different chevrons that their font can draw.
    QPushButton* previous = Button(QStringLiteral("PrevField_Btn"));
    QPushButton* next = Button(QStringLiteral("NextField_Btn"));
    EXPECT_NE(previous->text(), next->text());
    for (QPushButton* arrow : {previous, next}) {
        ASSERT_EQ(arrow->text().size(), 1);
        EXPECT_TRUE(QFontMetrics(arrow->font()).inFont(arrow->text()[0]));
    }
}

TEST_F(Controls, HiddenMoveButtonsCannotBeClickedBeforeTheStart) {
    // Before the start a click anywhere in a panel's button row lands on button 0: the move
    // buttons 1, 2 and 4 are hidden and take no room.
    ResizeClient(ControlWindow(), QSize(1000, 550));
    for (int i = 0; i < kTeamSlots; ++i) {
        QWidget* panel = Control(QStringLiteral("Teams_Grids_%1").arg(i));
        for (int k : {1, 2, 4}) {
            EXPECT_TRUE(TeamButton(i, k)->isHidden());
            const QPoint cellCentre(panel->width() * (2 * k + 1) / 10, panel->height() * 3 / 4);
            EXPECT_EQ(panel->childAt(cellCentre), TeamButton(i, 0)) << i << "," << k;
        }
    }
}

TEST_F(Controls, SpinnerStepsByFiveWithinZeroTo180) {
    // Before the start the spinner steps by 5 and never leaves 0..180, typed or stepped.
    QSpinBox* spinner = Spinner();
    EXPECT_EQ(spinner->value(), 0);
    EXPECT_EQ(spinner->singleStep(), 5);
    spinner->stepBy(-1);
    EXPECT_EQ(spinner->value(), 0);
    spinner->stepBy(1);
    EXPECT_EQ(spinner->value(), 5);
    spinner->stepBy(3);
    EXPECT_EQ(spinner->value(), 20);
    spinner->setValue(175);
    spinner->stepBy(1);
    EXPECT_EQ(spinner->value(), 180);
    spinner->stepBy(1);
    EXPECT_EQ(spinner->value(), 180);
    spinner->stepBy(-100);
    EXPECT_EQ(spinner->value(), 0);

    auto* editor = spinner->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    spinner->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("999"));
    spinner->interpretText();
    EXPECT_GE(spinner->value(), 0);
    EXPECT_LE(spinner->value(), 180);
    EXPECT_NE(spinner->text(), QStringLiteral("999"));
    spinner->setValue(-5);
    EXPECT_EQ(spinner->value(), 0);
}

TEST_F(Controls, ErasedSpinnerTextIsNoLengthUntilTheNumberShowsAgain) {
    // While the host has erased the spinner's text no length counts, before the start and
    // during the game; when the spinner shows its number again the captions follow it.
    QSpinBox* spinner = Spinner();
    QPushButton* gameButton = Button(QStringLiteral("Game_Btn"));
    auto erase = [&] {
        spinner->setFocus();
        spinner->selectAll();
        QTest::keyClick(spinner, Qt::Key_Backspace);
        ASSERT_TRUE(spinner->cleanText().isEmpty());
    };
    Register(0, QStringLiteral("Совы"));
    SetMinutes(10);
    ASSERT_EQ(gameButton->text(), QStringLiteral("Начать игру"));
    erase();
    EXPECT_EQ(gameButton->text(), QStringLiteral("Для старта введите\nдлительность"));
    QTest::keyClick(spinner, Qt::Key_Return);  // the spinner writes 10 back
    EXPECT_EQ(spinner->text(), QStringLiteral("10"));
    EXPECT_EQ(gameButton->text(), QStringLiteral("Начать игру"));

    Click(gameButton);
    board->JoinBoardThread();
    SetMinutes(5);
    QPushButton* more = Button(QStringLiteral("IncTime"));
    QPushButton* less = Button(QStringLiteral("DecTime"));
    ASSERT_EQ(more->text(), QStringLiteral("Добавить\nвремя"));
    erase();
    EXPECT_EQ(more->text(), QStringLiteral("Нельзя\nдобавить"));
    EXPECT_EQ(less->text(), QStringLiteral("Нельзя\nотнять"));
    more->setFocus();  // leaving the spinner writes 5 back
    EXPECT_EQ(spinner->text(), QStringLiteral("5"));
    EXPECT_EQ(more->text(), QStringLiteral("Добавить\nвремя"));
    EXPECT_EQ(less->text(), QStringLiteral("Отнять\nвремя"));
}

TEST_F(Controls, EveryShownControlReachesItsHandler) {
    // Each control, used as the host would, sets off its own handler: one visible effect each.
    QPushButton* save = TeamButton(0, 0);
    TypeInto(NameBox(0), QStringLiteral("Альфа"));
    EXPECT_EQ(save->text(), QStringLiteral("Сохранить"));  // name box -> its text handler
    Click(save);
    EXPECT_EQ(Label(QStringLiteral("TeamsRes_Label_0"))->text(), QStringLiteral("Альфа"));
    Click(TeamButton(0, 3));  // "Удалить"
    EXPECT_EQ(Label(QStringLiteral("TeamsRes_Label_0"))->text(), QStringLiteral("Серый"));

    QPushButton* gameButton = Button(QStringLiteral("Game_Btn"));
    Spinner()->setValue(5);  // spinner value -> start caption
    EXPECT_EQ(gameButton->text(), QStringLiteral("Для старта введите\nкоманды"));
    Spinner()->setFocus();
    Spinner()->selectAll();
    QTest::keyClick(Spinner(), Qt::Key_Backspace);  // spinner text -> start caption
    EXPECT_EQ(gameButton->text(), QStringLiteral("Для старта введите\nкоманды и длительность"));

    Click(Button(QStringLiteral("NextField_Btn")));
    EXPECT_EQ(state.fieldChosen, 1);
    Click(Button(QStringLiteral("PrevField_Btn")));
    EXPECT_EQ(state.fieldChosen, 0);
    Click(Button(QStringLiteral("ShowRules_Btn")));
    EXPECT_EQ(Button(QStringLiteral("ShowRules_Btn"))->text(),
              QStringLiteral("Показать\nигровое поле"));
    Click(Button(QStringLiteral("FullSize_Btn")));
    EXPECT_EQ(Button(QStringLiteral("FullSize_Btn"))->text(),
              QStringLiteral("Выйти из\nполноэкранного режима"));

    auto* gameTimer = (&game->ClockTimer());
    auto* teamTimer = (&game->AnimationTimer());
    StartWith({0}, 10);
    EXPECT_TRUE(gameTimer->isActive());
    Click(TeamButton(0, 1));  // "2": attached at construction
    EXPECT_TRUE(teamTimer->isActive());
    RunAnimation();
    Click(TeamButton(0, 0));  // "1": attached at the start
    EXPECT_TRUE(teamTimer->isActive());
    RunAnimation();

    Click(Button(QStringLiteral("PauseGame_Btn")));
    EXPECT_FALSE(gameTimer->isActive());
    Click(Button(QStringLiteral("PauseGame_Btn")));
    EXPECT_TRUE(gameTimer->isActive());

    Spinner()->setValue(2);
    const int64_t time = state.Time;
    Click(Button(QStringLiteral("IncTime")));
    EXPECT_EQ(state.Time, time + 120);
    Click(Button(QStringLiteral("DecTime")));
    EXPECT_EQ(state.Time, time);

    auto* message = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    TypeInto(message, QStringLiteral("Перерыв пять минут"));
    EXPECT_EQ(Button(QStringLiteral("CustomMsg_Btn"))->text(),
              QStringLiteral("Вывести сообщение на экран"));
    Click(Button(QStringLiteral("CustomMsg_Btn")));
    EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->text(),
              QStringLiteral("Перерыв пять минут"));

    Click(gameButton);  // "Закончить игру"
    EXPECT_EQ(gameButton->text(), QStringLiteral("Выход"));
    EXPECT_FALSE(gameTimer->isActive());
}

}  // namespace
}  // namespace pelunda::testing
