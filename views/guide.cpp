#include "views/guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "views/captions.h"
#include "widgets/show_above.h"

namespace pelunda {

namespace {
const QString kGuideInDocs = QStringLiteral("share/doc/pelunda/guide.html");
}  // namespace

QStringList GuideCandidates(const QString& programFolder) {
    QStringList candidates{QDir::cleanPath(programFolder + QStringLiteral("/../") + kGuideInDocs)};
    const QString system = QStringLiteral("/usr/") + kGuideInDocs;
    if (!candidates.contains(system))
        candidates.append(system);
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
    const QString text =
        path.isEmpty() ? QCoreApplication::translate(
                             "pelunda::Guide", "Памятка ведущему не установлена (нет файла %1).")
                             .arg(candidates.value(0))
                       : QCoreApplication::translate(
                             "pelunda::Guide", "Памятку ведущему %1 не удалось открыть в браузере.")
                             .arg(path);
    auto* box = new QMessageBox(QMessageBox::Warning, kProgramName, text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("Guide_Box"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    ShowAbove(box, window);
    return false;
}

}  // namespace pelunda
