#pragma once
// The split of one load row over the carriages of a cassette arrangement, for
// every size of one data set. The calculation frame (loadcalc.cpp) walks the
// data sets, load rows and sizes and calls these; each arrangement keeps its
// own Single partial sums per size and forms the carriage values from them.
//
// Size fields are read from gstrSerieData (rows 1..S) and converted with the
// regional settings the first time they are needed; a conversion error is a
// platform::VbError for the frame's error handler.
#include "arrangements/loadcalc.h"

#include <QString>

#include <array>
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
    // zLever is z' = Z + h1 of that size.
    virtual void add(int size, const LoadValues& load, float zLever) = 0;
    // Carriage values 0..3 and the value that stands for the size (column 4).
    virtual std::array<float, 5> result(int size) const = 0;
    // The partial sums of size i, in the arrangement's order (for tests):
    // Four and TwoOnTwo V1..V4, H1..H4; TwoOnOne VA1..VA4, HA1..HA4, VB1..VB4,
    // HB1..HB4; One SFy, SFz, MxZ, MxY, MyZ, MyX, MzY, MzX.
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
// arrangement's size fields and z' = Z + h1 of the size.
void distributeSet(Distribution& distribution, const std::vector<LoadRow>& rows,
    std::vector<RowCache>& cache, int sizeCount);

// The distribution of an arrangement, with the distances in force
// (gsngDistM and gsngDistN as the frame left them).
std::unique_ptr<Distribution> makeDistribution(CassetteArrangement arrangement, float distM, float distN);

// Factories of the single arrangements (dist_*.cpp).
std::unique_ptr<Distribution> makeFourDistribution(float m, float n);
std::unique_ptr<Distribution> makeTwoOnTwoDistribution(float n);
std::unique_ptr<Distribution> makeTwoOnOneDistribution(float m);
std::unique_ptr<Distribution> makeOneDistribution();

// A Single size field of gstrSerieData, converted with the regional settings.
float sizeField(int size, int field);

// Single arithmetic that leaves the Single range is the run-time error
// Overflow (6), never an infinity or NaN that goes on into the results: a
// value that is not finite raises it.
float checkedSingle(float value);
// The partial sums and the values of every size of the set just distributed,
// checked as above, before any of them is kept.
void checkSetInRange(const Distribution& distribution, int sizeCount);

} // namespace cassette
