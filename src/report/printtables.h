#pragma once
// The parts of a calculation printout that the evaluation's direct printout
// and the print manager's reports share: the page frame with its page check
// and page number, underlined headings, the label/value lines of the
// arrangement data, and the load, series and results tables in their tab
// columns. They print on any PrintSurface (paper or a report window); what
// runs after each line (the page check on paper, nothing on a window) is
// passed in.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "platform/printsurface.h"
#include "shell/strtable.h"

class QPaintDevice;
class QPrinter;

namespace report {

// The page a printout lays its lines on.
//
// Paper twips are twips on the paper; the layout is drawn in layout twips,
// which are paper twips divided by `scale`: a page narrower than the layout
// gets the whole painting scaled down evenly, and its pages are then broken
// on the printable height in layout twips. Every position below counts from
// the printable area's top-left corner (the painter's origin), so margins set
// in the printer's properties move the layout with the printable area.
struct PageFrame {
    // Page metrics in whole mm from gsubGetPrintArea: unprintable left and top
    // offsets, physical width and height, unprintable right and bottom margins.
    int32_t offsetX = 0, offsetY = 0, width = 0, height = 0, right = 0, bottom = 0;
    // Margins in paper twips as the printouts set them: y of the first line of
    // a page (from the printable area's top, so that it stands 20 or 35 mm
    // below the paper's top edge), x restored after a page number, and the
    // footer line's distance from the paper's lower edge (unprintable bottom
    // margin and 10 or 25 mm).
    float marginTop = 0.0f, marginLeft = 0.0f, marginBottom = 0.0f;
    // The body font size remembered after the printer set-up (whole points).
    int16_t fontSize = 10;
    // The printable area in paper twips, as exact as the printer gives it.
    double printableWidth = 0.0, printableHeight = 0.0;
    // Room in layout twips that the layout keeps above its first line (the
    // direct printout's logo stands there).
    double roomAbove = 0.0;
    // Layout twips to paper twips: 1, or less where the page is narrower
    // than the layout.
    double scale = 1.0;

    // In layout twips: y of the first line of every page, not less than roomAbove.
    double top() const;
    // x restored after a page number.
    double left() const;
    // y of the first footer line, of the page numbers and base of the page
    // check: 10 (25) mm above the printable area's lower edge.
    double footerY() const;
    // x of the page numbers: 20 mm left of the printable area's right edge.
    double pageNumberX() const;
    // The printable width.
    double layoutWidth() const;
};

// The frame of a printer's page: its metrics (gsubGetPrintArea) and its
// printable area; margins are left to the printout.
PageFrame pageFrameOf(const QPrinter& printer);

// The pages of one printout on a surface, while it lives: it ends a page
// with its number wherever the next line would reach the footer line, so no
// line is lost at the foot of a page and none overlaps the footer; it keeps
// the page check of the tables and prints the footer of the last page.
class Pager {
public:
    Pager(platform::PrintSurface& surface, const PageFrame& frame);
    ~Pager();
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    const PageFrame& frame() const { return m_frame; }
    // The page check after a table row: when y / footerY() is greater than
    // 0.9, the page ends with its number and y goes to the top of the next.
    void check();
    // `height` twips below the current position on this page, or a new page:
    // for lines that stay together and a picture at the current line.
    void keep(double height);
    // Something placed at a fixed place of the current page ends at `bottom`:
    // beyond the footer line the printout does not fit the page.
    void requireAboveFooter(double bottom);
    // The last page's footer: `footerLines` printed from footerY(), then the
    // page number on that level.
    void finish(const std::function<void()>& footerLines);
    // False when something could not be placed inside a page: a line or
    // picture taller than the room between the top and the footer line.
    bool fits() const { return m_fits; }

private:
    void breakPage();
    void printNumber();

    platform::PrintSurface& m_surface;
    PageFrame m_frame;
    bool m_fits = true;
    // Placing the footer or a page number: no page ends for them.
    bool m_placing = false;
};

// What a printout lays on its pages, the same when it is measured and when it
// is printed.
using PageContent = std::function<void(platform::PrintSurface&, Pager&)>;

// A page may scale the layout down to half its size, no further.
inline constexpr double kMinimumScale = 0.5;

// Lays `content` out on `device` (the printer, before it prints) without
// painting, and sets frame.scale so that the rightmost text or picture ends
// inside the printable width. False when the printout cannot be printed
// inside the page: it would have to be scaled below kMinimumScale, or
// something does not fit between a page's top and its footer line.
bool fitToPage(PageFrame& frame, const QPaintDevice& device, const PageContent& content);

// Prints `content` on a printer's surface in the frame: scaled by
// frame.scale, with its pages.
void printPages(platform::PrintSurface& surface, const PageFrame& frame, const PageContent& content);

// Tells the user that the printout does not fit the chosen paper (its
// printable area in mm); nothing is printed.
void showPaperTooSmall(const PageFrame& frame);

// Runs after every printed line that may end a page.
using AfterLine = std::function<void()>;

// An underlined heading at Tab(12); on paper it starts a new page unless the
// heading, the table head and one row below it fit on this one.
void printHeading(platform::PrintSurface& surface, const QString& text);
// A label at Tab(12) and its value at Tab(40).
void printLabelLine(platform::PrintSurface& surface, const QString& label, const platform::PrintItem& value);

// The load table: the five column titles at Tab(12), Tab(25), Tab(40),
// Tab(65), Tab(90), then fields 0 to 4 of every row of `forces` at Tab(14),
// Tab(25), Tab(40), Tab(65), Tab(90); afterLine runs after every row.
void printLoadTable(platform::PrintSurface& surface, const std::array<QString, 5>& titles, const StrTable& forces,
    const AfterLine& afterLine);

// A table of the evaluation rows: the six column titles, then the six fields
// of every row of `evaluation`, at Tab(12), Tab(24), Tab(32), Tab(45),
// Tab(65), Tab(85); afterLine runs after every row.
void printEvaluationTable(platform::PrintSurface& surface, const std::array<QString, 6>& titles,
    const StrTable& evaluation, const std::array<int, 6>& fields, const AfterLine& afterLine);

// Fields of the series (bearing-data) table, and of the results table with
// the verdict in the build's language (8) or the other report language (9).
inline constexpr std::array<int, 6> kSeriesFields = {0, 1, 2, 3, 4, 5};
inline constexpr std::array<int, 6> resultFields(int verdictField) { return {0, 1, 2, 6, 7, verdictField}; }

} // namespace report
