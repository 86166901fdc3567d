#pragma once
// A whole folder written at once: its files go into a hidden folder beside it, which then takes
// the folder's place in one rename (the two folders swapped where the file system can, so the
// folder's name never points at a half-written one), and the old folder goes. A crash at any
// moment leaves either the old folder or the new one under the name. Files of the old folder
// that are not written again and are not listed as replaced are carried over.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace pelunda {

using FolderFiles = std::vector<std::pair<QString, QByteArray>>;  // name, contents

// `dropped`: names of the old folder's files that go even when not written again. Other files
// are carried over from `carryFrom` when given (a folder being renamed), else from `folder`.
bool WriteFolderAtomically(const QString& folder, const FolderFiles& files,
                           const QStringList& dropped, QString* fault,
                           const QString& carryFrom = QString());

// Removes a folder and what it holds; the hidden folders that an interrupted write left beside
// it go with it.
bool RemoveFolder(const QString& folder);

}  // namespace pelunda
