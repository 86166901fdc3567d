#pragma once
// The list of the host's keys, as F1 shows it and the guides and manual pages print it: made
// from the rows of the table of commands that have a line in it, in the table's order, in the
// interface's language.

#include <QString>
#include <vector>

#include "engine/commands.h"

namespace pelunda {

struct KeyListEntry {
    const Command* command;
    QString keys;  // "F5", "Ctrl+Z", "затем 1 … 4"
    QString text;  // the words after the dash
    QString note;  // a line of its own under the entry's line, or empty
};

// The entries in their order.
std::vector<KeyListEntry> KeyListEntries();
QString KeyListTitle();
// The whole list: the title and an empty line, then a line an entry, with an entry that shares
// the previous line behind a comma, and an empty line before a new group.
QString KeyListText();

// How the list writes a row's keys: in words where the row gives them, else as Qt writes them.
QString KeysAsWritten(const Command& command);

}  // namespace pelunda
