// The ends of the process: closing either window ends it through the event loop, everything
// torn down, with status 0 in every
// phase; a faulty board set ends it with its message and a failure status.

#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "app_fixture.h"

namespace pelunda::testing {
namespace {

class ProcessEnd : public AppFixture {
  protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        AppFixture::SetUp();
    }
};

bool FailureStatus(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

TEST_F(ProcessEnd, ClosingTheControlWindowBeforeAnyGameExitsWithZero) {
    // With the worker never started, closing the control window ends the process with 0.
    ASSERT_FALSE(board->BoardThreadStarted());
    EXPECT_EXIT(
        {
            ControlWindow()->close();
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ProcessEnd, ClosingTheControlWindowDuringTheGameExitsWithZero) {
    // Running, with a token in motion, and paused: closing still ends the process with 0.
    StartWith({0, 1});
    Click(TeamButton(0, 2));
    ASSERT_TRUE((&game->AnimationTimer())->isActive());
    EXPECT_EXIT(
        {
            ControlWindow()->close();
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
    Click(Button(QStringLiteral("PauseGame_Btn")));
    EXPECT_EXIT(
        {
            ControlWindow()->close();
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ProcessEnd, ClosingTheBoardWindowExitsWithZero) {
    // The board window closed by the system takes the program with it, status 0.
    EXPECT_EXIT(
        {
            board->close();
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ProcessEnd, ExitButtonOverTheResultsExitsWithZero) {
    // "Выход" over the results ends the process with 0.
    StartWith({3});
    QPushButton* gameButton = Button(QStringLiteral("Game_Btn"));
    Click(gameButton);
    ASSERT_EQ(gameButton->text(), QStringLiteral("Выход"));
    EXPECT_EXIT(
        {
            gameButton->click();
            RunToTheEnd();
        },
        ::testing::ExitedWithCode(0), "");
}

struct FaultCase {
    const char* title;
    const char* removedKey;  // nullptr: none
    const char* key;         // replaced, with
    const char* bytes;
    const char* message;  // expected on stderr
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.title;
}

class FaultySet : public ProcessEnd, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultySet, EndsWithItsMessageAndAFailureStatus) {
    // A broken set is reported on stderr, naming what is wrong, and the process fails.
    const FaultCase& c = GetParam();
    BoardSetCopy set(4);
    if (c.removedKey != nullptr)
        set.Remove(QString::fromUtf8(c.removedKey));
    if (c.key != nullptr)
        set.Put(QString::fromUtf8(c.key), QByteArray(c.bytes));
    setenv("PELUNDA_NO_DIALOGS", "1", 1);
    EXPECT_EXIT(Build(BoardSet(set.Root())), FailureStatus, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultySet,
    ::testing::Values(
        FaultCase{"MissingDescription", "field2specs", nullptr, nullptr, "field2specs"},
        FaultCase{"MissingPicture", "field3", nullptr, nullptr, "field3"},
        FaultCase{"MissingCount", "fieldsNumber", nullptr, nullptr, "fieldsNumber"},
        FaultCase{"CountNotANumber", nullptr, "fieldsNumber", "abc", "abc"},
        FaultCase{"CountZero", nullptr, "fieldsNumber", "0", "fieldsNumber"},
        FaultCase{"PictureNotDecoding", nullptr, "rules", "not a picture", "rules"},
        FaultCase{"DescriptionBroken", nullptr, "field1specs", "1\r\n120\r\n", "field1specs"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace pelunda::testing
