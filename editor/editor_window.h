#pragma once
// The board editor's window: the picture with the board on the left, the panel on the right.
// Every edit goes through one undo stack as a pair of states before and after. Nothing that
// the teacher has not saved is dropped without one question: opening another board, a new
// board, closing, and saving over another board's folder all ask first, and a board saved
// meanwhile by someone else is not overwritten without a question either. A board folder is
// open in one window at a time: a second window gets a copy.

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
#include "editor/board_lock.h"
#include "editor/edit_state.h"
#include "editor/editor_questions.h"

class QMenu;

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
    // A board file of a colleague (NAME.pelunda): checked, copied into the teacher's boards and
    // opened there.
    bool OpenShared(const QString& path);
    // A picture, a board folder or a shared board file, as given on the command line.
    bool OpenPath(const QString& path);
    // "Новое поле": the empty editor, after the question about unsaved work.
    bool NewBoard();
    // "Сохранить в мои поля": into the teacher's boards folder, under the board's name.
    bool Save();
    // "Сохранить как черновик": as Save, but the game skips the board until it is saved again.
    bool SaveAsDraft();
    // Into a board folder where the game reads boards, or into such a boards folder under the
    // board's name; anywhere else is refused with the place to use.
    bool SaveTo(const QString& folder);
    // "Поделиться полем…": the saved board as one file NAME.pelunda in `folder` (any folder: a
    // USB stick, a shared drive); the board is saved first.
    bool ShareTo(const QString& folder);
    // "Заменить картинку…": the board onto another picture, its points where they lay.
    bool ReplacePicture(const QString& path);
    // "Удалить поле…": the board's folder to the desktop's trash, after a question.
    bool DeleteBoard();
    bool TryInGame();  // saves, then starts the game on this board
    bool Saving() const { return saving_; }

    const BoardDocument& Document() const { return document_; }
    const std::vector<EditorFault>& Faults() const { return faults_; }
    int Selected() const { return selected_; }
    void Select(int point);
    // The chosen points, the selected one among them; several move and go together.
    const std::set<int>& Chosen() const { return chosen_; }
    void Choose(std::set<int> points);
    BoardCanvas* Canvas() const { return canvas_; }
    QUndoStack* UndoStack() { return &undo_; }
    QString SaveMessage() const;
    // The line at the foot of the window (refusals, what a save is doing).
    QString StatusLine() const;
    // The board folders opened or saved last, newest first.
    static QStringList RecentBoards();
    // The questions asked before work would be lost; dialogs unless a test answers them.
    void SetQuestions(std::unique_ptr<EditorQuestions> questions);
    // What a save does on its worker before it writes; tests hold a save in flight with it.
    void SetBeforeWrite(std::function<void()> hook) { beforeWrite_ = std::move(hook); }
    // The program a trial starts instead of the game, and the folder its trials are made in.
    void SetTrialProgram(const QString& program) { trialProgram_ = program; }
    static QString TrialsFolder();
    // Removes the folders of trials whose game is no longer running.
    static void RemoveEndedTrials();
    // Sized and placed to fit the available part of the screen it opens on.
    void FitScreen();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void ConnectCanvas();
    void ConnectPanel();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildMoveItems(QMenu* edit);
    void BuildViewMenu();
    void ShowRecentMenu(QMenu* menu);
    void ShowPointMenu(int point, QPoint at);
    void DragChosen(int point, QPointF at);
    void ChooseArea(const QRectF& area, bool adding);
    void NudgeChosen(QPointF step);
    void DeleteChosen();
    void UpdateScene();
    void MarkCleanAt(int index);
    void ShowSaved(bool draft, bool onPurpose);
    void ShowStatus(const QString& text);
    QProcessEnvironment TrialEnvironment(const QString& trial) const;
    void SetState(const EditState& state, int selected);
    void SetDrawPath(bool on);
    EditState State() const;
    void Edit(const QString& what, const EditState& after, int selected,
              MergeKind kind = MergeKind::kNone, int key = 0);
    void Apply(const EditOutcome& outcome, MergeKind kind = MergeKind::kNone, int key = 0);
    void Refresh();
    void ShowFault(const QString& text);
    QString BoardTitle() const;

    bool ConfirmDrop();  // true when nothing unsaved would be lost, or the teacher lets it go
    // The opening itself, once any question about unsaved work has been asked.
    bool LoadPicture(const QString& path);
    bool LoadFolder(const QString& folder);
    bool LoadShared(const QString& path);
    bool Adopt(std::optional<BoardDocument> document, const QString& fault);
    bool SaveWith(bool draft);
    bool WriteTo(QString target, QString movedFrom, bool draft);
    bool AskWhereTaken(QString* target);
    // Before a write into the folder the board was read from: false when the teacher cancels;
    // *target moves beside it when the teacher keeps both.
    bool CheckUnchanged(QString* target, QString* movedFrom);
    void Remember(const QString& folder);
    void AskOpenPicture();
    void AskOpenFolder();
    void AskOpenShared();
    void AskSaveTo();
    void AskShare();
    void AskReplacePicture();

    BoardDocument document_;
    std::shared_ptr<const EditorPicture>
        picture_;        // the picture of document_, as the undo knows it
    QString savedName_;  // the name the board's folder was last written under
    QByteArray stamp_;   // the board's folder as it was read or last written
    BoardLock lock_;     // the board's folder, claimed for this window
    std::optional<PictureFonts> fonts_;
    // The language of the plates the game letters, as the interface's.
    Language pictureLanguage_ = Language::Russian;
    std::unique_ptr<EditorQuestions> questions_;
    // The path as the game will draw it, laid out for the board it was made for.
    std::optional<BoardScene> scene_;
    std::optional<EditorBoard> sceneBoard_;
    QString sceneFault_;  // why the path cannot be drawn, when it cannot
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
