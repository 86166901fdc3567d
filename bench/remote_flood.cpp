#include "remote_flood.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace pelunda::bench {

bool PaintTimes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        paints.push_back(clock_.nsecsElapsed());
        if (onPaint)
            onPaint();
    }
    return QObject::eventFilter(watched, event);
}

int RunFlood(quint16 port, int seconds) {
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    std::vector<std::unique_ptr<QWebSocket>> held;
    long answered = 0;
    for (int i = 0; i < 50; ++i) {
        held.push_back(std::make_unique<QWebSocket>(origin));
        QObject::connect(held.back().get(), &QWebSocket::textMessageReceived,
                         [&answered] { ++answered; });
        held.back()->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    }
    const bool open = QTest::qWaitFor(
        [&] {
            return std::all_of(held.begin(), held.end(), [](const auto& socket) {
                return socket->state() == QAbstractSocket::ConnectedState;
            });
        },
        10000);
    if (!open)
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    // Refused all: a command without a token, a move, no JSON at all, a made-up token.
    const QString flood[] = {QStringLiteral(R"({"command":"end"})"),
                             QStringLiteral(R"({"command":"move","slot":1,"steps":1})"),
                             QStringLiteral("not json"),
                             QStringLiteral(R"({"hello":"ffffffffffffffffffffffffffffffff"})")};
    QElapsedTimer clock;
    clock.start();
    long sent = 0;
    int rounds = 0;
    while (clock.elapsed() < seconds * 1000LL) {
        for (int i = 0; i < 1000; ++i, ++sent)
            held[static_cast<size_t>(i % 50)]->sendTextMessage(flood[i % 4]);
        (void)QTest::qWaitFor([&] { return answered >= sent; }, 10000);
        ++rounds;
    }
    std::printf("rounds %d requests %ld answered %ld\n", rounds, sent, answered);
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
        QObject::disconnect(heard);
    }
    std::printf("paired\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

}  // namespace pelunda::bench
