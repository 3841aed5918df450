// The evaluation's direct printout printed to PDF and read back: every text in
// order (both builds, customer edition), tab columns, number and date items,
// page breaks with page numbers, the footer on the last page only, long load
// tables, copies, and printouts that cannot be made (an earlier file stays).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QProcess>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

#include "evaluation/evalprint.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/resources.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "testutil.h"

using platform::Build;
using testutil::PdfWord;

namespace {

const QDate kDate(2024, 3, 7);
constexpr double kPtPerTwip = 1.0 / 20.0;
constexpr double kOldAverageEm = 904.5 / 2048.0;

// The evaluation of the text export's tests with the contact lines of a
// printout; `rows` > 2 replaces the evaluation by that many rows "YT<n>".
void fillTables(Build build, int rows = 2)
{
    testutil::fillEvaluationTables(build);
    gstrVersion = QStringLiteral(" c");
    gstrKunde = {QStringLiteral("Holvek GmbH"), QStringLiteral("Beispielweg 1"), QStringLiteral("D-00000 Town"),
        QStringLiteral("Phone 1"), QStringLiteral("Fax 2"), QString()};
    if (rows <= 2)
        return;
    const StrTable two = gstrEvaluation;
    gstrEvaluation.redim(1, rows, 0, 9);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < 10; ++c)
            gstrEvaluation(r, c) = two(1, c);
        gstrEvaluation(r, 0) = QStringLiteral("YT%1").arg(r);
    }
}

// n loads "Z +" with their own forces "L0" to "L<n - 1>".
void fillLoads(int n)
{
    gstrForces.redim(0, n - 1, 0, 4);
    for (int r = 0; r < n; ++r) {
        gstrForces(r, 0) = QStringLiteral("Z +");
        gstrForces(r, 1) = QStringLiteral("L%1").arg(r);
        for (int c = 2; c < 5; ++c)
            gstrForces(r, c) = QStringLiteral("0 mm");
    }
}

class EvalPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pdf = testutil::tempDir() + QStringLiteral("/print.pdf");
        platform::setPrinterOutputFile(m_pdf);
        platform::programPrinter().setPageSize(QPageSize(QPageSize::A4));
        platform::programPrinter().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    void TearDown() override
    {
        platform::setPrinterOutputFile(QString());
        testutil::resetAll();
    }
    bool print(const QString& master = QStringLiteral("FrmVKaZDSch"))
    {
        evaluation::DirectPrintSource source;
        source.masterFormName = master;
        source.logo = platform::loadResPicture(151);
        source.logoTwips = QSizeF(885, 1020);
        source.date = kDate;
        return evaluation::printEvaluation(platform::programPrinter(), source, &m_frame);
    }
    // Asserts that the texts appear in this order in the printout's text.
    void expectInOrder(const QStringList& texts)
    {
        const QString text = testutil::pdfText(m_pdf);
        qsizetype at = 0;
        for (const QString& t : texts) {
            const qsizetype found = text.indexOf(t, at);
            ASSERT_GE(found, 0) << "missing or out of order: " << t.toStdString() << "\n" << text.toStdString();
            at = found + t.size();
        }
    }
    QString m_pdf;
    report::PageFrame m_frame;
};

const PdfWord* word(const std::vector<PdfWord>& words, const QString& text)
{
    const auto it = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
    return it == words.end() ? nullptr : &*it;
}

// Each of the series "YT1" to "YT<rows>" is printed `times` times.
void expectEverySeries(const std::vector<PdfWord>& words, int rows, int times)
{
    for (int r = 1; r <= rows; ++r) {
        const QString series = QStringLiteral("YT%1").arg(r);
        EXPECT_EQ(std::count_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == series; }), times)
            << r;
    }
}

double columnX(int n, double points = 10.0) { return (n - 1) * points * kOldAverageEm; }

