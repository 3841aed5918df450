#pragma once
// The evaluation calculation: for every ticked size box the static safety, the
// nominal lifetime and a verdict under the size's largest carriage load, and the
// layout of the series/size matrix the boxes stand in. Plain functions over the
// shared tables, so the evaluation screen only reads its boxes, calls them and
// shows the result.
#include <QString>
#include <QStringList>

#include "platform/vberror.h"

#include <array>
#include <optional>
#include <vector>

namespace evaluation {

// The matrix: nine series frames of six size boxes.
constexpr int kFrameCount = 9;
constexpr int kSizesPerFrame = 6;
constexpr int kSizeBoxCount = kFrameCount * kSizesPerFrame;
constexpr std::array<int, kSizesPerFrame> kSizes = {12, 15, 20, 25, 35, 45};

// Number of fields of an evaluation row (0..9) and of the grid columns (0..8).
constexpr int kEvalFields = 10;
constexpr int kGridColumns = 9;

// Static safety: C0 / P as a Single, 0 when P <= 0.
float fsngSafety(float c0, float p);

// Nominal lifetime in km: (C / P)^e x 3.141592 x D, e = 10/3 for needle rollers
// ("N") and 3 for balls ("K"), computed in double and stored as a Single.
// P <= 0 gives 0. Any other type shows "Error fsngC!" and gives 0. A lifetime
// beyond the Single range raises an overflow (VbError 6).
float fsngC(float c, float p, float d, const QString& typR);

// One size box of the matrix as the calculation sees it.
struct SizeBox {
    QString tag;   // index of its LoadResult row in gstrResults, or "-1"
    int value = 0; // 1 = ticked
};

struct CalcResult {
    bool ok = false;
    // The grid rows written, columns 0..8; after a failure the last one may be
    // incomplete (cells not yet formed are empty).
    std::vector<QStringList> gridRows;
};

// The settings that hold the required safety, times ten, of the three kinds of
// loading: constant, pulsating and alternating.
constexpr std::array<const char*, 3> kSafetyKeys = {"StdSiko", "SwSiko", "WeSiko"};

// The required safety the setting of a kind of loading (0..2) gives: its value
// taken as a whole number and divided by ten. Nothing when the setting holds no
// usable value: missing, not a number, 0 or less, or beyond the Integer range.
std::optional<float> requiredSafety(int kind);
// Whether a required safety can rate a size: above 0 and no more than a
// setting within the Integer range can give.
bool usableSafety(float siko);
// The message for a kind of loading whose setting has no usable value: with
// `keeps` the required safety in force stays (and is named), otherwise there
// is none and nothing is evaluated.
QString noUsableSafetyText(int kind, bool keeps);

// Runs the calculation over the 54 size boxes (fewer are taken as unticked):
// loads the bearing data of table set k + 1 for matrix row k (query 20, once per
// row that has a set), forms the rows and, when all went well, replaces
// gstrEvaluation (1..n, 0..9; one row of empty fields when nothing is ticked).
// A run-time error ends it with a critical message titled
// "CmdBerechnen_Click!"; gstrEvaluation then keeps its previous content. So
// does a required safety gsngSiko that is not usable when a size is ticked:
// nothing is evaluated, and the message names the setting of the kind of
// loading chosen (0..2). `singleRails`: the arrangement runs on single rails
// (roller shoes), so the special series is rated with its single-rail data.
CalcResult calculateEvaluation(const std::vector<SizeBox>& boxes, int kindOfLoading = 0, bool singleRails = false);

// The characters of s before its first digit ("" when s is empty or starts with one).
QString fstrSeriesPrefix(const QString& s);

// The series/size matrix laid out from gstrResults.
struct SizeMatrix {
    std::array<QString, kSizeBoxCount> tags;    // row index as text, or "-1"
    std::array<bool, kSizeBoxCount> enabled;
    std::array<QString, kFrameCount> frameCaptions; // empty: left at its design caption
    std::array<bool, kFrameCount> frameEnabled;
    bool showNinthFrame = false;
    // Set when gstrResults holds more rows than the nine frames take: those
    // rows are not offered; the boxes and frames before them are laid out.
    bool rowsLeftOver = false;
    // Set when the layout stopped at a run-time error; the captions pass has
    // then not run.
    std::optional<platform::VbError> error;
    SizeMatrix()
    {
        tags.fill(QStringLiteral("-1"));
        enabled.fill(true);
        frameEnabled.fill(true);
    }
};

// Assigns the rows of gstrResults to the boxes: grouped by series in ascending
// size each series fills the next frame; a size the series lacks leaves its box
// disabled; frames without a series read text 533 and are disabled; the others
// read edition text 204, a blank and the series prefix of the rail designation.
SizeMatrix buildSizeMatrix();

} // namespace evaluation
