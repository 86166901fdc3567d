// The interface's language: the English translation of every named caption, the switch in the
// menus of both windows between games (at once in both windows, kept in the settings), and its
// refusal during a game. The captions are compared with the translation, never with a phase.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/program.h"
#include "board/board_folder.h"
#include "engine/game.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "support/settings_file.h"
#include "views/board_window.h"
#include "views/captions.h"
#include "views/control_window.h"
#include "views/game_actions.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

// The English translation compiled into the program, installed for one test.
class EnglishTexts {
  public:
    // Installs the translator only when the resource loads. A failed load leaves the captions in
    // Russian, so a test asserts Loaded() first and does not report every caption as wrong.
    EnglishTexts() {
        loaded_ = translator_.load(QStringLiteral(":/i18n/pelunda_en.qm"));
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    // Qt keeps a pointer to the translator, not a copy, so it must be taken out before translator_
    // dies. Removing one that was never installed does nothing, so loaded_ need not be checked.
    ~EnglishTexts() { QCoreApplication::removeTranslator(&translator_); }
    bool Loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

TEST(LanguageTest, EveryNamedCaptionHasAnEnglishText) {
    EnglishTexts english;
    ASSERT_TRUE(english.Loaded());
    for (const Caption* caption : kNamedCaptions) {
        const QString source = QString::fromUtf8(caption->source);
        const QString text = caption->Text();
        EXPECT_FALSE(text.isEmpty()) << source.toStdString();
        // Qt hands back the source text when it finds no translation, so a text equal to its
        // source counts as a missing entry.
        EXPECT_NE(text, source) << "no English text for " << source.toStdString();
        // A caption of two lines keeps two lines: the buttons are sized for them.
        EXPECT_EQ(text.count(u'\n'), source.count(u'\n')) << text.toStdString();
    }
}

TEST(LanguageTest, ColourNamesAndPluralsInEnglish) {
    EnglishTexts english;
    ASSERT_TRUE(english.Loaded());
    // The same index 6 gives two texts: the title goes through the translation, while the name
    // stays Russian under any language.
    EXPECT_EQ(Game::ColourTitle(6), QStringLiteral("Blue"));
    EXPECT_EQ(Game::ColourName(6), QStringLiteral("Синий"));  // as the history stores it
    // The context "pelunda::Game" and the source text together are the key of the lookup. The
    // number n both replaces %n and picks the plural form: 1 gives "1 minute", 5 gives "5
    // minutes".
    const auto extended = [](int n) {
        return QCoreApplication::translate("pelunda::Game", "Игра продлена на %n минут", nullptr,
                                           n);
    };
    EXPECT_EQ(extended(1), QStringLiteral("Game extended by 1 minute"));
    EXPECT_EQ(extended(5), QStringLiteral("Game extended by 5 minutes"));
}

// The board folders' texts come from a translation of their own, shared with the board editor:
// English with the language, Russian again without it.
TEST(LanguageTest, TheBoardFoldersTextsFollowTheLanguage) {
    // A lambda, so that the text is put together anew at each call, in the language applied by
    // then.
    const auto fault = [] {
        return BoardFolderFault(QStringLiteral("/boards/x"), QStringLiteral("why"));
    };
    Translations language(GameTranslationFiles());
    language.Apply(Language::English);
    EXPECT_EQ(fault(), QStringLiteral("The board from the folder “/boards/x” is skipped: why."));
    EXPECT_EQ(Game::ColourTitle(6), QStringLiteral("Blue"));  // the game's own texts too
    language.Apply(Language::Russian);
    EXPECT_EQ(fault(), QStringLiteral("Поле из папки «/boards/x» пропущено: why."));
}

// An unknown code gives nullopt and not a default language; the choice of Russian for it shows in
// TheStoredLanguageAtTheStart.
TEST(LanguageTest, CodesOfTheSettingsFile) {
    EXPECT_EQ(LanguageOfCode(QStringLiteral("en")), Language::English);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("ru")), Language::Russian);
    EXPECT_EQ(LanguageOfCode(QStringLiteral("de")), std::nullopt);
    EXPECT_EQ(LanguageCode(Language::English), QStringLiteral("en"));
}

