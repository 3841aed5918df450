// The list window: the representatives (ordered by town, mail links in column
// 5) and the database information, opened from the evaluation screen's two
// menu entries; its headings, the link cells under the mouse, the empty result
// and the smallest size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "evaluation/frmauswertung.h"
#include "evaluation/frmvertreter.h"
#include "platform/flexgrid.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "testutil.h"

using platform::Build;
using platform::MessageBox::shown;

namespace {

// Fixture for the list window tests. Each test gets a program folder to read its database from, a
// fixed edition and version, an empty message record, and a URL opener that records each URL
// instead of starting a program.
class ListWindow : public ::testing::Test {
protected:
    // The program folder is where the list reads its database; the empty result and large list
    // tests point it at their own temporary database instead.
    void SetUp() override
    {
        platform::setProgramFolder(testutil::binaryDir());
        // The opener captures this fixture, so any link the window follows lands in m_opened and
        // can be counted; returning true reports the open as successful.
        platform::setUrlOpener([this](const QUrl& url) {
            m_opened.push_back(url.toString());
            return true;
        });
        gintEdition = kEditionStandard;
        // The version string ends the window title, which the representatives test checks as
        // resource 100 followed by " 2002 c".
        gstrVersion = QStringLiteral(" c");
        platform::MessageBox::clearShown();
    }
    // The opener is reset first because its lambda points into this fixture, which is destroyed
    // after the test.
    void TearDown() override
    {
        platform::setUrlOpener({});
        testutil::resetAll();
    }

    // Opens the list modally and runs `inspect` on it while it is up, then closes it.
    void openList(ListKind kind, const std::function<void(FrmVertreter*)>& inspect)
    {
        // seen only becomes true if the timer callback finds the form; if it never opens, the
        // check below fails instead of the inspection being skipped silently.
        bool seen = false;
        // The zero-delay timer fires once an event loop runs, which is inside showListWindow's
        // modal display. The inspection therefore sees the live window, and closing it ends the
        // modal loop so showListWindow returns.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<FrmVertreter*>(platform::findLoadedForm(QStringLiteral("FrmVertreter")));
            if (!w)
                return;
            seen = true;
            EXPECT_TRUE(w->isModal() || w->windowModality() != Qt::NonModal);
            inspect(w);
            w->close();
        });
        showListWindow(kind);
        EXPECT_TRUE(seen);
        // After close the form must be unloaded, not just hidden, so the next openList call finds
        // a fresh window.
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmVertreter")), nullptr);
    }

    // Row 0 is the heading row, so the list includes the headings; use mid(1) to get only the
    // data.
    static QStringList column(const platform::FlexGrid* g, int c)
    {
        QStringList out;
        for (int r = 0; r < g->rows(); ++r)
            out << g->textMatrix(r, c);
        return out;
    }
    // cellCenter is in grid coordinates, but mouse events go to the viewport, so the point is
    // mapped there first.
    static void moveTo(platform::FlexGrid* g, int row, int col)
    {
        QTest::mouseMove(g->viewport(), g->viewport()->mapFrom(g, g->cellCenter(row, col)));
    }
    static void clickAt(platform::FlexGrid* g, int row, int col)
    {
        // Row 0 is drawn by the horizontal header, so a click on it must go to the header's
        // viewport to reach what the user would click.
        QWidget* target = row == 0 ? static_cast<QWidget*>(g->horizontalHeader()->viewport()) : g->viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(g, g->cellCenter(row, col)));
    }

    // URLs handed to the opener, in call order; tests that open more than once clear it between
    // runs.
    std::vector<QString> m_opened;
};

} // namespace

