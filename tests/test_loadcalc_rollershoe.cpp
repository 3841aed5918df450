// The two roller-shoe arrangements: one pair (force and moment sums with the
// load factors k1 from the rail distance and k2) and two pairs (the lever-rule
// split over four shoes with two load cases), the distances, the results
// table with the rail series of the single rails, and the display rules.
#include <gtest/gtest.h>

#include "arrangements/calc_distribution.h"
#include "arrangements/loadcalc.h"
#include "mirror.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "testutil.h"

#include <array>
#include <vector>

namespace {

LoadRow load(const char* dir, const char* force, const char* x, const char* y, const char* z)
{
    return {dir, force, x, y, z};
}

// One size served from memory as the special series: b2 10, h2 20, bI 10,
// a1 30, a2 50, AnzR 4 (k2 = 0.05); h1 and B are far off so that a wrong
// lever height or load factor shows.
void useOneSize(const char* bI = "10", const char* a1 = "30")
{
    gintTblAnz = 0;
    gintSonder = 1;
    gstrSonderGeo = {"YXS", "20", a1, "50", "40", "10", "99", "20", "4", "YT20", "YU20", "77", bI};
}

// The sixteen sums V1(1..4), V2(1..4), L1(1..4), L2(1..4) of the one size, m 200, n 100.
std::vector<float> twoPairSums(const std::vector<LoadRow>& rows)
{
    sBerDat(1, 0, gintTblAnz);
    auto d = cassette::makeDistribution(Arrangement::TwoPairs, 200.0f, 100.0f);
    d->beginSet(1);
    std::vector<cassette::RowCache> cache(rows.size());
    cassette::distributeSet(*d, rows, cache, 1, arrangementInfo(Arrangement::TwoPairs).leverField);
    return d->partialSums(1);
}

class RollerShoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        m_folder = platform::programFolder();
        useOneSize();
    }
    void TearDown() override
    {
        platform::setProgramFolder(m_folder);
        testutil::resetAll();
    }
    QString m_folder;
};

// ------------------------------------------------------------------ two pairs

struct PairsCase {
    const char* what;
    std::vector<LoadRow> rows;
    std::array<float, 5> loads;  // P(1)..P(4), Pmax
    std::vector<float> sums;     // V1(1..4), V2(1..4), L1(1..4), L2(1..4); empty: not checked
};

