// Start-up without a screen: the program prints one line and ends with status 2 whether DISPLAY
// is unset or names an X server that does not answer, instead of Qt's abort.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/display_check.h"

namespace pelunda::testing {
namespace {

struct PlatformCase {
    const char* qpaPlatform;
    const char* waylandDisplay;
    bool x11;
};

void PrintTo(const PlatformCase& c, std::ostream* os) {
    *os << "QT_QPA_PLATFORM='" << c.qpaPlatform << "' WAYLAND_DISPLAY='" << c.waylandDisplay << "'";
}

class ChoosesX11Test : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(ChoosesX11Test, MatchesQtsChoice) {
    // Only when Qt has no platform but xcb to try is the X server checked beforehand.
    const PlatformCase& c = GetParam();
    EXPECT_EQ(ChoosesX11(c.qpaPlatform, c.waylandDisplay), c.x11);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, ChoosesX11Test,
    ::testing::Values(PlatformCase{"", "", true}, PlatformCase{"", "wayland-0", false},
                      PlatformCase{"xcb", "", true}, PlatformCase{"xcb", "wayland-0", true},
                      PlatformCase{"xcb:nomitshm", "", true}, PlatformCase{"xcb;xcb", "", true},
                      PlatformCase{"offscreen", "", false}, PlatformCase{"wayland", "", false},
                      PlatformCase{"wayland;xcb", "", false},
                      PlatformCase{"xcb;offscreen", "", false},
                      PlatformCase{"vnc:size=800x600", "", false}));

// A display number that no X server in this machine's socket folder or abstract namespace uses.
int UnusedDisplayNumber() {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray listening =
        sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int n = 4242;; ++n) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
            listening.contains(socket.toUtf8() + '\n'))
            continue;
        return n;
    }
}

struct NoScreenCase {
    const char* title;
    const char* display;      // nullptr: unset; "%n" stands for an unused display number
    const char* qpaPlatform;  // nullptr: unset
};

void PrintTo(const NoScreenCase& c, std::ostream* os) {
    *os << c.title;
}

class NoScreenTest : public ::testing::TestWithParam<NoScreenCase> {};

TEST_P(NoScreenTest, PrintsTheOneLineAndEndsWithStatusTwo) {
    // Each way of having no screen gets the same line on stderr, nothing on stdout, status 2.
    const NoScreenCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(name), home.path());
    if (c.display != nullptr) {
        QString display = QString::fromLatin1(c.display);
        display.replace(QStringLiteral("%n"), QString::number(UnusedDisplayNumber()));
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    if (c.qpaPlatform != nullptr)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.qpaPlatform));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(PELUNDA_BINARY), {QStringLiteral("--any-argument")});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    ASSERT_TRUE(program.waitForFinished(20000))
        << "still running with DISPLAY=" << env.value(QStringLiteral("DISPLAY")).toStdString();
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "crashed; stderr: " << err;
    EXPECT_EQ(program.exitCode(), kNoDisplayStatus) << "stderr: " << err;
    // The teacher is told what to do: start it from the desktop, or connect a display.
    EXPECT_EQ(err,
              "Пелунда: нет экрана для окон программы. Запустите её из меню рабочего стола или "
              "подключите дисплей.\n");
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoScreenTest,
    ::testing::Values(NoScreenCase{"DisplayUnset", nullptr, nullptr},
                      NoScreenCase{"DisplayEmpty", "", nullptr},
                      NoScreenCase{"DisplayWithoutServer", ":%n", nullptr},
                      NoScreenCase{"ScreenOfDisplayWithoutServer", ":%n.0", nullptr},
                      NoScreenCase{"TcpDisplayWithoutServer", "127.0.0.1:%n", nullptr},
                      NoScreenCase{"X11NamedDisplayWithoutServer", ":%n", "xcb"},
                      NoScreenCase{"X11NamedDisplayUnset", nullptr, "xcb"},
                      NoScreenCase{"PlatformPluginMissing", ":0", "nosuchplatform"},
                      NoScreenCase{"EveryPlatformPluginMissing", nullptr, "nosuch;northis"}),
    [](const ::testing::TestParamInfo<NoScreenCase>& info) {
        return std::string(info.param.title);
    });

}  // namespace
}  // namespace pelunda::testing
