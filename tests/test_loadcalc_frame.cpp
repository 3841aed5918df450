// The calculate handler's frame: distance boxes, the two input checks, the
// walk over the table sets and the special series, the results table, and the
// error handler.
#include <gtest/gtest.h>

#include "arrangements/loadcalc.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/globals.h"
#include "testutil.h"

#include <vector>

namespace {

LoadRow load(const char* dir, const char* force, const char* x, const char* y, const char* z)
{
    return {dir, force, x, y, z};
}

const std::vector<LoadRow> kCentreLoad = {load("- Z", "1000", "0", "0", "0")};

// Two table sets of six sizes each: set 1 series "YXA" with rails "YTA",
// set 2 series "YXB" with rails "YTB"; set 3 has no common size.
const char* kFixtureSql = R"(
CREATE TABLE Einstellung (Beschr TEXT, Wert TEXT);
CREATE TABLE SerA (Serie TEXT, Gr INTEGER, a1 REAL, a2 REAL, AnzR INTEGER);
CREATE TABLE DopA (Serie TEXT, Gr INTEGER, b1 REAL, h1 REAL, B REAL);
CREATE TABLE EinA (Serie TEXT, Gr INTEGER, b2 REAL, h2 REAL, B REAL);
CREATE TABLE SerB (Serie TEXT, Gr INTEGER, a1 REAL, a2 REAL, AnzR INTEGER);
CREATE TABLE DopB (Serie TEXT, Gr INTEGER, b1 REAL, h1 REAL, B REAL);
CREATE TABLE EinB (Serie TEXT, Gr INTEGER, b2 REAL, h2 REAL, B REAL);
CREATE TABLE SerC (Serie TEXT, Gr INTEGER, a1 REAL, a2 REAL, AnzR INTEGER);
INSERT INTO SerA VALUES ('YXA',45,70,110,6),('YXA',12,20,30,4),('YXA',15,25,40,4),('YXA',20,30,50,4),('YXA',25,40,60,4),('YXA',35,50,80,6);
INSERT INTO DopA VALUES ('YTA',12,20,8,14),('YTA',15,25,10,18),('YTA',20,30,12,22),('YTA',25,40,14,30),('YTA',35,50,18,40),('YTA',45,60,22,50);
INSERT INTO EinA VALUES ('YUA',12,5,5,5),('YUA',15,5,5,5),('YUA',20,5,5,5),('YUA',25,5,5,5),('YUA',35,5,5,5),('YUA',45,5,5,5);
INSERT INTO SerB VALUES ('YXB',12,22,32,4),('YXB',15,27,42,4),('YXB',20,32,52,4),('YXB',25,42,62,4),('YXB',35,52,82,6),('YXB',45,72,112,6);
INSERT INTO DopB VALUES ('YTB',12,21,9,15),('YTB',15,26,11,19),('YTB',20,31,13,23),('YTB',25,41,15,31),('YTB',35,51,19,41),('YTB',45,61,23,51);
INSERT INTO EinB VALUES ('YUB',12,5,5,5),('YUB',15,5,5,5),('YUB',20,5,5,5),('YUB',25,5,5,5),('YUB',35,5,5,5),('YUB',45,5,5,5);
INSERT INTO SerC VALUES ('YXC',99,1,1,4);
)";

class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        m_folder = platform::programFolder();
        useSpecialSeriesOnly();
        // A previous result that a failed calculation must leave alone.
        m_previous = StrTable(1, 1, 0, 3);
        m_previous(1, 0) = "old";
        m_previous(1, 1) = "12";
        m_previous(1, 2) = "1";
        m_previous(1, 3) = "YT";
        gstrResults = m_previous;
    }
    void TearDown() override
    {
        platform::setProgramFolder(m_folder);
        testutil::resetAll();
    }

    static void useSpecialSeriesOnly()
    {
        gintTblAnz = 0;
        gintSonder = 1;
        gstrSonderGeo = {"SON", "20", "40", "60", "40", "10", "10", "12", "4", "YTS", "YUS", "20", "25"};
    }
    void useFixtureDb(int16_t sets, const std::array<QString, 3>& names)
    {
        const QString dir = testutil::tempDir();
        ASSERT_TRUE(testutil::makeDb(dir + "/DBYX.db", QString::fromLatin1(kFixtureSql)));
        platform::setProgramFolder(dir);
        gintTblAnz = sets;
        gintSonder = 0;
        gstrTblNam = names;
    }
    void expectResultsUnchanged(const char* what) { EXPECT_TRUE(gstrResults == m_previous) << what; }

    QString m_folder;
    StrTable m_previous;
};

