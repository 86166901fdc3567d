#pragma once
// Texts set again when the interface's language changes. A window gets Qt's LanguageChange
// event once the translators change; what was registered here for it then runs again, so each
// view sets its texts anew from the translated captions and from the model.

#include <functional>

class QWidget;

namespace pelunda {

// Runs setTexts now and again after every language change of the window.
void KeepTranslated(QWidget* window, std::function<void()> setTexts);
// Runs showAgain after every language change of the window (not now).
void OnLanguageChange(QWidget* window, std::function<void()> showAgain);

}  // namespace pelunda
