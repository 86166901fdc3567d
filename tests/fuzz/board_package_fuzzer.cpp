// Fuzz target: a board shared as one file (.pelunda) taken apart as the editor and the game take
// it apart. Whatever the bytes, the checks end with a board or a fault, and never read past what
// an entry declares or a board may hold.
#include <cstddef>
#include <cstdint>

#include "board/board_package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString fault;
    const std::optional<pelunda::BoardPackage> package = pelunda::UnpackBoard(bytes, &fault);
    if (package == std::nullopt && fault.isEmpty())
        __builtin_trap();  // a refusal always says why
    return 0;
}
