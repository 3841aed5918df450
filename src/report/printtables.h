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

namespace report {

// The page a printout lays its lines on.
struct PageFrame {
    // Page metrics in whole mm from gsubGetPrintArea: unprintable left and top
    // offsets, physical width and height, unprintable right and bottom margins.
    int32_t offsetX = 0, offsetY = 0, width = 0, height = 0, right = 0, bottom = 0;
    // Margins in twips from the printable area: y of the first line of a page,
    // x restored after a page number, and the distance of the footer line from
    // the page height.
    float marginTop = 0.0f, marginLeft = 0.0f, marginBottom = 0.0f;
    // The body font size remembered after the printer set-up (whole points).
    int16_t fontSize = 10;

    // y of the first footer line and base of the page check: tw(height) - marginBottom.
    double footerY() const;
};

// Runs after every printed line that may end a page.
using AfterLine = std::function<void()>;

// The page check: when y / (tw(height) - marginBottom) is greater than 0.9, prints
// the page number, starts a new page and sets y to the top margin.
void pageCheck(platform::PrintSurface& surface, const PageFrame& frame);
// The current page number at the footer line, 20 mm left of the right margin;
// the font size and x return to the frame's body size and left margin.
void printPageNumber(platform::PrintSurface& surface, const PageFrame& frame);

// An underlined heading at Tab(12).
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
