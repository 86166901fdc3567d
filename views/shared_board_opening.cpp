/*
 * Takes a shared board file through three steps: read the package, install it into the boards
 * folder under the application's data, and pass the resulting folder to the installed_ callback.
 * The menu item reaches this through a file dialog, while Open can also be called directly with a
 * path. Both failing steps write their reason into one string, which ends up in a single warning
 * box.
 */
#include "views/shared_board_opening.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

#include "board/board_folder.h"
#include "board/board_package.h"
#include "engine/game.h"
#include "views/captions.h"
#include "widgets/show_above.h"

namespace pelunda {

SharedBoardOpening::SharedBoardOpening(Game& game, QAction* item, QWidget* console,
                                       std::function<void(QString)> installed)
    : QObject(console), game_(game), console_(console), installed_(std::move(installed)) {
    connect(item, &QAction::triggered, this, &SharedBoardOpening::Ask);
}

void SharedBoardOpening::Ask() {
    // Starts in the documents folder, or in the home folder where the system names no existing
    // one.
    const QString path = QFileDialog::getOpenFileName(
        console_, QCoreApplication::translate("pelunda::SharedBoardOpening", "Поле от коллеги"),
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).isDir()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            : QDir::homePath(),
        QCoreApplication::translate("pelunda::SharedBoardOpening", "Поля Пелунды (*.pelunda)"));
    if (!path.isEmpty())
        Open(path);
}

bool SharedBoardOpening::Open(const QString& path) {
    // Checked here as well as by whoever offers the item, since Open can be called without it.
    // This refusal is silent: no box is shown.
    if (!game_.InSetUp())
        return false;
    QString why;
    const std::optional<BoardPackage> package = ReadBoardPackage(path, &why);
    const QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' +
                         kBoardsFolderName;
    // A package that could not be read skips the install, so `why` still holds the reader's
    // reason. The suggested name drops only the last ending: class.5.pelunda gives class.5.
    const std::optional<QString> folder =
        package ? InstallBoardPackage(*package, root, QFileInfo(path).completeBaseName(), &why)
                : std::nullopt;
    if (!folder) {
        // The reason closes the sentence shown to the host, so a full stop is added only where it
        // lacks one.
        if (!why.endsWith(u'.'))
            why += u'.';
        Refuse(QCoreApplication::translate("pelunda::SharedBoardOpening",
                                           "Поле из файла %1 не открыто: %2")
                   .arg(path, why));
        return false;
    }
    installed_(*folder);
    return true;
}

void SharedBoardOpening::Refuse(const QString& line) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, kProgramName, line, QMessageBox::Ok, console_);
    box->setObjectName(QStringLiteral("OpenBoardRefused_Notice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    ShowAbove(box, console_);
}

}  // namespace pelunda
