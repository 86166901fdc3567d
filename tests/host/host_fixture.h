#pragma once
// Helpers for the host's side of the game: the clock and the notification line as the room
// sees them, the two timers, the table layouts, and moves driven to their end.

#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <ostream>

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "views/captions.h"
#include "widgets/border_label.h"
#include "widgets/elided_label.h"
#include "widgets/picture_box.h"
#include "widgets/table_layout.h"

// Qt strings in failures as UTF-8 text, line breaks escaped.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toUtf8().replace("\n", "\\n").constData() << '"';
}

namespace pelunda::testing {

// Board 1 of the packaged set, the default choice.
inline constexpr int kBoard1Points = 21;

// The captions that carry a phase are the product's own (app/captions.h); these texts are
// shown once each.
inline const QString kStarted = QStringLiteral("Игра началась! Всем удачи :)");
inline const QString kEnding = QStringLiteral("Игра заканчивается...");
inline const QString kFinished = QStringLiteral("Игра окончена! Всем спасибо за участие :)");
inline const QString kPaused = QStringLiteral("Игра поставлена на паузу");
inline const QString kResumed = QStringLiteral("Игра возобновлена! Всем удачи :)");

class HostFixture : public MainFixture {
  protected:
    QTimer* GameTimer() { return (&game->ClockTimer()); }
    QTimer* TeamTimer() { return (&game->AnimationTimer()); }
    QString Notice() { return Label(QStringLiteral("Notification_Label"))->text(); }
    QString Clock() { return Label(QStringLiteral("Time_Label"))->text(); }
    QString Caption(const QString& button) { return Button(button)->text(); }
    BorderLabel* ResultLabel(int slot) {
        return Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_%1").arg(slot));
    }
    QLabel* NameLabel(int slot) { return Label(QStringLiteral("Teams_Label_%1").arg(slot)); }
    PictureBox* Picture() {
        return static_cast<PictureBox*>(
            Find<QWidget>(board, QStringLiteral("GameBoard_PictureBox")));
    }
    QWidget* Panel(const QString& name) { return Find<QWidget>(board, name); }
    TableLayout* Grid(const QString& name) {
        return dynamic_cast<TableLayout*>(Panel(name)->layout());
    }
    QLineEdit* MessageTextBox() {
        return Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    }

    // The spinner's own text field, where the host types or erases the minutes.
    QLineEdit* SpinnerEdit() { return Spinner()->findChild<QLineEdit*>(); }
    void EraseSpinnerText() {
        QLineEdit* edit = SpinnerEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    void TypeSpinnerText(const QString& text) {
        EraseSpinnerText();
        QTest::keyClicks(SpinnerEdit(), text);
    }

    // The shown move buttons of a slot as a string of five flags, "11100" for "1" "2" "3".
    QString ShownButtons(int slot) {
        QString flags;
        for (int k = 0; k < 5; ++k)
            flags += Seen(TeamButton(slot, k)) ? u'1' : u'0';
        return flags;
    }

    // A tick of the game clock, as its timer would deliver it: never while the clock is off (a
    // tick after the finish would run "Выход" and end the test process with status 0).
    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            if (!GameTimer()->isActive()) {
                ADD_FAILURE() << "the clock is off; tick " << i + 1 << " of " << times;
                return;
            }
            game->ClockTick();
        }
    }

    // Clicks move button k of a slot and drives the animation until every token rests.
    void Move(int slot, int k) {
        Click(TeamButton(slot, k));
        RunAnimation();
    }

    // Board 1 from point 1 to point 20, the last but one: "1" (to 2), the shortcut (6), "3"
    // (9), "3" (12), "3" (15), "1" (16), the shortcut (20).
    void MoveToLastButOne(int slot) {
        for (int k : {0, 3, 2, 2, 2, 0, 3})
            Move(slot, k);
        ASSERT_EQ(state.Teams_Scores[static_cast<size_t>(slot)], kBoard1Points - 1);
    }

    // Runs the queued calls, among them the worker's hand-over of the first frame.
    static void ProcessEvents() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

}  // namespace pelunda::testing
