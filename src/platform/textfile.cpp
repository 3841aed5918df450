#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/resources.h"

namespace platform {

namespace {

// The regional settings of some systems write numbers and dates with
// characters Windows-1252 does not hold: digits of other scripts (Arabic,
// Persian, Bengali, ...), other spaces as group separators (U+202F under
// French settings), the minus sign U+2212, the Arabic decimal and thousands
// separators and invisible direction marks. They are written as the plain
// characters they stand for, so a number stays a number instead of turning
// into "?": Latin digits, a blank, "-", "." and "," (the Arabic separators
// always come as a pair, so the file keeps one consistent convention), and
// the marks are left out. Characters the code page holds are not touched.
QString plainFallbacks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (c < 0x80 || c == 0xA0 || c == 0xAD) {
            out += QChar(static_cast<char16_t>(c));
        } else if (category == QChar::Number_DecimalDigit) {
            out += QChar(u'0' + QChar::digitValue(c));
        } else if (category == QChar::Separator_Space) {
            out += QLatin1Char(' ');
        } else if (c == 0x2212) {
            out += QLatin1Char('-');
        } else if (c == 0x066B) {
            out += QLatin1Char('.');
        } else if (c == 0x066C) {
            out += QLatin1Char(',');
        } else if (category != QChar::Other_Format) {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

} // namespace

QByteArray toWindows1252(const QString& text)
{
    const QString plain = plainFallbacks(text);
    const QByteArray utf8 = plain.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    iconv_t cd = iconv_open("CP1252", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Without a converter keep what is plain ASCII and mark the rest.
        for (QChar ch : plain)
            out += ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : '?';
        return out;
    }
    // One output byte per character, so the output never outgrows the input.
    QByteArray buffer(utf8.size() + 1, '\0');
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* outPtr = buffer.data();
    size_t outLeft = static_cast<size_t>(buffer.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == EILSEQ || errno == EINVAL) {
            // A character the code page cannot hold: "?" for the whole UTF-8 sequence.
            const auto lead = static_cast<unsigned char>(*in);
            size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            len = std::min(len, inLeft);
            in += len;
            inLeft -= len;
            *outPtr++ = '?';
            --outLeft;
        } else {
            break; // E2BIG cannot happen with the buffer sized to the input
        }
    }
    iconv_close(cd);
    buffer.truncate(static_cast<qsizetype>(outPtr - buffer.data()));
    out = buffer;
    return out;
}

QString writeFailureText(const QString& path, const QString& reason)
{
    const bool de = currentBuild() == Build::German;
    const QString shown = QDir::toNativeSeparators(path);
    QString text = de ? QStringLiteral("Die Datei\n%1\nkonnte nicht gespeichert werden.").arg(shown)
                      : QStringLiteral("The file\n%1\ncould not be saved.").arg(shown);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

namespace {

QString systemReason(int error) { return qt_error_string(error); }

// As many links as the system follows on one name before it calls it a loop.
constexpr int kMaxLinkHops = 40;

// The real folder of a name (links and ".." resolved by the system, from the
// folder each link really stands in) and the name's last part.
struct FolderAndName {
    QByteArray folder;
    QByteArray name;
};
std::optional<FolderAndName> realFolderOf(const QByteArray& path, int& error)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    char real[PATH_MAX];
    if (!::realpath(folder.constData(), real)) {
        error = errno;
        return std::nullopt;
    }
    return FolderAndName{QByteArray(real), path.mid(slash + 1)};
}

// The target of the link `linkPath`, as stored in it.
std::optional<QByteArray> linkTarget(const QByteArray& linkPath, int& error)
{
    QByteArray target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(linkPath.constData(), target.data(), static_cast<size_t>(target.size()));
        if (n < 0) {
            error = errno;
            return std::nullopt;
        }
        if (n < target.size()) {
            target.truncate(n);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The file a name stands for, found the way the system finds it: the real
// folder of the name, then, while the name there is a symbolic link, the
// link's target read relative to that real folder. A link is followed also
// to a file that does not exist yet, so the link itself stays as it is.
// ELOOP for links that still lead on after as many steps as the system
// follows; any other error number of the system for a folder that cannot be
// reached.
std::optional<QString> resolvedTarget(const QString& path, int& error)
{
    QByteArray name = QFile::encodeName(path);
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        const std::optional<FolderAndName> parts = realFolderOf(name, error);
        if (!parts)
            return std::nullopt;
        const QByteArray full = parts->folder == "/" ? "/" + parts->name : parts->folder + '/' + parts->name;
        struct stat st {};
        if (::lstat(full.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return QFile::decodeName(full);
        const std::optional<QByteArray> target = linkTarget(full, error);
        if (!target)
            return std::nullopt;
        name = target->startsWith('/') ? *target : parts->folder + '/' + *target;
    }
    error = ELOOP;
    return std::nullopt;
}

QString linkLoopReason()
{
    return localized("Der Name ist eine Verknüpfung, die im Kreis führt.", "The name is a link that leads round in a loop.");
}

// Every byte of `bytes` written to `fd`, short writes continued.
std::optional<QString> writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return systemReason(errno);
        }
        data += n;
        left -= n;
    }
    return std::nullopt;
}

// The fault a test asked for in the next step of its kind.
struct StepFault {
    ReplaceStep step = ReplaceStep::Sync;
    int error = 0;
};
std::optional<StepFault>& stepFault()
{
    static std::optional<StepFault> fault;
    return fault;
}

// Runs one step of replacing a file (its result as the system call gives
// it), unless a test made this step fail.
template <typename Call>
int replaceStep(ReplaceStep step, Call&& call)
{
    std::optional<StepFault>& fault = stepFault();
    if (fault && fault->step == step) {
        errno = fault->error;
        fault.reset();
        return -1;
    }
    return call();
}

// A sync that the file system does not offer (EINVAL) is no failure: there is
// nothing more to wait for.
bool syncToDisk(int fd)
{
    return replaceStep(ReplaceStep::Sync, [fd] { return ::fdatasync(fd); }) == 0 || errno == EINVAL;
}

// A new, empty file with a short name of its own in `folder`: "yx-", eight
// random letters and digits and ".tmp", however long the name of the file it
// stands in for is (a name of 255 bytes, the most a folder holds, leaves no
// room to add to it). Created with `mode` less the user's file-creation mask.
int createTemporary(const QString& folder, mode_t mode, QString& created)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = folder + QStringLiteral("/yx-");
        for (int i = 0; i < 8; ++i)
            name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kChars - 1))]);
        name += QStringLiteral(".tmp");
        const int fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            created = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Syncs a folder to disk, so that a rename in it is there after a crash too.
