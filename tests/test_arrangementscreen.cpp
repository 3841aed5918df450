// The four cassette arrangement screens, driven as a user drives them: the
// road from opening a screen over the load input and the calculation to Next
// and Back, the series menu, the row marker and deleting rows, the key filter
// of the distance boxes, the layout and the routing from the start screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <set>

#include "arrangements/arrangementscreen.h"
#include "arrangements/drawing.h"
#include "arrangements/keyfilters.h"
#include "arrangements/screendesign.h"
#include "arrangements/cassette/loaddialog.h"
#include "evaluation/frmauswertung.h"
#include "platform/flexgrid.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/frmstart.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/tablesets.h"
#include "testutil.h"

namespace {

constexpr int64_t kBlue = 16711680;  // colour 700, idle marker
constexpr int64_t kRed = 255;        // colour 702, largest load

using testutil::closeAllForms;

// A geometry row for the special series: the caller gives a1, a2, b1, h1 and B, and the rest is
// fixed, including the series names YTS20 at position 9 and YUS20 at position 10.
QStringList geometry(const QString& a1, const QString& a2, const QString& b1, const QString& h1,
    const QString& B)
{
    return {QStringLiteral("SOK"), QStringLiteral("20"), a1, a2, b1, QStringLiteral("20"), h1,
        QStringLiteral("12"), QStringLiteral("4"), QStringLiteral("YTS20"), QStringLiteral("YUS20"), B,
        QStringLiteral("25")};
}

// The special series as the only data set: one result without a database.
void useSpecialSeriesOnly(const QStringList& geo)
{
    // No table sets and the special series switched on, so a calculation has exactly one result,
    // taken from these two lists.
    gintTblAnz = 0;
    gintSonder = 1;
    gstrSonderGeo = geo;
    gstrSonderTrag = {QStringLiteral("SOK"), QStringLiteral("20"), QStringLiteral("5000"),
        QStringLiteral("4000"), QStringLiteral("60"), QStringLiteral("10"), QStringLiteral("N"),
        QStringLiteral("YTS20"), QStringLiteral("T-1"), QStringLiteral("50"), QStringLiteral("YUS20"),
        QStringLiteral("U-1"), QStringLiteral("40")};
}

// The seven standard table sets of the sample database.
void useSampleDatabase()
{
    // gintSonder 0 keeps the special series out, so only the table sets are used.
    sSetField();
    gintSonder = 0;
    sSetTblAnzBez(true, false, false);
}

// Every message shown so far as title: text, joined by a bar; appended to failing assertions to
// show what went wrong.
QString shownTitles()
{
    QStringList out;
    for (const auto& m : platform::MessageBox::shown())
        out << m.title + QStringLiteral(": ") + m.text;
    return out.join(QStringLiteral(" | "));
}

// Each test starts in the standard edition with version " c" and an empty message list. TearDown
// closes every form, removes the URL opener and resets the globals, so a failing test leaves no
// window or hook for the next one.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setProgramFolder(testutil::binaryDir());
        gintEdition = kEditionStandard;
        gstrVersion = QStringLiteral(" c");
        platform::MessageBox::clearShown();
    }
    void TearDown() override
    {
        closeAllForms();
        platform::setUrlOpener({});
        testutil::resetAll();
    }

    // Opens the screen directly, without the start screen, and waits until it is exposed so mouse
    // and key events reach it.
    ArrangementScreen* openScreen(Arrangement arrangement)
    {
        auto* s = openArrangementScreen(arrangement);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(s));
        return s;
    }

    // Clicks a direction label and drives the modal load input dialog: types
    // the texts into the boxes 0 to 3 (null texts are skipped) and presses OK.
    // Returns the direction the dialog found in LabKoordinaten(0).Tag.
    QString enterLoad(ArrangementScreen* screen, int labelIndex, const std::array<QString, 4>& texts)
    {
        // Left unchanged when the timer finds no dialog, so the caller can tell that none opened.
        QString seenTag = QStringLiteral("<no dialog>");
        // The label click below blocks while the dialog runs modally, so the dialog is driven from
        // a zero-delay timer that fires inside its loop. The Tag is read before OK, since it is
        // empty again once the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<DialogEingabe*>(platform::findLoadedForm(QStringLiteral("DialogEingabe")));
            if (!d)
                return;
            seenTag = screen->labKoordinaten(0)->property("Tag").toString();
            for (int i = 0; i < 4; ++i)
                if (!texts[static_cast<size_t>(i)].isNull())
                    QTest::keyClicks(d->tbKrfXYZ(i), texts[static_cast<size_t>(i)]);
            QTest::mouseClick(d->cmdOK(), Qt::LeftButton);
        });
        // A dialog left open would block the test: close it after a while.
        QTimer::singleShot(10000, [] {
            if (platform::Form* d = platform::findLoadedForm(QStringLiteral("DialogEingabe")))
                d->unload();
        });
        // Returns only after the dialog has closed, so seenTag is set by then.
        QTest::mouseClick(screen->labKoordinaten(labelIndex), Qt::LeftButton);
        return seenTag;
    }

    static QStringList gridRow(const ArrangementScreen* s, int r)
    {
        QStringList out;
        for (int c = 0; c < 5; ++c)
            out << s->grid()->textMatrix(r, c);
        return out;
    }
    // Walks the markers in index order until shpMaxBel returns null, so the vector's length is the
    // screen's marker count.
    static std::vector<int64_t> markerColors(const ArrangementScreen* s)
    {
        std::vector<int64_t> out;
        for (int k = 0; s->shpMaxBel(k); ++k)
            out.push_back(s->shpMaxBel(k)->fillColor());
        return out;
    }
    // Moves over a load row and clicks its marker; the delete question gets `answer`.
    static void clickRowMarker(ArrangementScreen* s, int row, int answer)
    {
        platform::FlexGrid* g = s->grid();
        const QPoint p = g->viewport()->mapFrom(g, QPoint(platform::twipsToPx(100), g->cellCenter(row, 0).y()));
        QTest::mouseMove(g->viewport(), p);
        // The answer is queued before the click because the question is asked inside it.
        platform::MessageBox::setNextAnswer(answer);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    }
    static void fillGrid(ArrangementScreen* s, const std::vector<QStringList>& rows)
    {
        // One row more than loads for the header row; value(c) writes an empty cell where a short
        // row has fewer than five entries.
        s->grid()->setRows(static_cast<int>(rows.size()) + 1);
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 5; ++c)
                s->grid()->setTextMatrix(static_cast<int>(r) + 1, c, rows[r].value(c));
    }
};

QStringList directionCaptions(Arrangement a)
{
    // Element 6 of the right view is "- Y" (below), element 7 "Y +" (above),
    // except on the screens with two double rails.
    const bool oneRail = a != Arrangement::Four && a != Arrangement::TwoOnTwo;
    // Indexes 0 to 5 name the same directions on every screen; only 6 and 7 swap.
    return {QStringLiteral("X +"), QStringLiteral("Y +"), QStringLiteral("- X"), QStringLiteral("- Y"),
        QStringLiteral("- Z"), QStringLiteral("Z +"), oneRail ? QStringLiteral("- Y") : QStringLiteral("Y +"),
        oneRail ? QStringLiteral("Y +") : QStringLiteral("- Y")};
}

} // namespace

// ------------------------------------------------------------------ the road through each screen

