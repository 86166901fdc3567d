#pragma once
// A text named once in the program: its Russian source text, translated when it is read.

#include <QCoreApplication>
#include <QString>

namespace pelunda {

// A named caption: its source text, translated in the context "pelunda::Captions" when read.
struct Caption {
    const char* source;
    QString Text() const { return QCoreApplication::translate("pelunda::Captions", source); }
    operator QString() const { return Text(); }  // NOLINT: a caption stands where a text does
};

}  // namespace pelunda
