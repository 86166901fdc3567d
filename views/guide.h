#pragma once
// The host's guide as the package installs it: an HTML page with its pictures, opened in the
// desktop's browser from the program's "Справка".

#include <QString>
#include <QStringList>
#include <functional>

#include "settings/language.h"

class QUrl;
class QWidget;

namespace pelunda {

// Where the guide may be, in order: beside the program's own install prefix
// (<prefix>/share/doc/pelunda/guide.html for <prefix>/bin/pelunda), then the system's. In
// English the English guide (guide.en.html) comes first, the Russian one after it.
QStringList GuideCandidates(const QString& programFolder, Language language);

// The first candidate that exists, or an empty text.
QString FindGuide(const QStringList& candidates);

// Opens the guide with `open` (the desktop's browser in the program); where there is none, or
// it does not open, says so in one line over `window`. False when not opened.
bool OpenGuide(const QStringList& candidates, const std::function<bool(const QUrl&)>& open,
               QWidget* window);

}  // namespace pelunda