// A folder the user may write in but not read cannot be opened for that, and
// a file system without a sync for folders (EINVAL) has nothing to wait for:
// the rename stands all the same.
std::optional<QString> syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const int result = replaceStep(ReplaceStep::SyncFolder, [fd] { return ::fsync(fd); });
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL)
        return systemReason(error);
    return std::nullopt;
}

// Writes over the file itself where the new content cannot be written beside
// it first. The new bytes go over the old ones from the start (so a full disk
// only hurts when the file grows), the file is cut to their length and synced;
// after a failure the old bytes are written back.
std::optional<QString> writeInPlace(const QString& path, const QByteArray& bytes)
{
    // Opened without creating it: in a sticky folder the system refuses to
    // open another user's file with "create" even where it may be written.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        return file.errorString();
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    const int fd = file.handle();
    const auto overwrite = [fd](const QByteArray& content) -> std::optional<QString> {
        if (::lseek(fd, 0, SEEK_SET) != 0)
            return systemReason(errno);
        if (std::optional<QString> reason = writeAll(fd, content))
            return reason;
        if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0 || !syncToDisk(fd))
            return systemReason(errno);
        return std::nullopt;
    };
    const std::optional<QString> reason = overwrite(bytes);
    if (reason)
        overwrite(old);
    return reason;
}

// The whole content of an open file, read from its start.
std::optional<QByteArray> readAllFrom(int fd)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return std::nullopt;
    QByteArray all;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return all;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        all.append(buffer, n);
    }
}

} // namespace

void failNextReplaceStep(ReplaceStep step, int error) { stepFault() = StepFault{step, error}; }

FileReplacement::FileReplacement(QString path)
    : m_path(std::move(path))
{
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
}

