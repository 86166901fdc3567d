// The editor window's opening, saving and closing: each asks before unsaved work would go, and
// saving writes only where the game reads boards.

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>

#include "board/board_folder.h"
#include "editor/board_canvas.h"
#include "editor/editor_panel.h"
#include "editor/editor_window.h"
#include "editor/folder_writing.h"

namespace pelunda {

// Tells whether the open document may be replaced or closed. If the user chooses to save, the
// answer is Save()'s own result, so a failed or cancelled save also stops the caller and keeps the
// document.
bool EditorWindow::ConfirmDrop() {
    // WriteTo runs an event loop while its worker writes, so user actions and the close button can
    // reach this point in the middle of a save.
    if (saving_) {
        // The board being written stays until it is on disk.
        statusBar()->showMessage(QStringLiteral("Подождите: поле ещё сохраняется."), 5000);
        return false;
    }
    if (undo_.isClean() || document_.picture.isNull())
        return true;
    // The question uses the trimmed board name, then the folder's own name, then a general phrase:
    // a board named with two spaces in /boards/map is called "map".
    const QString name = document_.board.name.trimmed().isEmpty()
                             ? (document_.folder.isEmpty() ? QStringLiteral("новое поле")
                                                           : QFileInfo(document_.folder).fileName())
                             : document_.board.name.trimmed();
    switch (questions_->AskUnsaved(name)) {
        case EditorQuestions::Unsaved::kSave:
            return Save();
        case EditorQuestions::Unsaved::kDiscard:
            return true;
        case EditorQuestions::Unsaved::kCancel:
            break;
    }
    return false;
}

// The shared last step of the three opening methods. document_ is replaced only once loading has
// succeeded, so a failed load leaves the current board, its undo stack and its selection as they
// were.
bool EditorWindow::Adopt(std::optional<BoardDocument> document, const QString& fault) {
    if (!document) {
        ShowFault(fault);
        return false;
    }
    document_ = std::move(*document);
    // Save() compares the board's name with this one to tell a rename from a plain save.
    savedName_ = document_.board.name;
    undo_.clear();
    undo_.setClean();
    selected_ = 0;
    chosen_.clear();
    scene_.reset();
    sceneBoard_.reset();
    panel_->ShowSaveMessage(QString(), EditorPanel::Tone::kPlain);
    Refresh();
    if (!document_.folder.isEmpty() && !faults_.empty()) {
        panel_->ShowSaveMessage(QStringLiteral("Это черновик: в игре его нет, пока не исправлены "
                                               "ошибки из списка."),
                                EditorPanel::Tone::kDraft);
    }
    canvas_->setFocus();
    return true;
}

bool EditorWindow::OpenPictureFile(const QString& path) {
    if (!ConfirmDrop())
        return false;
    QString fault;
    std::optional<BoardDocument> document = OpenPicture(
        path, &fault,
        [this](QSize size, QSize fitted) { return questions_->AskScaleDown(size, fitted); });
    return Adopt(std::move(document), fault);
}

// ConfirmDrop comes before the reading: if the user saves first and opens the same folder again,
// the board read is the one just written.
bool EditorWindow::OpenFolder(const QString& folder) {
    if (!ConfirmDrop())
        return false;
    QString fault;
    std::optional<BoardDocument> document = OpenBoardFolder(folder, &fault);
    return Adopt(std::move(document), fault);
}

bool EditorWindow::OpenPackaged(int boardNumber) {
    if (!ConfirmDrop())
        return false;
    QString fault;
    std::optional<BoardDocument> document = OpenPackagedBoard(boardNumber, &fault);
    return Adopt(std::move(document), fault);
}

bool EditorWindow::OpenPath(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return OpenFolder(path);
    // A file of a board folder opens the board, not a new board on its picture.
    const bool ofBoard = info.fileName() == kPngPictureFileName ||
                         info.fileName() == kJpegPictureFileName ||
                         info.fileName() == kDescriptionFileName;
    if (ofBoard && QFileInfo::exists(info.dir().filePath(kDescriptionFileName)))
        return OpenFolder(info.path());
    return OpenPictureFile(path);
}

// Settles what to do when the target folder already holds another board. True means writing may go
// on, and *target may then be a different folder; on cancel it is false and *target is unchanged.
bool EditorWindow::AskWhereTaken(QString* target) {
    const std::optional<QString> other = BoardIn(*target);
    if (!other || SameFolder(*target, document_.folder))
        return true;
    switch (questions_->AskReplace(*target, *other)) {
        case EditorQuestions::Taken::kReplace:
            return true;
        case EditorQuestions::Taken::kKeepBoth:
            *target = UnusedFolder(*target);
            return true;
        case EditorQuestions::Taken::kCancel:
            break;
    }
    panel_->ShowSaveMessage(QStringLiteral("Не сохранено."), EditorPanel::Tone::kPlain);
    return false;
}

bool EditorWindow::Save() {
    if (document_.picture.isNull())
        return false;
    const QString home = UserBoardsFolder();
    // A board counts as the user's own when its folder lies directly in the home folder: home/map
    // does, home/old/map does not.
    const bool own =
        !document_.folder.isEmpty() && SameFolder(QFileInfo(document_.folder).path(), home);
    if (own && document_.board.name == savedName_)
        return WriteTo(document_.folder, QString());
    // A new board, one from elsewhere (the game's set, a USB stick), or a renamed one of the
    // teacher's: into the folder of its name.
    QString target = QDir(home).filePath(FolderNameFor(document_.board.name));
    // An empty target marks a refusal. A renamed own board whose new name leads to the same folder
    // is written there without a question.
    if (!own)
        target = AskWhereTaken(&target) ? target : QString();
    else if (!SameFolder(target, document_.folder) && !AskWhereTaken(&target))
        target.clear();
    if (target.isEmpty())
        return false;
    // For an own board WriteTo removes the old folder after a successful write, so renaming moves
    // it; a board from elsewhere passes an empty string and its source stays.
    return WriteTo(target, own ? document_.folder : QString());
}

bool EditorWindow::SaveTo(const QString& chosen) {
    if (document_.picture.isNull())
        return false;
    // With a trailing slash left on, QFileInfo::path() would return the folder itself instead of
    // its parent, and the test below would look at the wrong level.
    QString target = QDir::cleanPath(chosen);
    // Choosing a root saves into a subfolder named after the board. With root /boards, /boards/map
    // is taken as it stands, and /boards/map/old is refused unless /boards/map is itself a root.
    if (IsGameBoardRoot(target)) {
        target = QDir(target).filePath(FolderNameFor(document_.board.name));
    } else if (!IsGameBoardRoot(QFileInfo(target).path())) {
        ShowFault(QStringLiteral("В папке %1 игра поле не найдёт. Поля лежат каждое в своей папке "
                                 "внутри папки %2: сохраните туда (Ctrl+S).")
                      .arg(target, UserBoardsFolder()));
        return false;
    }
    return AskWhereTaken(&target) && WriteTo(target, QString());
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (ConfirmDrop())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::AskOpenPicture() {
    if (!ConfirmDrop())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Картинка для нового поля"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("Картинки (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    if (!path.isEmpty())
        OpenPictureFile(path);
}

void EditorWindow::AskOpenFolder() {
    if (!ConfirmDrop())
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Папка поля"), UserBoardsFolder());
    if (!folder.isEmpty())
        OpenFolder(folder);
}

void EditorWindow::AskSaveTo() {
    // The dialog starts in this folder for a board not saved yet, so it has to exist first.
    QDir().mkpath(UserBoardsFolder());
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Папка поля, или папка полей игры"),
        document_.folder.isEmpty() ? UserBoardsFolder() : QFileInfo(document_.folder).path());
    if (!folder.isEmpty())
        SaveTo(folder);
}

}  // namespace pelunda
