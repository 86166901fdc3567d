#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "board/description.h"
#include "board/integer_text.h"
#include "qstring_printer.h"
#include "shipped_boards.h"

namespace pelunda {
namespace {

using testing::ShippedBoard;
using testing::ShippedBoards;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString DescriptionKey(int k) {
    return QStringLiteral("field%1specs").arg(k);
}

// The packaged count is the single byte "4".
TEST(PackagedBoardSetTest, CountIsFour) {
    const BoardSet set;
    EXPECT_EQ(set.root(), QStringLiteral(":/Pelunda.Backgrounds"));
    EXPECT_EQ(set.ReadBytes("fieldsNumber"), QByteArray("4"));
    EXPECT_EQ(set.ReadText("fieldsNumber"), QStringLiteral("4"));
}

// The four descriptions are byte for byte the shipped boards, in the executable and in the
// source tree, and read as text without any line-end translation.
TEST(PackagedBoardSetTest, DescriptionsAreTheShippedBytes) {
    const BoardSet set;
    for (const ShippedBoard& board : ShippedBoards()) {
        const QByteArray expected = testing::ShippedDescriptionBytes(board);
        const QString key = DescriptionKey(board.number);
        EXPECT_EQ(set.ReadBytes(key), expected) << key.toStdString();
        EXPECT_EQ(FileBytes(QStringLiteral(PELUNDA_SOURCE_DIR "/resources/") + key + ".txt"),
                  expected)
            << key.toStdString();
        EXPECT_EQ(set.ReadDescription(board.number), QString::fromUtf8(expected))
            << key.toStdString();
    }
}

// Board 3 as the parser sees it: 51 lines, CR on every line but the last.
TEST(PackagedBoardSetTest, Board3DescriptionSplitsIntoItsLines) {
    const std::optional<QString> text = BoardSet().ReadDescription(3);
    ASSERT_TRUE(text.has_value());
    const QStringList lines = SplitDescription(*text);
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[2], QStringLiteral("\r"));
    EXPECT_EQ(lines[35], QStringLiteral("\r"));
    EXPECT_EQ(lines[50], QStringLiteral("1000"));
    EXPECT_EQ(lines[0], QStringLiteral("16\r"));
    EXPECT_EQ(ParseInt32(lines[0]), 16);
}

struct PictureFormat {
    const char* key;
    int width;
    int height;
    int colourType;  // PNG colour type: 6 is RGBA, 3 a palette
};

const std::vector<PictureFormat>& PackagedPictures() {
    static const std::vector<PictureFormat> pictures = {
        {"field1", 2000, 1239, 6}, {"field2", 2000, 1125, 6}, {"field3", 1920, 1408, 6},
        {"field4", 3001, 1689, 6}, {"rules", 3536, 2500, 3},
    };
    return pictures;
}

// Every picture is a PNG of its listed size, 8 bits deep, RGBA for boards and a palette for
// the rules, and decodes to that size.
TEST(PackagedBoardSetTest, PicturesHaveTheirSizesAndFormats) {
    const BoardSet set;
    for (const PictureFormat& picture : PackagedPictures()) {
        SCOPED_TRACE(picture.key);
        const std::optional<QByteArray> bytes = set.ReadBytes(picture.key);
        ASSERT_TRUE(bytes.has_value());
        ASSERT_GE(bytes->size(), 33);
        const auto* data = reinterpret_cast<const uchar*>(bytes->constData());
        EXPECT_EQ(bytes->left(8), QByteArray("\x89PNG\r\n\x1a\n"));
        EXPECT_EQ(bytes->mid(12, 4), QByteArray("IHDR"));
        EXPECT_EQ(qFromBigEndian<quint32>(data + 16), quint32(picture.width));
        EXPECT_EQ(qFromBigEndian<quint32>(data + 20), quint32(picture.height));
        EXPECT_EQ(data[24], 8);  // bit depth
        EXPECT_EQ(data[25], picture.colourType);
        EXPECT_EQ(set.ReadPicture(picture.key).size(), QSize(picture.width, picture.height));
    }
}

// A key that is not in the set reads as nothing, not as an empty text or picture.
TEST(PackagedBoardSetTest, MissingKeyReadsAsNothing) {
    const BoardSet set;
    EXPECT_FALSE(set.ReadBytes("field5").has_value());
    EXPECT_FALSE(set.ReadText("field5specs").has_value());
    EXPECT_FALSE(set.ReadDescription(5).has_value());
    EXPECT_TRUE(set.ReadPicture("field5").isNull());
}

// The packaged set passes its check and yields the four boards in order and the rules.
TEST(PackagedBoardSetTest, LoadsAndPassesTheCheck) {
    QString fault;
    const std::optional<LoadedBoardSet> loaded = BoardSet().LoadAndCheck(&fault);
    ASSERT_TRUE(loaded.has_value()) << fault.toStdString();
    EXPECT_TRUE(fault.isEmpty());
    EXPECT_EQ(loaded->fieldsNumber, 4);
    ASSERT_EQ(loaded->Background.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const PictureFormat& picture = PackagedPictures()[i];
        EXPECT_EQ(loaded->Background[i].size(), QSize(picture.width, picture.height))
            << picture.key;
    }
    EXPECT_EQ(loaded->Rules.size(), QSize(3536, 2500));
}

const QStringList kPackagedKeys = {
    "fieldsNumber", "field1",      "field2",      "field3",      "field4",
    "field1specs",  "field2specs", "field3specs", "field4specs", "rules",
};

// A copy of the packaged set in a folder of its own, one file per key, for breaking one thing.
class BoardSetFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const BoardSet packaged;
        for (const QString& key : kPackagedKeys) {
            const std::optional<QByteArray> bytes = packaged.ReadBytes(key);
            ASSERT_TRUE(bytes.has_value()) << key.toStdString();
            Write(key, *bytes);
        }
    }

    void Write(const QString& key, const QByteArray& bytes) {
        QFile file(folder_.filePath(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << key.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void Remove(const QString& key) { ASSERT_TRUE(QFile::remove(folder_.filePath(key))); }

    QByteArray Bytes(const QString& key) { return FileBytes(folder_.filePath(key)); }

    // Replaces one line of a description, keeping its CR LF line ends.
    void ReplaceLine(const QString& key, int index, const QByteArray& content) {
        QList<QByteArray> lines = Bytes(key).split('\n');
        ASSERT_LT(index, lines.size() - 1);  // a line that ends in CR
        lines[index] = content + '\r';
        Write(key, lines.join('\n'));
    }

    BoardSet Set() const { return BoardSet(folder_.path()); }

    // The fault text of a load that must fail.
    QString FaultOfLoad() {
        QString fault;
        const std::optional<LoadedBoardSet> loaded = Set().LoadAndCheck(&fault);
        EXPECT_FALSE(loaded.has_value());
        return fault;
    }

    QTemporaryDir folder_;
};

// The copy itself loads from the plain folder, so every fault below comes from its one change.
TEST_F(BoardSetFolderTest, UnchangedCopyLoads) {
    QString fault;
    const std::optional<LoadedBoardSet> loaded = Set().LoadAndCheck(&fault);
    ASSERT_TRUE(loaded.has_value()) << fault.toStdString();
    EXPECT_EQ(loaded->fieldsNumber, 4);
    EXPECT_EQ(loaded->Background.size(), 4u);
    EXPECT_EQ(Set().ReadDescription(2), BoardSet().ReadDescription(2));
}

// Texts are UTF-8 and come back with every byte, CR included.
TEST_F(BoardSetFolderTest, TextIsDecodedAsUtf8) {
    Write("note", QByteArray("\xd0\x9f\xd0\xbe\xd0\xbb\xd0\xb5\r\n1"));
    EXPECT_EQ(Set().ReadText("note"), QStringLiteral("Поле\r\n1"));
}

// The count decides which boards are read: the boards past it are not needed.
TEST_F(BoardSetFolderTest, CountSmallerThanTheSetReadsTheFirstBoards) {
    Write("fieldsNumber", " 2\r\n");
    Remove("field3");
    Remove("field4specs");
    QString fault;
    const std::optional<LoadedBoardSet> loaded = Set().LoadAndCheck(&fault);
    ASSERT_TRUE(loaded.has_value()) << fault.toStdString();
    EXPECT_EQ(loaded->fieldsNumber, 2);
    ASSERT_EQ(loaded->Background.size(), 2u);
    EXPECT_EQ(loaded->Background[1].size(), QSize(2000, 1125));
}

// Each missing key is named in the fault.
TEST_F(BoardSetFolderTest, MissingKeyIsNamed) {
    for (const QString& key : QStringList{"fieldsNumber", "field3", "rules", "field2specs"}) {
        SetUp();
        Remove(key);
        EXPECT_EQ(FaultOfLoad(), QStringLiteral("Набор полей повреждён: нет ключа «%1».").arg(key));
    }
}

// A count of five asks for a fifth board that the set does not have.
TEST_F(BoardSetFolderTest, CountLargerThanTheSetMissesAKey) {
    Write("fieldsNumber", "5");
    EXPECT_EQ(FaultOfLoad(), QStringLiteral("Набор полей повреждён: нет ключа «field5»."));
}

// The count must be a number from 1 to 255.
TEST_F(BoardSetFolderTest, CountOutsideOneTo255IsRefused) {
    for (const char* count : {"0", "abc", "256", "-1", ""}) {
        Write("fieldsNumber", count);
        EXPECT_EQ(FaultOfLoad(),
                  QStringLiteral("Набор полей повреждён: под ключом «fieldsNumber» записано «%1», "
                                 "а не число от 1 до 255.")
                      .arg(count));
    }
}

// A picture whose bytes do not decode is named, whether it is a board or the rules.
TEST_F(BoardSetFolderTest, PictureThatDoesNotDecodeIsNamed) {
    Write("field2", Bytes("field2").left(600));
    EXPECT_EQ(FaultOfLoad(),
              QStringLiteral("Набор полей повреждён: картинка «field2» не читается."));
    SetUp();
    Write("rules", "not a picture");
    EXPECT_EQ(FaultOfLoad(),
              QStringLiteral("Набор полей повреждён: картинка «rules» не читается."));
}

// A description that breaks a rule is named with the line and the rule.
TEST_F(BoardSetFolderTest, BrokenDescriptionNamesKeyLineAndRule) {
    ReplaceLine("field2specs", 61, "1110");  // point 18 = N - 2 of board 2 with move 3
    EXPECT_EQ(FaultOfLoad(), QStringLiteral("Набор полей повреждён: «field2specs», строка 61: "
                                            "ход 3 с точки 18 ведёт за финиш."));
    SetUp();
    ReplaceLine("field4specs", 1, "0");
    EXPECT_EQ(FaultOfLoad(), QStringLiteral("Набор полей повреждён: «field4specs», строка 1: "
                                            "диаметр фишки 0, а должен быть больше нуля."));
}

// A description one line short of its count of points has no line to name.
TEST_F(BoardSetFolderTest, ShortDescriptionNamesKeyAndRule) {
    QList<QByteArray> lines = Bytes("field3specs").split('\n');
    lines.removeLast();
    Write("field3specs", lines.join('\n'));
    EXPECT_EQ(FaultOfLoad(),
              QStringLiteral("Набор полей повреждён: «field3specs»: строк в описании "
                             "50, а при числе точек 16 их нужно не меньше 51."));
}

}  // namespace
}  // namespace pelunda
