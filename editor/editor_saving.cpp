// The editor window's writing of a board folder: the folder is checked, encoded and written on
// a worker thread from a copy of the document, while the window stays responsive with a busy
// cursor and a status line. Edits made meanwhile stay unsaved; a second save waits its turn.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QStatusBar>
#include <QThread>

#include "editor/editor_panel.h"
#include "editor/editor_window.h"
#include "editor/folder_stamp.h"
#include "editor/folder_writing.h"

namespace pelunda {
namespace {

struct WriteResult {
    bool written = false;
    bool draft = false;
    QString fault;
    QByteArray picture;  // the picture's file as written
};

}  // namespace

void EditorWindow::MarkCleanAt(int index) {
    if (index < 0) {
        undo_.resetClean();
        return;
    }
    const int now = undo_.index();
    if (index == now) {
        undo_.setClean();
        return;
    }
    // The stack holds whole states, so going back and on again leaves the board as it is.
    const int selected = selected_;
    const std::set<int> chosen = chosen_;
    undo_.setIndex(index);
    undo_.setClean();
    undo_.setIndex(now);
    chosen_ = chosen;
    selected_ = std::clamp(selected, 0, document_.board.PointCount());
    Refresh();
}

bool EditorWindow::WriteTo(QString target, QString movedFrom, bool draft) {
    if (saving_) {
        ShowStatus(tr("Подождите: поле ещё сохраняется."));
        return false;
    }
    if (lock_.HeldElsewhere(target)) {
        ShowFault(tr("Поле в папке %1 открыто в другом окне редактора: сохраните его под "
                     "другим названием или закройте то окно.")
                      .arg(target));
        return false;
    }
    if (!CheckUnchanged(&target, &movedFrom))
        return false;
    saving_ = true;
    // The state being written is the saved one from now on: the undo stack merges no later
    // edit into it, and one made while the folder is written stays unsaved.
    const int cleanBefore = undo_.cleanIndex();
    undo_.setClean();
    BoardDocument copy = document_;
    copy.draft = draft;
    const PictureFonts* fonts = fonts_ ? &*fonts_ : nullptr;
    const std::function<void()> hook = beforeWrite_;
    WriteResult result;
    QThread* worker = QThread::create([&result, &copy, &target, &movedFrom, fonts, hook] {
        if (hook)
            hook();
        result.written = SaveBoardFolder(copy, target, fonts, &result.fault, &result.draft,
                                         movedFrom, &result.picture);
    });
    QApplication::setOverrideCursor(Qt::BusyCursor);
    statusBar()->showMessage(tr("Поле сохраняется…"));
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    QApplication::restoreOverrideCursor();
    statusBar()->clearMessage();
    saving_ = false;
    if (!result.written) {
        MarkCleanAt(cleanBefore);
        ShowFault(result.fault);
        return false;
    }
    if (!movedFrom.isEmpty() && !SameFolder(movedFrom, target))
        RemoveFolder(movedFrom);
    document_.folder = QDir::cleanPath(target);
    document_.draft = draft;
    savedName_ = copy.board.name;
    stamp_ = FolderStamp(document_.folder);
    lock_.Take(document_.folder);
    Remember(document_.folder);
    // A shrunk photo is encoded once; later saves write these bytes again.
    if (document_.pictureBytes.isEmpty() && document_.picture.cacheKey() == copy.picture.cacheKey())
        document_.pictureBytes = result.picture;
    Refresh();
    ShowSaved(result.draft, draft);
    return true;
}

void EditorWindow::ShowSaved(bool draft, bool onPurpose) {
    if (draft && onPurpose && faults_.empty()) {
        panel_->ShowSaveMessage(tr("Сохранено как черновик в папку %1. В игре его нет, пока оно "
                                   "не сохранено для игры (Ctrl+S).")
                                    .arg(document_.folder),
                                EditorPanel::Tone::kDraft);
    } else if (draft) {
        panel_->ShowSaveMessage(tr("Сохранено как черновик в папку %1. В игре его не "
                                   "будет, пока не исправлены ошибки из списка.")
                                    .arg(document_.folder),
                                EditorPanel::Tone::kDraft);
    } else {
        panel_->ShowSaveMessage(tr("Сохранено в папку %1").arg(document_.folder),
                                EditorPanel::Tone::kPlain);
    }
}

}  // namespace pelunda
