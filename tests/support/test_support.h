#pragma once
// Helpers for tests that drive the real windows as a host would: a fixture that builds Main on
// the offscreen platform, lookup of controls by their names, and clicks on visible, enabled
// controls only.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <memory>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/game_state.h"

namespace pelunda::testing {

// Looks a control up by its object name anywhere under Main (the control window included).
template <class T>
T* Find(QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

// True when the widget would be seen: it and all its parents are shown.
bool Seen(const QWidget* widget);

// Clicks a button as the host would: fails the test when it is hidden or disabled.
void Click(QPushButton* button);

// Types text into a box (replacing what is there), one edit as the host would paste it.
void TypeInto(QLineEdit* box, const QString& text);

class MainFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows Main; the fixture's SetUp does it with the packaged set.
    void Build(BoardSet set = BoardSet());

    QPushButton* Button(const QString& name) { return Find<QPushButton>(main.get(), name); }
    QLabel* Label(const QString& name) { return Find<QLabel>(main.get(), name); }
    QPushButton* TeamButton(int slot, int k);
    QLineEdit* NameBox(int slot);
    QSpinBox* Spinner();

    // Registration through the panels: types the name and clicks its save button.
    void Register(int slot, const QString& name);
    void SetMinutes(int minutes);
    // Registers the slots with names "Команда <slot>", sets the minutes and starts.
    void StartWith(std::initializer_list<int> slotList, int minutes = 45);

    // Drives the animation timer until no token moves (bounded).
    int RunAnimation(int maxTicks = 10000);

    GameState state;
    std::unique_ptr<Main> main;
};

}  // namespace pelunda::testing
