/*
 * Builds the program over the fixture's state and works its controls. Build goes through Make, and
 * Make first calls Drop, so a test can rebuild midway. Registration types into a slot's box and
 * clicks that slot's button 0; StartWith does this for each slot, sets the minutes and clicks the
 * start button. The pointers game, board and control are borrowed from program and are null after
 * Drop.
 */
#include "support/test_support.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>

namespace pelunda::testing {

bool Seen(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
        // An owned window is shown on its own, so the parents beyond it do not count.
        if (w->isWindow())
            break;
    }
    return true;
}

void Click(QPushButton* button) {
    ASSERT_NE(button, nullptr);
    // A failed ASSERT returns from this function only; the caller carries on.
    ASSERT_TRUE(Seen(button)) << "clicked a hidden button " << button->objectName().toStdString();
    ASSERT_TRUE(button->isEnabled()) << "clicked a disabled button";
    QTest::mouseClick(button, Qt::LeftButton);
}

void TypeInto(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Seen(box));
    box->setFocus();
    box->selectAll();
    // insert() replaces the selection, so the old text goes in the same edit.
    box->insert(text);
}

void MainFixture::SetUp() {
    Build();
}

void MainFixture::TearDown() {
    Drop();
}

void MainFixture::Drop() {
    // Joined first, while the board pointer is still valid.
    if (board != nullptr)
        board->JoinBoardThread();
    program.reset();
    game = nullptr;
    board = nullptr;
    control = nullptr;
}

void MainFixture::Make(BoardSet set) {
    // The old program was given this same state object, so it goes before the state is reset.
    Drop();
    state = GameState{};
    program = std::make_unique<Program>(state, std::move(set));
    game = &program->Model();
    board = &program->Board();
    control = &program->Control();
}

void MainFixture::Build(BoardSet set) {
    Make(std::move(set));
    board->resize(1600, 900);
    board->show();
}

void MainFixture::RunToTheEnd() {
    QTimer::singleShot(5000, [] { std::_Exit(3); });
    const int status = QApplication::exec();
    // std::exit does not destroy the fixture's members, so the program is torn down by hand.
    Drop();
    std::exit(status);
}

QPushButton* MainFixture::TeamButton(int slot, int k) {
    return Button(QStringLiteral("Team%1_%2_Btn").arg(slot).arg(k));
}

QLineEdit* MainFixture::NameBox(int slot) {
    return Find<QLineEdit>(board, QStringLiteral("Teams_TB_%1").arg(slot));
}

QSpinBox* MainFixture::Spinner() {
    return Find<QSpinBox>(board, QStringLiteral("TimeManage_UpDown"));
}

void MainFixture::Register(int slot, const QString& name) {
    TypeInto(NameBox(slot), name);
    Click(TeamButton(slot, 0));
}

void MainFixture::SetMinutes(int minutes) {
    Spinner()->setValue(minutes);
}

void MainFixture::StartWith(std::initializer_list<int> slotList, int minutes) {
    for (int slot : slotList)
        Register(slot, QStringLiteral("Команда %1").arg(slot));
    SetMinutes(minutes);
    ASSERT_EQ(Button("Game_Btn")->text(), QStringLiteral("Начать игру"));
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
}

int RunAnimationOf(Game& game, int maxTicks) {
    int ticks = 0;
    // A result equal to maxTicks may mean that the limit stopped the loop; Animating() tells.
    while (game.Animating() && ticks < maxTicks) {
        game.AnimationTick();
        ++ticks;
    }
    return ticks;
}

}  // namespace pelunda::testing
