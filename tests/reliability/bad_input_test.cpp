// Odd texts typed by the host through the real controls: team names, messages and the minutes
// spinner. Nothing crashes, texts appear as the boxes hold them, the windows' tracks keep their
// sizes, and what the spinner refuses changes nothing.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <vector>

#include <gtest/gtest.h>

#include "reliability_support.h"
#include "widgets/border_label.h"
#include "widgets/elided_label.h"

namespace pelunda::testing {
namespace {

struct OddText {
    const char* what;
    QString text;
};

const std::vector<OddText> kOddTexts = {
    {"one character", QStringLiteral("Ж")},
    {"10 000 characters", QString(10000, QChar(u'Ш'))},
    {"only spaces", QStringLiteral("     ")},
    {"emoji", QStringLiteral("🦊🐻‍❄️👩‍👩‍👧")},
    {"combining marks", QStringLiteral("e\u0301\u0302\u0303\u0304a\u0308")},
    {"right to left", QStringLiteral("فريق النجوم שלום")},
    {"pasted lines", QStringLiteral("первая\nвторая\r\nтретья")},
    {"control characters", QStringLiteral("a\u0001b\u0007c\u001b[31md\u007f\u200b")},
};

class BadInputTest : public MainFixture {
  protected:
    // Geometry of every control of both windows' grids, for comparing layouts.
    std::vector<QRect> Tracks() {
        std::vector<QRect> rects;
        for (const char* name : {"GameBoard_Grid", "ControlForm_Grid"}) {
            TableLayout* grid = GridOf(board, QString::fromLatin1(name));
            grid->activate();
            for (int i = 0; i < grid->count(); ++i) {
                if (QWidget* w = grid->itemAt(i)->widget())
                    rects.push_back(w->geometry());
            }
        }
        return rects;
    }

    // Starts with slots 0, 1 and 2 all named `name`.
    void StartNamed(const QString& name) {
        for (int slot = 0; slot < 3; ++slot)
            Register(slot, name);
        SetMinutes(30);
        Click(Button("Game_Btn"));
        board->JoinBoardThread();
    }

    ElidedLabel* Notification() {
        return Find<ElidedLabel>(board, QStringLiteral("Notification_Label"));
    }
};

// Any name, the same in three slots, shows as the box holds it on the host's panel and in the
// board window, and leaves every track of both windows as plain names do.
TEST_F(BadInputTest, OddNamesShowAsTypedAndKeepTheLayout) {
    StartNamed(QStringLiteral("Команда"));
    const std::vector<QRect> plain = Tracks();
    for (const OddText& odd : kOddTexts) {
        SCOPED_TRACE(odd.what);
        Build();
        TypeInto(NameBox(0), odd.text);
        const QString held = NameBox(0)->text();
        ASSERT_FALSE(held.isEmpty());
        StartNamed(held);
        ASSERT_EQ(state.TeamsInGame, 3);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(Label(QStringLiteral("Teams_Label_%1").arg(slot))->text(), held);
            EXPECT_EQ(Label(QStringLiteral("TeamsRes_Label_%1").arg(slot))->text(), held);
            EXPECT_EQ(state.Teams_Scores[static_cast<size_t>(slot)], 1);
        }
        EXPECT_EQ(Tracks(), plain);
        // A move with the odd name runs as any other.
        Click(TeamButton(0, 1));
        RunAnimation();
        EXPECT_EQ(state.Teams_Scores[0], 3);
        EXPECT_EQ(Tracks(), plain);
    }
}

// A message of any kind stands on the notification line as typed, cut with an ellipsis where
// it does not fit, and moves no track.
TEST_F(BadInputTest, OddMessagesShowAsTypedAndKeepTheLayout) {
    StartWith({0, 1});
    const std::vector<QRect> plain = Tracks();
    auto* box = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    for (const OddText& odd : kOddTexts) {
        SCOPED_TRACE(odd.what);
        TypeInto(box, odd.text);
        const QString held = box->text();
        Click(Button("CustomMsg_Btn"));
        EXPECT_EQ(Notification()->text(), held);
        // Drawn on one line: line breaks and control characters as spaces, cut where too long.
        QString line = held;
        for (QChar& c : line) {
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char(' ');
        }
        const QString shown = Notification()->ShownText();
        if (shown != line) {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << "changed without a cut";
            EXPECT_TRUE(line.startsWith(shown.chopped(1)));
        }
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(Tracks(), plain);
    }
    // The long one does not fit in any window.
    TypeInto(box, kOddTexts[1].text);
    Click(Button("CustomMsg_Btn"));
    EXPECT_NE(Notification()->ShownText(), kOddTexts[1].text);
}

struct SpinnerCase {
    const char* typed;
    int value;   // what the spinner holds afterwards
    bool blank;  // its text is empty
};

// What the host types into the spinner ends in a value from 0 to 180 or an empty text; before
// the start the start button follows it, during the game a time change adds exactly the value
// held and a refused subtraction changes nothing.
TEST_F(BadInputTest, SpinnerTextsChangeOnlyWhatTheyHold) {
    const std::vector<SpinnerCase> cases = {
        {"abc", 0, true},     {"-5", 5, false}, {"999", 99, false},
        {"12abc", 12, false}, {"", 0, true},    {"180", 180, false},
    };
    auto* spinner = Spinner();
    QLineEdit* edit = SpinnerEdit(spinner);
    ASSERT_NE(edit, nullptr);
    auto type = [&](const char* text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(text));
    };

