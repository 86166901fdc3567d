/*
 * Keeps the language choice in the user's settings and swaps the application's translators to
 * match it. Apply and UseQtTexts may come in either order, since both end in ApplyQtTexts, which
 * reads the current language and the flag. Each slot owns its installed translator, which is taken
 * out of the application before it is destroyed.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "sound/settings.h"

namespace pelunda {

QString LanguageCode(UiLanguage language) {
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<UiLanguage> LanguageOfCode(const QString& code) {
    if (code == QStringLiteral("en"))
        return UiLanguage::English;
    if (code == QStringLiteral("ru"))
        return UiLanguage::Russian;
    return std::nullopt;
}

Language::Language() = default;

Language::~Language() {
    for (const auto* translator : {&program_, &boards_, &qt_})
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
}

UiLanguage Language::Stored() {
    // A missing key reads as an empty text, for which LanguageOfCode gives none, as it does for an
    // unknown code such as "de".
    return LanguageOfCode(UserSettings().value(kLanguageKey).toString())
        .value_or(UiLanguage::Russian);
}

void Language::Store(UiLanguage language) {
    UserSettings().setValue(kLanguageKey, LanguageCode(language));
}

void Language::Apply(UiLanguage language) {
    current_ = language;
    const bool english = language == UiLanguage::English;
    // The game's own texts, and the board folders' texts that the board editor shares.
    Install(&program_, english ? QStringLiteral(":/i18n/pelunda_en.qm") : QString());
    Install(&boards_, english ? QStringLiteral(":/i18n/pelunda-boards_en.qm") : QString());
    ApplyQtTexts();
}

void Language::Install(std::unique_ptr<QTranslator>* slot, const QString& file) {
    if (*slot) {
        QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
    // Russian comes here without a file: the previous translator is out already, and the texts of
    // the sources show as they stand.
    if (file.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator.get());
        *slot = std::move(translator);
    }
}

void Language::UseQtTexts() {
    qtTexts_ = true;
    ApplyQtTexts();
}

// Qt's texts in the interface's language, from Qt's own translations.
void Language::ApplyQtTexts() {
    if (qt_) {
        QCoreApplication::removeTranslator(qt_.get());
        qt_.reset();
    }
    if (!qtTexts_)
        return;
    const QLocale locale = current_ == UiLanguage::English
                               ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::Russian, QLocale::Russia);
    auto texts = std::make_unique<QTranslator>();
    // Tries names built from the locale, such as qtbase_ru for Russian; when none loads, the slot
    // stays empty and Qt shows its built-in English texts.
    if (!texts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(texts.get());
    qt_ = std::move(texts);
}

}  // namespace pelunda
