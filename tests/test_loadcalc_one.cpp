// One cassette on one double rail: force and moment sums weighted with the
// load factors k1 and k2 of each size, the load of the size and the display.
#include <gtest/gtest.h>

#include "arrangements/calc_distribution.h"
#include "arrangements/loadcalc.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "testutil.h"

#include <array>
#include <vector>

namespace {

constexpr auto kOne = Arrangement::One;

// One size served from memory as the special series (no table sets).
void useOneSize(const QString& B, const QString& a1, const QString& a2, const QString& anzR, const QString& h1)
{
    gintTblAnz = 0;
    gintSonder = 1;
    gstrSonderGeo = {"YXS", "12", a1, a2, "40", "0", h1, "0", anzR, "YT12", "YU12", B, "0"};
}

LoadRow load(const char* dir, const char* force, const char* x, const char* y, const char* z)
{
    return {dir, force, x, y, z};
}

// SFy, SFz, MxZ, MxY, MyZ, MyX, MzY, MzX of the one size.
std::vector<float> partialSums(const std::vector<LoadRow>& rows)
{
    // One RowCache per load row, all for set 1; partialSums(1) returns the eight sums of that set
    // before they are weighted into a load, so these tests can check each direction on its own.
    sBerDat(1, 0, gintTblAnz);
    auto d = cassette::makeDistribution(kOne, 0.0f, 0.0f);
    d->beginSet(1);
    std::vector<cassette::RowCache> cache(rows.size());
    cassette::distributeSet(*d, rows, cache, 1);
    return d->partialSums(1);
}

class One : public ::testing::Test {
protected:
    // Each test starts from reset globals and the one special size B 20, a1 30, a2 50, AnzR 4, h1
    // 15, which the worked numbers below depend on.
    void SetUp() override
    {
        testutil::resetAll();
        m_folder = platform::programFolder();
        useOneSize("20", "30", "50", "4", "15");  // k1 = 0.1, k2 = 0.05
    }
    void TearDown() override
    {
        // The program folder is restored because the factor message test points it at a temporary
        // database folder.
        platform::setProgramFolder(m_folder);
        testutil::resetAll();
    }
    QString m_folder;
};

struct Case {
    const char* what;
    std::vector<LoadRow> rows;
    std::array<float, 5> values;  // Mx, My, Mz, S, P
    // Display texts in label order: the load P in N, then |Mx|, |My| and |Mz| in Nm, so a negative
    // moment shows without its sign.
    std::array<const char*, 4> labels;
};

TEST_F(One, WorkedCases)
{
    // In every case here P equals S plus |Mx|, |My| and |Mz|; for example, Z + 1000 at x 40 and y
    // 10 gives |Mx| 1000 (1000 × 10 × k1 0.1), |My| 2000 (1000 × 40 × k2 0.05) and S 1000, so P is
    // 4000.
    const std::vector<Case> cases = {
        {"Z + at Y 10", {load("Z +", "1000", "0", "10", "0")}, {1000, 0, 0, 1000, 2000},
            {"2000 N", "1000 Nm", "0 Nm", "0 Nm"}},
        {"- Z at Y 10", {load("- Z", "1000", "0", "10", "0")}, {-1000, 0, 0, 1000, 2000},
            {"2000 N", "1000 Nm", "0 Nm", "0 Nm"}},
        {"X + at the origin: z' from h1 alone", {load("X +", "500", "0", "0", "0")}, {0, 375, 0, 0, 375},
            {"375 N", "0 Nm", "375 Nm", "0 Nm"}},
        {"Y + off centre", {load("Y +", "200", "20", "0", "5")}, {-400, 0, -200, 200, 800},
            {"800 N", "400 Nm", "0 Nm", "200 Nm"}},
        {"Z + at X 40, Y -10", {load("Z +", "1000", "40", "-10", "0")}, {-1000, -2000, 0, 1000, 4000},
            {"4000 N", "1000 Nm", "2000 Nm", "0 Nm"}},
        {"- X mirrors X +", {load("- X", "500", "0", "0", "0")}, {0, -375, 0, 0, 375},
            {"375 N", "0 Nm", "375 Nm", "0 Nm"}},
        {"wrong case adds nothing", {load("z +", "1000", "40", "-10", "0")}, {0, 0, 0, 0, 0},
            {"0 N", "0 Nm", "0 Nm", "0 Nm"}},
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        // The two empty strings are the text box arguments; with this arrangement they raise no
        // message.
        const CalcRun run = calculateLoads(kOne, "", "", c.rows);
        ASSERT_EQ(run.status, CalcRun::Completed) << c.what;
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << c.what;
        ASSERT_EQ(run.loads.size(), 1u) << c.what;
        EXPECT_EQ(run.loads[0], c.values) << c.what;
        // The load P is also written as text into gstrResults(1, 2), formatted by strSng.
        EXPECT_EQ(gstrResults(1, 2), platform::strSng(c.values[4])) << c.what;
        const LoadDisplay shown = showSerieLoads(kOne, run.loads[0]);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_TRUE(shown.labelSet[k]) << c.what;
            EXPECT_EQ(shown.labels[k], QString::fromLatin1(c.labels[k])) << c.what << " LabFo" << k;
        }
        // Only four labels are set; the fifth stays untouched for this arrangement.
        EXPECT_FALSE(shown.labelSet[4]);
        // The one marker is lit for every result, also one whose load is 0.
        EXPECT_EQ(shown.marked, (std::array<bool, 4>{true, false, false, false})) << c.what;
    }
}