// Page 1 of a PDF rendered at 72 dpi: one pixel per point.
QImage firstPage(const QString& pdf)
{
    const QString stem = testutil::tempDir() + QStringLiteral("/page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    p.waitForFinished(30000);
    return QImage(stem + QStringLiteral(".png"));
}

// The smallest rectangle holding every pixel of `image` inside `area` that `matches`.
template <typename Pred>
QRect pixelBounds(const QImage& image, const QRect& area, Pred matches)
{
    QRect bounds;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            if (matches(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

TEST_F(EvalPrint, EveryTextInOrderInBothBuilds)
{
    struct Case {
        Build build;
        QLocale::Language lang;
        QStringList texts;
    };
    const Case cases[] = {
        {Build::German, QLocale::German,
            {"07.03.2024", "Berechnungsausdruck HOLVEK-Rollenführungen", "Kontakt:", "Holvek GmbH", "Beispielweg 1",
                "D-00000 Town", "Phone 1", "Fax 2", "Anordnung:", "Vier Kassetten mit zwei Doppelschienen",
                "Erforderliche Sicherheit:", "2,5", "Kassettenabstand:", "500 mm", "Schienenabstand:", "0 mm",
                "Krafteingaben:", "Richtung", "Kraft", "X-Richtung", "Y-Richtung", "Z-Richtung", "Z", "1.500 N",
                "10 mm", "-20 mm", "0 mm", "Y", "250 N", "35 mm", "Kassettendaten:", "Serie", "Größe", "Best-Nr.",
                "Statisch", "Dynamisch", "Belastung", "YT15", "T-15", "41.200 N", "28.500 N", "1.235 N", "YT20",
                "Ergebnisse:", "Serie", "Größe", "Best-Nr.", "Sicherheit", "Lebensdauer", "Kommentar", "YT15", "33,4",
                "231.895 km", "Sicherheit ausreichend.", "YT20", "4,2", "Kassettenabstand zu gering!",
                "Programmversion:", "2002", "c", "-",
                "Für die Richtigkeit der ermittelten Werte wird keine Haftung übernommen."}},
        {Build::English, QLocale::English,
            {"3/7/2024", "Calculation report HOLVEK-rollerguides", "Contact:", "Holvek GmbH", "Fax 2", "Arrangement:",
                "Four cassettes with two double rails", "Required safety:", "2.5", "Distance of cassettes:",
                "500 mm", "Distance of rails:", "0 mm", "Load input:", "Direction", "Load", "X-direction",
                "Y-direction", "Z-direction", "Z", "1,500 N", "Y", "Description:", "Series", "Size", "Order-Nr.",
                "Static", "Dynamic", "Load", "YT15", "41,200 N", "Results:", "Series", "Size", "Order-Nr.", "Safety",
                "Lifetime", "Comment", "YT15", "33.4", "231,895 km", "Safety ok.", "cassettes too narrow!",
                "Program version:", "2002",
                "c", "The company cannot guarantee for calculation errors."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.build));
        testutil::BuildGuard bg(c.build);
        testutil::LocaleGuard lg(c.lang);
        fillTables(c.build);
        ASSERT_TRUE(print());
        expectInOrder(c.texts);
        // The other language's verdict is not printed.
        EXPECT_FALSE(testutil::pdfText(m_pdf).contains(gstrEvaluation(1, 9)));
        const auto words = testutil::pdfWords(m_pdf);
        EXPECT_EQ(std::max_element(words.begin(), words.end(), [](auto& a, auto& b) { return a.page < b.page; })->page, 1);
    }
}

TEST_F(EvalPrint, CustomerEditionTakesTitleNotesDisclaimerAndLastFooterLineFromItsSettings)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    gintEdition = kEditionCustomer;
    const QStringList keys = {"117", "170", "174", "177", "178"};
    const QStringList values = {"Customer report", "No warranty", "Footer two", "Note one", "Note two"};
    gstrSettingTbl.redim(0, 4, 0, 1);
    for (int i = 0; i < 5; ++i) {
        gstrSettingTbl(i, 0) = keys[i];
        gstrSettingTbl(i, 1) = values[i];
    }
    ASSERT_TRUE(print());
    // Headings and column titles stay the build's.
    expectInOrder({"Customer report", "Contact:", "Required safety:", "Load input:", "Description:", "Results:",
        "Comment", "Note one", "Note two", "Program version:", "No warranty", "Footer two"});
}

TEST_F(EvalPrint, ColumnsNumbersAndDateFallWhereThePrintModelPutsThem)
{
    testutil::BuildGuard bg(Build::German);
    testutil::LocaleGuard lg(QLocale::German);
    fillTables(Build::German);
    gsngSiko = 1.1f;
    gsngDistN = 15.8f;
    ASSERT_TRUE(print());
    const auto words = testutil::pdfWords(m_pdf);
    const struct {
        const char* text;
        double x;
    } expected[] = {
        {"07.03.2024", columnX(100)},
        {"Kontakt:", columnX(12)},
        {"Anordnung:", columnX(12)},
        {"Richtung", columnX(12)},
        {"Kraft", columnX(25)},
        {"X-Richtung", columnX(40)},
        {"Y-Richtung", columnX(65)},
        {"Z-Richtung", columnX(90)},
        {"1.500", columnX(25)},
        {"Serie", columnX(12)},
        {"Größe", columnX(24)},
        {"Best-Nr.", columnX(32)},
        {"Statisch", columnX(45)},
        {"Dynamisch", columnX(65)},
        {"Belastung", columnX(85)},
        {"Kassettenabstand", columnX(85)},
        {"Programmversion:", columnX(17, 7)},
    };
    for (const auto& e : expected) {
        const PdfWord* w = word(words, QString::fromUtf8(e.text));
        ASSERT_TRUE(w) << e.text;
        EXPECT_NEAR(w->xMin, e.x, 1.0) << e.text;
    }
    // The first load row's direction at Tab(14): "Z" of "Z +".
    const PdfWord* z = word(words, QStringLiteral("Z"));
    ASSERT_TRUE(z);
    EXPECT_NEAR(z->xMin, columnX(14), 1.0);
    // The title at Tab(33) in 14 point.
    const PdfWord* title = word(words, QStringLiteral("Berechnungsausdruck"));
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->xMin, columnX(33, 14), 1.0);
    // The date on the first line, 20 mm below the sheet's top edge.
    EXPECT_NEAR(word(words, QStringLiteral("07.03.2024"))->yMin, 20 / 25.4 * 72, 2.0);

    // The safety as a number: a blank before it, the regional comma; the distances as text with " mm".
    const double blank = 10 * 569.0 / 2048.0;  // the space's advance
    const PdfWord* safety = word(words, QStringLiteral("1,1"));
    ASSERT_TRUE(safety);
    EXPECT_NEAR(safety->xMin, columnX(40) + blank, 0.5);
    const PdfWord* distance = word(words, QStringLiteral("15,8"));
    ASSERT_TRUE(distance);
    EXPECT_NEAR(distance->xMin, columnX(40), 0.5);
    expectInOrder({"Schienenabstand:", "15,8 mm"});
    // The major version as a number in 7 point: a blank before it, and two
    // blanks (its own and the letter's) between it and the version letter.
    const double blank7 = 7 * 569.0 / 2048.0;
    const PdfWord* label = word(words, QStringLiteral("Programmversion:"));
    const PdfWord* major = word(words, QStringLiteral("2002"));
    const PdfWord* letter = word(words, QStringLiteral("c"));
    ASSERT_TRUE(label && major && letter);
    EXPECT_NEAR(major->xMin - label->xMax, blank7, 0.3);
    EXPECT_NEAR(letter->xMin - major->xMax, 2 * blank7, 0.3);
}

TEST_F(EvalPrint, LogoDrawingAndUnderlinedHeadingsStandWhereThePageContentPutsThem)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    evaluation::DirectPrintSource source;
    source.masterFormName = QStringLiteral("FrmVKaZDSch");
    QPixmap red(40, 40);
    red.fill(Qt::red);
    source.logo = red;
    source.logoTwips = QSizeF(900, 1000);
    ASSERT_TRUE(evaluation::printEvaluation(platform::programPrinter(), source, &m_frame));
    const QImage page = firstPage(m_pdf);
    ASSERT_FALSE(page.isNull());
    const auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    const auto isDark = [](const QColor& c) { return qGray(c.rgb()) < 128; };
    const auto isBlue = [](const QColor& c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; };

    // The logo at 17 mm, 10 mm, stretched to 1.2 times the logo box.
    const QRect logo = pixelBounds(page, page.rect(), isRed);
    EXPECT_NEAR(logo.left(), gflngMmToTwips(17) * kPtPerTwip, 1.5);
    EXPECT_NEAR(logo.top(), gflngMmToTwips(10) * kPtPerTwip, 1.5);
    EXPECT_NEAR(logo.width(), 900 * 1.2 * kPtPerTwip, 1.5);
    EXPECT_NEAR(logo.height(), 1000 * 1.2 * kPtPerTwip, 1.5);

    // The arrangement drawing beside the data: everything it draws lies in its
    // rectangle at 140 mm, 40 mm below the top margin, 1.2 times the drawing box.
    const QRectF box(gflngMmToTwips(140) * kPtPerTwip, (m_frame.marginTop + gflngMmToTwips(40)) * kPtPerTwip,
        1980 * 1.2 * kPtPerTwip, 1560 * 1.2 * kPtPerTwip);
    const QRect drawing = pixelBounds(page, page.rect(), isBlue);
    ASSERT_FALSE(drawing.isNull());
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(drawing))) << drawing.x() << "," << drawing.y();
    EXPECT_GT(drawing.width(), box.width() / 2);

    // The four headings are underlined, the lines under them are not.
    const auto words = testutil::pdfWords(m_pdf);
    const auto underlined = [&](const QString& text) {
        const PdfWord* w = word(words, text);
        EXPECT_TRUE(w) << text.toStdString();
        if (!w)
            return false;
        // The underline: an unbroken dark run under the whole word, just
        // below the baseline (Arial's ascent is 1854 of 2048 units).
        const int baseline = static_cast<int>(w->yMin + 10 * 1854.0 / 2048.0);
        int longest = 0;
        for (int y = baseline; y <= baseline + 2; ++y) {
            int run = 0;
            for (int x = static_cast<int>(w->xMin); x <= static_cast<int>(w->xMax); ++x) {
                run = isDark(page.pixelColor(x, y)) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest >= static_cast<int>(w->xMax - w->xMin) - 2;
    };
    for (const char* heading : {"Contact:", "input:", "Description:", "Results:"})
        EXPECT_TRUE(underlined(QString::fromUtf8(heading))) << heading;
    for (const char* plain : {"Arrangement:", "Direction", "Series", "Comment"})
        EXPECT_FALSE(underlined(QString::fromUtf8(plain))) << plain;
}

TEST_F(EvalPrint, TheLongestArrangementNameEndsBeforeTheDrawingBesideIt)
{
    // The German name of two pairs of roller shoes is the longest; the drawing
    // beside it leaves its left part free, so nothing of it lies under the name.
    testutil::BuildGuard bg(Build::German);
    testutil::LocaleGuard locale(QLocale::German);
    fillTables(Build::German);
    gstrArrangement[0] = QStringLiteral("Zwei Rollenschuhpaare mit einem Einzelschienenpaar");
    ASSERT_TRUE(print(QStringLiteral("FrmZRoEESch")));
    const QImage page = firstPage(m_pdf);
    ASSERT_FALSE(page.isNull());
    const auto words = testutil::pdfWords(m_pdf);
    const PdfWord* last = word(words, QStringLiteral("Einzelschienenpaar"));
    ASSERT_NE(last, nullptr);
    // Everything the drawing paints in colour (rails and shoes).
    const auto isColoured = [](const QColor& c) { return c.blue() > 150 && c.red() < 230 && c.saturation() > 40; };
    const QRect band(0, static_cast<int>(last->yMin) - 40, page.width(), 80);
    const QRect drawing = pixelBounds(page, band, isColoured);
    ASSERT_FALSE(drawing.isNull());
    EXPECT_LT(last->xMax, drawing.left()) << "name ends at " << last->xMax << " pt, drawing starts at "
                                          << drawing.left() << " pt";
}

TEST_F(EvalPrint, ALongEvaluationBreaksPagesWithANumberOnEveryPageAndTheFooterOnTheLastOnly)
{
    testutil::BuildGuard bg(Build::English);
    testutil::LocaleGuard lg(QLocale::English);
    fillTables(Build::English, 60);
    ASSERT_TRUE(print());
    // Kept for a look at the pages (pdftoppm -png).
    QFile::remove(QStringLiteral("/tmp/evalprint_long.pdf"));
    QFile::copy(m_pdf, QStringLiteral("/tmp/evalprint_long.pdf"));
    const auto words = testutil::pdfWords(m_pdf);
    const int pages = std::max_element(words.begin(), words.end(), [](auto& a, auto& b) { return a.page < b.page; })->page;
    ASSERT_GE(pages, 3);

    const double footerY = m_frame.footerY() * kPtPerTwip;
    const double numberX = (gflngMmToTwips(210) - gflngMmToTwips(20)) * kPtPerTwip;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        // The page's number at the lower right, on the footer line.
        const auto number = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
            return w.page == p && w.text == QString::number(p) && std::abs(w.xMin - numberX) < 1.0;
        });
        ASSERT_NE(number, words.end());
        EXPECT_NEAR(number->yMin, footerY, 2.0);
        // Footer only on the last page.
        const bool footer = std::any_of(words.begin(), words.end(),
            [&](const PdfWord& w) { return w.page == p && w.text == QStringLiteral("version:"); });
        EXPECT_EQ(footer, p == pages);
        // Nothing but the footer and the number below 0.9 of the usable height plus one line.
        for (const PdfWord& w : words)
            if (w.page == p && w.yMin > footerY * 0.9 + 12 && w.yMin < footerY - 1)
                ADD_FAILURE() << "word beyond the page check: " << w.text.toStdString() << " at " << w.yMin;
    }
    // The rows go on at the top margin of the next page without headings.
    const auto firstOnPage2 = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.page == 2; });
    ASSERT_NE(firstOnPage2, words.end());
    EXPECT_TRUE(firstOnPage2->text.startsWith(QStringLiteral("YT"))) << firstOnPage2->text.toStdString();
    EXPECT_NEAR(firstOnPage2->yMin, 20 / 25.4 * 72, 2.0);
    // Every row of both tables was printed.
    expectEverySeries(words, 60, 2);
}

