// Two cassettes on two double rails: four positions on the lever base
// L = (a1 + a2) / 2 of the size, the moved lever x', the doubled position
// loads and the halved display.
#include <gtest/gtest.h>

#include "arrangements/calc_distribution.h"
#include "arrangements/loadcalc.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "mirror.h"
#include "testutil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr auto kTwoOnTwo = Arrangement::TwoOnTwo;

// One size served from memory as the special series (no table sets).
void useOneSize(const QString& a1, const QString& a2, const QString& h1)
{
    gintTblAnz = 0;
    gintSonder = 1;
    // a1 and a2 go in the third and fourth slots and h1 in the seventh. b1 is fixed at 40.
    gstrSonderGeo = {"YXS", "12", a1, a2, "40", "0", h1, "0", "4", "YT12", "YU12", "20", "0"};
}

LoadRow load(const char* dir, const char* force, const char* x, const char* y, const char* z)
{
    return {dir, force, x, y, z};
}

struct Split {
    std::vector<float> sums;  // V1..V4, H1..H4
    std::array<float, 5> values;
};
// m is passed as 0 because this arrangement uses only the rail distance n. Indices 0..3 of the
// sums are V1..V4 and 4..7 are H1..H4.
Split split(float n, const std::vector<LoadRow>& rows)
{
    sBerDat(1, 0, gintTblAnz);
    auto d = cassette::makeDistribution(kTwoOnTwo, 0.0f, n);
    d->beginSet(1);
    std::vector<cassette::RowCache> cache(rows.size());
    cassette::distributeSet(*d, rows, cache, 1);
    return {d->partialSums(1), d->result(1)};
}

class TwoOnTwo : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        // a1 = 40 and a2 = 60 give L = (40 + 60) / 2 = 50. The shift (a2 - a1) / 4 = 5 moves x
        // toward zero, so x = 0 becomes x' = -5.
        useOneSize("40", "60", "10");
    }
    void TearDown() override { testutil::resetAll(); }
};

struct Case {
    const char* what;
    std::vector<LoadRow> rows;
    std::vector<float> sums;  // V1..V4, H1..H4; empty: not stated
    std::array<const char*, 4> labels;  // LabFo(1)..LabFo(4)
    std::array<bool, 4> marked;
};

