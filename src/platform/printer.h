#pragma once
// The program's printer: one QPrinter for the whole run, which every printout
// uses. It starts as the system's default printer (the printers Qt offers,
// through CUPS where it is installed); the printer, paper and orientation
// chosen in the printer setup dialog stay in force for the program's later
// printouts. Tests send it to a PDF file and replace the dialog.
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// The program's printer (created on first use; needs the application object).
QPrinter& programPrinter();

// Tests and PDF output: a fresh printer that writes a PDF file at `path` for
// every printout from now on (each printout replaces the file). An empty path
// returns to a fresh printer on the system's default printer.
void setPrinterOutputFile(const QString& path);

// Drops the program's printer and the choices made for it; the next use
// makes a new one on the system's default printer (tests).
void resetProgramPrinter();

// The printer setup dialog in its print-setup form (printer, paper size,
// orientation; no page range or copies), with the orientation preset to
// portrait. true: OK, the choice is now the program's printer. false: the user
// cancelled; the program-wide error number is then 32755, the cancel signal,
// and the printer is unchanged.
bool printSetup(QWidget* parent = nullptr);

// Replaces the dialog of printSetup (tests): the handler gets the program's
// printer to change as the user would and returns false for Cancel. An empty
// handler restores the dialog.
using PrintSetupHandler = std::function<bool(QPrinter&)>;
void setPrintSetupHandler(PrintSetupHandler handler);

// A short description of where the printer prints (its name, or the PDF
// file), for messages.
QString printerDescription(const QPrinter& printer);

} // namespace platform
