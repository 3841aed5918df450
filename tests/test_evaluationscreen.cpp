// The evaluation screen driven as a user drives it (offscreen): opening over
// its master window, ticking, calculating, the kind of loading, the optional
// columns, saving, going back and ending.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QPrinter>
#include <QRegularExpression>

#include <functional>

#include "evaluation/evalexport.h"
#include "evaluation/frmauswertung.h"
#include "platform/filedialog.h"
#include "report/frmkommentar.h"
#include "platform/filedialog.h"
#include "platform/flexgrid.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "shell/frmbusy.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "testutil.h"
#include "windows.h"

using platform::Build;
using platform::twipsToPx;

namespace {

// Two table sets in a small product database: set 1 series "AX" in all six
// sizes (ball bearings), set 2 series "BX" in sizes 15, 20 and 25 (needles).
QString twoSetDb()
{
    // Each table set gets an S table with one row per series and size (ratings C and Co, plus Ls,
    // D and TypR) and two more tables that map a rail series and size to an order number in Best;
    // gstrTblNam in SetUp lists them set by set.
    QString sql = QStringLiteral(
        "CREATE TABLE A_S (Serie TEXT, Gr INTEGER, C INTEGER, Co INTEGER, Ls NUMERIC, D NUMERIC, TypR TEXT);"
        "CREATE TABLE A_T (Serie TEXT, Gr INTEGER, Best TEXT, KBs NUMERIC);"
        "CREATE TABLE A_U (Serie TEXT, Gr INTEGER, Best TEXT, KB1 NUMERIC);"
        "CREATE TABLE B_S (Serie TEXT, Gr INTEGER, C INTEGER, Co INTEGER, Ls NUMERIC, D NUMERIC, TypR TEXT);"
        "CREATE TABLE B_T (Serie TEXT, Gr INTEGER, Best TEXT, KBs NUMERIC);"
        "CREATE TABLE B_U (Serie TEXT, Gr INTEGER, Best TEXT, KB1 NUMERIC);");
    // AX size g gets C = g*1000 and Co = g*160, so AX 15 has Co 2400, the static rating that the
    // safety figures in the tests below divide by.
    for (int g : {12, 15, 20, 25, 35, 45}) {
        // The rail tables use the rail name (AT15, AU15, ...) as Serie, so a result row's rail is
        // looked up to find its order number, e.g. AT15 gives A-T-15.
        sql += QStringLiteral("INSERT INTO A_S VALUES ('AX', %1, %2, %3, 60, 6, 'K');").arg(g).arg(g * 1000).arg(g * 160);
        sql += QStringLiteral("INSERT INTO A_T VALUES ('AT%1', %1, 'A-T-%1', 40);").arg(g);
        sql += QStringLiteral("INSERT INTO A_U VALUES ('AU%1', %1, 'A-U-%1', 50);").arg(g);
    }
    // BX size g gets C = g*3000 and Co = g*1000: BX 20 has Co 20000, which with a 1000 N load
    // shows safety 20 in the grid.
    for (int g : {15, 20, 25}) {
        sql += QStringLiteral("INSERT INTO B_S VALUES ('BX', %1, %2, %3, 80, 8, 'N');").arg(g).arg(g * 3000).arg(g * 1000);
        sql += QStringLiteral("INSERT INTO B_T VALUES ('BT%1', %1, 'B-T-%1', 40);").arg(g);
        sql += QStringLiteral("INSERT INTO B_U VALUES ('BU%1', %1, 'B-U-%1', 50);").arg(g);
    }
    return sql;
}

// Writes one row of gstrResults: column 0 series, 1 size, 2 load text, 3 rail name. The row must
// lie inside the current redim range.
void addResult(int row, const char* serie, int size, const QString& load, const QString& rail)
{
    gstrResults(row, 0) = serie;
    gstrResults(row, 1) = QString::number(size);
    gstrResults(row, 2) = load;
    gstrResults(row, 3) = rail;
}

// Results of the two sets: AX 12..45 with a load of 100 N per 1 kN of the size
// (so AX 15 has safety 2.4), BX 15..25 with 1000 N.
void fillResults()
{
    // Rows 1 to 9 (six AX then three BX) and columns 0 to 3. So row 2 is AX 15, row 4 is AX 25 and
    // rows 7 to 9 are BX 15, 20 and 25; the tests below rely on these positions.
    gstrResults.redim(1, 9, 0, 3);
    int r = 1;
    // The AX load is 100 N per size step, so AX 15 carries 1500 N and has safety 2400/1500 = 1.6.
    for (int g : {12, 15, 20, 25, 35, 45})
        addResult(r++, "AX", g, QString::number(g * 100), QStringLiteral("AT%1").arg(g));
    // BX rails come from the U table, which is why frame 1 is captioned "Series BU".
    for (int g : {15, 20, 25})
        addResult(r++, "BX", g, "1000", QStringLiteral("BU%1").arg(g));
}

// Each test gets a fresh database in a temporary folder, a program folder that points there, a
// recorder for opened links and a known set of globals for the evaluation to read.
class EvaluationScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = testutil::tempDir();
        // The database file goes where the program looks for it. A failed ASSERT here stops the
        // test before the screen is touched.
        ASSERT_TRUE(testutil::makeDb(m_dir + "/DBYX.db", twoSetDb()));
        // The previous program folder is kept so TearDown can restore it for later suites.
        m_oldFolder = platform::programFolder();
        platform::setProgramFolder(m_dir);
        // Links are recorded instead of opened; returning true reports success to the caller.
        platform::setUrlOpener([this](const QUrl& url) {
            m_opened.push_back(url.toString());
            return true;
        });
        gintEdition = 1;
        // This suffix ends the window title checked in the first test.
        gstrVersion = " c";
        testutil::setSafetySettings();
        // 2.0 is the required safety of the first kind of loading, so the screen opens with
        // OptBelArt[0] selected.
        gsngSiko = 2.0f;
        gintTblAnz = 2;
        // Each string is a slash-separated list with one entry per table set, which matches
        // gintTblAnz = 2.
        gstrTblNam = {QStringLiteral("A_S/B_S/"), QStringLiteral("A_T/B_T/"), QStringLiteral("A_U/B_U/")};
        gstrArrangement = {QStringLiteral("Four cassettes with two double rails"),
            QStringLiteral("Vier Kassetten mit zwei Doppelschienen")};
        // One force row with five columns: direction, force and three coordinates, which the
        // export writes out.
        gstrForces.redim(0, 0, 0, 4);
        const QStringList force = {"Z +", "1,000 N", "0 mm", "0 mm", "0 mm"};
        for (int c = 0; c < 5; ++c)
            gstrForces(0, c) = force[c];
        fillResults();
    }
    void TearDown() override
    {
        platform::setUrlOpener({});
        // Restored in reverse order of SetUp; resetAll clears the globals and forms that a test
        // left behind.
        platform::setProgramFolder(m_oldFolder);
        testutil::resetAll();
    }

    // The hidden arrangement screen that goes on to the evaluation.
    platform::Form* makeMaster(const QString& name = QStringLiteral("FrmVKaZDSch"))
    {
        // The master is loaded but never shown, as the arrangement screen is when it hands over.
        // showEvaluationScreen finds it among the loaded forms.
        auto* master = new platform::Form(name);
        master->load();
        return master;
    }

    FrmAuswertung* open()
    {
        // The master must be loaded first; without it showEvaluationScreen has no window to hide
        // and return to.
        makeMaster();
        showEvaluationScreen();
        // Returns nullptr when the evaluation did not load, which callers check with ASSERT_NE.
        return qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
    }

    // The evaluation with AX 15 ticked and calculated; printouts go to the PDF file `pdf`.
    FrmAuswertung* calculatedForPrinting(const QString& pdf)
    {
        FrmAuswertung* f = open();
        // Box 1 is AX 15 (frame 0, second size), result row 2.
        click(f->chkGrSer[1]);
        clickTool(f, "Berechnen");
        // Set after the calculation so that only later printouts go to this file.
        platform::setPrinterOutputFile(pdf);
        return f;
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The ASSERTs inside return only from this helper; the calling test goes on, and its own
    // checks then fail.
    static void clickTool(FrmAuswertung* f, const QString& key)
    {
        QAction* a = f->toolbarButton(key);
        ASSERT_NE(a, nullptr) << key.toStdString();
        // The button widget is clicked rather than the action triggered, so the path runs as a
        // mouse click does.
        QWidget* button = f->Toolbar1->widgetForAction(a);
        ASSERT_NE(button, nullptr);
        click(button);
    }
    static QStringList gridRow(FrmAuswertung* f, int row)
    {
        QStringList cells;
        // Nine columns cover every visible and optional column of an evaluation row.
        for (int c = 0; c < 9; ++c)
            cells << f->MSFlexGrid1->textMatrix(row, c);
        return cells;
    }
    static QStringList evaluationRow(int row)
    {
        QStringList cells;
        for (int c = 0; c < 9; ++c)
            cells << gstrEvaluation(row, c);
        return cells;
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        // An unreadable file gives an empty array, so a content check fails instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString m_dir, m_oldFolder;
    // Each URL handed to the opener, in call order.
    std::vector<QString> m_opened;
};

TEST_F(EvaluationScreen, OpensOverItsMasterInItsDesignState)
{
    FrmAuswertung* f = open();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->mfrmMasterForm, nullptr);
    EXPECT_EQ(f->mfrmMasterForm->name(), "FrmVKaZDSch");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Velquor roller guides  2002 c");
    EXPECT_TRUE(platform::MessageBox::shown().empty());

    // The matrix opens with no size ticked.
    for (auto* box : f->chkGrSer)
        EXPECT_EQ(box->value(), 0);
    EXPECT_TRUE(f->OptBelArt[0]->isChecked());
    // Saving and printing wait for a successful calculation.
    EXPECT_FALSE(f->MenüSpeichern->isEnabled());
    EXPECT_FALSE(f->MenüDrucken->isEnabled());
    // Columns 0, 1, 2, 6, 7, 8 shown, 3 to 5 and the unused ones hidden.
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(f->MSFlexGrid1->colWidth(c) > 0, c <= 2 || (c >= 6 && c <= 8)) << "column " << c;
    // Header texts of the nine used columns in the English build.
    const QStringList header = {"Series", "Size", "Order-Nr.", "Static", "Dynamic", "Load", "Safety", "Lifetime", "Comment"};
    EXPECT_EQ(gridRow(f, 0), header);
    EXPECT_EQ(f->MSFlexGrid1->fixedAlignment(2), platform::FlexGrid::AlignCenterCenter);
    EXPECT_EQ(f->MSFlexGrid1->fixedAlignment(8), platform::FlexGrid::AlignGeneral);

    // Matrix: AX fills frame 0, BX frame 1 at 15, 20, 25; the rest are "Special".
    EXPECT_EQ(f->chkKSerie[0]->text(), "Series AT");
    // Frame captions come from the rail series of the set's results, AT for set 1 and BU for set
    // 2.
    EXPECT_EQ(f->chkKSerie[1]->text(), "Series BU");
    // A frame with no series is captioned "Special" and disabled.
    EXPECT_EQ(f->chkKSerie[2]->text(), "Special");
    EXPECT_FALSE(f->chkKSerie[2]->isEnabled());
    // Tag holds the result row: frame 1, size 15 is BX 15, row 7.
    EXPECT_EQ(f->chkGrSer[7]->Tag, "7");
    // Set 2 has no size 12, so frame 1's first box is disabled.
    EXPECT_FALSE(f->chkGrSer[6]->isEnabled());
    // A size box keeps its size caption even where the set lacks that size.
    EXPECT_EQ(f->chkGrSer[11]->text(), "45");
    // Only two series exist, so the ninth frame stays hidden.
    EXPECT_FALSE(f->fraSerie[8]->isVisible());

    // Toolbar keys with their tooltips, menus with their texts, the option pictures.
    const std::pair<const char*, const char*> tools[] = {{"Inhalt", "Help"}, {"Zurück", "Back to the start screen"},
        {"Berechnen", "View loads"}, {"Druckmanager", "Go to the print manager"}, {"Exit", "Quit program"}};
    // Each toolbar key must exist, carry its tooltip and have an icon.
    for (auto [key, tip] : tools) {
        QAction* a = f->toolbarButton(QString::fromUtf8(key));
        ASSERT_NE(a, nullptr) << key;
        EXPECT_EQ(a->toolTip(), tip);
        EXPECT_FALSE(a->icon().isNull()) << key;
    }
    EXPECT_EQ(f->MenüDatei->title(), "&File");
    EXPECT_EQ(f->MenüSpeichern->text(), "Save &as...");
    EXPECT_EQ(f->MenüAnsichtTabelle[3]->text(), "&Static load");
    EXPECT_EQ(f->MenüAnsichtTabelle[5]->text(), "&Loads");
    EXPECT_EQ(f->MenüHilfe->title(), "&?");
    EXPECT_FALSE(f->MenüSpeichern->icon().isNull());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(f->OptBelArt[i]->icon().isNull());
        // Each option picture provides one size for the checked state.
        EXPECT_EQ(f->OptBelArt[i]->icon().availableSizes(QIcon::Normal, QIcon::On).size(), 1);
    }
    EXPECT_EQ(f->LabBelArt[1]->text(), "Dynamic load");
    EXPECT_EQ(f->OptBelArt[2]->toolTip(), "The load changes between a positive an a corresponding\nnegative value");
}

