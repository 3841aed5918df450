#include "report/reportwriter.h"

#include <array>

#include "platform/printsurface.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "report/reporttexts.h"
#include "shell/globals.h"

namespace report {

using platform::PrintItem;

namespace {

// Columns of the load table (head and rows) and of both series tables.
constexpr std::array<int, 5> kLoadHeadTabs = {12, 25, 40, 65, 90};
constexpr std::array<int, 5> kLoadRowTabs = {14, 25, 40, 65, 90};
constexpr std::array<int, 6> kSeriesTabs = {12, 24, 32, 45, 65, 85};
// The evaluation fields of the results table; the last is the verdict, 8 + v.
constexpr std::array<int, 6> kResultFields = {0, 1, 2, 6, 7, 8};

template <size_t N>
std::vector<PrintItem> columns(const std::array<int, N>& tabs, const std::function<QString(size_t)>& cell)
{
    std::vector<PrintItem> items;
    items.reserve(2 * N);
    for (size_t k = 0; k < N; ++k) {
        items.push_back(PrintItem::tab(tabs[k]));
        items.push_back(PrintItem::text(cell(k)));
    }
    return items;
}

} // namespace

void writeReportBody(platform::PrintSurface& s, const ReportTexts& texts, int L, int v, const BodyHooks& hooks)
{
    const auto& section = texts.section.at(static_cast<size_t>(L));
    const auto& loadHead = texts.loadHead.at(static_cast<size_t>(L));
    const auto& seriesHead = texts.seriesHead.at(static_cast<size_t>(L));
    auto line = [&s, &hooks](const std::vector<PrintItem>& items) {
        s.printLine(items);
        if (hooks.afterLine)
            hooks.afterLine();
    };
    auto heading = [&s, &line](const QString& text) {
        s.setFontUnderline(true);
        line({PrintItem::tab(12), PrintItem::text(text)});
        s.setFontUnderline(false);
    };

    line({});
    line({PrintItem::tab(12), PrintItem::text(section[0]), PrintItem::tab(40),
        PrintItem::text(gstrArrangement.at(static_cast<size_t>(v)))});
    if (hooks.afterArrangementLine)
        hooks.afterArrangementLine();
    line({PrintItem::tab(12), PrintItem::text(section[1]), PrintItem::tab(40), PrintItem::number(gsngSiko)});
    line({PrintItem::tab(12), PrintItem::text(section[2]), PrintItem::tab(40),
        PrintItem::text(platform::strSng(gsngDistM) + QStringLiteral(" mm"))});
    line({PrintItem::tab(12), PrintItem::text(section[3]), PrintItem::tab(40),
        PrintItem::text(platform::strSng(gsngDistN) + QStringLiteral(" mm"))});
    for (int i = 0; i < 4; ++i)
        line({});

    heading(section[4]);
    line(columns(kLoadHeadTabs, [&loadHead](size_t k) { return loadHead[k]; }));
    for (int r = gstrForces.rowLo(); r <= gstrForces.rowHi(); ++r)
        line(columns(kLoadRowTabs, [r](size_t k) { return gstrForces(r, static_cast<int>(k)); }));
    line({});

    heading(section[5]);
    line(columns(kSeriesTabs, [&seriesHead](size_t k) { return seriesHead[k]; }));
    for (int r = gstrEvaluation.rowLo(); r <= gstrEvaluation.rowHi(); ++r)
        line(columns(kSeriesTabs, [r](size_t k) { return gstrEvaluation(r, static_cast<int>(k)); }));
    line({});

    heading(section[6]);
    line(columns(kSeriesTabs, [&seriesHead](size_t k) { return seriesHead[static_cast<size_t>(kResultFields[k])]; }));
    for (int r = gstrEvaluation.rowLo(); r <= gstrEvaluation.rowHi(); ++r)
        line(columns(kSeriesTabs, [r, v](size_t k) {
            const int field = kResultFields[k] == 8 ? 8 + v : kResultFields[k];
            return gstrEvaluation(r, field);
        }));
}

void writeReportFooter(platform::PrintSurface& s, const ReportTexts& texts, int L, int firstColumn)
{
    const auto& formText = texts.formText.at(static_cast<size_t>(L));
    s.setFontSize(7);
    s.printLine({PrintItem::tab(firstColumn), PrintItem::text(formText[1]),
        PrintItem::number(platform::programVersion().major), PrintItem::text(gstrVersion),
        PrintItem::text(QStringLiteral(" - ")), PrintItem::text(formText[2])});
    s.printLine({PrintItem::tab(15), PrintItem::text(formText[3])});
}

} // namespace report