TEST_F(ScreenTest, RoadThroughEachScreen)
{
    // One screen's road: its start-screen tag and form name, geometry, the distances typed (null
    // where the screen has no box), the label clicked and the direction it names, the typed load,
    // the expected force labels by index, marker colours, the largest load stored, the two
    // arrangement texts for Next and the rail series the screen reports.
    struct Road {
        Arrangement arrangement;
        QString tag, name;
        QStringList geo;
        QString m, n;
        int labelIndex;
        QString direction;
        std::array<QString, 4> typed;
        std::map<int, QString> labels;
        std::vector<int64_t> markers;
        QString resultLoad;
        int titleText, otherText;
        QString rail = QStringLiteral("YTS20");  // the rail series the screen reports
    };
    // A null string marks an absent box or an untyped field, unlike an empty one.
    const QString null;
    // The red markers sit on the largest loads. Four marks 1430 N; TwoOnOne marks both 375 N
    // labels, and its four labels 125 + 125 + 375 + 375 add up to the 1000 N load; TwoOnTwo, whose
    // labels run from 1 to 4, marks its fourth marker for label 4 at 720 N.
    const std::vector<Road> roads = {
        {Arrangement::Four, QStringLiteral("PicVKaZDS"), QStringLiteral("FrmVKaZDSch"),
            geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("10"),
                QStringLiteral("20")),
            QStringLiteral("200"), QStringLiteral("100"), 4, QStringLiteral("- Z"),
            {QStringLiteral("1000"), QStringLiteral("-160"), QStringLiteral("-60"), null},
            {{0, QStringLiteral("1430 N")}, {1, QStringLiteral("50 N")}, {2, QStringLiteral("165 N")},
                {3, QStringLiteral("215 N")}},
            {kRed, kBlue, kBlue, kBlue}, QStringLiteral("1430"), 213, 105},
        {Arrangement::TwoOnTwo, QStringLiteral("PicZKaZDS"), QStringLiteral("FrmZKaZDSch"),
            geometry(QStringLiteral("40"), QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("10"),
                QStringLiteral("20")),
            null, QStringLiteral("100"), 4, QStringLiteral("- Z"),
            {QStringLiteral("1000"), QStringLiteral("20"), QStringLiteral("30"), null},
            {{1, QStringLiteral("20 N")}, {2, QStringLiteral("80 N")}, {3, QStringLiteral("180 N")},
                {4, QStringLiteral("720 N")}},
            {kBlue, kBlue, kBlue, kRed}, QStringLiteral("1440"), 214, 106},
        {Arrangement::TwoOnOne, QStringLiteral("PicZKaEDS"), QStringLiteral("FrmZKaEDSch"),
            geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("10"),
                QStringLiteral("20")),
            QStringLiteral("200"), null, 5, QStringLiteral("Z +"),
            {QStringLiteral("1000"), QStringLiteral("50"), QStringLiteral("0"), null},
            {{0, QStringLiteral("125 N")}, {1, QStringLiteral("125 N")}, {2, QStringLiteral("375 N")},
                {3, QStringLiteral("375 N")}},
            {kBlue, kBlue, kRed, kRed}, QStringLiteral("750"), 215, 107},
        {Arrangement::One, QStringLiteral("PicEKaEDS"), QStringLiteral("FrmEKaEDSch"),
            geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("15"),
                QStringLiteral("20")),
            null, null, 5, QStringLiteral("Z +"),
            {QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("10"), null},
            {{0, QStringLiteral("2000 N")}, {1, QStringLiteral("1000 Nm")}, {2, QStringLiteral("0 Nm")},
                {3, QStringLiteral("0 Nm")}},
            {kRed}, QStringLiteral("2000"), 216, 108},
        // k1 = 1 / (100 / 2 + bI 25) = 0.0133: Mx = 1000 * 10 * 0.0133.
        {Arrangement::OnePair, QStringLiteral("PicERoEES"), QStringLiteral("FrmERoEESch"),
            geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("15"),
                QStringLiteral("20")),
            null, QStringLiteral("100"), 5, QStringLiteral("Z +"),
            {QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("10"), null},
            {{0, QStringLiteral("1133 N")}, {1, QStringLiteral("133 Nm")}, {2, QStringLiteral("0 Nm")},
                {3, QStringLiteral("0 Nm")}},
            {kRed}, QStringLiteral("1133"), 217, 109, QStringLiteral("YUS20")},
        // nb = 2 * b2 20 + 100 = 140; X outside, Y inside: shoe 1 takes twice S1.
        {Arrangement::TwoPairs, QStringLiteral("PicZRoEES"), QStringLiteral("FrmZRoEESch"),
            geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("15"),
                QStringLiteral("20")),
            QStringLiteral("200"), QStringLiteral("100"), 4, QStringLiteral("- Z"),
            {QStringLiteral("1000"), QStringLiteral("-150"), QStringLiteral("-20"), null},
            {{0, QStringLiteral("804 N")}, {1, QStringLiteral("446 N")}, {2, QStringLiteral("125 N")},
                {3, QStringLiteral("125 N")}},
            {kRed, kBlue, kBlue, kBlue}, QStringLiteral("1607.143"), 218, 110, QStringLiteral("YUS20")},
    };

    for (const Road& road : roads) {
        SCOPED_TRACE(road.name.toStdString());
        sSetField();  // the settings, as the start screen leaves them
        platform::MessageBox::clearShown();
        useSpecialSeriesOnly(road.geo);
        // Set to "old" so the check after Next shows that Next overwrote both texts.
        gstrArrangement = {QStringLiteral("old"), QStringLiteral("old")};

        // The start screen's router opens the screen.
        ASSERT_TRUE(showArrangementScreen(road.tag));
        auto* screen = qobject_cast<ArrangementScreen*>(platform::findLoadedForm(road.name));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->arrangement(), road.arrangement);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        // The loads menu stays hidden until a calculation has results.
        EXPECT_FALSE(screen->menuOptionen()->menuAction()->isVisible());
        EXPECT_EQ(screen->grid()->rows(), 2);
        EXPECT_EQ(screen->grid()->cols(), 5);
        // A box exists exactly where the road gives a distance.
        EXPECT_EQ(screen->tbM() != nullptr, !road.m.isNull());
        EXPECT_EQ(screen->tbN() != nullptr, !road.n.isNull());
        if (screen->tbM())
            QTest::keyClicks(screen->tbM(), road.m);
        if (screen->tbN())
            QTest::keyClicks(screen->tbN(), road.n);

        // A click on a direction label opens the dialog with the direction in the Tag.
        EXPECT_EQ(enterLoad(screen, road.labelIndex, road.typed), road.direction);
        // After OK the dialog is gone and the label's Tag is empty again.
        EXPECT_FALSE(platform::findLoadedForm(QStringLiteral("DialogEingabe")));
        EXPECT_EQ(screen->labKoordinaten(0)->property("Tag").toString(), QString());
        // The dialog appended one row: the direction, the three typed values and 0 for the untyped
        // fourth box.
        EXPECT_EQ(gridRow(screen, 1), (QStringList{road.direction, road.typed[0], road.typed[1], road.typed[2],
                                          QStringLiteral("0")}));

        // Calculate: the one result is shown (there are fewer than four).
        screen->toolbarButton(QStringLiteral("Berechnen"))->trigger();
        // shownTitles is printed only when the check fails, naming the unexpected message.
        EXPECT_EQ(platform::MessageBox::shown().size(), 0u) << shownTitles().toStdString();
        EXPECT_FALSE(screen->calcError());
        EXPECT_TRUE(screen->menuOptionen()->menuAction()->isVisible());
        // One result gives one entry, checked, captioned with the rail series, a blank and the
        // size 20.
        ASSERT_EQ(screen->mnuSerie().count(), 1);
        EXPECT_EQ(screen->mnuSerie()[0]->text(), road.rail + QStringLiteral(" 20"));
        EXPECT_TRUE(screen->mnuSerie()[0]->isChecked());
        for (const auto& [index, text] : road.labels)
            EXPECT_EQ(screen->labFo(index)->text(), text) << index;
        EXPECT_EQ(markerColors(screen), road.markers);
        ASSERT_EQ(gstrResults.rowCount(), 1);
        // Result column 2 holds the largest load as text, column 3 the rail series.
        EXPECT_EQ(gstrResults(1, 2), road.resultLoad);
        EXPECT_EQ(gstrResults(1, 3), road.rail);
        // The calculation stores the distances typed; a screen without a box leaves 0.
        EXPECT_FLOAT_EQ(gsngDistM, road.m.isNull() ? 0.0f : road.m.toFloat());
        EXPECT_FLOAT_EQ(gsngDistN, road.n.isNull() ? 0.0f : road.n.toFloat());

        // Picking the one series entry shows it again and keeps its mark.
        screen->mnuSerie()[0]->trigger();
        EXPECT_TRUE(screen->mnuSerie()[0]->isChecked());
        for (const auto& [index, text] : road.labels)
            EXPECT_EQ(screen->labFo(index)->text(), text) << index;

        // A second load is appended as row 2; deleting it (No keeps it, Yes removes it).
        EXPECT_EQ(enterLoad(screen, 0, {QStringLiteral("250"), null, QStringLiteral("5"), QStringLiteral("6")}),
            QStringLiteral("X +"));
        // The second load came in through label 0 (X +) with box 1 left null, so column 2 of the
        // new row reads 0.
        ASSERT_EQ(screen->grid()->rows(), 3);
        EXPECT_EQ(gridRow(screen, 2), (QStringList{QStringLiteral("X +"), QStringLiteral("250"),
                                          QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("6")}));
        platform::MessageBox::clearShown();
        // No keeps the row, yet the question still counts as one message.
        clickRowMarker(screen, 2, platform::vbNo);
        EXPECT_EQ(platform::MessageBox::shown().size(), 1u);
        EXPECT_EQ(screen->grid()->rows(), 3);
        clickRowMarker(screen, 2, platform::vbYes);
        // Yes removes row 2; the first load's row stays as it was.
        EXPECT_EQ(platform::MessageBox::shown().size(), 2u);
        ASSERT_EQ(screen->grid()->rows(), 2);
        EXPECT_EQ(gridRow(screen, 1)[0], road.direction);
        platform::MessageBox::clearShown();

        // Next stores the arrangement and the load table.
        screen->menuAction(QStringLiteral("MenüWeiter"))->trigger();
        EXPECT_EQ(gstrArrangement[0], platform::loadResString(road.titleText));
        EXPECT_EQ(gstrArrangement[1], platform::loadResString(road.otherText));
        ASSERT_EQ(gstrForces.rowCount(), 1);
        EXPECT_EQ(gstrForces(0, 0), road.direction);
        // Forces are stored as formatted text: the load 1000 becomes "1,000 N" here and the fourth
        // value "0 mm".
        EXPECT_EQ(gstrForces(0, 1), QStringLiteral("1,000 N"));
        EXPECT_EQ(gstrForces(0, 4), QStringLiteral("0 mm"));
        // Next must not have shown the gsubSetForce! error.
        for (const auto& m : platform::MessageBox::shown())
            EXPECT_NE(m.title, QStringLiteral("gsubSetForce!"));
        // Hidden while the evaluation is up; without one the user keeps the screen.
        platform::Form* evaluation = platform::findLoadedForm(QStringLiteral("FrmAuswertung"));
        EXPECT_EQ(screen->isVisible(), evaluation == nullptr);
        EXPECT_TRUE(screen->isLoaded());
        if (evaluation)
            evaluation->unload();

        // Back: distances 0, the screen goes, a start screen comes.
        gsngDistM = 5.0f;
        gsngDistN = 5.0f;
        // Both distances were set to 5 just before, so the checks below show that Back reset them
        // to 0.
        screen->menuAction(QStringLiteral("MenüZurück"))->trigger();
        EXPECT_EQ(platform::findLoadedForm(road.name), nullptr);
        EXPECT_EQ(gsngDistM, 0.0f);
        EXPECT_EQ(gsngDistN, 0.0f);
        EXPECT_NE(platform::findLoadedForm(QStringLiteral("FrmStart")), nullptr);
        // Closes the new start screen before the next road.
        closeAllForms();
    }
}

