#include "evaluation/evalcalc.h"

#include <algorithm>
#include <cmath>

#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/single.h"
#include "platform/vberror.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/settings.h"

namespace evaluation {

using platform::VbError;

float fsngSafety(float c0, float p)
{
    if (p <= 0.0f)
        return 0.0f;
    return c0 / p;
}

float fsngC(float c, float p, float d, const QString& typR)
{
    if (p <= 0.0f)
        return 0.0f;
    double exponent = 0.0;
    if (typR == QLatin1String("N")) {
        exponent = 10.0 / 3.0;
    } else if (typR == QLatin1String("K")) {
        exponent = 3.0;
    } else {
        platform::msgBox(QStringLiteral("Error fsngC!"), platform::vbOKOnly);
        return 0.0f;
    }
    const double ratio = static_cast<double>(c) / static_cast<double>(p);
    const double life = std::pow(ratio, exponent) * 3.141592 * static_cast<double>(d);
    return platform::toSingle(life);
}

namespace {

// The ten bearing values of one size: Serie, Gr, C, Co, Ls, D, TypR, then the
// rail triple (designation, order number, minimum rail distance) whose
// designation equals the size's rail series. The special series has one record
// for both rail kinds, both named after the series (its single-rail designation
// is stored as "X"): on single rails it takes its roller-shoe order number and
// minimum single-rail distance.
enum BearingValue : int { bvSerie = 0, bvGr, bvC, bvCo, bvLs, bvD, bvTypR, bvRail, bvOrder, bvMinRail, bvCount };

std::array<QString, bvCount> bearingValues(
    const QString& serie, const QString& size, const QString& rail, bool specialOnSingleRails)
{
    std::array<QString, bvCount> v;
    if (!gstrSerieData.dimensioned())
        return v;
    for (int r = 1; r <= gstrSerieData.rowHi(); ++r) {
        if (gstrSerieData(r, Bear::Gr) != size || gstrSerieData(r, Bear::Serie) != serie)
            continue;
        // The last matching row wins.
        v = {};
        v[bvSerie] = gstrSerieData(r, Bear::Serie);
        v[bvGr] = gstrSerieData(r, Bear::Gr);
        v[bvC] = gstrSerieData(r, Bear::C);
        v[bvCo] = gstrSerieData(r, Bear::Co);
        v[bvLs] = gstrSerieData(r, Bear::Ls);
        v[bvD] = gstrSerieData(r, Bear::D);
        v[bvTypR] = gstrSerieData(r, Bear::TypR);
        if (specialOnSingleRails) {
            v[bvRail] = rail;
            v[bvOrder] = gstrSerieData(r, Bear::YUBest);
            v[bvMinRail] = gstrSerieData(r, Bear::KB1);
        } else if (gstrSerieData(r, Bear::YT) == rail) {
            v[bvRail] = gstrSerieData(r, Bear::YT);
            v[bvOrder] = gstrSerieData(r, Bear::YTBest);
            v[bvMinRail] = gstrSerieData(r, Bear::KBs);
        } else if (gstrSerieData(r, Bear::YU) == rail) {
            v[bvRail] = gstrSerieData(r, Bear::YU);
            v[bvOrder] = gstrSerieData(r, Bear::YUBest);
            v[bvMinRail] = gstrSerieData(r, Bear::KB1);
        }
    }
    return v;
}

QString withUnit(double value, const char* unit)
{
    return platform::formatNumber(value, QStringLiteral("##,##0")) + QLatin1String(unit);
}

} // namespace

namespace {
// The largest required safety a setting can give: the Integer range divided by ten.
constexpr float kLargestSafety = 32767.0f / 10.0f;
} // namespace

std::optional<float> requiredSafety(int kind)
{
    const QString key = QString::fromLatin1(kSafetyKeys[static_cast<size_t>(kind)]);
    const QString raw = gfstrSettings(key, false);
    try {
        // The setting is read as a whole number; it must be one, and above 0.
        if (platform::cIntText(raw) <= 0)
            return std::nullopt;
    } catch (const VbError&) {
        return std::nullopt;
    }
    const float siko = platform::cSng(gfstrSettings(key, true));
    if (!usableSafety(siko))
        return std::nullopt;
    return siko;
}

bool usableSafety(float siko) { return siko > 0.0f && siko <= kLargestSafety; }

QString noUsableSafetyText(int kind, bool keeps)
{
    const bool de = platform::currentBuild() == platform::Build::German;
    const QString key = QString::fromLatin1(kSafetyKeys[static_cast<size_t>(kind)]);
    QString text = de ? QStringLiteral("Die Einstellung \"%1\" enthält keinen brauchbaren Wert\nfür die geforderte Sicherheit.").arg(key)
                      : QStringLiteral("The setting \"%1\" holds no usable value\nfor the required safety.").arg(key);
    if (keeps)
        text += de ? QStringLiteral("\nDie geforderte Sicherheit bleibt %1.").arg(platform::strSng(gsngSiko))
                   : QStringLiteral("\nThe required safety stays %1.").arg(platform::strSng(gsngSiko));
    else
        text += de ? QStringLiteral("\nOhne geforderte Sicherheit wird nichts ausgewertet.")
                   : QStringLiteral("\nWithout a required safety nothing is evaluated.");
    return text;
}

CalcResult calculateEvaluation(const std::vector<SizeBox>& boxes, int kindOfLoading, bool singleRails)
{
    CalcResult out;
    using platform::loadResString;
    // Without a usable required safety every verdict would be wrong: 0 or less
    // rates every size sufficient, a huge value rates every size overloaded.
    const bool anyTicked = std::any_of(boxes.begin(), boxes.end(), [](const SizeBox& b) { return b.value == 1; });
    if (anyTicked && !usableSafety(gsngSiko)) {
        platform::msgBox(noUsableSafetyText(kindOfLoading, false), platform::vbCritical,
            QStringLiteral("CmdBerechnen_Click!"));
        return out;
    }
    try {
        int16_t set = 1;
        int inRow = 0;
        int ticked = 0;
        std::vector<std::array<QString, kEvalFields>> work;
        for (int i = 0; i < kSizeBoxCount; ++i) {
            if (inRow == kSizesPerFrame) {
                ++set;
                inRow = 0;
            }
            // The bearing data of a matrix row are loaded once per row that has a table set.
            if (inRow == 0 && set <= gintTblAnz + gintSonder)
                sBerDat(20, set, gintTblAnz);
            ++inRow;
            if (i >= static_cast<int>(boxes.size()) || boxes[static_cast<size_t>(i)].value != 1)
                continue;
            ++ticked;
            const int l = platform::cIntText(boxes[static_cast<size_t>(i)].tag);
            const QString serie = gstrResults(l, 0);
            const QString size = gstrResults(l, 1);
            const QString loadText = gstrResults(l, 2);
            const QString rail = gstrResults(l, 3);
            const bool specialSet = gintSonder == 1 && set == gintTblAnz + 1;
            const auto bv = bearingValues(serie, size, rail, singleRails && specialSet);

            out.gridRows.push_back(QStringList(kGridColumns, QString()));
            QStringList& cells = out.gridRows.back();
            work.emplace_back();
            auto& row = work.back();
            auto put = [&](int field, const QString& text) {
                row[static_cast<size_t>(field)] = text;
                if (field < kGridColumns)
                    cells[field] = text;
            };

            put(0, rail);
            put(1, size);
            put(2, bv[bvOrder]);
            const float co = platform::cSng(bv[bvCo]);
            put(3, withUnit(co, " N"));
            const float c = platform::cSng(bv[bvC]);
            put(4, withUnit(c, " N"));
            // The load as the arrangement computed it; the rounded text is for display only.
            const float p = platform::cSng(loadText);
            put(5, withUnit(platform::roundHalfEven(p, 0), " N"));
            const float safety = fsngSafety(co, p);
            const float shown = static_cast<float>(platform::roundHalfEven(static_cast<double>(safety), 1));
            put(6, platform::strSng(shown));
            const float d = platform::cSng(bv[bvD]);
            const float life = fsngC(c, p, d, bv[bvTypR]);
            put(7, withUnit(platform::roundHalfEven(life, 0), " km"));

            // Both distances are converted for every size, also when not needed.
            const float ls = platform::cSng(bv[bvLs]);
            const float minRail = platform::cSng(bv[bvMinRail]);

            QString verdict;
            QString other;
            if (gsngDistM > 0.0f && ls > gsngDistM) {
                verdict = loadResString(225);
                other = loadResString(111);
            }
            if (gsngDistN > 0.0f && minRail > gsngDistN) {
                if (!verdict.isEmpty()) {
                    verdict += loadResString(227);
                    other += loadResString(113);
                } else {
                    verdict = loadResString(226);
                    other = loadResString(112);
                }
            }
            if (!verdict.isEmpty()) {
                verdict += loadResString(228);
                other += loadResString(114);
            } else if (!(platform::cSng(row[6]) < gsngSiko)) {
                // The safety as shown (rounded to one decimal) decides.
                verdict = loadResString(230);
                other = loadResString(116);
            } else {
                verdict = loadResString(229);
                other = loadResString(115);
            }
            put(9, other);
            put(8, verdict);
        }

        StrTable result;
        if (ticked == 0) {
            result.redim(1, 1, 0, kEvalFields - 1);
        } else {
            result.redim(1, ticked, 0, kEvalFields - 1);
            for (int r = 0; r < ticked; ++r)
                for (int f = 0; f < kEvalFields; ++f)
                    result(r + 1, f) = work[static_cast<size_t>(r)][static_cast<size_t>(f)];
        }
        gstrEvaluation = std::move(result);
        out.ok = true;
    } catch (const VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("CmdBerechnen_Click!"));
        out.ok = false;
    }
    return out;
}

