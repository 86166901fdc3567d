// The real sound output, each case in a child process (sound_probe) with an audio server of
// its own: through a PulseAudio null sink every cue loads and plays; with no server, or a server
// that goes away while the cues play, the probe goes on silently and says so in one line.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace pelunda::testing {
namespace {

struct ProbeRun {
    int exitCode = -1;
    QString out;
    QStringList errorLines;
};

ProbeRun RunProbe(const QProcessEnvironment& environment) {
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PELUNDA_SOUND_PROBE), {});
    ProbeRun run;
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        ADD_FAILURE() << "the probe did not finish";
        return run;
    }
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    // The summary is the last line; the lines before it name the cues as they were asked for.
    run.out = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split(u'\n').last();
    run.errorLines =
        QString::fromUtf8(probe.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

QProcessEnvironment ProbeEnvironment(const QString& runtime, const QString& server) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), runtime);
    environment.insert(QStringLiteral("PULSE_SERVER"), server);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime + QStringLiteral("/pulse"));
    environment.remove(QStringLiteral("PULSE_COOKIE"));
    return environment;
}

// A PulseAudio server with one null sink on a socket in a folder of its own; ends with the test.
class NullSinkServer {
  public:
    explicit NullSinkServer(const QString& folder) : socket_(folder + QStringLiteral("/native")) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty()) {
            why_ = QStringLiteral("pulseaudio is not installed");
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
        environment.insert(QStringLiteral("HOME"), folder);
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(program,
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                       QStringLiteral("--disable-shm=yes"),
                       QStringLiteral("--load=module-null-sink sink_name=pelunda_null"),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 "
                                      "socket=") +
                           socket_});
        for (int i = 0; i < 100 && !QFile::exists(socket_); ++i) {
            if (server_.waitForFinished(100))
                break;
        }
        if (!QFile::exists(socket_))
            why_ = QStringLiteral("pulseaudio did not start: ") +
                   QString::fromUtf8(server_.readAll()).trimmed();
    }
    ~NullSinkServer() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000)) {
                server_.kill();
                server_.waitForFinished();
            }
        }
    }
    bool Running() const { return why_.isEmpty(); }
    // Ends the server at once, as a sound server that crashes would.
    void Kill() {
        server_.kill();
        server_.waitForFinished();
    }
    const QString& WhyNot() const { return why_; }
    QString Address() const { return QStringLiteral("unix:") + socket_; }

  private:
    QString socket_;
    QProcess server_;
    QString why_;
};

// Every cue loads and plays under the Qt logging rules given, and the sound output is never
// reported as failing; with no rules, nothing at all reaches stderr.
void ExpectEveryCuePlays(const char* loggingRules) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    NullSinkServer server(runtime.path());
    if (!server.Running())
        GTEST_SKIP() << "no audio server could be started: " << server.WhyNot().toStdString();
    QProcessEnvironment environment = ProbeEnvironment(runtime.path(), server.Address());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(loggingRules));
    const ProbeRun run = RunProbe(environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("working 1 ready 1 played 6 ")))
        << run.out.toStdString();
    // Qt's own debug lines from before the program's handler (the library's loading) are left.
    const QStringList ours = run.errorLines.filter(QStringLiteral("Pelunda"));
    EXPECT_TRUE(*loggingRules != 0 ? ours.isEmpty() : run.errorLines.isEmpty())
        << run.errorLines.join(u'\n').toStdString();
    ::testing::Test::RecordProperty("probe", run.out.toStdString());
    std::printf("%s\n", qPrintable(run.out));
}

TEST(RealSound, EveryCuePlaysThroughANullSink) {
    ExpectEveryCuePlays("");
}

// Notices of the sound output at work (Qt 6.8's FFmpeg backend gives one at every start; here
// all of Qt Multimedia's debug messages) leave it working.
TEST(RealSound, QtMultimediaNoticesLeaveTheCuesPlaying) {
    ExpectEveryCuePlays("qt.multimedia*.debug=true");
}

TEST(RealSound, WithoutAnAudioServerItGoesOnSilentlyWithOneLine) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const ProbeRun run = RunProbe(ProbeEnvironment(
        runtime.path(), QStringLiteral("unix:") + runtime.path() + QStringLiteral("/none")));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("working 0 ready 0 played 0 ")))
        << run.out.toStdString();
    ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join(u'\n').toStdString();
    EXPECT_TRUE(run.errorLines[0].startsWith(QStringLiteral("Pelunda: ")))
        << run.errorLines[0].toStdString();
    EXPECT_TRUE(run.errorLines[0].contains(QStringLiteral("without sound")));
}

TEST(RealSound, AServerThatGoesAwayWhileCuesPlayLeavesOneLineAndSilence) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    NullSinkServer server(runtime.path());
    if (!server.Running())
        GTEST_SKIP() << "no audio server could be started: " << server.WhyNot().toStdString();
    QProcess probe;
    probe.setProcessEnvironment(ProbeEnvironment(runtime.path(), server.Address()));
    probe.start(QStringLiteral(PELUNDA_SOUND_PROBE), {});
    // The server goes away while the cue plays, a tenth of a second into its half second: not
    // while its stream is still being opened. Qt's PulseAudio output cannot survive a server
    // lost at that instant (a stream begun on the dead connection is failed again when the
    // connection is freed, and its callback reads the freed connection), and nothing outside
    // Qt can reach that.
    QByteArray out;
    while (!out.contains("heard shortcut") && probe.waitForReadyRead(20000))
        out += probe.readAllStandardOutput();
    ASSERT_TRUE(out.contains("heard shortcut")) << out.toStdString();
    QThread::msleep(100);
    server.Kill();
    ASSERT_TRUE(probe.waitForFinished(60000));
    out += probe.readAllStandardOutput();
    EXPECT_EQ(probe.exitCode(), 0);
    const QString summary = QString::fromUtf8(out).trimmed().split(u'\n').last();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("working 0 "))) << summary.toStdString();
    const QStringList errorLines =
        QString::fromUtf8(probe.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(errorLines.size(), 1) << errorLines.join(u'\n').toStdString();
    EXPECT_TRUE(errorLines[0].contains(QStringLiteral("without sound")));
}

}  // namespace
}  // namespace pelunda::testing
