// Database access on the sample product database: opening it and reading the
// settings, and reading every table set of an arrangement as the calculation
// and the evaluation do.
#include <benchmark/benchmark.h>

#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/tablesets.h"

namespace {

void useSampleDatabase()
{
    platform::setProgramFolder(QStringLiteral(YX_BINARY_DIR));
}

// One load of the start screen's settings: a new connection, query 0, the copy.
void BM_OpenDatabaseAndReadSettings(benchmark::State& state)
{
    useSampleDatabase();
    for (auto _ : state) {
        sSetField();
        benchmark::DoNotOptimize(gstrSettingTbl.rowCount());
    }
}
BENCHMARK(BM_OpenDatabaseAndReadSettings)->Unit(benchmark::kMicrosecond);

// Choosing the one-cassette arrangement (all three groups) and reading the
// geometry rows of every table set, as one calculation does.
void BM_ArrangementGeometryRead(benchmark::State& state)
{
    useSampleDatabase();
    sSetField();
    for (auto _ : state) {
        sSetTblAnzBez(true, true, true);
        int rows = 0;
        for (int16_t n = 1; n <= gintTblAnz; ++n) {
            sBerDat(n, 0, gintTblAnz);
            rows += gstrSerieData.rowCount();
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["sets"] = gintTblAnz;
}
BENCHMARK(BM_ArrangementGeometryRead)->Unit(benchmark::kMicrosecond);

// The evaluation's read of the bearing rows of every table set (query 20).
void BM_ArrangementBearingRead(benchmark::State& state)
{
    useSampleDatabase();
    sSetField();
    sSetTblAnzBez(true, true, true);
    for (auto _ : state) {
        int rows = 0;
        for (int16_t n = 1; n <= gintTblAnz; ++n) {
            sBerDat(20, n, gintTblAnz);
            rows += gstrSerieData.rowCount();
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["sets"] = gintTblAnz;
}
BENCHMARK(BM_ArrangementBearingRead)->Unit(benchmark::kMicrosecond);

} // namespace
