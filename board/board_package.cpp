/*
 * Packs a board folder into one zip archive in memory and turns such an archive back into checked
 * files, with libzip doing the archive work. Unpacking takes two passes: the first judges the
 * archive's directory records and notes which entries are wanted, and the second reads those
 * entries, after which CheckBoardFiles judges the contents. Both directions take their file order
 * from BoardFileNames and their size limits from CapOf. What goes to disk is written under a
 * hidden temporary name, flushed, and renamed at the end. Failures travel as translated text
 * through a fault pointer, while the return value alone tells success.
 */
#include "board/board_package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "board/board_folder.h"

namespace pelunda {
namespace {

// Gives the free functions here a tr() whose strings belong to the translation context
// "BoardFolder".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BoardFolder)
};

// A null fault is allowed: the text is dropped and the caller learns of the failure from the
// return value alone.
void Report(QString* fault, const QString& text) {
    if (fault != nullptr)
        *fault = text;
}

// Every archive gets the same time on its entries, so that one board packs to the same bytes.
constexpr time_t kEntryTime = 946728000;  // 2000-01-01 12:00 UTC

// Discarding closes the archive without writing anything back and also releases the source that
// the archive took over when it was opened.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

// The most bytes a board file of this name may hold; 0 for a name that is not a board file.
qint64 CapOf(const QString& name) {
    // Names are compared exactly, letter case included, so a name that differs only in case gets 0
    // and counts as unknown.
    if (name == kDescriptionFileName)
        return BoardFolderLimits::kDescriptionBytes;
    if (name == kPngPictureFileName || name == kJpegPictureFileName)
        return BoardFolderLimits::kPictureFileBytes;
    if (name == kNameFileName || name == kSettingsFileName)
        return BoardFolderLimits::kNameBytes;
    return 0;
}

// The order matters. PackBoardFolder looks for the description at the front of its list, and it
// can prefer the PNG only because the PNG comes before the JPEG. The order also fixes how entries
// follow each other in an archive.
const QStringList& BoardFileNames() {
    static const QStringList names = {kDescriptionFileName, kPngPictureFileName,
                                      kJpegPictureFileName, kNameFileName, kSettingsFileName};
    return names;
}

// The entry's path split into its parts, or nothing when it may not be unpacked anywhere: an
// absolute path, a drive, a backslash, "." or "..", or more than one folder deep.
std::optional<QStringList> SafeParts(const QString& path) {
    // The test of the second character catches drive forms such as "C:board.txt", which hold no
    // slash at all.
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') ||
        (path.size() >= 2 && path[1] == u':'))
        return std::nullopt;
    // "Farm/board.txt" gives two parts. "Farm/" gives "Farm" and an empty part, which is dropped
    // just below. "a//b" gives three parts and is refused for its depth.
    QStringList parts = path.split(u'/');
    if (parts.last().isEmpty())
        parts.removeLast();  // a folder's entry ends with "/"
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    // An empty part can still be here: "a//" splits into three, loses its last, and leaves "a" and
    // "". Control characters are refused along with the dot names.
    for (const QString& part : parts) {
        if (part.isEmpty() || part == u"." || part == u".." ||
            std::any_of(part.begin(), part.end(), [](QChar c) { return c.unicode() < 0x20; }))
            return std::nullopt;
    }
    return parts;
}

// Answers true for more than symbolic links: pipes, devices and sockets are turned down the same
// way.
bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;  // unreadable: taken for the worst
    // The upper half of the attributes holds a Unix mode only when the entry says it was made on
    // Unix.
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // For example, attributes 0xA1FF0000 shift down to 0xA1FF, octal 120777, which is a symbolic
    // link. A mode of 0 tells nothing about the type and is let through.
    const mode_t mode = attributes >> 16;
    return S_ISLNK(mode) || (mode != 0 && !S_ISREG(mode) && !S_ISDIR(mode));
}

