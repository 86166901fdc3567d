// The editor's language: chosen from the game's settings file, Russian without it; in English
// every menu, button and check text comes from the embedded translation.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

#include "board/board_folder.h"
#include "editor/board_document.h"
#include "editor/editor_language.h"
#include "editor/editor_window.h"
#include "settings/settings.h"
#include "support/settings_file.h"

namespace pelunda {
namespace {

// Checks how the stored language key becomes an interface language, and how that language reaches
// the texts of windows, messages and packaged pictures. The fixture's tests write the real
// settings file of the test user, so the key is removed after each of them and cannot leak into
// the next. The translation tests bypass the settings and pass the language in directly. There the
// translators must be installed before a window is built and kept alive while its texts are read.
// The last test compares a relettered board with the packaged one it was copied from.
class EditorLanguageSetting : public ::testing::Test {
  protected:
    void TearDown() override {
        QSettings settings = UserSettings();
        settings.remove(QStringLiteral("language"));
    }
};

TEST_F(EditorLanguageSetting, TheGamesSettingChoosesTheLanguage) {
    // Only the exact value "en" gives English; an unknown code, an empty value and even "EN-GB"
    // fall back to Russian.
    const struct {
        const char* value;  // nullptr: no key at all
        Language expected;
    } cases[] = {{nullptr, Language::Russian}, {"ru", Language::Russian},
                 {"en", Language::English},    {"de", Language::Russian},
                 {"", Language::Russian},      {"EN-GB", Language::Russian}};
    for (const auto& c : cases) {
        {
            // The inner block ends this object before Settings reads the key, as its destructor
            // writes out pending changes.
            QSettings settings = UserSettings();
            // A missing key and an empty one are separate cases, so null removes the key instead
            // of storing an empty text.
            if (c.value == nullptr)
                settings.remove(QStringLiteral("language"));
            else
                settings.setValue(QStringLiteral("language"), QString::fromUtf8(c.value));
        }
        EXPECT_EQ(Settings().InterfaceLanguage(), c.expected) << (c.value ? c.value : "(no key)");
    }
}

TEST_F(EditorLanguageSetting, TheKeyIsInTheGeneralGroupOfTheGamesFile) {
    QSettings settings = UserSettings();
    const QString file = settings.fileName();
    EXPECT_TRUE(file.endsWith(QStringLiteral("/pelunda/pelunda.conf"))) << qPrintable(file);
    settings.setValue(QStringLiteral("language"), QStringLiteral("en"));
    // The file is read raw below, past QSettings, so the change has to be on disk by then.
    settings.sync();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The match wants the key directly under the group header; another key of that group written
    // before it would break the test.
    EXPECT_TRUE(written.readAll().contains("[General]\nlanguage=en"));
}

// Titles come back with their "&" mnemonic marks, so the expected texts carry them too.
QStringList MenuTitles(const EditorWindow& window) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// A button that is not found gives an empty text, so the comparison fails with a readable message
// instead of a crash.
QString ButtonText(const EditorWindow& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    return button != nullptr ? button->text() : QString();
}

TEST(EditorTranslation, EnglishComesFromTheEmbeddedTranslation) {
    {
        // English lasts as long as this object: it goes at the end of the block, and the window
        // built after that shows Russian again.
        const auto translators = InstallEditorTranslations(Language::English);
        EditorWindow window;
        EXPECT_EQ(MenuTitles(window), (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                                   QStringLiteral("&View")}));
        // The zoom items, the first three of the view menu.
        const QList<QAction*> view = window.menuBar()->actions().value(2)->menu()->actions();
        // Stops the test before the three indexed reads if the menu is shorter; further items are
        // allowed.
        ASSERT_GE(view.size(), 3);
        EXPECT_EQ((QStringList{view[0]->text(), view[1]->text(), view[2]->text()}),
                  (QStringList{QStringLiteral("Zoom In"), QStringLiteral("Zoom Out"),
                               QStringLiteral("Whole Picture")}));
        EXPECT_EQ(ButtonText(window, "Bomb_Btn"), QStringLiteral("Make a bomb (Ctrl+B)"));
        EXPECT_EQ(ButtonText(window, "TryInGame_Btn"), QStringLiteral("Try in the game (F5)"));
        // The board folders' texts, from the translation the game shares.
        EXPECT_EQ(BoardFolderFault(QStringLiteral("/boards/x"), QStringLiteral("why")),
                  QStringLiteral("The board from the folder “/boards/x” is skipped: why."));
    }
    EditorWindow russian;
    EXPECT_EQ(MenuTitles(russian), (QStringList{QStringLiteral("&Файл"), QStringLiteral("&Правка"),
                                                QStringLiteral("&Вид")}));
    EXPECT_EQ(ButtonText(russian, "Bomb_Btn"), QStringLiteral("Сделать бомбой (Ctrl+B)"));
}

// The Russian texts are the source strings themselves, so they must come out unchanged after the
// install call.
TEST(EditorTranslation, RussianNeedsNoTranslationOfItsOwn) {
    const auto translators = InstallEditorTranslations(Language::Russian);
    EditorWindow window;
    EXPECT_EQ(ButtonText(window, "TryInGame_Btn"), QStringLiteral("Проверить в игре (F5)"));
    EXPECT_EQ(BoardFolderFault(QStringLiteral("/boards/x"), QStringLiteral("why")),
              QStringLiteral("Поле из папки «/boards/x» пропущено: why."));
}

// A packaged board opened as a model gets the plates the game shows in the language; what is
// saved (the picture's bytes) is that picture.
TEST(EditorTranslation, APackagedBoardOpensWithThePlatesInTheLanguage) {
    QString fault;
    const auto fonts = LoadPictureFonts(&fault);
    // Both results are dereferenced later, so a failed load ends the test here and prints the
    // reason.
    ASSERT_TRUE(fonts) << qPrintable(fault);
    const std::optional<BoardDocument> packaged = OpenPackagedBoard(2, &fault);
    ASSERT_TRUE(packaged) << qPrintable(fault);
    for (const Language language : {Language::Russian, Language::English}) {
        // A fresh copy each round, because the lettering changes the document in place and the
        // packaged one stays the reference.
        BoardDocument document = *packaged;
        LetterPackagedPlates(document, 2, language, *fonts);
        const bool english = language == Language::English;
        // Equality is expected for Russian and a difference for English: the packaged picture
        // already has Russian plates, and only English redraws them.
        EXPECT_EQ(document.picture == packaged->picture, !english);
        EXPECT_EQ(document.pictureBytes == packaged->pictureBytes, !english);
        // The bytes must decode to the picture on show, so both have to change together.
        // Converting both sides to one pixel format keeps a format difference from the decoder out
        // of the comparison.
        EXPECT_EQ(QImage::fromData(document.pictureBytes).convertToFormat(QImage::Format_ARGB32),
                  document.picture.convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
}  // namespace pelunda
