// pelunda-board-editor: makes a board for Pelunda from any picture. The command line changes
// nothing; boards are saved where the game reads them.

#include <QApplication>

#include "editor/editor_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The game's name, so that the user's boards folder is the game's own.
    QCoreApplication::setApplicationName(QStringLiteral("pelunda"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Редактор полей Пелунды"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pelunda-board-editor"));
    pelunda::EditorWindow window;
    window.show();
    return app.exec();
}
