#pragma once
// The texts of a calculation report in both report languages, and the rule
// that picks the report language. Index 1 of every table is German, index 0
// English, in both builds: each build's string table holds its own report
// texts at one range of ids and the other language's at a second range.
#include <QString>

#include <array>

namespace report {

// Report language index: 0 English, 1 German.
constexpr int kEnglish = 0;
constexpr int kGerman = 1;

struct ReportTexts {
    // Section headings: arrangement, required safety, distance m, distance n,
    // load input, series data, results.
    std::array<std::array<QString, 7>, 2> section;
    // Column headings of the load table.
    std::array<std::array<QString, 5>, 2> loadHead;
    // Column headings of the series tables, k = the evaluation field below it.
    std::array<std::array<QString, 9>, 2> seriesHead;
    // Title, version label, disclaimer, extra footer line.
    std::array<std::array<QString, 4>, 2> formText;
};

// Reads the four tables from the build's string table (disclaimer and extra
// footer line through the edition's texts). A missing text raises its
// run-time error; the tables are then filled as far as they got.
void loadReportTexts(ReportTexts& texts);

// The build language code: text 900 read as a number (0 German build, 1 English).
int buildLanguageCode();

// The report language L from the build language code c and the state v of
// the language button (0 up, 1 pressed): the build's own language while the
// button is up, the other one while it is pressed.
int reportLanguage(int c, int v);

// The picture of the language button (1 the German flag, 2 the British flag)
// by build language code and button state: always the language the next
// report would get. A code or state outside 0..1 raises "Subscript out of range".
int languageImage(int c, int v);

} // namespace report
