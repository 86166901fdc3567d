// Texts cut to their room: at their end with "…", never on both sides; in a message the names in
// «» are shortened first so that the message's own words stay whole.

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

#include "render/text_elision.h"

namespace pelunda::testing {
namespace {

const QChar kEllipsis(0x2026);

QFontMetrics Metrics() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return QFontMetrics(font);
}

TEST(ElideMessage, ShortensTheNameAndKeepsTheMessagesWords) {
    // A team message too wide for its line keeps its words; the name inside the quotes ends
    // with "…", and the result fits.
    const QFontMetrics metrics = Metrics();
    const QString name = QStringLiteral("Очень длинное название команды из пятой школы");
    const QString text = QStringLiteral("Команда «%1» вырывается вперед!").arg(name);
    for (int width : {450, 520, 600, 700}) {
        SCOPED_TRACE(width);
        const QString shown = ElideMessage(metrics, text, width);
        EXPECT_LE(metrics.horizontalAdvance(shown), width);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Команда «Оч"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("…» вырывается вперед!"))) << shown.toStdString();
        // As long as the room allows: one more letter of the name would not fit.
        const qsizetype kept = shown.indexOf(kEllipsis) - shown.indexOf(QChar(0x00AB)) - 1;
        const QString longer =
            QStringLiteral("Команда «%1…» вырывается вперед!").arg(name.left(kept + 1));
        EXPECT_GT(metrics.horizontalAdvance(longer), width);
    }
}

TEST(ElideMessage, LeavesFittingTextsAndCutsOthersAtTheirEnd) {
    // What fits stays; a text without quotes, or one whose words alone are too wide, is cut at
    // its end; two names are shortened alike.
    const QFontMetrics metrics = Metrics();
    const QString fits = QStringLiteral("Команда «Совы» финишировала!");
    EXPECT_EQ(ElideMessage(metrics, fits, 1000), fits);

    const QString plain = QStringLiteral("Сдайте решения задач ведущему до конца урока");
    const QString cut = ElideMessage(metrics, plain, 200);
    EXPECT_TRUE(cut.endsWith(kEllipsis));
    EXPECT_TRUE(plain.startsWith(cut.chopped(1)));

    const QString tight = QStringLiteral("Команда «Совы» вырывается вперед!");
    const QString tightCut = ElideMessage(metrics, tight, 120);
    EXPECT_TRUE(tightCut.startsWith(QStringLiteral("Команда"))) << tightCut.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(tightCut), 120);

    const QString two = QStringLiteral(
        "Команды «Первая длинная команда» и «Вторая длинная "
        "команда» делят лидерство!");
    const QString twoCut = ElideMessage(metrics, two, 520);
    EXPECT_EQ(twoCut.count(kEllipsis), 2) << twoCut.toStdString();
    EXPECT_TRUE(twoCut.endsWith(QStringLiteral("» делят лидерство!")));
    EXPECT_LE(metrics.horizontalAdvance(twoCut), 520);
}

// Whether every « of the text has its », in order.
bool QuotesPaired(const QString& text) {
    int depth = 0;
    for (QChar c : text) {
        if (c == QChar(0x00AB))
            ++depth;
        else if (c == QChar(0x00BB) && --depth < 0)
            return false;
    }
    return depth == 0;
}

