// The page's messages as the program reads them: every shape the page sends, and a table of
// malformed, oversized and unknown ones that are refused whole.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <map>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "engine/commands.h"
#include "engine/game.h"
#include "remote/remote_protocol.h"

namespace pelunda::testing {
namespace {

// Thirty-two lowercase hex digits, the form a hello must have. The refusal table below holds the
// same digits in upper case and with one character missing.
const QString kToken = QStringLiteral("0123456789abcdef0123456789abcdef");

// Rule: each message the page sends is read with its fields.
TEST(RemoteProtocol, ReadsEveryShapeThePageSends) {
    const auto hello = ParseRemoteMessage(R"({"hello":"0123456789abcdef0123456789abcdef"})");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->kind, RemoteMessage::Kind::Hello);
    EXPECT_EQ(hello->text, kToken);

    // The name comes back without its outer spaces, while the one between the words stays. A name
    // of spaces alone therefore has nothing left, and the table below has it refused.
    const auto pair = ParseRemoteMessage(R"({"pair":"  Телефон Анны "})");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->kind, RemoteMessage::Kind::Pair);
    EXPECT_EQ(pair->text, QStringLiteral("Телефон Анны"));

    // Slot 9 and step -1 are the last values accepted on their sides. The table below refuses slot
    // 10 and step -2, so the two tests together fix both edges.
    const auto move = ParseRemoteMessage(R"({"command":"move","slot":9,"steps":-1})");
    ASSERT_TRUE(move);
    EXPECT_EQ(move->command, CommandId::Move);
    EXPECT_EQ(move->slot, 9);
    EXPECT_EQ(move->steps, -1);

    // 180 is the top of the minutes range, and 181 is refused below.
    const auto add = ParseRemoteMessage(R"({"command":"addTime","minutes":180})");
    ASSERT_TRUE(add);
    EXPECT_EQ(add->command, CommandId::AddTime);
    EXPECT_EQ(add->minutes, 180);

    const auto text = ParseRemoteMessage(R"({"command":"message","text":"Все к доске"})");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, QStringLiteral("Все к доске"));

    for (const char* name : {"start", "pause", "resume", "undo", "rules", "end"}) {
        // The raw string ends with an opening quote, so name lands between quotes: for "start" the
        // bytes are {"command":"start"}.
        const QByteArray bytes = QByteArray(R"({"command":")") + name + "\"}";
        EXPECT_TRUE(ParseRemoteMessage(bytes)) << name;
    }
}

// Rule: anything but the shapes above, with every number in its range, is refused.
TEST(RemoteProtocol, RefusesMalformedOversizedAndUnknownMessages) {
    const QByteArray longName = R"({"pair":")" + QByteArray(41, 'a') + "\"}";
    // Well formed but for its 201 letters, so only the length can get it refused.
    const QByteArray longText = R"({"command":"message","text":")" + QByteArray(201, 'a') + "\"}";
    const QByteArray oversized = R"({"pair":"a","x":")" + QByteArray(3000, 'a') + "\"}";
    const QByteArray refused[] = {
        "",
        "null",
        "[]",
        "{",
        R"("hello")",
        R"({})",
        R"({"hello":""})",
        R"({"hello":"0123456789ABCDEF0123456789ABCDEF"})",  // not the program's spelling
        R"({"hello":"0123456789abcdef0123456789abcde"})",   // 31 characters
        R"({"hello":"0123456789abcdef0123456789abcdef","command":"end"})",
        R"({"hello":12})",
        R"({"pair":""})",
        R"({"pair":"   "})",
        R"({"pair":"a\u0007b"})",
        R"({"pair":"a\u202eb"})",
        R"({"pair":["a"]})",
        longName,
        R"({"command":"format"})",
        // The program's own commands and the table's code names are no phone names.
        R"({"command":"mute"})",
        R"({"command":"language"})",
        R"({"command":"NewGame"})",
        R"({"command":"newGameWithSameTeams"})",
        R"({"command":"fullScreen"})",
        R"({"command":"Undo"})",
        R"({"command":"undo "})",
        R"({"command":"Move","slot":0,"steps":1})",
        R"({"command":1})",
        R"({"command":"move","slot":10,"steps":1})",
        R"({"command":"move","slot":-1,"steps":1})",
        R"({"command":"move","slot":0,"steps":0})",
        R"({"command":"move","slot":0,"steps":5})",
        R"({"command":"move","slot":0,"steps":-2})",
        R"({"command":"move","slot":0.5,"steps":1})",
        R"({"command":"move","slot":"0","steps":1})",
        R"({"command":"move","slot":0})",
        R"({"command":"move","slot":0,"steps":1,"extra":1})",
        R"({"command":"addTime","minutes":0})",
        R"({"command":"addTime","minutes":181})",
        R"({"command":"addTime","minutes":1e12})",
        R"({"command":"takeAwayTime"})",
        R"({"command":"message","text":""})",
        R"({"command":"message","text":7})",
        longText,
        R"({"command":"pause","minutes":3})",
        oversized,
    };
    // The message is cut to 80 bytes so that a failure on the 3000-letter row stays readable.
    for (const QByteArray& bytes : refused)
        EXPECT_FALSE(ParseRemoteMessage(bytes)) << bytes.left(80).constData();
}

