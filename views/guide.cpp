/*
 * Finds the host's guide on the disk and hands it to an opener given by the caller. The candidates
 * are tried in order of preference, and a missing file and a failed opening both end in a warning
 * box that does not hold up the game.
 */
#include "views/guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "views/captions.h"
#include "widgets/show_above.h"

namespace pelunda {

QStringList GuideCandidates(const QString& programFolder, Language language) {
    QStringList names{QStringLiteral("guide.html")};
    if (language == Language::English)
        names.prepend(QStringLiteral("guide.en.html"));
    QStringList candidates;
    for (const QString& name : names) {
        const QString inDocs = QStringLiteral("share/doc/pelunda/") + name;
        for (const QString& path :
             {QDir::cleanPath(programFolder + QStringLiteral("/../") + inDocs),
              QStringLiteral("/usr/") + inDocs}) {
            // For a program in /usr/bin the first path cleans to
            // /usr/share/doc/pelunda/guide.html, which is also the second, so it is listed once.
            if (!candidates.contains(path))
                candidates.append(path);
        }
    }
    return candidates;
}

QString FindGuide(const QStringList& candidates) {
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool OpenGuide(const QStringList& candidates, const std::function<bool(const QUrl&)>& open,
               QWidget* window) {
    const QString path = FindGuide(candidates);
    if (!path.isEmpty() && open(QUrl::fromLocalFile(path)))
        return true;
    // With nothing found the box names the most preferred path; value(0) gives an empty text when
    // the list is empty.
    const QString text =
        path.isEmpty() ? QCoreApplication::translate(
                             "pelunda::Guide", "Памятка ведущему не установлена (нет файла %1).")
                             .arg(candidates.value(0))
                       : QCoreApplication::translate(
                             "pelunda::Guide", "Памятку ведущему %1 не удалось открыть в браузере.")
                             .arg(path);
    auto* box = new QMessageBox(QMessageBox::Warning, kProgramName, text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("Guide_Box"));
    // Nobody keeps a pointer to the box, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    ShowAbove(box, window);
    return false;
}

}  // namespace pelunda
