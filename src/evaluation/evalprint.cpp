/*
 * Prints the evaluation report. printContent lays out one continuous flow on a PrintSurface: date,
 * logo, title, customer address, the arrangement drawing and data, the load table, two views of
 * the result table, footnotes and the footer. After lines of varying count it calls the Pager's
 * check so that a page break can follow. printEvaluation sets the margins and font on a 300 dpi
 * printer and measures the layout with fitToPage. It then prints all copies in one PrintJob; each
 * failure ends with false.
 */
#include "evaluation/evalprint.h"

#include <QPainter>
#include <QPrinter>

#include "arrangements/arrangementpicture.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/printsurface.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/settings.h"

using platform::PrintItem;
using platform::PrintSurface;

namespace evaluation {

namespace {

QString res(int id) { return platform::loadResString(id); }
QString edition(int16_t id) { return gfstrSetText(gintEdition, id); }

void emptyLines(PrintSurface& s, int count)
{
    for (int i = 0; i < count; ++i)
        s.printLine({});
}

void reportFailure(const QPrinter& printer, const QString& reason)
{
    const bool de = platform::currentBuild() == platform::Build::German;
    QString target = platform::printerDescription(printer);
    // An empty printer description is replaced, so the message never shows a blank line where the
    // printer's name belongs.
    if (target.isEmpty())
        target = de ? QStringLiteral("(kein Drucker)") : QStringLiteral("(no printer)");
    QString text = de ? QStringLiteral("Der Ausdruck auf\n%1\nist fehlgeschlagen und wurde abgebrochen.").arg(target)
                      : QStringLiteral("Printing on\n%1\nfailed and was cancelled.").arg(target);
    // The reason is added only when one is given, since the job or the error may supply none.
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    platform::msgBox(text, platform::vbCritical, QStringLiteral("MenüDrucken_Click!"));
}

// The logo stands this far above the first line (twips of the layout).
constexpr double kLogoAboveFirstLine = 567;

// The page content, from the date line to the last page number.
void printContent(PrintSurface& s, report::Pager& pager, const DirectPrintSource& source)
{
    const report::PageFrame& frame = pager.frame();
    const auto check = [&pager] { pager.check(); };
    // Converts millimetres to twips through gflngMmToTwips; tw(17) is the 17 mm left position of
    // the logo and the footnotes.
    const auto tw = [](int32_t mm) { return static_cast<double>(gflngMmToTwips(mm)); };

    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(10);
    s.setCurrentX(frame.left());
    s.setCurrentY(frame.top());
    s.printLine({PrintItem::tab(100), PrintItem::text(platform::shortDate(source.date))});
    // The logo stands 10 mm above the first line: 10 mm below the paper's top
    // edge above a first line 20 mm down, lower with the first line where the
    // printable area leaves no room for it there.
    s.paintPicture(source.logo, QRectF(tw(17), frame.top() - kLogoAboveFirstLine, source.logoTwips.width() * 1.2,
                                    source.logoTwips.height() * 1.2));
    // The title is printed in 14 point at tab 33, one empty line below the date.
    s.setFontSize(14);
    emptyLines(s, 1);
    s.printLine({PrintItem::tab(33), PrintItem::text(edition(117))});
    // Back to the body size, which printEvaluation sets to 10 point.
    s.setFontSize(frame.fontSize);
    emptyLines(s, 1);

    report::printHeading(s, res(123));
    emptyLines(s, 1);
    // The address block has as many lines as gstrKunde holds, so the pager checks for a page break
    // after each one.
    for (const QString& line : gstrKunde) {
        s.printLine({PrintItem::tab(12), PrintItem::text(line)});
        check();
    }
    emptyLines(s, 1);

    // The drawing stands beside the arrangement data, independent of the lines.
    QPicture drawing = arrangementPicture(source.masterFormName);
    // A form name without a drawing gives a null picture; the drawing of FrmEKaEDSch then stands
    // in its place.
    if (drawing.isNull())
        drawing = arrangementPicture(QStringLiteral("FrmEKaEDSch"));
    // The drawing stands 140 mm from the left and 40 mm below the first line, at 1.2 times its
    // size.
    const QRectF drawingRect(tw(140), frame.top() + tw(40), kArrangementPictureWidth * 1.2,
        kArrangementPictureHeight * 1.2);
    // The drawing is painted apart from the line flow, so the pager is given its bottom edge
    // before it is painted.
    pager.requireAboveFooter(drawingRect.bottom());
    s.paintPicture(drawing, drawingRect);

    const auto mm = [](float v) { return PrintItem::text(platform::strSng(v) + QStringLiteral(" mm")); };
    report::printLabelLine(s, res(124), PrintItem::text(gstrArrangement[0]));
    check();
    report::printLabelLine(s, res(125), PrintItem::number(gsngSiko));
    check();
    report::printLabelLine(s, res(126), mm(gsngDistM));
    check();
    report::printLabelLine(s, res(127), mm(gsngDistN));
    check();
    emptyLines(s, 2);

    report::printHeading(s, res(128));
    report::printLoadTable(s, {res(131), res(132), res(133), res(134), res(135)}, gstrForces, check);
    emptyLines(s, 2);

    report::printHeading(s, res(129));
    // The result table is printed twice under the same first three headings. This view adds
    // headings 139..141 with the series fields, and the next adds 142..144 with the result fields
    // up to 8.
    report::printEvaluationTable(s, {res(136), res(137), res(138), res(139), res(140), res(141)}, gstrEvaluation,
        report::kSeriesFields, check);
    emptyLines(s, 2);

    report::printHeading(s, res(130));
    report::printEvaluationTable(s, {res(136), res(137), res(138), res(142), res(143), res(144)}, gstrEvaluation,
        report::resultFields(8), check);
    s.setFontSize(frame.fontSize);
    emptyLines(s, 1);

    // The two footnotes, edition texts 177 and 178, are printed in 7 point at tab 17.
    s.setFontSize(7);
    s.printLine({PrintItem::tab(17), PrintItem::text(edition(177))});
    s.printLine({PrintItem::tab(17), PrintItem::text(edition(178))});
    s.setFontSize(frame.fontSize);

    // The footer given to pager.finish holds text 169, the program's major version, gstrVersion
    // and edition text 170 on one line, and edition text 174 below it.
    pager.finish([&s] {
        s.setFontSize(7);
        s.printLine({PrintItem::tab(17), PrintItem::text(res(169)),
            PrintItem::number(platform::programVersion().major), PrintItem::text(gstrVersion),
            PrintItem::text(QStringLiteral(" - ")), PrintItem::text(edition(170))});
        s.printLine({PrintItem::tab(17), PrintItem::text(edition(174))});
    });
    s.setFontSize(frame.fontSize);
}

} // namespace

bool printEvaluation(QPrinter& printer, const DirectPrintSource& source, report::PageFrame* frameOut)
{
    // The resolution is set before pageFrameOf so that the frame is read at 300 dpi.
    printer.setResolution(300);
    report::PageFrame frame = report::pageFrameOf(printer);
    // Margins are measured from the paper edge, less the printer's offset. With offsetY 4 mm the
    // top margin is 16 mm in twips, so the first line stands 20 mm down the paper.
    frame.marginTop = static_cast<float>(gflngMmToTwips(20 - frame.offsetY));
    frame.marginLeft = static_cast<float>(gflngMmToTwips(20 - frame.offsetX));
    frame.marginBottom = static_cast<float>(gflngMmToTwips(frame.bottom + 10));
    // The size the printer reads back after the set-up to 10 point.
    frame.fontSize = 10;
    // This keeps 567 twips above the first line for the logo.
    frame.roomAbove = kLogoAboveFirstLine;
    // The same content drives the measuring and the printing of every copy, so both lay out alike.
    const report::PageContent content = [&source](PrintSurface& s, report::Pager& pager) {
        printContent(s, pager, source);
    };

    // The layout is measured on the printer before anything is printed; a
    // page it cannot be printed on inside is refused.
    try {
        const bool fits = report::fitToPage(frame, printer, content);
        // frameOut receives the frame as fitToPage left it, also when the page is too small.
        if (frameOut)
            *frameOut = frame;
        if (!fits) {
            report::showPaperTooSmall(frame);
            return false;
        }
    } catch (const std::exception& e) {
        // An error while measuring is reported like a print failure, before any job has begun.
        reportFailure(printer, platform::errorText(e));
        return false;
    }

    platform::PrintJob job(printer);
    // A job that cannot begin prints nothing and is reported with the job's own reason.
    if (!job.begin()) {
        reportFailure(printer, job.failureReason());
        return false;
    }
    try {
        job.printCopies([&](PrintSurface& surface) { report::printPages(surface, frame, content); });
    } catch (const std::exception& e) {
        // Nothing half-printed stays queued for the next printout.
        job.abort();
        reportFailure(printer, platform::errorText(e));
        return false;
    }
    // Only a job that also ends without error gives true.
    if (!job.end()) {
        reportFailure(printer, job.failureReason());
        return false;
    }
    return true;
}

} // namespace evaluation
