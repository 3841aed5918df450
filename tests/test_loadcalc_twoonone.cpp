// Two cassettes on one double rail: four supports across b1 of the size, the
// two alternative pairs of sums per support, and the halved display.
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
#include <map>
#include <vector>

namespace {

constexpr auto kTwoOnOne = Arrangement::TwoOnOne;

// One size served from memory as the special series (no table sets).
void useOneSize(const QString& b1, const QString& h1)
{
    // gintTblAnz = 0 leaves no table sets and gintSonder = 1 selects the special series, so every
    // calculation sees only this one size.
    gintTblAnz = 0;
    gintSonder = 1;
    // The fields are positional: b1 goes in the fifth slot and h1 in the seventh, and every other
    // field is the same for each test in this file.
    gstrSonderGeo = {"YXS", "12", "30", "50", b1, "0", h1, "0", "4", "YT12", "YU12", "20", "0"};
}

LoadRow load(const char* dir, const char* force, const char* x, const char* y, const char* z)
{
    return {dir, force, x, y, z};
}

struct Split {
    std::vector<float> sums;  // VA1..4, HA1..4, VB1..4, HB1..4
    std::array<float, 5> values;
};
// Runs the distribution for result set 1 directly, without the input checks of calculateLoads, so
// the sixteen partial sums can be read as well as the five results. sBerDat must prepare set 1
// before makeDistribution and beginSet. The rail distance is passed as 0, the value calculateLoads
// leaves in gsngDistN for this arrangement.
Split split(float m, const std::vector<LoadRow>& rows)
{
    sBerDat(1, 0, gintTblAnz);
    auto d = cassette::makeDistribution(kTwoOnOne, m, 0.0f);
    d->beginSet(1);
    std::vector<cassette::RowCache> cache(rows.size());
    cassette::distributeSet(*d, rows, cache, 1);
    return {d->partialSums(1), d->result(1)};
}

// Index of a named partial sum ("VA1", "HB3", ...).
size_t sumIndex(const std::string& name)
{
    // Any prefix other than VA, HA or VB falls into the HB group. For example, "VA1" gives 0 * 4 +
    // 0 = 0 and "HB3" gives 3 * 4 + ('3' - '1') = 14.
    const size_t group = name.substr(0, 2) == "VA" ? 0 : name.substr(0, 2) == "HA" ? 1 : name.substr(0, 2) == "VB" ? 2 : 3;
    return group * 4 + static_cast<size_t>(name[2] - '1');
}

class TwoOnOne : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        // b1 = 40 puts the supports at y = ±20. The worked cases also use m = 200, so the inside
        // rectangle is |x| <= 100 and |y| <= 20.
        useOneSize("40", "10");
    }
    void TearDown() override { testutil::resetAll(); }
};

struct Case {
    const char* what;
    std::vector<LoadRow> rows;
    // Sums not named in the map are expected to be 0 only when allSumsStated is set.
    std::map<std::string, float> sums;  // stated partial sums; every other one is 0
    // When this is false, only the named sums are compared. With an empty map as well, no sums are
    // checked at all.
    bool allSumsStated;
    std::array<float, 4> loads;
    std::array<const char*, 4> labels;
    std::array<bool, 4> marked;
};

