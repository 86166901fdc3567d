#pragma once
// The board window, which the room sees: the notification line, the clock, the board picture
// (the rules picture in its place on request) and the column of the ten result labels. It
// follows the game: ShowPhase sets what carries the phase, the other slots what one signal
// changed. Full screen is the game's setting; the window enters and leaves it here.

#include <QImage>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "board/board_pictures.h"
#include "boardart/fonts.h"
#include "boardart/plate_words.h"
#include "engine/game_phase.h"
#include "engine/game_state.h"
#include "widgets/board_scale.h"

class QLabel;
class QScreen;

namespace pelunda {

class BoardFrames;
class BorderLabel;
class ElidedLabel;
class Game;
enum class RulesView;
class PictureBox;
class TablePanel;

class BoardWindow : public QWidget {
    Q_OBJECT

  public:
    explicit BoardWindow(Game& game);
    ~BoardWindow() override;

    // The board set's pictures, once loaded: the boards (kept compressed) and the rules, in
    // Russian and, where the set has it, in English. With `show`, the chosen board is shown at
    // once; without, it waits for LetterPictures, so that it is decoded once, lettered.
    void UsePictures(BoardPictures background, LazyPicture rules,
                     LazyPicture englishRules = LazyPicture(), bool show = true);
    // The boards from disk read again: the pictures from board `first` on replaced. The board
    // on show is shown anew once the game has chosen it (ChooseBoard), which it must do next.
    void ReplaceDiskBoards(std::size_t first, std::vector<LazyPicture> pictures);
    // The pictures in the interface's language from now on: the rules picture, and the plates
    // of the first `packaged` boards (the packaged ones, board k described by description(k)),
    // lettered again when decoded. Boards from disk keep the plates they were drawn with.
    void LetterPictures(Language language, int packaged,
                        const std::function<QString(int)>& description);
    // The console raised when full screen is left, so that the host is not hidden by the room's
    // window.
    void UseConsole(QWidget* console) { console_ = console; }
    // Where full screen is entered: the screen `choose` names, when it names one (on Wayland,
    // where the board window may have been left on the host's screen), or the window's own.
    void UseFullScreenScreen(std::function<QScreen*()> choose) {
        fullScreenScreen_ = std::move(choose);
    }

    // The team's plate in the results column, where the keyboard's selection is marked.
    QWidget* TeamPlate(int t) const;

    // The view for the back row: the plates' names and places drawn at least this share of
    // the window's height (a name on two lines where it needs them), each plate numbered with
    // its slot's key. Off, the board is as built.
    static constexpr double kBackRowTextShare = 0.025;
    void SetBackRowView(bool on);
    bool BackRowView() const { return backRowView_; }
    int BackRowTextPixels() const;
    double BoardScale() const { return boardScale_.Factor(); }
    bool InFullScreen() const { return fullScreen_; }
    // Enters or leaves full screen as the game's setting says, or for a move between screens.
    void ApplyFullScreen(bool on);
    void OnSizeChanged();

    // The game's frame drawn anew and shown.
    void ReDrawBoard();
    BoardFrames& Frames() { return *boardFrames_; }
    void JoinBoardThread();
    bool BoardThreadStarted() const;  // stays so after the worker has ended
    const QImage& ForegroundImage() const;

  signals:
    void firstShown();
    void closeRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildGrid();
    void BuildResultLabel(int t);
    void ShowPhase(GamePhase phase);
    void StartFrames();
    void ShowSetUpForm();
    void PlaceResults();
    void ShowTeam(int t);
    QString PlateText(int t) const;
    void ApplyBackRowView();
    void ShowClock();
    void FollowLanguage();
    void ShowRules();
    void ShowBoardPicture();
    void ShowFrame();

    Game& game_;
    GamePhase shownPhase_;
    TablePanel* GameBoard_Grid = nullptr;
    ElidedLabel* Notification_Label = nullptr;
    QLabel* Time_Label = nullptr;
    PictureBox* GameBoard_PictureBox = nullptr;
    std::array<BorderLabel*, kTeamSlots> TeamsRes_Label{};
    BoardPictures Background;  // compressed; decoded while shown or about to be
    LazyPicture Rules;         // decoded while shown; in the language of the pictures
    LazyPicture otherRules_;   // the rules picture in the other language, or empty
    Language rulesLanguage_ = Language::Russian;  // Rules' language
    std::optional<PictureFonts> plateFonts_;      // loaded for the first lettering
    QWidget* console_ = nullptr;
    std::function<QScreen*()> fullScreenScreen_;
    BoardWindowScale boardScale_;
    std::unique_ptr<BoardFrames> boardFrames_;
    RulesView rulesShown_{};  // the rules view last shown
    bool shownOnce_ = false;
    bool fullScreen_ = false;
    bool backRowView_ = false;
    bool fullScreenSettling_ = false;
    int fullScreenEntries_ = 0;  // which entry's settling period is the current one
    QSize fullScreenSize_;
};

}  // namespace pelunda
