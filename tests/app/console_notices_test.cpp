// What the host's window tells the host beside the game: a message sent during a pause waits
// for the resume (and the message box says so), and a missing sound device is told once a run
// in a line of the host's window, over nothing the host must click.

#include <QLabel>
#include <QTest>
#include <atomic>
#include <memory>

#include "app/program.h"
#include "services/game_events.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "sound/sound_cues.h"
#include "support/settings_file.h"
#include "support/test_support.h"
#include "views/captions.h"

namespace pelunda::testing {
namespace {

// A player whose sound output comes and goes as the test says.
class SwitchableCues : public SoundCues {
  public:
    explicit SwitchableCues(std::shared_ptr<std::atomic<bool>> working)
        : working_(std::move(working)) {}
    void Play(Cue) override {}
    bool Working() const override { return *working_; }

  private:
    std::shared_ptr<std::atomic<bool>> working_;
};

class ConsoleNotices : public MainFixture {
  protected:
    QList<QLabel*> NoSoundLines() {
        return control->findChildren<QLabel*>(QStringLiteral("NoSound_Label"));
    }
    void WaitForChecks() { QTest::qWait(GameEvents::kSoundCheckMs * 3 / 2); }
};

// Rule: nothing while the sound works; once it stops, one line in the host's window, shown,
// along the bottom and blind to the mouse; never a second one in the run, not for another
// player either.
TEST_F(ConsoleNotices, NoSoundDeviceIsToldOnceInTheHostsWindow) {
    auto working = std::make_shared<std::atomic<bool>>(true);
    program->Events().UseSound(std::make_unique<SwitchableCues>(working));
    WaitForChecks();
    EXPECT_TRUE(NoSoundLines().isEmpty());
    *working = false;
    WaitForChecks();
    ASSERT_EQ(NoSoundLines().size(), 1);
    QLabel* line = NoSoundLines().front();
    EXPECT_TRUE(Seen(line));
    EXPECT_EQ(line->text(), kNoSoundLine);
    EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(line->geometry().bottom(), control->rect().bottom());
    EXPECT_EQ(line->width(), control->width());
    EXPECT_LT(line->height(), control->height() / 5);
    // A switch of the language while it shows: the line in the new language.
    program->SwitchLanguage();
    EXPECT_EQ(
        line->text(),
        QStringLiteral("No sound: no sound device was found. The game goes on without sound."));
    program->SwitchLanguage();
    EXPECT_EQ(line->text(), kNoSoundLine.Text());
    UserSettings().remove(kLanguageKey);

    line->hide();
    *working = true;
    WaitForChecks();
    *working = false;
    program->Events().UseSound(std::make_unique<SwitchableCues>(working));
    WaitForChecks();
    EXPECT_EQ(NoSoundLines().size(), 1);
    EXPECT_FALSE(Seen(NoSoundLines().front()));
}

// Rule: a message sent during the pause leaves the pause on the board and says in the empty
// box that it comes after the pause; the resume shows it and empties the box's note.
TEST_F(ConsoleNotices, AMessageSentDuringThePauseWaitsForTheResume) {
    StartWith({0, 4}, 10);
    Click(Button("PauseGame_Btn"));
    ASSERT_TRUE(game->Paused());
    auto* box = Find<QLineEdit>(board, QStringLiteral("CustomMsg_TextBox"));
    TypeInto(box, QStringLiteral("Сейчас продолжим"));
    Click(Button("CustomMsg_Btn"));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Покажем после паузы: «Сейчас продолжим»"));
    EXPECT_EQ(Label("Notification_Label")->text(), QStringLiteral("Игра поставлена на паузу"));

    Click(Button("PauseGame_Btn"));  // "Продолжить игру"
    ASSERT_TRUE(game->ClockRunning());
    EXPECT_TRUE(box->placeholderText().isEmpty());
    for (int i = 0; i < 10 && game->Notice() != QStringLiteral("Сейчас продолжим"); ++i)
        game->ClockTick();
    EXPECT_EQ(Label("Notification_Label")->text(), QStringLiteral("Сейчас продолжим"));
}

}  // namespace
}  // namespace pelunda::testing
