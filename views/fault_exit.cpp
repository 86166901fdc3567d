#include "views/fault_exit.h"

#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "views/captions.h"

namespace pelunda {

void ReportFaultAndExit(const QString& fault) {
    std::fprintf(stderr, "Pelunda: %s\n", fault.toUtf8().constData());
    std::fflush(stderr);
    if (!qEnvironmentVariableIsSet("PELUNDA_NO_DIALOGS"))
        QMessageBox::critical(nullptr, kProgramName, fault);
    // Nothing of the game exists yet that could be kept; the set must be mended first.
    std::_Exit(1);
}

}  // namespace pelunda
