#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <sys/stat.h>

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

QString localized(const char* german, const char* english)
{
    return currentBuild() == Build::German ? QString::fromUtf8(german) : QString::fromUtf8(english);
}

// The file a name stands for: a symbolic link is followed to its target (also
// one that does not exist yet), so the link itself stays as it is.
QString resolvedTarget(const QString& path)
{
    QFileInfo info(path);
    for (int hop = 0; hop < 40 && info.isSymLink(); ++hop)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

// Every byte handed over and flushed to the system: a buffered write that
// fails shows up only at the flush.
bool writeAllAndFlush(QFileDevice& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

// Writes over the file itself where the new content cannot be written beside
// it first. The new bytes go over the old ones from the start (so a full disk
// only hurts when the file grows) and the file is then cut to their length;
// after a failure the old bytes are written back.
std::optional<QString> writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return file.errorString();
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (file.seek(0) && writeAllAndFlush(file, bytes) && file.resize(bytes.size()))
        return std::nullopt;
    const QString reason = file.errorString();
    file.unsetError();
    if (file.seek(0))
        writeAllAndFlush(file, old);
    file.resize(old.size());
    return reason;
}

} // namespace

SaveOutcome writeExportFile(const QString& text, const std::optional<QString>& fileName, const ExportFile& target)
{
    if (!fileName)
        return SaveOutcome::Cancelled;
    const bool useDefault = fileName->isEmpty();
    const QString path = useDefault ? target.defaultPath : *fileName;
    auto fail = [&](const QString& reason) {
        if (target.reportFailure)
            target.reportFailure(writeFailureText(path, reason));
        return SaveOutcome::Failed;
    };

    const QString file = resolvedTarget(path);
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(file).constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return fail(localized("Der Name ist der eines Ordners.", "The name is that of a folder."));
    // Saving must not turn a device or a named pipe into a regular file.
    if (exists && !S_ISREG(st.st_mode))
        return fail(localized("Der Name ist der eines Geräts oder einer Pipe, nicht der einer Datei.",
            "The name is that of a device or a pipe, not of a file."));
    if (exists && !QFileInfo(file).isWritable())
        return fail(localized("Die Datei ist schreibgeschützt.", "The file is read-only."));

    const QByteArray bytes = toWindows1252(text);
    // Written beside the target and renamed over it at the end, so a failed
    // write never leaves a partial file in place of the old one.
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No file can be created in the folder: an existing file is written
        // in place instead.
        if (!exists)
            return fail(save.errorString());
        if (const std::optional<QString> reason = writeInPlace(file, bytes))
            return fail(*reason);
        return useDefault ? SaveOutcome::WrittenDefault : SaveOutcome::Written;
    }
    if (!writeAllAndFlush(save, bytes)) {
        const QString reason = save.errorString();
        save.cancelWriting();
        return fail(reason);
    }
    if (!save.commit())
        return fail(save.errorString());
    return useDefault ? SaveOutcome::WrittenDefault : SaveOutcome::Written;
}

} // namespace platform
