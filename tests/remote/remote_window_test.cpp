// The remote in the running program: off at the start, F10 turns it on and shows the console's
// remote window with the address and its QR code, a phone's request waits for the host's
// "Разрешить" in that window, and F10 again closes the port and forgets every phone.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "remote/pairing.h"
#include "remote/phone_client.h"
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

    PressF10(board);
    EXPECT_FALSE(Remote().IsOn());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Seen(RemoteWindowShown()));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(socket.waitForConnected(1000));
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
    EXPECT_EQ(request->text(), QStringLiteral("Телефон «<b>Анна</b>» просит стать пультом"));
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
