// Two pairs of roller shoes on a pair of single rails. The pairs stand at
// X = -m/2 and +m/2, each with one shoe on either rail; for the lever rule the
// rails count as nb = 2 * b2 + n apart (b2 of the size). Shoe k stands at:
// 1 (-m/2, -nb/2), 2 (-m/2, +nb/2), 3 (+m/2, -nb/2), 4 (+m/2, +nb/2).
//
// Every shoe has a vertical sum and a lateral sum in each of two load cases:
// terms taken away from a shoe (the shoe lifts) go to case 1, every other
// vertical term to case 2, and lateral terms to both. The load of a shoe is
// the larger of its two case totals |vertical| + |lateral|.
#include "arrangements/calc_distribution.h"

#include "shell/globals.h"
#include "shell/loadshare.h"

#include <cmath>
#include <cstdint>

namespace rollershoe {
namespace {

using cassette::LoadDirection;
using cassette::LoadValues;
using cassette::Zone;
using cassette::ZTerm;
using enum cassette::VerticalShare;

// Vertical load, by zone (A: X and Y outside, B: X inside, Y outside; the
// zones with Y inside, C and D, are the lever rule's shared rows), quadrant
// (q1: X <= 0, Y <= 0; q2: X <= 0, Y > 0; q3: X > 0, Y <= 0; q4: X > 0, Y > 0)
// and shoe. A negative term is taken from load case 1, a positive one added
// to load case 2. With Y inside every term counts twice.
constexpr ZTerm kZTermsAB[2][4][4] = {
    {   // A
        {{+1, S1}, {+1, S1}, {-1, S2}, {-1, S3}},
        {{+1, S1}, {+1, S1}, {-1, S3}, {-1, S2}},
        {{-1, S2}, {-1, S3}, {+1, S1}, {+1, S1}},
        {{-1, S3}, {-1, S2}, {+1, S1}, {+1, S1}},
    },
    {   // B
        {{+1, S1}, {+1, S1}, {+1, S4}, {+1, S4}},
        {{+1, S1}, {+1, S1}, {+1, S4}, {+1, S4}},
        {{+1, S4}, {+1, S4}, {+1, S1}, {+1, S1}},
        {{+1, S4}, {+1, S4}, {+1, S1}, {+1, S1}},
    },
};

// Lateral load: twice the share goes to both lateral sums of a shoe, by the
// X position (0 outside m/2, 1 inside) and quadrant; None gives nothing.
enum YShare : uint8_t { None, L7, L8, L9 };
constexpr YShare kYTable[2][4][4] = {
    {   // X outside: one shoe of each rail
        {None, L7, L8, None},
        {L7, None, None, L8},
        {L8, None, None, L7},
        {None, L8, L7, None},
    },
    {   // X inside: the two shoes of one rail
        {None, L7, None, L9},
        {L7, None, L9, None},
        {None, L9, None, L7},
        {L9, None, L7, None},
    },
};

// Longitudinal load with Y outside: which shoes take the lateral share, by quadrant.
constexpr bool kXLateral[4][4] = {
    {true, false, false, true},
    {false, true, true, false},
    {false, true, true, false},
    {true, false, false, true},
};

// Sums of one size, by shoe 0..3.
struct ShoeSums {
    float v1[4];
    float v2[4];
    float l1[4];
    float l2[4];
};

// sum + term, formed in double and stored as Single.
inline void addTo(float& sum, double term)
{
    sum = platform::toSingle(static_cast<double>(sum) + term);
}

class TwoPairsDistribution final : public cassette::Distribution {
public:
    TwoPairsDistribution(float m, float n) : m_m(m), m_n(n) {}

    void beginSet(int sizes) override
    {
        m_sums.assign(static_cast<size_t>(sizes), ShoeSums{});
        m_nb.assign(static_cast<size_t>(sizes), std::nullopt);
    }

    // nb = 2 * b2 + n of the size, read right after z'; a b2 that takes it
    // beyond the Single range is an overflow, not an infinite rail distance
    // over which every share of it would vanish.
    void afterLever(int size) override
    {
        std::optional<float>& nb = m_nb[static_cast<size_t>(size - 1)];
        if (!nb)
            nb = platform::singleAdd(platform::singleMul(2.0f, cassette::sizeField(size, Geo::b2)), m_n);
    }