// Both roller-shoe screens on the sample database, from their start-screen
// button through the load dialog, the calculation over every size of the
// YX and So table sets, Next, the evaluation of every size with its single
// rail (YU, order number YUBest, smallest rail distance KB1), and Back.
TEST_F(ScreenTest, RollerShoeRoadFromTheStartScreenWithTheSampleData)
{
    // For each roller-shoe screen: the start-screen button index, the form name, the text shown
    // when Next runs with the distance empty, and the m distance to type (null where the screen
    // has no m box).
    const struct {
        int button;
        const char* name;
        int distanceText;
        const char* m;
    } roads[] = {
        {0, "FrmERoEESch", 319, nullptr},
        {3, "FrmZRoEESch", 313, "200"},
    };
    testutil::LocaleGuard english(QLocale::English);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        platform::MessageBox::clearShown();
        showStartScreen();
        auto* start = qobject_cast<FrmStart*>(platform::findLoadedForm(QStringLiteral("FrmStart")));
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
        // Clicking the picture closes the start screen and opens the road's screen.
        QTest::mouseClick(start->PicButton[static_cast<size_t>(road.button)], Qt::LeftButton);
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmStart")), nullptr);
        auto* screen = qobject_cast<ArrangementScreen*>(platform::findLoadedForm(QString::fromLatin1(road.name)));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        EXPECT_EQ(gintTblAnz, 8);  // the seven YX sets and the So set

        // Next with an empty distance: the message, the window stays, no evaluation.
        EXPECT_EQ(enterLoad(screen, 4, {QStringLiteral("1000"), QStringLiteral("-150"), QStringLiteral("-20"),
                                           QStringLiteral("10")}),
            QStringLiteral("- Z"));
        // On these screens label 6 names - Y (see directionCaptions).
        EXPECT_EQ(enterLoad(screen, 6, {QStringLiteral("300"), QStringLiteral("40"), QStringLiteral("15.8"),
                                           QStringLiteral("1.1")}),
            QStringLiteral("- Y"));
        // The n box is still empty, so Next stops at the distance check; the text differs between
        // the two screens.
        screen->menuAction(QStringLiteral("MenüWeiter"))->trigger();
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(road.distanceText));
        EXPECT_TRUE(screen->calcError());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmAuswertung")), nullptr);
        platform::MessageBox::clearShown();

        // Only the two-pair screen has an m box.
        if (road.m)
            screen->tbM()->setText(QString::fromLatin1(road.m));
        screen->tbN()->setText(QStringLiteral("100"));
        screen->toolbarButton(QStringLiteral("Berechnen"))->trigger();
        ASSERT_TRUE(platform::MessageBox::shown().empty()) << shownTitles().toStdString();
        // Every size of every set has a real load and its single rail.
        const int results = gstrResults.rowCount();
        // The count is fixed by the sample data: 43 sizes over the eight sets.
        EXPECT_EQ(results, 43);
        for (int j = 1; j <= results; ++j) {
            EXPECT_TRUE(gstrResults(j, 3).startsWith(QStringLiteral("YU"))) << j;
            EXPECT_GT(platform::cSng(gstrResults(j, 2)), 100.0f) << j;
        }
        // As after every calculation, the fourth entry is the checked one.
        EXPECT_TRUE(screen->mnuSerie()[3]->isChecked());
        EXPECT_FALSE(screen->labFo(0)->text().isEmpty());

        // Next: the evaluation over the hidden screen.
        screen->menuAction(QStringLiteral("MenüWeiter"))->trigger();
        auto* evaluation = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
        ASSERT_NE(evaluation, nullptr);
        EXPECT_FALSE(screen->isVisible());
        // The evaluation records the screen it came from as its master form.
        ASSERT_EQ(evaluation->mfrmMasterForm, screen);
        EXPECT_EQ(gstrArrangement[0], platform::loadResString(arrangementInfo(screen->arrangement()).titleText));
        // Each enabled, visible series box is clicked once; there must be one per result.
        int ticked = 0;
        for (GraphicalCheck* box : evaluation->chkGrSer) {
            if (box->isEnabled() && box->isVisible()) {
                QTest::mouseClick(box, Qt::LeftButton);
                ++ticked;
            }
        }
        EXPECT_EQ(ticked, results);
        // Evaluation rows are numbered from 1, so rowHi equals the result count.
        evaluation->Toolbar1_ButtonClick(QStringLiteral("Berechnen"));
        ASSERT_EQ(gstrEvaluation.rowHi(), results) << shownTitles().toStdString();
        // Per row: column 0 the series, column 2 the rail's order number, column 5 a load other
        // than "0 N", and column 8 not empty.
        for (int r = 1; r <= results; ++r) {
            EXPECT_TRUE(gstrEvaluation(r, 0).startsWith(QStringLiteral("YU"))) << r;
            EXPECT_TRUE(gstrEvaluation(r, 2).startsWith(QStringLiteral("R"))) << r;  // order number of the rail
            EXPECT_NE(gstrEvaluation(r, 5), QStringLiteral("0 N")) << r;
            EXPECT_FALSE(gstrEvaluation(r, 8).isEmpty()) << r;
        }

        // Back: the screen again with its inputs, the distances 0 until the next calculation.
        evaluation->MenüZurück->trigger();
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmAuswertung")), nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->tbN()->text(), QStringLiteral("100"));
        // Header plus the two loads typed before Next: the grid came back unchanged.
        EXPECT_EQ(screen->grid()->rows(), 3);
        // The series mark survives the way there and back.
        EXPECT_TRUE(screen->mnuSerie()[3]->isChecked());
        EXPECT_EQ(gsngDistM, 0.0f);
        EXPECT_EQ(gsngDistN, 0.0f);

        // Back to one new start screen.
        screen->toolbarButton(QStringLiteral("Zurück"))->trigger();
        // Toolbar Back closes the screen and leaves exactly one start screen; the first one was
        // already closed by the button click.
        EXPECT_EQ(platform::findLoadedForm(QString::fromLatin1(road.name)), nullptr);
        int starts = 0;
        for (platform::Form* f : platform::loadedForms())
            starts += f->name() == QLatin1String("FrmStart");
        EXPECT_EQ(starts, 1);
        closeAllForms();
    }
}

// Each tag opens exactly one form with the expected object name. An unknown tag, or a known one in
// other letter case, returns false, opens nothing and shows no message; drawingPlanOf also gives
// null for a form that is no arrangement screen.
TEST_F(ScreenTest, RoutingOfTheStartScreenTags)
{
    // Every button of the start screen leads to its screen, the roller-shoe ones included.
    const std::pair<const char*, const char*> routes[] = {{"PicVKaZDS", "FrmVKaZDSch"},
        {"PicZKaZDS", "FrmZKaZDSch"}, {"PicZKaEDS", "FrmZKaEDSch"}, {"PicEKaEDS", "FrmEKaEDSch"},
        {"PicERoEES", "FrmERoEESch"}, {"PicZRoEES", "FrmZRoEESch"}};
    for (const auto& [tag, form] : routes) {
        EXPECT_TRUE(showArrangementScreen(QString::fromLatin1(tag))) << tag;
        ASSERT_EQ(platform::loadedForms().size(), 1u) << tag;
        EXPECT_EQ(platform::loadedForms().front()->objectName(), QString::fromLatin1(form));
        closeAllForms();
    }
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_FALSE(showArrangementScreen(QStringLiteral("PicXYZ")));
    EXPECT_FALSE(showArrangementScreen(QStringLiteral("picvkazds")));
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_TRUE(platform::loadedForms().empty());
    EXPECT_EQ(drawingPlanOf(QStringLiteral("FrmAuswertung")), nullptr);
}

// ------------------------------------------------------------------ series menu

TEST_F(ScreenTest, SeriesMenuShowsResultFourFirstAndMovesItsMark)
{
    // For every arrangement on the sample data, two loads and one calculation give at least 11
    // results with one menu entry each, entry 4 (index 3) checked. Picking an entry moves the
    // check and shows that result's labels, while markers stay red wherever either shown result
    // marked them until the next calculation sets them afresh.
    for (const Arrangement arrangement : kArrangements) {
        const ArrangementInfo& info = arrangementInfo(arrangement);
        SCOPED_TRACE(info.formName.toStdString());
        useSampleDatabase();
        ArrangementScreen* s = openScreen(arrangement);
        if (s->tbM())
            QTest::keyClicks(s->tbM(), QStringLiteral("200"));
        if (s->tbN())
            QTest::keyClicks(s->tbN(), QStringLiteral("100"));
        enterLoad(s, 4, {QStringLiteral("1000"), QStringLiteral("-160"), QStringLiteral("-60"), QString()});
        enterLoad(s, 1, {QStringLiteral("300"), QStringLiteral("50"), QString(), QStringLiteral("20")});
        EXPECT_EQ(s->grid()->rows(), 3);
        platform::MessageBox::clearShown();
        s->toolbarButton(QStringLiteral("Berechnen"))->trigger();
        ASSERT_TRUE(platform::MessageBox::shown().empty()) << shownTitles().toStdString();

        const int results = gstrResults.rowCount();
        ASSERT_GE(results, 11);
        ASSERT_EQ(static_cast<int>(s->loads().size()), results);
        // The entries stand in at most five columns of ten: (results + 9) / 10 gives 2 columns for
        // 11 results and 5 for 43.
        ASSERT_EQ(s->mnuSerie().count(), results);
        for (int k = 0; k < results; ++k) {
            EXPECT_EQ(s->mnuSerie()[k]->text(),
                gstrResults(k + 1, 3) + QStringLiteral(" ") + gstrResults(k + 1, 1));
            EXPECT_EQ(s->mnuSerie()[k]->isChecked(), k == 3) << k;
        }
        // The entries stand in columns of ten.
        EXPECT_EQ(s->menuOptionen()->actions().size(), std::min(5, (results + 9) / 10));

        // Compares the screen's four force labels from info.firstLabel with what showSerieLoads
        // gives for that result, so the test needs no fixed numbers.
        const auto expectShown = [&](int index) {
            const LoadDisplay d = showSerieLoads(arrangement, s->loads()[static_cast<size_t>(index)]);
            for (int k = info.firstLabel; k < info.firstLabel + 4; ++k)
                EXPECT_EQ(s->labFo(k)->text(), d.labels[static_cast<size_t>(k)]) << index << "/" << k;
            return d;
        };
        const LoadDisplay fourth = expectShown(3);

        // Picking result 1: the mark moves; markers of result 4 stay until the next calculation.
        s->mnuSerie()[0]->trigger();
        for (int k = 0; k < results; ++k)
            EXPECT_EQ(s->mnuSerie()[k]->isChecked(), k == 0) << k;
        const LoadDisplay first = expectShown(0);
        // Each marker is red if result 4 or result 1 marked it; index markerCount lies past the
        // last marker.
        for (int k = 0; k < info.markerCount; ++k)
            EXPECT_EQ(s->shpMaxBel(k)->fillColor(), fourth.marked[k] || first.marked[k] ? kRed : kBlue) << k;
        EXPECT_EQ(s->shpMaxBel(info.markerCount), nullptr);

        // Picking the checked entry again keeps its mark.
        s->mnuSerie()[0]->trigger();
        EXPECT_TRUE(s->mnuSerie()[0]->isChecked());
        expectShown(0);

        // A second calculation keeps the entries, checks entry 4 again beside the
        // user's, shows result 4 and sets the markers afresh.
        if (s->tbM())
            s->tbM()->setText(QStringLiteral("300"));
        if (s->tbN())
            s->tbN()->setText(QStringLiteral("150"));
        s->toolbarButton(QStringLiteral("Berechnen"))->trigger();
        // Screens without a box keep the distance at 0.
        EXPECT_EQ(gsngDistM, s->tbM() ? 300.0f : 0.0f);
        EXPECT_EQ(gsngDistN, s->tbN() ? 150.0f : 0.0f);
        EXPECT_EQ(s->mnuSerie().count(), results);
        EXPECT_TRUE(s->mnuSerie()[0]->isChecked());
        EXPECT_TRUE(s->mnuSerie()[3]->isChecked());
        const LoadDisplay again = expectShown(3);
        for (int k = 0; k < info.markerCount; ++k)
            EXPECT_EQ(s->shpMaxBel(k)->fillColor(), again.marked[k] ? kRed : kBlue) << k;
        closeAllForms();
    }
}