// n = 100, a1 = 40, a2 = 60 (L = 50, x moved by 5 toward zero), h1 = 10, 1000 N.
TEST_F(TwoOnTwo, WorkedCases)
{
    // Vertical sums of one - Z load add to the force once, for example 20 + 80 + 180 + 720 = 1000.
    // The position loads derived from them are then doubled.
    const std::vector<Case> cases = {
        {"- Z at the centre (x' = -5, zone C)", {load("- Z", "1000", "0", "0", "0")},
            {250, 250, 250, 250, 0, 0, 0, 0}, {"250 N", "250 N", "250 N", "250 N"}, {true, true, true, true}},
        {"Z + at the centre", {load("Z +", "1000", "0", "0", "0")},
            {-250, -250, -250, -250, 0, 0, 0, 0}, {"250 N", "250 N", "250 N", "250 N"}, {true, true, true, true}},
        {"- Z zone C q4 takes the unmoved x", {load("- Z", "1000", "20", "30", "0")},
            {20, 80, 180, 720, 0, 0, 0, 0}, {"20 N", "80 N", "180 N", "720 N"}, {false, false, false, true}},
        {"- Z with x' on the edge", {load("- Z", "1000", "-30", "0", "0")},
            {550, 550, -50, -50, 0, 0, 0, 0}, {"550 N", "550 N", "50 N", "50 N"}, {true, true, false, false}},
        {"- Z zone D q3", {load("- Z", "1000", "40", "0", "0")},
            {-100, -100, 600, 600, 0, 0, 0, 0}, {"100 N", "100 N", "600 N", "600 N"}, {false, false, true, true}},
        {"- Z zone A q2", {load("- Z", "1000", "-100", "100", "0")},
            {-250, 3600, -1300, -1050, 0, 0, 0, 0}, {"250 N", "3600 N", "1300 N", "1050 N"},
            {false, true, false, false}},
        {"- Z zone A q1", {load("- Z", "1000", "-100", "-100", "0")},
            {3600, -250, -1050, -1300, 0, 0, 0, 0}, {"3600 N", "250 N", "1050 N", "1300 N"},
            {true, false, false, false}},
        {"Y + at the centre", {load("Y +", "1000", "0", "0", "0")},
            {-50, 50, -50, 50, 250, 250, 250, 250}, {"300 N", "300 N", "300 N", "300 N"}, {true, true, true, true}},
        {"- Y at the centre", {load("- Y", "1000", "0", "0", "0")},
            {-50, 50, -50, 50, 250, 250, 250, 250}, {"300 N", "300 N", "300 N", "300 N"}, {true, true, true, true}},
        {"X + at the centre", {load("X +", "1000", "0", "0", "0")},
            {-100, -100, 100, 100, 0, 0, 0, 0}, {"100 N", "100 N", "100 N", "100 N"}, {true, true, true, true}},
        {"X + at Y 20", {load("X +", "1000", "0", "20", "0")},
            {-100, -100, 100, 100, 200, 200, -200, -200}, {"300 N", "300 N", "300 N", "300 N"},
            {true, true, true, true}},
        {"Z + and - Z cancel",
            {load("Z +", "1000", "-100", "100", "0"), load("- Z", "1000", "-100", "100", "0")},
            {0, 0, 0, 0, 0, 0, 0, 0}, {"0 N", "0 N", "0 N", "0 N"}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        // m is left empty. For this arrangement the run completes with gsngDistM at 0 and n = 100.
        const CalcRun run = calculateLoads(kTwoOnTwo, "", "100", c.rows);
        ASSERT_EQ(run.status, CalcRun::Completed) << c.what;
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << c.what;
        ASSERT_EQ(run.loads.size(), 1u) << c.what;
        EXPECT_EQ(gsngDistM, 0.0f);
        EXPECT_EQ(gsngDistN, 100.0f);

        const std::vector<float> sums = split(100.0f, c.rows).sums;
        for (size_t k = 0; k < 8; ++k)
            EXPECT_EQ(sums[k], c.sums[k]) << c.what << (k < 4 ? " V" : " H") << k % 4 + 1;
        // Position loads are held doubled: Pk = (|Vk| + |Hk|) * 2.
        float largest = 0.0f;
        for (size_t k = 0; k < 4; ++k) {
            // For example, Y + at the centre gives V = -50 and H = 250, so (50 + 250) * 2 = 600 is
            // stored and shown halved as 300 N.
            const float expected = (std::fabs(c.sums[k]) + std::fabs(c.sums[4 + k])) * 2.0f;
            EXPECT_EQ(run.loads[0][k], expected) << c.what << " P" << k + 1;
            largest = std::max(largest, expected);
        }
        EXPECT_EQ(run.loads[0][4], largest) << c.what;
        EXPECT_EQ(gstrResults(1, 2), platform::strSng(largest)) << c.what;

        const LoadDisplay shown = showSerieLoads(kTwoOnTwo, run.loads[0]);
        // Label 0 stays unset. Positions 1..4 use labels 1..4, while their markers use indices
        // 0..3.
        EXPECT_FALSE(shown.labelSet[0]) << c.what;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_TRUE(shown.labelSet[k + 1]) << c.what;
            EXPECT_EQ(shown.labels[k + 1], QString::fromLatin1(c.labels[k])) << c.what << " LabFo" << k + 1;
            EXPECT_EQ(shown.marked[k], c.marked[k]) << c.what << " ShpMaxBel" << k;
        }
    }
}

TEST_F(TwoOnTwo, CentreLoadGivesTheDoubledValueAsResultText)
{
    const CalcRun run = calculateLoads(kTwoOnTwo, "", "100", {load("- Z", "1000", "0", "0", "0")});
    ASSERT_EQ(run.status, CalcRun::Completed);
    // Each sum of 250 is held doubled as 500, and the result text shows that doubled value, not
    // the halved display.
    EXPECT_EQ(run.loads[0], (std::array<float, 5>{500, 500, 500, 500, 500}));
    EXPECT_EQ(gstrResults(1, 2), "500");
}

