// The texts of the rules picture, in Russian (rules.png) and in English (rules_en.png).

#include "tools/boardgen/rules_picture.h"

namespace pelunda {

// The texts carry no numbers of their own: the drawing code counts through besideSheet and on into
// fullWidth, so these are rules 1 to 3 and 4 to 7. Moving a text between the lists or reordering
// them renumbers the rules.
RulesTexts RussianRulesTexts() {
    RulesTexts texts;
    texts.title = QStringLiteral("Правила игры");
    texts.besideSheet = {
        QStringLiteral("Команды соревнуются, кто быстрее дойдёт до финиша, решая задачи."),
        QStringLiteral("На каждой точке команда получает листок с задачами, от одной до четырёх: "
                       "в нём по столбцу на каждую задачу и место для цвета команды."),
        QStringLiteral("Верно решённая задача k продвигает команду на k точек вперёд."),
    };
    // Longer wording costs size: when the rules do not fit, the body size of all of them goes down
    // from 108 in steps of 2, to 90 at the lowest.
    texts.fullWidth = {
        QStringLiteral("Задача 4 есть только на точках, откуда путь можно срезать: на поле такой "
                       "путь показан пунктиром."),
        QStringLiteral("На каждую задачу можно дать только один ответ."),
        QStringLiteral("Команда, которая не решила ни одной задачи, получает спасательную задачу: "
                       "на неё можно отвечать сколько угодно раз, и она продвигает команду на "
                       "одну точку."),
        QStringLiteral("Точка с бомбой отправляет команду назад, на первую точку."),
    };
    texts.sheetCaption = QStringLiteral("Листок задач");
    // The heading has to be short, as it is drawn without wrapping in a column 280 wide, at 0.9 of
    // the body size.
    texts.colourHeading = QStringLiteral("Цвет");
    return texts;
}

// Keeps the same rules in the same order and the same split between the lists as the Russian
// texts, so a rule has the same number in both pictures. A change to a rule belongs in both
// functions.
RulesTexts EnglishRulesTexts() {
    RulesTexts texts;
    texts.title = QStringLiteral("Rules of the Game");
    texts.besideSheet = {
        QStringLiteral("Teams race to be the first to reach the finish by solving problems."),
        QStringLiteral("At each point a team gets a sheet of problems, from one to four: it has "
                       "a column for each problem and a place for the team's colour."),
        QStringLiteral("A problem k solved correctly moves the team k points ahead."),
    };
    // The first of these is rule 4, which explains the fourth column that the example sheet draws
    // dotted.
    texts.fullWidth = {
        QStringLiteral("Problem 4 is only on the points where the path can be cut short: the "
                       "board shows such a path as a dashed line."),
        QStringLiteral("Each problem can be answered only once."),
        QStringLiteral("A team that solved no problem gets a rescue problem: it can be answered "
                       "any number of times, and it moves the team one point ahead."),
        QStringLiteral("A point with a bomb sends the team back to the first point."),
    };
    texts.sheetCaption = QStringLiteral("Problem sheet");
    // "Colour" would fill its narrow column from edge to edge: the column holds the team's colour.
    texts.colourHeading = QStringLiteral("Team");
    return texts;
}

}  // namespace pelunda