// ------------------------------------------------------------------ calculation messages and Next

TEST_F(ScreenTest, NextStopsAtAnInputCheckOrACalculationError)
{
    // Special series only, on the four-cassette screen; the "before" values below show that a
    // stopped Next writes neither the arrangement nor the forces.
    useSpecialSeriesOnly(geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"),
        QStringLiteral("10"), QStringLiteral("20")));
    ArrangementScreen* s = openScreen(Arrangement::Four);
    gstrArrangement = {QStringLiteral("before"), QStringLiteral("before")};
    // One force row with column 1 set, so an overwrite would show there.
    gstrForces.redim(0, 0, 0, 4);
    gstrForces(0, 1) = QStringLiteral("before");

    // An empty distance: the box shows 0 and message 321 under title 314.
    QTest::keyClicks(s->tbN(), QStringLiteral("100"));
    // Only n was typed, so the check stops at the empty m.
    s->menuAction(QStringLiteral("MenüWeiter"))->trigger();
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(321));
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(314));
    // The check writes 0 into the empty m box.
    EXPECT_EQ(s->tbM()->text(), QStringLiteral("0"));
    EXPECT_TRUE(s->calcError());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(gstrArrangement[0], QStringLiteral("before"));
    EXPECT_EQ(gstrForces(0, 1), QStringLiteral("before"));

    // No loads: message 315.
    platform::MessageBox::clearShown();
    s->tbM()->setText(QStringLiteral("200"));
    s->menuAction(QStringLiteral("MenüWeiter"))->trigger();
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(315));
    EXPECT_TRUE(s->calcError());
    EXPECT_TRUE(s->isVisible());

    // A run-time error in the calculation (a load cell that is no number) also stops Next.
    platform::MessageBox::clearShown();
    // Row 1 is a valid load; row 2 makes the calculation fail.
    fillGrid(s, {{QStringLiteral("- Z"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("0")},
                    {QStringLiteral("- Z"), QStringLiteral("1,2,3"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0")}});
    s->menuAction(QStringLiteral("MenüWeiter"))->trigger();
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316));
    EXPECT_TRUE(s->calcError());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmAuswertung")), nullptr);
    EXPECT_EQ(gstrArrangement[0], QStringLiteral("before"));

    // Load sums beyond the Single range: Overflow under title 316, nothing
    // infinite shown or stored, and Next stays.
    platform::MessageBox::clearShown();
    const QStringList huge = {QStringLiteral("- Z"), QStringLiteral("3E+38"), QStringLiteral("10"),
        QStringLiteral("-20"), QStringLiteral("0")};
    // Four loads of 3E+38 add up to 1.2E+39, beyond the Single maximum of about 3.4E+38.
    fillGrid(s, {huge, huge, huge, huge});
    s->menuAction(QStringLiteral("MenüWeiter"))->trigger();
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, QStringLiteral("Overflow"));
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316));
    EXPECT_TRUE(s->calcError());
    EXPECT_TRUE(s->isVisible());
    // No force label shows an infinite value, so the overflow is caught before anything is
    // displayed.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(s->labFo(k)->text().contains(QStringLiteral("inf"))) << k;
    EXPECT_EQ(gstrArrangement[0], QStringLiteral("before"));
    // The grid gets back the valid row and the bad one; removing row 2 below leaves only the valid
    // load.
    fillGrid(s, {{QStringLiteral("- Z"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral("0")},
                    {QStringLiteral("- Z"), QStringLiteral("1,2,3"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0")}});

    // No data set at all: the calculation error, and Next stays.
    platform::MessageBox::clearShown();
    // gintTblAnz is still 0 from useSpecialSeriesOnly, so with gintSonder 0 there is no data set
    // at all.
    gintSonder = 0;
    s->grid()->removeItem(2);
    s->menuAction(QStringLiteral("MenüWeiter"))->trigger();
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316));
    EXPECT_TRUE(s->calcError());
    EXPECT_EQ(gstrArrangement[0], QStringLiteral("before"));
    // A failed calculation leaves the loads menu hidden.
    EXPECT_FALSE(s->menuOptionen()->menuAction()->isVisible());
}

TEST_F(ScreenTest, NextStoresTheArrangementInBothReportLanguages)
{
    const struct {
        platform::Build build;
        QString own, other;
    } cases[] = {
        {platform::Build::German, QStringLiteral("Vier Kassetten mit zwei Doppelschienen"),
            QStringLiteral("Four cassettes with two double rails")},
        {platform::Build::English, QStringLiteral("Four cassettes with two double rails"),
            QStringLiteral("Vier Kassetten mit zwei Doppelschienen")},
    };
    // In the German build the own text is German and the other English; the English build swaps
    // them.
    for (const auto& c : cases) {
        testutil::BuildGuard build(c.build);
        testutil::LocaleGuard locale(c.build == platform::Build::German ? QLocale::German : QLocale::English);
        useSpecialSeriesOnly(geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"),
            QStringLiteral("10"), QStringLiteral("20")));
        ArrangementScreen* s = openScreen(Arrangement::Four);
        s->tbM()->setText(QStringLiteral("200"));
        s->tbN()->setText(QStringLiteral("100"));
        fillGrid(s, {{QStringLiteral("X +"), QStringLiteral("1234"), QStringLiteral("10"), QStringLiteral("-20"),
                        QStringLiteral("0")}});
        s->MenüWeiter_Click();
        EXPECT_EQ(gstrArrangement[0], c.own);
        EXPECT_EQ(gstrArrangement[1], c.other);
        // The stored force uses the locale's thousands separator: 1.234 N under German, 1,234 N
        // under English.
        EXPECT_EQ(gstrForces(0, 1),
            c.build == platform::Build::German ? QStringLiteral("1.234 N") : QStringLiteral("1,234 N"));
        closeAllForms();
    }
}

TEST_F(ScreenTest, DistancesAreRoundedAndWrittenBackUnderGermanSettings)
{
    // Halves go to the even neighbour. A distance of ten digits is written back
    // as the Single it became, longer than the ten characters a user may type;
    // cut to "1,234568E+" the next calculation would read something else. The
    // second calculation reads exactly what the first one wrote back.
    const struct {
        const char* m;
        const char* n;
        float distM, distN;
        const char* textM;
        const char* textN;
        float againN;
    } cases[] = {
        {"250,5", "251,5", 250.0f, 252.0f, "250", "252", 252.0f},
        {"200", "1234567890", 200.0f, 1234567936.0f, "200", "1,234568E+09", 1234568000.0f},
    };
    testutil::LocaleGuard locale(QLocale::German);
    // Under German settings "250,5" rounds down to the even 250 and "251,5" up to the even 252.
    // "1234567890" becomes the Single 1234567936, written back as "1,234568E+09" (12 characters),
    // which the second calculation reads as 1234568000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        useSpecialSeriesOnly(geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"),
            QStringLiteral("10"), QStringLiteral("20")));
        ArrangementScreen* s = openScreen(Arrangement::Four);
        fillGrid(s, {{QStringLiteral("- Z"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"),
                        QStringLiteral("0")}});
        QTest::keyClicks(s->tbM(), QString::fromUtf8(c.m));
        QTest::keyClicks(s->tbN(), QString::fromUtf8(c.n));
        s->CmdBerechnen_Click();
        ASSERT_FALSE(s->calcError());
        EXPECT_EQ(gsngDistM, c.distM);
        EXPECT_EQ(gsngDistN, c.distN);
        EXPECT_EQ(s->tbM()->text(), QString::fromUtf8(c.textM));
        EXPECT_EQ(s->tbN()->text(), QString::fromUtf8(c.textN));
        // The second click reads the text written back, so the box must hold exactly what the
        // first calculation wrote.
        s->CmdBerechnen_Click();
        EXPECT_FALSE(s->calcError());
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        EXPECT_EQ(s->tbN()->text(), QString::fromUtf8(c.textN));
        EXPECT_EQ(gsngDistN, c.againN);
        closeAllForms();
    }
}

// ------------------------------------------------------------------ key filter of the distance boxes

TEST_F(ScreenTest, ALoadTypedWithAThousandsSeparatorIsCalculatedAtItsValue)
{
    // Four cassettes, m 200 and n 100, a load of 1000 N at X -160, Y -60: the
    // largest carriage load is 1430 N (the road above). Typed with a comma
    // under English regional settings, "1,000" N is the same load, never
    // 10000 N.
    testutil::LocaleGuard locale(QLocale::English);
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard buildGuard(build);
        sSetField();
        platform::MessageBox::clearShown();
        useSpecialSeriesOnly(geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"),
            QStringLiteral("10"), QStringLiteral("20")));
        ArrangementScreen* s = openScreen(Arrangement::Four);
        QTest::keyClicks(s->tbM(), QStringLiteral("200"));
        QTest::keyClicks(s->tbN(), QStringLiteral("100"));
        enterLoad(s, 4, {QStringLiteral("1,000"), QStringLiteral("-160"), QStringLiteral("-60"), QString()});
        // The grid keeps the typed text "1,000"; only the calculation turns it into 1000.
        EXPECT_EQ(gridRow(s, 1), (QStringList{QStringLiteral("- Z"), QStringLiteral("1,000"), QStringLiteral("-160"),
                                     QStringLiteral("-60"), QStringLiteral("0")}));
        s->CmdBerechnen_Click();
        ASSERT_FALSE(s->calcError()) << shownTitles().toStdString();
        ASSERT_EQ(gstrResults.rowCount(), 1);
        EXPECT_EQ(gstrResults(1, 2), QStringLiteral("1430"));
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << shownTitles().toStdString();
        closeAllForms();
    }
}