TEST_F(EvalPrint, ALongLoadTableBreaksInsteadOfRunningOffThePage)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    fillLoads(120);
    ASSERT_TRUE(print());
    const auto words = testutil::pdfWords(m_pdf);
    const double footerY = m_frame.footerY() * kPtPerTwip;
    int lastPage = 1;
    for (int r = 0; r < 120; ++r) {
        const PdfWord* w = word(words, QStringLiteral("L%1").arg(r));
        ASSERT_TRUE(w) << r;
        EXPECT_LT(w->yMax, footerY) << r;
        EXPECT_GE(w->page, lastPage);
        lastPage = w->page;
    }
    EXPECT_GE(lastPage, 2);
}

TEST_F(EvalPrint, LandscapeUsesTheLandscapePageWithTheSameColumns)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English, 30);
    platform::programPrinter().setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(print());
    EXPECT_EQ(m_frame.width, 297);
    EXPECT_EQ(m_frame.height, 210);
    const auto words = testutil::pdfWords(m_pdf);
    EXPECT_NEAR(word(words, QStringLiteral("Direction"))->xMin, columnX(12), 1.0);
    // The shorter page breaks sooner.
    EXPECT_GE(std::max_element(words.begin(), words.end(), [](auto& a, auto& b) { return a.page < b.page; })->page, 2);
}