// Rule: the page sends the table's phone names, each with the fields its row takes, and every
// phone name of the table is sent by the page.
TEST(RemoteProtocol, ThePageSendsTheTablesPhoneNamesWithWhatTheyTake) {
    QFile page(QStringLiteral(":/remote/page.js"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The script is searched as text, not run. In command("move", { slot: s, steps: 1 }) the first
    // group takes "move" and the second the inside of the braces; a call without an object leaves
    // the second empty. In command(phase === "running" ? "pause" : "resume") the lookbehind skips
    // "running", and both other names are checked.
    const QString script = QString::fromUtf8(page.readAll());
    // command(NAME) or command(A ? NAME : NAME, { field: ..., field: ... })
    static const QRegularExpression call(
        QStringLiteral(R"re(\bcommand\(([^{)]*)(?:,\s*\{([^}]*)\})?\))re"));
    // The names in the call, not the phase a ternary compares with.
    static const QRegularExpression name(QStringLiteral(R"re((?<!=== )"(\w+)")re"));
    // A field is a word directly before a colon, so the page has to write its objects as name:
    // value; a shorthand property would not be found.
    static const QRegularExpression field(QStringLiteral(R"re((\w+):)re"));
    // The lists are compared in order, so the page must write slot before steps.
    const std::map<Takes, QStringList> fieldsOf = {
        {Takes::Nothing, {}},
        {Takes::SlotAndSteps, {QStringLiteral("slot"), QStringLiteral("steps")}},
        {Takes::Minutes, {QStringLiteral("minutes")}},
        {Takes::Text, {QStringLiteral("text")}},
    };
    // A set, because the page may send one name from several places and the count at the end is of
    // distinct names.
    QSet<QString> sent;
    for (const QRegularExpressionMatch& match : call.globalMatch(script)) {
        if (match.captured(1).trimmed() == QStringLiteral("name"))
            continue;  // the function itself
        // Collected once for the call, as both names of a ternary share one object. Each of those
        // names must therefore take exactly these fields.
        QStringList fields;
        for (const QRegularExpressionMatch& f : field.globalMatch(match.captured(2)))
            fields << f.captured(1);
        for (const QRegularExpressionMatch& n : name.globalMatch(match.captured(1))) {
            const QString sentName = n.captured(1);
            SCOPED_TRACE(sentName.toStdString());
            // An unknown name gives null here, and the ASSERT leaves the test before row is read.
            const Command* row = CommandOfPhoneName(sentName);
            ASSERT_NE(row, nullptr) << "the page sends a name the table does not have";
            // Checked first because at() throws on a missing key. A new kind of Takes used by a
            // phone command needs its own entry in fieldsOf.
            ASSERT_TRUE(fieldsOf.contains(row->takes));
            EXPECT_EQ(fields, fieldsOf.at(row->takes));
            sent.insert(sentName);
        }
    }
    // The other direction: the loop above proved that what is sent is in the table, this one that
    // the table's phone names are sent. A null phoneName marks a command that the page has no name
    // for.
    for (const Command& row : Commands()) {
        if (row.phoneName != nullptr) {
            EXPECT_TRUE(sent.contains(QLatin1String(row.phoneName))) << row.phoneName;
        }
    }
    // With both directions proved, this is also the number of phone names in the table. A new
    // phone command changes this number and the one in offersMatch below.
    EXPECT_EQ(sent.size(), 10);
}

// Drives a real Game through parsed messages, with no server, socket or pairing between them, so a
// refusal here comes from the parser or the game's own rules.
class RemoteGame : public ::testing::Test {
  protected:
    void SetUp() override {
        // Field indexes count from 0 and descriptions from 1, so field 0 reads description 1. The
        // lambda owns its BoardSet, which lives as long as the lambda does.
        game.UseBoards(4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
    }
    // False means that the message did not parse or that the command was not done. The && keeps an
    // empty optional from being read.
    bool Run(const QByteArray& bytes) {
        const std::optional<RemoteMessage> message = ParseRemoteMessage(bytes);
        return message && RunRemoteCommand(game, *message) == Verdict::Done;
    }
    // Declared before game, which is built from it: members are constructed in this order and
    // destroyed in reverse.
    GameState state;
    Game game{state};
};

// Rule: the page's commands are the console's: refused where the phase refuses them, with the
// game unchanged, and done once it allows them.
TEST_F(RemoteGame, CommandsFollowThePhase) {
    // The whole state is kept and compared by value after the refusals, so a change in any field
    // the page sees would show.
    const QJsonObject before = RemoteState(game);
    for (const char* refused :
         {R"({"command":"start"})", R"({"command":"pause"})",
          R"({"command":"move","slot":0,"steps":1})", R"({"command":"addTime","minutes":2})",
          R"({"command":"end"})", R"({"command":"message","text":"x"})"})
        EXPECT_FALSE(Run(refused)) << refused;
    EXPECT_EQ(RemoteState(game), before);

    // A start needs both a registered team and a length, so both are set before it is tried again.
    game.TypeName(2, QStringLiteral("Совы"));
    ASSERT_EQ(game.Register(2), Verdict::Done);
    ASSERT_EQ(game.SetMinutes(10), Verdict::Done);
    EXPECT_TRUE(
        RemoteState(game).value(QStringLiteral("offered"))[QStringLiteral("start")].toBool());
    EXPECT_TRUE(Run(R"({"command":"start"})"));
    EXPECT_EQ(game.Phase(), GamePhase::Running);

    // Only the registered team is listed, so slot 2 stands at index 0. The slot has to be read
    // from the entry, not from its place in the array.
    const QJsonArray teams = RemoteState(game).value(QStringLiteral("teams")).toArray();
    ASSERT_EQ(teams.size(), 1);
    EXPECT_EQ(teams[0].toObject().value(QStringLiteral("slot")).toInt(), 2);
    // A slot with no team is offered nothing.
    EXPECT_FALSE(Run(R"({"command":"move","slot":0,"steps":1})"));
    // Done means the move was accepted; the token is still on its way afterwards.
    EXPECT_TRUE(Run(R"({"command":"move","slot":2,"steps":2})"));
    EXPECT_TRUE(game.Animating());
    // Moving, the team is offered nothing, and the page shows no move.
    for (const QJsonValue offer : RemoteState(game)
                                      .value(QStringLiteral("teams"))
                                      .toArray()[0]
                                      .toObject()
                                      .value(QStringLiteral("offered"))
                                      .toArray())
        EXPECT_FALSE(offer.toBool());
    // The phase is still Running, so it is the moving token that refuses this one.
    EXPECT_FALSE(Run(R"({"command":"move","slot":2,"steps":1})"));
    // Once the token is on its way the rules wait for it, as the model says.
    game.AnimationTick();
    EXPECT_FALSE(Run(R"({"command":"rules"})"));
    EXPECT_EQ(game.Rules(), RulesView::Blocked);
    // The bound of 1000 turns an animation that never ends into a failed check below instead of a
    // hung test.
    for (int i = 0; i < 1000 && game.Animating(); ++i)
        game.AnimationTick();
    // The same command works both ways: the first shows the rules, the second brings the board
    // back.
    EXPECT_TRUE(Run(R"({"command":"rules"})"));
    EXPECT_EQ(game.Rules(), RulesView::RulesShown);
    EXPECT_TRUE(Run(R"({"command":"rules"})"));
    EXPECT_EQ(game.Rules(), RulesView::BoardShown);

    EXPECT_TRUE(Run(R"({"command":"pause"})"));
    EXPECT_EQ(RemoteState(game).value(QStringLiteral("phase")).toString(), "paused");
    EXPECT_FALSE(Run(R"({"command":"pause"})"));
    EXPECT_TRUE(Run(R"({"command":"resume"})"));
    // 10 minutes set and 5 added make 15:00.
    EXPECT_TRUE(Run(R"({"command":"addTime","minutes":5})"));
    EXPECT_EQ(game.ClockText(), QStringLiteral("15:00"));
    // 180 is a valid number for the message, so the game refuses it, not the parser. With 15
    // minutes on the clock nothing is taken off, not even down to zero.
    EXPECT_FALSE(Run(R"({"command":"takeAwayTime","minutes":180})"));
    EXPECT_EQ(game.ClockText(), QStringLiteral("15:00"));
    EXPECT_TRUE(Run(R"({"command":"message","text":"Тишина"})"));
    EXPECT_EQ(game.Notice(), QStringLiteral("Тишина"));
    EXPECT_TRUE(Run(R"({"command":"end"})"));
    EXPECT_EQ(game.Phase(), GamePhase::Finished);
    EXPECT_FALSE(Run(R"({"command":"end"})"));
}

// Rule: the state carries every phone name's offer as the console's, and a verdict says why a
// command was refused, with what the page needs to say it: the time left, what the start needs.
TEST_F(RemoteGame, TheStateOffersAndTheVerdictExplains) {
    // Compares each phone name's flag with Offered(). A missing key reads as false and could pass
    // for a command not offered, so the size is checked as well. It is called again after each
    // change of phase.
    const auto offersMatch = [this] {
        const QJsonObject offered = RemoteState(game).value(QStringLiteral("offered")).toObject();
        for (const Command& row : Commands()) {
            if (row.phoneName != nullptr &&
                offered.value(QLatin1String(row.phoneName)).toBool() != Offered(game, row.id))
                return false;
        }
        return offered.size() == 10;
    };
    // Really runs the command, so the game may have changed afterwards. The command runs before
    // RemoteVerdict is entered, so the answer is built from the game as the command left it. The
    // message must be well formed, since it is read either way.
    const auto verdict = [this](const QByteArray& bytes) {
        const std::optional<RemoteMessage> message = ParseRemoteMessage(bytes);
        EXPECT_TRUE(message) << bytes.constData();
        return QJsonDocument::fromJson(
                   RemoteVerdict(game, *message, RunRemoteCommand(game, *message)))
            .object();
    };
    EXPECT_TRUE(offersMatch());
    EXPECT_EQ(RemoteState(game).value(QStringLiteral("startNeeds")).toString(), "teamsAndLength");
    const QJsonObject start = verdict(R"({"command":"start"})");
    EXPECT_EQ(start.value(QStringLiteral("verdict")).toString(), "refused");
    EXPECT_EQ(start.value(QStringLiteral("command")).toString(), "start");
    // "notOffered" means that the phase would allow the command but something else is lacking,
    // here the teams and the length. A pause before the start gets "phase" instead.
    EXPECT_EQ(start.value(QStringLiteral("reason")).toString(), "notOffered");
    EXPECT_EQ(start.value(QStringLiteral("needs")).toString(), "teamsAndLength");
    EXPECT_EQ(verdict(R"({"command":"pause"})").value(QStringLiteral("reason")).toString(),
              "phase");

    game.TypeName(2, QStringLiteral("Совы"));
    ASSERT_EQ(game.Register(2), Verdict::Done);
    ASSERT_EQ(game.SetMinutes(20), Verdict::Done);
    EXPECT_TRUE(offersMatch());
    const QJsonObject started = verdict(R"({"command":"start"})");
    EXPECT_EQ(started.value(QStringLiteral("verdict")).toString(), "done");
    EXPECT_FALSE(started.contains(QStringLiteral("reason")));
    EXPECT_TRUE(offersMatch());
    EXPECT_EQ(RemoteState(game).value(QStringLiteral("startNeeds")).toString(), QString());
    // 180 minutes off a 20-minute clock: refused, with the 20 minutes left.
    const QJsonObject tooMuch = verdict(R"({"command":"takeAwayTime","minutes":180})");
    EXPECT_EQ(tooMuch.value(QStringLiteral("verdict")).toString(), "refused");
    EXPECT_EQ(tooMuch.value(QStringLiteral("reason")).toString(), "notOffered");
    // The message counts in minutes, but the answer gives seconds: 1200 here.
    EXPECT_EQ(tooMuch.value(QStringLiteral("secondsLeft")).toInt(), 20 * 60);
    EXPECT_EQ(game.ClockText(), QStringLiteral("20:00"));
    // No team has moved in this test, so there is nothing to undo, although the game is running.
    EXPECT_EQ(verdict(R"({"command":"undo"})").value(QStringLiteral("reason")).toString(),
              "notOffered");
    // Paused on the game itself, as the console would do it, to show that the offers follow
    // changes that came from no phone.
    ASSERT_EQ(game.Pause(), Verdict::Done);
    EXPECT_TRUE(offersMatch());
    // The end is accepted from a pause too; the test above ends a running game. Once finished, a
    // second end is refused for its phase.
    EXPECT_EQ(verdict(R"({"command":"end"})").value(QStringLiteral("verdict")).toString(), "done");
    EXPECT_TRUE(offersMatch());
    EXPECT_EQ(verdict(R"({"command":"end"})").value(QStringLiteral("reason")).toString(), "phase");
}

}  // namespace
}  // namespace pelunda::testing
