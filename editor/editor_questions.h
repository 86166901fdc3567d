#pragma once
// The questions the editor asks before it would lose or overwrite work, and before it shrinks
// a photo. The window asks them through this interface; the real one shows dialogs with
// Russian buttons, and tests answer them without a dialog.

#include <QSize>
#include <QString>
#include <memory>

class QWidget;

namespace pelunda {

class EditorQuestions {
  public:
    enum class Unsaved { kSave, kDiscard, kCancel };
    enum class Taken { kReplace, kKeepBoth, kCancel };

    virtual ~EditorQuestions() = default;
    // The board has changes that are not saved; `board` names it.
    virtual Unsaved AskUnsaved(const QString& board) = 0;
    // The folder to save into holds another board, named `other`.
    virtual Taken AskReplace(const QString& folder, const QString& other) = 0;
    // The picture is larger than the game takes; true to use it shrunk to `fitted`.
    virtual bool AskScaleDown(QSize size, QSize fitted) = 0;
    // The board's folder changed on disk since the editor read or wrote it (saved from another
    // program or by a colleague), or is gone (`gone`: renamed or deleted). kReplace writes this
    // board there all the same, kKeepBoth beside it.
    virtual Taken AskChanged(const QString& folder, bool gone) = 0;
    // True to move the board's folder to the desktop's trash.
    virtual bool AskDelete(const QString& board) = 0;
};

std::unique_ptr<EditorQuestions> DialogQuestions(QWidget* parent);

}  // namespace pelunda
