/*
 * Compares game records, brings one to rest, works out the moves a team is offered, and checks a
 * saved game before it is used. CheckSavedGame puts the game and the earlier record of each undo
 * entry through CheckRecord, which checks the whole game first because the slot checks build on
 * its field number. The checks stop at the first fault and return its message, or nullopt when
 * there is none. A record with a token in motion is refused, so SettleMovingTokens has to run
 * before such a state can pass. FindSavedBoard may renumber the field, so it has to come before
 * the checks that rely on that number.
 */
#include "engine/game_record.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/moves.h"

namespace pelunda {

namespace {

// Exact comparison, with no tolerance: the smallest shift of a token makes two states differ.
bool SameCircle(const TeamCircle& a, const TeamCircle& b) {
    return a.left == b.left && a.top == b.top && a.diameter == b.diameter;
}

bool SameMoves(const TeamMoves& a, const TeamMoves& b) {
    return a.ticksLeft == b.ticksLeft && a.jump == b.jump && a.leaderMark == b.leaderMark;
}

// Points and PossibleMoves are not compared, so two states that differ only there count as the
// same. Occupants follow from the scores and moves, see RecountOccupants.
bool SameState(const GameState& a, const GameState& b) {
    if (a.fieldChosen != b.fieldChosen || a.PointsAmount != b.PointsAmount ||
        a.EllipseRad != b.EllipseRad || a.Team_Place != b.Team_Place ||
        a.TeamsInGame != b.TeamsInGame || a.Time != b.Time || a.ShowNotice != b.ShowNotice ||
        a.Teams_Scores != b.Teams_Scores)
        return false;
    // Places are compared by their position in the list: the same teams with the same places in
    // another order make a different state.
    for (size_t t = 0; t < static_cast<size_t>(kTeamSlots); ++t) {
        if (!SameCircle(a.Teams_Circles[t], b.Teams_Circles[t]) ||
            !SameMoves(a.Moves[t], b.Moves[t]) ||
            a.Teams_Places[t].team != b.Teams_Places[t].team ||
            a.Teams_Places[t].place != b.Teams_Places[t].place)
            return false;
    }
    return true;
}

// Needed beside the range tests: every ordered comparison with NaN is false, so a test such as
// "left > 1e6f" alone would let NaN through.
bool Finite(float value) {
    return std::isfinite(value);
}

// Slots count from 0 in the code and from 1 in the messages: slot 0 reads "1".
QString Slot(int t) {
    return QString::number(t + 1);
}

// Longer than a name box holds (32767 characters) plus a place text, as older saves kept it.
constexpr int kMaxText = 32800;
// Whatever time the host adds (180 minutes a click) is read back: only a clock no clicking could
// reach is junk.
constexpr int64_t kMaxSeconds = 1LL << 50;

}  // namespace

// GamePaused goes with the phase, which is compared.
bool SameGame(const GameRecord& a, const GameRecord& b) {
    return a.phase == b.phase && a.teams == b.teams && a.minutes == b.minutes &&
           a.fullScreen == b.fullScreen && a.play == b.play && SameState(a.state, b.state);
}

// Runs the rest of each move at once, with the same calls as Game::AnimationTick but without its
// notices, signals or team refresh. The state is changed in place; the result marks the slots that
// were moving, so the caller can tell which teams have just arrived.
std::array<bool, kTeamSlots> SettleMovingTokens(GameState& state, int ticksPerStep) {
    std::array<bool, kTeamSlots> moved{};
    for (int t = 0; t < kTeamSlots; ++t) {
        const size_t slot = static_cast<size_t>(t);
        if (state.Moves[slot].ticksLeft == 0)
            continue;
        moved[slot] = true;
        // A move lasts at most 3 steps and one flight back: a bound, not a guess.
        for (int tick = 0; tick < 8 * (ticksPerStep + 1); ++tick) {
            // Any tick other than an arrival just goes on to the next one.
            if (AdvanceToken(state, t, ticksPerStep) != TokenTick::Arrived)
                continue;
            // An arrival on an ordinary point ends the work for this token.
            if (!IsBombArrival(state, t))
                break;
            // A bomb starts a second motion, which the same loop plays out under the same bound.
            // With 20 ticks per step, move and flight back together get at most 8 * 21 = 168
            // ticks.
            BeginExplosion(state, t, ticksPerStep);
        }
    }
    return moved;
}

// The buttons by the point alone, whatever the phase or motion: indexes 0 to 3 are 1 to 4 steps
// forward, index 4 is the step back.
std::array<bool, 5> ButtonsAtRest(const GameState& state, int t) {
    std::array<bool, 5> shown{};
    const int32_t score = state.Teams_Scores[static_cast<size_t>(t)];
    // Score is the number of the point, counted from 1, and 0 means not in the game. Testing it
    // below 1 first keeps the cast and the index score - 1 from going negative. A team on the last
    // point gets no buttons, not even the step back.
    if (score < 1 || score >= state.PointsAmount ||
        static_cast<size_t>(score) > state.PossibleMoves.size())
        return shown;
    const MoveFlags& allowed = state.PossibleMoves[static_cast<size_t>(score - 1)];
    for (size_t k = 0; k < 4; ++k)
        shown[k] = allowed[k];
    // Point 1 has nothing behind it. A team on point 5 whose flags are yes, yes, no, no gets
    // buttons 0, 1 and 4.
    shown[4] = score > 1;
    return shown;
}

std::array<bool, 5> OfferedMoves(GamePhase phase, const GameState& state, int t, bool startMoves) {
    const size_t slot = static_cast<size_t>(t);
    // A team whose token still moves has no buttons, so a second move cannot begin before the
    // first has ended.
    if (phase != GamePhase::Running || state.Moves[slot].ticksLeft != 0)
        return {};
    // The start offers its three moves without asking the first point.
    if (startMoves && state.Teams_Scores[slot] == 1)
        return {true, true, true, false, false};
    // Once startMoves is cleared, as Game::Move does, a team that comes back to point 1 gets only
    // what that point allows.
    return ButtonsAtRest(state, t);
}

// Counts from zero instead of correcting the old numbers, so repeated calls give the same result.
// A token in motion stands on no point and is left out; a team with score 7 at rest adds one to
// Points[6].
void RecountOccupants(GameState& state) {
    for (PointRecord& point : state.Points)
        point.occupants = 0.0f;
    for (size_t t = 0; t < static_cast<size_t>(kTeamSlots); ++t) {
        const int32_t score = state.Teams_Scores[t];
        if (score >= 1 && static_cast<size_t>(score) <= state.Points.size() &&
            state.Moves[t].ticksLeft == 0)
            state.Points[static_cast<size_t>(score - 1)].occupants += 1.0f;
    }
}

namespace {

// The checks of the game as a whole: the board, the clock, the counters, the facts of its run.
std::optional<QString> CheckWholeGame(const GameRecord& record, const BoardFacts& facts) {
    const GameState& s = record.state;
    const int boards = static_cast<int>(facts.pointsPerBoard.size());
    // Has to be the first check, since the field indexes pointsPerBoard below and in CheckRecord.
    // The message widens the number before adding 1, because an unchecked field could be the
    // largest int; later messages add 1 directly, the range being known by then.
    if (s.fieldChosen < 0 || s.fieldChosen >= boards)
        return QCoreApplication::translate("pelunda::GameRecord", "неизвестное поле %1")
            .arg(static_cast<qint64>(s.fieldChosen) + 1);
    const bool inGame = record.phase != GamePhase::SetUp;
    const int points = facts.pointsPerBoard[static_cast<size_t>(s.fieldChosen)];
    if (inGame && s.PointsAmount != points) {
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "у поля %1 %2 пунктов, а в файле %3")
            .arg(s.fieldChosen + 1)
            .arg(points)
            .arg(s.PointsAmount);
    }
    if (!inGame && s.PointsAmount != 0)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "до начала игры у поля нет пунктов");
    if (!Finite(s.EllipseRad) || s.EllipseRad <= 0.0f || s.EllipseRad > 10000.0f)
        return QCoreApplication::translate("pelunda::GameRecord", "неверный размер фишки");
    if (record.minutes < 0 || record.minutes > 180)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "длительность %1 минут вне пределов 0–180")
            .arg(record.minutes);
    // A negative time is valid: Game::ClockTick goes on subtracting while a token still moves, and
    // the game ends only after that.
    if (s.Time < -kMaxSeconds || s.Time > kMaxSeconds)
        return QCoreApplication::translate("pelunda::GameRecord", "неверное время игры");
    if (s.ShowNotice < 0 || s.ShowNotice > 5)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "неверный отсчёт строки сообщений");
    if (s.Team_Place < 1 || s.Team_Place > kNoPlace)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "неверный номер следующего места");
    const PlayFacts& play = record.play;
    if (play.secondsPlayed < 0 || play.secondsPlayed > kMaxSeconds || play.lengthMinutes < 0 ||
        play.lengthMinutes > 180 || play.id.size() > 64 || play.boardHash.size() > 64)
        return QCoreApplication::translate("pelunda::GameRecord", "неверные сведения о ходе игры");
    for (const std::optional<int64_t>& after : play.finishedAfter) {
        // RefreshTeam copies secondsPlayed when a team finishes and the counter then only grows,
        // so no finish can lie later: with 600 seconds played, 601 is refused. A team without a
        // finish time is passed over.
        if (after && (*after < 0 || *after > play.secondsPlayed))
            return QCoreApplication::translate("pelunda::GameRecord", "неверное время финиша");
    }
    return std::nullopt;
}

