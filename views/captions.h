#pragma once
// The captions and texts that carry the game's state, or that more than one place shows. A
// handler compares a caption with these to know what its control stands for now, so each is
// written once: a second copy that drifts would break a phase change without a sound.
//
// Each is the Russian source text of a translated message: a Caption turns into the text of the
// interface's language when it is read, so a view that sets it again after a language change
// shows the new language.

#include "engine/caption.h"

namespace pelunda {

// CustomMsg_Btn: its first caption, then the caption of a written box and of an empty one.
inline constexpr Caption kMessagePrompt{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Напишите текст для вывода на экран:")};
inline constexpr Caption kSendMessage{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Вывести сообщение на экран")};
inline constexpr Caption kMessageEmpty{QT_TRANSLATE_NOOP(
    "pelunda::Captions", "Напишите текст в поле ниже,\nчтобы вывести его на экран")};
// The host's window, once a run, when the sound cues find no working sound output.
inline constexpr Caption kNoSoundLine{QT_TRANSLATE_NOOP(
    "pelunda::Captions", "Звук не работает: не найдено звуковое устройство. Игра идёт без звука.")};
// CustomMsg_TextBox, empty after a message sent during a pause: %1 is the message.
inline constexpr Caption kMessageAfterPause{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Покажем после паузы: «%1»")};

// Game_Btn: what the start still needs, then start, finish and exit.
inline constexpr Caption kNeedTeamsAndLength{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Для старта введите\nкоманды и длительность")};
inline constexpr Caption kNeedTeams{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Для старта введите\nкоманды")};
inline constexpr Caption kNeedLength{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Для старта введите\nдлительность")};
inline constexpr Caption kStartGame{QT_TRANSLATE_NOOP("pelunda::Captions", "Начать игру")};
inline constexpr Caption kFinishGame{QT_TRANSLATE_NOOP("pelunda::Captions", "Закончить игру")};
inline constexpr Caption kExit{QT_TRANSLATE_NOOP("pelunda::Captions", "Выход")};

// PauseGame_Btn.
inline constexpr Caption kPause{QT_TRANSLATE_NOOP("pelunda::Captions", "Пауза игры")};
inline constexpr Caption kResume{QT_TRANSLATE_NOOP("pelunda::Captions", "Продолжить игру")};

// ShowRules_Btn.
inline constexpr Caption kShowRules{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Показать\nправила игры")};
inline constexpr Caption kShowBoard{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Показать\nигровое поле")};
inline constexpr Caption kRulesBlocked{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Во время хода нельзя\nпоказать правила игры")};

// FullSize_Btn.
inline constexpr Caption kEnterFullScreen{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Полноэкранный режим\nокна игры")};
inline constexpr Caption kLeaveFullScreen{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Выйти из\nполноэкранного режима")};

// The time buttons during the game.
inline constexpr Caption kCanAdd{QT_TRANSLATE_NOOP("pelunda::Captions", "Добавить\nвремя")};
inline constexpr Caption kCannotAdd{QT_TRANSLATE_NOOP("pelunda::Captions", "Нельзя\nдобавить")};
inline constexpr Caption kCanSubtract{QT_TRANSLATE_NOOP("pelunda::Captions", "Отнять\nвремя")};
inline constexpr Caption kCannotSubtract{QT_TRANSLATE_NOOP("pelunda::Captions", "Нельзя\nотнять")};

// The first and the fourth button of a team panel before the start.
inline constexpr Caption kEnterName{
    QT_TRANSLATE_NOOP("pelunda::Captions", "Введите название команды")};
inline constexpr Caption kSave{QT_TRANSLATE_NOOP("pelunda::Captions", "Сохранить")};
inline constexpr Caption kDelete{QT_TRANSLATE_NOOP("pelunda::Captions", "Удалить")};

// The board arrows' tooltips and accessible names.
inline constexpr Caption kPreviousBoard{QT_TRANSLATE_NOOP("pelunda::Captions", "Предыдущее поле")};
inline constexpr Caption kNextBoard{QT_TRANSLATE_NOOP("pelunda::Captions", "Следующее поле")};

// The program's name: the notification line's first text and the title of a fault report.
inline constexpr Caption kProgramName{QT_TRANSLATE_NOOP("pelunda::Captions", "Пелунда")};

// Every named caption, for the check that each has a translation.
inline constexpr const Caption* kNamedCaptions[] = {
    &kMessagePrompt, &kSendMessage,  &kMessageEmpty,    &kNeedTeamsAndLength,
    &kNeedTeams,     &kNeedLength,   &kStartGame,       &kFinishGame,
    &kExit,          &kPause,        &kResume,          &kShowRules,
    &kShowBoard,     &kRulesBlocked, &kEnterFullScreen, &kLeaveFullScreen,
    &kCanAdd,        &kCannotAdd,    &kCanSubtract,     &kCannotSubtract,
    &kEnterName,     &kSave,         &kDelete,          &kPreviousBoard,
    &kNextBoard,     &kProgramName,  &kNoSoundLine,     &kMessageAfterPause,
};

}  // namespace pelunda
