/*
 * Implements the special-series screen's computations as plain functions over field texts.
 * Conversions go through platform's cSng/cDbl/cLng/cInt, which throw VbError on input they cannot
 * take. singleOf and isLoadRating turn that into an empty result or false; computeResults catches
 * it and shows the error's description. computeCarryingDistances and computeResults first ask the
 * user (a confirm box or an input box) and answer a failed check with a message and an empty or
 * all-"0" result. checkFields stops at the first failing field, and takeOver copies the texts
 * unchanged into the globals.
 */
#include "evaluation/specialcalc.h"

#include "evaluation/evalcalc.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/loadshare.h"

#include <algorithm>
#include <cmath>

namespace special {

namespace {

using platform::loadResString;

constexpr int kTitleCalcCancelled = 314;  // "Abbruch der Berechnung"
constexpr int kTitleCalcError = 316;      // "Berechnungsfehler!"
// Message title and the two text tails checkFields uses.
constexpr int kTitleTakeOverStopped = 331;
constexpr int kTextSizeNotInMatrix = 337;
constexpr int kTextLoadRatingRange = 339;

QString number(int i) { return QString::number(i); }

// A text as a number, or none when it is no number.
std::optional<float> singleOf(const QString& text)
{
    try {
        return platform::cSng(text);
    } catch (const platform::VbError&) {
        return std::nullopt;
    }
}

// "static / dynamic" moment capacity with the same lever arguments.
QString momentPair(int32_t co, int32_t c, float a, float b, float c2, int16_t n)
{
    // The static value uses Co and the dynamic one C, with identical lever arguments.
    const float stat = gfsngMocMc(co, a, b, c2, n);
    const float dyn = gfsngMocMc(c, a, b, c2, n);
    return platform::strSng(stat) + QStringLiteral(" / ") + platform::strSng(dyn);
}

} // namespace

// Through cDbl first, so any text cDbl reads is taken, and then rounded by cLng. Example:
// "12345.5" gives 12346.
int32_t loadRating(const QString& text) { return platform::cLng(platform::cDbl(text)); }

// The result is dropped: only whether a conversion threw counts.
bool isLoadRating(const QString& text)
{
    try {
        loadRating(text);
        return true;
    } catch (const platform::VbError&) {
        return false;
    }
}

bool isMatrixSize(const QString& sizeText)
{
    const std::optional<float> size = singleOf(sizeText);
    if (!size)
        return false;
    // The parsed value must equal an entry of evaluation::kSizes exactly.
    return std::any_of(evaluation::kSizes.begin(), evaluation::kSizes.end(),
        [&](int s) { return static_cast<float>(s) == *size; });
}

std::optional<int> bearingListIndex(const QString& anzR)
{
    try {
        // Beyond the header's examples: "10" gives 3 and "2" gives -1, and both return none.
        const int16_t index = platform::cInt(platform::cDbl(anzR) / 2.0 - 2.0);
        if (index >= 0 && index < static_cast<int>(kBearingCounts.size()))
            return index;
    } catch (const platform::VbError&) {
    }
    return std::nullopt;
}

float Ber_A2(float r1, float r2, float r3, float r4, int16_t n)
{
    // A zero innermost row, a zero second row or no bearing count give 0 for every n.
    if (r1 == 0.0f || r2 == 0.0f || n == 0)
        return 0.0f;
    switch (n) {
    case 4:
        return r2;
    case 6:
        // Six bearings: the mean of rows 2 and 3 to two places, halves to even. Example: r2 = 40,
        // r3 = 55 gives 47.5.
        if (r3 == 0.0f)
            return 0.0f;
        return static_cast<float>(
            platform::roundHalfEven((static_cast<double>(r2) + static_cast<double>(r3)) / 2.0, 2));
    case 8:
        return static_cast<float>(
            platform::roundHalfEven((static_cast<double>(r3) + static_cast<double>(r4)) / 2.0, 2));
    // Any count other than 4, 6 or 8 gives 0.
    default:
        return 0.0f;
    }
}

std::optional<CarryingDistances> computeCarryingDistances(
    const std::array<QString, 4>& rows, const std::array<bool, 4>& enabled, int16_t bearings)
{
    // Cancel in the confirm box ends the call before any row is read.
    if (platform::msgBox(loadResString(296), platform::vbOKCancel | platform::vbExclamation, loadResString(297))
        == platform::vbCancel)
        return std::nullopt;

    // Every row in use needs a distance; a text that is no number (emptied,
    // two separators) counts as no distance, as 0 does.
    std::array<float, 4> r{};
    // Counted from 1 so that the message names rows 1 to 4.
    for (int i = 1; i <= 4; ++i) {
        const std::optional<float> value = singleOf(rows[static_cast<size_t>(i - 1)]);
        // A zero in a disabled row passes; it marks the row as unused.
        if (!value || (*value == 0.0f && enabled[static_cast<size_t>(i - 1)])) {
            platform::msgBox(loadResString(332) + number(i) + loadResString(333), platform::vbCritical,
                loadResString(kTitleCalcCancelled));
            return std::nullopt;
        }
        r[static_cast<size_t>(i - 1)] = *value;
    }
    // The rows in use grow from the inside out; unused rows (0) are passed over.
    for (int i = 2; i <= 4; ++i) {
        const float outer = r[static_cast<size_t>(i - 1)];
        const float inner = r[static_cast<size_t>(i - 2)];
        // Only a nonzero outer row is compared. Example: rows 20, 15 fail with a message naming
        // rows 2 and 1; rows 20, 35, 0, 0 pass.
        if (!(outer > inner) && outer != 0.0f) {
            platform::msgBox(loadResString(334) + number(i) + loadResString(335) + number(i - 1) + loadResString(336),
                platform::vbCritical, loadResString(kTitleCalcCancelled));
            return std::nullopt;
        }
    }
    // a1 is row 1's distance as text; a2 comes from Ber_A2 with the bearing count.
    return CarryingDistances{platform::strSng(r[0]), platform::strSng(Ber_A2(r[0], r[1], r[2], r[3], bearings))};
}

std::array<QString, 5> computeResults(const Fields& f, int16_t bearings, ResultKind kind)
{
    std::array<QString, 5> out;
    // Every early return and every catch starts from this all-"0" state.
    out.fill(QStringLiteral("0"));
    try {
        using platform::cDbl;
        using platform::cSng;
        // A field that is no number throws in cDbl and lands in the catch with every result still
        // "0".
        for (int field : {fA1, fA2, fB1, fB2, fC, fCo}) {
            if (cDbl(f[static_cast<size_t>(field)]) == 0.0) {
                platform::msgBox(loadResString(327), platform::vbCritical, loadResString(kTitleCalcCancelled));
                return out;
            }
        }
        const float a1 = cSng(f[fA1]);
        const float a2 = cSng(f[fA2]);
        // Cassette: k1 and Mocx use the width B alone.
        if (kind == ResultKind::Cassette) {
            const float B = cSng(f[fB]);
            out[0] = platform::strSng(gfsngK1(B, 0.0f, 0.0f));
            out[2] = momentPair(loadRating(f[fCo]), loadRating(f[fC]), B, 0.0f, 0.0f, 0);
        } else {
            const QString answer = platform::inputBox(loadResString(292), loadResString(293), QStringLiteral("100"));
            // An empty answer leaves every result "0".
            if (answer.isEmpty())
                return out;
            // An answer that is no number throws here; out[0] and out[2] then stay "0".
            const float s = cSng(answer);
            const float bI = cSng(f[fBI]);
            out[0] = platform::strSng(gfsngK1(0.0f, bI, s));
            // The lever of Mocx spans both cassettes and the rail distance. Example: s = 100, bI =
            // 15 gives 130.
            const float lever = s + 2.0f * bI;
            out[2] = momentPair(loadRating(f[fCo]), loadRating(f[fC]), lever, 0.0f, 0.0f, 0);
        }
        out[3] = momentPair(loadRating(f[fCo]), loadRating(f[fC]), 0.0f, a1, a2, bearings);
        out[4] = momentPair(loadRating(f[fCo]), loadRating(f[fC]), 0.0f, a1, a2, bearings);
        out[1] = platform::strSng(gfsngK2(a1, a2, bearings));
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, loadResString(kTitleCalcError));
    }
    return out;
}