TEST_F(EvaluationScreen, TickCalculateAndReadTheGridUnderBothSettings)
{
    // The locale decides number formats and the build decides the texts, so all four pairs are
    // checked.
    for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
        for (Build build : {Build::German, Build::English}) {
            testutil::LocaleGuard lg(lang);
            testutil::BuildGuard bg(build);
            const bool de = lang == QLocale::German;
            SCOPED_TRACE(testing::Message() << (de ? "de_DE" : "en_US") << (build == Build::German ? " German" : " English"));
            // Reset because each pass ends with a fresh SetUp.
            gsngSiko = 2.0f;
            // strSng writes the number in the current locale, so the calculation reads it back
            // under either setting.
            gstrResults(2, 2) = platform::strSng(6250.5f); // AX 15: safety 2400/6250.5 = 0.38
            FrmAuswertung* f = open();
            ASSERT_NE(f, nullptr);

            click(f->chkGrSer[1]); // AX 15
            click(f->chkGrSer[8]); // BX 20
            EXPECT_EQ(f->chkGrSer[1]->value(), 1);
            // A ticked box turns yellow.
            EXPECT_EQ(f->chkGrSer[1]->backColor(), platform::kVbYellow);
            click(f->chkGrSer[8]);
            // Unticking returns the box to the window colour.
            EXPECT_EQ(f->chkGrSer[8]->backColor(), platform::kVbSysWindow);
            click(f->chkGrSer[8]);
            // The grid keeps its design row count of 2 until a calculation runs.
            EXPECT_EQ(f->MSFlexGrid1->rows(), 2); // nothing changes before the calculation

            // One header row plus one row per ticked box; gstrEvaluation has rows 1 and 2, and the
            // grid shows them row for row.
            clickTool(f, "Berechnen");
            ASSERT_EQ(f->MSFlexGrid1->rows(), 3);
            ASSERT_EQ(gstrEvaluation.rowHi(), 2);
            EXPECT_EQ(gridRow(f, 1), evaluationRow(1));
            EXPECT_EQ(gridRow(f, 2), evaluationRow(2));
            EXPECT_EQ(gridRow(f, 1)[0], "AT15");
            // The load has a thousands separator and no decimals, following the locale.
            EXPECT_EQ(gridRow(f, 1)[5], de ? "6.250 N" : "6,250 N");
            // Safety 2400/6250.5 = 0.384 is shown with one decimal, below the 2.0 required.
            EXPECT_EQ(gridRow(f, 1)[6], de ? "0,4" : "0.4");
            // The verdict follows the build, not the locale.
            EXPECT_EQ(gridRow(f, 1)[8], build == Build::German ? "Belastung zu hoch!" : "Over load!");
            EXPECT_EQ(gridRow(f, 2)[2], "B-U-20");
            EXPECT_EQ(gridRow(f, 2)[6], "20");
            EXPECT_EQ(gridRow(f, 2)[7], de ? "21.252.528 km" : "21,252,528 km"); // 60^(10/3) x 3.141592 x 8
            EXPECT_TRUE(f->MenüSpeichern->isEnabled());
            EXPECT_TRUE(f->MenüDrucken->isEnabled());
            // Optional column 3 stays hidden after the calculation.
            EXPECT_EQ(f->MSFlexGrid1->colWidth(3), 0);
            EXPECT_GT(f->MSFlexGrid1->colWidth(8), 0);
            EXPECT_TRUE(platform::MessageBox::shown().empty());
            // The guards restore locale and build at the end of the inner scope; resetAll and
            // SetUp give the next pass a clean screen and database.
            testutil::resetAll();
            SetUp();
        }
    }
}

