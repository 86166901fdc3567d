/*
 * Turns the raw bytes a client sends into checked messages and builds the frames that go back.
 * Bytes enter a Reader through Feed and leave through Next, which has to be called until it
 * returns nothing, since one Feed may complete several frames. Between calls the Reader holds the
 * bytes not yet parsed, the payload of a fragmented message so far and that message's kind. A
 * fault is final: its code is recorded, and Next returns nothing from then on. Frame and
 * CloseFrame keep no state.
 */
#include "remote/websocket_frames.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace pelunda::websocket {

namespace {

constexpr qsizetype kControlLimit = 125;

bool IsKnown(quint8 opcode) {
    return opcode <= 0x2 || (opcode >= 0x8 && opcode <= 0xA);
}

// The codes a peer may send in a close frame (RFC 6455, 7.4, and the registry since).
bool IsSendableCode(quint16 code) {
    // 1004 to 1006 are left out; 1005 in particular is what Next itself reports for a close frame
    // without a code, so it must not arrive from a peer.
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) ||
           (code >= 3000 && code <= 4999);
}

}  // namespace

bool ValidKey(QByteArrayView key) {
    // 16 bytes take 24 base64 characters, padding included, but 24 characters can also decode to
    // 17 or 18 bytes, so the decoded size is checked as well.
    if (key.size() != 24)
        return false;
    const auto decoded =
        QByteArray::fromBase64Encoding(key.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 16;
}

QByteArray AcceptKey(QByteArrayView key) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The key is hashed as the text it came as, not decoded, and before the fixed string; another
    // order gives an answer the client rejects.
    hash.addData(key);
    hash.addData(QByteArrayView("258EAFA5-E914-47DA-95CA-C5AB0DC85B11"));
    return hash.result().toBase64();
}

bool ValidUtf8(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        char32_t point = 0;
        char32_t least = 0;
        // C0 and C1 could only begin overlong forms, and F5 upwards only points past the last one,
        // so they fall through to the refusal, as does a stray continuation byte. E2 82 AC gives
        // 0x2, then 0x82, then 0x20AC, which is above its least of 0x800.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            point = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            point = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            point = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + more >= bytes.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
        if (point < least || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return false;
        i += 1 + more;
    }
    return true;
}

std::optional<Received> Reader::Failed(quint16 code) {
    fault_ = code;
    buffer_.clear();
    message_.clear();
    return std::nullopt;
}

std::optional<Received> Reader::Next() {
    while (fault_ == 0) {
        // Nothing leaves buffer_ until a frame is whole, so returning early here or below loses
        // nothing: the next call parses the same header again.
        if (buffer_.size() < 2)
            return std::nullopt;
        const auto first = static_cast<quint8>(buffer_[0]);
        const auto second = static_cast<quint8>(buffer_[1]);
        const bool fin = (first & 0x80) != 0;
        const quint8 opcode = first & 0x0F;
        // No extension was agreed, so no reserved bit may be set; a client masks every frame.
        if ((first & 0x70) != 0 || !IsKnown(opcode) || (second & 0x80) == 0)
            return Failed(kProtocolError);
        quint64 length = second & 0x7F;
        qsizetype at = 2;
        if (length == 126) {
            if (buffer_.size() < 4)
                return std::nullopt;
            length = qFromBigEndian<quint16>(buffer_.constData() + 2);
            at = 4;
        } else if (length == 127) {
            if (buffer_.size() < 10)
                return std::nullopt;
            length = qFromBigEndian<quint64>(buffer_.constData() + 2);
            if ((length >> 63) != 0)
                return Failed(kProtocolError);
            at = 10;
        }
        const bool control = (opcode & 0x8) != 0;
        if (control && (!fin || length > static_cast<quint64>(kControlLimit)))
            return Failed(kProtocolError);
        // Each fragment is checked before it is appended, so message_ never outgrows limit_ and
        // the subtraction below cannot go negative. With a limit of 100 and 60 bytes held, 40 more
        // are taken and 41 refused.
        if (!control) {
            // A continuation with no message begun, or a new message inside a fragmented one.
            if ((opcode == 0x0) != fragmented_.has_value())
                return Failed(kProtocolError);
            // Refused before its bytes come: what is held stays within the limit.
            if (length > static_cast<quint64>(limit_ - message_.size()))
                return Failed(kTooBig);
        }
        // The 4 is the masking key between header and payload. The length is bounded by now, so
        // the cast cannot overflow.
        const qsizetype whole = at + 4 + static_cast<qsizetype>(length);
        if (buffer_.size() < whole)
            return std::nullopt;
        QByteArray payload = buffer_.mid(at + 4, static_cast<qsizetype>(length));
        for (qsizetype k = 0; k < payload.size(); ++k)
            payload[k] = static_cast<char>(payload[k] ^ buffer_[at + (k % 4)]);
        // Only after unmasking, which still reads the key from buffer_.
        buffer_.remove(0, whole);

        if (opcode == static_cast<quint8>(Opcode::Close)) {
            if (payload.size() == 1)
                return Failed(kProtocolError);
            Received close{Opcode::Close, QByteArray(), 1005};
            if (payload.size() >= 2) {
                close.code = qFromBigEndian<quint16>(payload.constData());
                close.payload = payload.sliced(2);
                if (!IsSendableCode(close.code))
                    return Failed(kProtocolError);
                if (!ValidUtf8(close.payload))
                    return Failed(kInvalidText);
            }
            return close;
        }
        // Returned without touching message_ or fragmented_, so a ping between two fragments
        // leaves the message intact.
        if (control)
            return Received{static_cast<Opcode>(opcode), payload, 0};
        const Opcode kind = opcode == 0x0 ? *fragmented_ : static_cast<Opcode>(opcode);
        message_ += payload;
        if (!fin) {
            fragmented_ = kind;
            continue;
        }
        fragmented_.reset();
        Received message{kind, std::move(message_), 0};
        message_ = QByteArray();
        // Checked on the joined message, because a fragment may end in the middle of a character.
        if (kind == Opcode::Text && !ValidUtf8(message.payload))
            return Failed(kInvalidText);
        return message;
    }
    return std::nullopt;
}

QByteArray Frame(Opcode opcode, QByteArrayView payload) {
    QByteArray frame;
    // Two header bytes and at most eight of extended length.
    frame.reserve(payload.size() + 10);
    frame += static_cast<char>(0x80 | static_cast<quint8>(opcode));
    const auto length = static_cast<quint64>(payload.size());
    // A payload of 125 bytes has its length in one byte; 300 is written as 126, 0x01, 0x2C; 65536
    // and more take 127 and eight bytes.
    if (length < 126) {
        frame += static_cast<char>(length);
    } else if (length <= 0xFFFF) {
        frame += static_cast<char>(126);
        char bytes[2];
        qToBigEndian(static_cast<quint16>(length), bytes);
        frame.append(bytes, 2);
    } else {
        frame += static_cast<char>(127);
        char bytes[8];
        qToBigEndian(length, bytes);
        frame.append(bytes, 8);
    }
    frame += payload;
    return frame;
}

// Carries the code alone, without a reason text: 1000 becomes 0x88 0x02 0x03 0xE8.
QByteArray CloseFrame(quint16 code) {
    char bytes[2];
    qToBigEndian(code, bytes);
    return Frame(Opcode::Close, QByteArrayView(bytes, 2));
}

}  // namespace pelunda::websocket
