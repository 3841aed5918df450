// The calculate handler shared by the six arrangement screens:
// distances, the two input checks, the walk over every size of every table set
// (and the special series), the split of each load row over the carriages, and
// the results table gstrResults.
#include "arrangements/loadcalc.h"

#include "arrangements/calc_distribution.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/vberror.h"
#include "shell/database.h"
#include "shell/globals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kTitleCalcCancelled = 314;  // "Abbruch der Berechnung"
constexpr int kTextNoLoads = 315;
constexpr int kTitleCalcError = 316;      // "Berechnungsfehler!"
constexpr int kStyleInputCheck = 272;     // critical icon, second button default
constexpr int kMaxInteger = 32767;        // counters are 16-bit

// A distance box: its text rounded to whole millimetres, halves to even, as a
// Single. Via a Single, the text is converted to a Single before it is
// rounded (12.50000001 becomes 12.5 and then 12); as read, the text itself is
// rounded (13).
float roundedDistance(const QString& text, DistanceRounding rounding)
{
    const double read = rounding == DistanceRounding::ViaSingle ? static_cast<double>(platform::cSng(text))
                                                                : platform::cDbl(text);
    const double rounded = platform::roundHalfEven(read);
    if (std::fabs(rounded) > static_cast<double>(std::numeric_limits<float>::max()))
        throw platform::VbError::overflow();
    return static_cast<float>(rounded);
}

} // namespace

const ArrangementInfo& arrangementInfo(Arrangement arrangement)
{
    using D = LoadDisplayRule;
    constexpr auto single = DistanceRounding::ViaSingle;
    static const ArrangementInfo infos[] = {
        {QStringLiteral("FrmVKaZDSch"), 213, 105, true, true, 321, 0, 4, Geo::h1, Geo::YT, 700, D::Supports,
            K1Rule::None, true, single, 414, 413},
        {QStringLiteral("FrmZKaZDSch"), 214, 106, false, true, 319, 1, 4, Geo::h1, Geo::YT, 700,
            D::HalvedSupports, K1Rule::None, true, single, 414, 413},
        {QStringLiteral("FrmZKaEDSch"), 215, 107, true, false, 320, 0, 4, Geo::h1, Geo::YT, 700,
            D::HalvedSupports, K1Rule::None, true, single, 414, 413},
        {QStringLiteral("FrmEKaEDSch"), 216, 108, false, false, 0, 0, 1, Geo::h1, Geo::YT, 700, D::Totals,
            K1Rule::RailWidth, true, single, 414, 413},
        // One pair: the rounded rail distance is not written back into its box.
        {QStringLiteral("FrmERoEESch"), 217, 109, false, true, 319, 0, 1, Geo::h2, Geo::YU, 703, D::Totals,
            K1Rule::RailDistance, false, DistanceRounding::AsRead, 407, 408},
        {QStringLiteral("FrmZRoEESch"), 218, 110, true, true, 313, 0, 4, Geo::h2, Geo::YU, 700,
            D::HalvedSupports, K1Rule::None, true, DistanceRounding::AsRead, 407, 408},
    };
    return infos[static_cast<int>(arrangement)];
}

