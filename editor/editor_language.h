#pragma once
// The editor's interface language: the game's own setting (settings/settings.h), so that the
// editor speaks the language the game speaks.

#include <memory>

#include "settings/language.h"

namespace pelunda {

// The editor's texts and the board texts it shares with the game, in English; Russian, the
// sources' language, needs no file. Qt's own texts (file dialogs, standard buttons) follow.
std::unique_ptr<Translations> InstallEditorTranslations(Language language);

}  // namespace pelunda
