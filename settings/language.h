#pragma once
// The interface's language: one value for the game, the board editor, the lettering of the
// board pictures and the host's guide. Russian is the language of the sources; English comes
// from the translations compiled into the programs (translations/*.ts). The choice is kept in
// the user's settings as language=ru or language=en (settings/settings.h).

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace pelunda {

enum class Language { Russian, English };

// "ru", "en"; and back, surrounding spaces allowed, nothing for any other text.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);
// The locale of the language's numbers, dates and Qt's own texts.
QLocale LocaleOf(Language language);

// The translators of a program in one language. English installs the program's own .qm files
// (the game's, or the editor's, and the board texts' that both show); Russian, the sources'
// language, none of them. Qt's own texts (dialog buttons, file dialogs) follow once UseQtTexts
// was called: the program's, not the tests'.
class Translations {
  public:
    explicit Translations(QStringList englishFiles);
    ~Translations();

    // Installs the translators of the language and takes out the others.
    void Apply(Language language);
    void UseQtTexts();
    Language Current() const { return current_; }

  private:
    void ApplyQtTexts();
    void RemoveAll(std::vector<std::unique_ptr<QTranslator>>& installed);

    QStringList englishFiles_;
    Language current_ = Language::Russian;
    bool qtTexts_ = false;
    std::vector<std::unique_ptr<QTranslator>> own_;
    std::vector<std::unique_ptr<QTranslator>> qt_;
};

}  // namespace pelunda