// At most `cap` bytes of the entry, and no more than it declared.
std::optional<QByteArray> ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t declared,
                                    qint64 cap, const QString& name, QString* fault) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) {
        Report(fault, Texts::tr("файл %1 в архиве не читается").arg(name));
        return std::nullopt;
    }
    QByteArray bytes;
    // One byte more than expected is asked for, so that an entry which goes on past its declared
    // size shows itself. With 100 declared the buffer has 101 bytes, and filling it gives 101,
    // which fails the comparison after the loop. The cap bounds the allocation whatever the entry
    // declares, and an empty entry still gets a buffer of one byte.
    bytes.resize(qsizetype(std::min<zip_uint64_t>(declared, zip_uint64_t(cap)) + 1));
    qint64 got = 0;
    // A single zip_fread may give less than was asked, so reading goes on until the entry ends or
    // the buffer is full.
    while (got < bytes.size()) {
        const zip_int64_t read = zip_fread(entry.get(), bytes.data() + got, bytes.size() - got);
        if (read < 0) {
            Report(fault, Texts::tr("файл %1 в архиве повреждён").arg(name));
            return std::nullopt;
        }
        if (read == 0)
            break;
        got += read;
    }
    // The sizes must be equal, so an entry that ends before its declared size is refused here too.
    if (zip_uint64_t(got) != declared || got > cap) {
        // More than the directory said: an archive made to unpack past its limits.
        Report(fault, Texts::tr("файл %1 в архиве больше, чем в нём записано").arg(name));
        return std::nullopt;
    }
    bytes.resize(got);
    return bytes;
}

QString ArchiveFault() {
    return Texts::tr("это не файл поля .pelunda (не архив zip или архив повреждён)");
}

}  // namespace

