#pragma once
// The board editor's window: the picture with the board on the left, the panel on the right.
// Every edit goes through one undo stack as a pair of states before and after. Nothing that
// the teacher has not saved is dropped without a question: opening another board, closing,
// and saving over another board's folder all ask first.

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <vector>

#include "boardart/fonts.h"
#include "editor/board_document.h"
#include "editor/board_edits.h"
#include "editor/edit_state.h"
#include "editor/editor_questions.h"

namespace pelunda {

class BoardCanvas;
class EditorPanel;

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opening without dialogs; false with the reason shown when refused or when the teacher
    // keeps the unsaved board.
    bool OpenPictureFile(const QString& path);
    bool OpenFolder(const QString& folder);
    bool OpenPackaged(int boardNumber);
    bool OpenPath(
        const QString& path);  // a picture or a board folder, as given on the command line
    // "Сохранить в мои поля": into the teacher's boards folder, under the board's name.
    bool Save();
    // Into a board folder where the game reads boards, or into such a boards folder under the
    // board's name; anywhere else is refused with the place to use.
    bool SaveTo(const QString& folder);
    bool TryInGame();  // saves, then starts the game on this board

    const BoardDocument& Document() const { return document_; }
    const std::vector<EditorFault>& Faults() const { return faults_; }
    int Selected() const { return selected_; }
    void Select(int point);
    BoardCanvas* Canvas() const { return canvas_; }
    QUndoStack* UndoStack() { return &undo_; }
    QString SaveMessage() const;
    // The questions asked before work would be lost; dialogs unless a test answers them.
    void SetQuestions(std::unique_ptr<EditorQuestions> questions);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ConnectCanvas();
    void ConnectPanel();
    void BuildFileMenu();
    void BuildEditMenu();
    void SetState(const EditState& state, int selected);
    void SetDrawPath(bool on);
    EditState State() const;
    void Edit(const QString& what, const EditState& after, int selected,
              MergeKind kind = MergeKind::kNone, int key = 0);
    void Apply(const EditOutcome& outcome, MergeKind kind = MergeKind::kNone, int key = 0);
    void Refresh();
    void RefreshPreview();
    void ShowFault(const QString& text);

    bool ConfirmDrop();  // true when nothing unsaved would be lost, or the teacher lets it go
    bool Adopt(std::optional<BoardDocument> document, const QString& fault);
    bool WriteTo(const QString& target, const QString& movedFrom);
    bool AskWhereTaken(QString* target);
    void AskOpenPicture();
    void AskOpenFolder();
    void AskSaveTo();

    BoardDocument document_;
    QString savedName_;  // the name the board's folder was last written under
    std::optional<PictureFonts> fonts_;
    std::unique_ptr<EditorQuestions> questions_;
    QImage shown_;  // the picture with the path drawn, when drawn
    std::vector<EditorFault> faults_;
    int selected_ = 0;
    std::optional<EditorBoard> dragBefore_;
    QUndoStack undo_;
    QTimer previewTimer_;

    BoardCanvas* canvas_ = nullptr;
    EditorPanel* panel_ = nullptr;
};

// The game's executable: beside the editor's, in the build tree's app/ folder, or on PATH.
QString GameProgram();

}  // namespace pelunda
