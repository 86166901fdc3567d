// The load of the board window and the ends of a run: the control window closed, the board
// window closed, a faulty board set.

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/captions.h"
#include "app/main_window.h"
#include "app/window_hints.h"
#include "host/game_keeper.h"

namespace pelunda {

void Main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RequestNoCaptionButtons(this);
    // The platform window writes its own hints when it is mapped, after this event.
    QTimer::singleShot(0, this, [this] { RequestNoCaptionButtons(this); });
    if (!loaded_)
        Main_Load();
}

void Main::Main_Load() {
    if (loaded_)
        return;
    loaded_ = true;
    QString fault;
    std::optional<LoadedBoardSet> set = boardSetLoading_.Take(boardSet_, &fault);
    if (!set)
        ReportFaultAndExit(fault);
    state_.fieldsNumber = set->fieldsNumber;
    // The boards from disk come decoded, after the packaged ones; they stay so.
    std::vector<QImage> diskPictures;
    diskBoards_.Load(state_, diskPictures, ControlForm);
    for (QImage& picture : diskPictures)
        set->Background.emplace_back(QByteArray(), picture.size(), std::move(picture));
    Background = BoardPictures(std::move(set->Background));
    ShowBoardPicture();
    Rules = std::move(set->Rules);
    ApplyFieldArrowsVisibility();
    PlaceWindowsOnScreens();
    consoleShow_.ShowWhenOwnerOnScreen(ControlForm);
    // The boards next to the first are decoded ahead of the host's first flip.
    QTimer::singleShot(
        0, this, [this] { Background.PrefetchAround(static_cast<size_t>(state_.fieldChosen)); });
    keeper_->AfterLoad();
}

void Main::ReportFaultAndExit(const QString& fault) {
    std::fprintf(stderr, "Pelunda: %s\n", fault.toUtf8().constData());
    std::fflush(stderr);
    if (!qEnvironmentVariableIsSet("PELUNDA_NO_DIALOGS")) {
        QMessageBox::critical(nullptr, kProgramName, fault);
    }
    std::_Exit(1);
}

void Main::CloseBox() {
    // The worker, started or not, is neither waited for nor disturbed.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

void Main::closeEvent(QCloseEvent* event) {
    // The board window closed by the system closes the control window with it.
    event->accept();
    CloseBox();
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ControlForm && event->type() == QEvent::Close)
        CloseBox();
    if (watched == TimeManage_Label &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        NameSpinnerForPhase();
    return QWidget::eventFilter(watched, event);
}

}  // namespace pelunda