// m = 200, b1 = 40, h1 = 10.
TEST_F(TwoOnOne, WorkedCases)
{
    // Vertical shares are counted on both sides of the rail. A centre - Z of 1000 N therefore
    // gives 500 at each of the four supports, 2000 in all, and the display halves each one to 250
    // N. Z + gives the same loads with negative sums, because the loads are magnitudes.
    const std::vector<Case> cases = {
        {"- Z at the centre", {load("- Z", "1000", "0", "0", "0")},
            {{"VA1", 500}, {"VA2", 500}, {"VA3", 500}, {"VA4", 500}}, true, {500, 500, 500, 500},
            {"250 N", "250 N", "250 N", "250 N"}, {true, true, true, true}},
        {"Z + at the centre", {load("Z +", "1000", "0", "0", "0")},
            {{"VA1", -500}, {"VA2", -500}, {"VA3", -500}, {"VA4", -500}}, true, {500, 500, 500, 500},
            {"250 N", "250 N", "250 N", "250 N"}, {true, true, true, true}},
        {"Z + zone C q3", {load("Z +", "1000", "50", "0", "0")}, {}, false, {250, 250, 750, 750},
            {"125 N", "125 N", "375 N", "375 N"}, {false, false, true, true}},
        {"Z + on both half distances", {load("Z +", "1000", "-100", "-20", "0")}, {}, false,
            {1000, 1000, 0, 0}, {"500 N", "500 N", "0 N", "0 N"}, {true, true, false, false}},
        {"- Z zone A q1", {load("- Z", "1000", "-150", "-30", "0")},
            {{"VA1", 1562.5f}, {"VA2", 1562.5f}, {"VB3", -156.25f}, {"VB4", -281.25f}}, true,
            {1562.5f, 1562.5f, 156.25f, 281.25f}, {"781 N", "781 N", "78 N", "141 N"},
            {true, true, false, false}},
        {"Z + zone B q2", {load("Z +", "800", "0", "30", "0")}, {}, false, {500, 500, 500, 500},
            {"250 N", "250 N", "250 N", "250 N"}, {true, true, true, true}},
        {"- Z zone D q3", {load("- Z", "1000", "150", "0", "0")},
            {{"VB1", -250}, {"VB2", -250}, {"VA3", 1250}, {"VA4", 1250}}, true, {250, 250, 1250, 1250},
            {"125 N", "125 N", "625 N", "625 N"}, {false, false, true, true}},
        {"Z + and - Z cancel",
            {load("Z +", "1000", "-150", "-30", "0"), load("- Z", "1000", "-150", "-30", "0")}, {}, true,
            {0, 0, 0, 0}, {"0 N", "0 N", "0 N", "0 N"}, {true, true, true, true}},
        {"Y + at the centre", {load("Y +", "500", "0", "0", "0")},
            {{"VA1", -62.5f}, {"VA2", -62.5f}, {"VA3", -62.5f}, {"VA4", -62.5f}, {"HA2", -250}, {"HB2", -250},
                {"HA4", -250}, {"HB4", -250}},
            true, {62.5f, 312.5f, 62.5f, 312.5f}, {"31 N", "156 N", "31 N", "156 N"},
            {false, true, false, true}},
        {"- Y at the centre", {load("- Y", "500", "0", "0", "0")}, {}, false, {62.5f, 312.5f, 62.5f, 312.5f},
            {"31 N", "156 N", "31 N", "156 N"}, {false, true, false, true}},
        {"Y + and - Y add", {load("Y +", "500", "0", "0", "0"), load("- Y", "500", "0", "0", "0")}, {}, false,
            {125, 625, 125, 625},
            {"62 N", "312 N", "62 N", "312 N"}  /* 62.5 and 312.5: the display pattern rounds halves to even */, {false, true, false, true}},
        {"X + with y beyond b1/2", {load("X +", "400", "0", "30", "0")},
            {{"HA2", -60}, {"HA3", -60}, {"HB2", -60}, {"HB3", -60}, {"VA1", -20}, {"VA2", -20}, {"VB3", 20},
                {"VB4", 20}},
            true, {20, 80, 80, 20}, {"10 N", "40 N", "40 N", "10 N"}, {false, true, true, false}},
        {"X + at Y 0", {load("X +", "400", "0", "0", "0")}, {}, false, {20, 20, 20, 20},
            {"10 N", "10 N", "10 N", "10 N"}, {true, true, true, true}},
        {"- Z and X + together", {load("- Z", "1000", "-150", "0", "0"), load("X +", "400", "0", "0", "0")},
            {{"VA1", 1230}, {"VA2", 1230}, {"VB3", -230}, {"VB4", -230}}, true, {1230, 1230, 230, 230},
            {"615 N", "615 N", "115 N", "115 N"}, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        // n is left empty. For this arrangement the run still completes and leaves gsngDistN at 0,
        // which the next check confirms.
        const CalcRun run = calculateLoads(kTwoOnOne, "200", "", c.rows);
        ASSERT_EQ(run.status, CalcRun::Completed) << c.what;
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << c.what;
        ASSERT_EQ(run.loads.size(), 1u) << c.what;
        EXPECT_EQ(gsngDistN, 0.0f);

        // Pmax starts from 0 and takes the largest support load. For example, 1562.5, 1562.5,
        // 156.25 and 281.25 give 1562.5, and four zero loads give 0.
        float largest = 0.0f;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(run.loads[0][k], c.loads[k]) << c.what << " P" << k + 1;
            largest = std::max(largest, c.loads[k]);
        }
        EXPECT_EQ(run.loads[0][4], largest) << c.what;
        // The results table holds the undivided largest support load.
        EXPECT_EQ(gstrResults(1, 2), platform::strSng(largest)) << c.what;

        // Each label is the stored load halved and rounded: 1562.5 becomes 781 N, and 62.5 becomes
        // 31 N because halves round to even. Every support equal to the largest is marked, so ties
        // mark all four, including four zeros.
        const LoadDisplay shown = showSerieLoads(kTwoOnOne, run.loads[0]);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_TRUE(shown.labelSet[k]) << c.what;
            EXPECT_EQ(shown.labels[k], QString::fromLatin1(c.labels[k])) << c.what << " LabFo" << k;
            EXPECT_EQ(shown.marked[k], c.marked[k]) << c.what << " ShpMaxBel" << k;
        }

        // Partial sums are worked out again only for cases that state them.
        if (c.allSumsStated || !c.sums.empty()) {
            const std::vector<float> sums = split(200.0f, c.rows).sums;
            ASSERT_EQ(sums.size(), 16u);
            std::vector<float> expected(16, 0.0f);
            // Unnamed sums stay 0, so the vector can be compared whole when every sum is stated.
            for (const auto& [name, value] : c.sums)
                expected[sumIndex(name)] = value;
            for (const auto& [name, value] : c.sums)
                EXPECT_EQ(sums[sumIndex(name)], value) << c.what << " " << name;
            if (c.allSumsStated) {
                EXPECT_EQ(sums, expected) << c.what;
            }
        }
    }
}

