#pragma once
// A board set that turns out faulty (at the load, or a board that no longer reads at the start)
// is reported in one line on stderr and in a box, and the program ends with status 1.

#include <QString>

namespace pelunda {

[[noreturn]] void ReportFaultAndExit(const QString& fault);

}  // namespace pelunda
