/*
 * Writes the report body and footer onto a PrintSurface, which serves both the report window and
 * paper. writeReportBody takes the report language's row of each text table. It prints the label
 * lines and the three tables through the print-table helpers, calling afterLine after each line
 * that may end a page and the arrangement hook once. writeReportFooter switches to 7 point for its
 * two lines.
 */
#include "report/reportwriter.h"

#include "platform/printsurface.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "report/printtables.h"
#include "report/reporttexts.h"
#include "shell/globals.h"

namespace report {

using platform::PrintItem;

void writeReportBody(platform::PrintSurface& s, const ReportTexts& texts, int L, int v, const BodyHooks& hooks)
{
    // at() throws std::out_of_range for an L outside 0..1 instead of reading past the table.
    const auto& section = texts.section.at(static_cast<size_t>(L));
    const auto& loadHead = texts.loadHead.at(static_cast<size_t>(L));
    const auto& seriesHead = texts.seriesHead.at(static_cast<size_t>(L));
    // A missing hook becomes a no-op, so every step below can call afterLine without a check.
    const AfterLine afterLine = hooks.afterLine ? hooks.afterLine : AfterLine([] {});
    auto empty = [&s, &afterLine](int count) {
        for (int i = 0; i < count; ++i) {
            s.printLine({});
            afterLine();
        }
    };
    // No page check after a heading: it stays on the page of its table's head and first row.
    auto heading = [&s](const QString& text) { printHeading(s, text); };
    const auto mm = [](float v) { return PrintItem::text(platform::strSng(v) + QStringLiteral(" mm")); };

    empty(1);
    // The arrangement name is chosen by the button state v, not by L.
    printLabelLine(s, section[0], PrintItem::text(gstrArrangement.at(static_cast<size_t>(v))));
    // The window's frame move comes before the page check of this line.
    if (hooks.afterArrangementLine)
        hooks.afterArrangementLine();
    afterLine();
    printLabelLine(s, section[1], PrintItem::number(gsngSiko));
    afterLine();
    printLabelLine(s, section[2], mm(gsngDistM));
    afterLine();
    printLabelLine(s, section[3], mm(gsngDistN));
    afterLine();
    empty(4);

    heading(section[4]);
    printLoadTable(s, loadHead, gstrForces, afterLine);
    empty(1);

    heading(section[5]);
    // Both tables share headings 0..2; the series table adds 3..5, the results table 6..8.
    printEvaluationTable(s, {seriesHead[0], seriesHead[1], seriesHead[2], seriesHead[3], seriesHead[4], seriesHead[5]},
        gstrEvaluation, kSeriesFields, afterLine);
    empty(1);

    heading(section[6]);
    printEvaluationTable(s, {seriesHead[0], seriesHead[1], seriesHead[2], seriesHead[6], seriesHead[7], seriesHead[8]},
        gstrEvaluation, resultFields(8 + v), afterLine);
}

void writeReportFooter(platform::PrintSurface& s, const ReportTexts& texts, int L, int firstColumn)
{
    const auto& formText = texts.formText.at(static_cast<size_t>(L));
    // Nothing here restores the font size, so 7 point stays in force after the footer.
    s.setFontSize(7);
    s.printLine({PrintItem::tab(firstColumn), PrintItem::text(formText[1]),
        PrintItem::number(platform::programVersion().major), PrintItem::text(gstrVersion),
        PrintItem::text(QStringLiteral(" - ")), PrintItem::text(formText[2])});
    // The second line always starts at Tab(15), whatever firstColumn is.
    s.printLine({PrintItem::tab(15), PrintItem::text(formText[3])});
}

} // namespace report