TEST_F(EvaluationScreen, SeriesAndSizeStayInViewWhenTheGridScrollsRight)
{
    // Every size of the sample database evaluated, with the optional columns.
    for (Build build : {Build::German, Build::English}) {
        testutil::BuildGuard bg(build);
        testutil::resetAll();
        FrmAuswertung* f = nullptr;
        // The program's window list opens the evaluation with its own sample data, many rows wide
        // enough to need scrolling.
        for (const testutil::ProgramWindow& w : testutil::programWindows())
            if (QLatin1String(w.name) == QLatin1String("FrmAuswertung"))
                f = qobject_cast<FrmAuswertung*>(w.open());
        ASSERT_NE(f, nullptr) << testutil::shownMessages().toStdString();
        ASSERT_GT(f->MSFlexGrid1->rows(), 10);
        QScrollBar* bar = f->MSFlexGrid1->horizontalScrollBar();
        // Layout happens in the event loop; without it the scroll bar has no range.
        QCoreApplication::processEvents();  // the grid lays itself out
        // Scrolls fully to the right, where the verdict column is.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        ASSERT_GT(bar->value(), 0);  // the verdict needs scrolling

        // The series and size columns are still at the grid's left edge.
        QTableView* fixed = f->MSFlexGrid1->fixedColumnView();
        // An overlay view holds the first columns fixed at the grid's left edge, inside its frame.
        ASSERT_TRUE(fixed->isVisible());
        EXPECT_EQ(fixed->x(), f->MSFlexGrid1->frameWidth());
        EXPECT_FALSE(fixed->isColumnHidden(0));
        EXPECT_FALSE(fixed->isColumnHidden(1));
        // The overlay hides every column after size; order number and the rest scroll normally.
        EXPECT_TRUE(fixed->isColumnHidden(2));
        EXPECT_EQ(fixed->columnViewportPosition(0), 0);
        // The overlay is exactly as wide as the series and size columns together.
        EXPECT_EQ(fixed->width(), f->MSFlexGrid1->columnWidth(0) + f->MSFlexGrid1->columnWidth(1));
        // Hit tests still report the grid's column under the overlay.
        EXPECT_EQ(f->MSFlexGrid1->colAtPoint(f->MSFlexGrid1->cellCenter(1, 1)), 1);
        // The overlay shows the grid's own text, not a copy that could go stale.
        EXPECT_EQ(fixed->model()->index(0, 0).data().toString(), f->MSFlexGrid1->textMatrix(1, 0));
        testutil::resetAll();
    }
}

TEST_F(EvaluationScreen, SeriesBoxTicksTheEnabledSizesAndClearsAll)
{
    FrmAuswertung* f = open();
    // Ticking frame 1's series box ticks only its enabled sizes, 15, 20 and 25.
    click(f->chkKSerie[1]);
    const int expected[6] = {0, 1, 1, 1, 0, 0};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(f->chkGrSer[6 + j]->value(), expected[j]) << j;
    EXPECT_EQ(f->chkKSerie[1]->backColor(), platform::kVbYellow);
    EXPECT_EQ(f->chkGrSer[7]->backColor(), platform::kVbYellow);
    // A disabled box keeps its colour when the series is ticked.
    EXPECT_EQ(f->chkGrSer[6]->backColor(), platform::kVbSysButtonHighlight); // never changed
    // Unticking the series box clears all six sizes.
    click(f->chkKSerie[1]);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(f->chkGrSer[6 + j]->value(), 0) << j;
    // Unticking a single size leaves the series box as it is.
    click(f->chkKSerie[0]);
    // AX 12 is unticked while its series box stays ticked.
    click(f->chkGrSer[0]);
    EXPECT_EQ(f->chkKSerie[0]->value(), 1);

    clickTool(f, "Berechnen");
    // Five AX sizes remain, and the first evaluated row is size 15 because 12 was unticked.
    EXPECT_EQ(gstrEvaluation.rowHi(), 5);
    EXPECT_EQ(gstrEvaluation(1, 1), "15");
}

TEST_F(EvaluationScreen, NothingTickedCalculatesAnEmptyEvaluation)
{
    FrmAuswertung* f = open();
    clickTool(f, "Berechnen");
    // Only the header row stays, yet gstrEvaluation gets one empty row (rowHi 1), and saving is
    // enabled.
    EXPECT_EQ(f->MSFlexGrid1->rows(), 1);
    ASSERT_EQ(gstrEvaluation.rowHi(), 1);
    EXPECT_TRUE(gstrEvaluation(1, 0).isEmpty());
    EXPECT_TRUE(f->MenüSpeichern->isEnabled());
}

TEST_F(EvaluationScreen, ViewMenuShowsAndHidesColumns)
{
    FrmAuswertung* f = open();
    click(f->chkGrSer[2]);
    clickTool(f, "Berechnen");
    // Column 4 is optional and hidden by default.
    EXPECT_EQ(f->MSFlexGrid1->colWidth(4), 0);
    // Triggering the view entry toggles its check and the column's width.
    f->MenüAnsichtTabelle[4]->trigger();
    EXPECT_TRUE(f->MenüAnsichtTabelle[4]->isChecked());
    EXPECT_GT(f->MSFlexGrid1->colWidth(4), 0);
    // Showing one optional column leaves the others hidden.
    EXPECT_EQ(f->MSFlexGrid1->colWidth(3), 0);
    // A new calculation keeps the choice.
    clickTool(f, "Berechnen");
    // The recalculation keeps the column that the user showed.
    EXPECT_GT(f->MSFlexGrid1->colWidth(4), 0);
    f->MenüAnsichtTabelle[4]->trigger();
    EXPECT_EQ(f->MSFlexGrid1->colWidth(4), 0);
}