namespace {
// An evaluation long enough for several pages on any paper: 60 sizes with
// their own order numbers "B-<n>", the two sizes' ratings and verdicts
// taking turns (the second's verdict is the longest), 40 loads with their
// own forces "L<n>", and a contact line as wide as 50 characters can be.
void fillLongTables(Build build)
{
    fillTables(build);
    const StrTable two = gstrEvaluation;
    fillTables(build, 60);
    for (int r = 1; r <= 60; ++r) {
        for (int c = 3; c < 10; ++c)
            gstrEvaluation(r, c) = two(2 - r % 2, c);
        gstrEvaluation(r, 2) = QStringLiteral("B-%1").arg(r);
    }
    gstrKunde[0] = QString(50, QLatin1Char('W'));
    fillLoads(40);
}

// How often each order number and each load is printed.
std::map<QString, int> rowCounts(const std::vector<PdfWord>& words)
{
    return testutil::wordCounts(words, QStringLiteral("^(B-|L)\\d+$"));
}
} // namespace

// Every line that A4 portrait prints is printed, inside the printable area,
// on smaller paper, in landscape and within wide margins set in the printer's
// properties: every page carries its number at its foot below its last line,
// the last page the whole footer, and where the top margin leaves room for
// the logo above it the first line stays 20 mm below the paper's top edge.
TEST_F(EvalPrint, EveryLineIsPrintedInsideThePrintableAreaOfAnyPaper)
{
    for (Build build : {Build::German, Build::English}) {
        SCOPED_TRACE(build == Build::German ? "German" : "English");
        testutil::BuildGuard bg(build);
        testutil::LocaleGuard lg(build == Build::German ? QLocale::German : QLocale::English);
        fillLongTables(build);
        // A4 portrait without margins: what every paper must print.
        testutil::setPaper(platform::programPrinter(), {"A4", QPageSize::A4, QPageLayout::Portrait, {}});
        ASSERT_TRUE(print());
        const std::map<QString, int> reference = rowCounts(testutil::pdfWords(m_pdf));
        ASSERT_EQ(reference.size(), 100u);
        const QString footerWord = build == Build::German ? QStringLiteral("übernommen.") : QStringLiteral("errors.");
        const QString date = build == Build::German ? QStringLiteral("07.03.2024") : QStringLiteral("3/7/2024");
        const QStringList headings = build == Build::German
            ? QStringList{"Kontakt:", "Krafteingaben:", "Kassettendaten:", "Ergebnisse:", "Richtung", "Serie"}
            : QStringList{"Contact:", "input:", "Description:", "Results:", "Direction", "Series"};
        for (const testutil::Paper& paper : testutil::papersToKeepEveryLineOn()) {
            SCOPED_TRACE(paper.name);
            testutil::setPaper(platform::programPrinter(), paper);
            platform::MessageBox::clearShown();
            ASSERT_TRUE(print()) << qPrintable(testutil::shownMessages());
            const auto words = testutil::expectPagesInsideThePaper(m_pdf, paper.layout(), footerWord, headings);
            EXPECT_EQ(rowCounts(words), reference);
            if (paper.marginsMm.top() <= 10) {
                // The printer's offsets count in whole mm.
                const PdfWord* first = word(words, date);
                ASSERT_TRUE(first);
                EXPECT_NEAR(first->yMin, 20 / 25.4 * 72, 0.5 / 25.4 * 72 + 0.1);
            }
        }
    }
}