std::optional<QString> FileReplacement::prepare()
{
    discard();
    int error = 0;
    const std::optional<QString> target = resolvedTarget(m_path, error);
    if (!target)
        return error == ELOOP ? linkLoopReason() : systemReason(error);
    m_target = *target;
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(m_target).constData(), &st) == 0;
    if (!exists && errno == ELOOP)
        return linkLoopReason();
    if (exists && S_ISDIR(st.st_mode))
        return localized("Der Name ist der eines Ordners.", "The name is that of a folder.");
    // Saving must not turn a device or a named pipe into a regular file.
    if (exists && !S_ISREG(st.st_mode))
        return localized("Der Name ist der eines Geräts oder einer Pipe, nicht der einer Datei.",
            "The name is that of a device or a pipe, not of a file.");
    if (exists && !QFileInfo(m_target).isWritable())
        return localized("Die Datei ist schreibgeschützt.", "The file is read-only.");

    m_inPlace = false;
    m_replacesFile = exists;
    m_fd = createTemporary(QFileInfo(m_target).path(), 0666, m_temporary);
    if (m_fd >= 0) {
        // The new file keeps the permissions of the one it replaces; where it
        // cannot have them, it does not replace it.
        if (exists && replaceStep(ReplaceStep::Chmod, [this, &st] { return ::fchmod(m_fd, st.st_mode & 07777); }) != 0) {
            const QString reason = systemReason(errno);
            discard();
            return reason;
        }
        return std::nullopt;
    }
    const int createError = errno;
    // No file can be created in the folder: an existing file is written in place instead.
    if (!exists)
        return systemReason(createError);
    m_inPlace = true;
    // Only the user may read the new content while it waits in the shared temporary folder.
    m_fd = createTemporary(QDir::tempPath(), 0600, m_temporary);
    if (m_fd < 0)
        return systemReason(createError);
    return std::nullopt;
}

std::optional<QString> FileReplacement::write(const QByteArray& bytes)
{
    if (m_fd < 0)
        return systemReason(EBADF);
    return writeAll(m_fd, bytes);
}

std::optional<QString> FileReplacement::commit()
{
    if (m_temporary.isEmpty())
        return systemReason(EBADF);
    // A writer that opened the temporary file by name has closed its own handle.
    if (m_fd < 0)
        m_fd = ::open(QFile::encodeName(m_temporary).constData(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        const QString reason = systemReason(errno);
        discard();
        return reason;
    }
    if (m_inPlace)
        return commitInPlace();
    std::optional<QString> reason;
    if (!syncToDisk(m_fd))
        reason = systemReason(errno);
    const int fd = m_fd;
    m_fd = -1;
    // A close can report what the sync did not (a network file system writes only then).
    if (replaceStep(ReplaceStep::Close, [fd] { return ::close(fd); }) != 0 && !reason)
        reason = systemReason(errno);
    if (reason) {
        discard();
        return reason;
    }
    if (replaceStep(ReplaceStep::Rename, [this] {
            return ::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData());
        }) != 0) {
        const int error = errno;
        // In a sticky folder (such as /tmp) the system refuses to rename over
        // another user's file, also one the user may write: it is written in
        // place instead.
        if ((error == EPERM || error == EACCES) && m_replacesFile) {
            m_fd = ::open(QFile::encodeName(m_temporary).constData(), O_RDONLY | O_CLOEXEC);
            return commitInPlace();
        }
        discard();
        return systemReason(error);
    }
    m_temporary.clear();
    return syncFolder(QFileInfo(m_target).path());
}

std::optional<QString> FileReplacement::commitInPlace()
{
    std::optional<QString> reason;
    if (m_fd < 0) {
        reason = systemReason(errno);
    } else {
        const std::optional<QByteArray> bytes = readAllFrom(m_fd);
        reason = bytes ? writeInPlace(m_target, *bytes) : systemReason(errno);
    }
    discard();
    return reason;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

SaveOutcome writeExportFile(const QString& text, const std::optional<QString>& fileName, const ExportFile& target)
{
    if (!fileName)
        return SaveOutcome::Cancelled;
    const bool useDefault = fileName->isEmpty();
    const QString path = useDefault ? target.defaultPath : *fileName;
    FileReplacement file(path);
    std::optional<QString> reason = file.prepare();
    if (!reason)
        reason = file.write(toWindows1252(text));
    if (!reason)
        reason = file.commit();
    if (reason) {
        if (target.reportFailure)
            target.reportFailure(writeFailureText(path, *reason));
        return SaveOutcome::Failed;
    }
    return useDefault ? SaveOutcome::WrittenDefault : SaveOutcome::Written;
}

} // namespace platform