TEST(ElideMessage, ANameIsShortenedInsideTheMessagesOwnQuotesWhateverQuotesItHolds) {
    // A class's 7 «Б», "" and '' quotes, brackets, a lone « or »: the name is cut inside the
    // message's outer «», the message's words stay whole, the result fits, and every « the
    // result shows is closed where a name's own quotes were paired.
    const QFontMetrics metrics = Metrics();
    struct Case {
        const char* name;
        bool ownQuotesPaired;
    };
    const Case cases[] = {
        {"Непобедимые знатоки математики 7 «Б» класса", true},
        {"«Непобедимые» знатоки математики седьмого класса", true},
        {"Знатоки математики седьмого «Б» и восьмого «В»", true},
        {"Знатоки «очень «вложенной» математики» седьмого класса", true},
        {"Непобедимые знатоки математики 7 \"Б\" класса", true},
        {"Непобедимые знатоки математики 7 'Б' класса школы", true},
        {"Непобедимые знатоки (математики) [7 Б] класса {школы}", true},
        {"Непобедимые знатоки математики 7 «Б класса школы", false},
        {"Непобедимые знатоки математики 7 Б» класса школы", false},
    };
    const QString tail = QStringLiteral("» взорвалась на бомбе!");
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString text = QStringLiteral("Команда «") + name + tail;
        for (int width : {420, 480, 560, 640}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width));
            const QString shown = ElideMessage(metrics, text, width);
            EXPECT_LE(metrics.horizontalAdvance(shown), width) << shown.toStdString();
            const QString head = QStringLiteral("Команда «");
            ASSERT_TRUE(shown.startsWith(head)) << shown.toStdString();
            ASSERT_TRUE(shown.endsWith(tail)) << shown.toStdString();
            // The name as shown: a beginning of its own, at least a letter, then "…", then any
            // of its own quotes that the cut would have left open, closed.
            QString kept = shown.mid(head.size(), shown.size() - head.size() - tail.size());
            while (kept.endsWith(QChar(0x00BB)))
                kept.chop(1);
            ASSERT_TRUE(kept.endsWith(kEllipsis)) << shown.toStdString();
            kept.chop(1);
            EXPECT_TRUE(name.startsWith(kept)) << shown.toStdString();
            EXPECT_FALSE(kept.remove(QChar(0x00AB)).trimmed().isEmpty()) << shown.toStdString();
            if (c.ownQuotesPaired) {
                EXPECT_TRUE(QuotesPaired(shown)) << shown.toStdString();
            }
        }
    }
}

TEST(WrapFirstLineOnTwo, ANameTakesTwoLinesBeforeItIsCut) {
    // Between words where it can, inside a word too long for a line; the place line whole.
    const QFontMetrics metrics = Metrics();
    struct Case {
        const char* text;
        int width;
        int lines;
        bool cut;
    };
    const Case cases[] = {
        {"Совы\n1 место", 200, 2, false},
        {"Команда юных исследователей\n2 место", 200, 3, false},
        {"Команда юных исследователей космоса из пятой школы\n3 место", 200, 3, true},
        {"Сверхдлинноеназваниебезпробелов\n4 место", 260, 3, false},
        {"Сверхдлинноеназваниебезпробеловсовсемоченьдлинное", 150, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString shown = WrapFirstLineOnTwo(metrics, text, c.width);
        const QStringList lines = shown.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), c.lines) << shown.toStdString();
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), c.width) << line.toStdString();
        }
        EXPECT_EQ(shown.contains(kEllipsis), c.cut) << shown.toStdString();
        if (text.contains(QLatin1Char('\n'))) {
            EXPECT_EQ(lines.back(), text.section(QLatin1Char('\n'), 1));
        }
        // The name's letters in order, spaces at the breaks aside.
        QString name =
            lines.mid(0, text.contains(QLatin1Char('\n')) ? lines.size() - 1 : lines.size())
                .join(QString());
        name.remove(kEllipsis);
        EXPECT_TRUE(text.section(QLatin1Char('\n'), 0, 0)
                        .remove(QLatin1Char(' '))
                        .startsWith(name.remove(QLatin1Char(' '))))
            << shown.toStdString();
    }
}

TEST(ElideLines, CutsEachLineAtItsOwnEnd) {
    // A name and its place: the long name line ends with "…", the place line stays whole.
    const QFontMetrics metrics = Metrics();
    const QString text = QStringLiteral("Очень длинное название команды\n1 место");
    const QStringList lines = ElideLines(metrics, text, 150).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(kEllipsis));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Оч")));
    EXPECT_LE(metrics.horizontalAdvance(lines[0]), 150);
    EXPECT_EQ(lines[1], QStringLiteral("1 место"));
    EXPECT_EQ(ElideLines(metrics, QStringLiteral("Совы"), 150), QStringLiteral("Совы"));
}

}  // namespace
}  // namespace pelunda::testing