std::optional<BoardPackage> UnpackBoard(const QByteArray& bytes, QString* fault) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads straight from the caller's bytes, which
    // must stay alive and unchanged as long as the archive is open.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        Report(fault, ArchiveFault());
        return std::nullopt;
    }
    // ZIP_CHECKCONS makes libzip compare the archive's records with each other and refuse the
    // archive when they disagree.
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    if (!archive) {
        // Only a successful open hands the source to the archive; after a failed one it is still
        // owned here.
        zip_source_free(source);
        Report(fault, ArchiveFault());
        return std::nullopt;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count <= 0) {
        Report(fault, Texts::tr("в архиве нет файлов поля"));
        return std::nullopt;
    }
    if (count > BoardPackageLimits::kEntries) {
        Report(fault, Texts::tr("в архиве %1 файлов, а в поле их не больше %2")
                          .arg(count)
                          .arg(BoardPackageLimits::kEntries));
        return std::nullopt;
    }
    struct Wanted {
        zip_uint64_t index;
        zip_uint64_t size;
        QString name;
    };
    // Filled in the first pass and read in the second, so no entry is decompressed until the whole
    // directory has been accepted.
    std::vector<Wanted> wanted;
    QString folder;  // the one folder the files may lie in
    // Needed beside the folder's name because an empty name is a real answer: it means the files
    // lie at the archive's top.
    bool folderSeen = false;
    zip_uint64_t declared = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip fills in only the fields it flags as valid, so the name and size may not be used
        // before their flags are tested.
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            Report(fault, ArchiveFault());
            return std::nullopt;
        }
        const QString path = QString::fromUtf8(stat.name);
        const std::optional<QStringList> parts = SafeParts(path);
        if (!parts) {
            Report(fault, Texts::tr("путь «%1» в архиве ведёт за пределы папки поля").arg(path));
            return std::nullopt;
        }
        if (IsLink(archive.get(), i)) {
            Report(fault, Texts::tr("«%1» в архиве — ссылка, а не файл").arg(path));
            return std::nullopt;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            Report(fault, Texts::tr("файл «%1» в архиве зашифрован").arg(path));
            return std::nullopt;
        }
        const bool isFolder = path.endsWith(u'/');
        // "Farm/board.txt" and "Farm/" both give "Farm", while a plain "board.txt" gives an empty
        // string. An archive with "board.txt" beside "Farm/name.txt" is therefore refused. Entries
        // that are passed over further down take part in this test as well.
        const QString top = parts->size() == 2 || isFolder ? parts->first() : QString();
        if (!top.isEmpty() || (parts->size() == 1 && !isFolder)) {
            if (folderSeen && top != folder) {
                Report(fault, Texts::tr("в архиве файлы лежат в разных папках"));
                return std::nullopt;
            }
            folderSeen = true;
            folder = top;
        }
        // The entry's own size is tested first so that the sum cannot wrap round: both terms are
        // then at most kTotalBytes. The limit is 64.25 MiB, and the whole-number division in the
        // message shows it as 64.
        if (stat.size > zip_uint64_t(BoardPackageLimits::kTotalBytes) ||
            declared + stat.size > zip_uint64_t(BoardPackageLimits::kTotalBytes)) {
            Report(fault, Texts::tr("файлы архива заняли бы больше %1 МБ")
                              .arg(BoardPackageLimits::kTotalBytes / (1024 * 1024)));
            return std::nullopt;
        }
        declared += stat.size;
        // Folder entries are skipped only here, after they have gone through the path, link and
        // total size checks.
        if (isFolder)
            continue;
        const QString name = parts->last();
        const qint64 cap = CapOf(name);
        if (cap == 0)
            continue;  // not a file of a board: never unpacked
        if (stat.size > zip_uint64_t(cap)) {
            Report(fault, Texts::tr("файл %1 в архиве больше, чем бывает у поля").arg(name));
            return std::nullopt;
        }
        // Two entries clash when they have the same name or when both are pictures. A picture is
        // recognised by its cap, so kPictureFileBytes must stay different from the caps of the
        // other board files.
        if (std::any_of(wanted.begin(), wanted.end(), [&](const Wanted& w) {
                return w.name == name || (CapOf(w.name) == BoardFolderLimits::kPictureFileBytes &&
                                          cap == BoardFolderLimits::kPictureFileBytes);
            })) {
            Report(fault, name == kPngPictureFileName || name == kJpegPictureFileName
                              ? Texts::tr("в архиве две картинки, а у поля она одна")
                              : Texts::tr("в архиве два файла %1").arg(name));
            return std::nullopt;
        }
        wanted.push_back({i, stat.size, name});
    }
    BoardPackage package;
    // Going by the table of names rather than the archive's order gives package.files the same
    // order however the archive was made.
    for (const QString& name : BoardFileNames()) {
        const auto found = std::find_if(wanted.begin(), wanted.end(),
                                        [&](const Wanted& w) { return w.name == name; });
        if (found == wanted.end())
            continue;
        std::optional<QByteArray> contents =
            ReadEntry(archive.get(), found->index, found->size, CapOf(name), name, fault);
        if (!contents)
            return std::nullopt;
        package.files.emplace_back(name, std::move(*contents));
    }
    // The pointer returned leads into package.files, so nothing may be added to that vector while
    // the pointers taken below are in use.
    const auto file = [&package](const QString& name) -> const QByteArray* {
        for (const auto& [have, bytes] : package.files) {
            if (have == name)
                return &bytes;
        }
        return nullptr;
    };
    const QByteArray* description = file(kDescriptionFileName);
    const QByteArray* picture = file(kPngPictureFileName);
    if (picture == nullptr)
        picture = file(kJpegPictureFileName);
    // The description and one picture are required; the name and settings files may be absent.
    if (description == nullptr || picture == nullptr) {
        Report(fault,
               Texts::tr("в архиве нет файла %1 или картинки поля").arg(kDescriptionFileName));
        return std::nullopt;
    }
    const QByteArray* name = file(kNameFileName);
    // A missing name file is passed as nullopt, which keeps it apart from a name file that is
    // present but empty.
    const std::optional<DiskBoard> board =
        CheckBoardFiles(*description, *picture,
                        name != nullptr ? std::optional<QByteArray>(*name) : std::nullopt, fault);
    if (!board)
        return std::nullopt;
    package.name = board->name;
    return package;
}

std::optional<BoardPackage> ReadBoardPackage(const QString& path, QString* fault) {
    QString why;
    // kFileBytes comes to 65.25 MiB: the unpacked total of 64.25 and one more for the archive's
    // own records.
    const std::optional<QByteArray> bytes =
        ReadCappedFile(path, BoardPackageLimits::kFileBytes, &why);
    if (!bytes) {
        Report(fault, why);
        return std::nullopt;
    }
    return UnpackBoard(*bytes, fault);
}

