// Two cassettes on one double rail, the distance m apart along the rail; each
// cassette is taken on both sides of the rail, b1 of the size apart. Support k
// stands at: 1 (-m/2, -b1/2), 2 (-m/2, +b1/2), 3 (+m/2, -b1/2), 4 (+m/2, +b1/2).
// Every support collects two alternative pairs of sums, A and B (vertical and
// lateral each); its load is the larger pair total.
#include "arrangements/calc_distribution.h"

#include "shell/globals.h"
#include "shell/loadshare.h"

#include <cmath>
#include <cstdint>

namespace cassette {
namespace {

enum ZShare : uint8_t { S1, S2, S3, S4, S1o, S4o, S5o, S6o, S8x };  // "o": lever 0 in place of y
enum Pair : uint8_t { PA, PB };
struct ZTerm {
    Pair pair;
    int8_t factor;  // +1, -1, +2 or -2 times the share
    ZShare share;
};

// Vertical load, by zone (A, B, C, D) and quadrant (q1..q4), per support 1..4.
constexpr ZTerm kZTable[4][4][4] = {
    {   // A: both supports of the cassette on the side of the point take S1
        {{PA, +1, S1}, {PA, +1, S1}, {PB, -1, S2}, {PB, -1, S3}},
        {{PA, +1, S1}, {PA, +1, S1}, {PB, -1, S3}, {PB, -1, S2}},
        {{PB, -1, S2}, {PB, -1, S3}, {PA, +1, S1}, {PA, +1, S1}},
        {{PB, -1, S3}, {PB, -1, S2}, {PA, +1, S1}, {PA, +1, S1}},
    },
    {   // B
        {{PA, +1, S1}, {PA, +1, S1}, {PA, +1, S4}, {PA, +1, S4}},
        {{PA, +1, S1}, {PA, +1, S1}, {PA, +1, S4}, {PA, +1, S4}},
        {{PA, +1, S4}, {PA, +1, S4}, {PA, +1, S1}, {PA, +1, S1}},
        {{PA, +1, S4}, {PA, +1, S4}, {PA, +1, S1}, {PA, +1, S1}},
    },
    {   // C
        {{PA, +2, S1o}, {PA, +2, S5o}, {PA, +2, S4o}, {PA, +2, S6o}},
        {{PA, +2, S5o}, {PA, +2, S1o}, {PA, +2, S6o}, {PA, +2, S4o}},
        {{PA, +2, S4o}, {PA, +2, S6o}, {PA, +2, S1o}, {PA, +2, S5o}},
        {{PA, +2, S6o}, {PA, +2, S4o}, {PA, +2, S5o}, {PA, +2, S1o}},
    },
    {   // D
        {{PA, +2, S1o}, {PA, +2, S5o}, {PB, -2, S8x}, {PB, -2, S8x}},
        {{PA, +2, S5o}, {PA, +2, S1o}, {PB, -2, S8x}, {PB, -2, S8x}},
        {{PB, -2, S8x}, {PB, -2, S8x}, {PA, +2, S1o}, {PA, +2, S5o}},
        {{PB, -2, S8x}, {PB, -2, S8x}, {PA, +2, S5o}, {PA, +2, S1o}},
    },
};

// Lateral load: the two supports whose lateral sums (of both pairs) take twice
// a share of the lever x, by position against m/2 (0 outside, 1 inside) and quadrant.
enum YShare : uint8_t { L7, L8, L9 };
struct YTerm {
    int8_t support;  // 0-based
    YShare share;
};
constexpr YTerm kYTable[2][4][2] = {
    {   // outside
        {{1, L7}, {2, L8}},
        {{0, L7}, {3, L8}},
        {{0, L8}, {3, L7}},
        {{1, L8}, {2, L7}},
    },
    {   // inside
        {{1, L7}, {3, L9}},
        {{0, L7}, {2, L9}},
        {{1, L9}, {3, L7}},
        {{0, L9}, {2, L7}},
    },
};

// Longitudinal load: supports whose lateral sums take twice W (only when y lies
// beyond b1/2), and the supports whose VA take +2M and whose VB take -2M.
struct XRow {
    int8_t lateral[2];
    int8_t verticalA[2];
    int8_t verticalB[2];
};
constexpr XRow kXTable[4] = {
    {{0, 3}, {0, 1}, {2, 3}},
    {{1, 2}, {0, 1}, {2, 3}},
    {{1, 2}, {2, 3}, {0, 1}},
    {{0, 3}, {2, 3}, {0, 1}},
};

class TwoOnOneDistribution final : public Distribution {
public:
    explicit TwoOnOneDistribution(float m) : m_m(m) {}

    void beginSet(int sizes) override
    {
        m_sums.assign(static_cast<size_t>(sizes) * 16, 0.0f);
        m_b1.assign(static_cast<size_t>(sizes), SizeB1{});
    }

    // b1 of the size, the support distance across the rail.
    void afterLever(int size) override
    {
        SizeB1& b = m_b1[static_cast<size_t>(size - 1)];
        if (!b.ready) {
            b.value = sizeField(size, Geo::b1);
            b.ready = true;
        }
    }

