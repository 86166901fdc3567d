/*
 * Undoes and redoes an edit by handing a whole saved state to a callback, so no edit needs an
 * inverse of its own.
 */
#include "editor/edit_state.h"

#include <utility>

namespace pelunda {

StateCommand::StateCommand(Apply apply, const QString& what, EditState before, EditState after,
                           int selected, MergeKind kind, int key)
    : QUndoCommand(what),
      apply_(std::move(apply)),
      before_(std::move(before)),
      after_(std::move(after)),
      selected_(selected),
      kind_(kind),
      key_(key) {}

void StateCommand::undo() {
    apply_(before_, selected_);
}

void StateCommand::redo() {
    apply_(after_, selected_);
}

bool StateCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const StateCommand*>(other);
    // Qt asks only for equal ids other than -1, so kNone steps stay separate.
    if (next->kind_ != kind_ || next->key_ != key_)
        return false;
    // before_ is kept, so one undo goes back past the whole merged run.
    after_ = next->after_;
    selected_ = next->selected_;
    return true;
}

}  // namespace pelunda