TEST_F(EvaluationScreen, KindOfLoadingRecalculatesAndTheExportAgrees)
{
    FrmAuswertung* f = open();
    click(f->chkGrSer[1]); // AX 15: safety 2400 / 1500 = 1.6
    // Set after ticking but before calculating, so the calculation reads 1000 N: safety 2400/1000
    // = 2.4, enough for 2.0.
    gstrResults(2, 2) = "1000"; // safety 2.4
    clickTool(f, "Berechnen");
    EXPECT_EQ(gstrEvaluation(1, 8), "Safety ok.");

    // Choosing a kind sets the required safety and recalculates at once: 2.4 is below 2.5.
    click(f->OptBelArt[1]); // pulsating: 2.5
    EXPECT_TRUE(f->OptBelArt[1]->isChecked());
    EXPECT_FLOAT_EQ(gsngSiko, 2.5f);
    EXPECT_EQ(gstrEvaluation(1, 8), "Over load!");
    // The grid is refreshed together with the evaluation.
    EXPECT_EQ(f->MSFlexGrid1->textMatrix(1, 8), "Over load!");

    const QString path = m_dir + "/kind.txt";
    // The next save dialog returns this name.
    platform::queueSaveFileName(path);
    f->MenüSpeichern->trigger();
    const QByteArray bytes = readAll(path);
    // The export states the safety in force when it is written.
    EXPECT_TRUE(bytes.contains("Required safety:\t2.5\r\n"));
    // Each cell of a row ends with a tab; the empty comment cell leaves the verdict followed by a
    // tab and CR LF.
    EXPECT_TRUE(bytes.contains("Over load!\t\r\n"));
    EXPECT_FALSE(bytes.contains("Safety ok."));

    // Back to the first kind: 2.0, and the verdict is computed again.
    click(f->OptBelArt[0]);
    EXPECT_FLOAT_EQ(gsngSiko, 2.0f);
    EXPECT_EQ(gstrEvaluation(1, 8), "Safety ok.");
}

TEST_F(EvaluationScreen, KindOfLoadingBeforeAnyCalculationOnlySetsTheSafety)
{
    FrmAuswertung* f = open();
    click(f->OptBelArt[2]);
    // Before any calculation only the safety changes; no evaluation is made and saving stays off.
    EXPECT_FLOAT_EQ(gsngSiko, 3.5f);
    EXPECT_FALSE(gstrEvaluation.dimensioned());
    EXPECT_FALSE(f->MenüSpeichern->isEnabled());
}

TEST_F(EvaluationScreen, OpeningSelectsTheKindThatMatchesTheRequiredSafety)
{
    const struct {
        float siko;
        int selected;
        float after;
    } cases[] = {{2.0f, 0, 2.0f}, {2.5f, 1, 2.5f}, {3.5f, 2, 3.5f}, {7.0f, 0, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.siko);
        gsngSiko = c.siko;
        FrmAuswertung* f = open();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(f->OptBelArt[i]->isChecked(), i == c.selected) << i;
        EXPECT_FLOAT_EQ(gsngSiko, c.after);
        testutil::resetAll();
        SetUp();
    }
}

// A setting that is missing, no number, 0, negative or beyond the Integer
// range never becomes the required safety: the one in force stays, with one
// message that names the setting, and the verdicts stay those of that safety.
TEST_F(EvaluationScreen, KindOfLoadingWithoutAUsableSettingKeepsTheSafety)
{
    // Each value is tried in a fresh fixture; the comment above the test names the classes they
    // stand for.
    for (const char* value : {"", "abc", "0", "-20", "0,4", "99999", "40000"}) {
        SCOPED_TRACE(value);
        // Row 1 holds the setting of the second kind, named "SwSiko" in the message.
        gstrSettingTbl(1, 1) = value;
        FrmAuswertung* f = open();
        click(f->chkGrSer[1]); // AX 15: safety 2400 / 1500 = 1.6
        gstrResults(2, 2) = "1000"; // safety 2.4: sufficient for 2, too low for 2.5
        clickTool(f, "Berechnen");
        ASSERT_EQ(gstrEvaluation(1, 8), "Safety ok.");
        // Cleared so that only the message from the option click is counted.
        platform::MessageBox::clearShown();
        click(f->OptBelArt[1]);
        // The rejected setting leaves 2.0 in force and the first option checked.
        EXPECT_FLOAT_EQ(gsngSiko, 2.0f);
        EXPECT_TRUE(f->OptBelArt[0]->isChecked());
        EXPECT_FALSE(f->OptBelArt[1]->isChecked());
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        // The message is titled with the handler that raised it.
        EXPECT_EQ(platform::MessageBox::shown()[0].title, "OptBelArt_Click!");
        EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains("\"SwSiko\"")) << qPrintable(platform::MessageBox::shown()[0].text);
        // The text states which safety stays.
        EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains("stays 2.")) << qPrintable(platform::MessageBox::shown()[0].text);
        EXPECT_EQ(gstrEvaluation(1, 8), "Safety ok.");
        // A usable value still counts.
        gstrSettingTbl(1, 1) = "25";
        platform::MessageBox::clearShown();
        click(f->OptBelArt[1]);
        EXPECT_FLOAT_EQ(gsngSiko, 2.5f);
        // The usable value recalculates: 2.4 < 2.5.
        EXPECT_EQ(gstrEvaluation(1, 8), "Over load!");
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        testutil::resetAll();
        SetUp();
    }
}

// With no usable required safety in force at all (the start screen found
// none either), the evaluation refuses to calculate and names the setting.
TEST_F(EvaluationScreen, NoUsableSafetyAtAllRefusesToEvaluate)
{
    for (Build build : {Build::English, Build::German}) {
        for (const char* value : {"0", "-20", "99999", ""}) {
            SCOPED_TRACE(value);
            testutil::BuildGuard guard(build);
            // Row 0 holds the first kind's setting, named "StdSiko" in the message.
            gstrSettingTbl(0, 1) = value;
            // The safety in force is made as unusable as the setting: 99999, negative or 0.
            gsngSiko = std::string(value) == "99999" ? 99999.0f : (std::string(value) == "-20" ? -2.0f : 0.0f);
            FrmAuswertung* f = open();
            click(f->chkGrSer[1]);
            platform::MessageBox::clearShown();
            // The calculation is refused with one message and no evaluation, so saving stays off.
            clickTool(f, "Berechnen");
            ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
            EXPECT_EQ(platform::MessageBox::shown()[0].title, "CmdBerechnen_Click!");
            EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains("\"StdSiko\"")) << qPrintable(platform::MessageBox::shown()[0].text);
            EXPECT_FALSE(gstrEvaluation.dimensioned());
            EXPECT_EQ(f->MSFlexGrid1->rows(), 1);
            EXPECT_FALSE(f->MenüSpeichern->isEnabled());
            // Another kind with a usable setting gives the evaluation its safety.
            platform::MessageBox::clearShown();
            // The third kind has a usable setting of its own, so it sets 3.5 and calculates.
            click(f->OptBelArt[2]);
            EXPECT_FLOAT_EQ(gsngSiko, 3.5f);
            ASSERT_TRUE(gstrEvaluation.dimensioned());
            // Compared with the resource text so that the check holds in both builds.
            EXPECT_EQ(gstrEvaluation(1, 8), platform::loadResString(229));
            EXPECT_TRUE(platform::MessageBox::shown().empty());
            testutil::resetAll();
            SetUp();
        }
    }
}