    void add(int size, const LoadValues& load, float zLever) override
    {
        ShoeSums& s = m_sums[static_cast<size_t>(size - 1)];
        const float nb = *m_nb[static_cast<size_t>(size - 1)];
        const float m = m_m;
        const float F = load.F;
        const float x = load.x;
        const float y = load.y;
        const int q = cassette::quadrantOf(x, y);
        const float halfM = m / 2.0f;
        const float halfNb = nb / 2.0f;

        switch (load.direction) {
        case LoadDirection::ZPlus:
        case LoadDirection::ZMinus: {
            const int16_t fZ = load.direction == LoadDirection::ZPlus ? 1 : 0;
            const Zone zone = cassette::zoneOf(std::fabs(x), halfM, std::fabs(y), halfNb);
            if (zone == Zone::None)
                return;
            const double factor = (zone == Zone::C || zone == Zone::D) ? 2.0 : 1.0;
            const ZTerm* row = cassette::zTerms(kZTermsAB, zone, q);
            for (int k = 0; k < 4; ++k) {
                const float share = cassette::verticalShare(row[k].share, F, x, y, m, nb, fZ);
                const double term = factor * static_cast<double>(share);
                if (row[k].sign < 0)
                    addTo(s.v1[k], -term);
                else
                    addTo(s.v2[k], term);
            }
            break;
        }
        case LoadDirection::YPlus:
        case LoadDirection::YMinus: {
            // The moment of the lateral force about X: the same on every shoe.
            const float vertical = gfsngShare11(F, zLever, nb, 1);
            for (int k = 0; k < 4; ++k)
                addTo(s.v2[k], static_cast<double>(vertical));
            const bool outside = std::fabs(x) > halfM;
            const bool inside = std::fabs(x) <= halfM;
            if (!outside && !inside)
                return;
            const auto& row = kYTable[outside ? 0 : 1][q];
            for (int k = 0; k < 4; ++k) {
                float share = 0.0f;
                switch (row[k]) {
                case None: continue;
                case L7: share = gfsngShare7(F, x, m, 1); break;
                case L8: share = gfsngShare8(F, x, m, 1); break;
                case L9: share = gfsngShare9(F, x, m, 1); break;
                }
                const double term = 2.0 * static_cast<double>(share);
                addTo(s.l1[k], term);
                addTo(s.l2[k], term);
            }
            break;
        }
        case LoadDirection::XPlus:
        case LoadDirection::XMinus: {
            // The pair on the side of the load presses, the other one lifts.
            const double vertical = 2.0 * static_cast<double>(gfsngShare11(F, zLever, m, 1));
            const int pressed = x <= 0.0f ? 0 : 2;
            const int lifted = x <= 0.0f ? 2 : 0;
            for (int k : {pressed, pressed + 1})
                addTo(s.v2[k], vertical);
            for (int k : {lifted, lifted + 1})
                addTo(s.v1[k], -vertical);
            if (!(std::fabs(y) > halfNb))
                return;
            const double lateral = 2.0 * static_cast<double>(gfsngShare10(F, y, m, 1));
            for (int k = 0; k < 4; ++k) {
                if (!kXLateral[q][k])
                    continue;
                addTo(s.l1[k], lateral);
                addTo(s.l2[k], lateral);
            }
            break;
        }
        case LoadDirection::None:
            break;
        }
    }

    // P(k) = the larger of |V1| + |L1| and |V2| + |L2|; the largest P stands for the size.
    std::array<float, 5> result(int size) const override
    {
        const ShoeSums& s = m_sums[static_cast<size_t>(size - 1)];
        std::array<float, 5> r{};
        for (int k = 0; k < 4; ++k) {
            const float t1 = platform::singleAdd(std::fabs(s.v1[k]), std::fabs(s.l1[k]));
            const float t2 = platform::singleAdd(std::fabs(s.v2[k]), std::fabs(s.l2[k]));
            r[static_cast<size_t>(k)] = t2 > t1 ? t2 : t1;
        }
        r[4] = gfsngMax4(r[0], r[1], r[2], r[3]);
        return r;
    }

    std::vector<float> partialSums(int size) const override
    {
        const ShoeSums& s = m_sums[static_cast<size_t>(size - 1)];
        std::vector<float> v;
        for (const float* part : {s.v1, s.v2, s.l1, s.l2})
            v.insert(v.end(), part, part + 4);
        return v;
    }

private:
    float m_m;
    float m_n;
    std::vector<ShoeSums> m_sums;
    std::vector<std::optional<float>> m_nb;
};

} // namespace

std::unique_ptr<cassette::Distribution> makeTwoPairsDistribution(float m, float n)
{
    return std::make_unique<TwoPairsDistribution>(m, n);
}

} // namespace rollershoe
