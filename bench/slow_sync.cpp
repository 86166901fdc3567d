// A preload shim that makes the disk slow to sync, as a school laptop's eMMC or a disk busy
// with an update: fsync and fdatasync each wait 200 ms (PELUNDA_SLOW_SYNC_MS another time)
// before they sync.
//
//   LD_PRELOAD=path/to/libpelunda_slow_sync.so program
#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

namespace {

using SyncFunction = int (*)(int);

int SlowSync(const char* name, int fd) {
    const char* text = std::getenv("PELUNDA_SLOW_SYNC_MS");
    const long ms = text != nullptr ? std::atol(text) : 200;
    const timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
    const auto real = reinterpret_cast<SyncFunction>(dlsym(RTLD_NEXT, name));
    return real != nullptr ? real(fd) : 0;
}

}  // namespace

extern "C" int fsync(int fd) {
    return SlowSync("fsync", fd);
}

extern "C" int fdatasync(int fd) {
    return SlowSync("fdatasync", fd);
}