// Runs once per build; each BuildGuard restores the build when its loop pass ends.
TEST_F(ListWindow, RepresentativesByTownWithMailLinks)
{
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        const bool de = b == Build::German;
        // The opener keeps appending across builds, so the count of one mail link below holds only
        // after clearing.
        m_opened.clear();
        openList(ListKind::Representatives, [&](FrmVertreter* w) {
            platform::FlexGrid* g = w->MSHFlexGrid1;
            EXPECT_EQ(w->windowTitle(), platform::loadResString(100) + QStringLiteral(" 2002 c"));
            EXPECT_EQ(w->band.LabUebSchr->text(), de
                    ? QStringLiteral("Holvek Vertretungen...\n                    weltweit für Sie aktiv")
                    : QStringLiteral("Holvek representatives...\n                    acting worldwide for our customers"));
            ASSERT_EQ(g->cols(), 6);
            // Eight rows are the heading plus the seven representatives whose towns are listed
            // below.
            ASSERT_EQ(g->rows(), 8);
            EXPECT_EQ(column(g, 0).first(), QStringLiteral("Name"));
            EXPECT_EQ((QStringList{g->textMatrix(0, 1), g->textMatrix(0, 2), g->textMatrix(0, 3), g->textMatrix(0, 4),
                          g->textMatrix(0, 5)}),
                (QStringList{"Street", "Town", "Telefon", "Telefax", "EMail"}));
            // Ordered by town, umlauts beside their base letters.
            EXPECT_EQ(column(g, 2).mid(1),
                (QStringList{"Aachen", "Hamburg", "Köln", "Leeds", "München", "Überlingen", "Zürich"}));
            for (int c = 0; c < 6; ++c)
                EXPECT_EQ(g->colAlignment(c), platform::FlexGrid::AlignLeftCenter);
            // Every column as wide as its widest text.
            for (int c = 0; c < 6; ++c)
                EXPECT_GT(g->colWidth(c), 0);

            // The e-mail column is the last one: scroll it into view.
            g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
            // The scroll only takes effect after events are processed; without it cellCenter would
            // still give the old position.
            QApplication::processEvents();
            // Over an e-mail cell: pointing hand, underlined, blue; the next one takes over.
            moveTo(g, 2, 5);
            EXPECT_EQ(g->viewport()->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_TRUE(g->cellFontUnderlineAt(2, 5));
            EXPECT_EQ(g->cellForeColorAt(2, 5), QColor(0, 0, 255));
            // hotRow is the window's record of the highlighted link row; moving to row 3 hands the
            // highlight over.
            EXPECT_EQ(w->hotRow(), 2);
            moveTo(g, 3, 5);
            EXPECT_FALSE(g->cellFontUnderlineAt(2, 5));
            // A link that loses the highlight goes back to the palette's button text colour, not
            // to black.
            EXPECT_EQ(g->cellForeColorAt(2, 5), w->palette().color(QPalette::ButtonText));
            EXPECT_TRUE(g->cellFontUnderlineAt(3, 5));
            // Another column: the pointer and the last link go back to normal.
            moveTo(g, 3, 1);
            EXPECT_NE(g->viewport()->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_FALSE(g->cellFontUnderlineAt(3, 5));

            // A click on an e-mail cell opens the mail client; elsewhere, or on the header, nothing.
            clickAt(g, 4, 5);
            clickAt(g, 4, 2);
            clickAt(g, 0, 5);
            // Of the three clicks (mail cell, town cell, heading), exactly one opened a URL.
            ASSERT_EQ(m_opened.size(), 1u);
            EXPECT_EQ(m_opened[0], QStringLiteral("mailto:") + g->textMatrix(4, 5));

            // Screenshots are saved only when YX_GRAB is set, for checking the layout by eye.
            if (qEnvironmentVariableIsSet("YX_GRAB"))
                w->grab().save(QStringLiteral("/tmp/frmvertreter_%1.png").arg(de ? "de" : "en"));
        });
        EXPECT_TRUE(shown().empty());
        // Once the window is closed, the grsKontakt recordset must no longer be open.
        EXPECT_FALSE(grsKontakt.open);
    }
}

// Here the EMail heading is in column 4 of five columns; hovering or clicking there neither
// changes the pointer nor opens anything.
TEST_F(ListWindow, DatabaseInformationHasNoLinks)
{
    testutil::BuildGuard build(Build::German);
    openList(ListKind::DatabaseInformation, [&](FrmVertreter* w) {
        platform::FlexGrid* g = w->MSHFlexGrid1;
        EXPECT_EQ(w->band.LabUebSchr->text(), QStringLiteral("Aluminium Rollenführung\nDatenbankinformationen"));
        ASSERT_EQ(g->cols(), 5);
        // Four rows are the heading plus three database entries, in table order.
        ASSERT_EQ(g->rows(), 4);
        EXPECT_EQ(g->textMatrix(0, 4), QStringLiteral("EMail"));
        EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("2002.2"));
        // Table order, not sorted.
        EXPECT_TRUE(g->textMatrix(3, 0).startsWith(QStringLiteral("Stored special series")));
        moveTo(g, 1, 4);
        EXPECT_NE(g->viewport()->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(g->cellFontUnderlineAt(1, 4));
        clickAt(g, 1, 4);
        EXPECT_TRUE(m_opened.empty());
    });
    EXPECT_TRUE(shown().empty());
}

// minimumLoadSize is the lower bound the window enforces on each resize.
TEST_F(ListWindow, NeverSmallerThanItsLoadSize)
{
    openList(ListKind::Representatives, [&](FrmVertreter* w) {
        const QSize load = w->minimumLoadSize();
        // It opens as high as designed and wide enough for its columns.
        EXPECT_EQ(w->height(), load.height());
        EXPECT_GE(w->width(), load.width());
        // Too narrow only: both come back to the load size.
        w->resize(load.width() - 50, load.height() + 40);
        EXPECT_EQ(w->size(), load);
        // Too low but wider also snaps back to exactly the load size: neither dimension is kept
        // while the other is too small.
        w->resize(load.width() + 40, load.height() - 30);
        EXPECT_EQ(w->size(), load);
        // Larger: the band, the picture and the grid follow the window.
        w->resize(load.width() + 200, load.height() + 100);
        EXPECT_EQ(w->size(), load + QSize(200, 100));
        // Sixty twips of margin on each side, so the band label and the grid are each 2 * margin
        // narrower than the central widget.
        const int margin = platform::twipsToPx(60);
        EXPECT_EQ(w->band.Label2->width(), w->centralWidget()->width() - 2 * margin);
        // Image1's right edge equals Label2's width, so the picture moves with the band's right
        // end.
        EXPECT_EQ(w->band.Image1->x() + w->band.Image1->width(), w->band.Label2->width());
        EXPECT_EQ(w->MSHFlexGrid1->width(), w->centralWidget()->width() - 2 * margin);
        // The grid starts 120 twips below the band label's bottom edge.
        EXPECT_EQ(w->MSHFlexGrid1->y(), w->band.Label2->y() + w->band.Label2->height() + platform::twipsToPx(120));
        // Minimised and restored: the layout stays.
        w->showMinimized();
        // Restoring triggers a new resize, so the grid must again fill the width minus the
        // margins.
        w->showNormal();
        EXPECT_EQ(w->MSHFlexGrid1->width(), w->centralWidget()->width() - 2 * margin);
    });
}

// Checked for both builds and both lists, four windows in all.
TEST_F(ListWindow, OpensWideEnoughForEveryColumn)
{
    // The e-mail column, the one with the links, stands last: at the design
    // width it was cut off.
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        for (ListKind kind : {ListKind::Representatives, ListKind::DatabaseInformation}) {
            openList(kind, [&](FrmVertreter* w) {
                platform::FlexGrid* g = w->MSHFlexGrid1;
                SCOPED_TRACE(g->cols());
                // Column positions are only valid after pending layout events have been processed.
                QApplication::processEvents();
                for (int c = 0; c < g->cols(); ++c) {
                    EXPECT_GE(g->columnViewportPosition(c), 0) << c;
                    // Each column must end inside the viewport, so no column is cut off and no
                    // horizontal scroll bar appears.
                    EXPECT_LE(g->columnViewportPosition(c) + g->columnWidth(c), g->viewport()->width()) << c;
                }
                EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
                // Each column still as wide as its widest text needs, no wider.
                for (int c = 0; c < g->cols(); ++c) {
                    std::vector<double> widths;
                    for (int r = 0; r < g->rows(); ++r)
                        widths.push_back(gfdblCellWidthTwips(*g, g->textMatrix(r, c)));
                    // The expected width is computed the same way as the window does it: each
                    // cell's text width in twips, then gfintFitColumnWidth over the whole column,
                    // heading included.
                    EXPECT_EQ(g->colWidth(c), gfintFitColumnWidth(widths)) << c;
                }
                // Within the screen.
                const QRect screen = w->screen()->availableGeometry();
                // The whole frame, title bar included, must fit in the screen's available area.
                EXPECT_TRUE(screen.contains(w->frameGeometry())) << w->frameGeometry().width();
                if (qEnvironmentVariableIsSet("YX_GRAB"))
                    w->grab().save(QStringLiteral("/tmp/frmvertreter_%1_%2.png")
                                       .arg(b == Build::German ? "de" : "en")
                                       .arg(kind == ListKind::Representatives ? "rep" : "info"));
            });
        }
    }
}