TEST_F(EvaluationScreen, FailedCalculationCannotBeSaved)
{
    FrmAuswertung* f = open();
    click(f->chkGrSer[2]);
    clickTool(f, "Berechnen");
    // Copy of the good evaluation, to show that a failure leaves it untouched.
    const StrTable good = gstrEvaluation;
    ASSERT_TRUE(f->MenüSpeichern->isEnabled());

    gstrResults(4, 3) = "ZZ25"; // AX 25 with a rail the database does not know
    // Ticks AX 25 in addition to AX 20; its rail ZZ25 makes the lookup fail.
    click(f->chkGrSer[3]);
    clickTool(f, "Berechnen");
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "CmdBerechnen_Click!");
    // The global evaluation keeps the last good result.
    EXPECT_EQ(gstrEvaluation, good);
    // The grid shows what was formed before the error.
    ASSERT_EQ(f->MSFlexGrid1->rows(), 3);
    EXPECT_EQ(f->MSFlexGrid1->textMatrix(2, 0), "ZZ25");
    EXPECT_FALSE(f->MenüSpeichern->isEnabled());
    EXPECT_FALSE(f->MenüDrucken->isEnabled());

    const QString path = m_dir + "/stale.txt";
    platform::queueSaveFileName(path);
    // The handler is called directly because the entry is disabled; the handler's own check must
    // keep the file from being written.
    f->MenüSpeichern_Click();
    EXPECT_FALSE(QFileInfo::exists(path));

    // A good calculation makes saving possible again.
    click(f->chkGrSer[3]);
    clickTool(f, "Berechnen");
    EXPECT_TRUE(f->MenüSpeichern->isEnabled());
}

TEST_F(EvaluationScreen, SaveCancelAndFailure)
{
    testutil::LocaleGuard lg(QLocale::German);
    // German locale and build give the German header with non-ASCII letters.
    testutil::BuildGuard bg(Build::German);
    FrmAuswertung* f = open();
    click(f->chkGrSer[1]);
    clickTool(f, "Berechnen");
    platform::MessageBox::clearShown();

    // Saved: the export text and one more CR LF, in Windows-1252.
    const QString path = m_dir + "/out.txt";
    // The next save dialog returns this path.
    platform::queueSaveFileName(path);
    f->MenüSpeichern->trigger();
    QString text;
    // sSave builds the same export text, so the file can be compared byte for byte.
    f->sSave(text);
    // The file is that text plus one more CR LF, encoded as Windows-1252.
    EXPECT_EQ(readAll(path), platform::toWindows1252(text + "\r\n"));
    // The header's non-ASCII letters are written as single bytes, not UTF-8.
    EXPECT_TRUE(readAll(path).contains(QByteArray("Gr\xF6\xDF" "e")));
    EXPECT_TRUE(platform::MessageBox::shown().empty());

    // Cancel: nothing written, nothing said.
    platform::clearErr();
    // No name is returned, as when the user cancels.
    platform::queueSaveFileName(std::nullopt);
    f->MenüSpeichern->trigger();
    // No file appears under the default name either.
    EXPECT_FALSE(QFileInfo::exists(m_dir + "/Holvek.txt"));
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);  // the cancel signal, as every dialog gives it

    // A folder as name: a clear message, never "saved".
    platform::queueSaveFileName(m_dir);
    f->MenüSpeichern->trigger();
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains(m_dir));
    // The message names the path and says the file could not be saved.
    EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains("konnte nicht gespeichert werden"));
}

TEST_F(EvaluationScreen, BackShowsTheMasterAndResetsTheDistances)
{
    // Closing the window and the Back key must behave the same.
    for (bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing ? "close button" : "toolbar");
        FrmAuswertung* f = open();
        platform::Form* master = f->mfrmMasterForm;
        // Distances are made non-zero so that their reset can be seen.
        gsngDistM = 500;
        gsngDistN = 300;
        click(f->chkGrSer[0]);
        clickTool(f, "Berechnen");
        // The evaluation is kept after leaving, so this copy is compared.
        const StrTable evaluation = gstrEvaluation;
        if (byClosing)
            f->close();
        else
            clickTool(f, "Zurück");
        // The master comes back, both distances are zeroed and the evaluation unloads.
        EXPECT_TRUE(master->isVisible());
        EXPECT_EQ(gsngDistM, 0.0f);
        EXPECT_EQ(gsngDistN, 0.0f);
        EXPECT_EQ(platform::findLoadedForm("FrmAuswertung"), nullptr);
        EXPECT_EQ(gstrEvaluation, evaluation);
        // The safety is unchanged by going back.
        EXPECT_FLOAT_EQ(gsngSiko, 2.0f);

        // A new opening starts fresh.
        master->hide();
        showEvaluationScreen();
        auto* again = qobject_cast<FrmAuswertung*>(platform::findLoadedForm("FrmAuswertung"));
        ASSERT_NE(again, nullptr);
        // A new evaluation starts with no ticks and saving off.
        EXPECT_EQ(again->chkGrSer[0]->value(), 0);
        EXPECT_FALSE(again->MenüSpeichern->isEnabled());
        testutil::resetAll();
        SetUp();
    }
}

// A window that opens the evaluation while it is being unloaded.
class OpensEvaluationWhileUnloading : public platform::Form {
public:
    OpensEvaluationWhileUnloading()
        : platform::Form(QStringLiteral("FrmGoing"))
    {
    }

protected:
    // Runs during unload(); the evaluation must not count this window as another master.
    void formUnload() override { showEvaluationScreen(); }
};