struct EmptyDistanceCase {
    Arrangement arrangement;
    const char* tbM;
    const char* tbN;
    int text;
    const char* shownM;
    const char* shownN;
};

TEST_F(Frame, MissingDistanceStopsWithTheScreensMessage)
{
    const std::vector<EmptyDistanceCase> cases = {
        {Arrangement::Four, "", "100", 321, "0", "100"},
        {Arrangement::Four, "200", "", 321, "200", "0"},
        {Arrangement::Four, "-200", "100", 321, "-200", "100"},
        {Arrangement::TwoOnTwo, "", "", 319, "", "0"},
        {Arrangement::TwoOnOne, "", "", 320, "0", ""},
        // One pair of roller shoes: the box keeps what was typed, also a value that rounds to 0.
        {Arrangement::OnePair, "", "", 319, "", "0"},
        {Arrangement::OnePair, "", "0.4", 319, "", "0.4"},
        {Arrangement::OnePair, "", "-5", 319, "", "-5"},
        {Arrangement::TwoPairs, "", "100", 313, "0", "100"},
        {Arrangement::TwoPairs, "200", "", 313, "200", "0"},
        {Arrangement::TwoPairs, "0.4", "100.4", 313, "0", "100"},
    };
    for (const EmptyDistanceCase& c : cases) {
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(c.arrangement, c.tbM, c.tbN, kCentreLoad);
        EXPECT_EQ(run.status, CalcRun::InputCheckFailed) << c.text;
        EXPECT_EQ(run.tbM, QString::fromLatin1(c.shownM)) << c.text;
        EXPECT_EQ(run.tbN, QString::fromLatin1(c.shownN)) << c.text;
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << c.text;
        const platform::ShownMessage& msg = platform::MessageBox::shown()[0];
        EXPECT_EQ(msg.text, platform::loadResString(c.text));
        EXPECT_EQ(msg.title, platform::loadResString(314));
        EXPECT_EQ(msg.style, 272);
        EXPECT_TRUE(run.loads.empty());
        expectResultsUnchanged("distance check");
    }
}

TEST_F(Frame, TheCheckMessagesReadAsTheUserSeesThem)
{
    testutil::BuildGuard german(platform::Build::German);
    calculateLoads(Arrangement::Four, "", "100", kCentreLoad);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "Abbruch der Berechnung");
}

TEST_F(Frame, DistancesAreRoundedHalvesToEven)
{
    testutil::LocaleGuard german(QLocale::German);
    const struct {
        Arrangement arrangement;
        const char* m;
        const char* n;
        float distM, distN;
        const char* shownM;
        const char* shownN;
    } cases[] = {
        {Arrangement::Four, "250,5", "100", 250.0f, 100.0f, "250", "100"},
        {Arrangement::Four, "251,5", "99,5", 252.0f, 100.0f, "252", "100"},
        {Arrangement::Four, " 300 ", "80,49", 300.0f, 80.0f, "300", "80"},
        // One pair of roller shoes: the box keeps the typed text; n is rounded
        // as read, without a Single in between (2,50000001 is above the half).
        {Arrangement::OnePair, "", "12,5", 0.0f, 12.0f, "", "12,5"},
        {Arrangement::OnePair, "", "13,5", 0.0f, 14.0f, "", "13,5"},
        {Arrangement::OnePair, "", "2,50000001", 0.0f, 3.0f, "", "2,50000001"},
        // Two pairs: the boxes show the whole numbers; m goes through a Single first.
        {Arrangement::TwoPairs, "12,5", "13,5", 12.0f, 14.0f, "12", "14"},
        {Arrangement::TwoPairs, "2,50000001", "2,50000001", 2.0f, 3.0f, "2", "3"},
    };
    for (const auto& c : cases) {
        const CalcRun run = calculateLoads(c.arrangement, c.m, c.n, kCentreLoad);
        EXPECT_EQ(run.status, CalcRun::Completed) << c.m;
        EXPECT_EQ(gsngDistM, c.distM) << c.m;
        EXPECT_EQ(gsngDistN, c.distN) << c.n;
        EXPECT_EQ(run.tbM, QString::fromLatin1(c.shownM)) << c.m;
        EXPECT_EQ(run.tbN, QString::fromLatin1(c.shownN)) << c.n;
    }
}

