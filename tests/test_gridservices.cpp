// Grid, menu and printer-page services, and the flex grid they work on.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "platform/printsurface.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "testutil.h"

using platform::FlexGrid;
using platform::VbError;

namespace {

// Runs testutil::resetAll after every test, since the services under test write shared globals
// such as gstrForces.
class GridServices : public ::testing::Test {
protected:
    void TearDown() override { testutil::resetAll(); }
};

// A window with a load grid of five columns, a header row and the given data rows.
struct LoadGridWindow {
    // grid is a child of window, which deletes it, so the pointer stays valid exactly as long as
    // the struct.
    QWidget window;
    FlexGrid* grid;
    // Grid row 0 is the header ("H0", "H1", …), and entry i of rows fills grid row i + 1; a data
    // row with fewer entries than cols leaves its remaining cells unset.
    explicit LoadGridWindow(const std::vector<QStringList>& rows, int cols = 5)
    {
        grid = new FlexGrid(&window);
        grid->setObjectName(QStringLiteral("MSFlexGrid1"));
        grid->setCols(cols);
        grid->setRows(static_cast<int>(rows.size()) + 1);
        for (int c = 0; c < cols; ++c)
            grid->setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid->setTextMatrix(static_cast<int>(r) + 1, c, rows[r][c]);
    }
};

// Reads one row of gstrForces across its full column bounds, so a comparison covers every column
// gsubSetForce wrote, including those beyond the fourth.
QStringList forcesRow(int r)
{
    QStringList out;
    for (int c = gstrForces.colLo(); c <= gstrForces.colHi(); ++c)
        out << gstrForces(r, c);
    return out;
}

} // namespace

// ------------------------------------------------------------------ printer measures

