// The remote in the running program: off at the start, F10 turns it on and shows the console's
// remote window with the address and its QR code, a phone's request waits for the host's
// "Разрешить" in that window (beside the address it came from, with how many more wait, and a
// way to block that address), F10 again from any window, the remote window's own included,
// closes the port and forgets every phone; a line says when someone crowds the port.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "remote/pairing.h"
#include "remote/phone_client.h"
#include "remote/raw_client.h"
#include "services/phone_remote.h"
#include "support/test_support.h"
#include "views/game_actions.h"
#include "views/remote_window.h"

namespace pelunda::testing {
namespace {

class RemoteInProgram : public MainFixture {
  protected:
    void SetUp() override {
        qputenv("PELUNDA_REMOTE_LOOPBACK", "1");
        MainFixture::SetUp();
    }
    PhoneRemote& Remote() { return program->Remote(); }
    QWidget* RemoteWindowShown() { return &program->RemoteView(); }
    // F10 in a window, as the system delivers keys: to the active window, shortcuts first.
    void PressF10(QWidget* window) {
        window->activateWindow();
        for (int i = 0; i < 600 && QApplication::activeWindow() != window; ++i)
            QTest::qWait(5);
        ASSERT_EQ(QApplication::activeWindow(), window);
        QTest::keyClick(window->windowHandle(), Qt::Key_F10);
        QCoreApplication::processEvents();
    }
    QString Address() {
        auto* label = Find<QLabel>(&program->RemoteView(), QStringLiteral("RemoteAddress_Label"));
        return label ? label->text() : QString();
    }
    // What a camera reads from the QR code on show.
    QString QrRead() {
        auto* code = Find<QLabel>(&program->RemoteView(), QStringLiteral("RemoteQr_Label"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("qr.png"));
        if (!code || !code->pixmap().save(file))
            return QString();
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"),
                   {QStringLiteral("--raw"), QStringLiteral("-q"), file});
        if (!zbar.waitForFinished(10000))
            return QString();
        return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    }
};

// Rule: the remote is off at the start; F10 in either window turns it on and off, the menu item
// of both windows shows it, and off the port takes no connection.
TEST_F(RemoteInProgram, F10TurnsItOnAndOff) {
    QAction* item = program->Actions().Of(CommandId::PhoneRemote);
    EXPECT_FALSE(Remote().IsOn());
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(static_cast<QWidget*>(control)->actions().contains(item));
    EXPECT_TRUE(static_cast<QWidget*>(board)->actions().contains(item));
    EXPECT_EQ(board->contextMenuPolicy(), Qt::ActionsContextMenu);

    PressF10(control);
    ASSERT_TRUE(Remote().IsOn());
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Seen(RemoteWindowShown()));
    // A window of the console's, not of the room's.
    EXPECT_EQ(program->RemoteView().parentWidget(), control);
    const quint16 port = Remote().Port();
    EXPECT_EQ(Address(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    EXPECT_EQ(QrRead(), Address());

    // From the remote window itself, which has the keyboard once the host goes there.
    PressF10(&program->RemoteView());
    EXPECT_FALSE(Remote().IsOn());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Seen(RemoteWindowShown()));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(socket.waitForConnected(1000));

    PressF10(board);
    ASSERT_TRUE(Remote().IsOn());
    // Its button turns it off as well.
    Click(Find<QPushButton>(&program->RemoteView(), QStringLiteral("RemoteOff_Btn")));
    EXPECT_FALSE(Remote().IsOn());
    EXPECT_FALSE(item->isChecked());
    PressF10(board);
    ASSERT_TRUE(Remote().IsOn());
    const quint16 again = Remote().Port();
    PressF10(board);
    EXPECT_FALSE(Remote().IsOn());
    EXPECT_FALSE(Seen(RemoteWindowShown()));
    QTcpSocket after;
    after.connectToHost(QHostAddress::LocalHost, again);
    EXPECT_FALSE(after.waitForConnected(1000));
}

// Rule: the request shows the address it came from and how many more wait; "Отклонить и
// заблокировать адрес" refuses it and cuts that address off until the remote is turned off.
TEST_F(RemoteInProgram, HostBlocksAnAddress) {
    PressF10(control);
    ASSERT_TRUE(Remote().IsOn());
    const quint16 port = Remote().Port();
    RawClient pupil(port, QStringLiteral("127.0.0.7"));
    RawClient teacher(port, QStringLiteral("127.0.0.8"));
    for (RawClient* phone : {&pupil, &teacher}) {
        ASSERT_TRUE(phone->Connected());
        ASSERT_TRUE(phone->Upgrade());
        phone->SendText(R"({"pair":"Телефон учителя"})");
        ASSERT_EQ(phone->NextMessage().value("pairing").toString(), "waiting");
    }
    QWidget& window = program->RemoteView();
    auto* request = Find<QLabel>(&window, QStringLiteral("RemoteRequest_Label"));
    auto* waiting = Find<QLabel>(&window, QStringLiteral("RemoteWaiting_Label"));
    auto* blocked = Find<QLabel>(&window, QStringLiteral("RemoteBlocked_Label"));
    ASSERT_TRUE(request && waiting && blocked);
    EXPECT_EQ(request->text(),
              QStringLiteral("Телефон «Телефон учителя» (адрес 127.0.0.7) просит стать пультом"));
    EXPECT_TRUE(Seen(waiting));
    EXPECT_EQ(waiting->text(), QStringLiteral("Ждут ответа ещё: 1"));
    EXPECT_FALSE(Seen(blocked));

    Click(Find<QPushButton>(&window, QStringLiteral("RemoteBlock_Btn")));
    EXPECT_EQ(pupil.NextMessage().value("pairing").toString(), "refused");
    EXPECT_TRUE(pupil.Closed());
    EXPECT_TRUE(Seen(blocked));
    EXPECT_EQ(blocked->text(), QStringLiteral("Заблокированы до выключения пульта: 127.0.0.7"));
    EXPECT_EQ(request->text(),
              QStringLiteral("Телефон «Телефон учителя» (адрес 127.0.0.8) просит стать пультом"));
    EXPECT_FALSE(Seen(waiting));
    RawClient again(port, QStringLiteral("127.0.0.7"));
    ASSERT_TRUE(again.Connected());
    EXPECT_TRUE(again.Closed());
    Click(Find<QPushButton>(&window, QStringLiteral("RemoteAllow_Btn")));
    EXPECT_EQ(teacher.NextMessage().value("token").toString().size(), 32);

    // Off and on again: the block is forgotten.
    PressF10(control);
    PressF10(control);
    ASSERT_TRUE(Remote().IsOn());
    RawClient later(Remote().Port(), QStringLiteral("127.0.0.7"));
    ASSERT_TRUE(later.Connected());
    EXPECT_TRUE(later.Upgrade());
}

// Rule: while connections are refused for want of room, the remote window says so.
TEST_F(RemoteInProgram, TheWindowSaysWhenThePortIsCrowded) {
    PressF10(control);
    ASSERT_TRUE(Remote().IsOn());
    auto* crowded = Find<QLabel>(&program->RemoteView(), QStringLiteral("RemoteCrowded_Label"));
    ASSERT_TRUE(crowded);
    EXPECT_FALSE(Seen(crowded));
    // Six connections from one address, which holds four.
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int i = 0; i < 6; ++i) {
        flood.push_back(std::make_unique<RawClient>(Remote().Port(), QStringLiteral("127.0.0.9")));
        ASSERT_TRUE(flood.back()->Connected());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return Seen(crowded); }, kWait));
    EXPECT_TRUE(crowded->text().contains(QStringLiteral("(2 за 10 секунд)")))
        << crowded->text().toStdString();
}