// Dimensions that are no binary fractions: a2 - a1 is a Single difference
// before it is quartered, so a load at the cassette end (x = a2 / 2) lies just
// beyond L/2 after the move and falls into zone D, where the end positions
// take the load alone. Formed in double, x' lands on the edge and zone C gives
// about 1435 N instead.
TEST_F(TwoOnTwo, LoadAtTheCassetteEndWithInexactDimensions)
{
    const struct {
        const char* a1;
        const char* a2;
        const char* x;
        const char* minusX;
    } cases[] = {
        {"1.1", "15.8", "7.9", "-7.9"},
        {"10.2", "54.4", "27.2", "-27.2"},
        {"0.3", "7.9", "3.95", "-3.95"},
        {"0.6", "31.7", "15.85", "-15.85"},
    };
    // In every case x = a2 / 2 is the cassette end. Positions 3 and 4 then carry about 1000 each
    // (500 N shown), and positions 1 and 2 carry nearly nothing.
    for (const auto& c : cases) {
        useOneSize(c.a1, c.a2, "10");
        const QString what = QStringLiteral("a1 %1, a2 %2").arg(c.a1, c.a2);
        const CalcRun right = calculateLoads(kTwoOnTwo, "", "100", {load("- Z", "1000", c.x, "0", "0")});
        ASSERT_EQ(right.status, CalcRun::Completed) << qPrintable(what);
        const std::array<float, 5>& p = right.loads[0];
        EXPECT_NEAR(p[4], 1000.0, 0.01) << qPrintable(what);
        EXPECT_NEAR(p[2], 1000.0, 0.01) << qPrintable(what);
        EXPECT_NEAR(p[3], 1000.0, 0.01) << qPrintable(what);
        EXPECT_LT(p[0], 0.01f) << qPrintable(what);
        EXPECT_LT(p[1], 0.01f) << qPrintable(what);
        const LoadDisplay shown = showSerieLoads(kTwoOnTwo, p);
        EXPECT_EQ(shown.labels[1], "0 N") << qPrintable(what);
        EXPECT_EQ(shown.labels[3], "500 N") << qPrintable(what);
        EXPECT_EQ(shown.labels[4], "500 N") << qPrintable(what);

        // The other end of the cassettes: the mirror image.
        const CalcRun left = calculateLoads(kTwoOnTwo, "", "100", {load("- Z", "1000", c.minusX, "0", "0")});
        ASSERT_EQ(left.status, CalcRun::Completed) << qPrintable(what);
        EXPECT_EQ(left.loads[0][0], p[2]) << qPrintable(what);
        EXPECT_EQ(left.loads[0][1], p[3]) << qPrintable(what);
        EXPECT_EQ(left.loads[0][4], p[4]) << qPrintable(what);
    }
}

