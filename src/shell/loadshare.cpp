/*
 * Computes lever-rule shares of a force on its supports, along with a few load factors and a
 * moment rating, evaluating in double and converting to Single. Each share function first tests
 * its support distances exactly as passed. It then takes the absolute values of all inputs,
 * evaluates its own formula, converts to Single and negates the result when the flag is 1. The
 * factor functions report bad arguments in a message box and return 0. gfsngK1 and gfsngK2 can
 * show that message once per caller-held flag. A zero denominator that gets past those checks
 * raises a division-by-zero error instead.
 */
#include "shell/loadshare.h"

#include "platform/messagebox.h"
#include "platform/single.h"
#include "platform/vberror.h"

#include <QString>

#include <cmath>

namespace {

using platform::toSingle;

// Rounds to 4 decimals, halves to the even digit, and stores the result as Single.
float round4(double value)
{
    // nearbyint on value*10000 drops everything after the fourth decimal: 0.66666669 becomes
    // 6666.6669, then 6667, then 0.6667 after the division and the conversion.
    return toSingle(std::nearbyint(value * 10000.0) / 10000.0);
}

// The sign flag: 1 negates the share, any other value leaves it.
float applyFlag(double value, int16_t flag)
{
    // The conversion comes before the sign change, so a value and its negation have the same
    // Single magnitude.
    const float f = toSingle(value);
    return flag == 1 ? -f : f;
}

// With a null shownOnce every call shows the message. With a flag, only a call that finds the flag
// still false shows it, and later calls return silently.
void showArgumentError(const char* text, bool* shownOnce)
{
    if (shownOnce != nullptr) {
        if (*shownOnce)
            return;
        *shownOnce = true;
    }
    platform::msgBox(QString::fromLatin1(text), platform::vbCritical);
}

} // namespace

// Six-argument shares. The guard looks at the support distances as passed;
// only then are all arguments made absolute.