std::optional<QByteArray> PackBoardFolder(const QString& folder, QString* fault) {
    BoardFiles files;
    for (const QString& name : BoardFileNames()) {
        const QString path = folder + u'/' + name;
        if (!QFileInfo::exists(path))
            continue;
        // A folder holds one picture: board.png when both are there, as the game reads it.
        if (name == kJpegPictureFileName &&
            std::any_of(files.begin(), files.end(),
                        [](const auto& f) { return f.first == kPngPictureFileName; }))
            continue;
        QString why;
        std::optional<QByteArray> bytes = ReadCappedFile(path, CapOf(name), &why);
        if (!bytes) {
            Report(fault, why);
            return std::nullopt;
        }
        files.emplace_back(name, std::move(*bytes));
    }
    // The description heads BoardFileNames, so if it was found it is the first element. Looking at
    // the front is enough to tell whether the folder has one.
    if (files.empty() || files.front().first != kDescriptionFileName) {
        Report(fault, Texts::tr("в папке %1 нет поля").arg(folder));
        return std::nullopt;
    }
    zip_error_t error;
    zip_error_init(&error);
    // A source with no initial data serves as a growing buffer in memory, and libzip writes the
    // archive into it on close.
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = out != nullptr ? zip_open_from_source(out, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    const auto failed = [&] {
        Report(fault, Texts::tr("архив поля не удалось собрать"));
        return std::nullopt;
    };
    if (archive == nullptr) {
        if (out != nullptr)
            zip_source_free(out);
        return failed();
    }
    // The archive's source outlives the archive: its bytes are read after the close.
    zip_source_keep(out);
    bool added = true;
    for (const auto& [name, bytes] : files) {
        // libzip borrows these bytes and reads them only in zip_close, so the files vector must
        // stay unchanged until then.
        zip_source_t* data =
            zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = data != nullptr ? zip_file_add(archive, name.toUtf8().constData(),
                                                                 data, ZIP_FL_ENC_UTF_8)
                                                  : -1;
        if (index < 0) {
            // A successful zip_file_add takes the data source over; after a failure it has to be
            // freed here.
            if (data != nullptr)
                zip_source_free(data);
            added = false;
            break;
        }
        // A PNG or JPEG is compressed already.
        const bool picture = CapOf(name) == BoardFolderLimits::kPictureFileBytes;
        // The fixed time and mode keep the folder's own dates and permissions out of the archive.
        // Mode 0100644 shifted up is 0x81A40000, a regular file made on Unix, which IsLink accepts
        // when the archive is read back.
        added = zip_set_file_compression(archive, zip_uint64_t(index),
                                         picture ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) == 0 &&
                zip_file_set_mtime(archive, zip_uint64_t(index), kEntryTime, 0) == 0 &&
                zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFREG | 0644) << 16) == 0;
        if (!added)
            break;
    }
    // A close that fails leaves the archive open, to be let go here.
    if (!added || zip_close(archive) != 0) {
        // Discarding drops the archive's hold on the source, and the free after it drops the extra
        // one taken by zip_source_keep. On success zip_close does the first part, and the later
        // zip_source_free the second.
        zip_discard(archive);
        zip_source_free(out);
        return failed();
    }
    QByteArray packed;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(out, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        zip_source_open(out) == 0) {
        packed.resize(qsizetype(stat.size));
        const zip_int64_t read = zip_source_read(out, packed.data(), stat.size);
        zip_source_close(out);
        // A short read empties the result, which the check below turns into a failure, so a
        // truncated archive is not returned.
        if (read != zip_int64_t(stat.size))
            packed.clear();
    }
    zip_source_free(out);
    if (packed.isEmpty())
        return failed();
    return packed;
}