TEST_F(Frame, FirstLoadRowMustBeComplete)
{
    const std::vector<LoadRow> cases = {
        load("- Z", "", "0", "0", "0"), load("- Z", "1000", "", "0", "0"),
        load("- Z", "1000", "0", "", "0"), load("- Z", "1000", "0", "0", ""),
    };
    for (const LoadRow& row : cases) {
        platform::MessageBox::clearShown();
        gsngDistM = gsngDistN = 0.0f;
        const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", {row});
        EXPECT_EQ(run.status, CalcRun::InputCheckFailed);
        // The distances were taken before the load check.
        EXPECT_EQ(gsngDistM, 200.0f);
        EXPECT_EQ(gsngDistN, 100.0f);
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(315));
        EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(314));
        EXPECT_EQ(platform::MessageBox::shown()[0].style, 272);
        expectResultsUnchanged("load check");
    }
    // Its direction is not checked: an empty direction adds nothing.
    platform::MessageBox::clearShown();
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", {load("", "1000", "0", "0", "0")});
    EXPECT_EQ(run.status, CalcRun::Completed);
    EXPECT_EQ(run.loads.at(0), (std::array<float, 5>{0, 0, 0, 0, 0}));
}

struct ErrorCase {
    const char* what;
    Arrangement arrangement;
    const char* tbM;
    const char* tbN;
    std::vector<LoadRow> rows;
    const char* description;
};

// Run-time errors: the error's description under title 316, status
// RuntimeError (so the screen does not go on), results left as they were.
TEST_F(Frame, RuntimeErrorsLeaveTheResultsAlone)
{
    const std::vector<ErrorCase> cases = {
        {"gap in row 2", Arrangement::Four, "200", "100",
            {load("- Z", "1000", "0", "0", "0"), load("- Z", "1000", "0", "", "0")}, "Type mismatch"},
        {"force is no number", Arrangement::TwoOnOne, "200", "",
            {load("- Z", "1000 N", "0", "0", "0")}, "Type mismatch"},
        {"grouping is not a decimal separator", Arrangement::Four, "200", "100",
            {load("- Z", "12,5", "0", "0", "0")}, "Type mismatch"},
        {"distance with grouping", Arrangement::TwoOnTwo, "", "12,5", kCentreLoad, "Type mismatch"},
        {"distance beyond Single", Arrangement::Four, "1e39", "100", kCentreLoad, "Overflow"},
        {"rail distance beyond Single, rounded as read", Arrangement::OnePair, "", "1e39", kCentreLoad, "Overflow"},
        {"rail distance beyond Single, two pairs", Arrangement::TwoPairs, "200", "1e39", kCentreLoad, "Overflow"},
        {"no load row at all", Arrangement::One, "", "", {}, "Subscript out of range"},
    };
    for (const ErrorCase& c : cases) {
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(c.arrangement, c.tbM, c.tbN, c.rows);
        EXPECT_EQ(run.status, CalcRun::RuntimeError) << c.what;
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << c.what;
        const platform::ShownMessage& msg = platform::MessageBox::shown()[0];
        EXPECT_EQ(msg.text, QString::fromLatin1(c.description)) << c.what;
        EXPECT_EQ(msg.title, platform::loadResString(316)) << c.what;
        EXPECT_EQ(msg.style, 16) << c.what;
        EXPECT_TRUE(run.loads.empty()) << c.what;
        EXPECT_TRUE(run.menuCaptions.empty()) << c.what;
        expectResultsUnchanged(c.what);
    }
}