    Register(0, QStringLiteral("Совы"));
    for (const SpinnerCase& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(spinner->cleanText().isEmpty(), c.blank);
        if (!c.blank) {
            EXPECT_EQ(spinner->value(), c.value);
        }
        if (!c.blank) {
            EXPECT_EQ(Button("Game_Btn")->text() == QStringLiteral("Начать игру"), c.value > 0);
        }
        EXPECT_EQ(state.Time, 0);
        EXPECT_EQ(state.TeamsInGame, 1);
    }

    SetMinutes(10);
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    for (const SpinnerCase& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        const int64_t before = state.Time;
        // An emptied text leaves the last value in the spinner, and that is what counts.
        const int held = spinner->value();
        if (!c.blank) {
            EXPECT_EQ(held, c.value);
        }
        Click(Find<QPushButton>(board, QStringLiteral("IncTime")));
        EXPECT_EQ(state.Time, before + 60 * held);
        EXPECT_EQ(Label("Time_Label")->text() == QStringLiteral("0:00"), false);
        const int64_t added = state.Time;
        Click(Find<QPushButton>(board, QStringLiteral("DecTime")));
        EXPECT_EQ(state.Time, 60 * held < added ? added - 60 * held : added);
    }
}

// An emptied spinner holds no length: before the start the start button asks for one, during
// the game both time buttons say no. The spinner's own text signal stays silent on an empty
// (intermediate) text, so the handler never hears of it.
TEST_F(BadInputTest, EmptiedSpinnerTextMeansNoLength) {
    QLineEdit* edit = SpinnerEdit(Spinner());
    ASSERT_NE(edit, nullptr);
    auto erase = [&] {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_TRUE(Spinner()->cleanText().isEmpty());
    };
    Register(0, QStringLiteral("Совы"));
    SetMinutes(10);
    ASSERT_EQ(Button("Game_Btn")->text(), QStringLiteral("Начать игру"));
    erase();
    EXPECT_EQ(Button("Game_Btn")->text(), QStringLiteral("Для старта введите\nдлительность"));

    // The value is still 10: the host's Enter writes the number back and the caption follows.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(Button("Game_Btn")->text(), QStringLiteral("Начать игру"));
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    SetMinutes(5);
    ASSERT_EQ(Find<QPushButton>(board, QStringLiteral("IncTime"))->text(),
              QStringLiteral("Добавить\nвремя"));
    erase();
    EXPECT_EQ(Find<QPushButton>(board, QStringLiteral("IncTime"))->text(),
              QStringLiteral("Нельзя\nдобавить"));
    EXPECT_EQ(Find<QPushButton>(board, QStringLiteral("DecTime"))->text(),
              QStringLiteral("Нельзя\nотнять"));
}

}  // namespace
}  // namespace pelunda::testing