TEST_F(ScreenTest, TypedDistancesAreReadWithTheRegionalSettingsInBothBuilds)
{
    // What the keys leave in the box is read by the regional settings: under
    // English ones the comma separates thousands ("1,500" is 1500) and is no
    // number elsewhere ("22,5" is a type mismatch, never 225 or 2205); under
    // German ones the comma is the decimal separator and a full stop is typed
    // as 0.
    const struct {
        QLocale::Language lang;
        const char* keys;
        float distN;  // -1: the calculation reports a type mismatch
    } cases[] = {
        {QLocale::English, "1,500", 1500.0f},
        {QLocale::English, "15,800.1", 15800.0f},
        {QLocale::English, "22,5", -1.0f},
        {QLocale::English, "1,5,0", -1.0f},
        {QLocale::English, "0,500", -1.0f},
        {QLocale::English, "1.5", 2.0f},
        {QLocale::German, "1,5", 2.0f},
        {QLocale::German, "22,5", 22.0f},
        {QLocale::German, "1.500", 10500.0f},
    };
    // The boxes are typed key by key, so the key filter acts first. English "1.5" rounds to 2 and
    // "15,800.1" to 15800; German "22,5" rounds to the even 22 and "1,5" to 2; German "1.500"
    // reads 10500 because the filter turns the full stop into 0.
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard buildGuard(build);
        for (const auto& c : cases) {
            testutil::LocaleGuard locale(c.lang);
            SCOPED_TRACE(testing::Message() << c.keys << (c.lang == QLocale::German ? " de_DE" : " en_US")
                                            << (build == platform::Build::German ? " German build" : " English build"));
            platform::MessageBox::clearShown();
            useSpecialSeriesOnly(geometry(QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("40"),
                QStringLiteral("10"), QStringLiteral("20")));
            ArrangementScreen* s = openScreen(Arrangement::Four);
            fillGrid(s, {{QStringLiteral("- Z"), QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"),
                            QStringLiteral("0")}});
            QTest::keyClicks(s->tbM(), QStringLiteral("200"));
            QTest::keyClicks(s->tbN(), QString::fromLatin1(c.keys));
            // A value no distance can have: a type mismatch must leave it untouched.
            gsngDistN = -2.0f;
            s->CmdBerechnen_Click();
            if (c.distN < 0.0f) {
                EXPECT_TRUE(s->calcError());
                ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << shownTitles().toStdString();
                EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::VbError::typeMismatch().description());
                EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316));
                EXPECT_EQ(gsngDistN, -2.0f);
            } else {
                EXPECT_FALSE(s->calcError()) << shownTitles().toStdString();
                EXPECT_TRUE(platform::MessageBox::shown().empty()) << shownTitles().toStdString();
                EXPECT_EQ(gsngDistN, c.distN);
            }
            closeAllForms();
        }
    }
}

TEST_F(ScreenTest, DistanceBoxesTurnDisallowedKeysIntoZero)
{
    // The comma passes under every regional setting, the full stop only
    // where it is the decimal separator.
    const struct {
        QLocale::Language lang;
        QString keys;
        QString text;
    } cases[] = {
        {QLocale::German, QStringLiteral("12.5"), QStringLiteral("1205")},
        {QLocale::German, QStringLiteral("12,5"), QStringLiteral("12,5")},
        {QLocale::German, QStringLiteral("-3"), QStringLiteral("03")},
        {QLocale::English, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {QLocale::English, QStringLiteral("1,500"), QStringLiteral("1,500")},
        {QLocale::English, QStringLiteral("22,5"), QStringLiteral("22,5")},
        {QLocale::English, QStringLiteral("1a b"), QStringLiteral("1000")},
        {QLocale::English, QStringLiteral("123456789012"), QStringLiteral("1234567890")},
    };
    // German "-3" gives "03" since the minus becomes 0; "1a b" gives "1000" since the letter, the
    // blank and the letter each become 0; twelve digits stop at the ten-character limit.
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard buildGuard(build);
        // Every distance box of every screen has the filter.
        std::vector<QLineEdit*> boxes;
        for (Arrangement a : kArrangements) {
            ArrangementScreen* screen = openArrangementScreen(a);
            for (QLineEdit* box : {screen->tbM(), screen->tbN()})
                if (box)
                    boxes.push_back(box);
        }
        // Seven boxes: two each on Four and TwoPairs, one each on TwoOnTwo, TwoOnOne and OnePair,
        // none on One.
        ASSERT_EQ(boxes.size(), 7u);
        for (const auto& c : cases) {
            testutil::LocaleGuard locale(c.lang);
            for (QLineEdit* box : boxes) {
                // The screens stay open across cases, so each box is cleared before typing.
                box->clear();
                QTest::keyClicks(box, c.keys);
                EXPECT_EQ(box->text(), c.text) << c.keys.toStdString() << " "
                                               << box->window()->objectName().toStdString()
                                               << (build == platform::Build::German ? " de" : " en");
            }
        }
        closeAllForms();
    }
    // Behaviour of single keys in one box, after the regional cases.
    ArrangementScreen* s = openScreen(Arrangement::Four);
    // Enter and Backspace pass: Enter changes nothing, Backspace deletes.
    s->tbM()->setText(QStringLiteral("12"));
    // Cursor to the end so Backspace removes the last digit.
    s->tbM()->end(false);
    QTest::keyClick(s->tbM(), Qt::Key_Return);
    EXPECT_EQ(s->tbM()->text(), QStringLiteral("12"));
    QTest::keyClick(s->tbM(), Qt::Key_Backspace);
    EXPECT_EQ(s->tbM()->text(), QStringLiteral("1"));
    // Escape is no allowed key, so it types 0.
    QTest::keyClick(s->tbM(), Qt::Key_Escape);
    EXPECT_EQ(s->tbM()->text(), QStringLiteral("10"));
    // An access key that no menu takes (Alt+Q here, or the other build's
    // Alt+F) types nothing: the distance stays 10, not 100 or "10q".
    QTest::keyClick(s->tbM(), Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(s->tbM(), Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(s->tbM()->text(), QStringLiteral("10"));
    EXPECT_TRUE(platform::MessageBox::shown().empty());

    // The rule itself.
    {
        testutil::LocaleGuard english(QLocale::English);
        EXPECT_EQ(distanceBoxKey(QChar(',')), KeyVerdict::Pass);
        EXPECT_EQ(distanceBoxKey(QChar('.')), KeyVerdict::Pass);
    }
    testutil::LocaleGuard german(QLocale::German);
    // The rule works on single characters: with German settings comma, carriage return (13) and
    // backspace (8) pass, while the full stop, the minus and control code 22 become 0.
    EXPECT_EQ(distanceBoxKey(QChar(',')), KeyVerdict::Pass);
    EXPECT_EQ(distanceBoxKey(QChar('.')), KeyVerdict::Zero);
    EXPECT_EQ(distanceBoxKey(QChar(13)), KeyVerdict::Pass);
    EXPECT_EQ(distanceBoxKey(QChar(8)), KeyVerdict::Pass);
    EXPECT_EQ(distanceBoxKey(QChar('-')), KeyVerdict::Zero);
    EXPECT_EQ(distanceBoxKey(QChar(22)), KeyVerdict::Zero);  // Ctrl+V
}

// ------------------------------------------------------------------ grid: row marker and deletion

TEST_F(ScreenTest, RowMarkerAndDeletingLoadRows)
{
    // On the two-on-one screen; raised and pressed are the marker pictures 207 and 208 from the
    // resources.
    ArrangementScreen* s = openScreen(Arrangement::TwoOnOne);
    platform::FlexGrid* g = s->grid();
    QWidget* vp = g->viewport();
    const QImage raised = platform::loadResPicture(207).toImage();
    const QImage pressed = platform::loadResPicture(208).toImage();
    // A point in column 0 of a row, `twips` from the grid's left edge.
    const auto at = [&](int row, double twips) {
        const QPoint gridPoint(platform::twipsToPx(twips), g->cellCenter(row, 0).y());
        return vp->mapFrom(g, gridPoint);
    };

    // One load row: no marker, no deletion.
    fillGrid(s, {{QStringLiteral("X +"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("0")}});
    // With one load row no marker shows and a click asks nothing, so the last load cannot be
    // deleted.
    QTest::mouseMove(vp, at(1, 100));
    EXPECT_EQ(g->tag(), QString());
    EXPECT_FALSE(g->hasCellPicture(1, 0));
    QTest::mouseClick(vp, Qt::LeftButton, {}, at(1, 100));
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_EQ(g->rows(), 2);

    // Three load rows: the marker follows the mouse.
    fillGrid(s, {{QStringLiteral("X +"), QStringLiteral("1")}, {QStringLiteral("Y +"), QStringLiteral("2")},
                    {QStringLiteral("Z +"), QStringLiteral("3")}});
    // The grid's tag holds the number of the marked row as text.
    QTest::mouseMove(vp, at(2, 600));
    EXPECT_EQ(g->tag(), QStringLiteral("2"));
    EXPECT_EQ(g->cellPictureAt(2, 0).toImage(), raised);
    QTest::mouseMove(vp, vp->mapFrom(g, g->cellCenter(3, 4)));  // any column
    EXPECT_EQ(g->tag(), QStringLiteral("3"));
    // Only one row carries the marker: moving on takes it off row 2.
    EXPECT_FALSE(g->hasCellPicture(2, 0));
    EXPECT_TRUE(g->hasCellPicture(3, 0));

    // Clicks that delete nothing and ask nothing.
    QTest::mouseClick(vp, Qt::LeftButton, {}, at(2, 300));          // 250 twips or more from the edge
    QTest::mouseClick(vp, Qt::RightButton, {}, at(2, 100));         // not the left button
    QTest::mouseClick(vp, Qt::LeftButton, {}, vp->mapFrom(g, g->cellCenter(2, 1)));  // another column
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_EQ(g->rows(), 4);

    // No keeps the row and shows the pressed marker until the mouse moves on.
    platform::MessageBox::setNextAnswer(platform::vbNo);
    // The question uses texts 317 and 318.
    QTest::mouseClick(vp, Qt::LeftButton, {}, at(2, 100));
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(317));
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(318));
    EXPECT_EQ(platform::MessageBox::shown()[0].style, 292);
    EXPECT_EQ(g->rows(), 4);
    // After No the pressed picture stays until the next mouse move brings back the raised one.
    EXPECT_EQ(g->cellPictureAt(2, 0).toImage(), pressed);
    QTest::mouseMove(vp, at(2, 120));
    EXPECT_EQ(g->cellPictureAt(2, 0).toImage(), raised);

    // Yes deletes the clicked row.
    platform::MessageBox::setNextAnswer(platform::vbYes);
    QTest::mouseClick(vp, Qt::LeftButton, {}, at(2, 100));
    // Row Y + is gone and Z + moves up to row 2; the tag is cleared and no row keeps a marker.
    EXPECT_EQ(g->rows(), 3);
    EXPECT_EQ(g->tag(), QString());
    EXPECT_EQ(g->textMatrix(1, 0), QStringLiteral("X +"));
    EXPECT_EQ(g->textMatrix(2, 0), QStringLiteral("Z +"));
    EXPECT_FALSE(g->hasCellPicture(1, 0));
    EXPECT_FALSE(g->hasCellPicture(2, 0));

    // Moving over the drawing area takes the marker off.
    QTest::mouseMove(vp, at(1, 100));
    EXPECT_EQ(g->tag(), QStringLiteral("1"));
    // A point inside frame1 away from the grid.
    QTest::mouseMove(s->frame1(), QPoint(platform::twipsToPx(2200), platform::twipsToPx(4600)));
    EXPECT_EQ(g->tag(), QString());
    EXPECT_FALSE(g->hasCellPicture(1, 0));

    // Delete down to one row: then no marker and no deletion any more.
    platform::MessageBox::setNextAnswer(platform::vbYes);
    // The move puts the marker on row 1 before the click asks.
    QTest::mouseMove(vp, at(1, 100));
    QTest::mouseClick(vp, Qt::LeftButton, {}, at(1, 100));
    EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(g->textMatrix(1, 0), QStringLiteral("Z +"));
    QTest::mouseMove(vp, at(1, 120));
    EXPECT_FALSE(g->hasCellPicture(1, 0));
    EXPECT_EQ(g->tag(), QString());
}

// ------------------------------------------------------------------ direction labels

TEST_F(ScreenTest, HoveringADirectionLabelHighlightsItAndShowsItsArrow)
{
    // Each label turns yellow and shows its arrow while the mouse is over it; a move onto the
    // drawing frame resets all eight.
    ArrangementScreen* s = openScreen(Arrangement::Four);
    const QColor idle = platform::vbColor(platform::kVbSysHighlightText);
    const QColor yellow = platform::vbColor(platform::kVbYellow);
    for (int i = 0; i < 8; ++i) {
        QTest::mouseMove(s->labKoordinaten(i), s->labKoordinaten(i)->rect().center());
        EXPECT_EQ(s->labKoordinaten(i)->palette().color(QPalette::Window), yellow) << i;
        EXPECT_TRUE(s->pfeil(i)->isVisible()) << i;
    }
    QTest::mouseMove(s->frame1(), QPoint(platform::twipsToPx(2200), platform::twipsToPx(4600)));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s->labKoordinaten(i)->palette().color(QPalette::Window), idle) << i;
        EXPECT_FALSE(s->pfeil(i)->isVisible()) << i;
    }
}

