#pragma once
// Files written as a whole or not at all. FileReplacement is the one way the
// program replaces a file (text exports and printouts to a file alike); the
// text exports convert their text to the Windows ANSI code page
// (Windows-1252) and write it through it. Each export passes its own default
// file and its own way of telling the user about a failure.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

// New content for a file, written to a temporary file first and put in the
// file's place only when all of it is safely on disk.
// - A symbolic link is followed as the system follows it (a relative link
//   from the real folder it stands in, so ".." goes up from there): its
//   target gets the content, the link stays. A link that leads round in a
//   loop is refused.
// - A target that exists and is not a regular file (a folder, a device, a
//   named pipe) is refused, and so is a read-only file.
// - The temporary file stands beside the target, with a short name of its
//   own ("yx-" and eight letters or digits, ".tmp"), so that the last step is
//   a rename, after which the folder is synced too (a folder that cannot be
//   synced is reported, though the new content stands). The new file gets
//   the permissions of the old one (or, if it cannot, does not replace it).
// - Where no file can be created beside the target (a read-only folder) or
//   the system refuses the rename (another user's file in a sticky folder
//   such as /tmp), an existing writable file is written in place at the end
//   instead, its old content written back after a failure; the new content
//   waits in a temporary file only the user can read until then.
// - Every write, the sync to disk and the close are checked before the
//   rename; after any failure the old file stays as it was and no temporary
//   file is left behind (also when the object goes without commit()).
// Each step returns std::nullopt when it succeeded, else the reason (the
// system's words, or a sentence in the build's language).
class FileReplacement {
public:
    // `path` as the user named it.
    explicit FileReplacement(QString path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Checks the target and creates the temporary file.
    std::optional<QString> prepare();
    // The temporary file, for a writer that opens it by name (after prepare()).
    const QString& temporaryPath() const { return m_temporary; }
    // Appends bytes to the temporary file.
    std::optional<QString> write(const QByteArray& bytes);
    // Syncs and closes the temporary file, renames it over the target and
    // syncs the folder (or writes the target in place, see above).
    std::optional<QString> commit();

    const QString& path() const { return m_path; }

private:
    void discard();
    // Writes the content of the temporary file (open in m_fd) over the target
    // itself, then removes the temporary file.
    std::optional<QString> commitInPlace();

    QString m_path;
    QString m_target;     // the file the name stands for, links followed
    QString m_temporary;  // empty before prepare() and after commit()/discard()
    int m_fd = -1;
    bool m_inPlace = false;
    bool m_replacesFile = false;  // the target existed when prepare() looked
};

// Lets a write beyond the process's file-size limit (ulimit -f) fail with
// EFBIG, so that it is reported like a write to a full disk and the old file
// and no temporary file stay, instead of the system ending the program with
// the signal SIGXFSZ. The program calls it at its start.
void ignoreFileSizeSignal();

// Tests: the next step of this kind in replacing a file fails with this error
// number, as a failing disk, a network file system or a sticky folder makes it
// fail: giving the temporary file the old file's permissions, syncing it to
// disk, closing it, renaming it over the old file, syncing the folder.
enum class ReplaceStep { Chmod, Sync, Close, Rename, SyncFolder };
void failNextReplaceStep(ReplaceStep step, int error);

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

// Writes text, converted to Windows-1252, to the file the dialog gave, through
// a FileReplacement (whole or not at all, links followed, non-regular files
// refused). std::nullopt is a cancelled dialog; an empty name means the
// default file.
SaveOutcome writeExportFile(const QString& text, const std::optional<QString>& fileName, const ExportFile& target);

// The message for a file that could not be saved, naming the file and, when
// known, the reason (in the build's language).
QString writeFailureText(const QString& path, const QString& reason);

} // namespace platform
