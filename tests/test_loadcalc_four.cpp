// Four cassettes on two double rails: the split of Z, Y and X loads over the
// cassettes, the cassette loads, the largest, and the result display.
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

constexpr auto kFour = Arrangement::Four;

// One size served from memory as the special series (no table sets).
void useOneSize(const QString& h1)
{
    gintTblAnz = 0;
    gintSonder = 1;
    gstrSonderGeo = {"YXS", "12", "30", "50", "40", "0", h1, "0", "4", "YT12", "YU12", "20", "0"};
}

LoadRow load(const char* dir, const char* force, const char* x, const char* y, const char* z)
{
    return {dir, force, x, y, z};
}

// The partial sums V1..V4, H1..H4 of the one size for these rows, with the
// distances the last calculation left in gsngDistM and gsngDistN.
std::vector<float> partialSums(const std::vector<LoadRow>& rows)
{
    sBerDat(1, 0, gintTblAnz);
    auto d = cassette::makeDistribution(kFour, gsngDistM, gsngDistN);
    d->beginSet(1);
    std::vector<cassette::RowCache> cache(rows.size());
    cassette::distributeSet(*d, rows, cache, 1);
    return d->partialSums(1);
}

std::array<float, 5> carriageValues(float m, float n, const std::vector<LoadRow>& rows)
{
    sBerDat(1, 0, gintTblAnz);
    auto d = cassette::makeDistribution(kFour, m, n);
    d->beginSet(1);
    std::vector<cassette::RowCache> cache(rows.size());
    cassette::distributeSet(*d, rows, cache, 1);
    return d->result(1);
}

class Four : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        useOneSize("10");
    }
    void TearDown() override { testutil::resetAll(); }
};

struct Case {
    const char* what;
    std::vector<LoadRow> rows;
    std::vector<float> sums;  // V1..V4, H1..H4; empty: not stated
    std::array<float, 4> loads;
    std::array<const char*, 4> labels;
    std::array<bool, 4> marked;
    const char* resultText;
};

// m = 200, n = 100, h1 = 10, 1000 N unless said otherwise.
TEST_F(Four, WorkedCases)
{
    const std::vector<Case> cases = {
        {"- Z at the centre", {load("- Z", "1000", "0", "0", "0")},
            {250, 250, 250, 250, 0, 0, 0, 0}, {250, 250, 250, 250},
            {"250 N", "250 N", "250 N", "250 N"}, {true, true, true, true}, "250"},
        {"Z + at the centre", {load("Z +", "1000", "0", "0", "0")},
            {-250, -250, -250, -250, 0, 0, 0, 0}, {250, 250, 250, 250},
            {"250 N", "250 N", "250 N", "250 N"}, {true, true, true, true}, "250"},
        {"- Z on cassette 1", {load("- Z", "1000", "-100", "-50", "0")},
            {}, {1000, 0, 0, 0}, {"1000 N", "0 N", "0 N", "0 N"}, {true, false, false, false}, "1000"},
        {"- Z zone A q1", {load("- Z", "1000", "-160", "-60", "0")},
            {1430, -50, -165, -215, 0, 0, 0, 0}, {1430, 50, 165, 215},
            {"1430 N", "50 N", "165 N", "215 N"}, {true, false, false, false}, "1430"},
        {"- Z zone B q2", {load("- Z", "1000", "-40", "80", "0")},
            {}, {150, 910, 150, 390}, {"150 N", "910 N", "150 N", "390 N"}, {false, true, false, false}, "910"},
        {"- Z zone D q3", {load("- Z", "1000", "150", "-20", "0")},
            {}, {125, 125, 875, 375}, {"125 N", "125 N", "875 N", "375 N"}, {false, false, true, false}, "875"},
        {"Z + and - Z cancel",
            {load("Z +", "1000", "-160", "-60", "0"), load("- Z", "1000", "-160", "-60", "0")},
            {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, {"0 N", "0 N", "0 N", "0 N"},
            {true, true, true, true}, "0"},
        {"Y + at the centre", {load("Y +", "1000", "0", "0", "0")},
            {-50, 50, -50, 50, 250, 250, 250, 250}, {300, 300, 300, 300},
            {"300 N", "300 N", "300 N", "300 N"}, {true, true, true, true}, "300"},
        {"Y + and - Y add", {load("Y +", "1000", "0", "0", "0"), load("- Y", "1000", "0", "0", "0")},
            {-100, 100, -100, 100, 500, 500, 500, 500}, {600, 600, 600, 600},
            {"600 N", "600 N", "600 N", "600 N"}, {true, true, true, true}, "600"},
        {"Y + off centre", {load("Y +", "1000", "50", "-20", "30")},
            {-200, 200, -200, 200, 125, 125, 375, 375}, {325, 325, 575, 575},
            {"325 N", "325 N", "575 N", "575 N"}, {false, false, true, true}, "575"},
        {"X + at the centre", {load("X +", "1000", "0", "0", "0")},
            {-25, -25, 25, 25, 0, 0, 0, 0}, {25, 25, 25, 25},
            {"25 N", "25 N", "25 N", "25 N"}, {true, true, true, true}, "25"},
        {"X + off centre", {load("X +", "1000", "-50", "20", "30")},
            {-100, -100, 100, 100, 50, 50, -50, -50}, {150, 150, 150, 150},
            {"150 N", "150 N", "150 N", "150 N"}, {true, true, true, true}, "150"},
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(kFour, "200", "100", c.rows);
        ASSERT_EQ(run.status, CalcRun::Completed) << c.what;
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << c.what;
        ASSERT_EQ(run.loads.size(), 1u) << c.what;
        float largest = c.loads[0];
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(run.loads[0][k], c.loads[k]) << c.what << " P" << k + 1;
            largest = std::max(largest, c.loads[k]);
        }
        EXPECT_EQ(run.loads[0][4], largest) << c.what;
        EXPECT_EQ(gstrResults(1, 2), QString::fromLatin1(c.resultText)) << c.what;

        const LoadDisplay shown = showSerieLoads(kFour, run.loads[0]);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_TRUE(shown.labelSet[k]) << c.what;
            EXPECT_EQ(shown.labels[k], QString::fromLatin1(c.labels[k])) << c.what << " LabFo" << k;
            EXPECT_EQ(shown.marked[k], c.marked[k]) << c.what << " ShpMaxBel" << k;
        }
        EXPECT_FALSE(shown.labelSet[4]) << c.what;

        if (!c.sums.empty()) {
            const std::vector<float> sums = partialSums(c.rows);
            ASSERT_EQ(sums.size(), 8u);
            for (size_t k = 0; k < 8; ++k)
                EXPECT_EQ(sums[k], c.sums[k]) << c.what << (k < 4 ? " V" : " H") << k % 4 + 1;
        }
    }
}

