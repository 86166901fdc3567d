// Qt's own texts speak Russian like the rest of the program, and a file dialog opens in the
// user's documents or home folder, never in the folder the program was started from.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "widgets/qt_texts.h"

namespace pelunda::testing {
namespace {

TEST(QtTexts, QtsOwnDialogTextsAreRussianWhileTheTranslatorLives) {
    // The standard buttons and the file dialog's words, as the host sees them in the dialogs.
    struct Case {
        const char* context;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"QPlatformTheme", "Cancel", "Отмена"},
        {"QPlatformTheme", "Save", "Сохранить"},
        {"QFileDialog", "File &name:", "&Имя файла:"},
    };
    {
        const std::unique_ptr<QTranslator> texts = InstallQtRussianTexts();
        ASSERT_NE(texts, nullptr) << "no qtbase_ru in Qt's translations folder";
        for (const Case& c : cases) {
            EXPECT_EQ(QCoreApplication::translate(c.context, c.english),
                      QString::fromUtf8(c.russian))
                << c.english;
        }
    }
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english), QString::fromUtf8(c.english));
}

TEST(QtTexts, FileDialogsStartInTheDocumentsFolderOrTheHomeFolder) {
    // A home without a documents folder gives the home folder; once it exists, the documents.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    EXPECT_EQ(QDir(DialogStartFolder()), QDir(home.path()));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(QDir(DialogStartFolder()), QDir(home.path() + QStringLiteral("/Documents")));
    EXPECT_NE(QDir(DialogStartFolder()), QDir::current());
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace
}  // namespace pelunda::testing
