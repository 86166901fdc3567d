/*
 * Turns the rows of Commands() into the printed list of keys. KeyListEntries picks and translates
 * the rows, and KeyListText lays them out by each row's listPlace. The entries hold pointers to
 * the rows, so the table must outlive them.
 */
#include "engine/key_list.h"

#include <QCoreApplication>
#include <QStringList>

namespace pelunda {

namespace {

QString Translated(const char* source) {
    // A null source becomes an empty string, which KeyListText takes as no note.
    return source != nullptr ? QCoreApplication::translate("pelunda::Commands", source) : QString();
}

}  // namespace

QString KeysAsWritten(const Command& command) {
    if (command.keysInWords != nullptr)
        return Translated(command.keysInWords);
    // Read as Latin-1, so keys with Cyrillic words must come through keysInWords.
    return QString::fromLatin1(command.keys);
}

std::vector<KeyListEntry> KeyListEntries() {
    std::vector<KeyListEntry> entries;
    for (const Command& row : Commands()) {
        if (row.listText != nullptr)
            entries.push_back(
                {&row, KeysAsWritten(row), Translated(row.listText), Translated(row.listNote)});
    }
    return entries;
}

QString KeyListTitle() {
    return QCoreApplication::translate("pelunda::Commands", "Клавиши ведущего");
}

QString KeyListText() {
    QStringList lines{KeyListTitle(), QString()};
    for (const KeyListEntry& entry : KeyListEntries()) {
        const QString line = entry.keys + QStringLiteral(" — ") + entry.text;
        const ListPlace place = entry.command->listPlace;
        if (place == ListPlace::SameLine && !lines.isEmpty()) {
            // The last line is the previous entry's note if it has one, so a row sharing a line
            // belongs after one without a note.
            lines.back() += QStringLiteral(", ") + line;
        } else {
            if (place == ListPlace::NewGroup)
                lines << QString();
            lines << line;
        }
        if (!entry.note.isEmpty())
            lines << entry.note;
    }
    return lines.join(u'\n');
}

}  // namespace pelunda
