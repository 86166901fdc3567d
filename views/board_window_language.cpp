// The board window's pictures in the interface's language: the rules picture, and the plates
// (START, FINISH, BOMB) of the packaged boards, which the package holds lettered in Russian.

#include "views/board_window.h"

#include <QDebug>
#include <algorithm>
#include <utility>

#include "board/packaged_plates.h"
#include "engine/game.h"
#include "widgets/picture_box.h"

namespace pelunda {

void BoardWindow::LetterPictures(Language language, int packaged,
                                 const std::function<QString(int)>& description) {
    if (language != rulesLanguage_ && !otherRules_.size().isEmpty()) {
        std::swap(Rules, otherRules_);
        rulesLanguage_ = language;
        otherRules_.Drop();
        if (game_.Rules() == RulesView::RulesShown)
            GameBoard_PictureBox->SetImage(&Rules.Get());
    }
    if (language != Language::Russian && !plateFonts_) {
        QString fault;
        plateFonts_ = LoadPictureFonts(&fault);
        if (!plateFonts_)
            qWarning().noquote() << "Надписи полей остаются русскими:" << fault;
    }
    const int boards = std::min(packaged, static_cast<int>(Background.size()));
    for (int k = 0; k < boards; ++k) {
        LazyPicture::Finish finish;
        if (plateFonts_)
            finish = PackagedPlatesIn(k + 1, description(k + 1), language, *plateFonts_);
        Background[static_cast<std::size_t>(k)].SetFinish(std::move(finish));
    }
    // The board on show, lettered again; a running game draws on its own copy from the start.
    if (game_.InSetUp() && game_.Rules() != RulesView::RulesShown)
        ShowBoardPicture();
}

}  // namespace pelunda
