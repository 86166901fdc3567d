#pragma once
// One editor for each board: the board folder an editor window has open is claimed with a lock
// file of the user's runtime folder, named after the folder's path, that the window holds while
// the board is open and that goes with the window (or with its process, if it was killed). A
// second window that finds the claim opens the board as a copy.

#include <QLockFile>
#include <QString>
#include <memory>

namespace pelunda {

class BoardLock {
  public:
    // Claims `folder` for this window, letting go of the folder it held before; false (and
    // nothing held) when another window of any editor holds it.
    bool Take(const QString& folder);
    void Release();
    bool Holds(const QString& folder) const;
    // Whether an editor other than this window holds `folder`.
    bool HeldElsewhere(const QString& folder) const;

  private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace pelunda
