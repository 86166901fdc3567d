#pragma once
// The undo history: the record of the whole game taken before each move and before the end of
// the game, newest last. Undo puts the newest one back and drops it. Every entry has a serial
// number of its own, so that a writer that keeps what it wrote of each entry sees which ones
// came and went since.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/game_record.h"

namespace pelunda {

class UndoHistory {
  public:
    void Push(int slot, GameRecord before) {
        entries_.push_back({slot, std::move(before)});
        serials_.push_back(++lastSerial_);
    }
    std::optional<UndoEntry> Pop() {
        if (entries_.empty())
            return std::nullopt;
        UndoEntry entry = std::move(entries_.back());
        entries_.pop_back();
        serials_.pop_back();
        return entry;
    }
    bool Empty() const { return entries_.empty(); }
    void Clear() {
        entries_.clear();
        serials_.clear();
    }
    const std::vector<UndoEntry>& Entries() const { return entries_; }
    uint64_t SerialAt(size_t i) const { return serials_[i]; }
    void Replace(std::vector<UndoEntry> entries) {
        entries_ = std::move(entries);
        serials_.clear();
        for (size_t i = 0; i < entries_.size(); ++i)
            serials_.push_back(++lastSerial_);
    }

  private:
    std::vector<UndoEntry> entries_;
    std::vector<uint64_t> serials_;
    uint64_t lastSerial_ = 0;
};

}  // namespace pelunda
