/*
 * Lays a calculation printout out in pages. PageFrame turns the printer's metrics and the
 * printout's margins into layout positions. A Pager, while it lives, acts as the surface's line
 * guard, breaking pages and printing their numbers. fitToPage lays the content out on throwaway
 * surfaces to choose frame.scale, which printPages then applies to the real surface. The heading,
 * label and table helpers print in tab columns on any surface.
 */
#include "report/printtables.h"

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "platform/messagebox.h"
#include "platform/resources.h"
#include "shell/gridservices.h"

using platform::PrintItem;
using platform::PrintSurface;

namespace report {

namespace {
// Millimetres to whole twips as gflngMmToTwips converts them, without its
// 16-bit range: pages may be larger than 577 mm.
double paperTwips(int32_t mm) { return std::nearbyint(static_cast<double>(mm) * 567.0 / 10.0); }

// Paper twips to whole millimetres, for the user.
int wholeMm(double twips) { return static_cast<int>(std::lround(twips * 25.4 / 1440.0)); }

// Positions closer than this (twips) count as the same.
constexpr double kSame = 1e-6;
} // namespace

// marginTop is in paper twips, so dividing by scale keeps it at the same place on the paper: 1134
// at scale 0.5 gives 2268 layout twips.
double PageFrame::top() const { return std::max(static_cast<double>(marginTop) / scale, roomAbove); }

double PageFrame::left() const { return static_cast<double>(marginLeft) / scale; }

// Example: height 297 mm gives 16840 twips, offsetY 4 mm gives 227, and with marginBottom 1000 the
// footer stands at 15613 layout twips at scale 1.
double PageFrame::footerY() const { return (paperTwips(height) - paperTwips(offsetY) - marginBottom) / scale; }

double PageFrame::pageNumberX() const
{
    return (paperTwips(width) - paperTwips(offsetX) - paperTwips(right) - paperTwips(20)) / scale;
}

double PageFrame::layoutWidth() const { return printableWidth / scale; }

PageFrame pageFrameOf(const QPrinter& printer)
{
    PageFrame frame;
    gsubGetPrintArea(printer, frame.offsetX, frame.offsetY, frame.width, frame.height, frame.right, frame.bottom,
        vbMillimeters);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    // The paint rectangle is in points, and one point is 20 twips: 500 pt gives 10000.
    frame.printableWidth = printable.width() * 20.0;
    frame.printableHeight = printable.height() * 20.0;
    return frame;
}

Pager::Pager(PrintSurface& surface, const PageFrame& frame)
    : m_surface(surface)
    , m_frame(frame)
{
    // Every printed line is offered to keep() first; the destructor removes the guard so that the
    // surface never calls a destroyed Pager.
    m_surface.setLineGuard([this](double height) { keep(height); });
}

Pager::~Pager() { m_surface.setLineGuard({}); }

void Pager::check()
{
    const double usable = m_frame.footerY();
    // With footerY 15000, y 13600 gives about 0.907 and ends the page; a footer at or above the
    // top never breaks.
    if (usable <= 0.0 || m_surface.currentY() / usable <= 0.9)
        return;
    breakPage();
}

void Pager::keep(double height)
{
    // While the footer or a page number is being placed, no page is broken for it.
    if (m_placing || m_surface.currentY() + height <= m_frame.footerY() + kSame)
        return;
    // A page that has nothing on it yet has no more room on the next.
    if (m_surface.currentY() <= m_frame.top() + kSame) {
        m_fits = false;
        return;
    }
    // If the line is still too tall on a fresh page, the printout is marked as not fitting, but
    // the line is printed all the same.
    breakPage();
    if (m_surface.currentY() + height > m_frame.footerY() + kSame)
        m_fits = false;
}

void Pager::requireAboveFooter(double bottom)
{
    if (bottom > m_frame.footerY() + kSame)
        m_fits = false;
}

void Pager::finish(const std::function<void()>& footerLines)
{
    m_placing = true;
    m_surface.setCurrentY(m_frame.footerY());
    if (footerLines)
        footerLines();
    printNumber();
    m_placing = false;
}

void Pager::breakPage()
{
    // The number belongs to the ending page, so it is printed before newPage.
    printNumber();
    m_surface.newPage();
    m_surface.setCurrentY(m_frame.top());
}

void Pager::printNumber()
{
    // Placing state and underline are restored afterwards, so a break inside an underlined heading
    // leaves the number plain.
    const bool placing = m_placing;
    const bool underline = m_surface.fontUnderline();
    m_placing = true;
    m_surface.setFontUnderline(false);
    gsubPrintPageNoAt(m_surface, m_frame.pageNumberX(), m_frame.footerY(), m_frame.fontSize, m_frame.left());
    m_surface.setFontUnderline(underline);
    m_placing = placing;
}

bool fitToPage(PageFrame& frame, const QPaintDevice& device, const PageContent& content)
{
    frame.scale = 1.0;
    if (frame.printableWidth <= 0.0 || frame.printableHeight <= 0.0)
        return false;
    // The widest line does not depend on the scale, but for the page number,
    // which keeps its place on the paper: a second pass confirms the first.
    for (int pass = 0; pass < 3; ++pass) {
        PrintSurface surface(device);
        bool fits = false;
        {
            Pager pager(surface, frame);
            content(surface, pager);
            fits = pager.fits();
        }
        const double widest = surface.rightmostX();
        if (widest <= frame.layoutWidth() + kSame)
            return fits;
        frame.scale = std::min(frame.scale, frame.printableWidth / widest);
        if (frame.scale < kMinimumScale)
            return false;
    }
    return false;
}

void printPages(PrintSurface& surface, const PageFrame& frame, const PageContent& content)
{
    // The same frame and scale give the same page breaks as the measuring pass.
    surface.setPaperScale(frame.scale);
    Pager pager(surface, frame);
    content(surface, pager);
}

void showPaperTooSmall(const PageFrame& frame)
{
    // wholeMm turns 11340 twips into 200 mm.
    platform::msgBox(platform::loadResString(346).arg(wholeMm(frame.printableWidth)).arg(wholeMm(frame.printableHeight)),
        platform::vbExclamation, platform::loadResString(252));
}

void printHeading(PrintSurface& surface, const QString& text)
{
    // The room covers the heading, the table head and one row.
    surface.needRoom(3 * surface.lineHeight());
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
    // Titles start at Tab(12) and the first field of each row at Tab(14). If rowHi is below rowLo,
    // only the titles are printed.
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
    // fields picks the row field for each column, such as kSeriesFields or resultFields.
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