// Each arrow must point the way its caption names, with X and Z horizontal and Y vertical, where
// screen y grows downward, and its label must lie beyond the arrow's head.
TEST_F(ScreenTest, ArrowsPointTheWayTheirLabelsName)
{
    ArrangementScreen* s = openScreen(Arrangement::TwoOnOne);
    for (int i = 0; i < 8; ++i) {
        const QString caption = s->labKoordinaten(i)->text();
        const QPointF d = s->pfeil(i)->to() - s->pfeil(i)->from();
        QPointF expected;
        if (caption == QLatin1String("X +") || caption == QLatin1String("Z +"))
            expected = QPointF(1, 0);
        else if (caption == QLatin1String("- X") || caption == QLatin1String("- Z"))
            expected = QPointF(-1, 0);
        else if (caption == QLatin1String("Y +"))
            expected = QPointF(0, -1);  // up on the screen
        else
            expected = QPointF(0, 1);
        // A positive dot product means the same direction and a zero cross product means parallel,
        // so together the arrow lies exactly along the expected axis.
        EXPECT_GT(d.x() * expected.x() + d.y() * expected.y(), 0.0) << caption.toStdString();
        EXPECT_EQ(d.x() * expected.y() - d.y() * expected.x(), 0.0) << caption.toStdString();
        // The label stands at the arrow's head.
        const QRect label = s->labKoordinaten(i)->geometry();
        // Arrow ends are in twips, so they are converted before being compared with the label's
        // geometry in pixels.
        const QPointF head(platform::twipsToPx(s->pfeil(i)->to().x()), platform::twipsToPx(s->pfeil(i)->to().y()));
        const QPointF away = QPointF(label.center()) - head;
        EXPECT_GT(away.x() * expected.x() + away.y() * expected.y(), 0.0) << caption.toStdString();
    }
}

// ------------------------------------------------------------------ layout