TEST_F(ListWindow, EmptyResultStillOpensWithItsHeading)
{
    testutil::BuildGuard build(Build::English);
    // The database holds only the Vertreter table, with no rows.
    const QString folder = testutil::tempDir();
    ASSERT_TRUE(testutil::makeDb(folder + QStringLiteral("/DBYX.db"),
        QStringLiteral("CREATE TABLE Vertreter (Name TEXT, Street TEXT, Town TEXT, Telefon TEXT, Telefax TEXT, EMail TEXT);")));
    // Switching the program folder makes the list read this empty database.
    platform::setProgramFolder(folder);
    openList(ListKind::Representatives, [&](FrmVertreter* w) {
        // With no records the grid still has two rows: the heading and one empty row.
        EXPECT_EQ(w->MSHFlexGrid1->rows(), 2);
        EXPECT_TRUE(w->band.LabUebSchr->text().startsWith(QStringLiteral("Holvek representatives")));
    });
    // The window still opens, and exactly one critical message box with an empty text and this
    // title is recorded.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QString());
    EXPECT_EQ(shown()[0].title, QStringLiteral("SQL-database error!"));
    EXPECT_EQ(shown()[0].style, platform::vbCritical);
}

TEST_F(ListWindow, TwentyThousandRepresentativesFillEveryRowAndColumn)
{
    // A list of 20,000 representatives comes whole: every cell of every row
    // holds its record's text, in the order of the towns, left-aligned. (How
    // fast it fills is measured by the benchmark.)
    testutil::BuildGuard build(Build::English);
    // The recursive query gives record i the town number kCount + 1 - i. For example, record 20000
    // gets "Town 00001", so sorting by town reverses record order.
    constexpr int kCount = 20000;
    const QString folder = testutil::tempDir();
    ASSERT_TRUE(testutil::makeDb(folder + QStringLiteral("/DBYX.db"),
        QStringLiteral("CREATE TABLE Vertreter (Name TEXT, Street TEXT, Town TEXT, Telefon TEXT, Telefax TEXT, EMail TEXT);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                       " INSERT INTO Vertreter SELECT 'Agent ' || i, i || ' Mill Lane', printf('Town %05d', %1 + 1 - i),"
                       " '+44 113 ' || i, '' || (5550000 + i), 'agent' || i || '@example.com' FROM n;")
            .arg(kCount)));
    platform::setProgramFolder(folder);
    bool inspected = false;
    openList(ListKind::Representatives, [&](FrmVertreter* w) {
        inspected = true;
        platform::FlexGrid* g = w->MSHFlexGrid1;
        // kCount data rows plus the heading row.
        ASSERT_EQ(g->rows(), kCount + 1);
        ASSERT_EQ(g->cols(), 6);
        EXPECT_EQ((QStringList{g->textMatrix(0, 0), g->textMatrix(0, 2), g->textMatrix(0, 5)}),
            (QStringList{"Name", "Town", "EMail"}));
        // Ordered by town: row p holds record kCount + 1 - p. The first cell
        // that differs is reported, and how many do.
        int wrong = 0;
        QString first;
        for (int p = 1; p <= kCount; ++p) {
            const int i = kCount + 1 - p;
            const QString expected[6] = {QStringLiteral("Agent %1").arg(i), QStringLiteral("%1 Mill Lane").arg(i),
                QStringLiteral("Town %1").arg(p, 5, 10, QLatin1Char('0')), QStringLiteral("+44 113 %1").arg(i),
                QString::number(5550000 + i), QStringLiteral("agent%1@example.com").arg(i)};
            for (int c = 0; c < 6; ++c) {
                // item() counts data rows from 0 while textMatrix counts the heading as row 0, so
                // item(p - 1, c) is the cell shown at textMatrix row p.
                const QTableWidgetItem* cell = g->item(p - 1, c);
                const bool ok = g->textMatrix(p, c) == expected[c] && cell
                    && cell->textAlignment() == int(Qt::AlignLeft | Qt::AlignVCenter);
                // wrong counts every mismatched cell, but only the first one's text is kept for
                // the failure message.
                if (!ok && wrong++ == 0)
                    first = QStringLiteral("row %1 column %2: \"%3\"").arg(p).arg(c).arg(g->textMatrix(p, c));
            }
        }
        EXPECT_EQ(wrong, 0) << first.toStdString();
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(g->colAlignment(c), platform::FlexGrid::AlignLeftCenter) << c;
    });
    EXPECT_TRUE(inspected);
    EXPECT_TRUE(shown().empty()) << testutil::shownMessages().toStdString();
}

