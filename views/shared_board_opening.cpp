#include "views/shared_board_opening.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QWidget>

#include "app/captions.h"
#include "app/retranslation.h"
#include "app/show_above.h"
#include "board/board_folder.h"
#include "board/board_package.h"
#include "engine/game.h"

namespace pelunda {

SharedBoardOpening::SharedBoardOpening(Game& game, QWidget* console,
                                       std::function<void(QString)> installed)
    : QObject(console), game_(game), console_(console), installed_(std::move(installed)) {
    action_ = new QAction(this);
    action_->setObjectName(QStringLiteral("OpenBoard_Action"));
    KeepTranslated(console_, [this] {
        action_->setText(
            QCoreApplication::translate("pelunda::SharedBoardOpening", "Открыть поле…"));
    });
    console_->addAction(action_);
    action_->setEnabled(game_.InSetUp());
    connect(&game_, &Game::phaseChanged, action_, [this] { action_->setEnabled(game_.InSetUp()); });
    connect(action_, &QAction::triggered, this, &SharedBoardOpening::Ask);
}

void SharedBoardOpening::Ask() {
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
    if (!game_.InSetUp())
        return false;
    QString why;
    const std::optional<BoardPackage> package = ReadBoardPackage(path, &why);
    const QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' +
                         kBoardsFolderName;
    const std::optional<QString> folder =
        package ? InstallBoardPackage(*package, root, QFileInfo(path).completeBaseName(), &why)
                : std::nullopt;
    if (!folder) {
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
