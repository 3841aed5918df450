#pragma once
// The save dialog of the file exports. Cancel is reported like every cancelled
// dialog: no name, and the program-wide error number 32755 (the cancel signal).
// Tests queue the answers instead of showing the dialog.
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// The filter of the text exports' save dialog, the same in both builds.
inline constexpr const char* kTextFilesFilter = "Textdateien (*.txt);;Alle Dateien (*.*)";

// The file name chosen in the save dialog (`filter` as QFileDialog takes it),
// or std::nullopt when the user cancelled; the error number is then 32755.
// The dialog opens with `proposed` (a path) filled in when it is given, and
// asks before a file that exists is chosen for replacing.
std::optional<QString> saveFileName(QWidget* parent, const QString& filter, const QString& proposed = QString());

// Tests: the next call of saveFileName returns this answer without showing the
// dialog (std::nullopt: Cancel). Answers are used in the order queued.
void queueSaveFileName(const std::optional<QString>& answer);
// Drops the answers not used.
void clearSaveFileNames();
// The name the last save dialog proposed (tests).
QString lastProposedFileName();

} // namespace platform
