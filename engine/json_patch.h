#pragma once
// Small patches between two JSON values of the same shape, so that a save keeps what one command
// changed instead of a whole record again. A patch of two objects holds the keys whose values
// differ, each as the patch of its values; a patch of two arrays of one length holds the
// elements that differ, under the key "[]" by their index; anything else is the new value whole.
// Keys present only in the base are kept as they are.

#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace pelunda {

// The patch that turns `base` into `next`; an empty object when they are equal.
QJsonObject JsonPatchOf(const QJsonObject& base, const QJsonObject& next);

// `base` with `patch` applied. A patch that does not fit the base (an index past an array's
// end, an element patch for a value that is not an array) gives nothing.
std::optional<QJsonObject> ApplyJsonPatch(const QJsonObject& base, const QJsonObject& patch);

}  // namespace pelunda
