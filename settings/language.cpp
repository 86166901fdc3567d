/*
 * Maps a language to its code and locale, and swaps the application's translators to match. Apply
 * records the language, rebuilds the program's own translators, then calls ApplyQtTexts, which
 * reads that recorded language. UseQtTexts switches the Qt group on and fills it at once for the
 * language already set.
 */
#include "settings/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelunda {

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> LanguageOfCode(const QString& code) {
    // Case counts: " en " gives English, "EN" gives nothing.
    const QString trimmed = code.trimmed();
    if (trimmed == QLatin1String("en"))
        return Language::English;
    if (trimmed == QLatin1String("ru"))
        return Language::Russian;
    return std::nullopt;
}

QLocale LocaleOf(Language language) {
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Russian, QLocale::Russia);
}

Translations::Translations(QStringList englishFiles) : englishFiles_(std::move(englishFiles)) {}

Translations::~Translations() {
    RemoveAll(own_);
    RemoveAll(qt_);
}

void Translations::RemoveAll(std::vector<std::unique_ptr<QTranslator>>& installed) {
    // The application holds only bare pointers, so each translator is taken out before clear()
    // destroys it.
    for (const std::unique_ptr<QTranslator>& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
}

void Translations::Apply(Language language) {
    current_ = language;
    RemoveAll(own_);
    if (language == Language::English) {
        for (const QString& file : englishFiles_) {
            auto translator = std::make_unique<QTranslator>();
            // A file that fails to load or install is dropped here and the rest still go in. Qt
            // asks the latest installed translator first, so a later file wins over an earlier
            // one.
            if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
                own_.push_back(std::move(translator));
        }
    }
    ApplyQtTexts();
}

void Translations::UseQtTexts() {
    qtTexts_ = true;
    ApplyQtTexts();
}

// Qt's texts in the interface's language, from Qt's own translations.
void Translations::ApplyQtTexts() {
    RemoveAll(qt_);
    if (!qtTexts_)
        return;
    auto texts = std::make_unique<QTranslator>();
    // If nothing loads, qt_ stays empty.
    if (texts->load(LocaleOf(current_), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(texts.get()))
        qt_.push_back(std::move(texts));
}

}  // namespace pelunda
