#include "remote_flood.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace pelunda::bench {

bool PaintTimes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Noted before the event is passed on, so the time marks the arrival of the paint, not its
        // end.
        paints.push_back(clock_.nsecsElapsed());
        if (onPaint)
            onPaint();
    }
    return QObject::eventFilter(watched, event);
}

namespace {

struct FloodCounts {
    long opened = 0;
    long talkersOpened = 0;
    long upgraded = 0;
    long closed = 0;
    long messages = 0;
    long answered = 0;
};

// A client's masked text frame.
QByteArray MaskedText(const QByteArray& text) {
    QByteArray frame;
    frame += static_cast<char>(0x81);
    frame += static_cast<char>(0x80 | text.size());  // the flood's messages are short
    const char key[4] = {0x3a, 0x11, 0x5c, 0x7e};
    frame.append(key, 4);
    for (qsizetype i = 0; i < text.size(); ++i)
        frame += static_cast<char>(text[i] ^ key[i % 4]);
    return frame;
}

// One connection of the flood, opened again a second after the program let it go.
class Stranger : public QObject {
  public:
    enum class Kind { Bare, Slow, Silent, Talker };
    Stranger(Kind kind, QString address, quint16 port, FloodCounts& counts, const bool& running)
        : kind_(kind),
          address_(std::move(address)),
          port_(port),
          counts_(counts),
          running_(running) {
        slow_.setInterval(1000);
        QObject::connect(&slow_, &QTimer::timeout, this, [this] { WriteSlowByte(); });
        Open();
    }

  private:
    void Open() {
        if (!running_)
            return;
        socket_ = std::make_unique<QTcpSocket>();
        socket_->bind(QHostAddress(address_), 0);
        QObject::connect(socket_.get(), &QTcpSocket::connected, this, [this] { Connected(); });
        QObject::connect(socket_.get(), &QTcpSocket::readyRead, this, [this] { Read(); });
        QObject::connect(socket_.get(), &QTcpSocket::disconnected, this, [this] { Lost(); });
        QObject::connect(socket_.get(), &QTcpSocket::errorOccurred, this, [this] { Lost(); });
        socket_->connectToHost(QHostAddress::LocalHost, port_);
        sent_ = 0;
        upgraded_ = false;
    }
    void Connected() {
        ++counts_.opened;
        if (kind_ == Kind::Talker)
            ++counts_.talkersOpened;
        const QByteArray handshake =
            "GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_) +
            "\r\nOrigin: http://127.0.0.1:" + QByteArray::number(port_) +
            "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (kind_ == Kind::Slow)
            slow_.start();
        if (kind_ == Kind::Silent || kind_ == Kind::Talker)
            socket_->write(handshake);
    }
    void WriteSlowByte() {
        static const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (socket_ && socket_->state() == QAbstractSocket::ConnectedState &&
            sent_ < request.size())
            socket_->write(request.mid(sent_++, 1));
    }
    void Read() {
        const QByteArray bytes = socket_->readAll();
        if (kind_ != Kind::Talker)
            return;
        if (!upgraded_) {
            upgraded_ = bytes.startsWith("HTTP/1.1 101 ");
            if (!upgraded_)
                return;
            ++counts_.upgraded;
            // Refused all: a command without a token, a made-up token, no JSON at all.
            static const QByteArray flood[] = {
                R"({"command":"end"})", R"({"hello":"ffffffffffffffffffffffffffffffff"})",
                "not json", R"({"command":"move","slot":1,"steps":1})"};
            for (int i = 0; i <= 8; ++i, ++counts_.messages)
                socket_->write(MaskedText(flood[i % 4]));
            return;
        }
        counts_.answered += bytes.count("\x81");  // about one text frame a reply
    }
    void Lost() {
        if (!socket_)
            return;
        ++counts_.closed;
        slow_.stop();
        socket_.release()->deleteLater();
        QTimer::singleShot(1000, this, [this] { Open(); });
    }

    Kind kind_;
    QString address_;
    quint16 port_;
    FloodCounts& counts_;
    const bool& running_;
    std::unique_ptr<QTcpSocket> socket_;
    QTimer slow_;
    qsizetype sent_ = 0;
    bool upgraded_ = false;
};

}  // namespace

int RunFlood(quint16 port, int seconds) {
    // More connections than a desktop's 1024 files: this process's own limit raised to the hard.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur < 1700)
        return 1;
    FloodCounts counts;
    bool running = true;
    std::vector<std::unique_ptr<Stranger>> strangers;
    using Kind = Stranger::Kind;
    for (int i = 0; i < 1100; ++i)
        strangers.push_back(std::make_unique<Stranger>(
            Kind::Bare, QStringLiteral("127.1.%1.%2").arg(i / 20 / 250).arg(1 + i / 20 % 250), port,
            counts, running));
    for (int i = 0; i < 200; ++i) {
        strangers.push_back(std::make_unique<Stranger>(
            Kind::Slow, QStringLiteral("127.2.0.%1").arg(1 + i / 4), port, counts, running));
        strangers.push_back(std::make_unique<Stranger>(
            Kind::Silent, QStringLiteral("127.3.0.%1").arg(1 + i / 4), port, counts, running));
    }
    for (int i = 0; i < 20; ++i)
        strangers.push_back(std::make_unique<Stranger>(
            Kind::Talker, QStringLiteral("127.4.0.%1").arg(1 + i), port, counts, running));
    QTimer::singleShot(1000, [] {
        std::printf("held\n");
        std::fflush(stdout);
    });
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    running = false;
    std::printf("opened %ld closed %ld talkers opened %ld upgraded %ld messages %ld answered %ld\n",
                counts.opened, counts.closed, counts.talkersOpened, counts.upgraded,
                counts.messages, counts.answered);
    std::fflush(stdout);
    return 0;
}

int RunPages(quint16 port, int count) {
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    std::vector<std::unique_ptr<QWebSocket>> pages;
    for (int i = 0; i < count; ++i) {
        pages.push_back(std::make_unique<QWebSocket>(origin));
        QWebSocket& page = *pages.back();
        bool paired = false;
        const QMetaObject::Connection heard = QObject::connect(
            &page, &QWebSocket::textMessageReceived, [&paired](const QString& text) {
                paired = paired || text.contains(QLatin1String("\"token\""));
            });
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
        if (!QTest::qWaitFor([&] { return page.state() == QAbstractSocket::ConnectedState; },
                             10000))
            return 1;
        page.sendTextMessage(QStringLiteral(R"({"pair":"bench"})"));
        if (!QTest::qWaitFor([&] { return paired; }, 10000))
            return 1;
        // The handler holds a reference to this pass's `paired`, while the socket lives on in
        // `pages`, so it must be cut off before the pass ends.
        QObject::disconnect(heard);
    }
    std::printf("paired\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

}  // namespace pelunda::bench
