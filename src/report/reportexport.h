#pragma once
// The text export of a calculation report: the whole text built in memory
// from the shared calculation state in the report language (TAB between
// fields, CR LF after every line).
#include <QDate>
#include <QString>

#include <optional>

#include "platform/textfile.h"

namespace report {

struct ReportTexts;

// Builds the export text of a report into strSaveData: date, title, the six
// contact lines, arrangement, required safety, distances, the load table and
// all ten fields of every evaluation row. v is the state of the language
// button (0 up, 1 pressed). A run-time error while building shows its
// description under text 324 and leaves strSaveData empty, so a text that
// stopped half-way is never written; the result then is false.
bool sSave(QString& strSaveData, const ReportTexts& texts, int v, const QDate& date = QDate::currentDate());

// The file a report text goes to when the save dialog gives an empty name.
QString defaultReportPath();

// Writes the report text and one more CR LF (so the file ends with an empty
// line) in Windows-1252, as a whole or not at all. std::nullopt is a cancelled
// dialog: nothing written, nothing said. A file that cannot be written is
// reported, naming it, and its old content stays.
platform::SaveOutcome writeReportFile(const QString& text, const std::optional<QString>& fileName);

} // namespace report
