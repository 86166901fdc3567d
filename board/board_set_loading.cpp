/*
 * Runs BoardSet::LoadAndCheck on a second thread between Start and Take; a Take with no load
 * pending does the same work on the calling thread.
 */
#include "board/board_set_loading.h"

namespace pelunda {

BoardSetLoading::~BoardSetLoading() {
    if (result_.valid())
        result_.wait();
}

void BoardSetLoading::Start(const BoardSet& set) {
    if (result_.valid())
        return;
    result_ = std::async(std::launch::async, [set] {
        QString fault;
        std::optional<LoadedBoardSet> loaded = set.LoadAndCheck(&fault);
        return std::make_pair(std::move(loaded), fault);
    });
}

std::optional<LoadedBoardSet> BoardSetLoading::Take(const BoardSet& set, QString* fault) {
    if (!result_.valid())
        return set.LoadAndCheck(fault);
    // get() empties the future, so a further Take loads afresh and Start may begin again.
    auto [loaded, text] = result_.get();
    if (fault != nullptr)
        *fault = text;
    return std::move(loaded);
}

}  // namespace pelunda
