#pragma once
// The captions and texts that carry the game's state, or that more than one place shows. A
// handler compares a caption with these to know what its control stands for now, so each is
// written once: a second copy that drifts would break a phase change without a sound.

#include <QString>

namespace pelunda {

// CustomMsg_Btn: its first caption, then the caption of a written box and of an empty one.
inline const QString kMessagePrompt = QStringLiteral("Напишите текст для вывода на экран:");
inline const QString kSendMessage = QStringLiteral("Вывести сообщение на экран");
inline const QString kMessageEmpty =
    QStringLiteral("Напишите текст в поле ниже,\nчтобы вывести его на экран");
// The host's window, once a run, when the sound cues find no working sound output.
inline const QString kNoSoundLine =
    QStringLiteral("Звук не работает: не найдено звуковое устройство. Игра идёт без звука.");
// CustomMsg_TextBox, empty after a message sent during a pause: %1 is the message.
inline const QString kMessageAfterPause = QStringLiteral("Покажем после паузы: «%1»");

// Game_Btn: what the start still needs, then start, finish and exit.
inline const QString kNeedTeamsAndLength =
    QStringLiteral("Для старта введите\nкоманды и длительность");
inline const QString kNeedTeams = QStringLiteral("Для старта введите\nкоманды");
inline const QString kNeedLength = QStringLiteral("Для старта введите\nдлительность");
inline const QString kStartGame = QStringLiteral("Начать игру");
inline const QString kFinishGame = QStringLiteral("Закончить игру");
inline const QString kExit = QStringLiteral("Выход");

// PauseGame_Btn.
inline const QString kPause = QStringLiteral("Пауза игры");
inline const QString kResume = QStringLiteral("Продолжить игру");

// ShowRules_Btn.
inline const QString kShowRules = QStringLiteral("Показать\nправила игры");
inline const QString kShowBoard = QStringLiteral("Показать\nигровое поле");
inline const QString kRulesBlocked = QStringLiteral("Во время хода нельзя\nпоказать правила игры");

// FullSize_Btn.
inline const QString kEnterFullScreen = QStringLiteral("Полноэкранный режим\nокна игры");
inline const QString kLeaveFullScreen = QStringLiteral("Выйти из\nполноэкранного режима");

// The time buttons during the game.
inline const QString kCanAdd = QStringLiteral("Добавить\nвремя");
inline const QString kCannotAdd = QStringLiteral("Нельзя\nдобавить");
inline const QString kCanSubtract = QStringLiteral("Отнять\nвремя");
inline const QString kCannotSubtract = QStringLiteral("Нельзя\nотнять");

// The first and the fourth button of a team panel before the start.
inline const QString kEnterName = QStringLiteral("Введите название команды");
inline const QString kSave = QStringLiteral("Сохранить");
inline const QString kDelete = QStringLiteral("Удалить");

// The board arrows' tooltips and accessible names.
inline const QString kPreviousBoard = QStringLiteral("Предыдущее поле");
inline const QString kNextBoard = QStringLiteral("Следующее поле");

// The program's name: the notification line's first text and the title of a fault report.
inline const QString kProgramName = QStringLiteral("Пелунда");

}  // namespace pelunda
