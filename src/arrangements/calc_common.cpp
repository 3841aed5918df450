// Helpers shared by the distributions of the cassette arrangements.
#include "arrangements/calc_distribution.h"

#include "platform/regional.h"
#include "platform/vberror.h"
#include "shell/globals.h"

#include <algorithm>
#include <cmath>

namespace cassette {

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

float checkedSingle(float value)
{
    if (!std::isfinite(value))
        throw platform::VbError::overflow();
    return value;
}

void checkSetInRange(const Distribution& distribution, int sizeCount)
{
    // A sum that overflowed once stays infinite (or becomes NaN), so checking
    // the sums after the last load row finds every overflow on the way.
    for (int i = 1; i <= sizeCount; ++i) {
        for (float v : distribution.partialSums(i))
            checkedSingle(v);
        for (float v : distribution.result(i))
            checkedSingle(v);
    }
}

void distributeSet(Distribution& distribution, const std::vector<LoadRow>& rows,
    std::vector<RowCache>& cache, int sizeCount)
{
    // The lever height of each size, converted once per data set.
    std::vector<std::optional<float>> leverHeight(static_cast<size_t>(std::max(sizeCount, 0)));
    for (size_t r = 0; r < rows.size(); ++r) {
        RowCache& row = cache[r];
        if (!row.parsed) {
            row.values.F = std::fabs(platform::cSng(rows[r].force));
            row.values.x = platform::cSng(rows[r].x);
            row.values.y = platform::cSng(rows[r].y);
            row.values.direction = directionOf(rows[r].direction);
            row.parsed = true;
        }
        for (int i = 1; i <= sizeCount; ++i) {
            distribution.beforeLever(i);
            if (!row.z)
                row.z = platform::cSng(rows[r].z);
            std::optional<float>& h1 = leverHeight[static_cast<size_t>(i - 1)];
            if (!h1)
                h1 = sizeField(i, Geo::h1);
            const float zLever = checkedSingle(*row.z + *h1);
            distribution.afterLever(i);
            distribution.add(i, row.values, zLever);
        }
    }
}

std::unique_ptr<Distribution> makeDistribution(CassetteArrangement arrangement, float distM, float distN)
{
    switch (arrangement) {
    case CassetteArrangement::Four:
        return makeFourDistribution(distM, distN);
    case CassetteArrangement::TwoOnTwo:
        return makeTwoOnTwoDistribution(distN);
    case CassetteArrangement::TwoOnOne:
        return makeTwoOnOneDistribution(distM);
    case CassetteArrangement::One:
        break;
    }
    return makeOneDistribution();
}

} // namespace cassette
