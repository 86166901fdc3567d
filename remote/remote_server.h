#pragma once
// The remote's server: the page's own files over HTTP and one WebSocket per open page, on one
// port that is open only while the remote is on. A connection controls nothing until it shows a
// token the host allowed (Pairing); then every message is checked, run as the console's command
// would be, and answered with its verdict. Every paired page gets the whole game after any change.
//
// What holds against strangers on the network, all here and none in the windows:
//  - a budget of connections (ConnectionBudget): strangers share 32, at most 4 from an address,
//    the paired phones have 16 of their own; the remote never takes the last
//    kReservedDescriptors of the process's open files; a connection refused costs a close, and
//    strangers of loud addresses taking each other's places are paced (kDisplacementsPerSweep),
//    so a flood from many addresses costs the program little, the system's queue is never left
//    full, and a phone's few connections still get in;
//  - deadlines (Timing): a request whole within 5 s, a WebSocket paired or asking within 10 s,
//    an unpaired WebSocket closed after kStrangerMessages messages;
//  - a heartbeat: every WebSocket pinged every 5 s and closed when a ping is unanswered for
//    10 s; a page that has heard nothing for 5 s is sent {"beat": true}, so it notices a dead
//    link too.

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

#include "remote/connection_budget.h"

namespace pelunda {

class Game;
class PageFiles;
class Pairing;
class RemoteLink;
struct RemoteMessage;

class RemoteServer : public QObject {
    Q_OBJECT

  public:
    // The ports tried after the one asked for, when it is taken.
    static constexpr int kPortsTried = 20;
    // Left to the rest of the program: the save, the windows, the sound.
    static constexpr int kReservedDescriptors = 256;
    // Messages an unpaired WebSocket may send (a hello, a request or two) before it is closed.
    static constexpr int kStrangerMessages = 8;
    // Strangers' places given to strangers from loud addresses in one sweep; more newcomers
    // from them are refused until the next (a quiet address, or a paired phone's, is not held
    // back: ConnectionRate).
    static constexpr int kDisplacementsPerSweep = 16;

    struct Timing {
        int requestMs = 5000;  // a connection's request whole within this
        int pairMs = 10000;    // a WebSocket paired, or its request waiting, within this
        int pingMs = 5000;     // every WebSocket pinged this often
        int answerMs = 10000;  // and closed when a ping is unanswered for this long
        int closingMs = 2000;  // a closing connection's last bytes given this long
        int sweepMs = 250;     // how often the deadlines are looked at
    };

    RemoteServer(Game& game, Pairing& pairing, QObject* parent = nullptr);
    ~RemoteServer() override;

    // Opens the port (or the next free one); the port open, or 0 when none could be.
    quint16 Open(const QHostAddress& address, quint16 port);
    void Close();
    bool IsOpen() const { return port_ != 0; }
    quint16 Port() const { return port_; }
    int Connections() const { return static_cast<int>(peers_.size()); }
    int Strangers() const { return budget_.Strangers(); }
    int PhonesConnected() const { return budget_.Phones(); }

    // For tests: shorter deadlines, other limits, another reserve.
    void SetTiming(const Timing& timing);
    void SetLimits(const BudgetLimits& limits, int reservedDescriptors = kReservedDescriptors);

  signals:
    // Connections refused or displaced for want of room over the last ten seconds, when that
    // count changes: someone is crowding the port.
    void crowdingChanged(int refused);

  private:
    class Listener;
    struct Peer {
        RemoteLink* link = nullptr;
        int phone = 0;    // the paired phone it speaks for; 0 before a valid hello
        int request = 0;  // its pairing request waiting for the host; 0 for none
        int messages = 0;
        qint64 unpairedSince = 0;  // the start of its time to pair or ask
        QByteArray stateSent;
    };

    void Incoming(qintptr descriptor);
    // Closes an accepted descriptor at once; `crowding` counts it as refused for want of room.
    void Refuse(qintptr descriptor, int crowding);
    void Upgraded(int id);
    void Receive(int id, const QByteArray& text);
    void Hello(int id, const QString& token);
    void Pair(int id, const QString& name);
    void Run(int id, const RemoteMessage& message);
    void Answered(int request, const QString& token);
    void AddressBlocked(const QString& address);
    // Ends a connection: a WebSocket with a close frame of `code`, anything else at once (0).
    void Drop(int id, quint16 code = 0);
    void DropPhone(int phone);
    void Gone(int id);
    void Sweep();
    void NoteRefusals(int added);
    void ScheduleState();
    void SendState();
    void SendStateTo(Peer& peer, const QByteArray& state);
    qint64 Now() const { return clock_.elapsed(); }

    Game& game_;
    Pairing& pairing_;
    std::unique_ptr<PageFiles> files_;
    std::unique_ptr<Listener> listener_;
    quint16 port_ = 0;
    QHash<int, Peer> peers_;
    QHash<int, RemoteLink*> closing_;  // ended, their last bytes still going out
    ConnectionBudget budget_;
    ConnectionRate rate_;
    int reserve_ = kReservedDescriptors;
    qint64 fileLimit_ = 0;
    int nextId_ = 1;
    int displacedThisSweep_ = 0;
    Timing timing_;
    QElapsedTimer clock_;
    QTimer sweep_;
    QTimer stateTimer_;
    // Refusals in each of the last ten seconds, by second.
    std::array<int, 10> refusals_{};
    qint64 refusalSecond_ = 0;
    int crowdingShown_ = 0;
};

}  // namespace pelunda