// Paper on which the printout cannot be laid out, too narrow even at half its
// size or too low for the arrangement drawing, is refused with a message
// before anything is printed: the earlier file stays as it was.
TEST_F(EvalPrint, PaperTooSmallForThePrintoutIsRefusedBeforeAnythingIsPrinted)
{
    const QByteArray earlier("%PDF-1.4 the earlier, good printout");
    const QString folder = QFileInfo(m_pdf).absolutePath();
    const struct {
        const char* size;
    } printable[] = {{"50 × 297"}, {"210 × 27"}};
    for (Build build : {Build::German, Build::English}) {
        SCOPED_TRACE(build == Build::German ? "German" : "English");
        testutil::BuildGuard bg(build);
        fillTables(build, 60);
        for (size_t i = 0; i < testutil::papersTooSmallForAPrintout().size(); ++i) {
            const testutil::Paper& paper = testutil::papersTooSmallForAPrintout()[i];
            SCOPED_TRACE(paper.name);
            testutil::writeFile(m_pdf, earlier);
            testutil::setPaper(platform::programPrinter(), paper);
            platform::MessageBox::clearShown();
            EXPECT_FALSE(print());
            ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
            const auto& shown = platform::MessageBox::shown()[0];
            EXPECT_EQ(shown.title, platform::stringTable(build)[252]);
            EXPECT_EQ(shown.style, platform::vbExclamation);
            const QStringList size = QString::fromUtf8(printable[i].size).split(QStringLiteral(" × "));
            EXPECT_EQ(shown.text, platform::stringTable(build)[346].arg(size[0], size[1]));
            EXPECT_EQ(testutil::readAll(m_pdf), earlier);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("print.pdf")});
        }
    }
}

