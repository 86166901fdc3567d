// pelunda-board-editor [PICTURE | BOARD FOLDER]: makes a board for Pelunda from any picture,
// or edits a board again. Boards are saved where the game reads them.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "editor/editor_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The game's name, so that the user's boards folder is the game's own.
    QCoreApplication::setApplicationName(QStringLiteral("pelunda"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Редактор полей Пелунды"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelunda-board-editor"));
    // Every text of the editor is Russian; Qt's own (the file dialogs, the standard buttons)
    // should be too, whatever the system's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // The folders of trial games that were killed before they could remove them.
    pelunda::EditorWindow::RemoveEndedTrials();
    pelunda::EditorWindow window;
    window.show();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && !window.OpenPath(arguments[1]))
        std::fprintf(stderr, "pelunda-board-editor: %s\n", qPrintable(window.SaveMessage()));
    return app.exec();
}