QString fstrSeriesPrefix(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t ch = s.at(i).unicode();
        if (ch >= u'0' && ch <= u'9')
            return s.left(i);
    }
    return s;
}

SizeMatrix buildSizeMatrix()
{
    SizeMatrix m;
    try {
        // Assignment: each row takes the next box whose size it matches within a
        // frame of its own series; boxes passed over are disabled.
        if (gstrResults.rowCount() > 0) {
            const int lo = gstrResults.rowLo();
            const int hi = gstrResults.rowHi();
            QString series = gstrResults(lo, 0);
            int pos = 0;
            int b = 0;
            // Matrix row k belongs to table set k + 1, which the evaluation
            // loads for it: the rows of a set never start in a frame before
            // their own, so a set without sizes leaves its frame empty.
            const bool knownSets = gintResultSet.size() == static_cast<size_t>(hi - lo + 1);
            for (int r = lo; r <= hi; ++r) {
                if (knownSets) {
                    const int firstBox = (gintResultSet[static_cast<size_t>(r - lo)] - 1) * kSizesPerFrame;
                    if (b < firstBox) {
                        for (int i = b; i < firstBox && i < kSizeBoxCount; ++i)
                            m.enabled[static_cast<size_t>(i)] = false;
                        b = firstBox;
                        pos = 0;
                    }
                }
                for (;;) {
                    ++pos;
                    if (pos > kSizesPerFrame)
                        pos = 1;
                    ++b;
                    if (b - 1 >= kSizeBoxCount)
                        break;
                    const size_t box = static_cast<size_t>(b - 1);
                    m.tags[box] = QString::number(r);
                    if (pos == 1)
                        series = gstrResults(r, 0);
                    if (gstrResults(r, 1) != QString::number(kSizes[static_cast<size_t>(pos - 1)])
                        || gstrResults(r, 0) != series) {
                        m.enabled[box] = false;
                        m.tags[box] = QStringLiteral("-1");
                        continue;
                    }
                    break;
                }
                if (b - 1 >= kSizeBoxCount) {
                    // The rows left over find no box: they are not offered,
                    // and every box and frame before them is laid out as usual.
                    m.rowsLeftOver = true;
                    break;
                }
            }
            for (int i = b; i < kSizeBoxCount; ++i)
                m.enabled[static_cast<size_t>(i)] = false;
        } else {
            m.enabled.fill(false);
        }

        // Frame captions.
        for (int k = 0; k < kFrameCount; ++k) {
            int unused = 0;
            for (int j = 0; j < kSizesPerFrame; ++j)
                if (m.tags[static_cast<size_t>(k * kSizesPerFrame + j)] == QLatin1String("-1"))
                    ++unused;
            if (unused < kSizesPerFrame) {
                for (int j = 0; j < kSizesPerFrame; ++j) {
                    const QString& tag = m.tags[static_cast<size_t>(k * kSizesPerFrame + j)];
                    if (tag == QLatin1String("-1"))
                        continue;
                    m.frameCaptions[static_cast<size_t>(k)] = gfstrSetText(gintEdition, 204) + QLatin1Char(' ')
                        + fstrSeriesPrefix(gstrResults(platform::cIntText(tag), 3));
                }
                if (k == kFrameCount - 1)
                    m.showNinthFrame = true;
            } else {
                m.frameCaptions[static_cast<size_t>(k)] = platform::loadResString(533);
                m.frameEnabled[static_cast<size_t>(k)] = false;
            }
        }
    } catch (const VbError& e) {
        m.error = e;
    }
    return m;
}

} // namespace evaluation