// The checks of slot t: its entry in the place list (not listed twice), its texts, its score,
// its move, its token.
std::optional<QString> CheckSlot(const GameRecord& record, int t, int points,
                                 std::array<bool, kTeamSlots>& listed) {
    const GameState& s = record.state;
    const bool inGame = record.phase != GamePhase::SetUp;
    const size_t slot = static_cast<size_t>(t);
    const SlotRecord& r = record.teams[slot];
    // Entry t of the place list need not belong to team t, as Game::End sorts the list. Messages
    // about the entry therefore name entry.team, those about the slot name t.
    const TeamPlace& entry = s.Teams_Places[slot];
    if (entry.team < 0 || entry.team >= kTeamSlots)
        return QCoreApplication::translate("pelunda::GameRecord", "команда %1 вне слотов 1–10")
            .arg(static_cast<qint64>(entry.team) + 1);
    if (listed[static_cast<size_t>(entry.team)])
        return QCoreApplication::translate("pelunda::GameRecord", "команда %1 дважды в списке мест")
            .arg(entry.team + 1);
    // With as many entries as slots, all in range and none repeated, every team has exactly one
    // entry once the last slot is checked.
    listed[static_cast<size_t>(entry.team)] = true;
    if (entry.place < 1 || entry.place > kNoPlace)
        return QCoreApplication::translate("pelunda::GameRecord", "неверное место команды %1")
            .arg(entry.team + 1);
    if (r.typed.size() > kMaxText || r.registeredName.size() > kMaxText ||
        r.consoleName.size() > kMaxText)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "слишком длинное название команды %1")
            .arg(Slot(t));
    const int32_t score = s.Teams_Scores[slot];
    if (score < 0)
        return QCoreApplication::translate("pelunda::GameRecord", "отрицательные очки команды %1")
            .arg(Slot(t));
    // A score equal to the number of points is valid: the team stands on the last point.
    if (inGame && score > points)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "очки команды %1 за последним пунктом поля")
            .arg(Slot(t));
    if (!inGame && score != 0)
        return QCoreApplication::translate("pelunda::GameRecord", "очки команды %1 до начала игры")
            .arg(Slot(t));
    // Catches both mismatches: a registered team without a point and a point held by an
    // unregistered slot.
    if (inGame && (score >= 1) != r.registered)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "команда %1 в игре без регистрации")
            .arg(Slot(t));
    const TeamMoves& moves = s.Moves[slot];
    // The start's moves stand only for a team that has not moved: on point 1, no leader mark.
    const bool startMovesAfterAMove = r.startMoves && (score != 1 || moves.leaderMark != 0);
    // Only a token at rest passes. For the leader mark, -1 is the one negative value accepted;
    // RefreshTeam announces a lead only for marks from 0 up.
    if (moves.ticksLeft != 0 || moves.jump != 0 || moves.leaderMark < -1 ||
        moves.leaderMark > kMaxPoints || (inGame && startMovesAfterAMove))
        return QCoreApplication::translate("pelunda::GameRecord", "неверный ход команды %1")
            .arg(Slot(t));
    const TeamCircle& box = s.Teams_Circles[slot];
    if (!Finite(box.left) || !Finite(box.top) || !Finite(box.diameter) ||
        std::fabs(box.left) > 1e6f || std::fabs(box.top) > 1e6f || box.diameter < 0.0f ||
        box.diameter > 1e5f)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "неверное положение фишки команды %1")
            .arg(Slot(t));
    if (!inGame && r.startMoves)
        return QCoreApplication::translate("pelunda::GameRecord", "кнопки ходов до начала игры");
    return std::nullopt;
}

}  // namespace