TEST_F(TwoOnOne, ResultTextIsTheUndividedLoadInTheRegionalFormat)
{
    const std::vector<LoadRow> rows = {load("- Z", "1000", "-150", "-30", "0")};
    {
        // Under the default locale the result text uses a decimal point. The German guard below
        // switches it to a comma for the same value, while the halved label stays "781 N".
        const CalcRun run = calculateLoads(kTwoOnOne, "200", "", rows);
        ASSERT_EQ(run.status, CalcRun::Completed);
        EXPECT_EQ(gstrResults(1, 2), "1562.5");
    }
    testutil::LocaleGuard german(QLocale::German);
    const CalcRun run = calculateLoads(kTwoOnOne, "200", "", rows);
    ASSERT_EQ(run.status, CalcRun::Completed);
    EXPECT_EQ(gstrResults(1, 2), "1562,5");
    EXPECT_EQ(showSerieLoads(kTwoOnOne, run.loads[0]).labels[0], "781 N");
}

TEST_F(TwoOnOne, CassetteDistanceUpToOneHalfIsRefused)
{
    testutil::LocaleGuard german(QLocale::German);
    // Each of the three texts is refused with message 320. The box is rewritten to "0" and both
    // distances are cleared; gsngDistN is preset to 5 to show that it is reset as well.
    for (const char* text : {"0,5", "", "0"}) {
        platform::MessageBox::clearShown();
        gsngDistN = 5.0f;
        const CalcRun run = calculateLoads(kTwoOnOne, text, "", {load("- Z", "1000", "0", "0", "0")});
        EXPECT_EQ(run.status, CalcRun::InputCheckFailed) << text;
        EXPECT_EQ(run.tbM, "0") << text;
        EXPECT_EQ(gsngDistM, 0.0f) << text;
        EXPECT_EQ(gsngDistN, 0.0f) << text;
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << text;
        EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::loadResString(320)) << text;
    }
}

// b1 is converted for every row and size, also for rows whose direction adds nothing.
TEST_F(TwoOnOne, SupportDistanceIsReadForEveryDirection)
{
    // "vierzig" cannot be converted to a number. The row direction "z +" is none of the six, but
    // the run still ends in a runtime error because b1 is read for every row.
    useOneSize("vierzig", "10");
    const CalcRun run = calculateLoads(kTwoOnOne, "200", "", {load("z +", "1000", "0", "0", "0")});
    EXPECT_EQ(run.status, CalcRun::RuntimeError);
}

