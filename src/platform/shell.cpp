/*
 * Hands addresses and programs to the desktop through Qt, unless a test has installed a
 * replacement function. Each call first checks its replacement in the anonymous namespace and uses
 * the Qt call only when none is set; the program folder works the same way with an override
 * string.
 */
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

namespace platform {

namespace {
QString g_programFolder;
std::function<bool(const QUrl&)> g_opener;
std::function<bool(const QString&, const QStringList&)> g_starter;
} // namespace

QString programFolder()
{
    // An empty override falls back to the executable's folder.
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { g_programFolder = folder; }

bool openUrl(const QUrl& url)
{
    if (g_opener)
        return g_opener(url);
    return QDesktopServices::openUrl(url);
}

// Passing an empty function brings back QDesktopServices.
void setUrlOpener(std::function<bool(const QUrl&)> opener) { g_opener = std::move(opener); }

bool startProgram(const QString& program, const QStringList& arguments)
{
    if (g_starter)
        return g_starter(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void setProgramStarter(std::function<bool(const QString&, const QStringList&)> starter)
{
    g_starter = std::move(starter);
}

} // namespace platform