std::optional<QString> CheckRecord(const GameRecord& record, const BoardFacts& facts) {
    if (std::optional<QString> fault = CheckWholeGame(record, facts))
        return fault;
    const GameState& s = record.state;
    const bool inGame = record.phase != GamePhase::SetUp;
    // This index is valid only because CheckWholeGame has already accepted the field.
    const int points = facts.pointsPerBoard[static_cast<size_t>(s.fieldChosen)];
    int registered = 0;
    std::array<bool, kTeamSlots> listed{};
    for (int t = 0; t < kTeamSlots; ++t) {
        if (std::optional<QString> fault = CheckSlot(record, t, points, listed))
            return fault;
        if (record.teams[static_cast<size_t>(t)].registered)
            ++registered;
    }
    // A separate pass after the slots, because entry.team may be used as an index only once
    // CheckSlot has found it in range.
    for (const TeamPlace& entry : s.Teams_Places) {
        if (entry.place < kNoPlace && s.Teams_Scores[static_cast<size_t>(entry.team)] < 1)
            return QCoreApplication::translate("pelunda::GameRecord",
                                               "место у команды %1, которой нет в игре")
                .arg(entry.team + 1);
    }
    if (s.TeamsInGame != registered)
        return QCoreApplication::translate("pelunda::GameRecord",
                                           "число команд %1 не совпадает с регистрацией")
            .arg(s.TeamsInGame);
    if (inGame && registered == 0)
        return QCoreApplication::translate("pelunda::GameRecord", "игра без команд");
    return std::nullopt;
}