float gfsngShare1(float F, float u, float v, float U, float V, int16_t flag)
{
    // The test is on the signed inputs, so U = -4 gives 0 even though its absolute value would be
    // usable; a NaN distance also fails it.
    if (!(U > 0.0f && V > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), b = std::fabs(v);
    const double du = std::fabs(U), dv = std::fabs(V);
    // Example: F=10, u=1, v=1, U=4, V=4 gives (0.5+0.25)*10*(0.5+0.25) = 5.625, or -5.625 with
    // flag 1.
    return applyFlag((0.5 + b / dv) * f * (0.5 + a / du), flag);
}

float gfsngShare2(float F, float u, float v, float U, float V, int16_t flag)
{
    if (!(U > 0.0f && V > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), b = std::fabs(v);
    const double du = std::fabs(U), dv = std::fabs(V);
    // With the same inputs the result is 0.75*5*(0.25-0.5) = -0.9375; the last factor is negative
    // whenever u is under half of U.
    return applyFlag((0.5 + b / dv) * (f / 2.0) * (a / du - 0.5), flag);
}

float gfsngShare3(float F, float u, float v, float U, float V, int16_t flag)
{
    if (!(U > 0.0f && V > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), b = std::fabs(v);
    const double du = std::fabs(U), dv = std::fabs(V);
    const double threeQuarters = 3.0 / 4.0;
    // With F=10, u=v=1, U=V=4: (0.5*(4+4)+1)/16 - 0.75 = 0.3125 - 0.75 = -0.4375, and times 5 this
    // gives -2.1875.
    return applyFlag(((0.5 * (du * b + dv * a) + a * b) / (du * dv) - threeQuarters) * (f / 2.0), flag);
}

float gfsngShare4(float F, float u, float v, float U, float V, int16_t flag)
{
    if (!(U > 0.0f && V > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), b = std::fabs(v);
    const double du = std::fabs(U), dv = std::fabs(V);
    // With F=10, u=v=1, U=V=4: (0.5-0.25)*(0.75*10) = 1.875.
    return applyFlag((0.5 - a / du) * ((0.5 + b / dv) * f), flag);
}

float gfsngShare5(float F, float u, float v, float U, float V, int16_t flag)
{
    if (!(U > 0.0f && V > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), b = std::fabs(v);
    const double du = std::fabs(U), dv = std::fabs(V);
    return applyFlag((0.5 - b / dv) * f * (0.5 + a / du), flag);
}

float gfsngShare6(float F, float u, float v, float U, float V, int16_t flag)
{
    if (!(U > 0.0f && V > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), b = std::fabs(v);
    const double du = std::fabs(U), dv = std::fabs(V);
    return applyFlag((0.5 - b / dv) * f * (0.5 - a / du), flag);
}

// Four-argument shares over the two supports of one direction.

float gfsngShare7(float F, float u, float L, int16_t flag)
{
    // Only the signed L is tested; F and u may have any sign, since only their absolute values are
    // used.
    if (!(L > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), l = std::fabs(L);
    // Example: F=10, u=1, L=4 gives (0.5+0.25)*5 = 3.75. For the same inputs gfsngShare8 gives
    // (0.25-0.5)*5 = -1.25 and gfsngShare9 gives 1.25.
    return applyFlag((0.5 + a / l) * (f / 2.0), flag);
}

float gfsngShare8(float F, float u, float L, int16_t flag)
{
    if (!(L > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), l = std::fabs(L);
    return applyFlag((a / l - 0.5) * (f / 2.0), flag);
}

float gfsngShare9(float F, float u, float L, int16_t flag)
{
    if (!(L > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), l = std::fabs(L);
    return applyFlag((0.5 - a / l) * (f / 2.0), flag);
}

float gfsngShare10(float F, float u, float L, int16_t flag)
{
    if (!(L > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), l = std::fabs(L);
    // F=10, u=1, L=4 gives 10*1/8 = 1.25.
    return applyFlag(f * a / (2.0 * l), flag);
}

float gfsngShare11(float F, float u, float L, int16_t flag)
{
    if (!(L > 0.0f))
        return 0.0f;
    const double f = std::fabs(F), a = std::fabs(u), l = std::fabs(L);
    return applyFlag(a * f / (2.0 * l), flag);
}

float gfsngMax4(float a, float b, float c, float d)
{
    // The tests are plain greater-than comparisons. A NaN in b, c or d never replaces the running
    // value, while a NaN in a is always returned.
    float largest = a;
    if (b > largest)
        largest = b;
    if (c > largest)
        largest = c;
    if (d > largest)
        largest = d;
    return largest;
}

float gfsngK1(float A, float B, float C, bool* shownOnce)
{
    double value = 0.0;
    // A nonzero A decides alone and B and C are not looked at. A=4 gives 2/4 = 0.5; A=3 gives
    // 0.6666667 as Single and 0.6667 after round4.
    if (A != 0.0f) {
        value = toSingle(2.0 / static_cast<double>(A));
    } else if (B == 0.0f || C == 0.0f) {
        showArgumentError("Error gfsngK1!", shownOnce);
        return 0.0f;
    } else {
        // Example: A=0, B=2, C=4 gives 4*0.5+2 = 4 and the result 0.25. The zero check fires when
        // C*0.5 and B cancel, e.g. B=-1, C=2.
        const double denominator = static_cast<double>(C) * 0.5 + static_cast<double>(B);
        if (denominator == 0.0)
            throw platform::VbError::divisionByZero();
        value = 1.0 / denominator;
    }
    return round4(value);
}

float gfsngK2(float A, float B, int16_t N, bool* shownOnce)
{
    // The argument check comes before the N test, so A=0 with N=2 still shows the message.
    if (A == 0.0f || B == 0.0f) {
        showArgumentError("Error gfsngK2!", shownOnce);
        return 0.0f;
    }
    if (N < 4)
        return 0.0f;
    const double sum = static_cast<double>(A) + static_cast<double>(B);
    if (sum == 0.0)
        throw platform::VbError::divisionByZero();
    // Any N of 5 or more uses 6. With A=1, B=1 this gives 4/2 = 2 for N=4 and 6/2 = 3 for N=5;
    // A=1, B=-1 raises the division error.
    const double numerator = N == 4 ? 4.0 : 6.0;
    return round4(toSingle(numerator / sum));
}

float gfsngMocMc(int32_t C, float A, float B, float C2, int16_t N)
{
    double value = 0.0;
    if (A != 0.0f) {
        // Example: C=1000, A=1.5 gives 1500/2000 = 0.75, which nearbyint turns into 1.
        value = static_cast<double>(A) * static_cast<double>(C) / 2000.0;
    } else if (B == 0.0f || C2 == 0.0f || N == 0) {
        // This message has no once-only flag and appears on every bad call.
        platform::msgBox(QStringLiteral("Error gfsngMocMc"), platform::vbCritical);
        return 0.0f;
    } else {
        // Example: A=0, B=2, C2=3, C=800, N=4 gives 5*(800/4)/1000 = 1. The integer C is divided
        // in double, so N need not divide it evenly.
        value = (static_cast<double>(B) + static_cast<double>(C2))
            * (static_cast<double>(C) / static_cast<double>(N)) / 1000.0;
    }
    return toSingle(std::nearbyint(value));
}
