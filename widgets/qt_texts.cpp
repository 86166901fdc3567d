/*
 * Loads Qt's Russian base translation and finds an existing folder for file dialogs to open in.
 */
#include "widgets/qt_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace pelunda {

std::unique_ptr<QTranslator> InstallQtRussianTexts() {
    auto texts = std::make_unique<QTranslator>();
    if (!texts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    // The application does not take ownership: destroying the translator removes its texts again,
    // so the caller holds on to it.
    QCoreApplication::installTranslator(texts.get());
    return texts;
}

QString DialogStartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

}  // namespace pelunda
