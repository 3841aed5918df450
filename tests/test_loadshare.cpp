// The lever-rule load shares, the largest of four, and the load factors.
#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "shell/loadshare.h"
#include "testutil.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Each test calls testutil::resetAll before it runs and again after it ends, so records such as
// the shown message boxes start from the same reset state in every test. The check in
// SupportDistanceNotAboveZeroGivesZero that no box was shown depends on this.
class LoadShare : public ::testing::Test {
protected:
    void SetUp() override { testutil::resetAll(); }
    void TearDown() override { testutil::resetAll(); }
};

using Share6 = float (*)(float, float, float, float, float, int16_t);
using Share4 = float (*)(float, float, float, int16_t);

// These two tables are grouped by signature, so the property tests below can run every share of
// one shape through the same arguments. The name labels any failure.
const std::vector<std::pair<const char*, Share6>> kShares6 = {
    {"Share1", gfsngShare1}, {"Share2", gfsngShare2}, {"Share3", gfsngShare3},
    {"Share4", gfsngShare4}, {"Share5", gfsngShare5}, {"Share6", gfsngShare6},
};
const std::vector<std::pair<const char*, Share4>> kShares4 = {
    {"Share7", gfsngShare7}, {"Share8", gfsngShare8}, {"Share9", gfsngShare9},
    {"Share10", gfsngShare10}, {"Share11", gfsngShare11},
};

// Each call is wrapped in a function so that the table can mix signatures. The expected value is
// compared with EXPECT_EQ, which is exact float equality, so these values must be the exact
// rounded results.
struct ShareCase {
    const char* what;
    std::function<float()> call;
    float expected;
};

