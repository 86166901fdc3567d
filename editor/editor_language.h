#pragma once
// The editor's interface language: the game's own setting, key "language" (en or ru) in the
// [General] group of the game's settings file. Without it, or with any other value, Russian.

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

#include "boardart/plate_words.h"

namespace pelunda {

enum class EditorLanguage { kRussian, kEnglish };

// The language the game's settings file names.
EditorLanguage ChosenEditorLanguage();

// The language of the pictures (the board plates) in the editor's language.
PictureLanguage PictureLanguageFor(EditorLanguage language);

// The language a setting's value names ("en" English, anything else Russian).
EditorLanguage EditorLanguageOf(const QString& value);

// Installs the editor's own texts and Qt's (file dialogs, standard buttons) in the language;
// the Russian texts are the editor's source texts and need no file of their own. The
// translators live as long as the returned list.
std::vector<std::unique_ptr<QTranslator>> InstallEditorTranslations(EditorLanguage language);

}  // namespace pelunda
