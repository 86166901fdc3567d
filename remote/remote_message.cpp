/*
 * Turns the bytes of one page message into a RemoteMessage, or into nothing at all: the first
 * check that fails ends the parse, so a caller never sees a half-filled message.
 * ParseRemoteMessage() settles the size, the JSON and the kind, and ParseCommand() then follows
 * the command's row in the table to know which fields to demand. The parse keeps no state and does
 * not ask whether a token is known or a command possible now.
 */
#include "remote/remote_message.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "engine/game_state.h"

namespace pelunda {

namespace {

// An integer in [low, high] and nothing else: 2.5, "2" and 1e9 are refused alike.
std::optional<int> IntegerIn(const QJsonValue& value, int low, int high) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, because casting a double that int cannot hold is
    // undefined. 2.0 equals its cast and passes as 2.
    if (number < low || number > high || number != static_cast<int>(number))
        return std::nullopt;
    return static_cast<int>(number);
}

// A text of 1 to `limit` characters with no control characters.
std::optional<QString> PlainText(const QJsonValue& value, int limit) {
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    // Measured after trimming, so spaces alone are refused and those at the ends do not count. The
    // size is in UTF-16 units: an emoji outside the basic plane counts as two.
    if (text.isEmpty() || text.size() > limit)
        return std::nullopt;
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return std::nullopt;
    }
    return text;
}

bool IsToken(const QString& text) {
    if (text.size() != 32)
        return false;
    for (QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

std::optional<RemoteMessage> ParseCommand(const QJsonObject& object) {
    const QJsonValue name = object.value(QStringLiteral("command"));
    const Command* row = name.isString() ? CommandOfPhoneName(name.toString()) : nullptr;
    if (row == nullptr)
        return std::nullopt;
    RemoteMessage message;
    message.command = row->id;
    // Gathers the names of the fields found present and valid, for the count at the end. For a row
    // that takes a slot and steps it ends with three names, so a fourth field in the object
    // refuses the message.
    QStringList allowed{QStringLiteral("command")};
    if (row->takes == Takes::Slot || row->takes == Takes::SlotAndSteps) {
        const std::optional<int> slot =
            IntegerIn(object.value(QStringLiteral("slot")), 0, kTeamSlots - 1);
        if (!slot)
            return std::nullopt;
        message.slot = *slot;
        allowed << QStringLiteral("slot");
    }
    switch (row->takes) {
        case Takes::SlotAndSteps: {
            const std::optional<int> steps =
                IntegerIn(object.value(QStringLiteral("steps")), -1, 4);
            // The range spans zero, so zero is refused apart: -1, 1, 2, 3 and 4 remain.
            if (!steps || *steps == 0)
                return std::nullopt;
            message.steps = *steps;
            allowed << QStringLiteral("steps");
            break;
        }
        case Takes::Minutes: {
            const std::optional<int> minutes =
                IntegerIn(object.value(QStringLiteral("minutes")), 1, kRemoteMinutesLimit);
            if (!minutes)
                return std::nullopt;
            message.minutes = *minutes;
            allowed << QStringLiteral("minutes");
            break;
        }
        case Takes::Text: {
            const std::optional<QString> text =
                PlainText(object.value(QStringLiteral("text")), kRemoteTextLimit);
            if (!text)
                return std::nullopt;
            message.text = *text;
            allowed << QStringLiteral("text");
            break;
        }
        case Takes::Nothing:
        case Takes::Slot:
            break;
    }
    // A field the command does not take means the page and the program disagree: refused.
    if (object.size() != allowed.size())
        return std::nullopt;
    return message;
}

}  // namespace

std::optional<RemoteMessage> ParseRemoteMessage(const QByteArray& bytes) {
    if (bytes.size() > kRemoteMessageLimit)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A hello stands alone. With a second field it falls through to the tests below, and beside a
    // command it is refused there as a field too many.
    if (object.size() == 1 && object.contains(QStringLiteral("hello"))) {
        const QJsonValue token = object.value(QStringLiteral("hello"));
        if (!token.isString() || !IsToken(token.toString()))
            return std::nullopt;
        return RemoteMessage{RemoteMessage::Kind::Hello, token.toString()};
    }
    if (object.size() == 1 && object.contains(QStringLiteral("pair"))) {
        const std::optional<QString> name =
            PlainText(object.value(QStringLiteral("pair")), kPhoneNameLimit);
        if (!name)
            return std::nullopt;
        return RemoteMessage{RemoteMessage::Kind::Pair, *name};
    }
    if (object.contains(QStringLiteral("command")))
        return ParseCommand(object);
    return std::nullopt;
}

}  // namespace pelunda