// m = 200, n = 100, b2 = 10 (nb = 120), h2 = 20; shoe 1 at (-X, -Y), 2 (-X, +Y), 3 (+X, -Y), 4 (+X, +Y).
TEST_F(RollerShoes, TwoPairsWorkedCases)
{
    using V = std::vector<float>;
    const std::vector<PairsCase> cases = {
        {"- Z at the centre", {load("- Z", "1000", "0", "0", "0")}, {500, 500, 500, 500, 500},
            V{0, 0, 0, 0, 500, 500, 500, 500, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Z + at the centre", {load("Z +", "1000", "0", "0", "0")}, {500, 500, 500, 500, 500},
            V{0, 0, 0, 0, -500, -500, -500, -500, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Z + and - Z at one point cancel", {load("Z +", "1000", "0", "0", "0"), load("- Z", "1000", "0", "0", "0")},
            {0, 0, 0, 0, 0}, V(16, 0.0f)},
        {"X outside, Y inside", {load("- Z", "1000", "-150", "-20", "0")},
            {1666.66663f, 833.333313f, 250, 250, 1666.66663f},
            V{0, 0, -250, -250, 1666.66663f, 833.333313f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"X and Y outside", {load("- Z", "1000", "-150", "-80", "0")},
            {1458.33337f, 1458.33337f, 145.833328f, 229.166672f, 1458.33337f},
            V{0, 0, -145.833328f, -229.166672f, 1458.33337f, 1458.33337f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Y + at the centre", {load("Y +", "1000", "0", "0", "0")},
            {83.3333359f, 583.333313f, 83.3333359f, 583.333313f, 583.333313f},
            V{0, 0, 0, 0, -83.3333359f, -83.3333359f, -83.3333359f, -83.3333359f, 0, -500, 0, -500, 0, -500, 0,
                -500}},
        {"Y + and - Y at one point add", {load("Y +", "1000", "0", "0", "0"), load("- Y", "1000", "0", "0", "0")},
            {166.666672f, 1166.66663f, 166.666672f, 1166.66663f, 1166.66663f}, {}},
        {"Y + with X outside goes to one shoe of each rail", {load("Y +", "1000", "150", "-20", "5")},
            {354.166656f, 104.166664f, 104.166664f, 1354.16663f, 1354.16663f},
            V{0, 0, 0, 0, -104.166664f, -104.166664f, -104.166664f, -104.166664f, -250, 0, 0, -1250, -250, 0, 0,
                -1250}},
        {"X + at the centre: X = 0 counts to the negative side", {load("X +", "1000", "0", "0", "0")},
            {100, 100, 100, 100, 100}, V{0, 0, 100, 100, -100, -100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"X + with Y outside", {load("X +", "1000", "0", "100", "0")}, {100, 600, 600, 100, 600},
            V{0, 0, 100, 100, -100, -100, 0, 0, 0, -500, -500, 0, 0, -500, -500, 0}},
        {"X + with Y inside has no lateral term", {load("X +", "1000", "0", "30", "0")}, {100, 100, 100, 100, 100},
            {}},
        {"|X| = m/2 counts as inside", {load("- Z", "1000", "-100", "-80", "0")},
            {1166.66663f, 1166.66663f, 0, 0, 1166.66663f}, {}},
        {"|X| just beyond m/2", {load("- Z", "1000", "-101", "-80", "0")},
            {1172.5f, 1172.5f, 2.91666675f, 86.25f, 1172.5f}, {}},
        {"|Y| = nb/2 counts as inside", {load("- Z", "1000", "0", "-60", "0")}, {1000, 0, 1000, 0, 1000}, {}},
        {"|Y| just beyond nb/2", {load("- Z", "1000", "0", "-61", "0")},
            {504.166656f, 504.166656f, 504.166656f, 504.166656f, 504.166656f}, {}},
        {"a direction of none of the six adds nothing", {load("z +", "1000", "0", "0", "0")}, {0, 0, 0, 0, 0},
            V(16, 0.0f)},
        {"inexact inputs",
            {load("- Z", "1.1", "15.8", "-1.1", "0"), load("Y +", "15.8", "-1.1", "1.1", "15.8"),
                load("- X", "1.1", "1.1", "70", "-1.1")},
            {10.257144f, 1.90222335f, 9.62530708f, 2.22055984f, 10.257144f},
            V{0.103950001f, 0.103950001f, 0, 0, -1.88524306f, -1.90222335f, -1.81220675f, -1.83555973f,
                -8.37190056f, 0, -7.81309986f, -0.38500002f, -8.37190056f, 0, -7.81309986f, -0.38500002f}},
    };
    testutil::LocaleGuard english(QLocale::English);
    for (const PairsCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(Arrangement::TwoPairs, "200", "100", c.rows);
        ASSERT_EQ(run.status, CalcRun::Completed);
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        ASSERT_EQ(run.loads.size(), 1u);
        EXPECT_EQ(run.loads[0], c.loads);
        EXPECT_EQ(gstrResults(1, 2), platform::strSng(c.loads[4]));
        if (!c.sums.empty()) {
            EXPECT_EQ(twoPairSums(c.rows), c.sums);
        }
    }
}

TEST_F(RollerShoes, TwoPairsResultTextAndRailSeries)
{
    const CalcRun run = calculateLoads(Arrangement::TwoPairs, "200", "100", {load("- Z", "1000", "-150", "-20", "0")});
    ASSERT_EQ(run.status, CalcRun::Completed);
    EXPECT_EQ(gstrResults(1, 0), "YXS");
    EXPECT_EQ(gstrResults(1, 1), "20");
    EXPECT_EQ(gstrResults(1, 2), "1666.667");
    // The single rails' series, not the double rails'.
    EXPECT_EQ(gstrResults(1, 3), "YU20");
    EXPECT_EQ(run.menuCaptions, QStringList{"YU20 20"});
}

TEST_F(RollerShoes, TwoPairsInexactDistances)
{
    testutil::LocaleGuard german(QLocale::German);
    // 15,8 rounds to 16; the loads use the rounded distance.
    const CalcRun run = calculateLoads(Arrangement::TwoPairs, "15,8", "100",
        {load("- Z", "1,1", "15,8", "-1,1", "0"), load("Y +", "15,8", "-1,1", "1,1", "15,8")});
    ASSERT_EQ(run.status, CalcRun::Completed);
    EXPECT_EQ(gsngDistM, 16.0f);
    EXPECT_EQ(run.tbM, "16");
    EXPECT_EQ(run.loads[0], (std::array<float, 5>{11.3430834f, 2.35683322f, 7.5043354f, 0.750581145f, 11.3430834f}));
}

// A load mirrored across the Y axis moves its shares to the other pair
// (1 <-> 3, 2 <-> 4), mirrored across the X axis to the other rail (1 <-> 2, 3 <-> 4).
TEST_F(RollerShoes, TwoPairsMirroredLoadsSwapTheShoes)
{
    testutil::LocaleGuard english(QLocale::English);
    testutil::expectMirroredLoadsSwapSupports(
        [](const char* dir, const QString& x, const QString& y) {
            const CalcRun run =
                calculateLoads(Arrangement::TwoPairs, "200", "100", {LoadRow{dir, "1000", x, y, "7.5"}});
            EXPECT_EQ(run.status, CalcRun::Completed);
            return run.loads.at(0);
        },
        {15.8f, 99.5f, 100.0f, 150.0f}, {1.1f, 55.0f, 60.0f, 80.0f});
}

// ------------------------------------------------------------------ one pair

struct PairCase {
    const char* what;
    std::vector<LoadRow> rows;
    std::array<float, 5> values;  // R0 (Mx), R1 (My), R2 (Mz), R3 (forces), R4 (total)
};

// n = 100 and bI = 10: k1 = 1 / 60 = 0.0167; a1 = 30, a2 = 50, AnzR = 4: k2 = 0.05; h2 = 20.
TEST_F(RollerShoes, OnePairWorkedCases)
{
    const std::vector<PairCase> cases = {
        {"Z + at the centre", {load("Z +", "1000", "0", "0", "0")}, {0, 0, 0, 1000, 1000}},
        {"Z + and - Z at one point cancel", {load("Z +", "1000", "0", "0", "0"), load("- Z", "1000", "0", "0", "0")},
            {0, 0, 0, 0, 0}},
        {"Y + at Z 0: the lever is h2", {load("Y +", "1000", "0", "0", "0")}, {-334, 0, 0, 1000, 1334}},
        {"- Z off centre", {load("- Z", "1000", "40", "-10", "0")}, {167, 2000, 0, 1000, 3167}},
        {"X + enters through its moments only", {load("X +", "500", "0", "10", "0")}, {0, 500, 250, 0, 750}},
        {"- Y at X 30", {load("- Y", "200", "30", "0", "5")}, {83.5f, 0, 300, 200, 583.5f}},
        {"a direction of none of the six adds nothing", {load("Y+", "1000", "40", "10", "0")}, {0, 0, 0, 0, 0}},
        {"inexact inputs",
            {load("- Z", "1.1", "15.8", "-1.1", "0"), load("Y +", "15.8", "-1.1", "1.1", "15.8"),
                load("- X", "1.1", "1.1", "70", "-1.1")},
            {-9.42598057f, -0.17049998f, -2.98100019f, 16.8999996f, 29.4774799f}},
    };
    testutil::LocaleGuard english(QLocale::English);
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(Arrangement::OnePair, "", "100", c.rows);
        ASSERT_EQ(run.status, CalcRun::Completed);
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        ASSERT_EQ(run.loads.size(), 1u);
        EXPECT_EQ(run.loads[0], c.values);
        EXPECT_EQ(gstrResults(1, 2), platform::strSng(c.values[4]));
        EXPECT_EQ(gstrResults(1, 3), "YU20");
        EXPECT_EQ(gsngDistM, 0.0f);
        EXPECT_EQ(gsngDistN, 100.0f);
    }
}

TEST_F(RollerShoes, OnePairLoadFactorFollowsTheRailDistance)
{
    testutil::LocaleGuard german(QLocale::German);
    // n = 16 (15,8 rounded): k1 = 1 / (8 + 10) = 0.0556.
    const CalcRun run = calculateLoads(Arrangement::OnePair, "", "15,8",
        {load("- Z", "1,1", "15,8", "-1,1", "0"), load("Y +", "15,8", "-1,1", "1,1", "15,8")});
    ASSERT_EQ(run.status, CalcRun::Completed);
    EXPECT_EQ(gsngDistN, 16.0f);
    EXPECT_EQ(run.loads[0], (std::array<float, 5>{-31.3823071f, 0.869000018f, 0.869000018f, 16.8999996f, 50.0203056f}));
    // The box keeps what was typed.
    EXPECT_EQ(run.tbN, "15,8");
}

// A load at X = 0 adds nothing to the moments about Y of Z loads and about Z of Y loads.
TEST_F(RollerShoes, OnePairLoadAtXZeroLeavesMyZAndMzY)
{
    for (const char* dir : {"Z +", "- Z", "Y +", "- Y", "X +", "- X"}) {
        const CalcRun run = calculateLoads(Arrangement::OnePair, "", "100", {load(dir, "1000", "0", "25", "5")});
        ASSERT_EQ(run.status, CalcRun::Completed) << dir;
        sBerDat(1, 0, gintTblAnz);
        auto d = cassette::makeDistribution(Arrangement::OnePair, 0.0f, 100.0f);
        d->beginSet(1);
        std::vector<LoadRow> rows = {load(dir, "1000", "0", "25", "5")};
        std::vector<cassette::RowCache> cache(rows.size());
        cassette::distributeSet(*d, rows, cache, 1, Geo::h2);
        const std::vector<float> sums = d->partialSums(1);  // SFy, SFz, MxZ, MxY, MyZ, MyX, MzY, MzX
        EXPECT_EQ(sums[4], 0.0f) << dir;
        EXPECT_EQ(sums[6], 0.0f) << dir;
    }
}

// Mirroring a single load across either axis changes signs of its moments, never the total.
TEST_F(RollerShoes, OnePairTotalIsMirrorSymmetric)
{
    testutil::LocaleGuard english(QLocale::English);
    for (const char* dir : {"Z +", "- Z", "Y +", "- Y", "X +", "- X"}) {
        for (const char* x : {"15.8", "60"}) {
            for (const char* y : {"1.1", "35"}) {
                const auto total = [&](const QString& px, const QString& py) {
                    return calculateLoads(Arrangement::OnePair, "", "100", {LoadRow{dir, "1000", px, py, "3"}})
                        .loads.at(0)[4];
                };
                const float p = total(x, y);
                EXPECT_EQ(total(QString("-") + x, y), p) << dir << " " << x << " " << y;
                EXPECT_EQ(total(x, QString("-") + y), p) << dir << " " << x << " " << y;
            }
        }
    }
}

// bI = 0 or a1 = 0: the factor's message once per calculation, however many
// rows, also for a row of no known direction; its terms become 0.
TEST_F(RollerShoes, OnePairLoadFactorMessagesOncePerCalculation)
{
    struct Case {
        const char* bI;
        const char* a1;
        const char* message;
        std::array<float, 5> values;
    } cases[] = {
        {"0", "30", "Error gfsngK1!", {0, 0, 0, 1000, 1000}},
        {"10", "0", "Error gfsngK2!", {-334, 0, 0, 1000, 1334}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        useOneSize(c.bI, c.a1);
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(Arrangement::OnePair, "", "100",
            {load("x", "1", "0", "0", "0"), load("Y +", "1000", "0", "0", "0"), load("zz", "1", "0", "0", "0")});
        ASSERT_EQ(run.status, CalcRun::Completed);
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        EXPECT_EQ(platform::MessageBox::shown()[0].text, c.message);
        EXPECT_EQ(run.loads[0], c.values);
    }
}

// ------------------------------------------------------------------ distances

TEST_F(RollerShoes, FirstLoadRowMustBeComplete)
{
    for (Arrangement a : {Arrangement::OnePair, Arrangement::TwoPairs}) {
        platform::MessageBox::clearShown();
        const CalcRun run = calculateLoads(a, "200", "100",
            {load("- Z", "1000", "0", "0", ""), load("- Z", "1000", "0", "0", "0")});
        EXPECT_EQ(run.status, CalcRun::InputCheckFailed);
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(315));
    }
}

// ------------------------------------------------------------------ display

TEST_F(RollerShoes, DisplayRules)
{
    // One pair: absolute values, the total in N and the three moments in Nm; column 3 is not shown.
    const LoadDisplay one = showSerieLoads(Arrangement::OnePair, {-120.4f, 35.6f, 0.0f, 50.0f, 206.0f});
    EXPECT_EQ(one.labels, (std::array<QString, 5>{"206 N", "120 Nm", "36 Nm", "0 Nm", ""}));
    EXPECT_EQ(one.labelSet, (std::array<bool, 5>{true, true, true, true, false}));
    EXPECT_EQ(one.marked, (std::array<bool, 4>{true, false, false, false}));
    // Two pairs: half of each stored value; a marker where the stored value is the largest.
    const LoadDisplay two = showSerieLoads(Arrangement::TwoPairs, {1000, 1000, 400, 200, 1000});
    EXPECT_EQ(two.labels, (std::array<QString, 5>{"500 N", "500 N", "200 N", "100 N", ""}));
    EXPECT_EQ(two.marked, (std::array<bool, 4>{true, true, false, false}));
    // Halves go to the even neighbour.
    const LoadDisplay halves = showSerieLoads(Arrangement::TwoPairs, {25, 27, -25, 0, 27});
    EXPECT_EQ(halves.labels[0], "12 N");
    EXPECT_EQ(halves.labels[1], "14 N");
    EXPECT_EQ(halves.labels[2], "-12 N");
    EXPECT_EQ(halves.marked, (std::array<bool, 4>{false, true, false, false}));
}

} // namespace
