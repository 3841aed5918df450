#pragma once
// Values stored in a Single (float). A Single that would leave its range is
// the run-time error Overflow (6) at the very operation, as in the classic
// runtime: never an infinity (or NaN) that goes on into later sums, and never
// an error reported after a later one.
#include "platform/vberror.h"

#include <cfloat>
#include <cmath>

namespace platform {

// The smallest magnitude that no longer rounds to a finite Single: FLT_MAX
// plus half a unit in its last place.
inline const double kSingleOverflowEdge = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);

// A value rounded once to the nearest Single; beyond the range: Overflow.
inline float toSingle(double value)
{
    if (!(std::fabs(value) < kSingleOverflowEdge))
        throw VbError::overflow();
    return static_cast<float>(value);
}

// Single arithmetic, each result stored in a Single as above. Formed in
// double and rounded once, which gives the very Single that float arithmetic
// gives: a double holds more than twice the digits of a Single, so its
// rounding never changes the Single's.
inline float singleAdd(float a, float b) { return toSingle(static_cast<double>(a) + static_cast<double>(b)); }
inline float singleSub(float a, float b) { return toSingle(static_cast<double>(a) - static_cast<double>(b)); }
inline float singleMul(float a, float b) { return toSingle(static_cast<double>(a) * static_cast<double>(b)); }

} // namespace platform