// Load sums beyond the Single range: the run-time error Overflow under title
// 316 on every arrangement; no infinity reaches the results or the display.
TEST_F(Frame, SumsBeyondTheSingleRangeAreAnOverflow)
{
    const std::vector<LoadRow> huge(4, load("- Z", "3E+38", "10", "-20", "0"));
    const struct {
        Arrangement arrangement;
        const char* tbM;
        const char* tbN;
    } cases[] = {
        {Arrangement::Four, "200", "100"},
        {Arrangement::TwoOnTwo, "", "100"},
        {Arrangement::TwoOnOne, "200", ""},
        {Arrangement::One, "", ""},
        {Arrangement::OnePair, "", "100"},
        {Arrangement::TwoPairs, "200", "100"},
    };
    for (const auto& c : cases) {
        const QString what = arrangementInfo(c.arrangement).formName;
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(c.arrangement, c.tbM, c.tbN, huge);
        EXPECT_EQ(run.status, CalcRun::RuntimeError) << qPrintable(what);
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << qPrintable(what);
        EXPECT_EQ(platform::MessageBox::shown()[0].text, "Overflow") << qPrintable(what);
        EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316)) << qPrintable(what);
        EXPECT_TRUE(run.loads.empty()) << qPrintable(what);
        expectResultsUnchanged(qPrintable(what));

        // One row of the same force stays in range and is calculated.
        platform::MessageBox::clearShown();
        const CalcRun one = calculateLoads(c.arrangement, c.tbM, c.tbN, {load("Z +", "1E+30", "10", "-20", "0")});
        EXPECT_EQ(one.status, CalcRun::Completed) << qPrintable(what);
        gstrResults = m_previous;
    }
}

// A lever height that takes z' beyond the Single range is an overflow too,
// whatever the direction of the load.
TEST_F(Frame, LeverBeyondTheSingleRangeIsAnOverflow)
{
    // The cassettes' lever height is h1, the roller shoes' h2.
    const struct {
        Arrangement arrangement;
        int field;
    } cases[] = {{Arrangement::Four, Geo::h1}, {Arrangement::OnePair, Geo::h2}, {Arrangement::TwoPairs, Geo::h2}};
    for (const auto& c : cases) {
        useSpecialSeriesOnly();
        gstrSonderGeo[c.field] = "3E+38";
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(c.arrangement, "200", "100", {load("- Z", "1000", "0", "0", "3E+38")});
        EXPECT_EQ(run.status, CalcRun::RuntimeError) << c.field;
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        EXPECT_EQ(platform::MessageBox::shown()[0].text, "Overflow");
        expectResultsUnchanged("z' beyond Single");
    }
}

