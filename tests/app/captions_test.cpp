// The named captions are the texts the host reads, byte for byte: a handler compares a caption
// with its constant, so a changed constant changes what the game shows and accepts.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "views/captions.h"

namespace pelunda {
namespace {

TEST(CaptionsTest, TextsByteForByte) {
    struct Case {
        const QString& caption;
        const char* utf8;
    };
    const Case cases[] = {
        {kMessagePrompt, "Напишите текст для вывода на экран:"},
        {kSendMessage, "Вывести сообщение на экран"},
        {kMessageEmpty, "Напишите текст в поле ниже,\nчтобы вывести его на экран"},
        {kNeedTeamsAndLength, "Для старта введите\nкоманды и длительность"},
        {kNeedTeams, "Для старта введите\nкоманды"},
        {kNeedLength, "Для старта введите\nдлительность"},
        {kStartGame, "Начать игру"},
        {kFinishGame, "Закончить игру"},
        {kExit, "Выход"},
        {kPause, "Пауза игры"},
        {kResume, "Продолжить игру"},
        {kShowRules, "Показать\nправила игры"},
        {kShowBoard, "Показать\nигровое поле"},
        {kRulesBlocked, "Во время хода нельзя\nпоказать правила игры"},
        {kEnterFullScreen, "Полноэкранный режим\nокна игры"},
        {kLeaveFullScreen, "Выйти из\nполноэкранного режима"},
        {kCanAdd, "Добавить\nвремя"},
        {kCannotAdd, "Нельзя\nдобавить"},
        {kCanSubtract, "Отнять\nвремя"},
        {kCannotSubtract, "Нельзя\nотнять"},
        {kEnterName, "Введите название команды"},
        {kSave, "Сохранить"},
        {kDelete, "Удалить"},
        {kPreviousBoard, "Предыдущее поле"},
        {kNextBoard, "Следующее поле"},
        {kProgramName, "Пелунда"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(c.caption.toUtf8(), QByteArray(c.utf8));
    }
}

}  // namespace
}  // namespace pelunda