TEST_F(ScreenTest, LayoutOfEachScreen)
{
    constexpr int64_t kIdle703 = -2147483634;  // colour 703: the system colour of the drawing's background
    // Per screen: title text, which distance boxes exist, counts of shape1, shape2 and markers,
    // the indexes of force labels and distance lines, tooltip texts of m and n, the idle marker
    // colour, the help menu's object name and the toolbar area. The defaults hold for the cassette
    // screens.
    struct Design {
        Arrangement arrangement;
        QString name;
        int title;
        bool m, n;
        int shape1, shape2, markers;
        std::set<int> labFo, linAbst;
        int tipM = 414, tipN = 413;
        int64_t idleMarker = kBlue;
        QString helpMenu = QStringLiteral("MenüHilfe");
        Qt::ToolBarArea toolbar = Qt::TopToolBarArea;
    };
    const Design designs[] = {
        {Arrangement::Four, QStringLiteral("FrmVKaZDSch"), 213, true, true, 6, 4, 4, {0, 1, 2, 3},
            {0, 1, 2, 3, 4, 5}},
        {Arrangement::TwoOnTwo, QStringLiteral("FrmZKaZDSch"), 214, false, true, 4, 4, 4, {1, 2, 3, 4},
            {3, 4, 5}},
        {Arrangement::TwoOnOne, QStringLiteral("FrmZKaEDSch"), 215, true, false, 3, 2, 4, {0, 1, 2, 3},
            {0, 1, 2}},
        {Arrangement::One, QStringLiteral("FrmEKaEDSch"), 216, false, false, 2, 2, 1, {0, 1, 2, 3}, {}},
        // Roller shoes: two in the plan view and two in the end view per pair shown; rails in both views.
        {Arrangement::OnePair, QStringLiteral("FrmERoEESch"), 217, false, true, 4, 4, 1, {0, 1, 2, 3},
            {3, 4, 5}, 407, 408, kIdle703, QStringLiteral("MenüHlilfe"), Qt::RightToolBarArea},
        {Arrangement::TwoPairs, QStringLiteral("FrmZRoEESch"), 218, true, true, 6, 4, 4, {0, 1, 2, 3},
            {0, 1, 2, 3, 4, 5}, 407, 408, kBlue, QStringLiteral("MenüHilfe"), Qt::RightToolBarArea},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name.toStdString());
        ArrangementScreen* s = openScreen(d.arrangement);
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << shownTitles().toStdString();
        EXPECT_EQ(s->objectName(), d.name);
        // Text 100 ends in a blank, so two blanks precede the major version.
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Velquor roller guides  2002 c"));
        EXPECT_FALSE(s->windowIcon().isNull());
        EXPECT_FALSE(s->windowFlags() & Qt::WindowMaximizeButtonHint);

        EXPECT_EQ(s->labUebSchr()->text(), platform::loadResString(101) + QStringLiteral("\n")
                + platform::loadResString(d.title));
        // The heading starts 283.5 twips to the right of the icon's width, converted to twips and
        // back to pixels.
        EXPECT_EQ(s->labUebSchr()->x(),
            platform::twipsToPx(platform::pxToTwips(s->picIcon()->width()) + 283.5));
        // The icon is centred vertically in label2's height.
        EXPECT_EQ(s->picIcon()->y(), (s->label2()->height() - s->picIcon()->height()) / 2);
        EXPECT_FALSE(s->picIcon()->pixmap().isNull());
        EXPECT_FALSE(s->image1()->pixmap().isNull());

        const QStringList captions = directionCaptions(d.arrangement);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(s->labKoordinaten(i)->text(), captions[i]) << i;
            EXPECT_EQ(s->labKoordinaten(i)->toolTip(), platform::loadResString(409));
            EXPECT_EQ(s->labKoordinaten(i)->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_FALSE(s->pfeil(i)->isVisible());
        }
        // "Y +" above and "- Y" below each cross.
        for (int i = 0; i < 8; ++i) {
            // Two labels less than 5 px apart horizontally belong to the same cross, and its Y +
            // must stand higher than its - Y.
            for (int j = 0; j < 8; ++j) {
                if (captions[i] == QLatin1String("Y +") && captions[j] == QLatin1String("- Y")
                    && std::abs(s->labKoordinaten(i)->x() - s->labKoordinaten(j)->x()) < 5) {
                    EXPECT_LT(s->labKoordinaten(i)->y(), s->labKoordinaten(j)->y());
                }
            }
        }

        ASSERT_EQ(s->tbM() != nullptr, d.m);
        ASSERT_EQ(s->tbN() != nullptr, d.n);
        if (s->tbM()) {
            EXPECT_EQ(s->tbM()->toolTip(), platform::loadResString(d.tipM));
            EXPECT_EQ(s->tbM()->maxLength(), 10);
        }
        if (s->tbN()) {
            EXPECT_EQ(s->tbN()->toolTip(), platform::loadResString(d.tipN));
            EXPECT_EQ(s->tbN()->maxLength(), 10);
        }
        EXPECT_EQ(s->menuHilfe()->objectName(), d.helpMenu);
        EXPECT_EQ(s->toolBarArea(s->toolbar1()), d.toolbar);
        // The roller-shoe toolbar parts Help and Back from Calculate and Next.
        const QList<QAction*> tools = s->toolbar1()->actions();
        // Roller-shoe screens put the toolbar on the right with a separator at index 2, so 5
        // actions instead of 4.
        ASSERT_EQ(tools.size(), d.toolbar == Qt::RightToolBarArea ? 5 : 4);
        EXPECT_EQ(tools[2]->isSeparator(), d.toolbar == Qt::RightToolBarArea);

        // The drawing: cassettes colour 700, rails 701, idle markers 700.
        ASSERT_EQ(static_cast<int>(s->shape1().size()), d.shape1);
        ASSERT_EQ(static_cast<int>(s->shape2().size()), d.shape2);
        for (const ShapeWidget* w : s->shape1())
            EXPECT_EQ(w->backColor(), kBlue);
        for (const ShapeWidget* w : s->shape2())
            EXPECT_EQ(w->backColor(), 16761024);
        EXPECT_EQ(markerColors(s), std::vector<int64_t>(static_cast<size_t>(d.markers), d.idleMarker));
        // Force labels and distance lines are found by object name and told apart by their Index
        // property.
        std::set<int> labFo, linAbst;
        for (const QLabel* l : s->findChildren<QLabel*>(QStringLiteral("LabFo")))
            labFo.insert(l->property("Index").toInt());
        for (const LineWidget* l : s->findChildren<LineWidget*>(QStringLiteral("LinAbst")))
            linAbst.insert(l->property("Index").toInt());
        EXPECT_EQ(labFo, d.labFo);
        EXPECT_EQ(linAbst, d.linAbst);
        // A picture of the arrangement is painted from the same plan, found by the form's name.
        const DrawingPlan* plan = drawingPlanOf(d.name);
        ASSERT_EQ(plan, &drawingPlan(d.arrangement));
        EXPECT_EQ(plan->shape1.size(), s->shape1().size());
        EXPECT_EQ(plan->markers.size(), static_cast<size_t>(d.markers));
        for (const char* axis : {"Line1", "Line2", "Line7", "Line8"})
            EXPECT_NE(s->findChild<LineWidget*>(QString::fromLatin1(axis)), nullptr) << axis;

        // Toolbar: tooltips and pictures by key.
        const std::pair<const char*, int> buttons[] = {{"Inhalt", 403}, {"Zurück", 410}, {"Berechnen", 411},
            {"Weiter", 412}};
        for (const auto& [key, tip] : buttons) {
            QAction* b = s->toolbarButton(QString::fromUtf8(key));
            ASSERT_NE(b, nullptr) << key;
            EXPECT_EQ(b->toolTip(), platform::loadResString(tip));
            EXPECT_FALSE(b->icon().isNull());
        }

        // Menus: captions, pictures beside Next, Back, Exit and Content; the loads menu hidden.
        EXPECT_EQ(s->menuDatei()->title(), platform::loadResString(500));
        EXPECT_EQ(s->menuAction(QStringLiteral("MenüWeiter"))->text(), platform::loadResString(520));
        EXPECT_EQ(s->menuAction(QStringLiteral("MenüZurück"))->text(), platform::loadResString(501));
        EXPECT_EQ(s->menuAction(QStringLiteral("MenüBeenden"))->text(), platform::loadResString(504));
        EXPECT_EQ(s->menuOptionen()->title(), platform::loadResString(521));
        EXPECT_EQ(s->menuHilfe()->title(), QStringLiteral("&?"));
        EXPECT_EQ(s->menuAction(QStringLiteral("MenüInhalt"))->text(), platform::loadResString(509));
        // Three entries and a separator at index 2; every entry but the separator has a picture.
        const QList<QAction*> datei = s->menuDatei()->actions();
        ASSERT_EQ(datei.size(), 4);
        EXPECT_TRUE(datei[2]->isSeparator());
        EXPECT_FALSE(datei[0]->icon().isNull());
        EXPECT_FALSE(datei[1]->icon().isNull());
        EXPECT_TRUE(datei[2]->icon().isNull());
        EXPECT_FALSE(datei[3]->icon().isNull());
        EXPECT_FALSE(s->menuAction(QStringLiteral("MenüInhalt"))->icon().isNull());
        EXPECT_FALSE(s->menuOptionen()->menuAction()->isVisible());
        // Before any calculation the series menu holds a single entry "#" without a picture.
        ASSERT_EQ(s->mnuSerie().count(), 1);
        EXPECT_EQ(s->mnuSerie()[0]->text(), QStringLiteral("#"));
        EXPECT_TRUE(s->mnuSerie()[0]->icon().isNull());

        // The load grid: five columns, header texts 515 to 519, fitted widths, pale blue fixed cells.
        platform::FlexGrid* g = s->grid();
        EXPECT_EQ(g->rows(), 2);
        EXPECT_EQ(g->cols(), 5);
        EXPECT_EQ(g->fixedCols(), 1);
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(g->textMatrix(0, c), platform::loadResString(515 + c));
            // Each column is as wide as its header text alone needs.
            EXPECT_EQ(g->colWidth(c), gfintFitColumnWidth({gfdblCellWidthTwips(*g, g->textMatrix(0, c))}));
        }
        EXPECT_EQ(g->cellBackColorAt(1, 0), QColor(0xC0, 0xC0, 0xFF));
        EXPECT_EQ(g->viewport()->cursor().shape(), Qt::PointingHandCursor);
        closeAllForms();
    }
}

TEST_F(ScreenTest, PastedDistancesGoThroughTheKeyFilter)
{
    for (testutil::PasteBy by : {testutil::PasteBy::ShiftInsert, testutil::PasteBy::ContextMenu}) {
        for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
            testutil::LocaleGuard lg(lang);
            SCOPED_TRACE(testing::Message() << (by == testutil::PasteBy::ShiftInsert ? "Shift+Insert" : "menu"));
            ArrangementScreen* s = openScreen(Arrangement::Four);
            // Each pasted character goes through the filter: "-1.5e3 mm 42" gives 0 1 0 5 0 3 0 0
            // 0 0 4 2 under German, where minus, full stop, letters and blanks all become 0; cut
            // to ten characters that is "0105030000". Under English the full stop passes, giving
            // "01.5030000".
            testutil::pasteInto(s->tbM(), QStringLiteral("-1.5e3 mm 42"), by);
            EXPECT_FALSE(s->tbM()->property("pasteMenuMissing").toBool());
            // The box keeps its length limit of 10 characters.
            EXPECT_EQ(s->tbM()->text(), lang == QLocale::German ? QStringLiteral("0105030000") : QStringLiteral("01.5030000"));
            s->tbN()->setText(QStringLiteral("1"));
            s->tbN()->end(false);
            testutil::pasteInto(s->tbN(), QStringLiteral("20"), by);
            // The paste goes in at the cursor after "1", giving "120".
            EXPECT_EQ(s->tbN()->text(), QStringLiteral("120"));
            closeAllForms();
        }
    }
}

TEST_F(ScreenTest, DistancesTakeTextFromEveryOtherRouteThroughTheKeyFilter)
{
    testutil::LocaleGuard lg(QLocale::English);
    ArrangementScreen* s = openScreen(Arrangement::Four);
    using testutil::PasteBy;
    // Read as 500 mm, "5e2" would be a distance the user never typed.
    const struct {
        bool m;
        PasteBy by;
        QString text;
        QString result;
    } cases[] = {
        {true, PasteBy::MiddleClick, QStringLiteral("5e2"), QStringLiteral("502")},
        {true, PasteBy::InputMethod, QStringLiteral("-5e2"), QStringLiteral("0502")},
        {false, PasteBy::InputMethod, QStringLiteral("abc"), QStringLiteral("000")},
        {false, PasteBy::InputMethod, QStringLiteral("\uFF15\uFF10\uFF10"), QStringLiteral("000")},  // full-width
        {false, PasteBy::InputMethod, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {true, PasteBy::MiddleClick, QStringLiteral("1\t2\r\n"), QStringLiteral("12")},
        {true, PasteBy::CtrlV, QStringLiteral("500"), QStringLiteral("0")},
        {true, PasteBy::Drop, QStringLiteral("500"), QString()},
    };
    // "5e2" gives "502" because the letter becomes 0; tab and line breaks in "1\t2\r\n" are
    // dropped, not zeroed; Ctrl+V types only the single 0 of its control code, and a drop inserts
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << testutil::routeName(c.by) << " " << c.text.toStdString());
        QLineEdit* box = c.m ? s->tbM() : s->tbN();
        box->clear();
        testutil::pasteInto(box, c.text, c.by);
        EXPECT_EQ(box->text(), c.result);
    }
    // One key that types several characters (a compose sequence) types each through the filter.
    s->tbM()->clear();
    // One key event with the text "5e2", filtered character by character to "502".
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("5e2"));
    QCoreApplication::sendEvent(s->tbM(), &key);
    EXPECT_EQ(s->tbM()->text(), QStringLiteral("502"));
    closeAllForms();
}