// Every sum is rounded to Single after each addition, so the first addition
// that leaves the range is the error, not a later one: a load that overflows
// a sum before a row whose force is no number reports Overflow, the same rows
// the other way round report Type mismatch.
TEST_F(Frame, TheFirstErrorInRowOrderIsReported)
{
    const LoadRow notANumber = load("- Z", "abc", "0", "0", "0");
    // The special series: a1 40, a2 60, b1 40, b2 10, h1 10, h2 12, AnzR 4, B 20, bI 25.
    const struct {
        Arrangement arrangement;
        const char* tbM;
        const char* tbN;
        std::vector<LoadRow> overflowing;  // the last of these rows takes a sum beyond the Single range
    } cases[] = {
        // V1 of the cassette at the corner takes the whole force twice.
        {Arrangement::Four, "200", "100", {load("- Z", "3E+38", "-100", "-50", "0"), load("- Z", "3E+38", "-100", "-50", "0")}},
        // L = 50: the position at the corner (x' = -20 inside) takes the whole force twice.
        {Arrangement::TwoOnTwo, "", "100", {load("- Z", "3E+38", "-25", "-50", "0"), load("- Z", "3E+38", "-25", "-50", "0")}},
        // Twice the lateral share 2.25E+38 of a load beyond the cassettes.
        {Arrangement::TwoOnOne, "200", "", {load("Y +", "3E+38", "200", "0", "0")}},
        // The moment term F * x * k2 = 1000 * 3E+37 * 0.04 of MyZ.
        {Arrangement::One, "", "", {load("Z +", "1000", "3E+37", "0", "0")}},
        {Arrangement::OnePair, "", "100", {load("Z +", "1000", "3E+37", "0", "0")}},
        // Twice the lever-rule share of the shoe at the corner (nb = 120).
        {Arrangement::TwoPairs, "200", "100", {load("- Z", "3E+38", "-100", "-60", "0")}},
    };
    for (const auto& c : cases) {
        const QString form = arrangementInfo(c.arrangement).formName;
        std::vector<LoadRow> overflowFirst = c.overflowing;
        overflowFirst.push_back(notANumber);
        std::vector<LoadRow> mismatchFirst = {notANumber};
        mismatchFirst.insert(mismatchFirst.end(), c.overflowing.begin(), c.overflowing.end());
        for (const auto& [rows, expected] : {std::pair{overflowFirst, "Overflow"}, std::pair{mismatchFirst, "Type mismatch"}}) {
            platform::MessageBox::clearShown();
            const CalcRun run = calculateLoads(c.arrangement, c.tbM, c.tbN, rows);
            EXPECT_EQ(run.status, CalcRun::RuntimeError) << qPrintable(form) << " " << expected;
            ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << qPrintable(form) << " " << expected;
            EXPECT_EQ(platform::MessageBox::shown()[0].text, QString::fromLatin1(expected)) << qPrintable(form);
            EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316)) << qPrintable(form);
            expectResultsUnchanged(qPrintable(form));
        }
        // Where the second row overflows, the first alone is in range: the row
        // after it is the first error.
        if (c.overflowing.size() > 1) {
            platform::MessageBox::clearShown();
            calculateLoads(c.arrangement, c.tbM, c.tbN, {c.overflowing.front(), notANumber});
            ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << qPrintable(form);
            EXPECT_EQ(platform::MessageBox::shown()[0].text, "Type mismatch") << qPrintable(form);
        }
    }
}

// Singles formed from the geometry of a size (b2 of the special series or a
// database row has no length limit) are held to the Single range like every
// sum: beyond it the calculation stops with Overflow instead of going on with
// an infinite distance that silently drops a term.
TEST_F(Frame, SizeGeometryBeyondTheSingleRangeIsAnOverflow)
{
    const struct {
        const char* what;
        Arrangement arrangement;
        int field;
        const char* value;
        LoadRow row;
    } cases[] = {
        // nb = 2 * b2 + n.
        {"two pairs, nb, Z load", Arrangement::TwoPairs, Geo::b2, "2E+38", load("- Z", "1000", "0", "0", "0")},
        {"two pairs, nb, Y load", Arrangement::TwoPairs, Geo::b2, "2E+38", load("Y +", "1000", "50", "0", "30")},
        {"two pairs, nb, negative b2", Arrangement::TwoPairs, Geo::b2, "-2E+38", load("X +", "1000", "0", "0", "0")},
        // x' = x + (a2 - a1) / 4 for a load at x < 0 (a1 3E+38, a2 1: the shift is -7.5E+37).
        {"two on two, x'", Arrangement::TwoOnTwo, Geo::a1, "3E+38", load("Y +", "1000", "-3E+38", "0", "0")},
        // L = (a1 + a2) / 2: the sum a1 + a2 already leaves the range.
        {"two on two, L", Arrangement::TwoOnTwo, Geo::a2, "3E+38", load("Y +", "1000", "0", "0", "0")},
    };
    for (const auto& c : cases) {
        useSpecialSeriesOnly();
        if (c.arrangement == Arrangement::TwoOnTwo && c.field == Geo::a1)
            gstrSonderGeo[Geo::a2] = "1";
        if (c.field == Geo::a2)
            gstrSonderGeo[Geo::a1] = "1E+38";
        gstrSonderGeo[c.field] = QString::fromLatin1(c.value);
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(c.arrangement, "200", "100", {c.row});
        EXPECT_EQ(run.status, CalcRun::RuntimeError) << c.what;
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << c.what;
        EXPECT_EQ(platform::MessageBox::shown()[0].text, "Overflow") << c.what;
        EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316)) << c.what;
        EXPECT_TRUE(run.loads.empty()) << c.what;
        expectResultsUnchanged(c.what);
    }
}