bool WriteBoardPackage(const QString& folder, const QString& path, QString* fault) {
    QString why;
    const std::optional<QByteArray> packed = PackBoardFolder(folder, &why);
    if (!packed) {
        Report(fault, Texts::tr("Поле не собрано в файл: %1.").arg(why));
        return false;
    }
    const QFileInfo info(path);
    // The temporary file sits in the target's own folder because a rename works only within one
    // file system. Eight random hex digits keep two writers from sharing a name.
    const QString part =
        info.path() + QStringLiteral("/.%1.part-%2")
                          .arg(info.fileName())
                          .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
    QFile file(part);
    const auto fail = [&](const QString& reason) {
        file.close();
        QFile::remove(part);
        Report(fault, Texts::tr("Файл %1 не записан: %2.").arg(path, reason));
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    // The flush moves Qt's buffered bytes to the system, and fsync then moves them to the disk. In
    // the other order fsync could miss what Qt still held.
    if (file.write(*packed) != packed->size() || !file.flush())
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0)
        return fail(Texts::tr("диск не принял файл"));
    file.close();
    // The system's rename replaces an existing file in one step, so a reader finds either the old
    // archive or the new one. QFile::rename would refuse when the target exists.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

QString BoardFolderNameFor(const QString& boardName, const QString& otherwise) {
    QString base;
    for (const QChar c : boardName) {
        const bool unsafe = c.isNonCharacter() || c.category() == QChar::Other_Control ||
                            QStringLiteral("/\\:*?\"<>|").contains(c);
        // Replacing with a space rather than deleting keeps words apart: "Farm: 1/2" becomes "Farm
        // 1 2" once simplified() has joined the double space.
        base += unsafe ? u' ' : c;
    }
    base = base.simplified();
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    // The cut may fall just after a space, so the end is trimmed again. The 60 counts UTF-16
    // units, and a character outside the basic plane takes two.
    base = base.left(60).trimmed();
    return base.isEmpty() ? otherwise : base;
}

bool FolderHoldsBoard(const QString& folder, const BoardFiles& files) {
    for (const QString& name : BoardFileNames()) {
        const auto given = std::find_if(files.begin(), files.end(),
                                        [&](const auto& file) { return file.first == name; });
        const QString path = folder + u'/' + name;
        const bool there = QFileInfo::exists(path);
        // A file must be present on both sides or absent on both. A folder with a settings file
        // that the package lacks is thus a different board, while files of other names in the
        // folder do not matter.
        if ((given == files.end()) != !there)
            return false;
        if (given == files.end())
            continue;
        // A file that cannot be read within its limit counts as different, so the folder is not
        // reused.
        const std::optional<QByteArray> bytes = ReadCappedFile(path, CapOf(name), nullptr);
        if (!bytes || *bytes != given->second)
            return false;
    }
    return true;
}

std::optional<QString> InstallBoardPackage(const BoardPackage& package, const QString& root,
                                           const QString& otherwise, QString* fault) {
    const QString base = QDir(root).filePath(BoardFolderNameFor(package.name, otherwise));
    QString target = base;
    // exists() follows links and says no for one that leads nowhere, hence the separate link test:
    // such a name is taken too. The number is put after the base each time, giving "Farm", "Farm
    // 2", "Farm 3".
    for (int k = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++k) {
        // Only a real folder is reused. A link is passed by even when it leads to the same board.
        if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink() &&
            FolderHoldsBoard(target, package.files))
            return target;
        target = QStringLiteral("%1 %2").arg(base).arg(k);
    }
    if (!QDir().mkpath(root)) {
        Report(fault, Texts::tr("Не удалось создать папку %1.").arg(root));
        return std::nullopt;
    }
    // Written aside, then given its name in one rename: the game never reads half a board.
    const QString fresh =
        QDir(root).filePath(QStringLiteral(".%1.saving-%2")
                                .arg(QFileInfo(target).fileName())
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    // Removes the half-written folder with whatever files it has, so a failed install leaves no
    // partial board behind.
    const auto fail = [&](const QString& text) {
        QDir(fresh).removeRecursively();
        Report(fault, text);
        return std::nullopt;
    };
    if (!QDir().mkdir(fresh))
        return fail(Texts::tr("Не удалось писать в папку %1.").arg(root));
    for (const auto& [name, bytes] : package.files) {
        QFile file(fresh + u'/' + name);
        // Each file reaches the disk before the folder gets its final name, so a crash after the
        // rename should not leave a named board with empty files.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
            return fail(Texts::tr("Не удалось записать файл %1 в папку %2: %3.")
                            .arg(name, root, file.errorString()));
    }
    // RENAME_NOREPLACE makes the call fail if the name was taken after the loop above found it
    // free. A plain rename would silently replace an empty folder of that name.
    if (::renameat2(AT_FDCWD, QFile::encodeName(fresh).constData(), AT_FDCWD,
                    QFile::encodeName(target).constData(), RENAME_NOREPLACE) != 0)
        return fail(Texts::tr("Не удалось назвать папку %1.").arg(target));
    return target;
}

}  // namespace pelunda
