#pragma once
// The evaluation's text export: the whole text built in memory from the shared
// tables (TAB between fields, CR LF after every line), and the file written in
// the Windows ANSI code page (Windows-1252).
#include <QDate>
#include <QString>

#include "platform/textfile.h"

#include <functional>
#include <optional>

namespace evaluation {

// Builds the export text into strSaveData (emptied first): date (the system's
// short date form), report title, address block, arrangement, required safety,
// distances, the load table and the result table of the last complete
// calculation (fields 0..8 of each row). A run-time error shows its description
// under "sSave!" and leaves the text built so far.
void sSave(QString& strSaveData, const QDate& date = QDate::currentDate());

// The file the export goes to when the save dialog gives no name.
QString defaultExportPath();

using platform::SaveOutcome;

// Writes text plus one CR LF, in Windows-1252, to the file the dialog gave.
// std::nullopt is a cancelled dialog; an empty name means the default file in
// the program folder, and the user is told where it went. The file is replaced
// as a whole or not at all (platform::writeExportFile); a failure is shown
// under "MenüSpeichern_Click!" naming the file. afterWrite runs once the file
// is complete, before the user is told about the default file.
SaveOutcome writeExportFile(const QString& text, const std::optional<QString>& fileName,
    const std::function<void()>& afterWrite = {});

} // namespace evaluation
