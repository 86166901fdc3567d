// pelunda-board-editor [PICTURE | BOARD FOLDER | NAME.pelunda]: makes a board for Pelunda from
// any picture, edits a board again, or takes in a board a colleague shared. Boards are saved
// where the game reads them.

#include <QApplication>
#include <cstdio>

#include "editor/editor_language.h"
#include "editor/editor_window.h"
#include "settings/settings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The game's name, so that the user's boards folder and settings file are the game's own.
    QCoreApplication::setApplicationName(QStringLiteral("pelunda"));
    // The texts in the game's language (Russian unless its settings say English), Qt's own
    // (the file dialogs, the standard buttons) too, whatever the system's language.
    const auto translators =
        pelunda::InstallEditorTranslations(pelunda::Settings().InterfaceLanguage());
    QGuiApplication::setApplicationDisplayName(
        QCoreApplication::translate("EditorMain", "Редактор полей Пелунды"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelunda-board-editor"));
    // The folders of trial games that were killed before they could remove them.
    pelunda::EditorWindow::RemoveEndedTrials();
    pelunda::EditorWindow window;
    // Whole on the screen it opens on, a school laptop's 1366 x 768 or a projector's 1024 x 768
    // included: the status line, where refusals are told, in sight.
    window.FitScreen();
    window.show();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && !window.OpenPath(arguments[1]))
        std::fprintf(stderr, "pelunda-board-editor: %s\n", qPrintable(window.SaveMessage()));
    return app.exec();
}
