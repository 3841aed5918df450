#pragma once
// The program's printer: one QPrinter for the whole run that holds the
// printer, paper and orientation every printout uses. It starts as the
// system's default printer (the printers Qt offers, through CUPS where it is
// installed); the choices made in the printer setup dialog stay in force for
// the program's later printouts. Tests send it to a PDF file and replace the
// dialog.
//
// The program's printer itself is never printed on: each printout is a
// PrintJob on a fresh QPrinter that carries its choices, so a job that fails
// or is thrown away leaves nothing behind that could stop the next one.
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

class FileReplacement;
class PrintSurface;

// The program's printer (created on first use; needs the application object).
QPrinter& programPrinter();

// Tests and PDF output: a fresh printer that writes a PDF file at `path` for
// every printout from now on (each printout replaces the file). An empty path
// returns to a fresh printer on the system's default printer. A relative path,
// like every printer file name, counts from the home folder.
void setPrinterOutputFile(const QString& path);

// Drops the program's printer and the choices made for it; the next use
// makes a new one on the system's default printer (tests).
void resetProgramPrinter();

// The printer setup dialog in its print-setup form: printer (a PDF file is one
// of them), and behind its Properties button paper size, paper source and
// orientation; no page range, copies or other print options. The orientation
// is preset to portrait. true: OK, the choice is now the program's printer;
// a PDF file is named by its absolute path (a relative name counts from the
// home folder), and the dialog's question before replacing a file that exists
// is about that file. false: the user cancelled; the program-wide error
// number is then 32755, the cancel signal, and the printer is unchanged.
bool printSetup(QWidget* parent = nullptr);

// Replaces the dialog of printSetup (tests): the handler gets the program's
// printer to change as the user would and returns false for Cancel. An empty
// handler restores the dialog.
using PrintSetupHandler = std::function<bool(QPrinter&)>;
void setPrintSetupHandler(PrintSetupHandler handler);

// Before a printout that comes without the setup dialog: where the program's
// printer is a PDF file, the save dialog asks for the file, proposing the
// last one (or the home folder where there is none yet, as on a system
// without a printer), and asks before replacing a file that exists; the
// answer, as an absolute path, becomes the program's printer file. false: the
// user cancelled (the error number is then 32755) and nothing is to be
// printed. A printer that is not a file asks nothing.
bool chooseOutputFile(QWidget* parent);

// Right before every printout, after the dialogs that chose the printer:
// where the program's printer is a PDF file, a file without a name is asked
// for as chooseOutputFile asks, and a file that exists is replaced only when
// the user said so, once: in the dialog that chose it for this printout, or
// else in a Yes/No question here. false: the user cancelled or said No (the
// error number is then 32755) and nothing is to be printed; the printer keeps
// its choices. A printer that is not a file asks nothing.
bool confirmOutputFile(QWidget* parent);

// A short description of where the printer prints (its name, or the PDF
// file), for messages.
QString printerDescription(const QPrinter& printer);

// One printed document on a fresh printer that carries the choices of
// `settings` (printer or file, paper, orientation, resolution, copies).
// A printout to a file is written to a temporary file beside it
// (platform::FileReplacement) and takes the file's place only when the
// document ended well and the file was written completely; a job that fails
// or is aborted leaves the earlier file as it was and nothing else behind.
// A job not ended is thrown away when the object goes.
class PrintJob {
public:
    explicit PrintJob(const QPrinter& settings);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts the document. false: it could not be started; failureReason()
    // says why where it is known.
    bool begin();
    // Prints the document: once, or once per copy asked for where the printer
    // does not make the copies itself (a PDF file); every copy starts on a
    // new page with a fresh surface whose pages count from 1. Run-time errors
    // of `document` pass to the caller (who then calls abort()).
    void printCopies(const std::function<void(PrintSurface&)>& document);
    // Ends the document. false: it was lost (the earlier file stays);
    // failureReason() says why where it is known.
    bool end();
    // Throws the document away.
    void abort();

    QPainter& painter() { return m_painter; }
    QPrinter& printer() { return *m_printer; }
    // The file the printout goes to, as the user named it; empty for a printer.
    const QString& file() const { return m_file; }
    const QString& failureReason() const { return m_reason; }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<FileReplacement> m_output;
    QPainter m_painter;  // after the printer: it ends first
    QString m_file;
    QString m_reason;
};

} // namespace platform
