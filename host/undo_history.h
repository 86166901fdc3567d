#pragma once
// The undo history: the record of the whole game taken before each move and before the end of
// the game, newest last. Undo puts the newest one back and drops it.

#include <optional>
#include <vector>

#include "engine/game_record.h"

namespace pelunda {

class UndoHistory {
  public:
    void Push(int slot, GameRecord before) { entries_.push_back({slot, std::move(before)}); }
    std::optional<UndoEntry> Pop() {
        if (entries_.empty())
            return std::nullopt;
        UndoEntry entry = std::move(entries_.back());
        entries_.pop_back();
        return entry;
    }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }
    const std::vector<UndoEntry>& Entries() const { return entries_; }
    void Replace(std::vector<UndoEntry> entries) { entries_ = std::move(entries); }

  private:
    std::vector<UndoEntry> entries_;
};

}  // namespace pelunda
