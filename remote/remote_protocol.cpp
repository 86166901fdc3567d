#include "remote/remote_protocol.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "engine/commands.h"
#include "engine/game.h"

namespace pelunda {

bool RunRemoteCommand(Game& game, const RemoteMessage& message) {
    // The parser took only a row's phone name; what the command does is the model's to say.
    const CommandArguments arguments{.slot = message.slot,
                                     .steps = message.steps,
                                     .minutes = message.minutes,
                                     .text = message.text};
    return RunCommand(game, message.command, arguments) == Verdict::Done;
}

namespace {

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
    for (int t = 0; t < kTeamSlots; ++t) {
        if (!game.IsRegistered(t))
            continue;
        QJsonArray offered;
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
        {QStringLiteral("canStart"), Offered(game, CommandId::Start)},
        {QStringLiteral("canUndo"), Offered(game, CommandId::Undo)},
        {QStringLiteral("addOffered"), game.AddOffered()},
        {QStringLiteral("subtractOffered"), game.SubtractOffered()},
        {QStringLiteral("teams"), teams},
    };
}

QByteArray RemoteReply(const char* key, const QString& value) {
    return QJsonDocument(QJsonObject{{QLatin1String(key), value}}).toJson(QJsonDocument::Compact);
}

}  // namespace pelunda
