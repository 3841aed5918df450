// Four supports at the corners of a rectangle: four cassettes on two double
// rails (supports = cassettes, m along the rails, n across) and two cassettes
// on two double rails (supports = the two ends of each cassette, the lever
// base L = (a1 + a2) / 2 of the size along the rails, n across).
//
// Support k stands at: 1 (-U/2, -V/2), 2 (-U/2, +V/2), 3 (+U/2, -V/2), 4 (+U/2, +V/2).
// Each support has a vertical sum Vk and a lateral sum Hk.
#include "arrangements/calc_distribution.h"

#include "shell/globals.h"
#include "shell/loadshare.h"

#include <cmath>
#include <cstdint>

namespace cassette {
namespace {

// Vertical load: what each support's vertical sum receives, by zone (A, B; C
// and D are shared, see zTerms) and quadrant (q1..q4). The support in the
// quadrant of the point takes S1.
constexpr ZTerm kZTermsAB[2][4][4] = {
    {   // A
        {{+1, S1}, {-1, S8v}, {-1, S2}, {-1, S3}},
        {{-1, S8v}, {+1, S1}, {-1, S3}, {-1, S2}},
        {{-1, S2}, {-1, S3}, {+1, S1}, {-1, S8v}},
        {{-1, S3}, {-1, S2}, {-1, S8v}, {+1, S1}},
    },
    {   // B
        {{+1, S1}, {-1, S8v}, {+1, S4}, {-1, S8v}},
        {{-1, S8v}, {+1, S1}, {-1, S8v}, {+1, S4}},
        {{+1, S4}, {-1, S8v}, {+1, S1}, {-1, S8v}},
        {{-1, S8v}, {+1, S4}, {-1, S8v}, {+1, S1}},
    },
};

// Lateral load: the lateral sums, by position along the U direction
// (0 outside U/2, 1 inside) and quadrant. Shares L7, L8, L9 of the lever x.
enum YShare : uint8_t { L7, L8, L9 };
struct YTerm {
    int8_t sign;
    YShare share;
};
constexpr YTerm kYTable[2][4][4] = {
    {   // outside
        {{-1, L7}, {-1, L7}, {+1, L8}, {+1, L8}},
        {{+1, L7}, {+1, L7}, {-1, L8}, {-1, L8}},
        {{+1, L8}, {+1, L8}, {-1, L7}, {-1, L7}},
        {{-1, L8}, {-1, L8}, {+1, L7}, {+1, L7}},
    },
    {   // inside
        {{-1, L7}, {-1, L7}, {-1, L9}, {-1, L9}},
        {{+1, L7}, {+1, L7}, {+1, L9}, {+1, L9}},
        {{-1, L9}, {-1, L9}, {-1, L7}, {-1, L7}},
        {{+1, L9}, {+1, L9}, {+1, L7}, {+1, L7}},
    },
};
// Vertical sums of a lateral load: the moment share's sign follows y alone.
constexpr int8_t kYVertical[4][4] = {
    {+1, -1, +1, -1}, {-1, +1, -1, +1}, {+1, -1, +1, -1}, {-1, +1, -1, +1},
};

// Longitudinal load: vertical sums (moment share P) and lateral sums (share W), by quadrant.
constexpr int8_t kXVertical[4][4] = {
    {+1, +1, -1, -1}, {+1, +1, -1, -1}, {-1, -1, +1, +1}, {-1, -1, +1, +1},
};
constexpr int8_t kXLateral[4][4] = {
    {+1, +1, -1, -1}, {-1, -1, +1, +1}, {-1, -1, +1, +1}, {+1, +1, -1, -1},
};

inline void addTo(float& sum, int8_t sign, float share)
{
    sum = platform::singleAdd(sum, sign < 0 ? -share : share);
}

// Adds one load row to the eight sums of one size.
//   U, V      support distances along and across the rails
//   xZone     lever along the rails that decides the zone (x, or the moved x')
//   x         the load's own X coordinate (quadrant, and the shares of zones B and C
//             and of lateral loads)
void addRectangle(float* vSums, float* hSums, const LoadValues& load, float zLever, float U,
    float V, float xZone)
{
    const float F = load.F;
    const float x = load.x;
    const float y = load.y;
    const int q = quadrantOf(x, y);
    const float halfU = U / 2.0f;
    const float halfV = V / 2.0f;

    switch (load.direction) {
    case LoadDirection::ZPlus:
    case LoadDirection::ZMinus: {
        const int16_t fZ = load.direction == LoadDirection::ZPlus ? 1 : 0;
        const Zone zone = zoneOf(std::fabs(xZone), halfU, std::fabs(y), halfV);
        if (zone == Zone::None)
            return;
        // Beyond the supports along the rails the shares take the lever that decided the zone.
        const float u = (zone == Zone::A || zone == Zone::D) ? xZone : x;
        const ZTerm* row = zTerms(kZTermsAB, zone, q);
        for (int k = 0; k < 4; ++k) {
            const float s = verticalShare(row[k].share, F, u, y, U, V, fZ);
            addTo(vSums[k], row[k].sign, s);
        }
        break;
    }
    case LoadDirection::YPlus:
    case LoadDirection::YMinus: {
        const float R = gfsngShare11(F, zLever, V, 1);
        const float l7 = gfsngShare7(F, x, U, 1);
        const float l8 = gfsngShare8(F, x, U, 1);
        const float l9 = gfsngShare9(F, x, U, 1);
        const int inside = std::fabs(xZone) > halfU ? 0 : 1;
        const auto& row = kYTable[inside][q];
        for (int k = 0; k < 4; ++k) {
            addTo(vSums[k], kYVertical[q][k], R);
            const float l = row[k].share == L7 ? l7 : (row[k].share == L8 ? l8 : l9);
            addTo(hSums[k], row[k].sign, l);
        }
        break;
    }
    case LoadDirection::XPlus:
    case LoadDirection::XMinus: {
        const float W = gfsngShare10(F, y, U, 1);
        const float P = gfsngShare11(F, zLever, U, 1);
        for (int k = 0; k < 4; ++k) {
            addTo(vSums[k], kXVertical[q][k], P);
            addTo(hSums[k], kXLateral[q][k], W);
        }
        break;
    }
    case LoadDirection::None:
        break;
    }
}

// Sums per size: V1..V4 then H1..H4.
class RectangleSums : public Distribution {
public:
    void beginSet(int sizes) override { m_sums.assign(static_cast<size_t>(sizes) * 8, 0.0f); }
    std::vector<float> partialSums(int size) const override
    {
        const float* s = at(size);
        return std::vector<float>(s, s + 8);
    }

protected:
    float* at(int size) { return &m_sums[static_cast<size_t>(size - 1) * 8]; }
    const float* at(int size) const { return &m_sums[static_cast<size_t>(size - 1) * 8]; }

private:
    std::vector<float> m_sums;
};

class FourDistribution final : public RectangleSums {
public:
    FourDistribution(float m, float n) : m_m(m), m_n(n) {}

