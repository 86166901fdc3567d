// F1's key list: its text, made from the table of commands, is the one the host has always
// read, in Russian and in English; and the list and the keys the windows really take agree both
// ways: every shortcut of either window has its line, and every key the list names is bound, so
// a key added later cannot be left out of the list nor a line outlive its key.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

#include "app/program.h"
#include "settings/language.h"
#include "support/test_support.h"

namespace pelunda::testing {
namespace {

const QString kRussianList = QStringLiteral(
    "Клавиши ведущего\n\n"
    "F1 — этот список (Esc — закрыть)\n"
    "Shift+F1 — памятка ведущему (справка)\n"
    "F2 — правила игры или игровое поле\n"
    "F3 — пауза или продолжение игры\n"
    "F4 — закончить игру\n"
    "F5 — добавить время, F6 — отнять время\n"
    "(на минуты пульта, на одну минуту, если там 0)\n"
    "F7 — окно игры на следующий экран\n"
    "F8 — звук выключить или включить\n"
    "F9 — вид для задних рядов (крупные названия, номера команд)\n"
    "F10 — пульт с телефона (включить или выключить)\n"
    "F11 — полноэкранный режим окна игры\n"
    "F12 — скрыть или показать пульт\n"
    "Ctrl+Z — отменить последний ход\n"
    "Ctrl+S — сохранить результаты\n"
    "Ctrl+H — история результатов\n"
    "Ctrl+N — новая игра с теми же командами (после результатов)\n\n"
    "1 … 9, 0 — выбрать команду (0 — десятая)\n"
    "затем 1 … 4 — ход, «-» — шаг назад\n"
    "Esc — отменить выбор");

const QString kEnglishList = QStringLiteral(
    "Host keys\n\n"
    "F1 — this list (Esc — close)\n"
    "Shift+F1 — the host's guide (help)\n"
    "F2 — the rules or the board\n"
    "F3 — pause or resume the game\n"
    "F4 — end the game\n"
    "F5 — add time, F6 — take away time\n"
    "(the console's minutes, one minute if it shows 0)\n"
    "F7 — game board to the next screen\n"
    "F8 — sound off or on\n"
    "F9 — view for the back rows (large names, team numbers)\n"
    "F10 — phone remote (on or off)\n"
    "F11 — the game window full screen\n"
    "F12 — hide or show the console\n"
    "Ctrl+Z — undo the last move\n"
    "Ctrl+S — save the results\n"
    "Ctrl+H — results history\n"
    "Ctrl+N — new game with the same teams (after the results)\n\n"
    "1 … 9, 0 — choose a team (0 — the tenth)\n"
    "then 1 … 4 — a move, “-” — a step back\n"
    "Esc — drop the choice");

class KeyList : public MainFixture {
  protected:
    QString ListText() { return Find<QLabel>(board, QStringLiteral("KeyList_Label"))->text(); }
    // Every key bound in either window, as the list writes keys ("F5", "Ctrl+Z", "Shift+F1"):
    // the shortcuts of the actions that a widget of either window holds.
    QSet<QString> BoundKeys() {
        QSet<QString> keys;
        for (QAction* action : board->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty())
                continue;
            for (QObject* holder : action->associatedObjects()) {
                auto* widget = qobject_cast<QWidget*>(holder);
                if (widget != nullptr && (widget->window() == board || widget->window() == control))
                    keys.insert(action->shortcut().toString(QKeySequence::PortableText));
            }
        }
        return keys;
    }
    // The keys the list names at the start of a line or after a comma, before its dash.
    QSet<QString> ListedKeys() {
        static const QRegularExpression key(
            QStringLiteral("(?:^|\\n|, )((?:Ctrl\\+|Shift\\+)*(?:F\\d+|[A-Z])) — "));
        QSet<QString> keys;
        for (const QRegularExpressionMatch& match : key.globalMatch(ListText()))
            keys.insert(match.captured(1));
        return keys;
    }
};

// Rule: the list reads as it always has, line for line, in both languages.
TEST_F(KeyList, TheListIsTheHostsListInBothLanguages) {
    EXPECT_EQ(ListText(), kRussianList);
    program->Languages().Apply(Language::English);
    QApplication::processEvents();  // the windows hear of the change from the event loop
    EXPECT_EQ(ListText(), kEnglishList);
    program->Languages().Apply(Language::Russian);
    QApplication::processEvents();
    EXPECT_EQ(ListText(), kRussianList);
}

// Rule: each bound key has its line in the list.
TEST_F(KeyList, EveryBoundKeyIsListed) {
    const QSet<QString> bound = BoundKeys();
    // The keys the host reaches the game by, at the least.
    for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11",
                            "F12", "Shift+F1", "Ctrl+Z", "Ctrl+S", "Ctrl+H", "Ctrl+N"})
        EXPECT_TRUE(bound.contains(QString::fromLatin1(key))) << key << " is bound to nothing";
    const QSet<QString> listed = ListedKeys();
    for (const QString& key : bound)
        EXPECT_TRUE(listed.contains(key)) << key.toStdString() << " is missing from the key list";
}

// Rule: each key the list names is bound in both windows' reach.
TEST_F(KeyList, EveryListedKeyIsBound) {
    const QSet<QString> bound = BoundKeys();
    const QSet<QString> listed = ListedKeys();
    EXPECT_GE(listed.size(), 16);
    for (const QString& key : listed)
        EXPECT_TRUE(bound.contains(key)) << key.toStdString() << " is listed but bound to nothing";
}

// Rule: the lines of a second round with the same teams and of the phone remote.
TEST_F(KeyList, TheNewGameAndTheRemoteAreInTheList) {
    EXPECT_TRUE(ListText().contains(
        QStringLiteral("Ctrl+N — новая игра с теми же командами (после результатов)")));
    EXPECT_TRUE(ListText().contains(QStringLiteral("F10 — пульт с телефона")));
}

}  // namespace
}  // namespace pelunda::testing
