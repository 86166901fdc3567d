#pragma once
// What one edit of the editor changes, and what undo puts back; and the undo step that holds
// the states before and after it.

#include <QByteArray>
#include <QImage>
#include <QUndoCommand>
#include <functional>
#include <memory>

#include "editor/editor_board.h"

namespace pelunda {

// The picture a board lies on: decoded, as its file held it (empty for a photo shrunk at
// opening, until it is first saved) and its format. Shared between the states of the undo
// history, and told apart by its address.
struct EditorPicture {
    QImage picture;
    QByteArray bytes;
    QByteArray format;
};

struct EditState {
    EditorBoard board;
    bool drawPath = false;
    LineEnds lineEnds = LineEnds::CrLf;
    std::shared_ptr<const EditorPicture> picture;  // replaced whole by "Заменить картинку…"
    bool operator==(const EditState&) const = default;
};

// Steps that follow each other with the same kind and key become one undo step: typing a name,
// dragging the size slider, nudging one point (its number the key), nudging several points
// together (the set of them the key).
enum class MergeKind { kNone = -1, kDiameter = 1, kName = 2, kNudge = 3, kNudgeSeveral = 5 };

class StateCommand : public QUndoCommand {
  public:
    using Apply = std::function<void(const EditState&, int selected)>;

    StateCommand(Apply apply, const QString& what, EditState before, EditState after, int selected,
                 MergeKind kind, int key = 0);
    void undo() override;
    void redo() override;
    int id() const override { return static_cast<int>(kind_); }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    Apply apply_;
    EditState before_;
    EditState after_;
    int selected_;
    MergeKind kind_;
    int key_;
};

}  // namespace pelunda
