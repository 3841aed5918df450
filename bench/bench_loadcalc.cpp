// One calculation of each arrangement with 100 load rows over every
// size of every table set of the sample product database, as the calculate
// command runs it (database reads included).
#include <benchmark/benchmark.h>

#include "arrangements/calc_distribution.h"
#include "arrangements/loadcalc.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/tablesets.h"

#include <vector>

namespace {

// 100 load rows in every direction, spread inside and outside the carriages.
std::vector<LoadRow> hundredLoads()
{
    // Six direction texts, taken in turn, so row r gets directions[r % 6].
    const char* directions[] = {"Z +", "- Z", "Y +", "- Y", "X +", "- X"};
    std::vector<LoadRow> rows;
    // Row r carries a direction, a load of 100 + 37·r and offsets of -150..149, -80..79 and 0..49;
    // row 99, for example, is "- Y", 3763, 21, 3, 43.
    for (int r = 0; r < 100; ++r) {
        rows.push_back({QString::fromLatin1(directions[r % 6]), QString::number(100 + 37 * r),
            QString::number(-150 + (r * 29) % 300), QString::number(-80 + (r * 17) % 160),
            QString::number((r * 7) % 50)});
    }
    return rows;
}

// tbM and tbN are the texts of the distance boxes; an empty text stands for an arrangement without
// that distance.
void runArrangement(benchmark::State& state, Arrangement arrangement, const char* tbM, const char* tbN)
{
    // Scripted message boxes record any message instead of waiting for an answer inside the timed
    // loop.
    platform::MessageBox::setScripted(true);
    platform::setProgramFolder(QStringLiteral(YX_BINARY_DIR));
    sSetField();
    // The second table group is included only for Arrangement::One.
    sSetTblAnzBez(true, arrangement == Arrangement::One, true);
    gintSonder = 0;
    const std::vector<LoadRow> rows = hundredLoads();

    // One untimed run first: a run that does not complete would time only its input check, so the
    // benchmark is skipped instead.
    const CalcRun check = calculateLoads(arrangement, tbM, tbN, rows);
    if (check.status != CalcRun::Completed) {
        state.SkipWithError("the calculation did not complete");
        return;
    }
    // Each iteration is a whole calculation, database reads included, with the same 100 rows.
    for (auto _ : state) {
        const CalcRun run = calculateLoads(arrangement, tbM, tbN, rows);
        benchmark::DoNotOptimize(run.loads.data());
    }
    state.counters["sets"] = gintTblAnz;
    // The number of results comes from the untimed check run, which has the same inputs as every
    // timed run.
    state.counters["sizes"] = static_cast<double>(check.loads.size());
    // Clears the recorded messages so the next benchmark starts with none.
    platform::MessageBox::clearShown();
}

// The split alone: the same 100 rows over the same sizes, with the geometry
// rows read from the database once beforehand.
void splitArrangement(benchmark::State& state, Arrangement arrangement, float m, float n)
{
    platform::MessageBox::setScripted(true);
    platform::setProgramFolder(QStringLiteral(YX_BINARY_DIR));
    sSetField();
    sSetTblAnzBez(true, arrangement == Arrangement::One, true);
    // The geometry rows of every set are copied here, outside the timed loop, so the loop measures
    // only the split.
    std::vector<StrTable> sets;
    for (int16_t set = 1; set <= gintTblAnz; ++set) {
        sBerDat(set, 0, gintTblAnz);
        // sBerDat leaves its rows in gstrSerieData; each copy is kept per set.
        sets.push_back(gstrSerieData);
    }
    const std::vector<LoadRow> rows = hundredLoads();
    for (auto _ : state) {
        // A fresh distribution each iteration, so no state carries over from the previous one.
        auto distribution = cassette::makeDistribution(arrangement, m, n);
        // One cache entry per load row, shared by all sets within one iteration.
        std::vector<cassette::RowCache> cache(rows.size());
        for (const StrTable& table : sets) {
            // Puts the set's rows back where sBerDat would have left them.
            gstrSerieData = table;
            // Rows are numbered from 1 up to rowHi, so rowHi is the number of sizes of the set.
            const int sizes = gstrSerieData.rowHi();
            distribution->beginSet(sizes);
            cassette::distributeSet(*distribution, rows, cache, sizes, arrangementInfo(arrangement).leverField);
            for (int i = 1; i <= sizes; ++i)
                benchmark::DoNotOptimize(distribution->result(i));
        }
    }
    platform::MessageBox::clearShown();
}

// m and n as numbers: 0 matches the empty box text that the calculation variant passes for an
// arrangement without that distance.
void BM_LoadSplitFour(benchmark::State& state) { splitArrangement(state, Arrangement::Four, 200, 100); }
void BM_LoadSplitTwoOnTwo(benchmark::State& state) { splitArrangement(state, Arrangement::TwoOnTwo, 0, 100); }
void BM_LoadSplitTwoOnOne(benchmark::State& state) { splitArrangement(state, Arrangement::TwoOnOne, 200, 0); }
void BM_LoadSplitOne(benchmark::State& state) { splitArrangement(state, Arrangement::One, 0, 0); }
void BM_LoadSplitOnePair(benchmark::State& state) { splitArrangement(state, Arrangement::OnePair, 0, 100); }
void BM_LoadSplitTwoPairs(benchmark::State& state) { splitArrangement(state, Arrangement::TwoPairs, 200, 100); }

BENCHMARK(BM_LoadSplitFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSplitTwoOnTwo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSplitTwoOnOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSplitOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSplitOnePair)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSplitTwoPairs)->Unit(benchmark::kMicrosecond);

void BM_LoadCalcFour(benchmark::State& state) { runArrangement(state, Arrangement::Four, "200", "100"); }
void BM_LoadCalcTwoOnTwo(benchmark::State& state) { runArrangement(state, Arrangement::TwoOnTwo, "", "100"); }
void BM_LoadCalcTwoOnOne(benchmark::State& state) { runArrangement(state, Arrangement::TwoOnOne, "200", ""); }
void BM_LoadCalcOne(benchmark::State& state) { runArrangement(state, Arrangement::One, "", ""); }
void BM_LoadCalcOnePair(benchmark::State& state) { runArrangement(state, Arrangement::OnePair, "", "100"); }
void BM_LoadCalcTwoPairs(benchmark::State& state) { runArrangement(state, Arrangement::TwoPairs, "200", "100"); }

BENCHMARK(BM_LoadCalcFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCalcTwoOnTwo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCalcTwoOnOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCalcOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCalcOnePair)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCalcTwoPairs)->Unit(benchmark::kMicrosecond);

} // namespace
