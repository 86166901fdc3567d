/*
 * Accepts the phones' connections, holds them within a budget and passes messages between them,
 * the pairing and the game. Incoming() refuses a descriptor or makes a link and an entry in
 * peers_, and the link's signals lead back here by the entry's id. A peer stays a stranger, with
 * phone 0, until a hello with a known token; only then are its commands run and states sent to it.
 * Closing a link can run Gone() within the same call, so Close() and Sweep() walk over copies of
 * the ids and look each one up again.
 */
#include "remote/remote_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QTcpServer>
#include <numeric>
#include <utility>

#include "engine/game.h"
#include "remote/page_answers.h"
#include "remote/pairing.h"
#include "remote/remote_link.h"
#include "remote/remote_protocol.h"

namespace pelunda {

namespace {

// The peer's address of an accepted descriptor; empty when the system cannot say.
QString PeerAddress(qintptr descriptor) {
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    if (getpeername(static_cast<int>(descriptor), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return QString();
    return QHostAddress(reinterpret_cast<const sockaddr*>(&peer)).toString();
}

const QByteArray kBeat = R"({"beat":true})";

}  // namespace

// The system's accepted descriptors go to the server before any socket is made of them: a
// connection the budget has no room for costs one close.
class RemoteServer::Listener : public QTcpServer {
  public:
    explicit Listener(RemoteServer& server) : server_(server) {}

  protected:
    // No pending connection is queued, so Qt makes no socket; from here the descriptor is the
    // server's to close or to hand to a link.
    void incomingConnection(qintptr descriptor) override { server_.Incoming(descriptor); }

  private:
    RemoteServer& server_;
};

RemoteServer::RemoteServer(Game& game, Pairing& pairing, QObject* parent)
    : QObject(parent), game_(game), pairing_(pairing), files_(std::make_unique<PageFiles>()) {
    clock_.start();
    // Changes come in bursts (a move changes a team, the line and the undo at once): one state.
    stateTimer_.setSingleShot(true);
    // Zero fires once control is back in the event loop, after all the signals of the present call
    // have come.
    stateTimer_.setInterval(0);
    connect(&stateTimer_, &QTimer::timeout, this, &RemoteServer::SendState);
    sweep_.setInterval(timing_.sweepMs);
    connect(&sweep_, &QTimer::timeout, this, &RemoteServer::Sweep);
    for (auto signal : {&Game::setUpChanged, &Game::clockShown, &Game::noticeChanged,
                        &Game::rulesChanged, &Game::recordApplied})
        connect(&game_, signal, this, &RemoteServer::ScheduleState);
    connect(&game_, &Game::phaseChanged, this, &RemoteServer::ScheduleState);
    connect(&game_, &Game::teamChanged, this, &RemoteServer::ScheduleState);
    connect(&game_, &Game::undoPossibleChanged, this, &RemoteServer::ScheduleState);
    connect(&pairing_, &Pairing::answered, this, &RemoteServer::Answered);
    connect(&pairing_, &Pairing::phoneRemoved, this, &RemoteServer::DropPhone);
    connect(&pairing_, &Pairing::addressBlocked, this, &RemoteServer::AddressBlocked);
}

// Closing runs while the members still stand, because an aborted link calls back into Gone(),
// which uses peers_, the budget and the pairing. The pairing must therefore outlive the server.
RemoteServer::~RemoteServer() {
    Close();
}

void RemoteServer::SetTiming(const Timing& timing) {
    timing_ = timing;
    sweep_.setInterval(timing_.sweepMs);
}

// The new budget starts empty, so this belongs before Open(): connections already held would not
// be counted in it.
void RemoteServer::SetLimits(const BudgetLimits& limits, int reservedDescriptors) {
    budget_ = ConnectionBudget(limits);
    reserve_ = reservedDescriptors;
}

// Tries ports upwards from the one asked: with 8480 taken, 8481 comes next, up to kPortsTried
// ports and not past 65535. Returns 0 when none could be opened, and the present port, with the
// arguments ignored, when the server is already open.
quint16 RemoteServer::Open(const QHostAddress& address, quint16 port) {
    if (IsOpen())
        return port_;
    for (int tried = 0; tried < kPortsTried && port + tried <= 65535; ++tried) {
        auto listener = std::make_unique<Listener>(*this);
        if (!listener->listen(address, static_cast<quint16>(port + tried)))
            continue;
        listener_ = std::move(listener);
        port_ = listener_->serverPort();
        fileLimit_ = OpenFileLimit();
        sweep_.start();
        return port_;
    }
    return 0;
}

// The listener goes first, so nothing new arrives while the links are being closed. It ends with a
// fresh budget under the same limits, so the server can be opened again.
void RemoteServer::Close() {
    listener_.reset();
    port_ = 0;
    sweep_.stop();
    stateTimer_.stop();
    // A page told the program went away, then cut off: off means nothing is left open.
    const QList<int> ids = peers_.keys();
    for (int id : ids) {
        const auto it = peers_.find(id);
        if (it == peers_.end())
            continue;
        RemoteLink* link = it->link;
        link->Close(websocket::kGoingAway);
        link->Abort();
    }
    const QList<RemoteLink*> closing = closing_.values();
    for (RemoteLink* link : closing)
        link->Abort();
    peers_.clear();
    closing_.clear();
    budget_ = ConnectionBudget(budget_.Limits());
    refusals_.fill(0);
    if (crowdingShown_ != 0) {
        crowdingShown_ = 0;
        emit crowdingChanged(0);
    }
}

// Checks the descriptor reserve, the address and then the budget, all before a socket is made. A
// lack of room is noted as crowding; a blocked or unknown address is closed without being counted.
// Whichever way it ends, the descriptor is closed or owned by a link.
void RemoteServer::Incoming(qintptr descriptor) {
    if (DescriptorInReserve(descriptor, fileLimit_, reserve_)) {
        Refuse(descriptor, 1);
        return;
    }
    const QString address = PeerAddress(descriptor);
    if (address.isEmpty() || pairing_.Blocked(address)) {
        Refuse(descriptor, 0);
        return;
    }
    const int id = nextId_++;
    const bool trusted = pairing_.PhoneAt(address);
    const bool quiet = rate_.Quiet(address, Now());
    // The flag before the last allows another peer to be displaced: for a paired phone's address
    // or a quiet one at any time, for others only while fewer than kDisplacementsPerSweep
    // displacements have happened since the last sweep.
    const ConnectionBudget::Admission admission =
        budget_.Admit(id, address, id, trusted,
                      trusted || quiet || displacedThisSweep_ < kDisplacementsPerSweep, quiet);
    if (!admission.admitted) {
        Refuse(descriptor, 1);
        return;
    }
    if (admission.displaced != 0) {
        ++displacedThisSweep_;
        NoteRefusals(1);
        Drop(admission.displaced, websocket::kPolicyViolated);
    }
    auto* link = new RemoteLink(
        descriptor, *files_, port_, [this] { return Now(); }, this);
    // When the socket did not take the descriptor, it is closed here and the place in the budget
    // given back. No signal is connected yet, so the link can be deleted outright.
    if (!link->Opened()) {
        budget_.Remove(id);
        ::close(static_cast<int>(descriptor));
        delete link;
        return;
    }
    peers_.insert(id, Peer{link, 0, 0, 0, Now(), QByteArray()});
    connect(link, &RemoteLink::progressed, this, [this, id, link] {
        budget_.Advance(id, link->CurrentStage() == RemoteLink::Stage::Answered
                                ? ConnectionBudget::Standing::Answered
                                : ConnectionBudget::Standing::Requesting);
    });
    connect(link, &RemoteLink::upgraded, this, [this, id] { Upgraded(id); });
    connect(link, &RemoteLink::textReceived, this,
            [this, id](const QByteArray& text) { Receive(id, text); });
    // Deleted later, since the signal is sent from inside the link's own methods, which still read
    // its members afterwards.
    connect(link, &RemoteLink::gone, this, [this, id, link] {
        Gone(id);
        link->deleteLater();
    });
}

void RemoteServer::Refuse(qintptr descriptor, int crowding) {
    ::close(static_cast<int>(descriptor));
    if (crowding != 0)
        NoteRefusals(crowding);
}

void RemoteServer::Upgraded(int id) {
    const auto it = peers_.find(id);
    if (it == peers_.end())
        return;
    budget_.Advance(id, ConnectionBudget::Standing::Opened);
    it->unpairedSince = Now();
}

void RemoteServer::Receive(int id, const QByteArray& text) {
    const auto it = peers_.find(id);
    if (it == peers_.end())
        return;
    // A stranger has a hello and a request or two to say; more is not a phone's page.
    if (it->phone == 0 && ++it->messages > kStrangerMessages) {
        Drop(id, websocket::kPolicyViolated);
        return;
    }
    const std::optional<RemoteMessage> message = ParseRemoteMessage(text);
    if (!message) {
        it->link->SendText(RemoteReply("verdict", QStringLiteral("malformed")));
        return;
    }
    switch (message->kind) {
        case RemoteMessage::Kind::Hello:
            Hello(id, message->text);
            return;
        case RemoteMessage::Kind::Pair:
            Pair(id, message->text);
            return;
        case RemoteMessage::Kind::Command:
            Run(id, *message);
            return;
    }
}

// Makes the connection a phone's when the token is known. An unknown token leaves it open, so the
// page can go on to ask for pairing. A repeated hello takes no second place in the budget; it gets
// the state again.
void RemoteServer::Hello(int id, const QString& token) {
    const auto it = peers_.find(id);
    if (it == peers_.end())
        return;
    const std::optional<PairedPhone> phone = pairing_.Phone(token);
    if (!phone) {
        it->link->SendText(RemoteReply("verdict", QStringLiteral("unpaired")));
        return;
    }
    if (it->phone == 0) {
        // The phones' own slots; when all are taken, this page is told so and let go.
        if (!budget_.Advance(id, ConnectionBudget::Standing::Phone)) {
            it->link->SendText(RemoteReply("pairing", QStringLiteral("full")));
            Drop(id, websocket::kPolicyViolated);
            return;
        }
        if (it->request != 0)
            pairing_.Withdraw(std::exchange(it->request, 0));
    }
    it->phone = phone->id;
    it->stateSent.clear();
    SendStateTo(*it, QJsonDocument(RemoteState(game_)).toJson(QJsonDocument::Compact));
}

// One connection has one request at a time: asking again while it waits repeats the answer and
// does not reach Pairing. Slowed leaves the connection open for a later try, Blocked ends it.
void RemoteServer::Pair(int id, const QString& name) {
    const auto it = peers_.find(id);
    if (it == peers_.end() || it->phone != 0)
        return;
    if (it->request != 0) {
        it->link->SendText(RemoteReply("pairing", QStringLiteral("waiting")));
        return;
    }
    const Pairing::Asked asked = pairing_.Ask(it->link->Address(), name);
    switch (asked.answer) {
        case Pairing::Answer::Waiting:
            it->request = asked.request;
            budget_.Advance(id, ConnectionBudget::Standing::Asking);
            it->link->SendText(RemoteReply("pairing", QStringLiteral("waiting")));
            return;
        case Pairing::Answer::Slowed:
            it->link->SendText(RemoteReply("pairing", QStringLiteral("slowed")));
            return;
        case Pairing::Answer::Blocked:
            it->link->SendText(RemoteReply("pairing", QStringLiteral("refused")));
            Drop(id, websocket::kPolicyViolated);
            return;
    }
}

void RemoteServer::Run(int id, const RemoteMessage& message) {
    const auto it = peers_.find(id);
    if (it == peers_.end())
        return;
    if (it->phone == 0) {
        it->link->SendText(RemoteReply("verdict", QStringLiteral("unpaired")));
        return;
    }
    const Verdict verdict = RunRemoteCommand(game_, message);
    // The command's signals may have ended this connection (the remote turned off at its end).
    const auto after = peers_.find(id);
    if (after != peers_.end())
        after->link->SendText(RemoteVerdict(game_, message, verdict));
}

// Brings the host's decision to the connection that asked; an empty token is a refusal. If that
// connection has gone, no entry matches and nothing is sent.
void RemoteServer::Answered(int request, const QString& token) {
    for (auto it = peers_.begin(); it != peers_.end(); ++it) {
        if (it->request != request)
            continue;
        const int id = it.key();
        // Cleared before Hello(), which would otherwise withdraw a request already answered.
        it->request = 0;
        budget_.Advance(id, ConnectionBudget::Standing::Opened);
        if (token.isEmpty()) {
            it->unpairedSince = Now();
            it->link->SendText(RemoteReply("pairing", QStringLiteral("refused")));
            return;
        }
        // The token goes out ahead of the first state. Hello() may drop the peer and erase this
        // entry, so the loop must not go on after it.
        it->link->SendText(RemoteReply("token", token));
        Hello(id, token);
        return;
    }
}

void RemoteServer::AddressBlocked(const QString& address) {
    const QList<int> ids = peers_.keys();
    for (int id : ids) {
        const auto it = peers_.find(id);
        if (it != peers_.end() && it->phone == 0 && it->link->Address() == address)
            Drop(id, websocket::kPolicyViolated);
    }
}

void RemoteServer::Drop(int id, quint16 code) {
    const auto it = peers_.find(id);
    if (it == peers_.end())
        return;
    RemoteLink* link = it->link;
    const int request = it->request;
    // Erased before the link is closed, so the Gone() this brings about finds no entry and the
    // request is withdrawn once. The place in the budget is free at once, while the socket may
    // still be closing.
    peers_.erase(it);
    budget_.Remove(id);
    if (request != 0)
        pairing_.Withdraw(request);
    if (code != 0 && link->CurrentStage() == RemoteLink::Stage::WebSocket) {
        link->Close(code);
        // Until its socket has closed, or the sweep cuts it off.
        if (link->CurrentStage() == RemoteLink::Stage::Closing)
            closing_.insert(id, link);
        return;
    }
    link->Abort();
}

void RemoteServer::DropPhone(int phone) {
    const QList<int> ids = peers_.keys();
    for (int id : ids) {
        const auto it = peers_.find(id);
        if (it != peers_.end() && it->phone == phone)
            Drop(id, websocket::kPolicyViolated);
    }
}

void RemoteServer::Gone(int id) {
    // A link dropped with a close frame is in this map and no longer in peers_, so it leaves here
    // and the rest is skipped.
    closing_.remove(id);
    const auto it = peers_.find(id);
    if (it == peers_.end())
        return;
    const int request = it->request;
    peers_.erase(it);
    budget_.Remove(id);
    if (request != 0)
        pairing_.Withdraw(request);
}

void RemoteServer::Sweep() {
    const qint64 now = Now();
    displacedThisSweep_ = 0;
    // Accepting stops only when the system has no descriptor left to give (Qt pauses it then).
    if (listener_)
        listener_->resumeAccepting();
    const QList<int> ids = peers_.keys();
    for (int id : ids) {
        const auto it = peers_.find(id);
        if (it == peers_.end())
            continue;
        RemoteLink* link = it->link;
        const qint64 inStage = now - link->StageSince();
        switch (link->CurrentStage()) {
            // Counted from the accept for the whole head: bytes that trickle in do not move
            // StageSince(), so they win no time.
            case RemoteLink::Stage::Request:
                if (inStage > timing_.requestMs)
                    link->Close(0);  // 408, then closed
                break;
            case RemoteLink::Stage::Answered:
                if (inStage > timing_.requestMs)
                    link->Abort();  // it does not take its answer
                break;
            case RemoteLink::Stage::Closing:
                if (inStage > timing_.closingMs)
                    link->Abort();
                break;
            case RemoteLink::Stage::WebSocket:
                // A link that stopped answering is dead: no close frame would get through.
                if (link->PingUnanswered() >= 0 &&
                    now - link->PingUnanswered() > timing_.answerMs) {
                    link->Abort();
                    break;
                }
                if (it->phone == 0 && it->request == 0 &&
                    now - it->unpairedSince > timing_.pairMs) {
                    Drop(id, websocket::kPolicyViolated);
                    break;
                }
                // Both are needed: a browser answers pings by itself without telling the page's
                // script, so the beat is what the script can notice.
                if (now - link->LastPinged() >= timing_.pingMs)
                    link->Ping();
                if (now - link->LastSent() >= timing_.pingMs)
                    link->SendText(kBeat);
                break;
        }
    }
    const QList<RemoteLink*> closing = closing_.values();
    for (RemoteLink* link : closing) {
        if (now - link->StageSince() > timing_.closingMs)
            link->Abort();
    }
    // Adds nothing, but lets old seconds fall out of the count when no connection comes.
    NoteRefusals(0);
}

// The count of the last ten seconds moved on to now, `added` refusals counted in it; it goes
// out when it changes.
void RemoteServer::NoteRefusals(int added) {
    // refusals_ is a ring of ten seconds, indexed by the last digit of the second. From second 100
    // to 103 the loop clears slots 1, 2 and 3; from 100 to 500 it begins at 491, so ten slots at
    // most are cleared; within one second it clears none.
    const qint64 second = Now() / 1000;
    for (qint64 s = std::max(refusalSecond_ + 1, second - 9); s <= second; ++s)
        refusals_[static_cast<size_t>(s % 10)] = 0;
    refusalSecond_ = std::max(refusalSecond_, second);
    refusals_[static_cast<size_t>(second % 10)] += added;
    const int refused = std::accumulate(refusals_.begin(), refusals_.end(), 0);
    if (refused != crowdingShown_) {
        crowdingShown_ = refused;
        emit crowdingChanged(refused);
    }
}

// Without phones nothing is scheduled; one that joins later gets its state from Hello(). A timer
// already running is left alone, so steady changes cannot put the state off.
void RemoteServer::ScheduleState() {
    if (budget_.Phones() > 0 && !stateTimer_.isActive())
        stateTimer_.start();
}

void RemoteServer::SendState() {
    const QByteArray state = QJsonDocument(RemoteState(game_)).toJson(QJsonDocument::Compact);
    for (auto it = peers_.begin(); it != peers_.end(); ++it) {
        if (it->phone != 0)
            SendStateTo(*it, state);
    }
}

void RemoteServer::SendStateTo(Peer& peer, const QByteArray& state) {
    if (peer.stateSent == state)
        return;
    peer.stateSent = state;
    // The state is JSON text already, so the object around it is put on as text.
    peer.link->SendText("{\"state\":" + state + '}');
}

}  // namespace pelunda