TEST_F(GridServices, MmToTwipsRoundsHalvesToEvenAndCutsOffBeyondTheIntegerRange)
{
    // The expected values match mm × 567 / 10 rounded half to even: 5 mm gives 2835 / 10 = 283.5,
    // which becomes 284, and 577 mm gives 32715.9, which becomes 32716; 578 mm (32772.6, above
    // 32767) gives 0, as does every negative input, even −1 mm.
    const struct {
        int32_t mm;
        int32_t twips;
    } cases[] = {{0, 0}, {1, 57}, {5, 284}, {10, 567}, {20, 1134}, {210, 11907}, {577, 32716},
        {578, 0}, {-1, 0}, {-577, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(gflngMmToTwips(c.mm), c.twips) << c.mm << " mm";
}

TEST_F(GridServices, MmToTwipsRaisesOverflowForAProductBeyond32Bits)
{
    // 4,000,000 × 567 = 2,268,000,000 is above the 32-bit maximum of 2,147,483,647, so error 6 is
    // expected here rather than the quiet 0 given for results above 32767.
    try {
        gflngMmToTwips(4000000);
        FAIL() << "no overflow";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST_F(GridServices, PrintAreaComesFromThePageLayoutInTheRequestedUnit)
{
    // The margins are set in millimetres, and gsubGetPrintArea reports the full page size, the
    // left and top offsets and the right and bottom margins, not the printable width (210, not
    // 195).
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(testutil::tempDir() + QStringLiteral("/area.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 15, 5, 20), QPageLayout::Millimeter);

    int32_t offX = -1, offY = -1, width = -1, height = -1, right = -1, bottom = -1;
    gsubGetPrintArea(printer, offX, offY, width, height, right, bottom, vbMillimeters);
    EXPECT_EQ(width, 210);
    EXPECT_EQ(height, 297);
    EXPECT_EQ(offX, 10);
    EXPECT_EQ(offY, 15);
    EXPECT_EQ(right, 5);
    EXPECT_EQ(bottom, 20);

    // Twips here use the exact 1440 / 25.4 per millimetre, so 210 mm gives 11906, while
    // gflngMmToTwips(210) gives 11907; the 10 mm offset is 566.9, which rounds to 567.
    gsubGetPrintArea(printer, offX, offY, width, height, right, bottom, vbTwips);
    EXPECT_EQ(width, 11906);   // 210 mm = 11905.5 twips
    EXPECT_EQ(height, 16838);  // 297 mm = 16837.8 twips
    EXPECT_EQ(offX, 567);
}

TEST_F(GridServices, PageNumberIsPrinted20MmLeftOfTheRightMarginAndStateRestored)
{
    const QString pdf = testutil::tempDir() + QStringLiteral("/pageno.pdf");
    {
        // A4 with zero margins makes device positions equal page positions, which is what the
        // pdfWords coordinates are measured against.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter(&printer);
        platform::PrintSurface state(painter);
        // After newPage the surface is on its second page, so the only word expected in the PDF is
        // "2" on page 2, and page 1 stays blank.
        state.newPage();
        // The arguments match the expected positions: a 210 mm page width and a 5 mm right margin
        // for X; 297 mm (16840 twips) less 1000 twips for Y; 12 and 700 are the font size and X
        // the surface is expected to end with.
        gsubPrintPageNo(state, 210, 5, 12, 700.0f, 297, 1000.0f);
        // The font size and X the call leaves behind equal the 12 and 700 passed in, whatever size
        // the number itself is printed in.
        EXPECT_DOUBLE_EQ(state.fontSize(), 12.0);
        EXPECT_DOUBLE_EQ(state.currentX(), 700.0);
        // Below the printed line: 16840 - 1000 plus the height of a 7 point line.
        EXPECT_GT(state.currentY(), 15840.0 + 100.0);
        EXPECT_LT(state.currentY(), 15840.0 + 250.0);
    }
    // The painter's scope has closed above, which ends the PDF; only after that is the file
    // checked.
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(testutil::pdfText(pdf).contains(QStringLiteral("2")));
    const std::vector<testutil::PdfWord> words = testutil::pdfWords(pdf);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].page, 2);
    EXPECT_EQ(words[0].text, QStringLiteral("2"));
    // X = 11907 - 284 - 1134 = 10489 twips = 524.45 pt from the page's left edge.
    EXPECT_NEAR(words[0].xMin, 10489.0 / 20.0, 1.0);
    // The line starts at 16840 - 1000 = 15840 twips = 792 pt from the top.
    EXPECT_NEAR(words[0].yMin, 792.0, 2.0);
}

TEST_F(GridServices, PrintingWithoutAnOpenPainterIsAPrinterError)
{
    // An unbegun QPainter has no device, and gsubPrintPageNo is expected to turn that into error
    // 482 instead of drawing.
    QPainter painter;  // never begun: no printer behind it
    platform::PrintSurface state(painter);
    try {
        gsubPrintPageNo(state, 210, 5, 10, 0.0f, 297, 0.0f);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 482);
    }
}

// ------------------------------------------------------------------ column widths

TEST_F(GridServices, FitWidthArithmetic)
{
    // The cases follow one rule: round each width half to even, take the largest, multiply by 1.2
    // and round, and if that is below 500 multiply it by 1.4 and round; a step whose result passes
    // 32767 is skipped and keeps the previous value, and an empty list or all zeros gives 0.
    const struct {
        std::vector<double> widths;
        int16_t expected;
    } cases[] = {
        {{1000}, 1200},
        {{400}, 672},           // 480, below 500: times 1.4
        {{}, 0},
        {{0, 0, 0}, 0},
        {{300, 1000, 20}, 1200},
        {{416.6}, 500},         // 417 * 1.2 = 500.4 -> 500, not below 500
        {{412.5}, 692},         // 412 (half to even) * 1.2 = 494.4 -> 494; * 1.4 = 691.6 -> 692
        {{30000}, 30000},       // 36000 overflows: the step is skipped
        {{40000}, 0},           // the measure itself overflows: skipped
        {{40000, 100}, 168},    // 120 * 1.4
    };
    // The failure message shows the first width, or −1 for the empty case.
    for (const auto& c : cases)
        EXPECT_EQ(gfintFitColumnWidth(c.widths), c.expected) << (c.widths.empty() ? -1.0 : c.widths[0]);
}

TEST_F(GridServices, FitColumnsMeasuresWithTheCellFontAndPaddingAndSetsMergeFlags)
{
    // The only data row has text in columns 0 and 1, and header cell 2 is cleared next, so column
    // 2 has no text anywhere.
    LoadGridWindow w({{QStringLiteral("X +"), QStringLiteral("1000"), QString(), QString(), QString()}});
    w.grid->setTextMatrix(0, 2, QString());
    QFont big = w.grid->font();
    big.setPointSize(40);
    w.grid->setFont(big);  // the cells are drawn in the grid's font: that one counts
    // With true, all five columns are expected to merge and redraw stays on; the width checks
    // below compare against the grid font, not the window font.
    gsubFitColumns(w.window, *w.grid, true);

    const double header0 = gfdblCellWidthTwips(*w.grid, QStringLiteral("H0"));
    const double x = gfdblCellWidthTwips(*w.grid, QStringLiteral("X +"));
    // At 40 points the text is more than three times as wide as in the window's font.
    EXPECT_GT(x, gfdblTextWidthTwips(w.window, QStringLiteral("X +")) * 3);
    // A cell's width is its text width in the grid's font plus the grid's cellPadding converted
    // from pixels to twips.
    EXPECT_DOUBLE_EQ(x, gfdblTextWidthTwips(*w.grid, QStringLiteral("X +")) + platform::pxToTwips(w.grid->cellPadding()));
    // Column 0's width is the fit over its header and its data cell together.
    EXPECT_EQ(w.grid->colWidth(0), gfintFitColumnWidth({header0, x}));
    EXPECT_EQ(w.grid->colWidth(2), 0);  // no text at all
    EXPECT_GT(w.grid->colWidth(1), 0);
    for (int c = 0; c < 5; ++c)
        EXPECT_TRUE(w.grid->mergeCol(c));
    EXPECT_TRUE(w.grid->redraw());
    // colWidth is in twips and columnWidth is the drawn width in pixels; 0 twips hides the column.
    EXPECT_EQ(w.grid->columnWidth(2), 0);

    // A text of several lines counts with its widest line.
    EXPECT_DOUBLE_EQ(gfdblTextWidthTwips(w.window, QStringLiteral("ab\rabcdef\nx")),
        gfdblTextWidthTwips(w.window, QStringLiteral("abcdef")));
}

// ------------------------------------------------------------------ load table for reports

TEST_F(GridServices, SetForceFormatsTheLoadRowsInBothLocales)
{
    // Each case sets the locale before the grid is built: the force cell is read with that
    // locale's decimal separator, and the result is written as a rounded integer with its group
    // separator.
    const struct {
        QLocale::Language lang;
        QString force;
        QString expectedForce;
    } cases[] = {
        {QLocale::German, QStringLiteral("1234,4"), QStringLiteral("1.234 N")},
        {QLocale::English, QStringLiteral("1234.4"), QStringLiteral("1,234 N")},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard locale(c.lang);
        LoadGridWindow w({{QStringLiteral("X +"), c.force, QStringLiteral("10"), QStringLiteral("-20"),
            QStringLiteral("0")}});
        // gsubSetForce is given only the window, not the grid; it fills the global gstrForces from
        // the load grid.
        gsubSetForce(w.window);
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        // The bounds are zero-based and inclusive: one data row and five columns give rows 0 to 0
        // and columns 0 to 4.
        ASSERT_EQ(gstrForces.rowLo(), 0);
        ASSERT_EQ(gstrForces.rowHi(), 0);  // the header row is not copied
        ASSERT_EQ(gstrForces.colHi(), 4);
        // Column 0 is copied as it stands, column 1 gets " N", and columns 2 to 4 get " mm".
        EXPECT_EQ(forcesRow(0), (QStringList{QStringLiteral("X +"), c.expectedForce, QStringLiteral("10 mm"),
                                     QStringLiteral("-20 mm"), QStringLiteral("0 mm")}));
    }
}

TEST_F(GridServices, SetForceKeepsColumnsBeyondTheFourthAsTheyStand)
{
    LoadGridWindow w({{QStringLiteral("- Z"), QStringLiteral("12345"), QStringLiteral("1"), QStringLiteral("2"),
                          QStringLiteral("3"), QStringLiteral("note 7.5")},
                         {QStringLiteral("Y +"), QStringLiteral("5"), QStringLiteral("0.4"), QStringLiteral("-1234567"),
                             QStringLiteral("2.5"), QString()}},
        6);
    gsubSetForce(w.window);
    // 12345 becomes "12,345 N", and column 5's "note 7.5" is neither rounded nor given a unit.
    EXPECT_EQ(forcesRow(0), (QStringList{QStringLiteral("- Z"), QStringLiteral("12,345 N"), QStringLiteral("1 mm"),
                                 QStringLiteral("2 mm"), QStringLiteral("3 mm"), QStringLiteral("note 7.5")}));
    // 0.4 becomes 0 and 2.5 becomes 2 (half to even), and the empty sixth cell stays empty.
    EXPECT_EQ(forcesRow(1), (QStringList{QStringLiteral("Y +"), QStringLiteral("5 N"), QStringLiteral("0 mm"),
                                 QStringLiteral("-1,234,567 mm"), QStringLiteral("2 mm"), QString()}));
}

TEST_F(GridServices, SetForceReportsACellThatIsNoNumberAndKeepsWhatWasWritten)
{
    // Row 2's force "1,2,3" cannot be read as a number.
    LoadGridWindow w({{QStringLiteral("X +"), QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("2"),
                          QStringLiteral("3")},
        {QStringLiteral("X +"), QStringLiteral("1,2,3"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("3")}});
    gsubSetForce(w.window);
    // One critical box titled after the routine is shown, and the row before the bad cell stays
    // converted.
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, QStringLiteral("gsubSetForce!"));
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    // The table is sized for both rows; row 1 holds its label but an empty force.
    EXPECT_EQ(gstrForces.rowHi(), 1);
    EXPECT_EQ(forcesRow(0)[1], QStringLiteral("100 N"));
    EXPECT_EQ(gstrForces(1, 0), QStringLiteral("X +"));
    EXPECT_EQ(gstrForces(1, 1), QString());
}

TEST_F(GridServices, SetForceOnAGridWithoutDataRowsKeepsThePreviousTable)
{
    // A one-row table is set up first so the test can see afterwards that it was left untouched.
    gstrForces.redim(0, 0, 0, 4);
    gstrForces(0, 1) = QStringLiteral("7 N");
    LoadGridWindow w({});
    // With no data row a message is shown, and gstrForces is neither resized nor cleared.
    gsubSetForce(w.window);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, QStringLiteral("gsubSetForce!"));
    EXPECT_EQ(gstrForces(0, 1), QStringLiteral("7 N"));
}

// ------------------------------------------------------------------ row marker

TEST_F(GridServices, ClearRowMark)
{
    LoadGridWindow w({{QStringLiteral("X +")}, {QStringLiteral("Y +")}, {QStringLiteral("Z +")}});
    // Tag holds the marked row's number as text, and the marker picture sits in column 0 of that
    // row.
    QPixmap marker(8, 8);
    marker.fill(Qt::red);

    // An empty Tag: nothing but the Tag changes.
    w.grid->setRow(2);
    // The current cell (2, 3) gets a picture, which the call with an empty Tag must leave in
    // place.
    w.grid->setCol(3);
    w.grid->setCellPicture(marker);
    gsubClearRowMark(*w.grid);
    EXPECT_EQ(w.grid->tag(), QString());
    EXPECT_EQ(w.grid->row(), 2);
    EXPECT_EQ(w.grid->col(), 3);
    EXPECT_TRUE(w.grid->hasCellPicture(2, 3));

    // Tag 3: the picture of cell (3, 0) goes, (3, 0) becomes the current cell.
    w.grid->setRow(3);
    // The marker goes in (3, 0), then the current cell moves to (1, 2), so the test can see the
    // call move it back.
    w.grid->setCol(0);
    w.grid->setCellPicture(marker);
    w.grid->setRow(1);
    w.grid->setCol(2);
    w.grid->setTag(QStringLiteral("3"));
    // With Tag "3", only the picture in column 0 of row 3 is removed; that cell becomes current,
    // Tag is cleared and redraw stays on.
    gsubClearRowMark(*w.grid);
    EXPECT_FALSE(w.grid->hasCellPicture(3, 0));
    EXPECT_TRUE(w.grid->hasCellPicture(2, 3));
    EXPECT_EQ(w.grid->row(), 3);
    EXPECT_EQ(w.grid->col(), 0);
    EXPECT_EQ(w.grid->tag(), QString());
    EXPECT_TRUE(w.grid->redraw());
}

// ------------------------------------------------------------------ menus

TEST_F(GridServices, MenuBreakPositions)
{
    // The positions are every multiple of n below items and below 50, so no column is left empty
    // and no break falls past 49; items or n of 0 give none.
    const struct {
        int items, n;
        std::vector<int> positions;
    } cases[] = {
        {8, 10, {}},
        {10, 10, {}},
        {11, 10, {10}},
        {25, 10, {10, 20}},
        {100, 10, {10, 20, 30, 40}},
        {60, 7, {7, 14, 21, 28, 35, 42, 49}},
        {0, 10, {}},
        {100, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gfMenuBreakPositions(c.items, c.n), c.positions) << c.items << "/" << c.n;
}

namespace {
// A menu bar with the File, Loads and ? menus; serie puts its element 0 into Loads, and each click
// on an element records that element's index in clicks.
struct MenuWindow {
    QMainWindow window;
    QMenu* datei;
    QMenu* optionen;
    QMenu* hilfe;
    MenuArray serie;
    std::vector<int> clicks;
    MenuWindow()
    {
        // Next, Back, a separator and Exit make four actions, so position 2 is the separator in
        // the bitmap test.
        datei = window.menuBar()->addMenu(QStringLiteral("&File"));
        datei->addAction(QStringLiteral("Next"));
        datei->addAction(QStringLiteral("Back"));
        datei->addSeparator();
        datei->addAction(QStringLiteral("Exit"));
        optionen = window.menuBar()->addMenu(QStringLiteral("&Loads"));
        serie.create(optionen, QStringLiteral("mnuSerie"), QStringLiteral("#"), [this](int i) { clicks.push_back(i); });
        hilfe = window.menuBar()->addMenu(QStringLiteral("&?"));
        hilfe->addAction(QStringLiteral("Content"));
    }
};
// The captions are numbered 1 to n and are all different, because the second number is k.
QStringList captions(int n)
{
    QStringList out;
    for (int k = 1; k <= n; ++k)
        out << QStringLiteral("YT%1 %2").arg(k / 7).arg(k);
    return out;
}
} // namespace

TEST_F(GridServices, FillSerieMenuMakesOneEntryPerItemInColumnsOfTen)
{
    MenuWindow w;
    const QStringList items = captions(25);
    // With 25 entries, breaks at 10 and 20 give three sub-menus.
    gsubFillSerieMenu(items, w.serie, w.window);
    ASSERT_EQ(w.serie.count(), 25);
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(w.serie[k]->text(), items[k]);

    // Three columns: entries 0 to 9, 10 to 19 and 20 to 24.
    const QList<QAction*> columns = w.optionen->actions();
    // The Loads menu now holds only the three column sub-menus; element 0 went into the first
    // column.
    ASSERT_EQ(columns.size(), 3);
    const int sizes[] = {10, 10, 5};
    for (int c = 0; c < 3; ++c) {
        ASSERT_NE(columns[c]->menu(), nullptr);
        const QList<QAction*> entries = columns[c]->menu()->actions();
        ASSERT_EQ(entries.size(), sizes[c]);
        for (int i = 0; i < sizes[c]; ++i)
            EXPECT_EQ(entries[i], w.serie[c * 10 + i]);
    }
    // Each column is titled with its first and last captions joined by " - ".
    EXPECT_EQ(columns[1]->menu()->title(), items[10] + QStringLiteral(" - ") + items[19]);

    // Element k still stands for result k + 1.
    w.serie[12]->trigger();
    // The handler gets the zero-based index of the triggered element.
    EXPECT_EQ(w.clicks, std::vector<int>{12});

    // Filled once per window: a second call changes nothing.
    gsubFillSerieMenu(captions(30), w.serie, w.window);
    // A second call with 30 captions adds no element, renames none and leaves the three columns as
    // they were.
    EXPECT_EQ(w.serie.count(), 25);
    EXPECT_EQ(w.serie[24]->text(), items[24]);
    EXPECT_EQ(w.optionen->actions().size(), 3);
}

TEST_F(GridServices, FillSerieMenuWithFewEntriesKeepsThemInTheMenu)
{
    MenuWindow w;
    // Eight entries stay below the break at 10, so there are no sub-menus.
    gsubFillSerieMenu(captions(8), w.serie, w.window);
    ASSERT_EQ(w.serie.count(), 8);
    EXPECT_EQ(w.optionen->actions().size(), 8);
    for (QAction* a : w.optionen->actions())
        EXPECT_EQ(a->menu(), nullptr);
    EXPECT_EQ(w.serie[0]->text(), captions(8)[0]);
}

TEST_F(GridServices, MenuBreakLeavesNoBreakBeyondPosition49)
{
    MenuWindow w;
    // There are breaks at 10, 20, 30 and 40 only, so the fifth column takes the remaining 20
    // entries.
    gsubFillSerieMenu(captions(60), w.serie, w.window);
    const QList<QAction*> columns = w.optionen->actions();
    ASSERT_EQ(columns.size(), 5);
    EXPECT_EQ(columns[4]->menu()->actions().size(), 20);  // entries 40 to 59
    EXPECT_EQ(columns[4]->menu()->actions().last(), w.serie[59]);
}

TEST_F(GridServices, MenuArrayElementsAreLoadedInOrder)
{
    MenuWindow w;
    // Only element 0 exists: indexing 1 throws, and load accepts only the next index, here 1, so
    // reloading 0 or skipping to 2 throws.
    EXPECT_THROW(w.serie[1], VbError);
    EXPECT_THROW(w.serie.load(0), VbError);
    EXPECT_THROW(w.serie.load(2), VbError);
    QAction* one = w.serie.load(1);
    // A loaded element goes after the existing ones in the same menu, carries the array's name and
    // is checkable.
    EXPECT_EQ(w.optionen->actions(), (QList<QAction*>{w.serie[0], one}));
    EXPECT_EQ(one->objectName(), QStringLiteral("mnuSerie"));
    EXPECT_TRUE(one->isCheckable());
}

TEST_F(GridServices, SetMenuBitmapsPutsPicturesOnTheGivenPositionsOnly)
{
    MenuWindow w;
    // Hiding Loads tests that the top-level index counts visible menus only.
    w.optionen->menuAction()->setVisible(false);
    QPixmap a(10, 10), b(10, 10), c(10, 10);
    a.fill(Qt::red);
    b.fill(Qt::green);
    c.fill(Qt::blue);
    // The positions count the File actions, separator included, and the pictures pair with
    // positions in order: a to 0, b to 1, c to 3.
    gsubSetMenuBitmaps(w.window, 0, {0, 1, 3}, {a, b, c});
    const QList<QAction*> items = w.datei->actions();
    EXPECT_FALSE(items[0]->icon().isNull());
    EXPECT_FALSE(items[1]->icon().isNull());
    EXPECT_TRUE(items[2]->icon().isNull());  // the separator
    EXPECT_FALSE(items[3]->icon().isNull());
    EXPECT_EQ(items[3]->icon().pixmap(10, 10).toImage().pixelColor(5, 5), QColor(Qt::blue));

    // With the loads menu hidden, the second top-level menu is the help menu.
    gsubSetMenuBitmaps(w.window, 1, {0}, {a});
    // Index 1 reaches the help menu, and the hidden menu's element gets no picture.
    EXPECT_FALSE(w.hilfe->actions()[0]->icon().isNull());
    EXPECT_TRUE(w.serie[0]->icon().isNull());

    // Positions or menus that do not exist are passed over.
    gsubSetMenuBitmaps(w.window, 5, {0}, {a});
    // Menu 5 does not exist and position 7 is past the help menu's one entry; neither call may
    // throw.
    gsubSetMenuBitmaps(w.window, 1, {7, 0}, {a});
}

// ------------------------------------------------------------------ the flex grid

TEST_F(GridServices, FlexGridRowsColumnsAndFixedCells)
{
    // A new grid has two rows and two columns, one of each fixed.
    QWidget window;
    FlexGrid grid(&window);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    grid.setCols(16);
    grid.setFixedCols(2);
    grid.setRows(4);
    grid.setTextMatrix(0, 3, QStringLiteral("Head"));
    grid.setTextMatrix(3, 15, QStringLiteral("last"));
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("Head"));
    EXPECT_EQ(grid.textMatrix(3, 15), QStringLiteral("last"));
    // Reading one row past the end gives an empty string, while writing there throws.
    EXPECT_EQ(grid.textMatrix(4, 0), QString());
    EXPECT_THROW(grid.setTextMatrix(4, 0, QStringLiteral("x")), VbError);

    // vbColor is checked against an explicit RGB value, which the fixed-cell colours below are
    // compared with.
    const QColor pale = platform::vbColor(platform::kVbPaleBlue);
    EXPECT_EQ(pale, QColor(0xC0, 0xC0, 0xFF));
    // Both fixed columns of a data row are pale blue; the first data column is not.
    EXPECT_EQ(grid.cellBackColorAt(2, 0), pale);
    EXPECT_EQ(grid.cellBackColorAt(2, 1), pale);
    EXPECT_NE(grid.cellBackColorAt(2, 2), pale);

    // One row keeps the header text; zero rows throws, so the header can never go.
    grid.setRows(1);  // only the header
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 3), QStringLiteral("Head"));
    EXPECT_THROW(grid.setRows(0), VbError);

    grid.setColWidth(4, 1440);
    EXPECT_EQ(grid.colWidth(4), 1440);
    // colWidth returns the twips set, and columnWidth is twipsToPx of it in pixels.
    EXPECT_EQ(grid.columnWidth(4), platform::twipsToPx(1440));
    grid.setColWidth(5, 0);
    EXPECT_EQ(grid.columnWidth(5), 0);
}

