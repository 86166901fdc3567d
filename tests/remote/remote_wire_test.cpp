// The remote's server on the wire, without a socket: the request heads it reads and refuses, its
// answers to them (the page's files, HEAD, the upgrade, the addresses it works under), and the
// WebSocket frames a client may send, with the close code for each that it may not.

#include <QtEndian>

#include <gtest/gtest.h>

#include "remote/http_request.h"
#include "remote/page_answers.h"
#include "remote/websocket_frames.h"

namespace pelunda::testing {
namespace {

// Rule: a browser's request for the page is read whole, its fields by lower-cased name.
TEST(RemoteWire, ReadsTheHeadABrowserSends) {
    const QByteArray bytes =
        "GET /page.js?v=2 HTTP/1.1\r\nHost: 192.168.1.5:8480\r\nAccept:  */* \r\n"
        "Accept-Language: ru\r\naccept-language: en\r\n\r\nrest";
    const HttpHead head = ReadHttpHead(bytes);
    ASSERT_EQ(head.state, HttpHead::State::Complete);
    EXPECT_EQ(head.length, bytes.size() - 4);
    EXPECT_EQ(head.request.method, "GET");
    EXPECT_EQ(head.request.path, "/page.js");
    EXPECT_EQ(head.request.minorVersion, 1);
    EXPECT_EQ(head.request.Field("host"), "192.168.1.5:8480");
    EXPECT_EQ(head.request.Field("accept"), "*/*");
    EXPECT_EQ(head.request.Field("accept-language"), "ru, en");
    // Every cut of it but the whole is incomplete, none refused.
    for (qsizetype cut = 0; cut < head.length; ++cut)
        EXPECT_EQ(ReadHttpHead(bytes.left(cut)).state, HttpHead::State::Incomplete) << cut;
    EXPECT_EQ(ReadHttpHead("GET / HTTP/1.0\r\n\r\n").request.minorVersion, 0);
}

// Rule: anything else is refused with the status that says why, as soon as its line is whole.
TEST(RemoteWire, RefusesOtherHeads) {
    const QByteArray manyFields = [] {
        QByteArray head = "GET / HTTP/1.1\r\n";
        for (int i = 0; i <= kHttpFieldLimit; ++i)
            head += "X-" + QByteArray::number(i) + ": 1\r\n";
        return head + "\r\n";
    }();
    const struct {
        QByteArray bytes;
        int status;
    } cases[] = {
        {"GET / HTTP/9.9\r\n", 505},
        {"GET / HTTP/2.0\r\nHost: a\r\n\r\n", 505},
        {"GET / HTTX/1.1\r\n", 400},
        {"GET / HTTP/1.1 \r\n", 400},
        {"GET  / HTTP/1.1\r\n", 400},
        {"GET /\r\n", 400},
        {"GET http://evil/ HTTP/1.1\r\n", 400},
        {"GET *  HTTP/1.1\r\n", 400},
        {"G(T / HTTP/1.1\r\n", 400},
        {"GET /a\x01 HTTP/1.1\r\n", 400},
        {"\r\nGET / HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\nHost: a\r\n\r\n", 400},
        {"GET /" + QByteArray(kHttpTargetLimit, 'a') + " HTTP/1.1\r\n", 414},
        {"GET /" + QByteArray(2 * kHttpTargetLimit, 'a'), 414},  // before its line ends
        {"GET / HTTP/1.1\r\nHost : a\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: a\r\n folded\r\n", 400},
        {"GET / HTTP/1.1\r\n: a\r\n", 400},
        {"GET / HTTP/1.1\r\nX: a\x7f\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
        {manyFields, 431},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(kHttpHeadLimit, 'a'), 431},
    };
    for (const auto& c : cases) {
        const HttpHead head = ReadHttpHead(c.bytes);
        EXPECT_EQ(head.state, HttpHead::State::Refused) << c.bytes.left(60).constData();
        EXPECT_EQ(head.status, c.status) << c.bytes.left(60).constData();
    }
}

HttpRequest Request(const QByteArray& bytes) {
    const HttpHead head = ReadHttpHead(bytes);
    EXPECT_EQ(head.state, HttpHead::State::Complete) << bytes.constData();
    return head.request;
}

PageAnswer Answer(const QByteArray& bytes) {
    static const PageFiles files;
    return AnswerRequest(Request(bytes), files, QStringLiteral("http://192.168.1.5:8480"));
}

QByteArray HeadOf(const QByteArray& response) {
    return response.left(response.indexOf("\r\n\r\n") + 4);
}

// Rule: the page's files are served with the page's policy and closed after; HEAD gets the same
// head without the body; other methods and paths are refused.
TEST(RemoteWire, ServesThePageForGetAndHead) {
    const PageAnswer get = Answer("GET / HTTP/1.1\r\nHost: 127.0.0.1:8480\r\n\r\n");
    ASSERT_EQ(get.status, 200);
    EXPECT_TRUE(get.bytes.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(get.bytes.contains("\r\nContent-Security-Policy: default-src 'none'"));
    EXPECT_TRUE(get.bytes.contains("\r\nConnection: close\r\n"));
    EXPECT_TRUE(get.bytes.contains("<title data-text=\"title\">"));
    const PageAnswer head = Answer("HEAD / HTTP/1.1\r\nHost: 127.0.0.1:8480\r\n\r\n");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.bytes, HeadOf(get.bytes));

    const struct {
        QByteArray request;
        int status;
        QByteArray field;
    } refused[] = {
        {"POST / HTTP/1.1\r\nHost: a\r\n\r\n", 405, "Allow: GET, HEAD"},
        {"get / HTTP/1.1\r\nHost: a\r\n\r\n", 405, "Allow: GET, HEAD"},
        {"GET /secret HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404, ""},
        {"GET /../page.js HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404, ""},
        {"GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404, ""},
        {"GET / HTTP/1.1\r\n\r\n", 400, ""},  // no host
        {"GET / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", 400, ""},
        {"GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 4\r\n\r\n", 413, ""},
    };
    for (const auto& c : refused) {
        const PageAnswer answer = Answer(c.request);
        EXPECT_EQ(answer.status, c.status) << c.request.constData();
        EXPECT_TRUE(answer.bytes.contains(c.field)) << c.request.constData();
        EXPECT_TRUE(answer.bytes.contains("Connection: close")) << c.request.constData();
    }
    EXPECT_EQ(Answer("HEAD /secret HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").bytes,
              HeadOf(Answer("GET /secret HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").bytes));
    EXPECT_TRUE(RefusalAnswer(505).bytes.startsWith("HTTP/1.1 505 HTTP Version Not Supported"));
}

// Rule: the page works under an address or "localhost"; opened under a name, it is sent on to
// the address the phone reached the program at.
TEST(RemoteWire, WorksUnderAnyAddressAndSendsNamesOn) {
    for (const char* host : {"127.0.0.1:8480", "localhost:8480", "LOCALHOST", "192.168.1.5:8480",
                             "10.0.0.7", "127.0.0.2:9000"}) {
        EXPECT_TRUE(HostByAddress(QByteArray(host))) << host;
        EXPECT_EQ(Answer("GET / HTTP/1.1\r\nHost: " + QByteArray(host) + "\r\n\r\n").status, 200)
            << host;
    }
    for (const char* host : {"laptop.local:8480", "evil.example", "1.2.3", "1.2.3.4.5", "256.1.1.1",
                             "127.0.0.1:99999", "127.0.0.1:", "[::1]:8480", ""}) {
        EXPECT_FALSE(HostByAddress(QByteArray(host))) << host;
    }
    const PageAnswer named = Answer("GET / HTTP/1.1\r\nHost: laptop.local:8480\r\n\r\n");
    EXPECT_EQ(named.status, 307);
    EXPECT_TRUE(named.bytes.contains("\r\nLocation: http://192.168.1.5:8480/\r\n"));
}

QByteArray Handshake(const QByteArray& host, const QByteArray& origin,
                     const QByteArray& more = "") {
    return "GET /ws HTTP/1.1\r\nHost: " + host + "\r\nOrigin: " + origin +
           "\r\nUpgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n" +
           (more.isEmpty() ? QByteArray("Sec-WebSocket-Version: 13\r\n") : more) + "\r\n";
}

// Rule: the WebSocket opens only for the page's own origin at an address, with the RFC's
// handshake; anything else is refused.
TEST(RemoteWire, UpgradesOnlyThePagesOwnWebSocket) {
    for (const char* host : {"127.0.0.1:8480", "localhost:8480", "192.168.1.5:8480"}) {
        const PageAnswer answer = Answer(Handshake(host, "http://" + QByteArray(host).toUpper()));
        EXPECT_EQ(answer.kind, PageAnswer::Kind::Upgrade) << host;
        // The RFC's own example key and its accept.
        EXPECT_TRUE(answer.bytes.contains("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="))
            << host;
    }
    const struct {
        QByteArray request;
        int status;
    } refused[] = {
        {Handshake("127.0.0.1:8480", "http://evil.example"), 403},
        {Handshake("127.0.0.1:8480", "http://127.0.0.1:1"), 403},
        {Handshake("127.0.0.1:8480", "null"), 403},
        {Handshake("evil.example:8480", "http://evil.example:8480"), 403},
        {Handshake("127.0.0.1:8480", "http://127.0.0.1:8480", "Sec-WebSocket-Version: 8\r\n"), 426},
        {"GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 426},
        {Handshake("127.0.0.1:8480", "http://127.0.0.1:8480")
             .replace("dGhlIHNhbXBsZSBub25jZQ==", "short"),
         400},
        {Handshake("127.0.0.1:8480", "http://127.0.0.1:8480").replace("GET", "POST"), 405},
    };
    for (const auto& c : refused) {
        const PageAnswer answer = Answer(c.request);
        EXPECT_EQ(answer.kind, PageAnswer::Kind::Answer) << c.request.constData();
        EXPECT_EQ(answer.status, c.status) << c.request.constData();
    }
}

// A client's frame: masked unless told otherwise.
QByteArray ClientFrame(quint8 first, const QByteArray& payload, bool masked = true) {
    QByteArray frame(1, static_cast<char>(first));
    const char mask = masked ? static_cast<char>(0x80) : 0;
    if (payload.size() < 126) {
        frame += static_cast<char>(mask | payload.size());
    } else {
        frame += static_cast<char>(mask | 126);
        char length[2];
        qToBigEndian(static_cast<quint16>(payload.size()), length);
        frame.append(length, 2);
    }
    const char key[4] = {0x12, 0x34, 0x56, 0x78};
    if (masked)
        frame.append(key, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame += static_cast<char>(masked ? payload[i] ^ key[i % 4] : payload[i]);
    return frame;
}

// Rule: masked frames are read whatever the pieces they come in: a text, a fragmented text with
// a ping between its fragments, a pong, a close with its code.
TEST(RemoteWire, ReadsAClientsFrames) {
    using websocket::Opcode;
    const QByteArray stream = ClientFrame(0x81, R"({"hello":"x"})") + ClientFrame(0x01, "Все ") +
                              ClientFrame(0x89, "p") + ClientFrame(0x80, "к доске") +
                              ClientFrame(0x8A, "") + ClientFrame(0x81, QByteArray(300, 'a')) +
                              ClientFrame(0x88, QByteArray("\x03\xe8", 2) + "bye");
    for (qsizetype piece : {stream.size(), qsizetype(1), qsizetype(7)}) {
        websocket::Reader reader(2048);
        std::vector<websocket::Received> got;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            reader.Feed(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)));
            while (std::optional<websocket::Received> next = reader.Next())
                got.push_back(*next);
        }
        ASSERT_EQ(reader.Fault(), 0) << piece;
        ASSERT_EQ(got.size(), 6u) << piece;
        EXPECT_EQ(got[0].payload, R"({"hello":"x"})");
        EXPECT_EQ(got[1].opcode, Opcode::Ping);
        EXPECT_EQ(got[2].opcode, Opcode::Text);
        EXPECT_EQ(QString::fromUtf8(got[2].payload), QStringLiteral("Все к доске"));
        EXPECT_EQ(got[3].opcode, Opcode::Pong);
        EXPECT_EQ(got[4].payload, QByteArray(300, 'a'));
        EXPECT_EQ(got[5].opcode, Opcode::Close);
        EXPECT_EQ(got[5].code, 1000);
        EXPECT_EQ(got[5].payload, "bye");
    }
}

// Rule: a frame no client may send ends the connection with its code (RFC 6455, 5.1 to 5.5,
// 7.4): unmasked 1002, a protocol fault 1002, too long 1009 (before its bytes come), not UTF-8
// 1007.
TEST(RemoteWire, RefusesFramesNoClientMaySend) {
    const struct {
        const char* what;
        QByteArray bytes;
        quint16 code;
    } cases[] = {
        {"unmasked text", ClientFrame(0x81, "{}", false), 1002},
        {"unmasked close", ClientFrame(0x88, "", false), 1002},
        {"a reserved bit", ClientFrame(0xC1, "{}"), 1002},
        {"a reserved opcode", ClientFrame(0x83, "{}"), 1002},
        {"a reserved control opcode", ClientFrame(0x8B, ""), 1002},
        {"a fragmented ping", ClientFrame(0x09, "p"), 1002},
        {"a long ping", ClientFrame(0x89, QByteArray(126, 'p')), 1002},
        {"a continuation with nothing begun", ClientFrame(0x80, "x"), 1002},
        {"a text inside a fragmented one", ClientFrame(0x01, "a") + ClientFrame(0x81, "b"), 1002},
        {"a close of one byte", ClientFrame(0x88, "\x03"), 1002},
        {"a close with a code no peer sends", ClientFrame(0x88, QByteArray("\x03\xed", 2)), 1002},
        {"a message past the limit", ClientFrame(0x81, QByteArray(2049, 'a')).left(8), 1009},
        {"fragments past the limit",
         ClientFrame(0x01, QByteArray(2000, 'a')) + ClientFrame(0x80, QByteArray(49, 'a')), 1009},
        {"a 64-bit length with its top bit", QByteArray("\x81\xff\x80\0\0\0\0\0\0\0", 10), 1002},
        {"text not UTF-8", ClientFrame(0x81, "\xc3\x28"), 1007},
        {"a close reason not UTF-8", ClientFrame(0x88, QByteArray("\x03\xe8\xff", 3)), 1007},
    };
    for (const auto& c : cases) {
        websocket::Reader reader(2048);
        reader.Feed(c.bytes);
        while (reader.Next()) {
        }
        EXPECT_EQ(reader.Fault(), c.code) << c.what;
        EXPECT_EQ(reader.Held(), 0) << c.what;
    }
}

// Rule: UTF-8 as the RFC means it: no overlong forms, no surrogates, nothing past U+10FFFF.
TEST(RemoteWire, ChecksUtf8) {
    for (const char* good : {"", "plain", "Пелунда", "\xe2\x82\xac", "\xf0\x9f\x98\x80"})
        EXPECT_TRUE(websocket::ValidUtf8(good)) << good;
    for (const char* bad : {"\x80", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                            "\xf8\x88\x80\x80\x80", "\xe2\x82", "a\xff"})
        EXPECT_FALSE(websocket::ValidUtf8(bad)) << bad;
    // The server's frames: unmasked, their length in 7, 16 or 64 bits.
    EXPECT_EQ(websocket::Frame(websocket::Opcode::Text, "hi"), QByteArray("\x81\x02hi"));
    EXPECT_EQ(websocket::Frame(websocket::Opcode::Text, QByteArray(300, 'a')).left(4),
              QByteArray("\x81\x7e\x01\x2c", 4));
    EXPECT_EQ(websocket::CloseFrame(1002), QByteArray("\x88\x02\x03\xea", 4));
}

}  // namespace
}  // namespace pelunda::testing
