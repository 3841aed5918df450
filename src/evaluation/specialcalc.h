#pragma once
// The special series: one size of a roller shoe or cassette given by its
// catalogue data on the special-series screen. Here are the screen's
// computations (the carrying distances a1 and a2 from the bearing rows, the
// load factors and moment capacities shown for information), the checks of
// its OK and the take-over into gstrSonderGeo / gstrSonderTrag, after which
// every loop over the table sets runs one set further. Plain functions over
// texts as the screen's fields hold them; messages go through platform::msgBox
// and the rail-distance question through platform::inputBox.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace special {

// The input fields Tb_Daten(0..23), in tab order.
enum Field : int {
    fSerie = 0, fGr, fYTBest, fYUBest, fC, fCo, fD, fA1, fA2, fB1, fB2, fB, fBI, fH1, fH2, fLs, fKBs,
    fKh9, fKBF, fKh3, fKB1, fKh1, fKBE, fKhD,
    kFieldCount
};
using Fields = std::array<QString, kFieldCount>;

// Label text of field i (string-table text 350 + i, in every edition).
constexpr int kFirstLabelText = 350;

// The bearing counts the list offers, by list index.
constexpr std::array<int16_t, 3> kBearingCounts = {4, 6, 8};

// The sizes a special series may have: those of the evaluation's matrix.
bool isMatrixSize(const QString& sizeText);

// The list index a template's bearing count selects: the count halved, minus
// 2, rounded half to even (4 -> 0, 5 -> 0, 6 -> 1, 7 -> 2, 8 -> 2). None when
// the text is no number or the index names no entry.
std::optional<int> bearingListIndex(const QString& anzR);

// A load rating (C or Co) as the moment capacities take it: whole newtons,
// halves to even, within the range of a Long. A text that is no number is a
// type mismatch, a rating beyond that range an overflow.
int32_t loadRating(const QString& text);
// Whether a text is a load rating that loadRating takes.
bool isLoadRating(const QString& text);

// The outer carrying distance a2 from the distances of the bearing rows
// r1..r4 (row 1 innermost) and the bearing count n.
float Ber_A2(float r1, float r2, float r3, float r4, int16_t n);

// ">>>": asks whether a1 and a2 may be overwritten, checks the row distances
// (an enabled row must not be 0 or no number; the rows in use must grow from
// the inside out) and returns the new texts of a1 and a2. None when the user
// cancelled or a check failed (its message was shown).
struct CarryingDistances {
    QString a1;
    QString a2;
};
std::optional<CarryingDistances> computeCarryingDistances(
    const std::array<QString, 4>& rows, const std::array<bool, 4>& enabled, int16_t bearings);

// What the results are computed for.
enum class ResultKind { Cassette, RollerShoe };

// The results button: k1, k2, Mocx, Mocy, Mocz as texts (index 0..4; a moment
// is "static / dynamic" in Nm). For a roller shoe an input box asks for the
// distance of the single rails (default "100"); an empty answer gives all "0".
// A zero in a1, a2, b1, b2, C or Co gives message 327 and all "0"; a run-time
// error shows its description under text 316 and keeps what was computed.
std::array<QString, 5> computeResults(const Fields& fields, int16_t bearings, ResultKind kind);

// OK's checks, field by field from 0 to 23: fields 0 to 3 need two characters,
// fields 4 to 23 a number other than 0, the size one of the matrix sizes, and
// the load ratings C and Co must be ones the results button computes with.
// Returns the index of the first failing field after showing its message
// (which names the field), or none when every field passes.
std::optional<int> checkFields(const Fields& fields);

// Takes the special series over: gintSonder = 1, gstrSonderGeo and
// gstrSonderTrag filled from the texts as they stand.
void takeOver(const Fields& fields, const QString& bearings, const QString& typR);

} // namespace special