std::optional<int> checkFields(const Fields& f)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const QString& text = f[static_cast<size_t>(i)];
        bool ok = true;
        // Text 330 is the usual tail; the size and load-rating checks swap in their own.
        int tail = 330;
        // Fields 0 to fYUBest (3) are texts; fGr is among them and must also be a matrix size.
        if (i <= fYUBest) {
            ok = text.size() >= 2;
            if (ok && i == fGr && !isMatrixSize(text)) {
                ok = false;
                tail = kTextSizeNotInMatrix;
            }
        } else {
            // Every later field must parse as a nonzero number; C and Co must also fit loadRating.
            const std::optional<float> value = singleOf(text);
            ok = value && *value != 0.0f;
            if (ok && (i == fC || i == fCo) && !isLoadRating(text)) {
                ok = false;
                tail = kTextLoadRatingRange;
            }
        }
        if (!ok) {
            // The message is text 329, the field's label and the tail; text 331 is its title.
            platform::msgBox(loadResString(329) + loadResString(kFirstLabelText + i) + loadResString(tail),
                platform::vbCritical, loadResString(kTitleTakeOverStopped));
            return i;
        }
    }
    return std::nullopt;
}

void takeOver(const Fields& f, const QString& bearings, const QString& typR)
{
    // Marks a special series as taken over.
    gintSonder = 1;
    // Thirteen entries in fixed order: the bearing count is the 9th, and the series name stands
    // 1st, 10th and 11th.
    gstrSonderGeo = QStringList{f[fSerie], f[fGr], f[fA1], f[fA2], f[fB1], f[fB2], f[fH1], f[fH2], bearings,
        f[fSerie], f[fSerie], f[fB], f[fBI]};
    // Thirteen entries: typR is the 7th and the literal "X" the 11th.
    gstrSonderTrag = QStringList{f[fSerie], f[fGr], f[fC], f[fCo], f[fLs], f[fD], typR, f[fSerie], f[fYTBest],
        f[fKBs], QStringLiteral("X"), f[fYUBest], f[fKB1]};
}

} // namespace special
