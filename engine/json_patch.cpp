/*
 * Computes the difference between two JSON objects and applies it again, by two pairs of functions
 * that call each other down the nesting. JsonPatchOf hands each changed key to ValuePatch, which
 * returns to it for nested objects; ApplyJsonPatch and ApplyValue mirror that walk. The two sides
 * must agree on how a patch's form is recognised, so a change to one needs the matching change in
 * the other. A misfit at any depth passes up as an empty optional, and the base is never modified.
 */
#include "engine/json_patch.h"

#include <QJsonArray>
#include <optional>

namespace pelunda {

namespace {

// Marks an element patch, so a patched object must not use "[]" as a key of its own.
const QString kElements = QStringLiteral("[]");

QJsonValue ValuePatch(const QJsonValue& base, const QJsonValue& next) {
    if (base.isObject() && next.isObject())
        return JsonPatchOf(base.toObject(), next.toObject());
    // With equal lengths [0, 5, 0] to [0, 7, 0] gives {"[]":{"1":7}}; a changed length falls
    // through to the whole new array.
    if (base.isArray() && next.isArray() && base.toArray().size() == next.toArray().size()) {
        const QJsonArray from = base.toArray();
        const QJsonArray to = next.toArray();
        QJsonObject elements;
        for (qsizetype i = 0; i < to.size(); ++i) {
            if (from[i] != to[i])
                elements.insert(QString::number(i), ValuePatch(from[i], to[i]));
        }
        return QJsonObject{{kElements, elements}};
    }
    return next;
}

std::optional<QJsonValue> ApplyValue(const QJsonValue& base, const QJsonValue& patch) {
    if (!patch.isObject())
        return patch;
    const QJsonObject object = patch.toObject();
    if (object.size() == 1 && object.contains(kElements)) {
        if (!base.isArray() || !object.value(kElements).isObject())
            return std::nullopt;
        QJsonArray array = base.toArray();
        const QJsonObject elements = object.value(kElements).toObject();
        for (auto it = elements.begin(); it != elements.end(); ++it) {
            bool number = false;
            const qsizetype index = it.key().toLongLong(&number);
            // An index equal to the size is refused too, so a patch cannot lengthen an array.
            if (!number || index < 0 || index >= array.size())
                return std::nullopt;
            const std::optional<QJsonValue> element = ApplyValue(array[index], it.value());
            if (!element)
                return std::nullopt;
            array[index] = *element;
        }
        return array;
    }
    // The counterpart of ValuePatch returning the new value whole: an object that replaces a
    // number, string, null or array arrives complete.
    if (!base.isObject())
        return patch;
    std::optional<QJsonObject> applied = ApplyJsonPatch(base.toObject(), object);
    if (!applied)
        return std::nullopt;
    return *applied;
}

}  // namespace

QJsonObject JsonPatchOf(const QJsonObject& base, const QJsonObject& next) {
    QJsonObject patch;
    for (auto it = next.begin(); it != next.end(); ++it) {
        const QJsonValue from = base.value(it.key());
        if (from == it.value())
            continue;
        patch.insert(it.key(), from.isUndefined() ? it.value() : ValuePatch(from, it.value()));
    }
    return patch;
}

std::optional<QJsonObject> ApplyJsonPatch(const QJsonObject& base, const QJsonObject& patch) {
    QJsonObject result = base;
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        // Undefined means the key is absent, which differs from a stored null; an absent key takes
        // the patch's value as it is.
        const QJsonValue from = base.value(it.key());
        const std::optional<QJsonValue> value = from.isUndefined()
                                                    ? std::optional<QJsonValue>(it.value())
                                                    : ApplyValue(from, it.value());
        if (!value)
            return std::nullopt;
        result.insert(it.key(), *value);
    }
    return result;
}

}  // namespace pelunda
