#pragma once
// What the program hands to the desktop: opening addresses (web, mail, a
// document in its viewer) and starting other programs. Tests replace both
// with recorders.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// The folder of the program (the executable's folder; tests may set another).
QString programFolder();
void setProgramFolder(const QString& folder);

// Opens an address with the desktop's handler; true when it was handed over.
bool openUrl(const QUrl& url);
void setUrlOpener(std::function<bool(const QUrl&)> opener);

// Starts a program detached; true when it started.
bool startProgram(const QString& program, const QStringList& arguments = {});
void setProgramStarter(std::function<bool(const QString&, const QStringList&)> starter);

} // namespace platform