TEST_F(One, PartialSumsOfEachDirection)
{
    // Z + gives SFz -1000 and MxZ 1000 from y 10; the sign of SFz is opposite to the direction
    // name.
    EXPECT_EQ(partialSums({load("Z +", "1000", "0", "10", "0")}),
        (std::vector<float>{0, -1000, 1000, 0, 0, 0, 0, 0}));
    // Y + at x 20, z 5 gives MxY -400, which fits a lever of z 5 plus h1 15 times 200 times k1
    // 0.1, and MzY -200 from x 20 times 200 times k2 0.05.
    EXPECT_EQ(partialSums({load("Y +", "200", "20", "0", "5")}),
        (std::vector<float>{-200, 0, 0, -400, 0, 0, -200, 0}));
    // X + at y 10 gives MyX 375 from the lever h1 15 times 500 times k2 0.05, and MzX 250 from y
    // 10 times 500 times k2.
    EXPECT_EQ(partialSums({load("X +", "500", "0", "10", "0")}),
        (std::vector<float>{0, 0, 0, 0, 0, 375, 0, 250}));
}

TEST_F(One, OppositeLoadsCancel)
{
    // The two rows push the same force at the same point in opposite directions, so every sum
    // should cancel.
    const CalcRun run = calculateLoads(kOne, "", "",
        {load("Z +", "1000", "0", "10", "0"), load("- Z", "1000", "0", "10", "0")});
    ASSERT_EQ(run.status, CalcRun::Completed);
    // The Single sums may keep a residue of k1 = 0.1 not being exact.
    EXPECT_NEAR(run.loads[0][4], 0.0f, 1e-4);
    const LoadDisplay shown = showSerieLoads(kOne, run.loads[0]);
    EXPECT_EQ(shown.labels[0], "0 N");
    EXPECT_EQ(shown.labels[1], "0 Nm");
    EXPECT_EQ(shown.labels[2], "0 Nm");
    EXPECT_EQ(shown.labels[3], "0 Nm");
    for (const char* dir : {"X", "Y", "Z"}) {
        const QString plus = QString::fromLatin1(dir) + " +", minus = "- " + QString::fromLatin1(dir);
        // Each direction is checked with an off-centre point, so all eight partial sums, not only
        // the force sums, must cancel.
        const std::vector<float> s = partialSums({{plus, "750", "35", "-25", "12"}, {minus, "750", "35", "-25", "12"}});
        for (float v : s)
            EXPECT_NEAR(v, 0.0f, 1e-3) << dir;
    }
}

struct FactorCase {
    const char* what;
    const char* B;
    const char* anzR;
    std::vector<LoadRow> rows;
    float load;
    float mx;
};

TEST_F(One, LoadFactorsOfTheSize)
{
    // With B 30, Mx is 10000 × 100 × 0.0667 = 66700 and P is 10000 + 66700 = 76700; with AnzR 6,
    // |My| is 1000 × 40 × 0.075 = 3000, so P is 1000 + 1000 + 3000 = 5000.
    const std::vector<FactorCase> cases = {
        {"B = 30: k1 = 0.0667", "30", "4", {load("Z +", "10000", "0", "100", "0")}, 76700, 66700},
        {"AnzR = 3: k2 = 0 without a message", "20", "3", {load("Z +", "1000", "40", "10", "0")}, 2000, 1000},
        {"AnzR = 4", "20", "4", {load("Z +", "1000", "40", "10", "0")}, 4000, 1000},
        {"AnzR = 6: k2 = 0.075", "20", "6", {load("Z +", "1000", "40", "10", "0")}, 5000, 1000},
    };
    for (const FactorCase& c : cases) {
        platform::MessageBox::clearShown();
        // Each case replaces the size from SetUp before its calculation.
        useOneSize(c.B, "30", "50", c.anzR, "15");
        const CalcRun run = calculateLoads(kOne, "", "", c.rows);
        ASSERT_EQ(run.status, CalcRun::Completed) << c.what;
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << c.what;
        EXPECT_EQ(run.loads[0][4], c.load) << c.what;
        EXPECT_EQ(run.loads[0][0], c.mx) << c.what;
    }
}

