/*
 * Puts a parsed command to the game and writes the JSON that goes back to the phones. The rules
 * stay with the engine: RunCommand() decides and Offered() says what is possible, and the code
 * here turns their answers into the names the page reads. RemoteState() and RemoteVerdict() read
 * the game as it is at the call, so a verdict is to be written after its command has run. Nothing
 * is kept between calls.
 */
#include "remote/remote_protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "engine/commands.h"
#include "engine/game.h"

namespace pelunda {

Verdict RunRemoteCommand(Game& game, const RemoteMessage& message) {
    // The parser took only a row's phone name; what the command does is the model's to say.
    const CommandArguments arguments{.slot = message.slot,
                                     .steps = message.steps,
                                     .minutes = message.minutes,
                                     .text = message.text};
    return RunCommand(game, message.command, arguments);
}

namespace {

// These names are part of the message format, so a renamed enumerator must not change them. There
// is no default case: a value outside the enumeration comes out as empty text.
QString PhaseName(GamePhase phase) {
    switch (phase) {
        case GamePhase::SetUp:
            return QStringLiteral("setUp");
        case GamePhase::Running:
            return QStringLiteral("running");
        case GamePhase::Paused:
            return QStringLiteral("paused");
        case GamePhase::Finished:
            return QStringLiteral("finished");
    }
    return QString();
}

QString RulesName(RulesView rules) {
    switch (rules) {
        case RulesView::BoardShown:
            return QStringLiteral("board");
        case RulesView::RulesShown:
            return QStringLiteral("rules");
        case RulesView::Blocked:
            return QStringLiteral("blocked");
    }
    return QString();
}

QString ReasonName(Verdict verdict) {
    switch (verdict) {
        case Verdict::NotInThisPhase:
            return QStringLiteral("phase");
        case Verdict::NotOffered:
            return QStringLiteral("notOffered");
        case Verdict::BoardUnreadable:
            return QStringLiteral("board");
        case Verdict::Done:
            break;
    }
    return QString();
}

QString NeedsName(StartNeeds needs) {
    switch (needs) {
        case StartNeeds::TeamsAndLength:
            return QStringLiteral("teamsAndLength");
        case StartNeeds::Teams:
            return QStringLiteral("teams");
        case StartNeeds::Length:
            return QStringLiteral("length");
        case StartNeeds::Nothing:
            return QStringLiteral("nothing");
    }
    return QString();
}

}  // namespace

QJsonObject RemoteState(const Game& game) {
    // What the console offers now, by the names the page sends.
    QJsonObject offers;
    for (const Command& row : Commands()) {
        // Rows without a phone name are left out, as a phone has no word to send for them.
        if (row.phoneName != nullptr)
            offers.insert(QLatin1String(row.phoneName), Offered(game, row.id));
    }
    QJsonArray teams;
    for (int t = 0; t < kTeamSlots; ++t) {
        // Empty slots are skipped, so a place in the array is not a slot: with teams in 0 and 3
        // the second entry carries slot 3.
        if (!game.IsRegistered(t))
            continue;
        QJsonArray offered;
        // During set-up and after the end the entries are false rather than left out.
        for (bool offer : game.Offered(t))
            offered.append(offer && !game.InSetUp() && !game.Finished());
        teams.append(QJsonObject{
            {QStringLiteral("slot"), t},
            {QStringLiteral("name"), game.InSetUp() ? game.ResultText(t) : game.PanelText(t)},
            {QStringLiteral("colour"), Game::ColourName(t)},
            {QStringLiteral("offered"), offered},
        });
    }
    // QJsonObject keeps its keys sorted, so an unchanged game gives the same bytes, on which the
    // server relies to skip a state already sent.
    return QJsonObject{
        {QStringLiteral("phase"), PhaseName(game.Phase())},
        {QStringLiteral("clock"), game.ClockText()},
        {QStringLiteral("notice"), game.Notice()},
        {QStringLiteral("rules"), RulesName(game.Rules())},
        {QStringLiteral("offered"), offers},
        {QStringLiteral("startNeeds"),
         game.InSetUp() ? NeedsName(game.StartReadiness()) : QString()},
        {QStringLiteral("teams"), teams},
    };
}

// The message's command must be a row with a phone name, as the parser's lookup by that name
// ensures.
QByteArray RemoteVerdict(const Game& game, const RemoteMessage& message, Verdict verdict) {
    QJsonObject answer{
        {QStringLiteral("verdict"),
         verdict == Verdict::Done ? QStringLiteral("done") : QStringLiteral("refused")},
        {QStringLiteral("command"), QLatin1String(CommandOf(message.command).phoneName)},
    };
    if (verdict != Verdict::Done)
        answer.insert(QStringLiteral("reason"), ReasonName(verdict));
    // A Time below zero goes out as 0. The cast is there because int64_t and qint64 may be
    // different types, and QJsonValue takes the latter.
    if (verdict == Verdict::NotOffered && message.command == CommandId::TakeAwayTime)
        answer.insert(QStringLiteral("secondsLeft"),
                      static_cast<qint64>(std::max<int64_t>(0, game.State().Time)));
    if (verdict == Verdict::NotOffered && message.command == CommandId::Start)
        answer.insert(QStringLiteral("needs"), NeedsName(game.StartReadiness()));
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

QByteArray RemoteReply(const char* key, const QString& value) {
    return QJsonDocument(QJsonObject{{QLatin1String(key), value}}).toJson(QJsonDocument::Compact);
}

}  // namespace pelunda
