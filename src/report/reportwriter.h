#pragma once
// The body of a calculation report, written line by line in print columns:
// the same lines on a report window and on paper. The caller sets the font
// size and position before, and the window or the page layout does what
// differs between the two through the hooks.
#include <functional>

namespace platform {
class PrintSurface;
}

namespace report {

struct ReportTexts;

struct BodyHooks {
    // After the arrangement line (the report window moves its drawing frame there).
    std::function<void()> afterArrangementLine;
    // After every line of the body that may end a page (paper: the page check):
    // every line but the section headings and the table heads.
    std::function<void()> afterLine;
};

// An empty line, the arrangement line, required safety, both distances, the
// load table and the series and results tables of the shared calculation
// state, in report language L with the arrangement name and verdict chosen by
// the language button's state v. The font size in force is kept; headings are
// underlined. Headings and table heads have no page check of their own.
void writeReportBody(platform::PrintSurface& s, const ReportTexts& texts, int L, int v, const BodyHooks& hooks = {});

// The footer: its first line (version label, major version, version letter
// and disclaimer) at Tab(firstColumn), its second at Tab(15), in 7 point.
void writeReportFooter(platform::PrintSurface& s, const ReportTexts& texts, int L, int firstColumn);

} // namespace report
