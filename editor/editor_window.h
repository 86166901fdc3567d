#pragma once
// The board editor's window: the picture with the board on the left, the panel on the right.
// Every edit goes through one undo stack as a pair of states before and after. Nothing that
// the teacher has not saved is dropped without a question: opening another board, closing,
// and saving over another board's folder all ask first.

#include <QImage>
#include <QMainWindow>
#include <QProcessEnvironment>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "boardart/board_scene.h"
#include "boardart/fonts.h"
#include "boardart/plate_words.h"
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
    bool Saving() const { return saving_; }

    const BoardDocument& Document() const { return document_; }
    const std::vector<EditorFault>& Faults() const { return faults_; }
    int Selected() const { return selected_; }
    void Select(int point);
    // The chosen points, the selected one among them; several move together.
    const std::set<int>& Chosen() const { return chosen_; }
    void Choose(std::set<int> points);
    BoardCanvas* Canvas() const { return canvas_; }
    QUndoStack* UndoStack() { return &undo_; }
    QString SaveMessage() const;
    // The questions asked before work would be lost; dialogs unless a test answers them.
    void SetQuestions(std::unique_ptr<EditorQuestions> questions);
    // What a save does on its worker before it writes; tests hold a save in flight with it.
    void SetBeforeWrite(std::function<void()> hook) { beforeWrite_ = std::move(hook); }
    // The program a trial starts instead of the game, and the folder its trials are made in.
    void SetTrialProgram(const QString& program) { trialProgram_ = program; }
    static QString TrialsFolder();
    // Removes the folders of trials whose game is no longer running.
    static void RemoveEndedTrials();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ConnectCanvas();
    void ConnectPanel();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildMoveItems(QMenu* edit);
    void BuildViewMenu();
    void DragChosen(int point, QPointF at);
    void ChooseArea(const QRectF& area);
    void NudgeChosen(QPointF step);
    void UpdateScene();
    void MarkCleanAt(int index);
    void ShowSaved(bool draft);
    QProcessEnvironment TrialEnvironment(const QString& trial) const;
    void SetState(const EditState& state, int selected);
    void SetDrawPath(bool on);
    EditState State() const;
    void Edit(const QString& what, const EditState& after, int selected,
              MergeKind kind = MergeKind::kNone, int key = 0);
    void Apply(const EditOutcome& outcome, MergeKind kind = MergeKind::kNone, int key = 0);
    void Refresh();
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
    // The language of the plates the game letters, as the interface's.
    Language pictureLanguage_ = Language::Russian;
    std::unique_ptr<EditorQuestions> questions_;
    // The path as the game will draw it, laid out for the board it was made for.
    std::optional<BoardScene> scene_;
    std::optional<EditorBoard> sceneBoard_;
    std::vector<EditorFault> faults_;
    int selected_ = 0;
    std::set<int> chosen_;
    bool saving_ = false;
    std::function<void()> beforeWrite_;
    QString trialProgram_;
    std::optional<EditorBoard> dragBefore_;
    QUndoStack undo_;

    BoardCanvas* canvas_ = nullptr;
    EditorPanel* panel_ = nullptr;
};

// The game's executable: beside the editor's, in the build tree's app/ folder, or on PATH.
QString GameProgram();

}  // namespace pelunda
