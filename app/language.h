#pragma once
// The interface's language: Russian, the texts of the sources, or English, pelunda_en.qm and
// pelunda-boards_en.qm (the board folders' texts) compiled into the program; Qt's own texts (dialog
// buttons, file dialogs) follow it. The choice is kept in the user's settings file as language=ru
// or language=en; without the key the interface is Russian.

#include <QString>
#include <memory>
#include <optional>

class QTranslator;

namespace pelunda {

enum class UiLanguage { Russian, English };

QString LanguageCode(UiLanguage language);                       // "ru", "en"
std::optional<UiLanguage> LanguageOfCode(const QString& code);   // none for others
inline const QString kLanguageKey = QStringLiteral("language");  // in [General]

class Language {
  public:
    Language();
    ~Language();

    // The language kept in the settings file; Russian without it or for an unknown one.
    static UiLanguage Stored();
    static void Store(UiLanguage language);

    // Installs the translators of the language (and takes out the others). Qt's own texts only
    // once UseQtTexts was called: the program's, not the tests'.
    void Apply(UiLanguage language);
    void UseQtTexts();
    UiLanguage Current() const { return current_; }

  private:
    void ApplyQtTexts();
    // Takes the translator in slot out, then installs the one of file (none for an empty name).
    static void Install(std::unique_ptr<QTranslator>* slot, const QString& file);

    UiLanguage current_ = UiLanguage::Russian;
    bool qtTexts_ = false;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> boards_;
    std::unique_ptr<QTranslator> qt_;
};

}  // namespace pelunda
