#pragma once
// Helpers for the race tests: boards built straight from descriptions for the tick arithmetic,
// and a fixture that plays the race through the real windows as a host would.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_model.h"
#include "board/board_set.h"
#include "board/description.h"
#include "engine/game_state.h"
#include "engine/moves.h"
#include "support/test_support.h"
#include "widgets/table_layout.h"

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toUtf8().replace("\n", "\\n").constData() << '"';
}

namespace pelunda::testing {

inline const int kTicks = TicksPerStep(kTeamTimerIntervalMs);

// A board of our own: N, D, then x and y of every point, then the flags of points 1 to N - 1.
struct OwnPoint {
    int x;
    int y;
    const char* flags;  // ignored on the last point
};

inline QString OwnDescription(int diameter, const std::vector<OwnPoint>& points) {
    QStringList lines;
    lines << QString::number(points.size()) << QString::number(diameter) << QString();
    for (const OwnPoint& point : points)
        lines << QString::number(point.x) << QString::number(point.y);
    lines << QString();
    for (std::size_t p = 0; p + 1 < points.size(); ++p)
        lines << QString::fromLatin1(points[p].flags);
    return lines.join(QLatin1Char('\n'));
}

// A game state holding the model of one board, with teams put at rest on points directly.
class Track {
  public:
    explicit Track(const QString& description) {
        const QStringList lines = SplitDescription(description);
        const std::optional<DescriptionFault> fault = CheckDescription(lines);
        EXPECT_FALSE(fault.has_value()) << (fault ? fault->reason.toStdString() : std::string());
        EXPECT_TRUE(BuildBoardModel(lines, kTicks, state));
    }
    static Track Packaged(int boardNumber) {
        return Track(BoardSet().ReadDescription(boardNumber).value_or(QString()));
    }

    const PointRecord& Point(int p) const {
        return state.Points.at(static_cast<std::size_t>(p - 1));
    }

    // Team t rests on point p, its box exactly on the point.
    void Rest(int t, int p) {
        const std::size_t slot = static_cast<std::size_t>(t);
        state.Teams_Scores[slot] = p;
        state.Teams_Circles[slot] = TeamCircle{Point(p).x, Point(p).y, state.EllipseRad};
        state.Points.at(static_cast<std::size_t>(p - 1)).occupants += 1.0f;
    }

    // One animation tick of slot t as the animation runs it: a token that arrives on a bomb
    // starts its flight back in the same tick.
    TokenTick Tick(int t) {
        const TokenTick tick = AdvanceToken(state, t, kTicks);
        if (tick == TokenTick::Arrived && IsBombArrival(state, t))
            BeginExplosion(state, t, kTicks);
        return tick;
    }

    const TeamMoves& Moves(int t) const { return state.Moves[static_cast<std::size_t>(t)]; }
    int Score(int t) const { return state.Teams_Scores[static_cast<std::size_t>(t)]; }
    const TeamCircle& Box(int t) const { return state.Teams_Circles[static_cast<std::size_t>(t)]; }

    GameState state;
};

// How far float rounding can carry a box in `ticks` additions at coordinates below 2048 px.
inline float Drift(int ticks) {
    return static_cast<float>(ticks) * (std::nextafter(2048.0f, 4096.0f) - 2048.0f);
}

// Checks a box against point p's resting square (enlarged: the moving square), within the
// rounding of `ticks` additions.
inline void ExpectBoxAt(const TeamCircle& box, const PointRecord& point, float EllipseRad,
                        int ticks, bool enlarged) {
    const float grow = enlarged ? EllipseRad * 0.125f : 0.0f;
    EXPECT_NEAR(box.left, point.x - grow, Drift(ticks));
    EXPECT_NEAR(box.top, point.y - grow, Drift(ticks));
    EXPECT_EQ(box.diameter, enlarged ? EllipseRad * 1.25f : EllipseRad);
}

// The race through the windows: boards chosen with the arrows, teams registered by name, moves
// clicked on the visible team buttons, both timers driven by direct calls.
class RaceFixture : public MainFixture {
  protected:
    // Chooses board `number`, registers the teams and starts a game of `minutes`.
    void StartRace(int number, const std::vector<std::pair<int, QString>>& teams,
                   int minutes = 45) {
        for (int k = 1; k < number; ++k)
            Click(Button("NextField_Btn"));
        for (const auto& [slot, name] : teams)
            Register(slot, name);
        SetMinutes(minutes);
        ASSERT_EQ(Button("Game_Btn")->text(), QStringLiteral("Начать игру"));
        Click(Button("Game_Btn"));
        board->JoinBoardThread();
    }
    // The same with the names "Команда <slot>".
    void StartRace(int number, std::initializer_list<int> teamSlots, int minutes = 45) {
        std::vector<std::pair<int, QString>> teams;
        for (int slot : teamSlots)
            teams.emplace_back(slot, QStringLiteral("Команда %1").arg(slot));
        StartRace(number, teams, minutes);
    }

    // Clicks button k of the slot's panel (it must be shown) and checks that a move began.
    void Press(int slot, int k) {
        Click(TeamButton(slot, k));
        ASSERT_NE(state.Moves[static_cast<std::size_t>(slot)].ticksLeft, 0)
            << "the click on Team" << slot << "_" << k << "_Btn started no move";
    }
    // Moves a team and lets every token come to rest.
    void Play(int slot, int k) {
        Press(slot, k);
        RunAnimation();
    }
    // Several moves of one team, each to rest.
    void Walk(int slot, std::initializer_list<int> buttons) {
        for (int k : buttons) {
            Play(slot, k);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            game->AnimationTick();
    }
    // Enough clock ticks for any standing message to be emptied from the line.
    void LetMessagesFade() {
        for (int i = 0; i < 6; ++i)
            game->ClockTick();
    }

    // The captions of the slot's move buttons a host sees, e.g. "1 2 3 —".
    QString Offered(int slot) {
        QStringList captions;
        for (int k = 0; k < 5; ++k) {
            QPushButton* button = TeamButton(slot, k);
            if (button != nullptr && Seen(button))
                captions << button->text();
        }
        return captions.join(QLatin1Char(' '));
    }

    QString Notice() { return Label("Notification_Label")->text(); }
    QString ResultText(int slot) {
        return Label(QStringLiteral("TeamsRes_Label_%1").arg(slot))->text();
    }
    QString NameText(int slot) { return Label(QStringLiteral("Teams_Label_%1").arg(slot))->text(); }
    bool Animating() { return (&game->AnimationTimer())->isActive(); }
    bool ClockRuns() { return (&game->ClockTimer())->isActive(); }
    QString RulesCaption() { return Button("ShowRules_Btn")->text(); }

    TableLayout* Grid(const QString& name) {
        QWidget* panel = Find<QWidget>(board, name);
        return panel != nullptr ? dynamic_cast<TableLayout*>(panel->layout()) : nullptr;
    }
    // The row of the slot's result label in the board window's table.
    int ResultRow(int slot) {
        return Grid("GameBoard_Grid")->RowOf(Label(QStringLiteral("TeamsRes_Label_%1").arg(slot)));
    }

    int Score(int slot) const { return state.Teams_Scores[static_cast<std::size_t>(slot)]; }
    int PlaceOf(int slot) const { return state.PlaceOf(slot); }
};

}  // namespace pelunda::testing