CalcRun calculateLoads(Arrangement arrangement, const QString& tbM, const QString& tbN,
    const std::vector<LoadRow>& rows)
{
    const ArrangementInfo& info = arrangementInfo(arrangement);
    CalcRun run;
    run.tbM = tbM;
    run.tbN = tbN;

    try {
        // Empty distance boxes become "0", all of them before any is read.
        if (info.hasM && run.tbM.isEmpty())
            run.tbM = QStringLiteral("0");
        if (info.hasN && run.tbN.isEmpty())
            run.tbN = QStringLiteral("0");

        // Each box in turn: rounded to whole millimetres into its shared
        // distance, and the box shows the whole number.
        if (info.hasM) {
            const float m = roundedDistance(run.tbM, DistanceRounding::ViaSingle);
            gsngDistM = m;
            if (info.writeBackDistances)
                run.tbM = platform::strSng(m);
        }
        if (info.hasN) {
            const float n = roundedDistance(run.tbN, info.nRounding);
            gsngDistN = n;
            if (info.writeBackDistances)
                run.tbN = platform::strSng(n);
        }
        if (!info.hasM)
            gsngDistM = 0.0f;
        if (!info.hasN)
            gsngDistN = 0.0f;

        // Distance check.
        if (info.distanceCheckText != 0) {
            const bool badM = info.hasM && !(gsngDistM > 0.0f);
            const bool badN = info.hasN && !(gsngDistN > 0.0f);
            if (badM || badN) {
                platform::msgBox(platform::loadResString(info.distanceCheckText), kStyleInputCheck,
                    platform::loadResString(kTitleCalcCancelled));
                run.status = CalcRun::InputCheckFailed;
                return run;
            }
        }

        // Load check: force, X, Y and Z of the first load row (not its direction).
        if (rows.empty())
            throw platform::VbError::subscriptOutOfRange();
        const LoadRow& first = rows.front();
        if (first.force.isEmpty() || first.x.isEmpty() || first.y.isEmpty() || first.z.isEmpty()) {
            platform::msgBox(platform::loadResString(kTextNoLoads), kStyleInputCheck,
                platform::loadResString(kTitleCalcCancelled));
            run.status = CalcRun::InputCheckFailed;
            return run;
        }

        const int setCount = static_cast<int>(gintTblAnz) + static_cast<int>(gintSonder);
        if (setCount > kMaxInteger || setCount < -kMaxInteger - 1)
            throw platform::VbError::overflow();
        if (rows.size() >= static_cast<size_t>(kMaxInteger))
            throw platform::VbError::overflow();

        std::unique_ptr<cassette::Distribution> distribution =
            cassette::makeDistribution(arrangement, gsngDistM, gsngDistN);
        std::vector<cassette::RowCache> rowCache(rows.size());

        // The result lists, grown by the sizes of each data set in turn.
        std::vector<std::array<float, 5>> results;
        QStringList series, sizes, railSeries;
        std::vector<int16_t> resultSets;

        for (int n = 1; n <= setCount; ++n) {
            sBerDat(static_cast<int16_t>(n), 0, gintTblAnz);
            if (!gstrSerieData.dimensioned())
                throw platform::VbError::subscriptOutOfRange();
            // A set without sizes (its tables share no size; the loader has
            // said so) adds no results.
            const int sizeCount = std::max(gstrSerieData.rowHi(), 0);
            if (static_cast<int>(results.size()) + sizeCount > kMaxInteger)
                throw platform::VbError::overflow();

            distribution->beginSet(sizeCount);
            cassette::distributeSet(*distribution, rows, rowCache, sizeCount, info.leverField);

            for (int i = 1; i <= sizeCount; ++i) {
                results.push_back(distribution->result(i));
                series.append(gstrSerieData(i, Geo::Serie));
                sizes.append(gstrSerieData(i, Geo::Gr));
                railSeries.append(gstrSerieData(i, info.railField));
                resultSets.push_back(static_cast<int16_t>(n));
            }
        }

        // No data set at all, or no size in any: there is no result to list.
        if (results.empty())
            throw platform::VbError::subscriptOutOfRange();

        // The new table is complete before it replaces the old one.
        const int count = static_cast<int>(results.size());
        StrTable table(1, count, 0, 3);
        QStringList captions;
        for (int j = 1; j <= count; ++j) {
            const size_t k = static_cast<size_t>(j - 1);
            table(j, 0) = series[k];
            table(j, 1) = sizes[k];
            table(j, 2) = platform::strSng(results[k][4]);
            table(j, 3) = railSeries[k];
            captions.append(railSeries[k] + QLatin1Char(' ') + sizes[k]);
        }
        gstrResults = std::move(table);
        gintResultSet = std::move(resultSets);
        run.loads = std::move(results);
        run.menuCaptions = std::move(captions);
        run.status = CalcRun::Completed;
    } catch (const platform::VbError& error) {
        platform::msgBox(error.description(), platform::vbCritical,
            platform::loadResString(kTitleCalcError));
        run.status = CalcRun::RuntimeError;
        run.loads.clear();
        run.menuCaptions.clear();
    }
    return run;
}

LoadDisplay showSerieLoads(Arrangement arrangement, const std::array<float, 5>& row)
{
    const ArrangementInfo& info = arrangementInfo(arrangement);
    const QString zero = QStringLiteral("0");
    const QString newton = QStringLiteral(" N");
    LoadDisplay display;
    auto setLabel = [&](int index, double value, const QString& unit) {
        display.labels[static_cast<size_t>(index)] = platform::formatNumber(value, zero) + unit;
        display.labelSet[static_cast<size_t>(index)] = true;
    };

    switch (info.display) {
    case LoadDisplayRule::Supports:
    case LoadDisplayRule::HalvedSupports:
        // Halved values are held doubled: the labels show half of each, the
        // markers compare the values as held.
        for (int k = 0; k < 4; ++k) {
            const float value = row[static_cast<size_t>(k)];
            setLabel(info.firstLabel + k,
                info.display == LoadDisplayRule::HalvedSupports ? value / 2.0f : value, newton);
        }
        for (size_t k = 0; k < 4; ++k)
            display.marked[k] = row[k] == row[4];
        break;
    case LoadDisplayRule::Totals: {
        const QString newtonMetre = QStringLiteral(" Nm");
        setLabel(0, std::fabs(row[4]), newton);
        for (int k = 1; k <= 3; ++k)
            setLabel(k, std::fabs(row[static_cast<size_t>(k - 1)]), newtonMetre);
        display.marked[0] = true;
        break;
    }
    }
    return display;
}