TEST_F(LoadShare, WorkedValues)
{
    // At the centre of a 200 by 100 rectangle, Share1 takes a quarter of 1000, which is 250. Only
    // flag 1 changes the sign; 2 and -1 leave it positive. Share3 there is 250/2 - 1000/2 = -375,
    // in line with the lever rule tested below. Share11 with flag 1 gives -(1000*10/(2*200)) =
    // -25.
    const std::vector<ShareCase> cases = {
        {"Share1 centre", [] { return gfsngShare1(1000, 0, 0, 200, 100, 0); }, 250.0f},
        {"Share1 flag 1 negates", [] { return gfsngShare1(1000, 0, 0, 200, 100, 1); }, -250.0f},
        {"Share1 flag 2 does not", [] { return gfsngShare1(1000, 0, 0, 200, 100, 2); }, 250.0f},
        {"Share1 flag -1 does not", [] { return gfsngShare1(1000, 0, 0, 200, 100, -1); }, 250.0f},
        {"Share3 centre is -3/8 F", [] { return gfsngShare3(1000, 0, 0, 200, 100, 0); }, -375.0f},
        {"Share4 beyond half distance", [] { return gfsngShare4(1000, 150, 0, 200, 100, 0); }, -125.0f},
        {"Share1 corner zone A", [] { return gfsngShare1(1000, 160, 60, 200, 100, 0); }, 1430.0f},
        {"Share2", [] { return gfsngShare2(1000, 160, 60, 200, 100, 0); }, 165.0f},
        {"Share3", [] { return gfsngShare3(1000, 160, 60, 200, 100, 0); }, 215.0f},
        {"Share5", [] { return gfsngShare5(1000, 20, 30, 200, 100, 0); }, 120.0f},
        {"Share6", [] { return gfsngShare6(1000, 20, 30, 200, 100, 0); }, 80.0f},
        {"Share7", [] { return gfsngShare7(1000, 50, 200, 0); }, 375.0f},
        {"Share8", [] { return gfsngShare8(1000, 50, 200, 0); }, -125.0f},
        {"Share9", [] { return gfsngShare9(1000, 50, 200, 0); }, 125.0f},
        {"Share10", [] { return gfsngShare10(1000, 20, 200, 0); }, 50.0f},
        {"Share11", [] { return gfsngShare11(1000, 10, 200, 1); }, -25.0f},
        // Evaluated in double and rounded once: a float evaluation gives 317.195526.
        {"Share1 rounded once", [] { return gfsngShare1(997, 1, 13, 200, 100, 0); }, 317.19555f},
        // ... and -309.693146 here.
        {"Share3 rounded once", [] { return gfsngShare3(997, 1, 25, 200, 100, 0); }, -309.693125f},
        {"Max4 of negatives", [] { return gfsngMax4(-5, -3, -4, -6); }, -3.0f},
        {"Max4 first wins", [] { return gfsngMax4(7, 1, 2, 3); }, 7.0f},
        {"Max4 last wins", [] { return gfsngMax4(1, 2, 3, 7); }, 7.0f},
    };
    // EXPECT_EQ continues after a failure, so one wrong case does not hide the others. The case
    // name is streamed into the failure message.
    for (const ShareCase& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.what;
}

// Each share takes the load and the offsets as absolute values. Each sign variant must give
// bit-for-bit the plain result.
TEST_F(LoadShare, NegativeArgumentsCountAsTheirAbsoluteValues)
{
    // The support distances stay positive here, because a non-positive distance gives zero
    // instead; see the next test.
    for (const auto& [name, share] : kShares6) {
        const float plain = share(1000, 30, 20, 200, 100, 0);
        EXPECT_EQ(share(-1000, 30, 20, 200, 100, 0), plain) << name;
        EXPECT_EQ(share(1000, -30, 20, 200, 100, 0), plain) << name;
        EXPECT_EQ(share(1000, 30, -20, 200, 100, 0), plain) << name;
        EXPECT_EQ(share(-1000, -30, -20, 200, 100, 0), plain) << name;
    }
    for (const auto& [name, share] : kShares4) {
        const float plain = share(1000, 30, 200, 0);
        EXPECT_EQ(share(-1000, 30, 200, 0), plain) << name;
        EXPECT_EQ(share(1000, -30, 200, 0), plain) << name;
    }
}

// A rectangle side or span that is zero or negative gives 0 for every share. This holds whatever
// the flag is, since some cases pass flag 1.
TEST_F(LoadShare, SupportDistanceNotAboveZeroGivesZero)
{
    for (const auto& [name, share] : kShares6) {
        EXPECT_EQ(share(1000, 30, 20, -200, 100, 0), 0.0f) << name << " U negative";
        EXPECT_EQ(share(1000, 30, 20, 200, -100, 0), 0.0f) << name << " V negative";
        EXPECT_EQ(share(1000, 30, 20, 0, 100, 0), 0.0f) << name << " U zero";
        EXPECT_EQ(share(1000, 30, 20, 200, 0, 1), 0.0f) << name << " V zero";
    }
    for (const auto& [name, share] : kShares4) {
        EXPECT_EQ(share(1000, 30, -200, 0), 0.0f) << name << " L negative";
        EXPECT_EQ(share(1000, 30, 0, 1), 0.0f) << name << " L zero";
    }
    // None of these zero results shows a message box, unlike the load factors further down.
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

// For flag 0, Share10 and Share11 give identical floats on this grid. The grid includes u = 0 and
// a u beyond L, such as 250 against 200.
TEST_F(LoadShare, Share10AndShare11Agree)
{
    for (float u : {0.0f, 3.0f, 17.5f, 250.0f})
        for (float L : {1.0f, 33.0f, 200.0f})
            EXPECT_EQ(gfsngShare10(1234.5f, u, L, 0), gfsngShare11(1234.5f, u, L, 0)) << u << " " << L;
}

// The statics of the lever rule, on a grid of points inside and outside the
// rectangle: catches a wrong term in any formula.
TEST_F(LoadShare, SharesSatisfyTheLeverRule)
{
    // The grid runs u up to 300 and v up to 180, beyond U = 200 and V = 120. This way points
    // outside the rectangle are checked as well as those inside.
    const float F = 1000.0f, U = 200.0f, V = 120.0f;
    for (float u = 0.0f; u <= 300.0f; u += 12.5f) {
        for (float v = 0.0f; v <= 180.0f; v += 7.5f) {
            const float s1 = gfsngShare1(F, u, v, U, V, 0);
            const float s2 = gfsngShare2(F, u, v, U, V, 0);
            const float s3 = gfsngShare3(F, u, v, U, V, 0);
            const float s4 = gfsngShare4(F, u, v, U, V, 0);
            const float s5 = gfsngShare5(F, u, v, U, V, 0);
            const float s6 = gfsngShare6(F, u, v, U, V, 0);
            // 1e-3 is an absolute tolerance against a load of 1000.
            const double tol = 1e-3;
            // The four corner shares balance the load. The sum is taken in double so that float
            // rounding in the addition does not use up the tolerance.
            EXPECT_NEAR(double(s1) + s4 + s5 + s6, F, tol) << u << " " << v;
            EXPECT_NEAR(s3, s1 / 2.0 - F / 2.0, tol) << u << " " << v;
            EXPECT_NEAR(s2, -s4 / 2.0, tol) << u << " " << v;
            const float s7 = gfsngShare7(F, u, U, 0);
            const float s8 = gfsngShare8(F, u, U, 0);
            const float s9 = gfsngShare9(F, u, U, 0);
            // For example, with u = 50 and U = 200, Share7 is 375 and Share9 is 125, and they add
            // up to half the load, 500.
            EXPECT_NEAR(double(s7) + s9, F / 2.0, tol) << u;
            // This is exact equality: Share8 is the bitwise negation of Share9.
            EXPECT_EQ(s8, -s9) << u;
            // For example, with u = 20 and U = 200, 1000*20/(2*200) = 50.
            EXPECT_NEAR(gfsngShare10(F, u, U, 0), F * u / (2.0 * U), tol) << u;
        }
    }
}

// 3e38 times 3e38 is beyond float range. The share throws VbError 6 instead of returning infinity,
// and the FAIL line is reached only if nothing is thrown.
TEST_F(LoadShare, ResultBeyondSingleRangeIsAnOverflow)
{
    try {
        gfsngShare10(3e38f, 3e38f, 1.0f, 0);
        FAIL() << "no error";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

// Like ShareCase, but it also names the one message box the call must show.
struct FactorCase {
    const char* what;
    std::function<float()> call;
    float expected;
    const char* message;  // nullptr: no message
};

TEST_F(LoadShare, LoadFactorsAndMomentRating)
{
    // Every expected value is rounded to four decimals, with halves going to even. K1 with A
    // nonzero fits 2/A, for example 2/40 = 0.05. K1 with A zero fits 1/(C/2 + B), for example
    // 1/(40 + 10) = 0.02. K2 fits N/(A + B) for N of 4 or more, for example 4/30 = 0.1333, and 0
    // for N = 3. A zero operand gives 0 and shows its error text.
    const std::vector<FactorCase> cases = {
        {"K1 2/A", [] { return gfsngK1(40, 0, 0); }, 0.05f, nullptr},
        {"K1 single rails", [] { return gfsngK1(0, 10, 80); }, 0.02f, nullptr},
        {"K1 B zero", [] { return gfsngK1(0, 0, 80); }, 0.0f, "Error gfsngK1!"},
        {"K1 C zero", [] { return gfsngK1(0, 10, 0); }, 0.0f, "Error gfsngK1!"},
        {"K1 four decimals", [] { return gfsngK1(3, 0, 0); }, 0.6667f, nullptr},
        {"K1 negative A", [] { return gfsngK1(-40, 0, 0); }, -0.05f, nullptr},
        {"K1 B = 30", [] { return gfsngK1(30, 0, 0); }, 0.0667f, nullptr},
        // 1/20000 is 0.00005: the half goes to the even digit, 0.
        {"K1 half to even", [] { return gfsngK1(0, 10000, 20000); }, 0.0f, nullptr},
        // 2/8000 as a Single is 0.000250000012, just above the half.
        {"K1 rounded to Single first", [] { return gfsngK1(8000, 0, 0); }, 0.0003f, nullptr},
        {"K2 N = 4", [] { return gfsngK2(10, 20, 4); }, 0.1333f, nullptr},
        {"K2 N = 6", [] { return gfsngK2(10, 20, 6); }, 0.2f, nullptr},
        {"K2 N = 3", [] { return gfsngK2(10, 20, 3); }, 0.0f, nullptr},
        {"K2 A zero", [] { return gfsngK2(0, 20, 4); }, 0.0f, "Error gfsngK2!"},
        {"K2 B zero", [] { return gfsngK2(10, 0, 3); }, 0.0f, "Error gfsngK2!"},
        {"K2 of a cassette", [] { return gfsngK2(30, 50, 4); }, 0.05f, nullptr},
        {"MocMc first form", [] { return gfsngMocMc(1000, 45, 0, 0, 0); }, 22.0f, nullptr},
        {"MocMc second form", [] { return gfsngMocMc(1000, 0, 10, 20, 4); }, 8.0f, nullptr},
        {"MocMc N zero", [] { return gfsngMocMc(1000, 0, 10, 20, 0); }, 0.0f, "Error gfsngMocMc"},
        {"MocMc B zero", [] { return gfsngMocMc(1000, 0, 0, 20, 4); }, 0.0f, "Error gfsngMocMc"},
    };
    for (const FactorCase& c : cases) {
        // The record is cleared before each case, so each case sees only its own boxes.
        platform::MessageBox::clearShown();
        EXPECT_EQ(c.call(), c.expected) << c.what;
        const auto& shown = platform::MessageBox::shown();
        if (c.message == nullptr) {
            EXPECT_TRUE(shown.empty()) << c.what;
        } else {
            // ASSERT stops the whole test at the first case without exactly one box, so shown[0]
            // below is never read out of range.
            ASSERT_EQ(shown.size(), 1u) << c.what;
            EXPECT_EQ(shown[0].text, QString::fromLatin1(c.message)) << c.what;
            EXPECT_EQ(shown[0].style, 16) << c.what;
            // Error boxes carry the program's own title and the style value 16.
            EXPECT_EQ(shown[0].title, platform::programTitle()) << c.what;
        }
    }
}

// The optional bool pointer is set when the first message is shown. Later calls that pass the same
// set flag show nothing, so three failing calls of each function leave one box per function.
TEST_F(LoadShare, LoadFactorMessagesCanBeLimitedToOne)
{
    bool k1Shown = false;
    bool k2Shown = false;
    for (int i = 0; i < 3; ++i) {
        // B zero makes K1 fail, and A zero makes K2 fail, as in the table above.
        EXPECT_EQ(gfsngK1(0, 0, 80, &k1Shown), 0.0f);
        EXPECT_EQ(gfsngK2(0, 20, 4, &k2Shown), 0.0f);
    }
    ASSERT_EQ(platform::MessageBox::shown().size(), 2u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, "Error gfsngK1!");
    EXPECT_EQ(platform::MessageBox::shown()[1].text, "Error gfsngK2!");
    EXPECT_TRUE(k1Shown);
    EXPECT_TRUE(k2Shown);
    // Without the flag every call shows its message.
    platform::MessageBox::clearShown();
    gfsngK1(0, 0, 80);
    gfsngK1(0, 0, 80);
    EXPECT_EQ(platform::MessageBox::shown().size(), 2u);
}

// A divisor that is zero through cancellation, rather than through a zero operand, is not caught.
// It reaches the caller as VbError 11, and no message is shown. For example, A = 20 and B = -20
// give A + B = 0.
TEST_F(LoadShare, DivisionByZeroReachesTheCaller)
{
    struct Case {
        const char* what;
        std::function<float()> call;
    };
    const std::vector<Case> cases = {
        {"K2 A = -B", [] { return gfsngK2(20, -20, 4); }},
        {"K1 C/2 + B = 0", [] { return gfsngK1(0, -40, 80); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the next case.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const platform::VbError& e) {
            EXPECT_EQ(e.number(), 11) << c.what;
        }
    }
    // N below 4 never divides.
    EXPECT_EQ(gfsngK2(20, -20, 3), 0.0f);
}

} // namespace
