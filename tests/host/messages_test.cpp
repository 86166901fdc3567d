#include <gtest/gtest.h>

#include "host_fixture.h"

namespace pelunda::testing {
namespace {

class MessagesTest : public HostFixture {
  protected:
    void Send(const QString& text) {
        TypeInto(MessageTextBox(), text);
        Click(Button("CustomMsg_Btn"));
    }
};

// The message button acts on "Вывести сообщение на экран" only: its first caption and the
// caption of an empty box show nothing.
TEST_F(MessagesTest, ButtonActsOnlyWhenTheBoxHoldsText) {
    StartWith({0}, 45);
    Tick();
    ASSERT_EQ(Caption("CustomMsg_Btn"), kMessagePrompt);
    Click(Button("CustomMsg_Btn"));
    EXPECT_EQ(Notice(), kStarted);
    EXPECT_EQ(state.ShowNotice, 4);

    TypeInto(MessageTextBox(), QStringLiteral("Привет"));
    EXPECT_EQ(Caption("CustomMsg_Btn"), kSendMessage);
    TypeInto(MessageTextBox(), QString());
    EXPECT_EQ(Caption("CustomMsg_Btn"), kMessageEmpty);
    Click(Button("CustomMsg_Btn"));
    EXPECT_EQ(Notice(), kStarted);
    EXPECT_EQ(state.ShowNotice, 4);
}

class MessageTextTest : public MessagesTest, public ::testing::WithParamInterface<const char*> {};

// The host's message goes to the line exactly as typed, as plain text, and the box is emptied.
TEST_P(MessageTextTest, ShowsExactlyAsTyped) {
    const QString text = QString::fromUtf8(GetParam());
    StartWith({0}, 45);
    Tick(3);
    Send(text);
    EXPECT_EQ(Notice(), text);
    EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->textFormat(), Qt::PlainText);
    EXPECT_EQ(state.ShowNotice, 5);
    EXPECT_TRUE(MessageTextBox()->text().isEmpty());
    EXPECT_EQ(Caption("CustomMsg_Btn"), kMessageEmpty);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageTextTest,
                         ::testing::Values("Перерыв 5 минут", "  <i>Привет</i>  ", "   ",
                                           "<img src=x>"));

// A message sent during a pause is lost, the box is emptied all the same, and the line keeps
// the pause notice.
TEST_F(MessagesTest, MessageDuringThePauseIsLost) {
    StartWith({0}, 45);
    Click(Button("PauseGame_Btn"));
    Send(QStringLiteral("Не видно"));
    EXPECT_EQ(Notice(), kPaused);
    EXPECT_TRUE(MessageTextBox()->text().isEmpty());
    EXPECT_EQ(Caption("CustomMsg_Btn"), kMessageEmpty);
    Click(Button("PauseGame_Btn"));
    EXPECT_EQ(Notice(), kResumed);
}

}  // namespace
}  // namespace pelunda::testing
