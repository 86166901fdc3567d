// The CSV files: a byte order mark, a header, one team a record, fields quoted only where they
// must be, and every name read back unchanged by an RFC 4180 reader.

#include <gtest/gtest.h>

#include "history/results_csv.h"
#include "history/tricky_names.h"
#include "support/csv_reader.h"

namespace pelunda::testing {
namespace {

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toUtf8().replace("\n", "\\n").replace("\r", "\\r").constData() << '"';
}

// Makes one team for each name, in list order, and the expected records lean on the index: the
// first team gets point 21 and place 1, the second point 20 and place 2.
GameResult GameWithNames(const QStringList& names) {
    GameResult game;
    game.startedAt = QDateTime(QDate(2026, 12, 20), QTime(9, 5));
    game.endedAt = game.startedAt.addSecs(45 * 60);
    game.board = 2;
    game.minutes = 45;
    // The history file shows these seconds as "45:00", since 2700 is 45 * 60.
    game.secondsPlayed = 2700;
    for (int i = 0; i < names.size(); ++i) {
        TeamResult team;
        team.slot = i;
        team.name = names[i];
        team.colourName = QStringLiteral("Синий");
        team.colour = QColor(0, 0, 255);
        team.finalPoint = 21 - i;
        team.place = i + 1;
        // Only the first team gets a finish time: 754 seconds is 12 * 60 + 34, so "12:34" in the
        // file. The others leave it unset, which must come out as an empty field.
        if (i == 0)
            team.finishedAfterSeconds = 754;
        game.teams.push_back(team);
    }
    return game;
}

// Two rules meet here. A text that starts with =, +, -, @, a tab or a carriage return gets a
// leading apostrophe, even "-2", while "a=b" stays as it is. Quotes go around a field holding a
// comma, a quote or a line break, and inner quotes are doubled. "\rCR" needs both, and its
// apostrophe lands inside the quotes.
TEST(CsvFieldTest, QuotesOnlyWhatMustBeQuoted) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Совы", "Совы"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"semi;colon", "semi;colon"},
        {" spaced ", " spaced "},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "\"'\rCR\""},
        {"a=b", "a=b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
    // A null string still takes its place as an empty field, so the record ends in a comma.
    // CsvRecord adds no line ending.
    EXPECT_EQ(CsvRecord({QStringLiteral("a"), QStringLiteral("b,c"), QString()}),
              QStringLiteral("a,\"b,c\","));
}

TEST(ResultsCsvTest, OneGameHasAByteOrderMarkAHeaderAndOneTeamARecord) {
    const QByteArray bytes =
        GameResultsCsv(GameWithNames({QStringLiteral("Совы"), QStringLiteral("Лисы")}));
    // The mark and the final line ending are checked on the raw bytes, before the reader splits
    // them into records.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const std::vector<QStringList> records = ReadCsv(bytes);
    // The header and two teams. It must hold before the records are indexed below.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (QStringList{QStringLiteral("Место"), QStringLiteral("Команда"),
                                       QStringLiteral("Цвет"), QStringLiteral("Точка"),
                                       QStringLiteral("Финиш через")}));
    EXPECT_EQ(records[1],
              (QStringList{QStringLiteral("1"), QStringLiteral("Совы"), QStringLiteral("Синий"),
                           QStringLiteral("21"), QStringLiteral("12:34")}));
    EXPECT_EQ(records[2], (QStringList{QStringLiteral("2"), QStringLiteral("Лисы"),
                                       QStringLiteral("Синий"), QStringLiteral("20"), QString()}));
}

// A name as the files hold it: as typed, but for the one tricky name that a spreadsheet would
// run as a formula, which keeps a leading quote.
QString AsWritten(const QString& name) {
    // A new tricky name that starts with one of the characters CsvField guards against needs its
    // written form here too.
    return name == QStringLiteral("=1+2") ? QStringLiteral("'=1+2") : name;
}

TEST(ResultsCsvTest, TrickyNamesSurviveBothFilesUnchanged) {
    const QStringList names = TrickyNames();
    const GameResult game = GameWithNames(names);
    const std::vector<QStringList> one = ReadCsv(GameResultsCsv(game));
    // The extra record is the header, so the team of names[i] stands at i + 1. A name that broke
    // its record in two would change this count.
    ASSERT_EQ(one.size(), static_cast<size_t>(names.size()) + 1);
    for (int i = 0; i < names.size(); ++i) {
        ASSERT_EQ(one[static_cast<size_t>(i) + 1].size(), 5) << i;
        EXPECT_EQ(one[static_cast<size_t>(i) + 1][1], AsWritten(names[i])) << i;
    }

    // The second game holds names[2] alone, so the list needs at least three names. Its single
    // team must be the last record, after all those of the first game.
    const std::vector<QStringList> all =
        ReadCsv(HistoryCsv({StoredGame{2, game}, StoredGame{1, GameWithNames({names[2]})}}));
    ASSERT_EQ(all.size(), static_cast<size_t>(names.size()) + 2);
    EXPECT_EQ(all[0].size(), 9);
    for (int i = 0; i < names.size(); ++i) {
        const QStringList& record = all[static_cast<size_t>(i) + 1];
        ASSERT_EQ(record.size(), 9) << i;
        EXPECT_EQ(record[0], QStringLiteral("2026-12-20 09:05"));
        EXPECT_EQ(record[1], QStringLiteral("2"));
        EXPECT_EQ(record[2], QStringLiteral("45"));
        EXPECT_EQ(record[3], QStringLiteral("45:00"));
        EXPECT_EQ(record[5], AsWritten(names[i])) << i;
    }
    EXPECT_EQ(all.back()[5], AsWritten(names[2]));
}

}  // namespace
}  // namespace pelunda::testing