TEST_F(ScreenTest, CustomerEditionTakesCaptionAndColoursFromTheSettings)
{
    // (The start screen that closing a screen opens reads edition and settings anew.)
    const auto customerEdition = [] {
        // Caption key 100, and the colour keys 700 (carriages and markers), 701 (rails) and 703
        // (the one-pair screen's idle marker), as the checks below read them.
        gintEdition = kEditionCustomer;
        gstrSettingTbl.redim(0, 3, 0, 1);
        gstrSettingTbl(0, 0) = QStringLiteral("100");
        gstrSettingTbl(0, 1) = QStringLiteral("_");
        gstrSettingTbl(1, 0) = QStringLiteral("700");
        gstrSettingTbl(1, 1) = QStringLiteral("255");
        gstrSettingTbl(2, 0) = QStringLiteral("701");
        gstrSettingTbl(2, 1) = QStringLiteral("65280");
        gstrSettingTbl(3, 0) = QStringLiteral("703");
        gstrSettingTbl(3, 1) = QStringLiteral("65535");
    };
    customerEdition();

    // With the customer's pictures: caption, colours and pictures from the customer.
    const QString folder = testutil::tempDir();
    // Pictures in a CusPic folder: a green 20 x 30 logo and the icon.
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("CusPic")));
    QPixmap logo(20, 30);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(folder + QStringLiteral("/CusPic/151.bmp"), "BMP"));
    ASSERT_TRUE(logo.save(folder + QStringLiteral("/CusPic/101.ico"), "PNG"));
    const QString previous = QDir::currentPath();
    // The working folder is switched only while the screen opens, since the pictures are read
    // then.
    QDir::setCurrent(folder);
    ArrangementScreen* s = openScreen(Arrangement::Four);
    QDir::setCurrent(previous);
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << shownTitles().toStdString();
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" 2002 c"));
    EXPECT_EQ(s->picIcon()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
    for (const ShapeWidget* w : s->shape1())
        EXPECT_EQ(w->backColor(), 255);
    for (const ShapeWidget* w : s->shape2())
        EXPECT_EQ(w->backColor(), 65280);
    EXPECT_EQ(markerColors(s), std::vector<int64_t>(4, 255));
    // Everything else still from the string table.
    EXPECT_EQ(s->labKoordinaten(0)->toolTip(), platform::loadResString(409));
    EXPECT_EQ(s->grid()->textMatrix(0, 1), platform::loadResString(516));
    closeAllForms();

    // The roller-shoe screens too; the one pair's idle marker takes colour 703.
    for (const auto& [arrangement, idle] : {std::pair{Arrangement::OnePair, int64_t{65535}},
             std::pair{Arrangement::TwoPairs, int64_t{255}}}) {
        customerEdition();
        QDir::setCurrent(folder);
        s = openScreen(arrangement);
        QDir::setCurrent(previous);
        EXPECT_EQ(s->windowTitle(), QStringLiteral(" 2002 c"));
        for (const ShapeWidget* w : s->shape1())
            EXPECT_EQ(w->backColor(), 255);
        for (const ShapeWidget* w : s->shape2())
            EXPECT_EQ(w->backColor(), 65280);
        EXPECT_EQ(markerColors(s), std::vector<int64_t>(static_cast<size_t>(arrangementInfo(arrangement).markerCount), idle));
        EXPECT_EQ(s->labUebSchr()->text(), platform::loadResString(101) + QStringLiteral("\n")
                + platform::loadResString(arrangementInfo(arrangement).titleText));
        closeAllForms();
    }

    // Without the customer's pictures: one message, and the rest of the layout is still done.
    customerEdition();
    platform::MessageBox::clearShown();
    // An empty folder has no CusPic, so there is one critical message, yet caption, colours and
    // texts are still set.
    QDir::setCurrent(testutil::tempDir());
    s = openScreen(Arrangement::TwoOnTwo);
    QDir::setCurrent(previous);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, QStringLiteral("sSetLayout!"));
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    EXPECT_EQ(s->windowTitle(), QStringLiteral(" 2002 c"));
    EXPECT_TRUE(s->picIcon()->pixmap().isNull());
    EXPECT_TRUE(s->labUebSchr()->text().startsWith(platform::loadResString(101) + QLatin1Char('\n')));
    EXPECT_EQ(s->grid()->textMatrix(0, 1), platform::loadResString(516));
    for (const ShapeWidget* w : s->shape1())
        EXPECT_EQ(w->backColor(), 255);
    EXPECT_EQ(s->toolbarButton(QStringLiteral("Weiter"))->toolTip(), platform::loadResString(412));
    EXPECT_FALSE(s->toolbarButton(QStringLiteral("Weiter"))->icon().isNull());
    // The screen still works.
    s->tbN()->setText(QStringLiteral("100"));
    EXPECT_TRUE(s->isVisible());
}

// ------------------------------------------------------------------ window behaviour

TEST_F(ScreenTest, TheWindowKeepsItsDesignSize)
{
    // A resize request is undone, while minimising still works.
    ArrangementScreen* s = openScreen(Arrangement::One);
    const QSize design = s->size();
    EXPECT_EQ(s->designSize(), design);
    s->resize(design + QSize(200, 100));
    QApplication::processEvents();
    EXPECT_EQ(s->size(), design);
    s->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(s->isMinimized());
}

TEST_F(ScreenTest, ClosingTheWindowGoesBackToTheStartScreen)
{
    // Closing the window acts like Back: the form unloads, the distances return to 0 and one start
    // screen opens.
    ArrangementScreen* s = openScreen(Arrangement::TwoOnTwo);
    gsngDistM = 10.0f;
    gsngDistN = 20.0f;
    s->close();
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmZKaZDSch")), nullptr);
    EXPECT_EQ(gsngDistM, 0.0f);
    EXPECT_EQ(gsngDistN, 0.0f);
    int starts = 0;
    for (platform::Form* f : platform::loadedForms())
        starts += f->name() == QLatin1String("FrmStart");
    EXPECT_EQ(starts, 1);
}

TEST_F(ScreenTest, ToolbarBackIsTheBackOfTheMenu)
{
    ArrangementScreen* s = openScreen(Arrangement::Four);
    gsngDistN = 20.0f;
    s->toolbarButton(QStringLiteral("Zurück"))->trigger();
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmVKaZDSch")), nullptr);
    EXPECT_EQ(gsngDistN, 0.0f);
    int starts = 0;
    for (platform::Form* f : platform::loadedForms())
        starts += f->name() == QLatin1String("FrmStart");
    EXPECT_EQ(starts, 1);
}

TEST_F(ScreenTest, ExitEndsTheProgramWithoutUnloading)
{
    ArrangementScreen* s = openScreen(Arrangement::Four);
    gsngDistM = 10.0f;
    // Exit throws ProgramEnded and leaves the form loaded and the distances as they were; no start
    // screen opens.
    EXPECT_THROW(s->MenüBeenden_Click(), platform::ProgramEnded);
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(gsngDistM, 10.0f);
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmStart")), nullptr);
}

TEST_F(ScreenTest, HelpOpensTheHelpDocument)
{
    // The opener records each URL instead of opening it; the toolbar key and the menu entry each
    // add one, and the lower-case key adds none.
    std::vector<QUrl> opened;
    platform::setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    ArrangementScreen* s = openScreen(Arrangement::One);
    s->toolbarButton(QStringLiteral("Inhalt"))->trigger();
    s->menuAction(QStringLiteral("MenüInhalt"))->trigger();
    s->Toolbar1_ButtonClick(QStringLiteral("inhalt"));  // keys compare exactly: nothing happens
    ASSERT_EQ(opened.size(), 2u) << shownTitles().toStdString();
    for (const QUrl& url : opened)
        EXPECT_TRUE(url.toLocalFile().endsWith(QStringLiteral("Help/AnlYX.pdf"))) << url.toString().toStdString();
}

// ------------------------------------------------------------------ double clicks

namespace {

// A double click as the window system delivers it to the window under the
// mouse: press, release, press, double click, release. The click handler runs
// at the first release; the rest still reaches the same window afterwards.
void doubleClick(QWidget* w)
{
    // The event goes to the top-level window's handle at the widget's centre in window
    // coordinates, so it reaches the widget only through the window's own routing.
    QWidget* top = w->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}

// Counts loaded forms of this name, to catch a second copy opened by the second click.
int loadedCount(const QString& name)
{
    int n = 0;
    for (platform::Form* f : platform::loadedForms())
        n += f->name() == name;
    return n;
}

} // namespace

// Each click acts at the first release; the later press and release must not act again on whatever
// window appeared meanwhile. ProgramEnded is caught so that an unexpected end is reported with the
// messages shown.
TEST_F(ScreenTest, DoubleClicksThatLeaveAWindowActOnce)
{
    testutil::LocaleGuard english(QLocale::English);
    try {
        // The start screen's picture opens one screen, not two.
        showStartScreen();
        auto* start = qobject_cast<FrmStart*>(platform::findLoadedForm(QStringLiteral("FrmStart")));
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
        doubleClick(start->PicButton[3]);
        EXPECT_EQ(loadedCount(QStringLiteral("FrmZRoEESch")), 1);
        auto* screen = qobject_cast<ArrangementScreen*>(platform::findLoadedForm(QStringLiteral("FrmZRoEESch")));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        screen->tbM()->setText(QStringLiteral("250"));
        screen->tbN()->setText(QStringLiteral("180"));

        // OK of the load input dialog writes one load row.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<DialogEingabe*>(platform::findLoadedForm(QStringLiteral("DialogEingabe")));
            if (!d)
                return;
            QTest::keyClicks(d->tbKrfXYZ(0), QStringLiteral("1000"));
            QTest::keyClicks(d->tbKrfXYZ(1), QStringLiteral("-150"));
            // OK closes the dialog at the first release; the grid must still gain only one row.
            doubleClick(d->cmdOK());
        });
        QTest::mouseClick(screen->labKoordinaten(4), Qt::LeftButton);
        EXPECT_EQ(loadedCount(QStringLiteral("DialogEingabe")), 0);
        EXPECT_EQ(screen->grid()->rows(), 2);
        // The untyped boxes reach the grid as 0.
        EXPECT_EQ(gridRow(screen, 1), (QStringList{"- Z", "1000", "-150", "0", "0"}));

        // Next opens one evaluation over the hidden screen.
        doubleClick(screen->toolbar1()->widgetForAction(screen->toolbarButton(QStringLiteral("Weiter"))));
        // Next hides the screen at the first release, so the rest of the double click must not
        // open a second evaluation.
        EXPECT_EQ(loadedCount(QStringLiteral("FrmAuswertung")), 1);
        auto* evaluation = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
        ASSERT_NE(evaluation, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(evaluation));
        EXPECT_FALSE(screen->isVisible());

        // Back from the evaluation, then Back to one start screen.
        doubleClick(evaluation->Toolbar1->widgetForAction(evaluation->toolbarButton(QString::fromUtf8("Zurück"))));
        EXPECT_EQ(loadedCount(QStringLiteral("FrmAuswertung")), 0);
        ASSERT_TRUE(screen->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        doubleClick(screen->toolbar1()->widgetForAction(screen->toolbarButton(QString::fromUtf8("Zurück"))));
        EXPECT_EQ(loadedCount(QStringLiteral("FrmZRoEESch")), 0);
        EXPECT_EQ(loadedCount(QStringLiteral("FrmStart")), 1);
    } catch (const platform::ProgramEnded&) {
        ADD_FAILURE() << "the program ended: " << shownTitles().toStdString();
    }
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << shownTitles().toStdString();
}
