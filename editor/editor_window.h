#pragma once
// The board editor's window: the picture with the board on the left; on the right the board's
// name, the token size, the marks of the chosen point, the options, the live list of faults and
// saving. Every edit goes through one undo stack as a pair of states before and after.

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>
#include <optional>
#include <vector>

#include "boardart/fonts.h"
#include "editor/board_document.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace pelunda {

class BoardCanvas;

// What one edit changes, and what undo puts back.
struct EditState {
    EditorBoard board;
    bool drawPath = false;
    LineEnds lineEnds = LineEnds::CrLf;
    bool operator==(const EditState&) const = default;
};

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // Opening and saving without dialogs; false with the reason shown when refused.
    bool OpenPictureFile(const QString& path);
    bool OpenFolder(const QString& folder);
    bool OpenPackaged(int boardNumber);
    bool Save();                         // into its folder, or a new one in the user's boards
    bool SaveTo(const QString& folder);  // into the given folder
    bool TryInGame();                    // saves, then starts the game on this board

    const BoardDocument& Document() const { return document_; }
    const std::vector<EditorFault>& Faults() const { return faults_; }
    int Selected() const { return selected_; }
    void Select(int point);
    BoardCanvas* Canvas() const { return canvas_; }
    QUndoStack* UndoStack() { return &undo_; }
    QString SaveMessage() const;

    // The state that an edit command sets; not an edit itself.
    void SetState(const EditState& state);

  protected:
    // Unsaved edits are offered for saving before the window closes.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildPanel();
    void Edit(const QString& what, const EditState& after, int mergeId = -1);
    EditState State() const;
    void Adopt(BoardDocument document);
    void Refresh();
    void RefreshPreview();
    void ShowSaveMessage(const QString& text, bool fault);

    void PlacePoint(QPointF at);
    void DeleteSelected();
    void InsertAfterSelected();
    void ToggleBomb();
    void ToggleShortcut();
    void Nudge(int dx, int dy);
    void AskOpenPicture();
    void AskOpenFolder();
    void AskSaveTo();

    BoardDocument document_;
    std::optional<PictureFonts> fonts_;
    QImage shown_;  // the picture with the path drawn, when drawn
    std::vector<EditorFault> faults_;
    int selected_ = 0;
    std::optional<EditorBoard> dragBefore_;
    QUndoStack undo_;
    QTimer previewTimer_;

    BoardCanvas* canvas_ = nullptr;
    QLineEdit* name_ = nullptr;
    QSlider* diameter_ = nullptr;
    QLabel* diameterValue_ = nullptr;
    QLabel* pointLabel_ = nullptr;
    QPushButton* bomb_ = nullptr;
    QPushButton* shortcut_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* insert_ = nullptr;
    QCheckBox* drawPath_ = nullptr;
    QComboBox* lineEnds_ = nullptr;
    QListWidget* faultList_ = nullptr;
    QLabel* saveMessage_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* try_ = nullptr;
};

// The game's executable: beside the editor's, in the build tree's app/ folder, or on PATH.
QString GameProgram();

}  // namespace pelunda
