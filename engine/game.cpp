// The game's construction, its set-up commands, and the texts it shows of its teams.

#include "engine/game.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "engine/clock_text.h"
#include "engine/slot_colours.h"
#include "engine/time_change.h"

namespace pelunda {

namespace {

// Stored in the results history and sent to the phones as they are; translated where shown.
const std::array<const char*, kTeamSlots> kSlotColourNames = {
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Серый"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Коричневый"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Красный"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Оранжевый"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Зеленый"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Темно-зеленый"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Синий"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Голубой"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Фиолетовый"),
    QT_TRANSLATE_NOOP("pelunda::SlotColours", "Розовый")};

// The board plays no part in the readiness: teams without a length give Length, a length without
// teams gives Teams.
StartNeeds NeedsFor(bool teamsPresent, bool durationSet) {
    if (teamsPresent && durationSet)
        return StartNeeds::Nothing;
    if (teamsPresent)
        return StartNeeds::Length;
    if (durationSet)
        return StartNeeds::Teams;
    return StartNeeds::TeamsAndLength;
}

}  // namespace

// The state is held by reference, so the caller's GameState must outlive this object. The timers
// are set up here but not started.
Game::Game(GameState& state, QObject* parent)
    : QObject(parent), state_(state), notice_(SetUpNotice()) {
    for (int t = 0; t < kTeamSlots; ++t)
        state_.Teams_Places[static_cast<size_t>(t)] = TeamPlace{t, kNoPlace};
    clock_.setObjectName(QStringLiteral("GameTimer"));
    clock_.setInterval(kGameTimerIntervalMs);
    connect(&clock_, &QTimer::timeout, this, &Game::ClockTick);
    animation_.setObjectName(QStringLiteral("TeamTimer"));
    animation_.setInterval(kTeamTimerIntervalMs);
    // The animation keeps its pace only on a precise timer.
    animation_.setTimerType(Qt::PreciseTimer);
    connect(&animation_, &QTimer::timeout, this, &Game::AnimationTick);
}

QString Game::ColourTitle(int t) {
    return SlotColourTitle(ColourName(t));
}

// An invalid slot gives an empty name; the check comes first because the array is indexed without
// one.
QString Game::ColourName(int t) {
    return ValidSlot(t) ? QString::fromUtf8(kSlotColourNames[static_cast<size_t>(t)]) : QString();
}

void Game::UseBoards(int count, DescriptionSource descriptions) {
    state_.fieldsNumber = count;
    descriptions_ = std::move(descriptions);
}

// Works in every phase and does not emit changed. The text becomes the team's name when Register
// copies it. An unchanged text emits nothing, so a view that writes the name back on teamChanged
// does not loop.
void Game::TypeName(int t, const QString& text) {
    if (!ValidSlot(t) || Slot(t).typed == text)
        return;
    Slot(t).typed = text;
    emit teamChanged(t);
}

Verdict Game::Register(int t) {
    if (!InSetUp())
        return Verdict::NotInThisPhase;
    if (!ValidSlot(t) || Slot(t).typed.isEmpty())
        return Verdict::NotOffered;
    TeamSlot& slot = Slot(t);
    slot.registeredName = slot.typed;
    startNeeds_ = NeedsFor(true, minutes_ > 0);
    // Registering again is a rename and must not count the team twice: with three teams
    // TeamsInGame stays 3. Delete relies on this when it counts down to zero.
    if (!slot.registered) {
        slot.registered = true;
        state_.TeamsInGame += 1;
    }
    emit teamChanged(t);
    emit setUpChanged();
    Changed();
    return Verdict::Done;
}

Verdict Game::Delete(int t) {
    if (!InSetUp())
        return Verdict::NotInThisPhase;
    if (!ValidSlot(t) || !Slot(t).registered)
        return Verdict::NotOffered;
    TeamSlot& slot = Slot(t);
    slot.registered = false;
    slot.registeredName.clear();
    slot.typed.clear();
    state_.TeamsInGame -= 1;
    // While another team remains, a deletion cannot change what the start needs, so the readiness
    // is worked out again for the last one alone.
    if (state_.TeamsInGame == 0)
        startNeeds_ = NeedsFor(false, minutes_ > 0);
    emit teamChanged(t);
    emit setUpChanged();
    Changed();
    return Verdict::Done;
}

Verdict Game::ChooseBoard(int field) {
    if (!InSetUp())
        return Verdict::NotInThisPhase;
    if (field < 0 || field >= state_.fieldsNumber)
        return Verdict::NotOffered;
    state_.fieldChosen = field;
    emit boardChosen(field);
    Changed();
    return Verdict::Done;
}

// Refused after the end alone, since the value also serves time changes during the game. The range
// is not checked here. The offers are refreshed even for an unchanged value, but changed follows a
// real difference.
Verdict Game::SetMinutes(int minutes, bool blank) {
    if (Finished())
        return Verdict::NotInThisPhase;
    const bool same = minutes == minutes_ && blank == minutesBlank_;
    minutes_ = minutes;
    minutesBlank_ = blank;
    RefreshTimeOffers();
    if (!same)
        Changed();
    return Verdict::Done;
}

void Game::RefreshTimeOffers() {
    if (InSetUp()) {
        startNeeds_ = NeedsFor(state_.TeamsInGame != 0, minutes_ != 0 && !minutesBlank_);
    } else if (minutes_ == 0 || minutesBlank_) {
        addOffered_ = false;
        subtractOffered_ = false;
    } else {
        addOffered_ = true;
        // Depends on the seconds left as well as the minutes, so the offer goes stale when either
        // changes and this method must run again.
        subtractOffered_ = CanTakeAway(state_.Time, minutes_);
    }
    emit setUpChanged();
}

// ValidSlot must be tested first, as Slot indexes the array unchecked.
bool Game::IsInGame(int t) const {
    return ValidSlot(t) && (InSetUp() || Slot(t).registered);
}

std::array<bool, kTeamSlots> Game::TeamsShown() const {
    std::array<bool, kTeamSlots> shown{};
    for (int t = 0; t < kTeamSlots; ++t)
        shown[static_cast<size_t>(t)] = IsInGame(t);
    return shown;
}

namespace {
QString PlaceText(int32_t place) {
    return QStringLiteral("\n") +
           QCoreApplication::translate("pelunda::Game", "%1 место").arg(place);
}
}  // namespace

// Uses the console name, while ResultText uses the registered one. A place adds a second line:
// place 2 appends a line break and "2 место".
QString Game::PanelText(int t) const {
    const int32_t place = state_.PlaceOf(t);
    return TeamName(t) + (place != kNoPlace ? PlaceText(place) : QString());
}

QString Game::ResultText(int t) const {
    if (!IsRegistered(t))
        return ColourTitle(t);
    const int32_t place = state_.PlaceOf(t);
    return Slot(t).registeredName + (place != kNoPlace ? PlaceText(place) : QString());
}

std::array<bool, 5> Game::Offered(int t) const {
    if (!ValidSlot(t))
        return {};
    return OfferedMoves(phase_, state_, t, Slot(t).startMoves);
}

QString Game::TeamNotice(int t, const QString& text) const {
    return text.arg(TeamName(t));
}

QString Game::ClockText() const {
    if (InSetUp())
        return QCoreApplication::translate("pelunda::Game", "Команды");
    if (Finished())
        return QCoreApplication::translate("pelunda::Game", "Результаты");
    // The qualified name reaches the free function; a plain ClockText would find this member
    // instead.
    return state_.Time > 0 ? pelunda::ClockText(state_.Time) : QStringLiteral("0:00");
}

void Game::SetPhase(GamePhase phase) {
    if (phase == phase_)
        return;
    // The game goes forward through its phases; only undo takes the results back to a pause,
    // and only a new game with the same teams takes them back to the set-up.
    const bool allowed = (phase_ == GamePhase::SetUp && phase == GamePhase::Running) ||
                         (phase_ == GamePhase::Running &&
                          (phase == GamePhase::Paused || phase == GamePhase::Finished)) ||
                         (phase_ == GamePhase::Paused &&
                          (phase == GamePhase::Running || phase == GamePhase::Finished)) ||
                         (phase_ == GamePhase::Finished &&
                          (phase == GamePhase::Running || phase == GamePhase::SetUp));
    // A forbidden change stops a debug build here. Where asserts are compiled out it is dropped,
    // and the caller is not told.
    Q_ASSERT_X(allowed, "Game::SetPhase", "a phase change the game does not make");
    if (!allowed)
        return;
    phase_ = phase;
    // The rules' pause flag is the phase's, set here alone.
    state_.GamePaused = phase == GamePhase::Paused;
    // The phase and the pause flag are already set, so listeners that read the game in their
    // handlers see the new phase.
    emit phaseChanged(phase);
    UpdateUndoPossible();
}

QString Game::SetUpNotice() {
    return QCoreApplication::translate("pelunda::Game", "Пелунда");
}

QString Game::GameOverNotice() {
    return QCoreApplication::translate("pelunda::Game",
                                       "Игра окончена! Всем спасибо за участие :)");
}

// Between games the line holds the game's own text, never a message: it is set anew.
void Game::Retranslate() {
    if (InSetUp())
        SetNotice(SetUpNotice());
    else if (Finished())
        SetNotice(GameOverNotice());
}

void Game::SetNotice(const QString& text) {
    if (notice_ == text)
        return;
    notice_ = text;
    emit noticeChanged();
}

// Gives the line five seconds even while the clock stands, but changes the text only while it
// runs.
void Game::Announce(const QString& message) {
    state_.ShowNotice = 5;
    if (ClockRunning())
        SetNotice(message);
}

void Game::AnnounceOrHold(const QString& message) {
    if (Paused()) {
        held_.HoldMessage(message);
        return;
    }
    Announce(message);
}

// Takes one message per call. Announce sets ShowNotice to 5 again, so the next waits for the count
// to run out. The clock is tested before TakeNext because Announce shows no text while it is
// stopped.
void Game::ShowNextQueued() {
    if (state_.ShowNotice > 0 || !ClockRunning())
        return;
    if (std::optional<QString> next = held_.TakeNext())
        Announce(*next);
}

void Game::SetRules(RulesView rules) {
    if (rules_ == rules)
        return;
    rules_ = rules;
    emit rulesChanged();
}

// Does not emit changed: switching the view is no reason to save.
Verdict Game::ToggleRules() {
    if (rules_ == RulesView::Blocked)
        return Verdict::NotOffered;
    SetRules(rules_ == RulesView::BoardShown ? RulesView::RulesShown : RulesView::BoardShown);
    return Verdict::Done;
}

Verdict Game::SendMessage(const QString& text) {
    if (!InGame())
        return Verdict::NotInThisPhase;
    if (text.isEmpty())
        return Verdict::NotOffered;
    AnnounceOrHold(text);
    Changed();
    return Verdict::Done;
}

void Game::SetFullScreen(bool on) {
    if (fullScreen_ == on)
        return;
    fullScreen_ = on;
    emit fullScreenChanged(on);
    Changed();
}

Verdict Game::NewGameWithSameTeams() {
    if (!Finished())
        return Verdict::NotInThisPhase;
    // The length the game was started with; a game resumed from an older save knows only the
    // seconds it ran and those left.
    const int64_t reckoned = (play_.secondsPlayed + std::max<int64_t>(state_.Time, 0) + 59) / 60;
    // Must be worked out before ResetPlay and the new PlayFacts wipe its sources. The added 59
    // rounds up: 1500 seconds played and 290 left give 1849 / 60 = 30 minutes.
    const int minutes = play_.lengthMinutes > 0
                            ? play_.lengthMinutes
                            : static_cast<int>(std::clamp<int64_t>(reckoned, 1, 180));
    animation_.stop();
    ResetPlay();
    held_.Drop();
    for (TeamSlot& slot : slots_) {
        // The box shows the name the team is registered under, as after its own save.
        slot.typed = slot.registered ? slot.registeredName : QString();
        slot.consoleName.clear();
        slot.startMoves = false;
    }
    history_.Clear();
    ++historyVersion_;
    play_ = PlayFacts{};
    minutes_ = minutes;
    minutesBlank_ = false;
    addOffered_ = true;
    subtractOffered_ = true;
    // Follows the resets because phaseChanged goes out at once and listeners should find the new
    // set-up. It precedes RefreshTimeOffers, which would otherwise take the in-game branch and
    // leave the start's readiness as it was.
    SetPhase(GamePhase::SetUp);
    SetRules(RulesView::BoardShown);
    SetNotice(SetUpNotice());
    RefreshTimeOffers();
    for (int t = 0; t < kTeamSlots; ++t)
        emit teamChanged(t);
    emit recordApplied();
    Changed();
    return Verdict::Done;
}

// Carries over the board count, the chosen board and the team count; everything else returns to
// its defaults. The team count must survive because the slots keep their registered flags.
void Game::ResetPlay() {
    GameState fresh;
    fresh.fieldsNumber = state_.fieldsNumber;
    fresh.fieldChosen = state_.fieldChosen;
    fresh.TeamsInGame = state_.TeamsInGame;
    for (int t = 0; t < kTeamSlots; ++t)
        fresh.Teams_Places[static_cast<size_t>(t)] = TeamPlace{t, kNoPlace};
    state_ = std::move(fresh);
}

// Undo waits for tokens to come to rest, as a record cannot hold one in motion.
bool Game::CanUndo() const {
    return !InSetUp() && !history_.Empty() && !Animating();
}

// Emits on a change alone. The answer depends on the phase, the history and the animation, so call
// this after changing one of them.
void Game::UpdateUndoPossible() {
    const bool possible = CanUndo();
    if (possible == undoPossible_)
        return;
    undoPossible_ = possible;
    emit undoPossibleChanged(possible);
}

// The source is empty until UseBoards, and calling an empty std::function throws.
std::optional<QString> Game::BoardDescription(int field) const {
    return descriptions_ ? descriptions_(field) : std::nullopt;
}

// Records the game as it stands, so it must run before the change that undo is to take back.
void Game::PushUndo(int slot) {
    history_.Push(slot, TakeRecord());
    ++historyVersion_;
    UpdateUndoPossible();
}

}  // namespace pelunda
