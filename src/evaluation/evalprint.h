#pragma once
// The evaluation's direct printout: the whole calculation as one printed
// document in the build's language: date, logo, title, contact block,
// arrangement drawing and data, load table, bearing-data and results tables
// (with page breaks and page numbers), two note lines and the footer.
#include <QDate>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include "report/printtables.h"

class QPrinter;

namespace evaluation {

// What the printout takes from the evaluation window.
struct DirectPrintSource {
    QString masterFormName;  // the arrangement screen that opened it: chooses the drawing
    QPixmap logo;            // the window's logo
    QSizeF logoTwips;        // the logo box's current size in twips
    QDate date = QDate::currentDate();
};

// Prints the evaluation in the shared tables (gstrKunde, gstrArrangement,
// gsngSiko, gsngDistM/N, gstrForces, gstrEvaluation) on `printer`, set up for
// it first (300 dpi, "Arial" 10 pt; paper and orientation as they are).
// The document is one platform::PrintJob: printed on a fresh printer with
// the choices of `printer`, as many times as copies were asked for, and a
// PDF file takes its place only when it is complete. Returns true when the
// document was sent. A printout that cannot be made (no printer, a page that
// cannot be started, a file that cannot be written completely) is aborted and
// the user is told, naming the printer or file; an earlier file stays as it
// was, and it returns false. `frame` receives the page metrics and margins used.
bool printEvaluation(QPrinter& printer, const DirectPrintSource& source, report::PageFrame* frame = nullptr);

} // namespace evaluation