TEST_F(Frame, ErrorInTheSecondBoxKeepsWhatTheFirstWrote)
{
    gsngDistN = 55.0f;
    const CalcRun run = calculateLoads(Arrangement::Four, "250.5", "abc", kCentreLoad);
    EXPECT_EQ(run.status, CalcRun::RuntimeError);
    EXPECT_EQ(gsngDistM, 250.0f);
    EXPECT_EQ(run.tbM, "250");
    EXPECT_EQ(gsngDistN, 55.0f);
    EXPECT_EQ(run.tbN, "abc");
}

TEST_F(Frame, ForceCountsWithoutItsSign)
{
    const CalcRun minus = calculateLoads(Arrangement::Four, "200", "100", {load("- Z", "-500", "-160", "-60", "0")});
    const CalcRun plus = calculateLoads(Arrangement::Four, "200", "100", {load("- Z", "500", "-160", "-60", "0")});
    ASSERT_EQ(minus.status, CalcRun::Completed);
    ASSERT_EQ(plus.status, CalcRun::Completed);
    EXPECT_EQ(minus.loads, plus.loads);
    EXPECT_EQ(minus.loads[0][0], 715.0f);
}

TEST_F(Frame, DirectionTextMustMatchExactly)
{
    const std::vector<LoadRow> other = {load("- Z", "1000", "-160", "-60", "0")};
    const CalcRun reference = calculateLoads(Arrangement::Four, "200", "100", other);
    for (const char* dir : {"z +", "Z+", " Z +", "+ Z", "x +", "- y"}) {
        std::vector<LoadRow> rows = other;
        rows.push_back(load(dir, "1000", "0", "0", "0"));
        const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", rows);
        ASSERT_EQ(run.status, CalcRun::Completed) << dir;
        EXPECT_EQ(run.loads, reference.loads) << dir;
        const CalcRun alone = calculateLoads(Arrangement::Four, "200", "100", {load(dir, "1000", "0", "0", "0")});
        EXPECT_EQ(alone.loads.at(0), (std::array<float, 5>{0, 0, 0, 0, 0})) << dir;
    }
}

TEST_F(Frame, GermanNumbersAreReadWithTheComma)
{
    testutil::LocaleGuard german(QLocale::German);
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", {load("- Z", "1000,5", "-12,5", "7,25", "0,5")});
    ASSERT_EQ(run.status, CalcRun::Completed);
    testutil::LocaleGuard english(QLocale::English);
    const CalcRun same = calculateLoads(Arrangement::Four, "200", "100", {load("- Z", "1000.5", "-12.5", "7.25", "0.5")});
    ASSERT_EQ(same.status, CalcRun::Completed);
    EXPECT_EQ(run.loads, same.loads);
}

TEST_F(Frame, NoDataSetAtAllIsAnError)
{
    gintTblAnz = 0;
    gintSonder = 0;
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", kCentreLoad);
    EXPECT_EQ(run.status, CalcRun::RuntimeError);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(316));
    expectResultsUnchanged("no data set");
}

TEST_F(Frame, BadSizeFieldIsAnError)
{
    gstrSonderGeo[Geo::h1] = "zehn";
    EXPECT_EQ(calculateLoads(Arrangement::Four, "200", "100", kCentreLoad).status, CalcRun::RuntimeError);
    expectResultsUnchanged("bad h1");
    // A special series that was never filled has only empty fields.
    gstrSonderGeo.clear();
    EXPECT_EQ(calculateLoads(Arrangement::Four, "200", "100", kCentreLoad).status, CalcRun::RuntimeError);
    expectResultsUnchanged("empty special series");
}

