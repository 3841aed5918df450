#pragma once
// Helpers shared by the tests.
#include <QByteArray>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include "platform/resources.h"

class QLineEdit;
class QPrinter;
class QWidget;

namespace testutil {

// Pins the regional settings (and optionally the build) for the lifetime of the guard.
class LocaleGuard {
public:
    explicit LocaleGuard(QLocale::Language lang);
    // Any regional settings by name ("fr_FR", "ar_EG").
    explicit LocaleGuard(const char* name);
    ~LocaleGuard();
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_previous;
};
inline QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }
inline QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }
// A number text written in English format as the regional settings of `lang`
// write it: German swaps the decimal and thousands separators.
QString regionalText(const QString& english, QLocale::Language lang);

class BuildGuard {
public:
    explicit BuildGuard(platform::Build b);
    ~BuildGuard();
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;

private:
    platform::Build m_previous;
};

// Source and build folders.
QString sourceDir();
QString binaryDir();
// The sample product database built from data/DBYX.sql.
QString sampleDb();
// A fresh temporary folder for this test (removed at process end).
QString tempDir();
// The bytes of a file ("" when it cannot be read).
QByteArray readAll(const QString& path);
// Writes bytes as the whole content of a file; a failure fails the test.
void writeFile(const QString& path, const QByteArray& bytes);
// Creates an SQLite database at path from an SQL script; returns false on an SQL error.
bool makeDb(const QString& path, const QString& sql);
// Text of a PDF file as pdftotext -layout gives it ("" when it cannot be read).
QString pdfText(const QString& pdfPath);
// The shared tables of one evaluation in the build's language, as the text
// export and the printout read them: arrangement, required safety 2.5,
// distances 500 and 0 mm, two loads, two evaluated sizes (YT15, YT20).
void fillEvaluationTables(platform::Build build);
// The same tables with every number written by the regional settings in force,
// as the load input and the evaluation write them: required safety 2.5, the
// first load 1090 N at X 10, Y -20 and Z 0 mm, the first size's static rating
// 41200 N.
void fillRegionalEvaluationTables(platform::Build build);
// Under regional settings whose numbers and dates hold characters
// Windows-1252 has not (French, Arabic, Persian, Bengali, Swedish), fills the
// tables above, takes the bytes an export writes of them on 7 March 2024
// (`exportBytes`) and checks the date line, the required safety, the first
// load line and a load rating, and that no "?" stands anywhere.
void expectRegionalNumbersInPlainCharacters(platform::Build build, const std::function<QByteArray()>& exportBytes);

// A word of a PDF with its box in points from the page's top-left corner, and
// its page (from 1), as pdftotext -bbox-layout gives it.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
    int page;
};
// Every word of a PDF, page by page in the reading order pdftotext finds.
std::vector<PdfWord> pdfWords(const QString& pdfPath);
// The size of every page of a PDF in points, as pdftotext -bbox-layout gives it.
std::vector<QSizeF> pdfPageSizes(const QString& pdfPath);
// How often each word matching `pattern` (a regular expression) stands among the words.
std::map<QString, int> wordCounts(const std::vector<PdfWord>& words, const QString& pattern);

// Paper a printout is printed on: its size, orientation and the margins set
// in the printer's properties (mm: left, top, right, bottom).
struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    QMarginsF marginsMm;
    QPageLayout layout() const;
};
// Paper that A4 portrait's layout does not simply fit: smaller than A4,
// landscape, wide margins, a top margin that pushes the footer down.
const std::vector<Paper>& papersToKeepEveryLineOn();
// Paper too small for a printout even at half its size, or too low for the
// arrangement drawing: 50 x 297 mm and 210 x 27 mm printable.
const std::vector<Paper>& papersTooSmallForAPrintout();
// Sets size, orientation and margins of a paper on a printer.
void setPaper(QPrinter& printer, const Paper& paper);
// Checks a printout read back from a PDF against the paper it was printed
// on: every page has that paper's size; every word lies inside the printable
// area; every page carries its own number at its foot, right of the middle,
// with every other word of the page above it (nothing overlaps it); the last
// page, and only the last, carries `footerWord` on the level of the number;
// no page but the last ends with a line holding one of `notLast` (headings
// and table heads, which stay with the lines below them). Returns the words
// for further checks.
std::vector<PdfWord> expectPagesInsideThePaper(const QString& pdfPath, const QPageLayout& layout,
    const QString& footerWord, const QStringList& notLast = {});