// SHA-256 written in hex is 64 characters, which just fits the limit CheckWholeGame sets for
// boardHash. Any change to the description, even one space, gives another hash.
QString BoardHash(const QString& description) {
    return QString::fromLatin1(
        QCryptographicHash::hash(description.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Finds the board of a saved game by its description when the list of boards has changed order,
// and fails when no board has that hash any more.
std::optional<QString> FindSavedBoard(SavedGame& saved, const BoardFacts& facts) {
    const QString& hash = saved.game.play.boardHash;
    const int field = saved.game.state.fieldChosen;
    const auto& hashes = facts.hashPerBoard;
    // Without a hash on either side there is nothing to compare, and before the start no board has
    // been read, so the field number stays as saved.
    if (hash.isEmpty() || hashes.empty() || saved.game.phase == GamePhase::SetUp)
        return std::nullopt;
    // The saved number is tried before the search, so that equal descriptions do not move the
    // game: with hashes A, B, A and field 2 saved with A, the search alone would give 0.
    if (field >= 0 && static_cast<size_t>(field) < hashes.size() &&
        hashes[static_cast<size_t>(field)] == hash)
        return std::nullopt;
    const auto found = std::find(hashes.begin(), hashes.end(), hash);
    if (found == hashes.end()) {
        return QCoreApplication::translate(
                   "pelunda::GameRecord",
                   "поля %1 этой игры больше нет или его описание изменилось")
            .arg(static_cast<qint64>(field) + 1);
    }
    const int32_t now = static_cast<int32_t>(found - hashes.begin());
    saved.game.state.fieldChosen = now;
    // The history moves along with the game, or CheckSavedGame would refuse it as being on another
    // field.
    for (UndoEntry& entry : saved.history)
        entry.before.state.fieldChosen = now;
    return std::nullopt;
}

std::optional<QString> CheckSavedGame(const SavedGame& saved, const BoardFacts& facts) {
    if (std::optional<QString> fault = CheckRecord(saved.game, facts))
        return fault;
    for (size_t i = 0; i < saved.history.size(); ++i) {
        const UndoEntry& entry = saved.history[i];
        const QString where =
            QCoreApplication::translate("pelunda::GameRecord", "история отмены, запись %1: ")
                .arg(i + 1);
        // An entry belongs either to the team that moved or, with kEndOfGame, to the end of the
        // game, which has no slot.
        if (entry.slot != kEndOfGame && (entry.slot < 0 || entry.slot >= kTeamSlots))
            return where +
                   QCoreApplication::translate("pelunda::GameRecord", "слот %1 вне слотов 1–10")
                       .arg(static_cast<qint64>(entry.slot) + 1);
        // Game::Move and Game::End store an entry only while the game is on, so its record cannot
        // come from the set-up or from a finished game.
        if (entry.before.phase != GamePhase::Running && entry.before.phase != GamePhase::Paused)
            return where +
                   QCoreApplication::translate("pelunda::GameRecord", "запись не из идущей игры");
        if (std::optional<QString> fault = CheckRecord(entry.before, facts))
            return where + *fault;
        // The kEndOfGame test comes first because that mark is no index into the scores.
        if (entry.slot != kEndOfGame &&
            entry.before.state.Teams_Scores[static_cast<size_t>(entry.slot)] < 1)
            return where + QCoreApplication::translate("pelunda::GameRecord",
                                                       "ход команды, которой нет в игре");
        if (entry.before.state.fieldChosen != saved.game.state.fieldChosen)
            return where + QCoreApplication::translate("pelunda::GameRecord", "другое поле");
        // Teams are registered before the start, so an undo step must not add or remove one.
        for (size_t t = 0; t < static_cast<size_t>(kTeamSlots); ++t) {
            if (entry.before.teams[t].registered != saved.game.teams[t].registered)
                return where + QCoreApplication::translate("pelunda::GameRecord", "другие команды");
        }
    }
    if (!saved.history.empty() && saved.game.phase == GamePhase::SetUp)
        return QCoreApplication::translate("pelunda::GameRecord", "история отмены до начала игры");
    return std::nullopt;
}

}  // namespace pelunda
