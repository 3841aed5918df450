#pragma once
// The split of one load row over the carriages of an arrangement, for every
// size of one data set. The calculation frame (loadcalc.cpp) walks the
// data sets, load rows and sizes and calls these; each arrangement keeps its
// own Single partial sums per size and forms the carriage values from them.
//
// Size fields are read from gstrSerieData (rows 1..S) and converted with the
// regional settings the first time they are needed; a conversion error is a
// platform::VbError for the frame's error handler.
#include "arrangements/loadcalc.h"
#include "platform/single.h"
#include "shell/globals.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace cassette {

// The direction cell of a load row, compared exactly as typed.
enum class LoadDirection { None, ZPlus, ZMinus, YPlus, YMinus, XPlus, XMinus };
LoadDirection directionOf(const QString& text);

// One load row as the distributions see it: F is the absolute force, x and y
// keep their signs.
struct LoadValues {
    LoadDirection direction = LoadDirection::None;
    float F = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

// Where a point lies against the rectangle of four supports (half distances hu, hv):
// A beyond both, B beyond hv only, C inside, D beyond hu only; an edge counts as inside.
enum class Zone { A, B, C, D, None };
Zone zoneOf(float absU, float halfU, float absV, float halfV);
// q1: x <= 0, y <= 0; q2: x <= 0, y > 0; q3: x > 0, y <= 0; q4: x > 0, y > 0 (0-based here).
int quadrantOf(float x, float y);

// Every Single a distribution forms (a partial sum after each addition, a
// distance or lever formed from the size's geometry, a carriage value) is
// stored through platform::toSingle or its Single arithmetic: the first
// operation that leaves the Single range raises Overflow at once, so errors
// come in the order of the load rows.
class Distribution {
public:
    virtual ~Distribution() = default;

    // A new data set of S sizes (gstrSerieData rows 1..S): all partial sums 0.
    virtual void beginSet(int sizes) = 0;
    // Size fields read before the lever height is added to Z (load factors).
    virtual void beforeLever(int /*size*/) {}
    // Size fields read right after z' is formed, for every row whatever its direction.
    virtual void afterLever(int /*size*/) {}
    // Adds the shares of one load row to the partial sums of size i (1-based);
    // zLever is z' = Z + the lever height (h1 or h2) of that size.
    virtual void add(int size, const LoadValues& load, float zLever) = 0;
    // Carriage values 0..3 and the value that stands for the size (column 4).
    virtual std::array<float, 5> result(int size) const = 0;
    // The partial sums of size i, in the arrangement's order (for tests):
    // Four and TwoOnTwo V1..V4, H1..H4; TwoOnOne VA1..VA4, HA1..HA4, VB1..VB4,
    // HB1..HB4; One and OnePair SFy, SFz, MxZ, MxY, MyZ, MyX, MzY, MzX;
    // TwoPairs V1(1..4), V2(1..4), L1(1..4), L2(1..4).
    virtual std::vector<float> partialSums(int size) const = 0;
};

// One load row, converted the first time it is needed. The conversions give
// the same values for every data set, so they are done once per run; an error
// still surfaces at the first place the original order would meet it.
struct RowCache {
    bool parsed = false;
    LoadValues values;
    std::optional<float> z;
};

// Adds every load row, in order, to the partial sums of the sizes 1..sizeCount
// of gstrSerieData (after beginSet): per row F, x and y; per row and size the
// arrangement's size fields and z' = Z + the lever height field of the size
// (Geo::h1 or Geo::h2).
void distributeSet(Distribution& distribution, const std::vector<LoadRow>& rows,
    std::vector<RowCache>& cache, int sizeCount, int leverField = Geo::h1);

// The distribution of an arrangement, with the distances in force
// (gsngDistM and gsngDistN as the frame left them).
std::unique_ptr<Distribution> makeDistribution(Arrangement arrangement, float distM, float distN);

// Factories of the single arrangements (dist_*.cpp).
std::unique_ptr<Distribution> makeFourDistribution(float m, float n);
std::unique_ptr<Distribution> makeTwoOnTwoDistribution(float n);
std::unique_ptr<Distribution> makeTwoOnOneDistribution(float m);
// One carriage (one cassette, or one pair of roller shoes): force and moment
// sums weighted with the load factors k1 and k2 of each size; k1 by `rule`,
// with the rail distance n where the rule needs it.
std::unique_ptr<Distribution> makeOneCarriageDistribution(K1Rule rule, float n);

// A Single size field of gstrSerieData, converted with the regional settings.
float sizeField(int size, int field);

// A lever-rule share of a vertical load over four supports, by the name of
// its function: S1 to S6 of the point (u, v) between supports U and V apart;
// S8u of u over U, S8v of v over V.
enum VerticalShare : uint8_t { S1, S2, S3, S4, S5, S6, S8u, S8v };
float verticalShare(VerticalShare share, float F, float u, float v, float U, float V, int16_t flag);

// A vertical load's term of one support: its sign and share.
struct ZTerm {
    int8_t sign;
    VerticalShare share;
};
// The terms of a vertical load at a point between the supports across
// (|v| <= V/2), by quadrant and support: zone C (also |u| <= U/2) and zone D
// (|u| > U/2). Every arrangement of four supports at the corners of a
// rectangle shares them; zones A and B are the arrangement's own.
inline constexpr ZTerm kZTermsC[4][4] = {
    {{+1, S1}, {+1, S5}, {+1, S4}, {+1, S6}},
    {{+1, S5}, {+1, S1}, {+1, S6}, {+1, S4}},
    {{+1, S4}, {+1, S6}, {+1, S1}, {+1, S5}},
    {{+1, S6}, {+1, S4}, {+1, S5}, {+1, S1}},
};
inline constexpr ZTerm kZTermsD[4][4] = {
    {{+1, S1}, {+1, S5}, {-1, S8u}, {-1, S8u}},
    {{+1, S5}, {+1, S1}, {-1, S8u}, {-1, S8u}},
    {{-1, S8u}, {-1, S8u}, {+1, S1}, {+1, S5}},
    {{-1, S8u}, {-1, S8u}, {+1, S5}, {+1, S1}},
};
// The four terms of a zone and quadrant, with the arrangement's own rows of zones A and B.
inline const ZTerm* zTerms(const ZTerm (&zonesAB)[2][4][4], Zone zone, int quadrant)
{
    switch (zone) {
    case Zone::A: return zonesAB[0][quadrant];
    case Zone::B: return zonesAB[1][quadrant];
    case Zone::C: return kZTermsC[quadrant];
    case Zone::D: return kZTermsD[quadrant];
    case Zone::None: break;
    }
    return nullptr;
}

} // namespace cassette

// The distributions of the roller-shoe arrangements (rollershoe/dist_*.cpp).
namespace rollershoe {
// One pair of roller shoes on a pair of single rails, rail distance n.
std::unique_ptr<cassette::Distribution> makeOnePairDistribution(float n);
// Two pairs at the roller-shoe distance m on a pair of single rails, rail distance n.
std::unique_ptr<cassette::Distribution> makeTwoPairsDistribution(float m, float n);
} // namespace rollershoe
