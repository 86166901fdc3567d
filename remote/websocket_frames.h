#pragma once
// The WebSocket protocol (RFC 6455) as the remote's server speaks it: the handshake's accept
// key, and the frames. The reader takes a client's frames only as the RFC has a client send
// them (masked, no extension bits, known opcodes, control frames short and whole, messages
// within a limit, text in UTF-8) and names the close code for anything else; the writer makes
// the server's frames, unmasked.
//
//   1002  a protocol fault: an unmasked frame, a reserved bit or opcode, a broken fragment
//   1007  a text message that is not UTF-8
//   1009  a message larger than the limit

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace pelunda {

namespace websocket {

enum class Opcode : quint8 {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA,
};

inline constexpr quint16 kNormalClosure = 1000;
inline constexpr quint16 kGoingAway = 1001;
inline constexpr quint16 kProtocolError = 1002;
inline constexpr quint16 kUnsupportedData = 1003;
inline constexpr quint16 kInvalidText = 1007;
inline constexpr quint16 kPolicyViolated = 1008;
inline constexpr quint16 kTooBig = 1009;

// A client's key: 16 bytes in base64, as the handshake's Sec-WebSocket-Key.
bool ValidKey(QByteArrayView key);
// The Sec-WebSocket-Accept that answers the key.
QByteArray AcceptKey(QByteArrayView key);

bool ValidUtf8(QByteArrayView bytes);

// A whole message or control frame from the client.
struct Received {
    Opcode opcode = Opcode::Text;  // Text, Binary, Close, Ping or Pong
    QByteArray payload;            // unmasked; a close frame's without its code
    quint16 code = 0;              // a close frame's code; 1005 when it gave none
};

class Reader {
  public:
    explicit Reader(qsizetype messageLimit) : limit_(messageLimit) {}

    // Takes more bytes of the stream.
    void Feed(QByteArrayView bytes) { buffer_ += bytes; }
    // The next message or control frame the bytes so far complete; nothing when more must come,
    // or after a fault (then Fault() names the close code, and nothing more is read).
    std::optional<Received> Next();
    quint16 Fault() const { return fault_; }
    // The bytes held, an unfinished frame's and a fragmented message's.
    qsizetype Held() const { return buffer_.size() + message_.size(); }

  private:
    std::optional<Received> Failed(quint16 code);

    qsizetype limit_;
    QByteArray buffer_;
    QByteArray message_;  // a fragmented message's payload so far
    std::optional<Opcode> fragmented_;
    quint16 fault_ = 0;
};

// A frame of the server's: whole (FIN) and unmasked.
QByteArray Frame(Opcode opcode, QByteArrayView payload);
QByteArray CloseFrame(quint16 code);

}  // namespace websocket

}  // namespace pelunda
