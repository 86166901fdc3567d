// F1's key list and the keys the windows really take agree both ways: every shortcut of either
// window (the game's actions, the sound and the results, the host's window and the list itself)
// has its line, and every key the list names is bound, so a key added later cannot be left out
// of the list nor a line outlive its key.

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>

#include "support/test_support.h"

namespace pelunda::testing {
namespace {

class KeyList : public MainFixture {
  protected:
    QString ListText() { return Find<QLabel>(board, QStringLiteral("KeyList_Label"))->text(); }
    // Every key bound in either window, as the list writes keys ("F5", "Ctrl+Z", "Shift+F1").
    QSet<QString> BoundKeys() {
        QSet<QString> keys;
        const auto add = [&keys](const QKeySequence& sequence) {
            if (!sequence.isEmpty())
                keys.insert(sequence.toString(QKeySequence::PortableText));
        };
        for (QWidget* window : {static_cast<QWidget*>(board), static_cast<QWidget*>(control)}) {
            for (QShortcut* shortcut : window->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
                add(shortcut->key());
            for (QAction* action : window->actions())
                add(action->shortcut());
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
