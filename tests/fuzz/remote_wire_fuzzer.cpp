// libFuzzer target: any bytes as what arrives on the remote's port. As a request head: the
// reader never crashes, and what it takes is within its limits and answered with a status the
// server sends. As WebSocket frames, fed in pieces whose size the first byte picks: the reader
// never holds more than a frame once it has read what it could, hands over only messages
// within the limit (text in UTF-8), and a fault is one of its close codes.

#include <cstdint>
#include <cstdlib>

#include "remote/http_request.h"
#include "remote/page_answers.h"
#include "remote/websocket_frames.h"

namespace {

constexpr qsizetype kLimit = 2048;

void Require(bool holds) {
    if (!holds)
        std::abort();
}

void Head(const QByteArray& bytes, const pelunda::PageFiles& files) {
    using pelunda::HttpHead;
    const HttpHead head = pelunda::ReadHttpHead(bytes);
    switch (head.state) {
        case HttpHead::State::Incomplete:
            Require(bytes.size() < pelunda::kHttpHeadLimit);
            return;
        case HttpHead::State::Refused:
            Require(head.status == 400 || head.status == 414 || head.status == 431 ||
                    head.status == 505);
            return;
        case HttpHead::State::Complete:
            break;
    }
    const pelunda::HttpRequest& request = head.request;
    Require(head.length <= pelunda::kHttpHeadLimit && request.path.startsWith('/') &&
            request.path.size() <= pelunda::kHttpTargetLimit &&
            request.fields.size() <= pelunda::kHttpFieldLimit);
    const pelunda::PageAnswer answer =
        pelunda::AnswerRequest(request, files, QStringLiteral("http://127.0.0.1:8480"));
    Require(answer.bytes.startsWith("HTTP/1.1 " + QByteArray::number(answer.status) + ' '));
    Require(answer.kind == pelunda::PageAnswer::Kind::Answer ||
            (answer.status == 101 && request.path == "/ws"));
}

void Frames(const QByteArray& bytes) {
    namespace ws = pelunda::websocket;
    if (bytes.isEmpty())
        return;
    const qsizetype piece = 1 + static_cast<unsigned char>(bytes[0]) % 64;
    ws::Reader reader(kLimit);
    for (qsizetype at = 1; at < bytes.size() && reader.Fault() == 0; at += piece) {
        reader.Feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        while (std::optional<ws::Received> received = reader.Next()) {
            Require(received->payload.size() <= kLimit);
            Require(received->opcode != ws::Opcode::Text || ws::ValidUtf8(received->payload));
        }
        Require(reader.Held() <= kLimit + 14);
    }
    const quint16 fault = reader.Fault();
    Require(fault == 0 || fault == ws::kProtocolError || fault == ws::kInvalidText ||
            fault == ws::kTooBig);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const pelunda::PageFiles files;  // none: the fuzzer has no resources
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Head(bytes, files);
    Frames(bytes);
    return 0;
}
