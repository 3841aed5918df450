#pragma once
// Text exports: the text converted to the Windows ANSI code page
// (Windows-1252) and written to the file the user chose, as a whole or not
// at all. Shared by every export of the program; each passes its own default
// file and its own way of telling the user about a failure.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The text in Windows-1252, one byte per character. Digits, spaces, signs and
// separators the code page cannot hold, as regional settings write numbers and
// dates, become their plain forms (Latin digits, a blank, "-", "." or ",");
// invisible direction marks are left out; any other character the code page
// cannot hold becomes "?".
QByteArray toWindows1252(const QString& text);

enum class SaveOutcome {
    Written,        // written to the chosen file
    WrittenDefault, // written to the default file (the caller tells the user where)
    Cancelled,      // nothing written, nothing shown
    Failed,         // not written; the user was told which file and why
};

struct ExportFile {
    // The file an empty name from the save dialog stands for.
    QString defaultPath;
    // Tells the user about a failure; the text names the file and the reason.
    std::function<void(const QString& message)> reportFailure;
};

// Writes text, converted to Windows-1252, to the file the dialog gave.
// std::nullopt is a cancelled dialog; an empty name means the default file.
// - The old file is replaced as a whole or not at all: every write and the
//   final flush are checked before the new content takes its place, and on
//   any failure the old content stays.
// - A symbolic link is followed: its target is written, the link stays.
// - A target that exists and is not a regular file (a folder, a device, a
//   named pipe) is refused, and so is a read-only file.
// - A writable file in a folder where no file can be created (the new content
//   cannot be written beside it first) is written in place, with the same
//   checks; after a failure its old content is written back.
SaveOutcome writeExportFile(const QString& text, const std::optional<QString>& fileName, const ExportFile& target);

// The message for a file that could not be saved, naming the file and, when
// known, the reason (in the build's language).
QString writeFailureText(const QString& path, const QString& reason);

} // namespace platform
