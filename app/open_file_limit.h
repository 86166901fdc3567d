#pragma once
// The open files the program may have: the desktop's soft limit (often 1024) raised to the hard
// one at the start, so that connections to the phone remote, the save, the windows and the sound
// never run short of descriptors together. The remote keeps the last ones free for the rest
// (remote/connection_budget.h).

namespace pelunda {

// The soft limit raised to the hard one; the soft limit now in force (or -1 when unknown).
long long RaiseOpenFileLimit();

}  // namespace pelunda
