/*
 * Plays a game through the program's own widgets, found by object name, so a scripted move takes
 * the same path as a click by the host. Setting up a board registers the teams, flips to the
 * board, starts the game and spreads the tokens; only then can moves be started. Animation is
 * ticked by hand where tokens must come to rest.
 */
#include "bench_scene.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>

namespace pelunda::bench {

GameScene::GameScene() : program_(std::make_unique<Program>(state_)) {
    main().show();
}

GameScene::~GameScene() {
    main().JoinBoardThread();
    program_.reset();
}

void GameScene::Resize(int width, int height) {
    main().resize(width, height);
    QCoreApplication::processEvents();
}

QPushButton* GameScene::Button(const QString& name) {
    return main().findChild<QPushButton*>(name);
}

QTimer* GameScene::TeamTimer() {
    return &game().AnimationTimer();
}
QTimer* GameScene::GameTimer() {
    return &game().ClockTimer();
}
QWidget* GameScene::PictureBox() {
    return main().findChild<QWidget*>(QStringLiteral("GameBoard_PictureBox"));
}

bool GameScene::Move(int slot, int button) {
    QPushButton* move = Button(QStringLiteral("Team%1_%2_Btn").arg(slot).arg(button));
    // Checked here because click() ignores a disabled button but still fires on a hidden one.
    if (move == nullptr || move->isHidden() || !move->isEnabled())
        return false;
    move->click();
    return true;
}

void GameScene::RunToRest() {
    // Stops at once if the team timer is already stopped, even with tokens on their way.
    for (int i = 0; i < 1000 && TeamTimer()->isActive(); ++i)
        game().AnimationTick();
}

void GameScene::StartTenTeams(int board) {
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        main()
            .findChild<QLineEdit*>(QStringLiteral("Teams_TB_%1").arg(slot))
            ->setText(QStringLiteral("Команда %1").arg(slot));
        Button(QStringLiteral("Team%1_0_Btn").arg(slot))->click();
    }
    // Flips forward only, fieldChosen being zero-based: from 0, board 4 takes three clicks; from
    // 3, none.
    for (int k = state_.fieldChosen + 1; k < board; ++k)
        Button(QStringLiteral("NextField_Btn"))->click();
    main().findChild<QSpinBox*>(QStringLiteral("TimeManage_UpDown"))->setValue(45);
    Button(QStringLiteral("Game_Btn"))->click();
    main().JoinBoardThread();
    QCoreApplication::processEvents();
    // Two on point 2, three on point 3, one on point 4, four stay on point 1.
    const int spread[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};
    for (const auto& [slot, button] : spread) {
        if (Move(slot, button))
            RunToRest();
    }
}

void GameScene::StartThreeMoves() {
    StartMoves(3);
}

void GameScene::StartMoves(int count) {
    if (count == 1) {
        Move(6, 2);
        return;
    }
    Move(6, 2);
    Move(7, 1);
    Move(8, 2);
    // Any count above 3 moves all the remaining slots, so 4 acts like 10.
    for (int slot = 0; slot < kTeamSlots && count > 3; ++slot) {
        if (slot < 6 || slot > 8)
            Move(slot, 1 + slot % 2);
    }
}

}  // namespace pelunda::bench
