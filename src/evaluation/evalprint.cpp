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
    if (target.isEmpty())
        target = de ? QStringLiteral("(kein Drucker)") : QStringLiteral("(no printer)");
    QString text = de ? QStringLiteral("Der Ausdruck auf\n%1\nist fehlgeschlagen und wurde abgebrochen.").arg(target)
                      : QStringLiteral("Printing on\n%1\nfailed and was cancelled.").arg(target);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    platform::msgBox(text, platform::vbCritical, QStringLiteral("MenüDrucken_Click!"));
}

// The page content, from the date line to the last page number.
void printContent(PrintSurface& s, const report::PageFrame& frame, const DirectPrintSource& source)
{
    const auto check = [&s, &frame] { report::pageCheck(s, frame); };
    const auto tw = [](int32_t mm) { return static_cast<double>(gflngMmToTwips(mm)); };

    s.setCurrentX(frame.marginLeft);
    s.setCurrentY(frame.marginTop);
    s.setFontSize(10);
    s.printLine({PrintItem::tab(100), PrintItem::text(platform::shortDate(source.date))});
    s.paintPicture(source.logo,
        QRectF(tw(17), tw(10), source.logoTwips.width() * 1.2, source.logoTwips.height() * 1.2));
    s.setFontSize(14);
    emptyLines(s, 1);
    s.printLine({PrintItem::tab(33), PrintItem::text(edition(117))});
    s.setFontSize(frame.fontSize);
    emptyLines(s, 1);

    report::printHeading(s, res(123));
    emptyLines(s, 1);
    for (const QString& line : gstrKunde) {
        s.printLine({PrintItem::tab(12), PrintItem::text(line)});
        check();
    }
    emptyLines(s, 1);

    // The drawing stands beside the arrangement data, independent of the lines.
    QPicture drawing = arrangementPicture(source.masterFormName);
    if (drawing.isNull())
        drawing = arrangementPicture(QStringLiteral("FrmEKaEDSch"));
    s.paintPicture(drawing, QRectF(tw(140), frame.marginTop + tw(40), kArrangementPictureWidth * 1.2,
                                kArrangementPictureHeight * 1.2));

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
    report::printEvaluationTable(s, {res(136), res(137), res(138), res(139), res(140), res(141)}, gstrEvaluation,
        report::kSeriesFields, check);
    emptyLines(s, 2);

    report::printHeading(s, res(130));
    report::printEvaluationTable(s, {res(136), res(137), res(138), res(142), res(143), res(144)}, gstrEvaluation,
        report::resultFields(8), check);
    s.setFontSize(frame.fontSize);
    emptyLines(s, 1);

    s.setFontSize(7);
    s.printLine({PrintItem::tab(17), PrintItem::text(edition(177))});
    s.printLine({PrintItem::tab(17), PrintItem::text(edition(178))});
    s.setFontSize(frame.fontSize);

    s.setCurrentY(frame.footerY());
    s.setFontSize(7);
    s.printLine({PrintItem::tab(17), PrintItem::text(res(169)), PrintItem::number(platform::programVersion().major),
        PrintItem::text(gstrVersion), PrintItem::text(QStringLiteral(" - ")), PrintItem::text(edition(170))});
    s.printLine({PrintItem::tab(17), PrintItem::text(edition(174))});
    report::printPageNumber(s, frame);
    s.setFontSize(frame.fontSize);
}

} // namespace

bool printEvaluation(QPrinter& printer, const DirectPrintSource& source, report::PageFrame* frameOut)
{
    report::PageFrame frame;
    printer.setResolution(300);
    gsubGetPrintArea(printer, frame.offsetX, frame.offsetY, frame.width, frame.height, frame.right, frame.bottom,
        vbMillimeters);
    frame.marginTop = static_cast<float>(gflngMmToTwips(20 - frame.offsetY));
    frame.marginLeft = static_cast<float>(gflngMmToTwips(20 - frame.offsetX));
    frame.marginBottom = static_cast<float>(gflngMmToTwips(frame.bottom + 10));

    platform::PrintJob job(printer);
    if (!job.begin()) {
        reportFailure(printer, job.failureReason());
        return false;
    }
    try {
        job.printCopies([&](PrintSurface& surface) {
            surface.setFontName(QStringLiteral("Arial"));
            surface.setFontSize(10);
            frame.fontSize = static_cast<int16_t>(surface.fontSizeWhole());
            if (frameOut)
                *frameOut = frame;
            printContent(surface, frame, source);
        });
    } catch (const std::exception& e) {
        // Nothing half-printed stays queued for the next printout.
        job.abort();
        reportFailure(printer, platform::errorText(e));
        return false;
    }
    if (!job.end()) {
        reportFailure(printer, job.failureReason());
        return false;
    }
    return true;
}

} // namespace evaluation