TEST_F(EvaluationScreen, OnlyLoadedFormsCountAsOtherWindows)
{
    // Menus, popups and other top-level widgets are no forms.
    QWidget popup;
    // A plain top-level widget that is no form.
    popup.show();
    QMenu menu;
    // A shown popup menu is a top-level widget too.
    menu.popup(QPoint(0, 0));
    // The busy window closes itself and is not counted either.
    auto* busy = new FrmBusy();
    // The busy window is a loaded form, but the evaluation does not count it.
    busy->load();
    // Among all these the master is still found, with no message.
    FrmAuswertung* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mfrmMasterForm->name(), "FrmVKaZDSch");
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    menu.close();
    // Reset so that only the master and the going window are loaded below.
    testutil::resetAll();
    SetUp();

    // A window being unloaded is already going.
    makeMaster();
    auto* going = new OpensEvaluationWhileUnloading();
    going->load();
    try {
        // If the going window were counted, two candidate windows would end the program by
        // throwing ProgramEnded.
        going->unload();
    } catch (const platform::ProgramEnded&) {
        ADD_FAILURE() << "the window being unloaded was counted";
    }
    // The evaluation opened over the master instead.
    auto* g = qobject_cast<FrmAuswertung*>(platform::findLoadedForm("FrmAuswertung"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->mfrmMasterForm->name(), "FrmVKaZDSch");
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(EvaluationScreen, AThirdLoadedWindowEndsTheProgram)
{
    // Two loaded masters are one too many for the evaluation.
    makeMaster();
    makeMaster(QStringLiteral("FrmZKaZDSch"));
    try {
        showEvaluationScreen();
        ADD_FAILURE() << "the program did not end";
    } catch (const platform::ProgramEnded& e) {
        // Ending with exit code 1, unlike the normal Exit with 0.
        EXPECT_EQ(e.exitCode, 1);
    }
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    const auto& m = platform::MessageBox::shown()[0];
    // The style is compared as the raw number that the message box received.
    EXPECT_EQ(m.style, 272);
    EXPECT_EQ(m.title, "Critical error");
    EXPECT_TRUE(m.text.startsWith("The program can not finde the right relations.\nInternal error!\n"));
}

TEST_F(EvaluationScreen, NinthFrameMakesTheWindowTaller)
{
    // Eight series fit the normal window; a ninth needs the ninth frame.
    for (int series : {8, 9}) {
        SCOPED_TRACE(series);
        // Six sizes per series, one result row each.
        gstrResults.redim(1, series * 6, 0, 3);
        int r = 1;
        for (int k = 0; k < series; ++k)
            for (int g : {12, 15, 20, 25, 35, 45})
                addResult(r++, k == 8 ? "S9" : "AX", g, "100", QStringLiteral("R%1-%2").arg(k).arg(g));
        // Eight frames of one series name would merge nothing: each frame starts anew at 12.
        FrmAuswertung* f = open();
        // The window height includes the menu bar on top of the twips height.
        const int menu = f->menuBar()->sizeHint().height();
        // The ninth frame adds 1275 twips to the base height of 6315.
        const double height = series == 9 ? 6315 + 1275 : 6315;
        EXPECT_EQ(f->fraSerie[8]->isVisible(), series == 9);
        EXPECT_EQ(f->height(), twipsToPx(height) + menu);
        EXPECT_EQ(f->width(), twipsToPx(10215));
        // The grid moves down by the same 1275 twips.
        EXPECT_NEAR(f->MSFlexGrid1->y(), twipsToPx(series == 9 ? 4875 : 3600), 1);
        // The loading-kind frame stays level with the grid.
        EXPECT_EQ(f->FreBelArt->y(), f->MSFlexGrid1->y());
        // The window keeps its size when resized.
        f->resize(f->width() + 50, f->height() - 80);
        EXPECT_EQ(f->height(), twipsToPx(height) + menu);
        EXPECT_EQ(f->width(), twipsToPx(10215));
        // Box 53 is frame 8's size 45 (6 x 8 + 5), enabled only when the ninth series exists.
        EXPECT_EQ(f->chkGrSer[53]->isEnabled(), series == 9);
        testutil::resetAll();
        SetUp();
    }
}

TEST_F(EvaluationScreen, TooManySeriesAreNotOfferedButTheFramesBeforeThemWork)
{
    // Ten series, each with its size 12: nine fill the frames, the tenth finds
    // none. The user is told, and the nine frames are captioned and usable.
    gstrResults.redim(1, 10, 0, 3);
    // Ten distinct series, one size each; rows 1 to 10.
    for (int r = 1; r <= 10; ++r)
        addResult(r, qPrintable(QStringLiteral("S%1X").arg(r)), 12, "100", QStringLiteral("R%1").arg(r));
    FrmAuswertung* f = open();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::programTitle());
    // One message, titled with the program title, tells that series were left out.
    EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(338));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->fraSerie[8]->isVisible());
    for (int k = 0; k < 9; ++k) {
        EXPECT_TRUE(f->chkKSerie[k]->isEnabled()) << k;
        EXPECT_TRUE(f->chkGrSer[6 * k]->isEnabled()) << k;
        // The first box of frame k points to result row k + 1.
        EXPECT_EQ(f->chkGrSer[6 * k]->Tag, QString::number(k + 1)) << k;
    }
    EXPECT_EQ(f->mfrmMasterForm->name(), "FrmVKaZDSch");
}

TEST_F(EvaluationScreen, MissingCustomerLogoStillBuildsTheMatrixAndCalculates)
{
    // Customer edition in a working folder without "CusPic": one message, and
    // the rest of the layout (the size matrix, the toolbar, the grid header) is
    // still done, so the calculation works.
    gintEdition = kEditionCustomer;
    // An empty working folder has no logo, since the logo is looked up from there; the old folder
    // is restored right after opening.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(testutil::tempDir()));
    FrmAuswertung* f = open();
    QDir::setCurrent(previous);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    // The layout step reports the missing logo as a critical message.
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "sSetLayout!");
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    EXPECT_TRUE(f->picIcon->pixmap().isNull());
    // The layout goes on past the missing logo: the heading, toolbar icons and grid header are
    // still set.
    EXPECT_FALSE(f->LabUebSchr->text().isEmpty());
    EXPECT_FALSE(f->toolbarButton("Exit")->icon().isNull());
    EXPECT_EQ(f->MSFlexGrid1->textMatrix(0, 0), platform::loadResString(204));
    // Set 2 has no size 12 or 45: those boxes are disabled.
    EXPECT_TRUE(f->chkGrSer[1]->isEnabled());
    // Set 2 lacks sizes 12 and 45, so those boxes are disabled.
    EXPECT_FALSE(f->chkGrSer[6]->isEnabled());
    EXPECT_FALSE(f->chkGrSer[11]->isEnabled());

    platform::MessageBox::clearShown();
    click(f->chkGrSer[1]);
    clickTool(f, "Berechnen");
    // The streamed text is built only when the check fails, so indexing the first message is
    // reached only when one exists.
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << platform::MessageBox::shown()[0].text.toStdString();
    // Header plus the one AX 15 row.
    ASSERT_EQ(f->MSFlexGrid1->rows(), 2);
    EXPECT_EQ(f->MSFlexGrid1->textMatrix(1, 0), "AT15");
    EXPECT_TRUE(f->MenüSpeichern->isEnabled());
}

TEST_F(EvaluationScreen, LinksHelpAndPartsNotInThisVersion)
{
    FrmAuswertung* f = open();
    f->MenüEMail->trigger();
    f->MenüWeb->trigger();
    // Both links went to the opener, mail first and web second.
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[0], "mailto:info@holvek.example");
    EXPECT_EQ(m_opened[1], "http://www.holvek.example");

    // Print manager: the calculation runs first, then the print manager opens.
    click(f->chkGrSer[0]);
    // The print manager key first calculates the ticked AX 12 and then loads the print manager.
    clickTool(f, "Druckmanager");
    EXPECT_EQ(gstrEvaluation.rowHi(), 1);
    EXPECT_EQ(f->MSFlexGrid1->rows(), 2);
    EXPECT_NE(platform::findLoadedForm("FrmAusdruck"), nullptr);
    EXPECT_TRUE(platform::MessageBox::shown().empty());

    // Help: there is no help document beside this test's program folder.
    platform::MessageBox::clearShown();
    // The toolbar key and the menu entry each give one message, as no help file is found.
    clickTool(f, "Inhalt");
    f->MenüInhalt->trigger();
    ASSERT_EQ(platform::MessageBox::shown().size(), 2u);
    for (const auto& m : platform::MessageBox::shown())
        EXPECT_EQ(m.text, platform::loadResString(326));
}

// ------------------------------------------------------------------ direct printout