TEST_F(TwoOnTwo, RailDistanceIsRoundedHalvesToEven)
{
    testutil::LocaleGuard german(QLocale::German);
    const struct {
        const char* text;
        float value;
        const char* shown;
    } cases[] = {{"100,5", 100.0f, "100"}, {"101,5", 102.0f, "102"}, {"99,7", 100.0f, "100"}};
    for (const auto& c : cases) {
        // gsngDistM is preset to 7 to show that the run clears it. n is rounded half to even:
        // 100,5 gives 100, 101,5 gives 102 and 99,7 gives 100. The box is rewritten with the
        // rounded value.
        gsngDistM = 7.0f;
        const CalcRun run = calculateLoads(kTwoOnTwo, "", c.text, {load("- Z", "1000", "0", "0", "0")});
        EXPECT_EQ(run.status, CalcRun::Completed) << c.text;
        EXPECT_EQ(gsngDistN, c.value) << c.text;
        EXPECT_EQ(run.tbN, QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(gsngDistM, 0.0f) << c.text;
    }
}

// A size whose lever base is not above 0: every share with L gives 0, those
// with n alone still count.
TEST_F(TwoOnTwo, LeverBaseNotAboveZeroKeepsOnlyTheRailShares)
{
    // a1 = a2 = 0 gives L = 0.
    useOneSize("0", "0", "10");
    // At y = 80 only the -150 shares on V1 and V3 remain, and every share built with L is 0.
    const Split z = split(100.0f, {load("- Z", "1000", "0", "80", "0")});  // zone A/B: only S8y
    EXPECT_EQ(z.sums, (std::vector<float>{-150, 0, -150, 0, 0, 0, 0, 0}));
    // These V sums equal those of the worked centre Y + case, but the H shares of 250 need L and
    // drop out.
    const Split y = split(100.0f, {load("Y +", "1000", "0", "0", "0")});  // R only
    EXPECT_EQ(y.sums, (std::vector<float>{-50, 50, -50, 50, 0, 0, 0, 0}));
}

TEST_F(TwoOnTwo, MirroredLoadsSwapThePositions)
{
    // With the shift of 5 toward zero, x = ±30 lands on ±L/2 = ±25, ±25 moves inside to ±20, and
    // ±120 lies outside.
    const std::vector<float> xs = {-120, -30, -25, -12, 7, 12, 25, 30, 120};
    const std::vector<float> ys = {-90, -50, -30, -10, 10, 30, 50, 90};
    testutil::expectMirroredLoadsSwapSupports(
        [&](const char* dir, const QString& x, const QString& y) {
            return split(100.0f, {{dir, "1000", x, y, "25"}}).values;
        },
        xs, ys);
}

TEST_F(TwoOnTwo, SharesBalanceTheLoad)
{
    // Unlike two cassettes on one rail, the four V sums of one - Z load add up to the force
    // itself, not twice it.
    for (float x = -80.0f; x <= 80.0f; x += 5.0f) {
        for (float y = -120.0f; y <= 120.0f; y += 15.0f) {
            const QString xs = platform::strSng(x), ys = platform::strSng(y);
            const std::vector<float> s = split(100.0f, {{"- Z", "1000", xs, ys, "0"}}).sums;
            EXPECT_NEAR(double(s[0]) + s[1] + s[2] + s[3], 1000.0, 1e-3) << x << " " << y;
            const std::vector<float> c = split(100.0f, {{"- Z", "1000", xs, ys, "0"}, {"Z +", "1000", xs, ys, "0"}}).sums;
            EXPECT_EQ(c, std::vector<float>(8, 0.0f)) << x << " " << y;
            // Loads along and across the rails act through moments; a lateral
            // load's lateral shares carry the whole force.
            const std::vector<float> sx = split(100.0f, {{"X +", "1000", xs, ys, "30"}}).sums;
            // Along-rail loads produce only balancing moment shares, so both the V group and the H
            // group sum to exactly 0.
            EXPECT_EQ(double(sx[0]) + sx[1] + sx[2] + sx[3], 0.0) << x << " " << y;
            EXPECT_EQ(double(sx[4]) + sx[5] + sx[6] + sx[7], 0.0) << x << " " << y;
            const std::vector<float> sy = split(100.0f, {{"Y +", "1000", xs, ys, "30"}}).sums;
            EXPECT_EQ(double(sy[0]) + sy[1] + sy[2] + sy[3], 0.0) << x << " " << y;
            // The sign of the lateral total is not checked, only its size.
            EXPECT_NEAR(std::fabs(double(sy[4]) + sy[5] + sy[6] + sy[7]), 1000.0, 1e-3) << x << " " << y;
            // Opposite X or Y directions are expected to give identical sums at every grid point.
            EXPECT_EQ(split(100.0f, {{"X +", "700", xs, ys, "15"}}).sums, split(100.0f, {{"- X", "700", xs, ys, "15"}}).sums);
            EXPECT_EQ(split(100.0f, {{"Y +", "700", xs, ys, "15"}}).sums, split(100.0f, {{"- Y", "700", xs, ys, "15"}}).sums);
        }
    }
}

} // namespace
