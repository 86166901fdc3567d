#pragma once
// What a board folder held when the editor read or wrote it, told apart from any later state by
// each file's name, inode, size and time of change: a save first compares it with the folder as
// it is now, so that a board saved meanwhile by another program, a colleague or another window
// is not overwritten without a question.

#include <QByteArray>
#include <QString>

namespace pelunda {

// Empty when the folder does not exist.
QByteArray FolderStamp(const QString& folder);

}  // namespace pelunda