// A point inside the rectangle mirrored across the Y axis puts its load on the
// cassettes across (1 <-> 3, 2 <-> 4); mirrored across the X axis on the
// cassettes beside (1 <-> 2, 3 <-> 4). Checked for every direction, zone and
// quadrant on a grid that includes the edges.
TEST_F(Four, MirroredLoadsSwapTheCassettes)
{
    const float m = 200.0f, n = 100.0f;
    const std::vector<float> xs = {-180, -100, -70, -25, 25, 70, 100, 180};
    const std::vector<float> ys = {-90, -50, -30, -10, 10, 30, 50, 90};
    testutil::expectMirroredLoadsSwapSupports(
        [&](const char* dir, const QString& x, const QString& y) {
            return carriageValues(m, n, {{dir, "1000", x, y, "25"}});
        },
        xs, ys);
}

// The vertical shares of one vertical load add up to its force, wherever it stands.
TEST_F(Four, VerticalSharesAddUpToTheForce)
{
    gsngDistM = 200.0f;
    gsngDistN = 100.0f;
    for (float x = -250.0f; x <= 250.0f; x += 25.0f) {
        for (float y = -120.0f; y <= 120.0f; y += 15.0f) {
            const std::vector<float> s =
                partialSums({{"- Z", "1000", platform::strSng(x), platform::strSng(y), "0"}});
            EXPECT_NEAR(double(s[0]) + s[1] + s[2] + s[3], 1000.0, 1e-3) << x << " " << y;
            const std::vector<float> c = partialSums({{"- Z", "1000", platform::strSng(x), platform::strSng(y), "0"},
                {"Z +", "1000", platform::strSng(x), platform::strSng(y), "0"}});
            for (size_t k = 0; k < 8; ++k)
                EXPECT_EQ(c[k], 0.0f) << x << " " << y;
        }
    }
}

// A load along the rails acts only through moments: its vertical and its
// lateral shares each add up to nothing. A lateral load's vertical shares add
// up to nothing and its lateral shares carry the whole force.
TEST_F(Four, HorizontalLoadsBalance)
{
    gsngDistM = 200.0f;
    gsngDistN = 100.0f;
    for (float x = -250.0f; x <= 250.0f; x += 25.0f) {
        for (float y = -120.0f; y <= 120.0f; y += 15.0f) {
            const QString xs = platform::strSng(x), ys = platform::strSng(y);
            const std::vector<float> sx = partialSums({{"X +", "1000", xs, ys, "30"}});
            EXPECT_EQ(double(sx[0]) + sx[1] + sx[2] + sx[3], 0.0) << x << " " << y;
            EXPECT_EQ(double(sx[4]) + sx[5] + sx[6] + sx[7], 0.0) << x << " " << y;
            const std::vector<float> sy = partialSums({{"Y +", "1000", xs, ys, "30"}});
            EXPECT_EQ(double(sy[0]) + sy[1] + sy[2] + sy[3], 0.0) << x << " " << y;
            EXPECT_NEAR(std::fabs(double(sy[4]) + sy[5] + sy[6] + sy[7]), 1000.0, 1e-3) << x << " " << y;
        }
    }
}

// "X +" and "- X" (and "Y +" and "- Y") load the cassettes alike.
TEST_F(Four, OppositeHorizontalDirectionsGiveTheSameShares)
{
    gsngDistM = 200.0f;
    gsngDistN = 100.0f;
    for (float x : {-150.0f, -30.0f, 0.0f, 60.0f, 130.0f}) {
        for (float y : {-80.0f, -10.0f, 0.0f, 40.0f, 70.0f}) {
            const QString xs = platform::strSng(x), ys = platform::strSng(y);
            EXPECT_EQ(partialSums({{"X +", "700", xs, ys, "15"}}), partialSums({{"- X", "700", xs, ys, "15"}}));
            EXPECT_EQ(partialSums({{"Y +", "700", xs, ys, "15"}}), partialSums({{"- Y", "700", xs, ys, "15"}}));
        }
    }
}

} // namespace
