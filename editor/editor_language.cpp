/*
 * Loads two translation files built into the program, applies the language, then turns on Qt's own
 * texts; the caller owns the result.
 */
#include "editor/editor_language.h"

namespace pelunda {

std::unique_ptr<Translations> InstallEditorTranslations(Language language) {
    auto translations = std::make_unique<Translations>(
        QStringList{QStringLiteral(":/i18n/pelunda-board-editor_en.qm"),
                    QStringLiteral(":/i18n/pelunda-boards_en.qm")});
    translations->Apply(language);
    translations->UseQtTexts();
    return translations;
}

}  // namespace pelunda
