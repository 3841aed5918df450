#include "evaluation/evalexport.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/settings.h"

namespace evaluation {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab = QLatin1Char('\t');

QString joinTexts(std::initializer_list<int> ids)
{
    QStringList parts;
    for (int id : ids)
        parts << platform::loadResString(id);
    return parts.join(kTab);
}

// Lines of a table, each field followed by a TAB, fields lo..hi of every row.
void appendTableLines(QString& out, const StrTable& table, int lastField)
{
    if (table.rowCount() == 0)
        return;
    for (int r = table.rowLo(); r <= table.rowHi(); ++r) {
        QString line;
        for (int f = table.colLo(); f <= lastField; ++f)
            line += table(r, f) + kTab;
        out += line + kCrLf;
    }
}
} // namespace

void sSave(QString& strSaveData, const QDate& date)
{
    strSaveData.clear();
    auto line = [&strSaveData](const QString& text) { strSaveData += text + kCrLf; };
    try {
        using platform::loadResString;
        line(QLocale().toString(date, QLocale::ShortFormat));
        line(gfstrSetText(gintEdition, 117));
        line(loadResString(123));
        for (int16_t id = 118; id <= 122; ++id)
            line(gfstrSetText(gintEdition, id));
        line(loadResString(124) + kTab + gstrArrangement[0]);
        line(loadResString(125) + kTab + platform::strSng(gsngSiko));
        line(loadResString(126) + kTab + platform::strSng(gsngDistM) + QStringLiteral(" mm"));
        line(loadResString(127) + kTab + platform::strSng(gsngDistN) + QStringLiteral(" mm"));
        line(loadResString(128));
        line(joinTexts({131, 132, 133, 134, 135}));
        appendTableLines(strSaveData, gstrForces, gstrForces.colHi());
        line(loadResString(130));
        line(joinTexts({136, 137, 138, 139, 140, 141, 142, 143, 144}));
        // The verdict in the other report language (field 9) is not written.
        appendTableLines(strSaveData, gstrEvaluation, 8);
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSave!"));
    }
}

QByteArray toWindows1252(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    iconv_t cd = iconv_open("CP1252", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Without a converter keep what is plain ASCII and mark the rest.
        for (QChar ch : text)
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

QString defaultExportPath() { return platform::programFolder() + QStringLiteral("/Holvek.txt"); }

namespace {
bool germanBuild() { return platform::currentBuild() == platform::Build::German; }

void reportWriteFailure(const QString& path, const QString& reason)
{
    const bool de = germanBuild();
    const QString shown = QDir::toNativeSeparators(path);
    QString text = de ? QStringLiteral("Die Datei\n%1\nkonnte nicht gespeichert werden.").arg(shown)
                      : QStringLiteral("The file\n%1\ncould not be saved.").arg(shown);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    platform::msgBox(text, platform::vbCritical, QStringLiteral("MenüSpeichern_Click!"));
}
} // namespace

SaveOutcome writeExportFile(const QString& text, const std::optional<QString>& fileName,
    const std::function<void()>& afterWrite)
{
    if (!fileName)
        return SaveOutcome::Cancelled;
    const bool useDefault = fileName->isEmpty();
    const QString path = useDefault ? defaultExportPath() : *fileName;

    const QFileInfo info(path);
    if (info.isDir()) {
        reportWriteFailure(path, germanBuild() ? QStringLiteral("Der Name ist der eines Ordners.")
                                               : QStringLiteral("The name is that of a folder."));
        return SaveOutcome::Failed;
    }
    if (info.exists() && !info.isWritable()) {
        reportWriteFailure(path, germanBuild() ? QStringLiteral("Die Datei ist schreibgeschützt.")
                                               : QStringLiteral("The file is read-only."));
        return SaveOutcome::Failed;
    }
    // Written beside the target and renamed over it at the end, so a failed
    // write never leaves a partial file in place of the old one.
    QSaveFile file(path);
    const QByteArray bytes = toWindows1252(text + kCrLf);
    if (!file.open(QIODevice::WriteOnly)) {
        reportWriteFailure(path, file.errorString());
        return SaveOutcome::Failed;
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        reportWriteFailure(path, reason);
        return SaveOutcome::Failed;
    }
    if (!file.commit()) {
        reportWriteFailure(path, file.errorString());
        return SaveOutcome::Failed;
    }
    if (afterWrite)
        afterWrite();
    if (useDefault) {
        const QString folder = platform::programFolder();
        platform::msgBox(platform::loadResString(304) + folder + QLatin1Char('/') + platform::loadResString(305),
            platform::vbExclamation, platform::loadResString(306));
        return SaveOutcome::WrittenDefault;
    }
    return SaveOutcome::Written;
}

} // namespace evaluation