// On a short page the lines that keep off the footer would otherwise leave a
// heading alone at the foot of a page: load tables of every length around
// the first page break put each heading and table head in turn where the
// page ends.
TEST_F(EvalPrint, OnShortPagesAHeadingStaysWithItsTableHeadAndFirstRow)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English, 20);
    const testutil::Paper paper{
        "A5 landscape with 12.7 mm margins", QPageSize::A5, QPageLayout::Landscape, {12.7, 12.7, 12.7, 12.7}};
    testutil::setPaper(platform::programPrinter(), paper);
    const QStringList headings = {"Contact:", "input:", "Description:", "Results:", "Direction", "Series"};
    for (int n = 20; n <= 27; ++n) {
        SCOPED_TRACE(n);
        fillLoads(n);
        ASSERT_TRUE(print()) << qPrintable(testutil::shownMessages());
        testutil::expectPagesInsideThePaper(m_pdf, paper.layout(), QStringLiteral("errors."), headings);
    }
}

TEST_F(EvalPrint, APrintoutThatCannotBeMadeIsReportedAndAborted)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    const QString unwritable = testutil::tempDir() + QStringLiteral("/no/such/folder/print.pdf");
    platform::setPrinterOutputFile(unwritable);
    platform::MessageBox::clearShown();
    EXPECT_FALSE(print());
    EXPECT_FALSE(QFile::exists(unwritable));
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains(unwritable));
    EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains(QStringLiteral("failed")));

    // The next printout works normally.
    platform::setPrinterOutputFile(m_pdf);
    platform::MessageBox::clearShown();
    EXPECT_TRUE(print());
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(EvalPrint, EmptyContactLinesStillTakeTheirSixLines)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    ASSERT_TRUE(print());
    const auto filledWords = testutil::pdfWords(m_pdf);
    const PdfWord* filled = word(filledWords, QStringLiteral("Arrangement:"));
    ASSERT_TRUE(filled);
    const double yFilled = filled->yMin;
    gstrKunde.fill(QString());
    ASSERT_TRUE(print());
    const auto words = testutil::pdfWords(m_pdf);
    const PdfWord* empty = word(words, QStringLiteral("Arrangement:"));
    ASSERT_TRUE(empty);
    EXPECT_NEAR(empty->yMin, yFilled, 0.1);
    // Contact heading, empty line, six lines, empty line: nine 10 pt lines
    // below the heading, each the font's height on the printer (300 dpi).
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    QPrinter& printer = platform::programPrinter();
    const double line = QFontMetricsF(arial, &printer).height() * 72.0 / printer.logicalDpiY();
    EXPECT_NEAR(line, 10 * 2288.0 / 2048.0, 0.15);  // Arial's ascent + descent
    const PdfWord* heading = word(words, QStringLiteral("Contact:"));
    ASSERT_TRUE(heading);
    EXPECT_NEAR(empty->yMin - heading->yMin, 9 * line, 0.1);
}

