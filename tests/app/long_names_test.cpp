// Long team names on every label: cut at their end with "…" where they do not fit, never on
// both sides, and the message line keeps a team message's own words.

#include <QLabel>

#include "app_fixture.h"
#include "widgets/border_label.h"
#include "widgets/elided_label.h"

namespace pelunda::testing {
namespace {

const QChar kEllipsis(0x2026);
const QString kLongName =
    QStringLiteral("Очень длинное название команды юных математиков пятой школы");

class LongNames : public AppFixture {};

TEST_F(LongNames, BoardAndPanelLabelsEndTheNameWithAnEllipsis) {
    // The result label (inside its frame) and the panel's name label show the start of the
    // name and "…" at the end, within their width.
    Register(3, kLongName);
    StartWith({5});
    LayOutTables();
    auto* result = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_3"));
    const QString onBoard = result->ShownText();
    EXPECT_TRUE(onBoard.endsWith(kEllipsis)) << onBoard.toStdString();
    EXPECT_TRUE(kLongName.startsWith(onBoard.chopped(1)));
    EXPECT_LE(result->fontMetrics().horizontalAdvance(onBoard),
              result->width() - 2 * result->PaintedBorderWidth());

    auto* panel = Find<ElidedLabel>(board, QStringLiteral("Teams_Label_3"));
    const QString onPanel = panel->ShownText();
    EXPECT_TRUE(onPanel.endsWith(kEllipsis)) << onPanel.toStdString();
    EXPECT_TRUE(kLongName.startsWith(onPanel.chopped(1)));
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(onPanel), panel->contentsRect().width());

    // A short name is shown whole.
    EXPECT_EQ(Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_5"))->ShownText(),
              QStringLiteral("Команда 5"));
}

TEST_F(LongNames, CutNameFillsTheRoomFromTheFrameOn) {
    // Cut at its end only: the painted name begins right inside the frame's left edge and takes
    // the room up to the right one, as a name cut on both sides would not.
    Register(6, kLongName);
    auto* result = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_6"));
    const int frame = result->PaintedBorderWidth();
    const int room = result->width() - 2 * frame;
    const QString shown = result->ShownText();
    const int textWidth = result->fontMetrics().horizontalAdvance(shown);
    EXPECT_LE(textWidth, room);
    EXPECT_GE(textWidth, room - result->fontMetrics().horizontalAdvance(QStringLiteral("ММ")));
    // White text pixels close to the frame on the left.
    const QImage image = result->grab().toImage();
    int firstTextColumn = image.width();
    for (int x = frame; x < image.width() - frame && firstTextColumn == image.width(); ++x) {
        for (int y = frame; y < image.height() - frame; ++y) {
            if (qGray(image.pixel(x, y)) > 200) {
                firstTextColumn = x;
                break;
            }
        }
    }
    EXPECT_LE(firstTextColumn, frame + (room - textWidth) / 2 + 4);
}

TEST_F(LongNames, MessageLineKeepsTheMessagesWords) {
    // A team with a long name takes the lead alone: its name is cut inside the quotes and
    // "вырывается вперед!" stays whole on the line.
    Register(3, kLongName);
    StartWith({5});
    Click(TeamButton(3, 2));
    RunAnimation();
    auto* line = Find<ElidedLabel>(board, QStringLiteral("Notification_Label"));
    ASSERT_EQ(line->text(), QStringLiteral("Команда «%1» вырывается вперед!").arg(kLongName));
    const QString shown = line->ShownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Команда «Оч"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…» вырывается вперед!"))) << shown.toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width());
}

}  // namespace
}  // namespace pelunda::testing
