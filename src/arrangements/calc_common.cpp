// Helpers shared by the distributions of the arrangements.
#include "arrangements/calc_distribution.h"

#include "platform/regional.h"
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

void distributeSet(Distribution& distribution, const std::vector<LoadRow>& rows,
    std::vector<RowCache>& cache, int sizeCount, int leverField)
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
            std::optional<float>& h = leverHeight[static_cast<size_t>(i - 1)];
            if (!h)
                h = sizeField(i, leverField);
            const float zLever = *row.z + *h;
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
    return makeOneDistribution();
}

} // namespace cassette