// A size whose b1 is not above 0: shares with b1 give 0, those with m alone count.
TEST_F(TwoOnOne, SupportDistanceNotAboveZeroKeepsTheSharesAlongTheRail)
{
    // With b1 = 0, the X + row at y = 30 gives exactly the sixteen sums it gives with b1 = 40 in
    // the worked cases, so none of its shares depends on b1.
    useOneSize("0", "10");
    const Split x = split(200.0f, {load("X +", "400", "0", "30", "0")});
    const Split expected = {{-20, -20, 0, 0, 0, -60, -60, 0, 0, 0, 20, 20, 0, -60, -60, 0}, {}};
    EXPECT_EQ(x.sums, expected.sums);
    // The -62.5 vertical shares of a centre Y + need b1 and drop out; only the four lateral -250
    // shares remain.
    const Split y = split(200.0f, {load("Y +", "500", "0", "0", "0")});
    EXPECT_EQ(y.sums, (std::vector<float>{0, 0, 0, 0, 0, -250, 0, -250, 0, 0, 0, 0, 0, -250, 0, -250}));
    // Against the worked zone D case, the VA3 and VA4 shares of 1250 vanish and only VB1 and VB2
    // at -250 are left.
    const Split z = split(200.0f, {load("- Z", "1000", "150", "0", "0")});
    EXPECT_EQ(z.sums, (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, -250, -250, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TwoOnOne, MirroredLoadsSwapTheSupports)
{
    // Both axes are sampled symmetrically about 0, covering points inside and outside |x| <= 100
    // and |y| <= 20.
    const std::vector<float> xs = {-180, -100, -60, -10, 10, 60, 100, 180};
    const std::vector<float> ys = {-45, -20, -12, -3, 3, 12, 20, 45};
    testutil::expectMirroredLoadsSwapSupports(
        [&](const char* dir, const QString& x, const QString& y) {
            // The lever height z = 25 is non-zero, so lateral loads also produce moments that the
            // mirror check sees.
            return split(200.0f, {{dir, "1000", x, y, "25"}}).values;
        },
        xs, ys);
}

// Inside the rectangle each cassette is taken on both sides of the rail, so
// the vertical sums of one vertical load add up to twice its force; Z + and
// - Z cancel everywhere.
TEST_F(TwoOnOne, VerticalSharesInsideAddUpToTwiceTheForce)
{
    // Steps of 10 and 4 stay within |x| <= m/2 = 100 and |y| <= b1/2 = 20, edges included. Indices
    // 0..3 are VA1..VA4.
    for (float x = -100.0f; x <= 100.0f; x += 10.0f) {
        for (float y = -20.0f; y <= 20.0f; y += 4.0f) {
            const QString xs = platform::strSng(x), ys = platform::strSng(y);
            const std::vector<float> s = split(200.0f, {{"- Z", "1000", xs, ys, "0"}}).sums;
            EXPECT_NEAR(double(s[0]) + s[1] + s[2] + s[3], 2000.0, 1e-3) << x << " " << y;
        }
    }
    // This wider grid also reaches points outside the rectangle, where the zone rules apply. It
    // expects opposite X or Y directions to give identical sums.
    for (float x = -250.0f; x <= 250.0f; x += 25.0f) {
        for (float y = -60.0f; y <= 60.0f; y += 10.0f) {
            const QString xs = platform::strSng(x), ys = platform::strSng(y);
            EXPECT_EQ(split(200.0f, {{"- Z", "1000", xs, ys, "0"}, {"Z +", "1000", xs, ys, "0"}}).sums,
                std::vector<float>(16, 0.0f)) << x << " " << y;
            EXPECT_EQ(split(200.0f, {{"X +", "700", xs, ys, "15"}}).sums, split(200.0f, {{"- X", "700", xs, ys, "15"}}).sums);
            EXPECT_EQ(split(200.0f, {{"Y +", "700", xs, ys, "15"}}).sums, split(200.0f, {{"- Y", "700", xs, ys, "15"}}).sums);
        }
    }
}

} // namespace
