/*
 * Stands between the page's protocol and the game. RunRemoteCommand turns a parsed message into a
 * call on Game and the verdict into a bool, while RemoteState reads the game back into the JSON
 * object the page draws. Nothing is kept between calls. The key and value strings are part of the
 * protocol, so changing one means changing the page with it.
 */
#include "remote/remote_protocol.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "engine/game.h"

namespace pelunda {

bool RunRemoteCommand(Game& game, const RemoteMessage& message) {
    // Stands if no case matches, so a command without a case counts as refused.
    Verdict verdict = Verdict::NotOffered;
    switch (message.command) {
        case RemoteCommand::Start:
            verdict = game.Start();
            break;
        case RemoteCommand::Move:
            verdict = game.Move(message.slot, message.steps);
            break;
        case RemoteCommand::Pause:
            verdict = game.Pause();
            break;
        case RemoteCommand::Resume:
            verdict = game.Resume();
            break;
        case RemoteCommand::AddTime:
            verdict = game.AddTime(message.minutes);
            break;
        case RemoteCommand::TakeAwayTime:
            verdict = game.TakeAwayTime(message.minutes);
            break;
        case RemoteCommand::Message:
            verdict = game.SendMessage(message.text);
            break;
        case RemoteCommand::Rules:
            // A blocked view is answered as not offered without calling ToggleRules.
            verdict = game.Rules() == RulesView::Blocked ? Verdict::NotOffered : game.ToggleRules();
            break;
        case RemoteCommand::Undo:
            verdict = game.Undo();
            break;
        case RemoteCommand::End:
            verdict = game.End();
            break;
    }
    return verdict == Verdict::Done;
}

namespace {

// With no default in the switch, a compiler can warn about a phase added without a name. The empty
// string is left for a value outside the enum.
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

}  // namespace

QJsonObject RemoteState(const Game& game) {
    QJsonArray teams;
    // Unregistered slots are skipped, so a team's place in the array is not its slot: with only 0
    // and 3 registered, the second entry carries slot 3, the number a move has to send back.
    for (int t = 0; t < kTeamSlots; ++t) {
        if (!game.IsRegistered(t))
            continue;
        QJsonArray offered;
        // The list keeps its length and order in every phase; during set-up and after the finish
        // its entries all turn false.
        for (bool offer : game.Offered(t))
            offered.append(offer && !game.InSetUp() && !game.Finished());
        teams.append(QJsonObject{
            {QStringLiteral("slot"), t},
            {QStringLiteral("name"), game.InSetUp() ? game.ResultText(t) : game.PanelText(t)},
            {QStringLiteral("colour"), Game::ColourName(t)},
            {QStringLiteral("offered"), offered},
        });
    }
    return QJsonObject{
        {QStringLiteral("phase"), PhaseName(game.Phase())},
        {QStringLiteral("clock"), game.ClockText()},
        {QStringLiteral("notice"), game.Notice()},
        {QStringLiteral("rules"), RulesName(game.Rules())},
        {QStringLiteral("canStart"),
         game.InSetUp() && game.StartReadiness() == StartNeeds::Nothing},
        {QStringLiteral("canUndo"), game.CanUndo()},
        {QStringLiteral("addOffered"), game.AddOffered()},
        {QStringLiteral("subtractOffered"), game.SubtractOffered()},
        {QStringLiteral("teams"), teams},
    };
}

// One key with one string, such as {"verdict":"done"}; QJsonDocument does the escaping.
QByteArray RemoteReply(const char* key, const QString& value) {
    return QJsonDocument(QJsonObject{{QLatin1String(key), value}}).toJson(QJsonDocument::Compact);
}

}  // namespace pelunda
