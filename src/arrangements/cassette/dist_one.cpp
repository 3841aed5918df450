// One carriage: one cassette on one double rail, or one pair of roller shoes on
// a pair of single rails. Every load row is reduced to two force sums and three
// moment sums on the carriage, each moment weighted with the load factor k1 or
// k2 of the size. The load of the size is the force sum plus the absolute
// values of the three moment sums. The two arrangements differ only in k1:
// 2 / B of the double rail, or 1 / (n / 2 + bI) of the single rails.
#include "arrangements/calc_distribution.h"

#include "platform/regional.h"
#include "shell/globals.h"
#include "shell/loadshare.h"

#include <cmath>
#include <cstdint>

namespace cassette {
namespace {

// Positions of the partial sums of one size.
enum Sum : int { SFy, SFz, MxZ, MxY, MyZ, MyX, MzY, MzX, SumCount };

class OneDistribution final : public Distribution {
public:
    OneDistribution(K1Rule rule, float n) : m_rule(rule), m_n(n) {}

    void beginSet(int sizes) override
    {
        m_sums.assign(static_cast<size_t>(sizes) * SumCount, 0.0f);
        m_factors.assign(static_cast<size_t>(sizes), Factors{});
    }

    // k1 from B (or from bI and n), k2 from a1, a2 and AnzR of the size. Their
    // messages appear at most once per calculation: the flags live as long as
    // this distribution.
    void beforeLever(int size) override
    {
        Factors& f = m_factors[static_cast<size_t>(size - 1)];
        if (f.ready)
            return;
        if (m_rule == K1Rule::RailDistance) {
            const float bI = sizeField(size, Geo::bI);
            f.k1 = gfsngK1(0.0f, bI, m_n, &m_k1Shown);
        } else {
            const float B = sizeField(size, Geo::B);
            f.k1 = gfsngK1(B, 0.0f, 0.0f, &m_k1Shown);
        }
        const float a1 = sizeField(size, Geo::a1);
        const float a2 = sizeField(size, Geo::a2);
        const int16_t anzR = platform::cIntText(gstrSerieData(size, Geo::AnzR));
        f.k2 = gfsngK2(a1, a2, anzR, &m_k2Shown);
        f.ready = true;
    }

    void add(int size, const LoadValues& load, float zLever) override
    {
        float* s = at(size);
        const Factors& f = m_factors[static_cast<size_t>(size - 1)];
        const double F = load.F;
        double sign = 0.0;
        switch (load.direction) {
        case LoadDirection::ZPlus:
        case LoadDirection::YPlus:
        case LoadDirection::XPlus:
            sign = 1.0;
            break;
        case LoadDirection::ZMinus:
        case LoadDirection::YMinus:
        case LoadDirection::XMinus:
            sign = -1.0;
            break;
        case LoadDirection::None:
            return;
        }
        // Each moment term is (F * lever) * k in double, added to its Single sum.
        auto addMoment = [&](Sum which, double termSign, float lever, float k) {
            const double term = termSign * ((F * static_cast<double>(lever)) * static_cast<double>(k));
            s[which] = platform::toSingle(static_cast<double>(s[which]) + term);
        };
        const float signedForce = static_cast<float>(sign) * load.F;
        switch (load.direction) {
        case LoadDirection::ZPlus:
        case LoadDirection::ZMinus:
            s[SFz] = platform::singleSub(s[SFz], signedForce);
            addMoment(MxZ, sign, load.y, f.k1);
            addMoment(MyZ, -sign, load.x, f.k2);
            break;
        case LoadDirection::YPlus:
        case LoadDirection::YMinus:
            s[SFy] = platform::singleSub(s[SFy], signedForce);
            addMoment(MxY, -sign, zLever, f.k1);
            addMoment(MzY, -sign, load.x, f.k2);
            break;
        default:  // along X: only its two moment parts
            addMoment(MyX, sign, zLever, f.k2);
            addMoment(MzX, sign, load.y, f.k2);
            break;
        }
    }

    // Mx, My, Mz and S, then P = |S| + |Mx| + |My| + |Mz|; each formed in double
    // and stored as Single.
    std::array<float, 5> result(int size) const override
    {
        const float* s = at(size);
        auto d = [](float v) { return static_cast<double>(v); };
        const float mx = platform::toSingle(d(s[MxY]) + d(s[MxZ]));
        const float my = platform::toSingle(d(s[MyX]) + d(s[MyZ]));
        const float mz = platform::toSingle(d(s[MzY]) + d(s[MzX]));
        const float sum = platform::toSingle(d(std::fabs(s[SFy])) + d(std::fabs(s[SFz])));
        const float p = platform::toSingle(
            d(std::fabs(sum)) + d(std::fabs(mx)) + d(std::fabs(my)) + d(std::fabs(mz)));
        return {mx, my, mz, sum, p};
    }

    std::vector<float> partialSums(int size) const override
    {
        const float* s = at(size);
        return std::vector<float>(s, s + SumCount);
    }

private:
    struct Factors {
        bool ready = false;
        float k1 = 0.0f;
        float k2 = 0.0f;
    };
    float* at(int size) { return &m_sums[static_cast<size_t>(size - 1) * SumCount]; }
    const float* at(int size) const { return &m_sums[static_cast<size_t>(size - 1) * SumCount]; }

    K1Rule m_rule;
    float m_n;
    std::vector<float> m_sums;
    std::vector<Factors> m_factors;
    bool m_k1Shown = false;
    bool m_k2Shown = false;
};

} // namespace

std::unique_ptr<Distribution> makeOneCarriageDistribution(K1Rule rule, float n)
{
    return std::make_unique<OneDistribution>(rule, n);
}

} // namespace cassette