class LanguageSwitchTest : public AppFixture {
  protected:
    // A switch writes the language to the settings, which outlive the fixture's program. The key
    // is removed so that the next test starts without a stored language;
    // RefusedDuringTheGameWithAReason, for one, expects no key at all.
    void TearDown() override {
        AppFixture::TearDown();
        UserSettings().remove(kLanguageKey);
    }
    // Asks the program directly, without the menu item. The second round of events lets work
    // queued during the first one run before a test reads the captions.
    void Switch() {
        program->SwitchLanguage();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QPushButton* GameButton() { return Button(QStringLiteral("Game_Btn")); }
    QAction* Item() { return program->Actions().Of(CommandId::Language); }
};

TEST_F(LanguageSwitchTest, TheItemIsInTheMenusOfBothWindows) {
    // Both windows must hold the very same QAction, as contains() compares pointers; one change of
    // its text then serves both menus.
    EXPECT_TRUE(board->actions().contains(Item()));
    EXPECT_TRUE(control->actions().contains(Item()));
    EXPECT_EQ(Item()->text(), QStringLiteral("Язык: Русский / English"));
}

// One saved team and no minutes leave only the length to ask for, so the caption differs from the
// one of an untouched set-up, which asks for teams as well.
TEST_F(LanguageSwitchTest, SwitchedInSetUpBothWindowsAtOnceAndKept) {
    Register(0, QStringLiteral("Совы"));
    ASSERT_EQ(GameButton()->text(), kNeedLength.Text());
    // Triggers the item itself, so its connection to the switch is tested too, which Switch()
    // passes by.
    Item()->trigger();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(program->Languages().Current(), Language::English);
    EXPECT_EQ(UserSettings().value(kLanguageKey).toString(), QStringLiteral("en"));
    EXPECT_EQ(GameButton()->text(), QStringLiteral("To start, enter\nthe length"));
    // The literal above pins the English words; this line shows that the button still stands at
    // the same caption, so the switch has not moved the set-up on.
    EXPECT_EQ(GameButton()->text(), kNeedLength.Text());
    EXPECT_EQ(control->windowTitle(), QStringLiteral("Pelunda — host's console"));
    EXPECT_EQ(board->windowTitle(), QStringLiteral("Pelunda — game board"));
    EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->text(), QStringLiteral("Pelunda"));
    EXPECT_EQ(Label(QStringLiteral("Time_Label"))->text(), QStringLiteral("Teams"));
    EXPECT_EQ(Item()->text(), QStringLiteral("Language: Русский / English"));
    // The start works from the English caption as it did from the Russian one.
    SetMinutes(30);
    EXPECT_EQ(GameButton()->text(), QStringLiteral("Start the game"));
    Click(GameButton());
    EXPECT_EQ(game->Phase(), GamePhase::Running);
    EXPECT_EQ(GameButton()->text(), QStringLiteral("End the game"));
}

TEST_F(LanguageSwitchTest, BackToRussianByteForByte) {
    Switch();
    ASSERT_EQ(program->Languages().Current(), Language::English);
    Switch();
    EXPECT_EQ(program->Languages().Current(), Language::Russian);
    // Going back stores "ru" explicitly; the key is not simply dropped.
    EXPECT_EQ(UserSettings().value(kLanguageKey).toString(), QStringLiteral("ru"));
    // The expected texts are literals, because a caption's Text() follows the current language and
    // would agree with the button even if the switch back had failed.
    EXPECT_EQ(GameButton()->text(),
              QString::fromUtf8("Для старта введите\nкоманды и длительность"));
    EXPECT_EQ(board->windowTitle(), QString::fromUtf8("Пелунда — игровое поле"));
    EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->text(), QString::fromUtf8("Пелунда"));
}

