#include "report/printtables.h"

#include "shell/gridservices.h"

using platform::PrintItem;
using platform::PrintSurface;

namespace report {

double PageFrame::footerY() const { return static_cast<double>(gflngMmToTwips(height)) - marginBottom; }

void pageCheck(PrintSurface& surface, const PageFrame& frame)
{
    const double usable = frame.footerY();
    if (usable <= 0.0 || surface.currentY() / usable <= 0.9)
        return;
    printPageNumber(surface, frame);
    surface.newPage();
    surface.setCurrentY(frame.marginTop);
}

void printPageNumber(PrintSurface& surface, const PageFrame& frame)
{
    gsubPrintPageNo(surface, frame.width, frame.right, frame.fontSize, frame.marginLeft, frame.height, frame.marginBottom);
}

void printHeading(PrintSurface& surface, const QString& text)
{
    surface.setFontUnderline(true);
    surface.printLine({PrintItem::tab(12), PrintItem::text(text)});
    surface.setFontUnderline(false);
}

void printLabelLine(PrintSurface& surface, const QString& label, const PrintItem& value)
{
    surface.printLine({PrintItem::tab(12), PrintItem::text(label), PrintItem::tab(40), value});
}

namespace {
template <size_t N>
void printRow(PrintSurface& surface, const std::array<int, N>& columns, const std::array<QString, N>& texts)
{
    std::vector<PrintItem> items;
    items.reserve(2 * N);
    for (size_t i = 0; i < N; ++i) {
        items.push_back(PrintItem::tab(columns[i]));
        items.push_back(PrintItem::text(texts[i]));
    }
    surface.printLine(items);
}
} // namespace

void printLoadTable(PrintSurface& surface, const std::array<QString, 5>& titles, const StrTable& forces,
    const AfterLine& afterLine)
{
    printRow(surface, std::array<int, 5>{12, 25, 40, 65, 90}, titles);
    for (int r = forces.rowLo(); r <= forces.rowHi(); ++r) {
        std::array<QString, 5> fields;
        for (int f = 0; f < 5; ++f)
            fields[static_cast<size_t>(f)] = forces(r, f);
        printRow(surface, std::array<int, 5>{14, 25, 40, 65, 90}, fields);
        if (afterLine)
            afterLine();
    }
}

void printEvaluationTable(PrintSurface& surface, const std::array<QString, 6>& titles, const StrTable& evaluation,
    const std::array<int, 6>& fields, const AfterLine& afterLine)
{
    static constexpr std::array<int, 6> kColumns = {12, 24, 32, 45, 65, 85};
    printRow(surface, kColumns, titles);
    for (int r = evaluation.rowLo(); r <= evaluation.rowHi(); ++r) {
        std::array<QString, 6> texts;
        for (size_t i = 0; i < 6; ++i)
            texts[i] = evaluation(r, fields[i]);
        printRow(surface, kColumns, texts);
        if (afterLine)
            afterLine();
    }
}

} // namespace report