TEST_F(Frame, TableSetsThenTheSpecialSeries)
{
    useFixtureDb(2, {"SerA/SerB/", "DopA/DopB/", "EinA/EinB/"});
    gintSonder = 1;
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", kCentreLoad);
    ASSERT_EQ(run.status, CalcRun::Completed);
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    ASSERT_EQ(gstrResults.rowLo(), 1);
    ASSERT_EQ(gstrResults.rowHi(), 13);
    ASSERT_EQ(gstrResults.colLo(), 0);
    ASSERT_EQ(gstrResults.colHi(), 3);
    ASSERT_EQ(run.loads.size(), 13u);
    ASSERT_EQ(run.menuCaptions.size(), 13);
    const char* sizes[] = {"12", "15", "20", "25", "35", "45"};
    for (int j = 1; j <= 12; ++j) {
        const bool first = j <= 6;
        EXPECT_EQ(gstrResults(j, 0), first ? "YXA" : "YXB") << j;
        EXPECT_EQ(gstrResults(j, 1), sizes[(j - 1) % 6]) << j;
        EXPECT_EQ(gstrResults(j, 2), "250") << j;
        EXPECT_EQ(gstrResults(j, 3), first ? "YTA" : "YTB") << j;
        EXPECT_EQ(run.menuCaptions[j - 1], QString(first ? "YTA " : "YTB ") + sizes[(j - 1) % 6]) << j;
    }
    EXPECT_EQ(gstrResults(13, 0), "SON");
    EXPECT_EQ(gstrResults(13, 1), "20");
    EXPECT_EQ(gstrResults(13, 3), "YTS");
    EXPECT_EQ(run.menuCaptions[12], "YTS 20");
}

// The lever height h1 of every size is added to Z: a lateral load gives each
// size its own moment.
TEST_F(Frame, EachSizeUsesItsOwnLeverHeight)
{
    useFixtureDb(1, {"SerA/", "DopA/", "EinA/"});
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", {load("Y +", "1000", "0", "0", "2")});
    ASSERT_EQ(run.status, CalcRun::Completed);
    const float h1[] = {8, 10, 12, 14, 18, 22};
    ASSERT_EQ(run.loads.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const float R = (h1[i] + 2.0f) * 1000.0f / 200.0f;
        EXPECT_EQ(run.loads[i][0], R + 250.0f) << i;
        EXPECT_EQ(gstrResults(static_cast<int>(i) + 1, 2), platform::strSng(R + 250.0f)) << i;
    }
}

TEST_F(Frame, SetWithoutCommonSizeAddsNothing)
{
    useFixtureDb(2, {"SerC/SerA/", "DopA/DopA/", "EinA/EinA/"});
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", kCentreLoad);
    ASSERT_EQ(run.status, CalcRun::Completed);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "sBerDat!");
    ASSERT_EQ(gstrResults.rowHi(), 6);
    EXPECT_EQ(gstrResults(1, 0), "YXA");
}

TEST_F(Frame, FewerThanFourResultsStillComplete)
{
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", kCentreLoad);
    EXPECT_EQ(run.status, CalcRun::Completed);
    EXPECT_EQ(run.loads.size(), 1u);
    EXPECT_EQ(gstrResults.rowHi(), 1);
    EXPECT_EQ(gstrResults(1, 0), "SON");
}

TEST_F(Frame, SecondCalculationReplacesTheResults)
{
    useFixtureDb(1, {"SerA/", "DopA/", "EinA/"});
    const CalcRun first = calculateLoads(Arrangement::Four, "200", "100", {load("- Z", "1000", "-160", "-60", "0")});
    ASSERT_EQ(first.status, CalcRun::Completed);
    EXPECT_EQ(gstrResults(1, 2), "1430");
    const CalcRun second = calculateLoads(Arrangement::Four, "400", "100", {load("- Z", "1000", "-160", "-60", "0")});
    ASSERT_EQ(second.status, CalcRun::Completed);
    EXPECT_EQ(gsngDistM, 400.0f);
    EXPECT_EQ(gstrResults.rowHi(), 6);
    EXPECT_EQ(gstrResults(1, 2), "990");
    EXPECT_EQ(second.menuCaptions, first.menuCaptions);
}

} // namespace