    void add(int size, const LoadValues& load, float zLever) override
    {
        float* s = at(size);
        addRectangle(s, s + 4, load, zLever, m_m, m_n, load.x);
    }

    // Pk = |Vk| + |Hk|; the largest of the four stands for the size.
    std::array<float, 5> result(int size) const override
    {
        const float* s = at(size);
        std::array<float, 5> r{};
        for (int k = 0; k < 4; ++k)
            r[k] = platform::singleAdd(std::fabs(s[k]), std::fabs(s[4 + k]));
        r[4] = gfsngMax4(r[0], r[1], r[2], r[3]);
        return r;
    }

private:
    float m_m;
    float m_n;
};

class TwoOnTwoDistribution final : public RectangleSums {
public:
    explicit TwoOnTwoDistribution(float n) : m_n(n) {}

    void beginSet(int sizes) override
    {
        RectangleSums::beginSet(sizes);
        m_geo.assign(static_cast<size_t>(sizes), SizeGeo{});
    }

    // a1 and a2 of the size give the lever base and the shift of x toward zero.
    void afterLever(int size) override
    {
        SizeGeo& g = m_geo[static_cast<size_t>(size - 1)];
        if (g.ready)
            return;
        const float a1 = sizeField(size, Geo::a1);
        const float a2 = sizeField(size, Geo::a2);
        // Single arithmetic throughout: the difference a2 - a1 is rounded to
        // Single before it is quartered. Formed in double it can move x' by one
        // unit in the last place, which flips the zone of a load placed exactly
        // at the end of a cassette (a1 = 1.1, a2 = 15.8, x = 7.9).
        g.L = platform::singleMul(platform::singleAdd(a1, a2), 0.5f);
        g.shift = platform::singleMul(platform::singleSub(a2, a1), 0.25f);
        g.ready = true;
    }

    void add(int size, const LoadValues& load, float zLever) override
    {
        const SizeGeo& g = m_geo[static_cast<size_t>(size - 1)];
        const float xMoved = load.x < 0.0f ? platform::singleAdd(load.x, g.shift) : platform::singleSub(load.x, g.shift);
        float* s = at(size);
        addRectangle(s, s + 4, load, zLever, g.L, m_n, xMoved);
    }

    // Pk = (|Vk| + |Hk|) * 2, formed in double and stored as Single.
    std::array<float, 5> result(int size) const override
    {
        const float* s = at(size);
        std::array<float, 5> r{};
        for (int k = 0; k < 4; ++k)
            r[k] = platform::toSingle(
                (static_cast<double>(std::fabs(s[k])) + static_cast<double>(std::fabs(s[4 + k]))) * 2.0);
        r[4] = gfsngMax4(r[0], r[1], r[2], r[3]);
        return r;
    }

private:
    struct SizeGeo {
        bool ready = false;
        float L = 0.0f;      // lever base (a1 + a2) / 2
        float shift = 0.0f;  // (a2 - a1) / 4, the move of x toward zero
    };
    float m_n;
    std::vector<SizeGeo> m_geo;
};

} // namespace

std::unique_ptr<Distribution> makeFourDistribution(float m, float n)
{
    return std::make_unique<FourDistribution>(m, n);
}

std::unique_ptr<Distribution> makeTwoOnTwoDistribution(float n)
{
    return std::make_unique<TwoOnTwoDistribution>(n);
}

} // namespace cassette
