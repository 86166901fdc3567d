// Faulty board sets given to the whole program: every fault ends the process with the set's
// message on stderr and status 1, at the load or, for a description spoiled after the load, at
// the start; none crashes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reliability_support.h"

namespace pelunda::testing {
namespace {

// The packaged set copied into a folder, one file per key, where one thing can be broken.
class FaultySetTest : public MainFixture {
  public:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        setenv("PELUNDA_NO_DIALOGS", "1", 1);
        CopyPackagedSet();
    }

    void CopyPackagedSet() {
        ASSERT_TRUE(folder_.isValid());
        const BoardSet packaged;
        QStringList keys{QStringLiteral("fieldsNumber"), QStringLiteral("rules")};
        for (int k = 1; k <= 4; ++k) {
            keys << QStringLiteral("field%1").arg(k) << QStringLiteral("field%1specs").arg(k);
        }
        for (const QString& key : keys) {
            const std::optional<QByteArray> bytes = packaged.ReadBytes(key);
            ASSERT_TRUE(bytes.has_value()) << key.toStdString();
            Write(key, *bytes);
        }
    }

    QString Path(const QString& key) const { return QDir(folder_.path()).filePath(key); }

    void Write(const QString& key, const QByteArray& bytes) {
        QFile file(Path(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Read(const QString& key) const {
        QFile file(Path(key));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces line `index` (split at LF) of board k's description; the line's CR stays.
    void EditLine(int board, int index, const QByteArray& text) {
        const QString key = QStringLiteral("field%1specs").arg(board);
        QList<QByteArray> lines = Read(key).split('\n');
        ASSERT_LT(index, lines.size());
        const bool cr = lines[index].endsWith('\r');
        lines[index] = text + (cr ? QByteArray("\r") : QByteArray());
        Write(key, lines.join('\n'));
    }

  protected:
    QTemporaryDir folder_;
};

struct Fault {
    const char* what;
    std::function<void(FaultySetTest&)> spoil;
    const char* message;  // a regular expression that the message on stderr must match
};

// Board 1: N = 21, so x and y of point p are lines 2p+1 and 2p+2, its flag line 2N+3+p = 45+p.
const std::vector<Fault> kFaults = {
    {"one point", [](FaultySetTest& t) { t.EditLine(1, 0, "1"); }, "field1specs.*число точек 1"},
    {"22 points", [](FaultySetTest& t) { t.EditLine(1, 0, "22"); }, "field1specs.*число точек 22"},
    {"N not a number", [](FaultySetTest& t) { t.EditLine(2, 0, "двадцать"); }, "field2specs"},
    {"a line short",
     [](FaultySetTest& t) {
         QByteArray text = t.Read("field3specs");
         t.Write("field3specs", text.left(text.lastIndexOf('\n')));
     },
     "field3specs.*строк в описании"},
    {"coordinate 12x", [](FaultySetTest& t) { t.EditLine(1, 9, "12x"); },
     "field1specs.*координата"},
    {"flag line of three", [](FaultySetTest& t) { t.EditLine(1, 46, "111"); }, "field1specs"},
    {"flag 2 in a flag line", [](FaultySetTest& t) { t.EditLine(1, 47, "1210"); }, "field1specs"},
    {"shortcut past the finish", [](FaultySetTest& t) { t.EditLine(1, 63, "1111"); },
     "field1specs.*ход 4"},
    {"move 3 from N-2", [](FaultySetTest& t) { t.EditLine(1, 64, "1110"); }, "field1specs.*ход 3"},
    {"move 2 from N-1", [](FaultySetTest& t) { t.EditLine(1, 65, "1100"); }, "field1specs.*ход 2"},
    {"diameter 0", [](FaultySetTest& t) { t.EditLine(4, 1, "0"); }, "field4specs.*диаметр"},
    {"diameter -5", [](FaultySetTest& t) { t.EditLine(4, 1, "-5"); }, "field4specs.*диаметр"},
    {"point 1 a bomb", [](FaultySetTest& t) { t.EditLine(1, 46, "0000"); }, "field1specs.*точка 1"},
    {"truncated picture", [](FaultySetTest& t) { t.Write("field3", t.Read("field3").left(5000)); },
     "field3"},
    {"truncated rules", [](FaultySetTest& t) { t.Write("rules", t.Read("rules").left(100)); },
     "rules"},
    {"picture not a picture", [](FaultySetTest& t) { t.Write("field2", "PNG?"); }, "field2"},
    {"missing description", [](FaultySetTest& t) { QFile::remove(t.Path("field4specs")); },
     "field4specs"},
    {"missing rules", [](FaultySetTest& t) { QFile::remove(t.Path("rules")); }, "rules"},
    {"missing count", [](FaultySetTest& t) { QFile::remove(t.Path("fieldsNumber")); },
     "fieldsNumber"},
    {"count 0", [](FaultySetTest& t) { t.Write("fieldsNumber", "0"); }, "fieldsNumber.*0"},
    {"count abc", [](FaultySetTest& t) { t.Write("fieldsNumber", "abc"); }, "fieldsNumber.*abc"},
    {"count 256", [](FaultySetTest& t) { t.Write("fieldsNumber", "256"); }, "fieldsNumber"},
    {"count beyond the boards", [](FaultySetTest& t) { t.Write("fieldsNumber", "5"); }, "field5"},
    {"empty description", [](FaultySetTest& t) { t.Write("field2specs", ""); }, "field2specs"},
};

// Every fault in the set ends the program at the load with its message and status 1.
TEST_F(FaultySetTest, EachFaultEndsTheLoadWithItsMessage) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        CopyPackagedSet();
        fault.spoil(*this);
        const std::string pattern = std::string("Набор полей повреждён.*") + fault.message;
        EXPECT_EXIT(Build(BoardSet(folder_.path())), ::testing::ExitedWithCode(1), pattern);
    }
}

// The unspoiled copy loads and starts, so each fault above is what ends the program.
TEST_F(FaultySetTest, UnspoiledCopyLoadsAndStarts) {
    Build(BoardSet(folder_.path()));
    EXPECT_EQ(state.fieldsNumber, 4);
    StartWith({0, 5});
    EXPECT_EQ(state.PointsAmount, 21);
}

// A description spoiled between the load and the start ends the program at the start, with
// status 1 and a message naming the board.
TEST_F(FaultySetTest, DescriptionSpoiledAfterTheLoadEndsTheStart) {
    Build(BoardSet(folder_.path()));
    Register(0, QStringLiteral("Совы"));
    SetMinutes(10);
    EditLine(1, 46, "0000");
    EXPECT_EXIT(Click(Button("Game_Btn")), ::testing::ExitedWithCode(1),
                "Набор полей повреждён.*поля 1");
    QFile::remove(Path("field1specs"));
    EXPECT_EXIT(Click(Button("Game_Btn")), ::testing::ExitedWithCode(1),
                "Набор полей повреждён.*поля 1");
}

}  // namespace
}  // namespace pelunda::testing