TEST_F(ListWindow, BothMenuEntriesOfTheEvaluationScreenOpenIt)
{
    // The evaluation screen is opened with settings in the state the start screen leaves them.
    sSetField();  // the settings, as the start screen leaves them
    auto* master = new platform::Form(QStringLiteral("FrmVKaZDSch"));
    // Form FrmVKaZDSch is loaded before the evaluation screen is shown.
    master->load();
    showEvaluationScreen();
    auto* f = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
    ASSERT_NE(f, nullptr);
    struct Case {
        QAction* action;
        int cols;
    };
    // The column count tells the two lists apart: six for the representatives, five for the
    // database information.
    for (const Case& c : {Case{f->MenüVertreter, 6}, Case{f->MenüInfoDB, 5}}) {
        // -1 remains if the action never opened the list window.
        int cols = -1;
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<FrmVertreter*>(platform::findLoadedForm(QStringLiteral("FrmVertreter")))) {
                cols = w->MSHFlexGrid1->cols();
                w->close();
            }
        });
        // trigger returns only after the timer has closed the modal list.
        c.action->trigger();
        EXPECT_EQ(cols, c.cols);
    }
    EXPECT_TRUE(shown().empty()) << (shown().empty() ? std::string() : shown()[0].title.toStdString() + shown()[0].text.toStdString());
    // Closing the list leaves the evaluation screen loaded.
    EXPECT_NE(platform::findLoadedForm(QStringLiteral("FrmAuswertung")), nullptr);
}