    void add(int size, const LoadValues& load, float zLever) override
    {
        float* s = at(size);
        float* VA = s;
        float* HA = s + 4;
        float* VB = s + 8;
        float* HB = s + 12;
        const float F = load.F;
        const float x = load.x;
        const float y = load.y;
        const float m = m_m;
        const float b1 = m_b1[static_cast<size_t>(size - 1)].value;
        const int q = quadrantOf(x, y);
        const float halfM = m / 2.0f;
        const float halfB = b1 / 2.0f;

        switch (load.direction) {
        case LoadDirection::ZPlus:
        case LoadDirection::ZMinus: {
            const int16_t fZ = load.direction == LoadDirection::ZPlus ? 1 : 0;
            const Zone zone = zoneOf(std::fabs(x), halfM, std::fabs(y), halfB);
            if (zone == Zone::None)
                return;
            const auto& row = kZTable[static_cast<int>(zone)][q];
            for (int k = 0; k < 4; ++k) {
                float share = 0.0f;
                switch (row[k].share) {
                case S1: share = gfsngShare1(F, x, y, m, b1, fZ); break;
                case S2: share = gfsngShare2(F, x, y, m, b1, fZ); break;
                case S3: share = gfsngShare3(F, x, y, m, b1, fZ); break;
                case S4: share = gfsngShare4(F, x, y, m, b1, fZ); break;
                case S1o: share = gfsngShare1(F, x, 0.0f, m, b1, fZ); break;
                case S4o: share = gfsngShare4(F, x, 0.0f, m, b1, fZ); break;
                case S5o: share = gfsngShare5(F, x, 0.0f, m, b1, fZ); break;
                case S6o: share = gfsngShare6(F, x, 0.0f, m, b1, fZ); break;
                case S8x: share = gfsngShare8(F, x, m, fZ); break;
                }
                const float term = platform::singleMul(static_cast<float>(row[k].factor), share);
                float& sum = row[k].pair == PA ? VA[k] : VB[k];
                sum = platform::singleAdd(sum, term);
            }
            break;
        }
        case LoadDirection::YPlus:
        case LoadDirection::YMinus: {
            const float R = gfsngShare11(F, zLever, b1, 1);
            const float l7 = gfsngShare7(F, x, m, 1);
            const float l8 = gfsngShare8(F, x, m, 1);
            const float l9 = gfsngShare9(F, x, m, 1);
            for (int k = 0; k < 4; ++k)
                VA[k] = platform::singleAdd(VA[k], R);
            const int inside = std::fabs(x) > halfM ? 0 : 1;
            for (const YTerm& t : kYTable[inside][q]) {
                const float l = t.share == L7 ? l7 : (t.share == L8 ? l8 : l9);
                const float term = platform::singleMul(2.0f, l);
                HA[t.support] = platform::singleAdd(HA[t.support], term);
                HB[t.support] = platform::singleAdd(HB[t.support], term);
            }
            break;
        }
        case LoadDirection::XPlus:
        case LoadDirection::XMinus: {
            const float W = gfsngShare10(F, y, m, 1);
            const float M = gfsngShare11(F, zLever, m, 1);
            const XRow& row = kXTable[q];
            if (std::fabs(y) > halfB) {
                const float term = platform::singleMul(2.0f, W);
                for (int k : row.lateral) {
                    HA[k] = platform::singleAdd(HA[k], term);
                    HB[k] = platform::singleAdd(HB[k], term);
                }
            }
            const float twoM = platform::singleMul(2.0f, M);
            for (int k : row.verticalA)
                VA[k] = platform::singleAdd(VA[k], twoM);
            for (int k : row.verticalB)
                VB[k] = platform::singleSub(VB[k], twoM);
            break;
        }
        case LoadDirection::None:
            break;
        }
    }

    // Ak = |VAk| + |HAk|, Bk = |VBk| + |HBk|; Pk the larger; the largest Pk stands for the size.
    std::array<float, 5> result(int size) const override
    {
        const float* s = at(size);
        std::array<float, 5> r{};
        for (int k = 0; k < 4; ++k) {
            const float a = platform::singleAdd(std::fabs(s[k]), std::fabs(s[4 + k]));
            const float b = platform::singleAdd(std::fabs(s[8 + k]), std::fabs(s[12 + k]));
            r[k] = a > b ? a : b;
        }
        r[4] = gfsngMax4(r[0], r[1], r[2], r[3]);
        return r;
    }

    std::vector<float> partialSums(int size) const override
    {
        const float* s = at(size);
        return std::vector<float>(s, s + 16);
    }

private:
    struct SizeB1 {
        bool ready = false;
        float value = 0.0f;
    };
    float* at(int size) { return &m_sums[static_cast<size_t>(size - 1) * 16]; }
    const float* at(int size) const { return &m_sums[static_cast<size_t>(size - 1) * 16]; }

    float m_m;
    std::vector<float> m_sums;
    std::vector<SizeB1> m_b1;
};

} // namespace

std::unique_ptr<Distribution> makeTwoOnOneDistribution(float m)
{
    return std::make_unique<TwoOnOneDistribution>(m);
}

} // namespace cassette
