// The editor window's opening, saving and closing: each asks once before unsaved work would go,
// and saving writes only where the game reads boards. A board folder is claimed for the window
// that has it open; a second window opens a copy.

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>

#include "board/board_folder.h"
#include "board/board_package.h"
#include "editor/board_canvas.h"
#include "editor/editor_panel.h"
#include "editor/editor_window.h"
#include "editor/folder_stamp.h"
#include "editor/folder_writing.h"
#include "settings/settings.h"

namespace pelunda {
namespace {

// Applied both when the list is stored and when it is read.
constexpr int kRecentBoards = 8;

// Where a file dialog opens: the desktop's folder of that kind, or the home folder where it has
// none (not the folder the editor happened to be started in).
QString StartFolder(QStandardPaths::StandardLocation kind) {
    const QString folder = QStandardPaths::writableLocation(kind);
    // A folder that the desktop names but that does not exist falls back to the home folder too.
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

bool IsSharedBoardFile(const QString& path) {
    return QFileInfo(path).suffix().compare(kBoardPackageSuffix, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Answers whether the present board may be let go. It has to be asked before anything replaces
// document_: the Open functions, the dialogs that open a board, NewBoard and closeEvent all go
// through it, while the Load functions trust that it has been asked.
bool EditorWindow::ConfirmDrop() {
    if (saving_) {
        // The board being written stays until it is on disk.
        ShowStatus(tr("Подождите: поле ещё сохраняется."));
        return false;
    }
    // Without a picture there is no board to lose, whatever the undo stack says.
    if (undo_.isClean() || document_.picture.isNull())
        return true;
    const QString name =
        document_.board.name.trimmed().isEmpty() ? BoardTitle() : document_.board.name.trimmed();
    switch (questions_->AskUnsaved(name)) {
        case EditorQuestions::Unsaved::kSave:
            // A save that fails or is called off gives false, so the board stays open instead of
            // being dropped unsaved.
            return Save();
        case EditorQuestions::Unsaved::kDiscard:
            return true;
        case EditorQuestions::Unsaved::kCancel:
            break;
    }
    return false;
}

// The common last step of every opening: it swaps in the new document and resets what belonged to
// the old one. Without a document it shows the fault and returns before anything has changed, so
// the present board survives a failed opening.
bool EditorWindow::Adopt(std::optional<BoardDocument> document, const QString& fault) {
    if (!document) {
        ShowFault(fault);
        return false;
    }
    QString note;
    if (!document->folder.isEmpty() && !lock_.Take(document->folder)) {
        // Another window has this board: a copy here, saved as a board of its own.
        note = tr("Поле «%1» уже открыто в другом окне редактора. Здесь открыта его копия: она "
                  "сохранится отдельным полем, а то окно ничего не потеряет.")
                   .arg(QFileInfo(document->folder).fileName());
        // Without a folder, SaveWith treats the copy as a new board and does not write into the
        // folder the other window holds.
        document->folder.clear();
    }
    // Covers both a picture opened as a new board and a copy; either way the claim on the previous
    // board's folder must not linger.
    if (document->folder.isEmpty())
        lock_.Release();
    document_ = std::move(*document);
    picture_ = std::make_shared<const EditorPicture>(
        EditorPicture{document_.picture, document_.pictureBytes, document_.pictureFormat});
    savedName_ = document_.board.name;
    // Remembers the folder's state at opening; CheckUnchanged compares against it to notice that
    // someone else has written there.
    stamp_ = document_.folder.isEmpty() ? QByteArray() : FolderStamp(document_.folder);
    undo_.clear();
    // The order matters: resetClean has to come after setClean, or the copy would count as saved
    // and could be closed without a question.
    undo_.setClean();
    if (!note.isEmpty())
        undo_.resetClean();  // the copy is not saved anywhere yet
    // These are point numbers of the previous board and mean nothing on the new one.
    selected_ = 0;
    chosen_.clear();
    scene_.reset();
    sceneBoard_.reset();
    panel_->ShowSaveMessage(QString(), EditorPanel::Tone::kPlain);
    Refresh();
    if (!note.isEmpty()) {
        // One message at most, the most pressing first: that this is a copy, then faults, then a
        // draft that has none.
        panel_->ShowSaveMessage(note, EditorPanel::Tone::kDraft);
    } else if (!document_.folder.isEmpty() && !faults_.empty()) {
        panel_->ShowSaveMessage(tr("Это черновик: в игре его нет, пока не исправлены "
                                   "ошибки из списка."),
                                EditorPanel::Tone::kDraft);
    } else if (!document_.folder.isEmpty() && document_.draft) {
        panel_->ShowSaveMessage(tr("Это черновик: в игре его нет. «Сохранить в мои поля» "
                                   "(Ctrl+S) отдаст его игре."),
                                EditorPanel::Tone::kDraft);
    }
    // New pictures and copies have no folder yet and stay out of the recent list.
    if (!document_.folder.isEmpty())
        Remember(document_.folder);
    canvas_->setFocus();
    return true;
}

bool EditorWindow::OpenPictureFile(const QString& path) {
    // The question comes first and stops the loading if the answer is no.
    return ConfirmDrop() && LoadPicture(path);
}

bool EditorWindow::LoadPicture(const QString& path) {
    QString fault;
    // The callback lets OpenPicture ask about shrinking a large photo without knowing the window.
    std::optional<BoardDocument> document = OpenPicture(
        path, &fault,
        [this](QSize size, QSize fitted) { return questions_->AskScaleDown(size, fitted); });
    return Adopt(std::move(document), fault);
}

bool EditorWindow::OpenFolder(const QString& folder) {
    return ConfirmDrop() && LoadFolder(folder);
}

bool EditorWindow::LoadFolder(const QString& folder) {
    QString fault;
    std::optional<BoardDocument> document = OpenBoardFolder(folder, &fault);
    return Adopt(std::move(document), fault);
}

bool EditorWindow::OpenPackaged(int boardNumber) {
    if (!ConfirmDrop())
        return false;
    QString fault;
    std::optional<BoardDocument> document = OpenPackagedBoard(boardNumber, &fault);
    // A failed opening skips this and goes on to Adopt, which shows the fault.
    if (document && fonts_)
        LetterPackagedPlates(*document, boardNumber, pictureLanguage_, *fonts_);
    return Adopt(std::move(document), fault);
}

bool EditorWindow::OpenShared(const QString& path) {
    return ConfirmDrop() && LoadShared(path);
}

// Stores the received board in the user's boards folder first and then opens it from there like
// any other, so that it gets its claim, its stamp and its place in the recent list from Adopt.
bool EditorWindow::LoadShared(const QString& path) {
    QString why;
    const std::optional<BoardPackage> package = ReadBoardPackage(path, &why);
    if (!package) {
        ShowFault(tr("Поле из файла %1 не открыто: %2.").arg(path, why));
        return false;
    }
    // A package without a name is called after its file, up to the last dot: "a.b.pelunda" gives
    // "a.b".
    const QString base =
        package->name.isEmpty() ? QFileInfo(path).completeBaseName() : package->name;
    QString target = QDir(UserBoardsFolder()).filePath(FolderNameFor(base));
    // The same board taken in twice is one board; another board of the name is asked about.
    if (!(QFileInfo(target).isDir() && FolderHoldsBoard(target, package->files))) {
        // A board open in another window is not offered for replacement; the received one goes
        // straight into a folder of its own. Otherwise AskWhereTaken may change target, or end the
        // import before anything is written.
        if (lock_.HeldElsewhere(target))
            target = UnusedFolder(target);
        else if (!AskWhereTaken(&target))
            return false;
        const FolderFiles files(package->files.begin(), package->files.end());
        const QStringList dropped = {kDescriptionFileName, kPngPictureFileName,
                                     kJpegPictureFileName, kNameFileName, kSettingsFileName};
        QString fault;
        if (!WriteFolderAtomically(target, files, dropped, &fault)) {
            ShowFault(fault);
            return false;
        }
    }
    if (!LoadFolder(target))
        return false;
    // Said only now, because Adopt clears the panel's message and may set one of its own while
    // loading.
    panel_->ShowSaveMessage(tr("Поле из файла %1 лежит теперь в ваших полях: %2").arg(path, target),
                            EditorPanel::Tone::kPlain);
    return true;
}

// The order of the tests decides: folders first, then shared files, then files belonging to a
// board, and whatever is left is tried as a picture.
bool EditorWindow::OpenPath(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return OpenFolder(path);
    if (IsSharedBoardFile(path))
        return OpenShared(path);
    // A file of a board folder opens the board, not a new board on its picture.
    const bool ofBoard = info.fileName() == kPngPictureFileName ||
                         info.fileName() == kJpegPictureFileName ||
                         info.fileName() == kDescriptionFileName;
    // A picture that merely has the same file name, with no description beside it, is still opened
    // as a plain picture.
    if (ofBoard && QFileInfo::exists(info.dir().filePath(kDescriptionFileName)))
        return OpenFolder(info.path());
    return OpenPictureFile(path);
}

bool EditorWindow::NewBoard() {
    if (!ConfirmDrop())
        return false;
    // An empty document has no folder, so the claim, the stamp and the saved name that went with
    // the old folder are dropped along with it.
    document_ = BoardDocument();
    picture_.reset();
    lock_.Release();
    stamp_.clear();
    savedName_.clear();
    undo_.clear();
    undo_.setClean();
    selected_ = 0;
    chosen_.clear();
    panel_->ShowSaveMessage(QString(), EditorPanel::Tone::kPlain);
    Refresh();
    return true;
}

// Settles what happens when target already holds a board. False means only that the user
// cancelled; on true, target may have been changed to an unused folder, so callers must go on with
// the new value.
bool EditorWindow::AskWhereTaken(QString* target) {
    const std::optional<QString> other = BoardIn(*target);
    // Writing over the board this window has open needs no question: it is the same board.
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
    panel_->ShowSaveMessage(tr("Не сохранено."), EditorPanel::Tone::kPlain);
    return false;
}

// Guards against overwriting what someone else has saved since this window read the folder. Both
// arguments may be rewritten: target is where the board goes, and movedFrom is the folder a
// renamed board leaves, empty if there is none.
bool EditorWindow::CheckUnchanged(QString* target, QString* movedFrom) {
    const QString read = document_.folder;
    // Saving elsewhere without a move does not touch the folder that was read, so its changes do
    // not matter then.
    const bool intoRead = !read.isEmpty() && (SameFolder(*target, read) || !movedFrom->isEmpty());
    if (!intoRead || FolderStamp(read) == stamp_)
        return true;
    const bool gone = !QFileInfo(read).isDir();
    switch (questions_->AskChanged(read, gone)) {
        case EditorQuestions::Taken::kReplace:
            // Gone: written again where it was, under its name of now.
            if (gone)
                movedFrom->clear();
            return true;
        case EditorQuestions::Taken::kKeepBoth:
            // The folder as the other one saved it stays; this board goes beside it.
            movedFrom->clear();
            *target = UnusedFolder(*target);
            return true;
        case EditorQuestions::Taken::kCancel:
            break;
    }
    panel_->ShowSaveMessage(tr("Не сохранено."), EditorPanel::Tone::kPlain);
    return false;
}

bool EditorWindow::Save() {
    return SaveWith(false);
}

bool EditorWindow::SaveAsDraft() {
    return SaveWith(true);
}

// Chooses the folder for a save. A board that lies directly in the user's boards folder and kept
// its name is written in place without a question. Any other goes to the folder of its name, where
// it may meet another board.
bool EditorWindow::SaveWith(bool draft) {
    if (document_.picture.isNull())
        return false;
    const QString home = UserBoardsFolder();
    const bool own =
        !document_.folder.isEmpty() && SameFolder(QFileInfo(document_.folder).path(), home);
    // Compares with the name as last opened or saved, not with the folder's name, so a folder
    // called something else is kept until the board itself is renamed.
    if (own && document_.board.name == savedName_)
        return WriteTo(document_.folder, QString(), draft);
    // A new board, one from elsewhere (the game's set, a USB stick), or a renamed one of the
    // teacher's: into the folder of its name.
    QString target = QDir(home).filePath(FolderNameFor(document_.board.name));
    // HeldElsewhere is false for this window's own claim, so the board's present folder is not
    // mistaken for a taken one.
    if (lock_.HeldElsewhere(target))
        target = UnusedFolder(target);  // that board is open in another window
    // A board from elsewhere is asked about whenever its target is taken. A renamed one is asked
    // only if the new name leads to a different folder. Cancelling leaves target empty, which ends
    // the save below.
    if (!own)
        target = AskWhereTaken(&target) ? target : QString();
    else if (!SameFolder(target, document_.folder) && !AskWhereTaken(&target))
        target.clear();
    if (target.isEmpty())
        return false;
    // Only a board of the user's own passes its old folder on, which makes the save a rename; one
    // from elsewhere leaves its source alone.
    return WriteTo(target, own ? document_.folder : QString(), draft);
}

bool EditorWindow::SaveTo(const QString& chosen) {
    if (document_.picture.isNull())
        return false;
    // cleanPath drops a trailing slash. With it, QFileInfo::path() would give the folder itself
    // rather than its parent, and the test below would look in the wrong place.
    QString target = QDir::cleanPath(chosen);
    // Choosing a folder of boards means a new folder inside it; choosing a folder directly within
    // one means that folder. Any other place is refused.
    if (IsGameBoardRoot(target)) {
        target = QDir(target).filePath(FolderNameFor(document_.board.name));
    } else if (!IsGameBoardRoot(QFileInfo(target).path())) {
        ShowFault(tr("В папке %1 игра поле не найдёт. Поля лежат каждое в своей папке "
                     "внутри папки %2: сохраните туда (Ctrl+S). Чтобы отдать поле коллеге "
                     "или унести на флешке, есть «Поделиться полем…» (Ctrl+E).")
                      .arg(target, UserBoardsFolder()));
        return false;
    }
    // Refused rather than redirected as in SaveWith, because the user picked this very folder.
    if (lock_.HeldElsewhere(target)) {
        ShowFault(tr("Поле в папке %1 открыто в другом окне редактора: сохраните его под "
                     "другим названием или закройте то окно.")
                      .arg(target));
        return false;
    }
    // The empty second argument makes this a copy: the folder the board came from is not moved.
    return AskWhereTaken(&target) && WriteTo(target, QString(), document_.draft);
}

bool EditorWindow::ShareTo(const QString& file) {
    if (document_.picture.isNull())
        return false;
    // What is shared is the board as saved: unsaved edits are saved first.
    if ((document_.folder.isEmpty() || !undo_.isClean()) && !SaveWith(document_.draft))
        return false;
    QString path = file;
    // The dialog may return a name typed without the suffix. The test ignores case, so an
    // upper-case suffix is not doubled.
    if (!IsSharedBoardFile(path))
        path += u'.' + kBoardPackageSuffix;
    QString fault;
    if (!WriteBoardPackage(document_.folder, path, &fault)) {
        ShowFault(fault);
        return false;
    }
    const bool draft = !faults_.empty() || document_.draft;
    panel_->ShowSaveMessage(
        draft ? tr("Поле записано в файл %1. Это черновик: у коллеги в игре его тоже не будет, "
                   "пока он не доделан.")
                    .arg(path)
              : tr("Поле записано в файл %1. Коллега откроет его двойным щелчком или в игре: "
                   "«Открыть поле…».")
                    .arg(path),
        draft ? EditorPanel::Tone::kDraft : EditorPanel::Tone::kPlain);
    return true;
}

// Changes the picture under the points as an ordinary edit. Board and picture travel in one
// EditState, so a single undo brings back both. With no board open it amounts to opening a
// picture.
bool EditorWindow::ReplacePicture(const QString& path) {
    if (document_.picture.isNull())
        return LoadPicture(path);
    QString fault;
    std::optional<BoardDocument> other = OpenPicture(
        path, &fault,
        [this](QSize size, QSize fitted) { return questions_->AskScaleDown(size, fitted); });
    if (!other) {
        ShowFault(fault);
        return false;
    }
    const EditOutcome scaled =
        ScaleToPicture(document_.board, document_.picture.size(), other->picture.size(), selected_);
    EditState after = State();
    after.board = scaled.board;
    // A new object rather than a changed one: the undo history shares pictures and tells them
    // apart by address.
    after.picture = std::make_shared<const EditorPicture>(
        EditorPicture{other->picture, other->pictureBytes, other->pictureFormat});
    // Scaling does not renumber points, so the same one stays chosen.
    Edit(scaled.what, after, selected_);
    return true;
}

bool EditorWindow::DeleteBoard() {
    if (saving_ || document_.folder.isEmpty()) {
        ShowStatus(tr("Удалить можно только сохранённое поле."));
        return false;
    }
    const QString name =
        document_.board.name.trimmed().isEmpty() ? BoardTitle() : document_.board.name.trimmed();
    if (!questions_->AskDelete(name))
        return false;
    const QString folder = document_.folder;
    // The claim is given up before the folder goes and taken back if the move fails, since the
    // board then stays open here.
    lock_.Release();
    if (!QFile::moveToTrash(folder)) {
        lock_.Take(folder);
        ShowFault(tr("Папку %1 не удалось убрать в корзину.").arg(folder));
        return false;
    }
    // NewBoard asks ConfirmDrop; without this it would offer to save the board that has just been
    // deleted.
    undo_.setClean();
    NewBoard();
    // Comes after NewBoard, which clears the panel's message.
    panel_->ShowSaveMessage(
        tr("Поле «%1» в корзине: оттуда его можно вернуть файловым менеджером.").arg(name),
        EditorPanel::Tone::kPlain);
    return true;
}

void EditorWindow::Remember(const QString& folder) {
    QStringList recent = Settings().RecentBoards();
    // Removing before prepending moves a known folder to the front instead of listing it twice: A,
    // B, C with C opened again becomes C, A, B. Beyond the limit the oldest entry falls off.
    recent.removeAll(folder);
    recent.prepend(folder);
    Settings().SetRecentBoards(recent.mid(0, kRecentBoards));
}

QStringList EditorWindow::RecentBoards() {
    QStringList recent = Settings().RecentBoards();
    // Missing folders are hidden but not erased from the settings, so a board on a USB stick shows
    // up again once the stick is back.
    recent.removeIf([](const QString& folder) { return !QFileInfo(folder).isDir(); });
    return recent.mid(0, kRecentBoards);
}

void EditorWindow::ShowRecentMenu(QMenu* menu) {
    menu->clear();
    const QStringList recent = RecentBoards();
    for (const QString& folder : recent) {
        const QString name = BoardIn(folder).value_or(QFileInfo(folder).fileName());
        QAction* action = menu->addAction(name);
        action->setToolTip(folder);
        // The lambda copies the folder's path, because the list it comes from is gone by the time
        // the entry is clicked.
        connect(action, &QAction::triggered, this, [this, folder] { OpenFolder(folder); });
    }
    if (recent.isEmpty())
        menu->addAction(tr("Пока нет"))->setEnabled(false);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, on a cancelled question as well as during a
    // running save.
    if (ConfirmDrop())
        event->accept();
    else
        event->ignore();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Exactly one local item, which may also be a folder; OpenPath sorts out the kind. Without
    // acceptance Qt sends no drop.
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    // Queued: the file manager is not kept waiting while the editor asks its questions.
    const QString path = urls.front().toLocalFile();
    QMetaObject::invokeMethod(
        this, [this, path] { OpenPath(path); }, Qt::QueuedConnection);
}

void EditorWindow::AskOpenPicture() {
    // Asked before the dialog, so the user does not pick a file in vain; hence LoadPicture below
    // and not OpenPictureFile, which would ask again. Closing the dialog without a choice leaves
    // the present board as it was.
    if (!ConfirmDrop())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Картинка для нового поля"), StartFolder(QStandardPaths::PicturesLocation),
        tr("Картинки (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    if (!path.isEmpty())
        LoadPicture(path);
}

void EditorWindow::AskOpenFolder() {
    if (!ConfirmDrop())
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Папка поля"), UserBoardsFolder());
    if (!folder.isEmpty())
        LoadFolder(folder);
}

void EditorWindow::AskOpenShared() {
    if (!ConfirmDrop())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Поле от коллеги"), StartFolder(QStandardPaths::DocumentsLocation),
        tr("Поля Пелунды (*.pelunda)"));
    if (!path.isEmpty())
        LoadShared(path);
}

void EditorWindow::AskSaveTo() {
    // Makes sure the dialog has a folder to start in, even before the first board is saved.
    QDir().mkpath(UserBoardsFolder());
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Папка поля, или папка полей игры"),
        document_.folder.isEmpty() ? UserBoardsFolder() : QFileInfo(document_.folder).path());
    if (!folder.isEmpty())
        SaveTo(folder);
}

void EditorWindow::AskShare() {
    if (document_.picture.isNull())
        return;
    const QString name = FolderNameFor(document_.board.name) + u'.' + kBoardPackageSuffix;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Поделиться полем: куда записать файл"),
        QDir(StartFolder(QStandardPaths::DocumentsLocation)).filePath(name),
        tr("Поля Пелунды (*.pelunda)"));
    if (!path.isEmpty())
        ShareTo(path);
}

// No ConfirmDrop here: a replaced picture is one undoable step, so unsaved work is not lost.
void EditorWindow::AskReplacePicture() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Новая картинка для этого поля"), StartFolder(QStandardPaths::PicturesLocation),
        tr("Картинки (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    if (!path.isEmpty())
        ReplacePicture(path);
}

}  // namespace pelunda