TEST_F(LanguageSwitchTest, RefusedDuringTheGameWithAReason) {
    // Each pass builds the program afresh and starts its own game, first running, then paused: a
    // pause still counts as a game.
    for (const bool paused : {false, true}) {
        Build();
        QApplication::processEvents();
        StartWith({0, 1});
        if (paused)
            game->Pause();
        Switch();
        EXPECT_EQ(program->Languages().Current(), Language::Russian) << paused;
        // A refusal must leave the settings untouched as well, or the language would change at the
        // next start.
        EXPECT_FALSE(UserSettings().contains(kLanguageKey)) << paused;
        EXPECT_EQ(GameButton()->text(), kFinishGame.Text()) << paused;
        // Switch() has returned while the notice still exists, so the notice does not block the
        // caller; it is found by its object name among the control window's children.
        auto* notice = control->findChild<QMessageBox*>(QStringLiteral("LanguageRefused_Notice"));
        ASSERT_NE(notice, nullptr) << paused;
        EXPECT_TRUE(notice->text().contains(QString::fromUtf8("между играми")));
        // Deleting the notice also takes it off its parent's list of children, so the window will
        // not delete it a second time.
        delete notice;
    }
}

TEST_F(LanguageSwitchTest, AfterTheGameTheResultsInEnglish) {
    StartWith({0, 1});
    game->End();
    QApplication::processEvents();
    Switch();
    EXPECT_EQ(program->Languages().Current(), Language::English);
    EXPECT_EQ(GameButton()->text(), QStringLiteral("Exit"));
    EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->text(),
              QStringLiteral("The game is over! Thank you all for playing :)"));
    EXPECT_EQ(Label(QStringLiteral("Time_Label"))->text(), QStringLiteral("Results"));
}

TEST_F(LanguageSwitchTest, TheStoredLanguageAtTheStart) {
    // The stored language is read while the program is built, so the key has to be set before
    // Build().
    UserSettings().setValue(kLanguageKey, QStringLiteral("en"));
    Build();
    QApplication::processEvents();
    EXPECT_EQ(program->Languages().Current(), Language::English);
    EXPECT_EQ(GameButton()->text(), QStringLiteral("To start, enter\nteams and length"));
    // The program before this one ran in English, so Russian here also shows that an unknown code
    // does not keep the earlier language.
    UserSettings().setValue(kLanguageKey, QStringLiteral("xx"));
    Build();
    QApplication::processEvents();
    EXPECT_EQ(program->Languages().Current(), Language::Russian);
    EXPECT_EQ(GameButton()->text(), kNeedTeamsAndLength.Text());
}

}  // namespace
}  // namespace pelunda::testing

namespace pelunda::testing {
namespace {

// What the board window's picture box shows now, as a copy.
QImage Shown(BoardWindow* board) {
    // A missing box or picture gives a null image. The deep copy keeps the pixels as they are now,
    // for comparison after later switches have redrawn the box.
    const auto* box = board->findChild<PictureBox*>(QStringLiteral("GameBoard_PictureBox"));
    return box != nullptr && box->Image() != nullptr ? box->Image()->copy() : QImage();
}

TEST_F(LanguageSwitchTest, ThePicturesFollowTheSwitch) {
    const QImage russianBoard = Shown(board);
    ASSERT_FALSE(russianBoard.isNull());
    // Each look at the rules is a pair of toggles, so the board is on show again when the language
    // is switched.
    game->ToggleRules();
    const QImage russianRules = Shown(board);
    game->ToggleRules();

    Switch();
    ASSERT_EQ(program->Languages().Current(), Language::English);
    // The board on show is lettered again: the same size, its plates changed, little else.
    const QImage englishBoard = Shown(board);
    // Images of different sizes count as unequal, so the size is settled first; otherwise the next
    // check could pass without any new lettering.
    ASSERT_EQ(englishBoard.size(), russianBoard.size());
    // QImage also treats different pixel formats as unequal. With both sides in RGB32, a
    // difference can only come from the colours.
    EXPECT_NE(englishBoard.convertToFormat(QImage::Format_RGB32),
              russianBoard.convertToFormat(QImage::Format_RGB32));
    game->ToggleRules();
    EXPECT_NE(Shown(board), russianRules);
    game->ToggleRules();

    Switch();
    // Back in Russian the board must match the first picture pixel for pixel, so nothing of the
    // English lettering may remain.
    EXPECT_EQ(Shown(board).convertToFormat(QImage::Format_RGB32),
              russianBoard.convertToFormat(QImage::Format_RGB32));
    game->ToggleRules();
    EXPECT_EQ(Shown(board), russianRules);
}

}  // namespace
}  // namespace pelunda::testing
