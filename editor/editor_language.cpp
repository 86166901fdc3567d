/*
 * Turns the saved language setting into the translators the editor runs with. The setting's text
 * becomes an EditorLanguage, and that value selects both the picture language and the translation
 * files. Installing needs the application object to exist already.
 */
#include "editor/editor_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "sound/settings.h"

namespace pelunda {

EditorLanguage EditorLanguageOf(const QString& value) {
    // The match is case-sensitive after trimming: " en " gives English, "EN" gives Russian.
    return value.trimmed() == QLatin1String("en") ? EditorLanguage::kEnglish
                                                  : EditorLanguage::kRussian;
}

PictureLanguage PictureLanguageFor(EditorLanguage language) {
    return language == EditorLanguage::kEnglish ? PictureLanguage::kEnglish
                                                : PictureLanguage::kRussian;
}

EditorLanguage ChosenEditorLanguage() {
    return EditorLanguageOf(UserSettings().value(QStringLiteral("language")).toString());
}

std::vector<std::unique_ptr<QTranslator>> InstallEditorTranslations(EditorLanguage language) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    const bool english = language == EditorLanguage::kEnglish;
    const QLocale locale = english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   : QLocale(QLocale::Russian, QLocale::Russia);
    // A translator that fails to load or install is not added to the list and is destroyed here,
    // so a missing file leaves the source texts showing.
    auto qtTexts = std::make_unique<QTranslator>();
    if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qtTexts.get()))
        installed.push_back(std::move(qtTexts));
    if (!english)
        return installed;
    // The editor's own texts, and the board folders' texts that the game shares.
    for (const char* file : {":/i18n/pelunda-board-editor_en.qm", ":/i18n/pelunda-boards_en.qm"}) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(QString::fromLatin1(file)) && QCoreApplication::installTranslator(own.get()))
            installed.push_back(std::move(own));
    }
    return installed;
}

}  // namespace pelunda
