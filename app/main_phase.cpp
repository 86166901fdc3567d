// The phase of the game as the controls hold it.

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/captions.h"
#include "app/main_window.h"
#include "render/border_label.h"

namespace pelunda {

// isHidden() asks about the label's own state, so set-up does not seem over merely because the
// window around it is not showing.
bool Main::InSetUp() const {
    return !TimeManage_Label->isHidden();
}

bool Main::IsRegistered(int t) const {
    return TeamsRes_Label[static_cast<size_t>(t)]->BackColor().alpha() == 0;
}

bool Main::IsInGame(int t) const {
    return !TeamsRes_Label[static_cast<size_t>(t)]->isHidden();
}

bool Main::ClockRunning() const {
    return GameTimer->isActive();
}

// The caption counts only while the button is not hidden.
bool Main::Paused() const {
    return !PauseGame_Btn->isHidden() && PauseGame_Btn->text() == kResume;
}

bool Main::Finished() const {
    return Game_Btn->text() == kExit;
}

bool Main::InFullScreen() const {
    return FullSize_Btn->text() == kLeaveFullScreen;
}

// The order decides: set-up outranks the captions, and a finished game outranks a paused one.
// Running is whatever remains, without asking GameTimer.
GamePhase Main::Phase() const {
    if (InSetUp())
        return GamePhase::SetUp;
    if (Finished())
        return GamePhase::Finished;
    return Paused() ? GamePhase::Paused : GamePhase::Running;
}

}  // namespace pelunda
