#pragma once
// Whole games on the real windows with a recording sound output: which cues the room would
// hear, in which order, and with how much time left.

#include <QApplication>
#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "host/host_fixture.h"
#include "services/game_events.h"
#include "support/recording_sound_cues.h"

namespace pelunda::testing {

class CueFixture : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        Listen();
    }
    void TearDown() override {
        if (program)
            program->Events().SetMuted(
                false);  // the choice is remembered; the next test starts loud
        HostFixture::TearDown();
    }

    // A fresh log behind the program built last, sound on.
    void Listen() {
        played = std::make_shared<std::vector<PlayedCue>>();
        program->Events().UseSound(std::make_unique<RecordingSoundCues>(played, state));
        program->Events().SetMuted(false);
    }
    QString Heard() const { return CueNames(*played); }
    QColor ClockColour() {
        return Label(QStringLiteral("Time_Label"))->palette().color(QPalette::WindowText);
    }
    // Presses a key where the control window has the focus, as the host would (a shortcut
    // needs an active window).
    void PressInControlWindow(int key) {
        QWidget* window = static_cast<QWidget*>(control);
        window->activateWindow();
        QElapsedTimer clock;
        clock.start();
        while (QApplication::activeWindow() != window && clock.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(QApplication::activeWindow(), window);
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    }

    std::shared_ptr<std::vector<PlayedCue>> played;
};

}  // namespace pelunda::testing
