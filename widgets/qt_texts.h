#pragma once
// Qt's own texts (the file dialogs, the standard buttons) in Russian like every other text of
// the program, whatever the system's language, and where a file dialog starts.

#include <QString>
#include <memory>

class QTranslator;

namespace pelunda {

// Qt's Russian texts from its translations folder, installed in the application; null (and
// Qt's English kept) where the folder has none. Keep the result for the program's run.
std::unique_ptr<QTranslator> InstallQtRussianTexts();

// The folder a file dialog opens in: the user's documents, or the home folder where there is
// no documents folder (a dialog given a missing folder opens in the working folder).
QString DialogStartFolder();

}  // namespace pelunda
