/*
 * Hands web and mail addresses to the desktop's handler and opens the help document found below
 * the program folder. gflngOpenLink filters by scheme before parsing and turns a parse failure
 * into an error that its own handler shows. It maps the handler's answer onto the two link
 * constants. gsubHelp goes through gfstrShortPath, so a missing help file yields an empty path and
 * a message instead of an open attempt.
 */
#include "shell/modweb.h"

#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/vberror.h"

#include <QFileInfo>
#include <QUrl>

namespace {

bool isAllowedScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
}

} // namespace

int32_t gflngOpenLink(const QString& target)
{
    try {
        const QString trimmed = target.trimmed();
        // Only web and mail addresses leave the program this way; a target
        // such as a file path or another program's scheme is not opened.
        const int colon = trimmed.indexOf(QLatin1Char(':'));
        // colon > 0 rejects a target that starts with ':'. The scheme is lowercased, so "HTTPS:"
        // passes too.
        const QString scheme = colon > 0 ? trimmed.left(colon).toLower() : QString();
        if (!isAllowedScheme(scheme))
            return 0;
        const QUrl url(trimmed, QUrl::StrictMode);
        // The scheme test makes sure QUrl parsed the same scheme that was allowed above.
        if (!url.isValid() || url.scheme().toLower() != scheme)
            throw platform::VbError(5, QStringLiteral("Invalid address: %1").arg(trimmed));
        return platform::openUrl(url) ? kLinkOpened : kLinkNoHandler;
    } catch (const platform::VbError& e) {
        QString title;
        try {
            // If the title text itself cannot be loaded, the message still appears, without a
            // title.
            title = platform::loadResString(312);
        } catch (const platform::VbError&) {
        }
        platform::msgBox(e.description(), platform::vbCritical, title);
        return 0;
    }
}

QString gfstrShortPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QString();
    return info.absoluteFilePath();
}

QString helpDocumentPath()
{
    return platform::programFolder() + QStringLiteral("/Help/AnlYX.pdf");
}

void gsubHelp()
{
    try {
        const QString document = gfstrShortPath(helpDocumentPath());
        if (document.isEmpty() || !QFileInfo(document).isFile()
            || !platform::openUrl(QUrl::fromLocalFile(document))) {
            platform::msgBox(platform::loadResString(326), platform::vbExclamation);
        }
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("Error gsubHelp"));
    }
}