// Rule: a phone gets a token only by the host's "Разрешить" in the remote window; its name is
// shown as typed; allowed, it moves a team on the board; removed, it is cut off.
TEST_F(RemoteInProgram, HostAllowsAtTheConsole) {
    StartWith({4});
    PressF10(control);
    ASSERT_TRUE(Remote().IsOn());
    Phone phone(Remote().Port());
    ASSERT_TRUE(phone.Open());
    phone.Send(R"({"pair":"<b>Анна</b>"})");
    EXPECT_EQ(phone.Next().value("pairing").toString(), "waiting");
    auto* request = Find<QLabel>(&program->RemoteView(), QStringLiteral("RemoteRequest_Label"));
    ASSERT_TRUE(request);
    EXPECT_TRUE(Seen(request));
    // The name as typed, and the address beside it, which no phone chooses.
    EXPECT_EQ(request->text(),
              QStringLiteral("Телефон «<b>Анна</b>» (адрес 127.0.0.1) просит стать пультом"));
    EXPECT_EQ(request->textFormat(), Qt::PlainText);
    // Nothing is allowed before the host answers.
    phone.Send(R"({"command":"move","slot":4,"steps":1})");
    EXPECT_EQ(phone.Next().value("verdict").toString(), "unpaired");
    EXPECT_FALSE(game->Animating());

    Click(Find<QPushButton>(&program->RemoteView(), QStringLiteral("RemoteAllow_Btn")));
    EXPECT_EQ(phone.NextWith("token").value("token").toString().size(), 32);
    EXPECT_FALSE(Seen(request));
    phone.Send(R"({"command":"move","slot":4,"steps":2})");
    EXPECT_EQ(phone.NextWith("verdict").value("verdict").toString(), "done");
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[4], 3);

    Click(Find<QPushButton>(&program->RemoteView(), QStringLiteral("RemoteRemove_Btn")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return phone.socket->state() == QAbstractSocket::UnconnectedState; }, kWait));
    EXPECT_TRUE(Remote().Phones().Phones().isEmpty());
}

// Rule: "Отклонить" gives the phone nothing.
TEST_F(RemoteInProgram, HostRefuses) {
    PressF10(control);
    Phone phone(Remote().Port());
    ASSERT_TRUE(phone.Open());
    phone.Send(R"({"pair":"Чужой"})");
    EXPECT_EQ(phone.Next().value("pairing").toString(), "waiting");
    Click(Find<QPushButton>(&program->RemoteView(), QStringLiteral("RemoteRefuse_Btn")));
    EXPECT_EQ(phone.Next().value("pairing").toString(), "refused");
    EXPECT_TRUE(Remote().Phones().Phones().isEmpty());
}

}  // namespace
}  // namespace pelunda::testing
