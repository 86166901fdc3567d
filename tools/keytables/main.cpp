// pelunda_key_tables SOURCE_DIR [--write]: the key tables of the host's guides and manual pages
// made from the table of commands (engine/commands.h), as F1 lists the keys in the program,
// in the guide's or the page's language. Each document holds its table between two marker
// lines; without --write the tables there are compared with the table of commands and every
// one that differs is named (status 1); with --write they are written anew.

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/key_list.h"
#include "settings/language.h"

namespace pelunda {
namespace {

enum class Format { Markdown, Roff };

struct Document {
    const char* path;  // under the source folder
    Language language;
    Format format;
};

constexpr Document kDocuments[] = {
    {"docs/guide.md", Language::Russian, Format::Markdown},
    {"docs/guide.en.md", Language::English, Format::Markdown},
    {"packaging/man/ru/pelunda.1", Language::Russian, Format::Roff},
    {"packaging/man/pelunda.1", Language::English, Format::Roff},
};

QString Begin(Format format) {
    return format == Format::Markdown ? QStringLiteral("<!-- keys: begin -->")
                                      : QStringLiteral(".\\\" keys: begin");
}

QString End(Format format) {
    return format == Format::Markdown ? QStringLiteral("<!-- keys: end -->")
                                      : QStringLiteral(".\\\" keys: end");
}

QString MarkdownText(QString text) {
    for (const QString& special : {QStringLiteral("\\"), QStringLiteral("|"), QStringLiteral("*"),
                                   QStringLiteral("_"), QStringLiteral("`"), QStringLiteral("<")})
        text.replace(special, u'\\' + special);
    return text;
}

// Text for a line of roff: its own escapes for the backslash, the minus and the typographic
// marks, and no line that starts as a request.
QString RoffText(QString text) {
    text.replace(u'\\', QStringLiteral("\\e"));
    text.replace(u'-', QStringLiteral("\\-"));
    text.replace(QStringLiteral("—"), QStringLiteral("\\(em"));
    text.replace(QStringLiteral("«"), QStringLiteral("\\(Fo"));
    text.replace(QStringLiteral("»"), QStringLiteral("\\(Fc"));
    text.replace(QStringLiteral("“"), QStringLiteral("\\(lq"));
    text.replace(QStringLiteral("”"), QStringLiteral("\\(rq"));
    text.replace(QStringLiteral("…"), QStringLiteral("\\[u2026]"));
    if (text.startsWith(u'.') || text.startsWith(u'\''))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

QStringList Table(Format format, Language language) {
    QStringList lines;
    const std::vector<KeyListEntry> entries = KeyListEntries();
    if (format == Format::Markdown) {
        lines << (language == Language::Russian ? QStringLiteral("| Клавиши | Что делают |")
                                                : QStringLiteral("| Keys | What they do |"))
              << QStringLiteral("|---|---|");
        for (const KeyListEntry& entry : entries) {
            lines << QStringLiteral("| **%1** | %2 |")
                         .arg(MarkdownText(entry.keys), MarkdownText(entry.text));
            if (!entry.note.isEmpty())
                lines << QStringLiteral("| | %1 |").arg(MarkdownText(entry.note));
        }
        return lines;
    }
    for (const KeyListEntry& entry : entries) {
        lines << QStringLiteral(".TP") << QStringLiteral(".B \"%1\"").arg(RoffText(entry.keys))
              << RoffText(entry.text);
        if (!entry.note.isEmpty())
            lines << RoffText(entry.note);
    }
    return lines;
}

// The document with its table made anew; nothing when it has no pair of marker lines.
std::optional<QString> WithTable(const QString& text, Format format, const QStringList& table) {
    QStringList lines = text.split(u'\n');
    const qsizetype begin = lines.indexOf(Begin(format));
    const qsizetype end = lines.indexOf(End(format));
    if (begin < 0 || end < begin)
        return std::nullopt;
    lines.erase(lines.begin() + begin + 1, lines.begin() + end);
    for (qsizetype i = 0; i < table.size(); ++i)
        lines.insert(begin + 1 + i, table[i]);
    return lines.join(u'\n');
}

int Run(const QString& root, bool write) {
    Translations translations({QStringLiteral(":/i18n/pelunda_en.qm")});
    int status = 0;
    for (const Document& document : kDocuments) {
        const QString path = root + u'/' + QLatin1String(document.path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
            status = 1;
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        translations.Apply(document.language);
        if (document.language == Language::English &&
            KeyListTitle() == QStringLiteral("Клавиши ведущего")) {
            std::fprintf(stderr, "the English translation is not compiled in\n");
            return 1;
        }
        const std::optional<QString> made =
            WithTable(text, document.format, Table(document.format, document.language));
        if (!made) {
            std::fprintf(stderr, "%s: no lines \"%s\" and \"%s\" around its key table\n",
                         qPrintable(path), qPrintable(Begin(document.format)),
                         qPrintable(End(document.format)));
            status = 1;
        } else if (*made != text) {
            if (write) {
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(made->toUtf8()) >= 0) {
                    std::printf("%s: key table written\n", qPrintable(path));
                } else {
                    std::fprintf(stderr, "%s: cannot be written\n", qPrintable(path));
                    status = 1;
                }
            } else {
                std::fprintf(stderr,
                             "%s: its key table differs from the table of commands "
                             "(tools/update_key_tables.sh writes it anew)\n",
                             qPrintable(path));
                status = 1;
            }
        }
    }
    return status;
}

}  // namespace
}  // namespace pelunda

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2 || arguments.size() > 3 ||
        (arguments.size() == 3 && arguments[2] != QStringLiteral("--write"))) {
        std::fprintf(stderr, "usage: pelunda_key_tables SOURCE_DIR [--write]\n");
        return 2;
    }
    return pelunda::Run(arguments[1], arguments.size() == 3);
}
