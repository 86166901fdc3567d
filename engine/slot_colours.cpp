/*
 * Maps a slot to its named colour and translates stored colour names for display.
 */
#include "engine/slot_colours.h"

#include <QCoreApplication>

#include <QLatin1StringView>

namespace pelunda {

namespace {
const std::array<const char*, kTeamSlots> kSlotColours = {
    "gray",      "saddlebrown", "indianred",   "darkorange", "limegreen",
    "darkgreen", "blue",        "deepskyblue", "darkviolet", "hotpink"};
}  // namespace

QColor SlotColour(int t) {
    // A slot outside the table gives an invalid QColor instead of a read past the end.
    if (t < 0 || t >= kTeamSlots)
        return QColor();
    return QColor::fromString(QLatin1StringView(kSlotColours[static_cast<size_t>(t)]));
}

std::array<QColor, kTeamSlots> SlotColours() {
    std::array<QColor, kTeamSlots> colours{};
    for (int t = 0; t < kTeamSlots; ++t)
        colours[static_cast<size_t>(t)] = SlotColour(t);
    return colours;
}

QString SlotColourTitle(const QString& colourName) {
    // The stored name is itself the source text, so one without a translation comes back
    // unchanged.
    return QCoreApplication::translate("pelunda::SlotColours", colourName.toUtf8().constData());
}

}  // namespace pelunda
