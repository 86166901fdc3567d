// Puts the real windows into a named moment of a game, for screenshots taken under Xvfb by
// tools/screenshots.sh: drives the program through its controls, freezes both timers,
// prints READY and waits to be killed.
//
//   pelunda_scenes startup | fullscreen | registration | started | midmove | bomb | results |
//                  rules | pause | ending | boardchoice | shortcut | timechange | message |
//                  lastminute | menu | history
//
// The results history of the scenes is a file in a temporary folder, never the user's own.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

#include "app/program.h"
#include "engine/game.h"
#include "history/sqlite_results_store.h"
#include "services/game_events.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "views/board_window.h"
#include "views/control_window.h"
#include "views/results_views.h"
#include "widgets/font_resolution.h"
#include "widgets/looks.h"

namespace {

using Main = pelunda::Program;

// Searches all descendants of the board window by Qt object name. No match gives null, and the
// callers use the result at once, so a button renamed in the window has to be renamed here too.
QPushButton* ButtonNamed(Main& main, const QString& name) {
    return main.Board().findChild<QPushButton*>(name);
}

// Both numbers count from 0: slot 2 with k 1 looks up "Team2_1_Btn". Once a game runs, button k
// moves the team k + 1 points, so k = 2 takes a team from 4 to 7.
QPushButton* TeamButton(Main& main, int slot, int k) {
    return ButtonNamed(main, QStringLiteral("Team%1_%2_Btn").arg(slot).arg(k));
}

// Before the game starts, a click on button 0 enters the team under the name in its box, so the
// text has to be set before the click. During a game the same button is a move.
void Register(Main& main, int slot, const QString& name) {
    main.Board().findChild<QLineEdit*>(QStringLiteral("Teams_TB_%1").arg(slot))->setText(name);
    TeamButton(main, slot, 0)->click();
}

// The teams' names of the scenes, in the interface's language (set in main).
QStringList kTeamNames;

// The index in the list is the team's slot, and ten names cover the largest scene, "started".
// Every language other than English gets the Russian names.
QStringList TeamNamesIn(pelunda::Language language) {
    if (language == pelunda::Language::English)
        return {QStringLiteral("Owls"),      QStringLiteral("Rockets"),
                QStringLiteral("Brainiacs"), QStringLiteral("Fox Cubs"),
                QStringLiteral("Lightning"), QStringLiteral("Eureka"),
                QStringLiteral("Penguins"),  QStringLiteral("Atlanteans"),
                QStringLiteral("Comets"),    QStringLiteral("Unicorns")};
    return {QStringLiteral("Совы"),     QStringLiteral("Ракеты"),  QStringLiteral("Знатоки"),
            QStringLiteral("Лисята"),   QStringLiteral("Молния"),  QStringLiteral("Эврика"),
            QStringLiteral("Пингвины"), QStringLiteral("Атланты"), QStringLiteral("Кометы"),
            QStringLiteral("Единороги")};
}

// Fills slots 0 to teams - 1 without gaps, so teams may not exceed the ten entries of kTeamNames.
void Start(Main& main, int teams, int minutes = 45) {
    for (int slot = 0; slot < teams; ++slot)
        Register(main, slot, kTeamNames[slot]);
    main.Board().findChild<QSpinBox*>(QStringLiteral("TimeManage_UpDown"))->setValue(minutes);
    ButtonNamed(main, QStringLiteral("Game_Btn"))->click();
    // The wait comes before processEvents, so that events posted by the time the board thread has
    // ended are handled here and the scene goes on with them applied.
    main.Board().JoinBoardThread();
    QCoreApplication::processEvents();
}

QTimer* Timer(Main& main, const char* name) {
    // The view compares the characters, not the pointers. Any name other than "TeamTimer" gives
    // the clock's timer.
    return QByteArrayView(name) == "TeamTimer" ? &main.Model().AnimationTimer()
                                               : &main.Model().ClockTimer();
}

// Calls the animation step directly instead of waiting for the timer, so a scene stops after an
// exact number of steps however fast the machine is.
void Ticks(Main& main, int count) {
    for (int i = 0; i < count; ++i)
        main.Model().AnimationTick();
}

// Moves a team by a button and lets the animation finish.
void MoveAndRest(Main& main, int slot, int k) {
    TeamButton(main, slot, k)->click();
    // No event loop runs here, so the timer cannot fire by itself and each step comes from this
    // loop. The cap of 400 keeps an animation that never stops its timer from hanging the scene.
    for (int i = 0; i < 400 && Timer(main, "TeamTimer")->isActive(); ++i)
        main.Model().AnimationTick();
}

// The functions read kTeamNames when they run, not when this map is built, so main has to fill the
// list before it calls one.
const std::map<QString, std::function<void(Main&)>> kScenes = {
    {QStringLiteral("startup"), [](Main&) {}},
    {QStringLiteral("fullscreen"),
     [](Main& main) { ButtonNamed(main, QStringLiteral("FullSize_Btn"))->click(); }},
    {QStringLiteral("registration"),
     [](Main& main) {
         Register(main, 0, kTeamNames[0]);
         Register(main, 3, kTeamNames[3]);
         Register(main, 7, kTeamNames[7]);
         // Typed but not confirmed with the button, so slot 5 shows a name still being entered
         // beside three registered teams.
         main.Board().findChild<QLineEdit*>(QStringLiteral("Teams_TB_5"))->setText(kTeamNames[5]);
         main.Board().findChild<QSpinBox*>(QStringLiteral("TimeManage_UpDown"))->setValue(45);
     }},
    {QStringLiteral("started"), [](Main& main) { Start(main, 10); }},
    {QStringLiteral("midmove"),
     [](Main& main) {
         Start(main, 5);
         // Neither click is followed by a rest, so both moves are under way when the 40 steps run.
         TeamButton(main, 1, 1)->click();
         TeamButton(main, 3, 2)->click();
         Ticks(main, 40);
     }},
    {QStringLiteral("bomb"),
     [](Main& main) {
         Start(main, 4);
         MoveAndRest(main, 2, 2);  // to 4
         MoveAndRest(main, 2, 2);  // to 7
         MoveAndRest(main, 2, 2);  // to 10
         MoveAndRest(main, 0, 1);
         TeamButton(main, 2, 0)->click();  // onto the bomb on point 11
         // A counted 45 steps instead of MoveAndRest, which would run on until the animation is
         // over.
         Ticks(main, 31 + 14);
     }},
    {QStringLiteral("results"),
     [](Main& main) {
         Start(main, 6);
         MoveAndRest(main, 0, 2);
         MoveAndRest(main, 1, 1);
         MoveAndRest(main, 2, 2);
         MoveAndRest(main, 2, 2);
         MoveAndRest(main, 4, 0);
         MoveAndRest(main, 5, 1);
         // Start has already pressed this button once; the second press ends the game and brings
         // up the results.
         ButtonNamed(main, QStringLiteral("Game_Btn"))->click();
     }},
    {QStringLiteral("rules"),
     [](Main& main) {
         Start(main, 4);
         ButtonNamed(main, QStringLiteral("ShowRules_Btn"))->click();
     }},
    {QStringLiteral("pause"),
     [](Main& main) {
         Start(main, 4);
         MoveAndRest(main, 1, 2);
         ButtonNamed(main, QStringLiteral("PauseGame_Btn"))->click();
     }},
    {QStringLiteral("ending"),
     [](Main& main) {
         Start(main, 3, 5);
         // Left without a rest: no animation step runs until the clock loop is done, so the time
         // runs out while this move is unfinished.
         TeamButton(main, 0, 2)->click();
         // With a tick as one second, 301 ticks go one past the 5 * 60 = 300 seconds of the game.
         for (int i = 0; i < 301; ++i)
             main.Model().ClockTick();
         Ticks(main, 50);
     }},
    {QStringLiteral("boardchoice"),
     [](Main& main) {
         // Registers by hand instead of through Start, because the board is chosen before the game
         // begins.
         for (int slot = 0; slot < 4; ++slot)
             Register(main, slot, kTeamNames[slot]);
         main.Board().findChild<QSpinBox*>(QStringLiteral("TimeManage_UpDown"))->setValue(30);
         ButtonNamed(main, QStringLiteral("NextField_Btn"))->click();
         ButtonNamed(main, QStringLiteral("NextField_Btn"))->click();
     }},
    {QStringLiteral("shortcut"),
     [](Main& main) {
         Start(main, 4);
         MoveAndRest(main, 2, 1);  // to 3
         MoveAndRest(main, 0, 0);  // to 2, where the shortcut to 6 begins, and into the lead
     }},
    {QStringLiteral("timechange"),
     [](Main& main) {
         Start(main, 4);
         MoveAndRest(main, 1, 2);
         for (int i = 0; i < 75; ++i)
             main.Model().ClockTick();
         // Set before the press, so that IncTime finds 10 in the box.
         main.Board().findChild<QSpinBox*>(QStringLiteral("TimeManage_UpDown"))->setValue(10);
         ButtonNamed(main, QStringLiteral("IncTime"))->click();
     }},
    {QStringLiteral("message"),
     [](Main& main) {
         Start(main, 4);
         MoveAndRest(main, 3, 1);
         auto* box = main.Board().findChild<QLineEdit*>(QStringLiteral("CustomMsg_TextBox"));
         const bool english = pelunda::Settings().InterfaceLanguage() == pelunda::Language::English;
         box->setText(english ? QStringLiteral("Hand your answers to the host")
                              : QStringLiteral("Сдайте решения задач ведущему"));
         ButtonNamed(main, QStringLiteral("CustomMsg_Btn"))->click();
         // The first text has been sent; this one stays in the box unsent, so the picture shows
         // both states.
         box->setText(english ? QStringLiteral("A break in 10 minutes")
                              : QStringLiteral("Через 10 минут — перерыв"));
     }},
    {QStringLiteral("lastminute"),
     [](Main& main) {
         Start(main, 4, 2);
         MoveAndRest(main, 0, 2);
         MoveAndRest(main, 2, 1);
         // With a tick as one second, 75 of the 120 seconds pass and 45 remain.
         for (int i = 0; i < 75; ++i)
             main.Model().ClockTick();
     }},
    {QStringLiteral("menu"),
     [](Main& main) {
         Start(main, 4, 2);
         MoveAndRest(main, 0, 2);
         ButtonNamed(main, QStringLiteral("Game_Btn"))->click();
         QWidget* control = &main.Control();
         auto* menu = new QMenu(control);
         menu->addActions(control->actions());
         // popup returns at once. exec would block inside the scene, and main would not get to
         // stop the timers or print READY while the menu is open.
         menu->popup(control->mapToGlobal(QPoint(control->width() / 3, control->height() / 2)));
     }},
    {QStringLiteral("history"),
     [](Main& main) {
         Start(main, 4, 30);
         MoveAndRest(main, 1, 2);
         MoveAndRest(main, 1, 3);
         MoveAndRest(main, 0, 1);
         MoveAndRest(main, 3, 0);
         ButtonNamed(main, QStringLiteral("Game_Btn"))->click();
         main.Results().ShowHistory();
     }},
};

// Three games of earlier lessons, for the history scene.
void SeedHistory(const QString& path) {
    // Local to this function, so it is destroyed before main opens its own store on the same file.
    pelunda::SqliteResultsStore store(path);
    const struct {
        // Counted back from today, so the dates in the picture change with the day it is taken.
        int daysAgo;
        int board;
        int minutes;
        QList<int> order;  // slots in place order
    } lessons[] = {
        {9, 2, 40, {1, 0, 2, 3}},
        {7, 3, 45, {0, 2, 1, 3}},
        {2, 1, 35, {2, 0, 3, 1}},
    };
    // Indexed by slot, as are the names below, so the orders above may use only slots 0 to 3.
    const QList<QColor> colours = {QColor(128, 128, 128), QColor(139, 69, 19), QColor(205, 92, 92),
                                   QColor(255, 140, 0)};
    const QStringList colourNames = {QStringLiteral("Серый"), QStringLiteral("Коричневый"),
                                     QStringLiteral("Красный"), QStringLiteral("Оранжевый")};
    for (const auto& lesson : lessons) {
        pelunda::GameResult game;
        game.startedAt = QDateTime(QDate::currentDate().addDays(-lesson.daysAgo), QTime(10, 15));
        // The 40-minute lesson runs from 10:15 to 10:55.
        game.endedAt = game.startedAt.addSecs(lesson.minutes * 60);
        game.board = lesson.board;
        game.minutes = lesson.minutes;
        game.secondsPlayed = lesson.minutes * 60;
        for (int i = 0; i < lesson.order.size(); ++i) {
            pelunda::TeamResult team;
            // The position in the order gives the place and the value gives the slot: {1, 0, 2, 3}
            // puts slot 1 first and slot 0 second.
            team.slot = lesson.order[i];
            team.name = kTeamNames[team.slot];
            team.colour = colours[team.slot];
            team.colourName = colourNames[team.slot];
            team.place = i + 1;
            team.finalPoint = i == 0 ? 21 : 18 - 4 * i;
            // Only the winner gets a finishing time, 185 seconds before the end: 2400 - 185 = 2215
            // for the 40-minute lesson. The others keep the field's default.
            if (i == 0)
                team.finishedAfterSeconds = lesson.minutes * 60 - 185;
            game.teams.push_back(team);
        }
        QString fault;
        // A failed save is reported and the loop goes on, so the scene still appears, with fewer
        // games.
        if (!store.Save(game, &fault))
            std::fprintf(stderr, "history: %s\n", qPrintable(fault));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Stays ahead of the QApplication, since Qt reads its font and screen settings while that
    // object is built.
    pelunda::ChooseFontResolution();
    const QString scene = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");
    // Qt sees only the program name, not the scene. QApplication keeps a reference to the count
    // and uses the array, so both have to live as long as app.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    pelunda::InstallFontSubstitutes();
    kTeamNames = TeamNamesIn(pelunda::Settings().InterfaceLanguage());
    const auto found = kScenes.find(scene);
    if (found == kScenes.end()) {
        // argv[1] exists here: without an argument the scene is "startup", which is in the map.
        std::fprintf(stderr, "unknown scene %s\n", argv[1]);
        return 2;
    }
    // Declared before the program, so on a normal exit it is destroyed after it and the folder is
    // removed once the store is gone.
    QTemporaryDir historyFolder;
    const QString historyPath = historyFolder.filePath(QStringLiteral("history.sqlite"));
    // Seeded before the program gets its store, so the earlier games are already in the file.
    if (scene == QStringLiteral("history"))
        SeedHistory(historyPath);
    pelunda::GameState state;
    Main program(state);
    // Set before any scene runs, so that no scene's game is saved elsewhere.
    program.Events().UseStore(std::make_unique<pelunda::SqliteResultsStore>(historyPath));
    program.Board().showMaximized();
    // The delay lets the event loop show and lay out the maximised window first. Capturing by
    // reference works because main stays in exec while the callbacks run.
    QTimer::singleShot(600, &program, [&] {
        found->second(program);
        // Stopped in the same callback as the scene, so no timeout can slip in between and move
        // the picture on.
        Timer(program, "TeamTimer")->stop();
        Timer(program, "GameTimer")->stop();
        // A second pause gives the event loop time to paint the frozen scene before the script is
        // told to take it.
        QTimer::singleShot(600, &program, [] {
            std::printf("READY\n");
            // Output to a pipe is held in a buffer, and the program does not exit by itself, so
            // without the flush the waiting script might never see READY.
            std::fflush(stdout);
        });
    });
    return app.exec();
}
