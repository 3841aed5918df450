// Helpers shared by the distributions of the arrangements.
#include "arrangements/calc_distribution.h"

#include "platform/regional.h"
#include "shell/globals.h"
#include "shell/loadshare.h"

#include <algorithm>
#include <cmath>

namespace cassette {

// Only these six exact strings give a direction. Anything else, including "z +" or "Z+" without
// the blank, gives None.
LoadDirection directionOf(const QString& text)
{
    // Exact comparison: case, blanks and the order of the characters matter.
    if (text == QLatin1String("Z +"))
        return LoadDirection::ZPlus;
    if (text == QLatin1String("- Z"))
        return LoadDirection::ZMinus;
    if (text == QLatin1String("Y +"))
        return LoadDirection::YPlus;
    if (text == QLatin1String("- Y"))
        return LoadDirection::YMinus;
    if (text == QLatin1String("- X"))
        return LoadDirection::XMinus;
    if (text == QLatin1String("X +"))
        return LoadDirection::XPlus;
    return LoadDirection::None;
}

// NaN in any argument fails all four tests and gives None. Example: absU 30 > halfU 25 and absV 10
// <= halfV 20 give D.
Zone zoneOf(float absU, float halfU, float absV, float halfV)
{
    if (absU > halfU && absV > halfV)
        return Zone::A;
    if (absU <= halfU && absV > halfV)
        return Zone::B;
    if (absU <= halfU && absV <= halfV)
        return Zone::C;
    if (absU > halfU && absV <= halfV)
        return Zone::D;
    return Zone::None;
}

// A point on an axis goes to the lower index. For example, (0, 5) gives 1 and (3, 0) gives 2.
int quadrantOf(float x, float y)
{
    if (x <= 0.0f)
        return y <= 0.0f ? 0 : 1;
    return y <= 0.0f ? 2 : 3;
}

float sizeField(int size, int field)
{
    return platform::cSng(gstrSerieData(size, field));
}

// S8u and S8v see only one coordinate and its span. A value outside the enum gives 0.
float verticalShare(VerticalShare share, float F, float u, float v, float U, float V, int16_t flag)
{
    switch (share) {
    case S1: return gfsngShare1(F, u, v, U, V, flag);
    case S2: return gfsngShare2(F, u, v, U, V, flag);
    case S3: return gfsngShare3(F, u, v, U, V, flag);
    case S4: return gfsngShare4(F, u, v, U, V, flag);
    case S5: return gfsngShare5(F, u, v, U, V, flag);
    case S6: return gfsngShare6(F, u, v, U, V, flag);
    case S8u: return gfsngShare8(F, u, U, flag);
    case S8v: return gfsngShare8(F, v, V, flag);
    }
    return 0.0f;
}

// The cache must hold at least one entry per row. It keeps each row's parsed values across data
// sets, while lever heights are kept only for this call.
void distributeSet(Distribution& distribution, const std::vector<LoadRow>& rows,
    std::vector<RowCache>& cache, int sizeCount, int leverField)
{
    // The lever height of each size, converted once per data set.
    std::vector<std::optional<float>> leverHeight(static_cast<size_t>(std::max(sizeCount, 0)));
    for (size_t r = 0; r < rows.size(); ++r) {
        RowCache& row = cache[r];
        // F, x, y and direction are parsed before any size, so an error in them comes before any
        // size field is read.
        if (!row.parsed) {
            row.values.F = std::fabs(platform::cSng(rows[r].force));
            row.values.x = platform::cSng(rows[r].x);
            row.values.y = platform::cSng(rows[r].y);
            row.values.direction = directionOf(rows[r].direction);
            row.parsed = true;
        }
        // Each size follows the same order: beforeLever, then Z, then the lever height, then
        // afterLever, then add. This keeps conversion errors in the order the fields are first
        // read.
        for (int i = 1; i <= sizeCount; ++i) {
            distribution.beforeLever(i);
            // Z is converted only when at least one size exists, and after the first beforeLever
            // call.
            if (!row.z)
                row.z = platform::cSng(rows[r].z);
            std::optional<float>& h = leverHeight[static_cast<size_t>(i - 1)];
            if (!h)
                h = sizeField(i, leverField);
            // singleAdd keeps z' in Single range, so an overflow is raised here for this row and
            // size.
            const float zLever = platform::singleAdd(*row.z, *h);
            distribution.afterLever(i);
            distribution.add(i, row.values, zLever);
        }
    }
}

std::unique_ptr<Distribution> makeDistribution(Arrangement arrangement, float distM, float distN)
{
    switch (arrangement) {
    case Arrangement::Four:
        return makeFourDistribution(distM, distN);
    case Arrangement::TwoOnTwo:
        return makeTwoOnTwoDistribution(distN);
    case Arrangement::TwoOnOne:
        return makeTwoOnOneDistribution(distM);
    case Arrangement::One:
        break;
    case Arrangement::OnePair:
        return rollershoe::makeOnePairDistribution(distN);
    case Arrangement::TwoPairs:
        return rollershoe::makeTwoPairsDistribution(distM, distN);
    }
    // Arrangement::One, and any value outside the enum, reach this line: one carriage with One's
    // k1 rule and rail distance 0.
    return makeOneCarriageDistribution(arrangementInfo(Arrangement::One).k1, 0.0f);
}

} // namespace cassette