TEST_F(EvalPrint, AnErrorHalfwayAbortsThePrintoutAndTheNextOneStartsClean)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    // An evaluation table without the result fields: the results table cannot be printed.
    gstrEvaluation.redim(1, 1, 0, 5);
    platform::MessageBox::clearShown();
    EXPECT_FALSE(print());
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains(QStringLiteral("failed")));
    EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains(QStringLiteral("Subscript out of range")));

    fillTables(Build::English);
    platform::MessageBox::clearShown();
    ASSERT_TRUE(print());
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_TRUE(testutil::pdfText(m_pdf).contains(QStringLiteral("Safety ok.")));
}

// Two copies asked for in the setup: a PDF file makes no copies itself, so
// the document is printed twice, each copy numbering its pages from 1.
TEST_F(EvalPrint, TwoCopiesPrintTheWholeDocumentTwice)
{
    testutil::BuildGuard bg(Build::English);
    testutil::LocaleGuard lg(QLocale::English);
    fillTables(Build::English, 60);
    ASSERT_TRUE(print());
    const int pages = testutil::pdfWords(m_pdf).back().page;
    ASSERT_GE(pages, 3);

    platform::programPrinter().setCopyCount(2);
    ASSERT_TRUE(print());
    const auto words = testutil::pdfWords(m_pdf);
    ASSERT_EQ(words.back().page, 2 * pages);
    const double numberX = (gflngMmToTwips(210) - gflngMmToTwips(20)) * kPtPerTwip;
    for (int p = 1; p <= 2 * pages; ++p) {
        SCOPED_TRACE(p);
        const int ownNumber = (p - 1) % pages + 1;
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
            return w.page == p && w.text == QString::number(ownNumber) && std::abs(w.xMin - numberX) < 1.0;
        }));
        const bool footer = std::any_of(words.begin(), words.end(),
            [&](const PdfWord& w) { return w.page == p && w.text == QStringLiteral("version:"); });
        EXPECT_EQ(footer, ownNumber == pages);
        const bool title = std::any_of(words.begin(), words.end(),
            [&](const PdfWord& w) { return w.page == p && w.text == QStringLiteral("HOLVEK-rollerguides"); });
        EXPECT_EQ(title, ownNumber == 1);
    }
    expectEverySeries(words, 60, 4);
}

// A printout that fails keeps the file that was there before and leaves
// nothing else in its folder: an error halfway, a file that grows beyond what
// may be written, a full disk.
enum class PrintFault { ErrorHalfway, WriteLimit, FullDisk };

void expectFailedPrintoutKeepsTheEarlierFile(PrintFault fault, const std::function<bool()>& print)
{
    testutil::BuildGuard bg(Build::English);
    const QByteArray earlier("%PDF-1.4 the earlier, good printout");
    fillTables(Build::English);
    std::unique_ptr<testutil::SmallFilesystem> small;
    QString folder = testutil::tempDir();
    if (fault == PrintFault::FullDisk) {
        small = std::make_unique<testutil::SmallFilesystem>("16k");
        if (!small->mounted())
            GTEST_SKIP() << "no right to mount a small filesystem here";
        folder = small->path();
    }
    const QString path = folder + QStringLiteral("/result.pdf");
    testutil::writeFile(path, earlier);
    platform::setPrinterOutputFile(path);
    if (fault == PrintFault::ErrorHalfway)
        gstrEvaluation.redim(1, 1, 0, 5);  // no result fields: the results table fails
    if (small)
        small->fill();
    platform::MessageBox::clearShown();
    {
        std::unique_ptr<testutil::FileSizeLimit> limit;
        if (fault == PrintFault::WriteLimit)
            limit = std::make_unique<testutil::FileSizeLimit>(4000);
        EXPECT_FALSE(print());
    }
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    const QString text = platform::MessageBox::shown()[0].text;
    EXPECT_EQ(platform::MessageBox::shown()[0].title, QStringLiteral("MenüDrucken_Click!"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Printing on\n") + path + QStringLiteral("\nfailed"))) << qPrintable(text);
    if (fault != PrintFault::ErrorHalfway) {
        EXPECT_TRUE(text.contains(QStringLiteral("Not all of the printout could be written"))) << qPrintable(text);
    }
    EXPECT_EQ(testutil::readAll(path), earlier);
    QStringList expected;
    if (small)
        expected << QStringLiteral("filler");
    expected << QStringLiteral("result.pdf");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), expected);
}