TEST_F(GridServices, FlexGridRemoveItemKeepsTheHeaderAndTheLastDataRow)
{
    LoadGridWindow w({{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
    // Grid rows are 0 header, 1 "a", 2 "b", 3 "c"; removing row 2 moves "c" up into it.
    w.grid->removeItem(2);
    EXPECT_EQ(w.grid->rows(), 3);
    EXPECT_EQ(w.grid->textMatrix(2, 0), QStringLiteral("c"));
    EXPECT_THROW(w.grid->removeItem(0), VbError);
    w.grid->removeItem(1);
    EXPECT_EQ(w.grid->rows(), 2);
    // With only the header and one data row left, removing that row throws and the data stays.
    EXPECT_THROW(w.grid->removeItem(1), VbError);
    EXPECT_EQ(w.grid->textMatrix(1, 0), QStringLiteral("c"));
}

TEST_F(GridServices, FlexGridAlignment)
{
    LoadGridWindow w({{QStringLiteral("X +"), QStringLiteral("12"), QStringLiteral("abc")}});
    // Grid row 0 is the Qt horizontal header, and grid row r is table row r − 1.
    const auto align = [&](int r, int c) {
        QTableWidgetItem* it = r == 0 ? w.grid->horizontalHeaderItem(c) : w.grid->item(r - 1, c);
        return Qt::Alignment(it->textAlignment()) & Qt::AlignHorizontal_Mask;
    };
    // General: numbers right, text left.
    EXPECT_EQ(align(1, 1), Qt::AlignRight);
    // Without a set alignment, numeric text is right-aligned and other text left-aligned.
    EXPECT_EQ(align(1, 2), Qt::AlignLeft);
    w.grid->setColAlignment(0, FlexGrid::AlignCenterCenter);
    EXPECT_EQ(align(1, 0), Qt::AlignHCenter);
    w.grid->setRows(3);
    w.grid->setTextMatrix(2, 0, QStringLiteral("- Z"));
    // The column alignment is kept and applied to cells created later.
    EXPECT_EQ(align(2, 0), Qt::AlignHCenter);  // also for rows added later
    w.grid->setFixedAlignment(2, FlexGrid::AlignRightCenter);
    // setFixedAlignment affects only the column's header cell.
    EXPECT_EQ(align(0, 2), Qt::AlignRight);
    EXPECT_EQ(align(1, 2), Qt::AlignLeft);  // data cells keep their own alignment
}

TEST_F(GridServices, FlexGridReportsTheCellUnderTheMouse)
{
    QWidget window;
    // The window must be shown and exposed for the mouse events and the cell geometry to be real.
    window.resize(600, 300);
    auto* grid = new FlexGrid(&window);
    grid->setGeometry(10, 10, 500, 200);
    grid->setCols(5);
    grid->setRows(3);
    for (int c = 0; c < 5; ++c)
        grid->setColWidth(c, 1200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // mouseMoved's third argument is the mouse position in twips.
    QSignalSpy moved(grid, &FlexGrid::mouseMoved);
    QSignalSpy pressed(grid, &FlexGrid::mousePressed);
    const QPoint cell = grid->cellCenter(2, 3);
    // cellCenter is in grid coordinates, so it is mapped into the viewport that receives the
    // event.
    QTest::mouseMove(grid->viewport(), grid->viewport()->mapFrom(grid, cell));
    ASSERT_GE(moved.count(), 1);
    EXPECT_EQ(grid->mouseRow(), 2);
    EXPECT_EQ(grid->mouseCol(), 3);
    const QPointF twips = moved.last().at(2).toPointF();
    // The reported X is the grid-relative pixel X converted to twips, within one twip.
    EXPECT_NEAR(twips.x(), platform::pxToTwips(cell.x()), 1.0);

    // The header row is row 0.
    const QPoint head = grid->cellCenter(0, 1);
    QTest::mouseMove(grid->horizontalHeader()->viewport(),
        grid->horizontalHeader()->viewport()->mapFrom(grid, head));
    EXPECT_EQ(grid->mouseRow(), 0);
    EXPECT_EQ(grid->mouseCol(), 1);

    // Below the last row there is no cell.
    QTest::mouseMove(grid->viewport(), QPoint(20, grid->viewport()->height() - 3));
    // Over the empty area below the last row, the row is −1.
    EXPECT_EQ(grid->mouseRow(), -1);

    // A left click on a data cell makes it the current cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->mapFrom(grid, cell));
    // A left click on a data cell emits mousePressed once and makes that cell current.
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 3);
}

TEST_F(GridServices, FixedColumnsStayInViewWhenTheGridScrollsSideways)
{
    // The test runs with one and then two fixed columns; nine columns of 1200 twips are wider than
    // the 360-pixel grid, so it can scroll sideways.
    for (int fixed : {1, 2}) {
        SCOPED_TRACE(fixed);
        QWidget window;
        window.resize(400, 300);
        auto* grid = new FlexGrid(&window);
        grid->setGeometry(0, 0, 360, 200);
        grid->setCols(9);
        grid->setRows(4);
        grid->setFixedCols(fixed);
        for (int c = 0; c < 9; ++c) {
            grid->setColWidth(c, 1200);
            for (int r = 0; r < 4; ++r)
                grid->setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        // processEvents lets the scroll take effect before positions are read.
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        ASSERT_GT(grid->horizontalScrollBar()->value(), 0);

        // Every fixed column is still drawn where it was, pale blue, and the
        // mouse over it finds it; the first scrolled column lies beside them.
        const QImage shot = grid->grab().toImage();
        // x is where column c sits when nothing is scrolled: c column widths, plus half a width,
        // plus the frame.
        for (int c = 0; c <= fixed; ++c) {
            const QPoint centre = grid->cellCenter(2, c);
            const int x = platform::twipsToPx(1200) * c + platform::twipsToPx(1200) / 2 + grid->frameWidth();
            if (c < fixed) {
                EXPECT_NEAR(centre.x(), x, 1) << c;
                // The pixel 500 twips left of the centre must show the fixed-column background.
                EXPECT_EQ(shot.pixelColor(centre.x() - platform::twipsToPx(500), centre.y()), platform::vbColor(0xFFC0C0)) << c;
                // The mouse first goes to the main viewport's top-right corner, so the next move,
                // over the separate fixed-column view, must set the reported cell itself.
                QTest::mouseMove(grid->viewport(), QPoint(grid->viewport()->width() - 2, 2));
                QTest::mouseMove(grid->fixedColumnView()->viewport(),
                    grid->fixedColumnView()->viewport()->mapFrom(grid, centre));
                EXPECT_EQ(grid->mouseRow(), 2);
                EXPECT_EQ(grid->mouseCol(), c);
            } else {
                // Beyond the fixed columns the grid shows the columns scrolled in.
                const int under = grid->colAtPoint(QPoint(x, centre.y()));
                EXPECT_GT(under, fixed);
                EXPECT_NE(shot.pixelColor(x, centre.y()), platform::vbColor(0xFFC0C0));
            }
        }
    }
}
