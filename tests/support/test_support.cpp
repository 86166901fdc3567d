#include "support/test_support.h"

#include <QTest>
#include <QTimer>

namespace pelunda::testing {

bool Seen(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->isHidden())
            return false;
        if (w->isWindow())
            break;
    }
    return true;
}

void Click(QPushButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Seen(button)) << "clicked a hidden button " << button->objectName().toStdString();
    ASSERT_TRUE(button->isEnabled()) << "clicked a disabled button";
    QTest::mouseClick(button, Qt::LeftButton);
}

void TypeInto(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Seen(box));
    box->setFocus();
    box->selectAll();
    box->insert(text);
}

void MainFixture::SetUp() {
    Build();
}

void MainFixture::TearDown() {
    if (main)
        main->JoinBoardThread();
    main.reset();
}

void MainFixture::Build(BoardSet set) {
    if (main)
        main->JoinBoardThread();
    main.reset();
    state = GameState{};
    main = std::make_unique<Main>(state, std::move(set));
    main->resize(1600, 900);
    main->show();
}

QPushButton* MainFixture::TeamButton(int slot, int k) {
    return Button(QStringLiteral("Team%1_%2_Btn").arg(slot).arg(k));
}

QLineEdit* MainFixture::NameBox(int slot) {
    return Find<QLineEdit>(main.get(), QStringLiteral("Teams_TB_%1").arg(slot));
}

QSpinBox* MainFixture::Spinner() {
    return Find<QSpinBox>(main.get(), QStringLiteral("TimeManage_UpDown"));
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
    main->JoinBoardThread();
}

int MainFixture::RunAnimation(int maxTicks) {
    auto* timer = main->findChild<QTimer*>(QStringLiteral("TeamTimer"));
    int ticks = 0;
    while (timer->isActive() && ticks < maxTicks) {
        main->TeamTimer_Tick();
        ++ticks;
    }
    return ticks;
}

}  // namespace pelunda::testing
