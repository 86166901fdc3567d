#pragma once
// The editor's panel beside the picture: the board's name, the token size, the number of points
// against the most there may be, the chosen point and its marks, the drawn path, the live list
// of faults, the saving message and the save buttons.
// It shows what it is given and reports the teacher's clicks; it changes nothing itself.

#include <QString>
#include <QWidget>
#include <vector>

#include "editor/editor_board.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace pelunda {

struct PanelView {
    const EditorBoard* board = nullptr;
    const std::vector<EditorFault>* faults = nullptr;
    bool hasPicture = false;
    int maxDiameter = kEditorMaxDiameter;
    int selected = 0;
    int chosen = 0;  // how many points are chosen, the selected one among them
    bool drawPath = false;
};

class EditorPanel : public QWidget {
    Q_OBJECT

  public:
    explicit EditorPanel(QWidget* parent = nullptr);

    void Show(const PanelView& view);
    // The line under the fault list; red when it reports a fault, orange for a draft.
    enum class Tone { kPlain, kDraft, kFault };
    void ShowSaveMessage(const QString& text, Tone tone);
    QString SaveMessage() const;
    void DisableDrawPath(const QString& why);
    QLineEdit* NameBox() const { return name_; }

  signals:
    void NameEdited(const QString& text);
    void DiameterChanged(int value);
    void BombClicked();
    void ShortcutClicked();
    void InsertClicked();
    void DeleteClicked();
    void SpreadClicked();
    void DrawPathClicked(bool on);
    void FaultChosen(int point);
    void SaveClicked();
    void DraftClicked();
    void ShareClicked();
    void TryClicked();

  private:
    void BuildBoardPart();
    void BuildPointPart();
    void BuildOptionsPart();
    void BuildSavingPart();
    void ShowFaults(const PanelView& view);
    void ShowPoint(const PanelView& view);

    QLineEdit* name_ = nullptr;
    QSlider* diameter_ = nullptr;
    QLabel* diameterValue_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* pointLabel_ = nullptr;
    QPushButton* bomb_ = nullptr;
    QPushButton* shortcut_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* spread_ = nullptr;
    QCheckBox* drawPath_ = nullptr;
    QListWidget* faultList_ = nullptr;
    QLabel* saveMessage_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* draft_ = nullptr;
    QPushButton* share_ = nullptr;
    QPushButton* try_ = nullptr;
};

}  // namespace pelunda