namespace {
// Answers the contact entry from inside its modal loop: `act` gets the window.
void whenContactEntryOpens(const std::function<void(FrmKommentar*)>& act)
{
    // A zero timer fires once the event loop runs, which happens inside the contact entry's modal
    // loop. The ASSERT returns only from the lambda.
    QTimer::singleShot(0, [act] {
        auto* k = qobject_cast<FrmKommentar*>(platform::findLoadedForm(QStringLiteral("FrmKommentar")));
        ASSERT_NE(k, nullptr);
        act(k);
    });
}
} // namespace

TEST_F(EvaluationScreen, PrintAsksForTheContactLinesAndThePrinterThenPrintsTheCalculation)
{
    const QString pdf = m_dir + "/print.pdf";
    // AX 15 is calculated and printing goes to the PDF file.
    FrmAuswertung* f = calculatedForPrinting(pdf);
    ASSERT_TRUE(f->MenüDrucken->isEnabled());
    int setups = 0;
    // Counts setup dialogs; zero margins give the printout a sheet without unprintable edges, and
    // true accepts the setup.
    platform::setPrintSetupHandler([&setups](QPrinter& printer) {
        ++setups;
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        return true;
    });
    // Fills one contact line and confirms, from inside the modal entry.
    whenContactEntryOpens([](FrmKommentar* k) {
        k->tbKunde[5]->setText("buyer@example.org");
        click(k->cmdOK);
    });
    f->MenüDrucken->trigger();
    // The setup is shown once, after the contact entry.
    EXPECT_EQ(setups, 1);
    // The entered line is stored in the global contact lines.
    EXPECT_EQ(gstrKunde[5], "buyer@example.org");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = testutil::pdfText(pdf);
    // The printout carries the contact, the safety, the evaluated row and the version.
    for (const char* t : {"Contact:", "buyer@example.org", "Required safety:", "AT15", "A-T-15", "Program version:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // Margins of this printout: 20 mm from the top and left edges of an A4 sheet without unprintable margins.
    EXPECT_FLOAT_EQ(f->msngTop, 1134.0f);
    // 1134 twips is 20 mm; 567 twips at the bottom is 10 mm.
    EXPECT_FLOAT_EQ(f->msngLeft, 1134.0f);
    EXPECT_FLOAT_EQ(f->msngBottom, 567.0f);
}

TEST_F(EvaluationScreen, ExitInTheContactEntryOrCancelInTheSetupPrintsNothing)
{
    const QString pdf = m_dir + "/print.pdf";
    FrmAuswertung* f = calculatedForPrinting(pdf);
    int setups = 0;
    // Returning false is the user cancelling the printer setup.
    platform::setPrintSetupHandler([&setups](QPrinter&) {
        ++setups;
        return false;
    });
    // Marks the contact lines so that an unwanted write would show.
    gstrKunde.fill("before");

    // Exit leaves the entry: no setup, no change to the contact lines and no file.
    whenContactEntryOpens([](FrmKommentar* k) { click(k->cmdExit); });
    f->MenüDrucken->trigger();
    EXPECT_EQ(setups, 0);
    EXPECT_EQ(gstrKunde[0], "before");
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // OK in the entry, then cancel in the setup: the cancel error is set, nothing is printed and
    // nothing is said.
    whenContactEntryOpens([](FrmKommentar* k) { click(k->cmdOK); });
    f->MenüDrucken->trigger();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(EvaluationScreen, PrintoutStatesTheSafetyItsVerdictsWereComputedWithAndNothingAfterAFailure)
{
    const QString pdf = m_dir + "/print.pdf";
    FrmAuswertung* f = calculatedForPrinting(pdf);
    // Every setup is accepted here.
    platform::setPrintSetupHandler([](QPrinter&) { return true; });

    // Another kind of loading calculates again: verdicts and safety belong together.
    click(f->OptBelArt[2]);  // alternating: 3.5
    // The verdict recalculated for 3.5, which the printout must repeat.
    const QString verdict = gstrEvaluation(1, 8);
    whenContactEntryOpens([](FrmKommentar* k) { click(k->cmdOK); });
    f->MenüDrucken->trigger();
    const QString text = testutil::pdfText(pdf);
    // The printed safety must be the 3.5 in force, bounded by whitespace.
    const QRegularExpression safety(QStringLiteral("Required safety:\\s+3\\.5\\s"));
    EXPECT_TRUE(text.contains(safety)) << text.toStdString();
    EXPECT_TRUE(text.contains(verdict));
    // Removed so that the check after the failure sees only a new file.
    QFile::remove(pdf);

    // After a failed calculation the entry does nothing, not even the contact entry.
    gstrResults(2, 3) = "ZZ15";
    clickTool(f, "Berechnen");
    ASSERT_FALSE(f->MenüDrucken->isEnabled());
    // Called directly because the entry is disabled; the handler returns before opening the
    // contact entry.
    f->MenüDrucken_Click();
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmKommentar")), nullptr);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(EvaluationScreen, AboutBoxIsModal)
{
    FrmAuswertung* f = open();
    bool seen = false;
    // Runs inside the about box's modal loop. It closes the about form, or failing that any form
    // other than the two known ones, which ends that loop.
    QTimer::singleShot(0, [&seen] {
        if (platform::Form* about = platform::findLoadedForm("frmAbout")) {
            seen = true;
            about->unload();
        } else {
            for (platform::Form* form : platform::loadedForms())
                if (form->name() != "FrmAuswertung" && form->name() != "FrmVKaZDSch") {
                    seen = true;
                    form->unload();
                }
        }
    });
    // Returns only after the timer has closed the box.
    f->MenüInfo->trigger();
    EXPECT_TRUE(seen);
    // The evaluation is still there after the modal box closes.
    EXPECT_NE(platform::findLoadedForm("FrmAuswertung"), nullptr);
}

TEST_F(EvaluationScreen, ExitEndsTheProgram)
{
    // The toolbar key and the menu entry both end the program with code 0.
    for (bool toolbar : {true, false}) {
        FrmAuswertung* f = open();
        try {
            if (toolbar)
                clickTool(f, "Exit");
            else
                f->MenüBeenden->trigger();
            ADD_FAILURE() << "the program did not end";
        } catch (const platform::ProgramEnded& e) {
            EXPECT_EQ(e.exitCode, 0);
        }
        testutil::resetAll();
        SetUp();
    }
}

} // namespace

// ------------------------------------------------------------------ the whole road

namespace {

// Element `index` of a control array (its elements share a name and carry "Index").
template <class T>
T* arrayElement(QObject* parent, const QString& name, int index)
{
    // Elements of a control array share an object name; the "Index" property tells them apart.
    // Returns nullptr when no element has that index.
    for (T* w : parent->findChildren<T*>(name))
        if (w->property("Index").toInt() == index)
            return w;
    return nullptr;
}

QAction* actionNamed(QObject* parent, const QString& name)
{
    // Returns the first action of that name, or nullptr.
    for (QAction* a : parent->findChildren<QAction*>(name))
        return a;
    return nullptr;
}

// Runs the real screens one after another, with the binary folder as program folder.
class WholeRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldFolder = platform::programFolder();
        platform::setProgramFolder(testutil::binaryDir());
        gintEdition = 1;
        gstrVersion = " c";
    }
    void TearDown() override
    {
        // Forms are closed before the globals are reset, so no handler runs on cleared state.
        testutil::closeAllForms();
        platform::setProgramFolder(m_oldFolder);
        testutil::resetAll();
    }
    QString m_oldFolder;
};

} // namespace

TEST_F(WholeRoad, StartArrangementLoadsEvaluationSaveAndBack)
{
    // Start screen: edition, settings and the required safety from the sample database.
    showStartScreen();
    // The start screen reads the settings and sets the required safety to 2.0.
    platform::Form* start = platform::findLoadedForm("FrmStart");
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(gsngSiko, 2.0f);

    // Four cassettes on two double rails.
    QWidget* pic = start->findChild<QWidget*>("PicButton5");
    ASSERT_NE(pic, nullptr);
    // This picture opens the arrangement with four cassettes on two double rails.
    QTest::mouseClick(pic, Qt::LeftButton);
    platform::Form* arrangement = platform::findLoadedForm("FrmVKaZDSch");
    ASSERT_NE(arrangement, nullptr);
    auto* tbM = arrangement->findChild<QLineEdit*>("Tb_m");
    auto* tbN = arrangement->findChild<QLineEdit*>("Tb_n");
    ASSERT_TRUE(tbM && tbN);
    // Typed distances of 150 and 120 mm reappear in the export.
    QTest::keyClicks(tbM, "150");
    QTest::keyClicks(tbN, "120");

    // One load through the modal load input dialog: 4000 N downwards at X 20, Y -30.
    bool dialogSeen = false;
    // Fills the modal load dialog from inside its loop: force 4000, X 20, Y -30, then OK.
    QTimer::singleShot(0, [&dialogSeen] {
        platform::Form* d = platform::findLoadedForm("DialogEingabe");
        if (!d)
            return;
        dialogSeen = true;
        const char* typed[] = {"4000", "20", "-30"};
        for (int i = 0; i < 3; ++i)
            if (auto* box = arrayElement<QLineEdit>(d, "tbKrfXYZ", i))
                QTest::keyClicks(box, typed[i]);
        if (auto* ok = d->findChild<QWidget*>("cmdOK"))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    // If the dialog is still open after 10 s it is unloaded, so a stuck run does not hang.
    QTimer::singleShot(10000, [] {
        if (platform::Form* d = platform::findLoadedForm("DialogEingabe"))
            d->unload();
    });
    QLabel* downwards = nullptr;
    // Searches the eight coordinate labels for the downward one; clicking it opens the load
    // dialog.
    for (int i = 0; i < 8 && !downwards; ++i)
        if (auto* l = arrayElement<QLabel>(arrangement, "LabKoordinaten", i); l && l->text() == "- Z")
            downwards = l;
    ASSERT_NE(downwards, nullptr);
    QTest::mouseClick(downwards, Qt::LeftButton);
    // The click must have run the dialog's modal loop.
    ASSERT_TRUE(dialogSeen);

    // Calculate, then Next.
    actionNamed(arrangement, "Berechnen")->trigger();
    // Any message is printed on failure to show why the calculation went wrong.
    ASSERT_TRUE(platform::MessageBox::shown().empty()) << testutil::shownMessages().toStdString();
    ASSERT_GT(gstrResults.rowCount(), 0);
    // Next hides the arrangement and opens the evaluation over it.
    actionNamed(arrangement, "MenüWeiter")->trigger();
    auto* f = qobject_cast<FrmAuswertung*>(platform::findLoadedForm("FrmAuswertung"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->mfrmMasterForm, arrangement);
    EXPECT_FALSE(arrangement->isVisible());
    EXPECT_TRUE(platform::MessageBox::shown().empty());

    // Tick the first series as a whole and calculate.
    QTest::mouseClick(f->chkKSerie[0], Qt::LeftButton);
    // Counts the sizes of the first series that the series box ticked.
    int ticked = 0;
    for (int j = 0; j < 6; ++j)
        ticked += f->chkGrSer[j]->value();
    ASSERT_GT(ticked, 0);
    QWidget* calc = f->Toolbar1->widgetForAction(f->toolbarButton("Berechnen"));
    QTest::mouseClick(calc, Qt::LeftButton);
    ASSERT_TRUE(platform::MessageBox::shown().empty());
    // One evaluation row per ticked box, plus the header in the grid.
    ASSERT_EQ(gstrEvaluation.rowCount(), ticked);
    ASSERT_EQ(f->MSFlexGrid1->rows(), ticked + 1);
    for (int r = 1; r <= ticked; ++r) {
        // Finds the r-th ticked box in frame 0; evaluation rows follow the box order.
        const int box = [&] {
            int n = 0;
            for (int j = 0; j < 6; ++j)
                if (f->chkGrSer[j]->value() == 1 && ++n == r)
                    return j;
            return -1;
        }();
        // The box's Tag gives its row in gstrResults.
        const int resultRow = f->chkGrSer[box]->Tag.toInt();
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(f->MSFlexGrid1->textMatrix(r, c), gstrEvaluation(r, c));
        // Column 0 is the rail name, column 1 the size and column 5 the load formatted as "##,##0
        // N".
        EXPECT_EQ(gstrEvaluation(r, 0), gstrResults(resultRow, 3));
        EXPECT_EQ(gstrEvaluation(r, 1), gstrResults(resultRow, 1));
        EXPECT_EQ(gstrEvaluation(r, 5),
            platform::formatNumber(platform::cSng(gstrResults(resultRow, 2)), "##,##0") + " N");
        // Every verdict must be one of the known texts.
        const QStringList verdicts = {"Safety ok.", "Over load!", "cassettes too narrow!", "rails too narrow!",
            "cassettes and rails too narrow!"};
        EXPECT_TRUE(verdicts.contains(gstrEvaluation(r, 8))) << gstrEvaluation(r, 8).toStdString();
    }

    // Save through the file-name seam.
    const QString path = testutil::tempDir() + "/road.txt";
    // The next save dialog returns this path.
    platform::queueSaveFileName(path);
    f->MenüSpeichern->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("Arrangement:\tFour cassettes with two double rails\r\n"));
    EXPECT_TRUE(bytes.contains("Required safety:\t2\r\n"));
    EXPECT_TRUE(bytes.contains("Distance of cassettes:\t150 mm\r\n"));
    EXPECT_TRUE(bytes.contains("Distance of rails:\t120 mm\r\n"));
    // The load row carries the direction, force and coordinates entered in the dialog.
    EXPECT_TRUE(bytes.contains("- Z\t4,000 N\t20 mm\t-30 mm\t0 mm\t\r\n"));
    // The last row ends with a tab and CR LF, followed by the extra CR LF that saving adds.
    EXPECT_TRUE(bytes.endsWith("\t\r\n\r\n"));
    // 16 fixed lines, one load, the evaluated sizes and the final empty line.
    EXPECT_EQ(bytes.count("\r\n"), 16 + 1 + ticked + 1);

    // Back to the arrangement screen, and from there to a new start screen.
    QTest::mouseClick(f->Toolbar1->widgetForAction(f->toolbarButton(QString::fromUtf8("Zurück"))), Qt::LeftButton);
    // Back unloads the evaluation, shows the arrangement and zeroes both distances.
    EXPECT_EQ(platform::findLoadedForm("FrmAuswertung"), nullptr);
    EXPECT_TRUE(arrangement->isVisible());
    EXPECT_EQ(gsngDistM, 0.0f);
    EXPECT_EQ(gsngDistN, 0.0f);
    // From the arrangement, its own Back entry reopens the start screen.
    actionNamed(arrangement, QString::fromUtf8("MenüZurück"))->trigger();
    EXPECT_NE(platform::findLoadedForm("FrmStart"), nullptr);
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}