// A size without B or a1 gets k1 or k2 = 0 and the calculation goes on; each
// message is shown once per calculation, not once per load row and size.
TEST_F(One, FactorMessagesAppearOncePerCalculation)
{
    const QString dir = testutil::tempDir();
    // Size 12 has a1 0 and B 0, size 15 has both, and size 20 has a1 0 and B 0 again, so two sizes
    // would raise each factor message.
    const QString sql = QStringLiteral(
        "CREATE TABLE YXA (Serie TEXT, Gr INTEGER, a1 REAL, a2 REAL, AnzR INTEGER);"
        "CREATE TABLE YTB (Serie TEXT, Gr INTEGER, b1 REAL, h1 REAL, B REAL);"
        "CREATE TABLE YUC (Serie TEXT, Gr INTEGER, b2 REAL, h2 REAL, B REAL);"
        "INSERT INTO YXA VALUES ('YX', 12, 0, 50, 4), ('YX', 15, 30, 50, 4), ('YX', 20, 0, 60, 4);"
        "INSERT INTO YTB VALUES ('YT', 12, 40, 15, 0), ('YT', 15, 40, 15, 20), ('YT', 20, 40, 15, 0);"
        "INSERT INTO YUC VALUES ('YU', 12, 10, 5, 8), ('YU', 15, 10, 5, 8), ('YU', 20, 10, 5, 8);");
    ASSERT_TRUE(testutil::makeDb(dir + "/DBYX.db", sql));
    platform::setProgramFolder(dir);
    gintTblAnz = 1;
    gintSonder = 1;  // the special series: B = 20, a1 = 30, a2 = 50 (no message)
    // One table set names the three tables, each name ending in a slash.
    gstrTblNam = {"YXA/", "YTB/", "YUC/"};

    const std::vector<LoadRow> rows = {load("Z +", "1000", "40", "10", "0"), load("Y +", "200", "20", "0", "5"),
        load("X +", "500", "0", "10", "0")};
    const CalcRun run = calculateLoads(kOne, "", "", rows);
    ASSERT_EQ(run.status, CalcRun::Completed);
    const auto& shown = platform::MessageBox::shown();
    // Three rows and two sizes missing their factors still give only the k1 message and the k2
    // message, each once.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Error gfsngK1!");
    EXPECT_EQ(shown[0].style, 16);
    EXPECT_EQ(shown[1].text, "Error gfsngK2!");
    // Three table sizes plus the special series give four loads; the special series comes last.
    ASSERT_EQ(run.loads.size(), 4u);
    // Size 12: k1 = 0 and k2 = 0, so only the force sums count.
    EXPECT_EQ(run.loads[0], (std::array<float, 5>{0, 0, 0, 1200, 1200}));
    // Size 15 and the special series have both factors.
    const std::array<float, 5> full = {1000 - 400, -2000 + 375, -200 + 250, 1200, 1200 + 600 + 1625 + 50};
    EXPECT_EQ(run.loads[1], full);
    EXPECT_EQ(run.loads[3], full);

    // The next calculation shows them again, once.
    platform::MessageBox::clearShown();
    calculateLoads(kOne, "", "", rows);
    EXPECT_EQ(platform::MessageBox::shown().size(), 2u);
}

TEST_F(One, DistancesAreSetToZeroAndBoxesIgnored)
{
    // Non-zero distances before the calculation show that this arrangement resets them.
    gsngDistM = 200.0f;
    gsngDistN = 100.0f;
    const CalcRun run = calculateLoads(kOne, "abc", "x", {load("Z +", "1000", "0", "10", "0")});
    EXPECT_EQ(run.status, CalcRun::Completed);
    EXPECT_EQ(gsngDistM, 0.0f);
    EXPECT_EQ(gsngDistN, 0.0f);
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(One, NoLoadsIsReportedWithoutDistanceCheck)
{
    gsngDistM = 200.0f;
    // A row with a direction but an empty force counts as no load, and the check fails with
    // resource message 315.
    const CalcRun run = calculateLoads(kOne, "", "", {load("Z +", "", "", "", "")});
    EXPECT_EQ(run.status, CalcRun::InputCheckFailed);
    // The distance is reset even though the input check fails.
    EXPECT_EQ(gsngDistM, 0.0f);
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(315));
}

} // namespace
