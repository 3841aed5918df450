// One pair of roller shoes on a pair of single rails. The pair counts as one
// carriage: its loads are reduced to force and moment sums exactly as those of
// one cassette on one double rail. Only the load factor k1 differs, taken from
// the rail distance n and the moment support distance bI of the single rail:
// k1 = 1 / (n / 2 + bI), rounded to 4 decimals. The lever height (h2) and the
// rail series (YU) are chosen by the calculation frame from the arrangement's
// row.
#include "arrangements/calc_distribution.h"

namespace rollershoe {

std::unique_ptr<cassette::Distribution> makeOnePairDistribution(float n)
{
    return cassette::makeOneCarriageDistribution(arrangementInfo(Arrangement::OnePair).k1, n);
}

} // namespace rollershoe