TEST_F(EvalPrint, AFailedPrintoutKeepsTheEarlierFile)
{
    for (PrintFault fault : {PrintFault::ErrorHalfway, PrintFault::WriteLimit}) {
        SCOPED_TRACE(static_cast<int>(fault));
        expectFailedPrintoutKeepsTheEarlierFile(fault, [this] { return print(); });
    }
}

TEST_F(EvalPrint, APrintoutOntoAFullDiskKeepsTheEarlierFile)
{
    expectFailedPrintoutKeepsTheEarlierFile(PrintFault::FullDisk, [this] { return print(); });
}

// A device is no file to print to: printing onto the full device (where
// every write fails) is refused with the printout's message, and a loop of
// links is refused the same way; neither becomes a regular file.
TEST_F(EvalPrint, ADeviceOrALinkLoopIsRefusedAsTheFile)
{
    const QString loop = testutil::tempDir() + QStringLiteral("/loop.pdf");
    ASSERT_TRUE(QFile::link(loop, loop));
    struct Case {
        QString path;
        const char* reason;
    };
    for (const Case& c : {Case{QStringLiteral("/dev/full"), "device"}, Case{loop, "link that leads round in a loop"}}) {
        SCOPED_TRACE(c.path.toStdString());
        testutil::BuildGuard bg(Build::English);
        fillTables(Build::English);
        platform::setPrinterOutputFile(c.path);
        platform::MessageBox::clearShown();
        EXPECT_FALSE(print());
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        const QString text = platform::MessageBox::shown()[0].text;
        EXPECT_TRUE(text.contains(c.path)) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << qPrintable(text);
    }
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

// A printout to a relative link inside a linked folder goes into the file
// the link names, as the system resolves "..": not into the unrelated file of
// the same name one folder up.
TEST_F(EvalPrint, ARelativeLinkInALinkedFolderPrintsIntoTheFileItNames)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    const QString f = testutil::tempDir();
    ASSERT_TRUE(QDir().mkpath(f + QStringLiteral("/realdir/sub")));
    testutil::writeFile(f + QStringLiteral("/realdir/target.pdf"), "REAL");
    testutil::writeFile(f + QStringLiteral("/target.pdf"), "UNRELATED");
    ASSERT_TRUE(QFile::link(QStringLiteral("realdir/sub"), f + QStringLiteral("/dirlink")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../target.pdf"), f + QStringLiteral("/realdir/sub/link.pdf")));
    platform::setPrinterOutputFile(f + QStringLiteral("/dirlink/link.pdf"));
    ASSERT_TRUE(print()) << qPrintable(testutil::shownMessages());
    EXPECT_TRUE(testutil::pdfText(f + QStringLiteral("/realdir/target.pdf")).contains(QStringLiteral("Safety ok.")));
    EXPECT_EQ(testutil::readAll(f + QStringLiteral("/target.pdf")), QByteArray("UNRELATED"));
    EXPECT_TRUE(QFileInfo(f + QStringLiteral("/realdir/sub/link.pdf")).isSymLink());
}

// Where a printout to a file goes: a link prints into the file it points to
// and stays a link; a writable file in a folder where no file can be created
// is printed in place, and a failed printout there leaves it as it was.
TEST_F(EvalPrint, ALinkOrAFileInAReadOnlyFolderIsPrintedWhereItIs)
{
    testutil::BuildGuard bg(Build::English);
    fillTables(Build::English);
    const QString dir = testutil::tempDir();
    const QString real = dir + QStringLiteral("/real.pdf");
    const QString link = dir + QStringLiteral("/link.pdf");
    testutil::writeFile(real, "earlier");
    ASSERT_TRUE(QFile::link(real, link));
    platform::setPrinterOutputFile(link);
    ASSERT_TRUE(print());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(testutil::pdfText(real).contains(QStringLiteral("Safety ok.")));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{QStringLiteral("link.pdf"), QStringLiteral("real.pdf")}));

    const QString folder = dir + QStringLiteral("/ro");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/print.pdf");
    testutil::writeFile(path, "earlier");
    platform::setPrinterOutputFile(path);
    testutil::ReadOnlyFolder readOnly(folder);
    if (!readOnly.ready())
        GTEST_SKIP() << "cannot make a folder read-only here";
    ASSERT_TRUE(print());
    EXPECT_TRUE(testutil::pdfText(path).contains(QStringLiteral("Safety ok.")));
    const QByteArray printed = testutil::readAll(path);
    gstrEvaluation.redim(1, 1, 0, 5);  // no result fields: the results table fails
    platform::MessageBox::clearShown();
    EXPECT_FALSE(print());
    EXPECT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(testutil::readAll(path), printed);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("print.pdf")});
}