// A settings table with the three required safeties (times ten) of the kinds
// of loading: "StdSiko" 20, "SwSiko" 25, "WeSiko" 35.
void setSafetySettings();
// Unloads every loaded window, also one that another window's unload opens
// (closing an arrangement screen opens a new start screen).
void closeAllForms();
// The ways text reaches a box other than by typing it key by key.
enum class PasteBy {
    ShiftInsert,
    ContextMenu,
    CtrlV,        // the key event as the desktop sends it, with character 22
    MiddleClick,  // the primary selection, through the platform's seam (see below)
    Drop,         // a drop event carrying the text
    InputMethod,  // an input method committing the text
};
inline constexpr PasteBy kEveryPasteRoute[] = {PasteBy::ShiftInsert, PasteBy::ContextMenu, PasteBy::CtrlV,
    PasteBy::MiddleClick, PasteBy::Drop, PasteBy::InputMethod};
const char* routeName(PasteBy by);
// Puts `text` into `edit` the given way: on the clipboard for the pastes
// (the context menu is opened with a real context-menu event and its Paste
// chosen), in the primary selection for a middle click on the box (the
// offscreen desktop has no primary selection, so the text is put where the
// program reads the selection from), in a drop event sent to the box, or in
// the commit string of an input method event. The pastes and the input method
// put the text in at the box's cursor; the middle click and the drop land
// beyond the end of its text.
void pasteInto(QLineEdit* edit, const QString& text, PasteBy by);
// Types `text` into `target` one key per character, each key event carrying
// its character as the desktop sends it; unlike QTest::keyClicks this also
// types characters beyond Latin-1 (a line separator U+2028, an em dash).
void typeKeys(QWidget* target, const QString& text);
// A write limit for this process while the guard lives: writes beyond
// `bytes` fail with EFBIG, as writes on a full disk fail with ENOSPC.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};

// A real full disk: a file system of `size` ("16k") mounted on a new folder
// and unmounted when the guard goes. Needs the right to mount one, which a
// test runner in a container or as root usually has: mounted() tells.
class SmallFilesystem {
public:
    explicit SmallFilesystem(const char* size);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    bool mounted() const { return m_mounted; }
    const QString& path() const { return m_path; }
    // Fills what is left with the file "filler".
    void fill() const;

private:
    QString m_path;
    bool m_mounted = false;
};

// For this thread while the guard lives: the rights of an ordinary user.
// The capabilities with which root ignores permission bits, the owner of a
// file and the sticky bit of a folder (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH,
// CAP_FOWNER) are dropped and given back when the guard goes. dropped() is
// false where the process cannot change them (it had none to drop).
class OrdinaryUserRights {
public:
    OrdinaryUserRights();
    ~OrdinaryUserRights();
    OrdinaryUserRights(const OrdinaryUserRights&) = delete;
    OrdinaryUserRights& operator=(const OrdinaryUserRights&) = delete;
    bool dropped() const { return m_saved != nullptr; }

private:
    struct Capabilities;
    std::unique_ptr<Capabilities> m_saved;
};

// A folder where no file can be created while the guard lives: its write
// permission taken away and, for this thread, the rights of an ordinary user
// (above). ready() is false where that cannot be had here (a file can still
// be created).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ready() const { return m_ready; }

private:
    QString m_folder;
    std::unique_ptr<OrdinaryUserRights> m_rights;
    bool m_ready = false;
};

// The home folder and the current folder of the process set to two new, empty
// folders while the guard lives, so a relative file name means a different
// file depending on which of the two it is taken from.
class HomeAndCurrentFolder {
public:
    HomeAndCurrentFolder();
    ~HomeAndCurrentFolder();
    HomeAndCurrentFolder(const HomeAndCurrentFolder&) = delete;
    HomeAndCurrentFolder& operator=(const HomeAndCurrentFolder&) = delete;
    const QString& home() const { return m_home; }
    const QString& current() const { return m_current; }

private:
    QByteArray m_oldHome;
    QString m_oldCurrent, m_home, m_current;
};

// While the guard lives, every modal window that comes up (a dialog, a
// message box, also one opened from inside another) is handed to `act` once,
// from the event loop a few milliseconds after it shows, so a test answers
// dialogs that follow or nest in each other as a user would.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> act);
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The messages shown so far, "title: text" one a line (for failure output).
QString shownMessages();
// Clears the message log and the shared state, closes every loaded form.
void resetAll();

} // namespace testutil
