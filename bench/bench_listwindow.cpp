// The list window of representatives with 20,000 rows: the query read and the
// window built, filled and its columns fitted, as opening it from the
// evaluation screen does (before it is shown).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "evaluation/frmvertreter.h"
#include "nine_sets.h"
#include "platform/flexgrid.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"

namespace {

constexpr int kRepresentatives = 20000;

// A database with only the table of representatives, `count` rows in it.
bool makeRepresentatives(const QString& folder, int count)
{
    const QString sql = QStringLiteral(
        "CREATE TABLE Vertreter (Name TEXT, Street TEXT, Town TEXT, Telefon TEXT, Telefax TEXT, EMail TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
        " INSERT INTO Vertreter SELECT 'Representative ' || i, i || ' High Street', 'Town ' || (i % 997),"
        " '+49 40 ' || (5550000 + i), '+49 40 ' || (6660000 + i), 'r' || i || '@example.com' FROM n;")
                            .arg(count);
    return bench::writeDatabase(folder, sql);
}

void BM_ListWindow20000Rows(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!makeRepresentatives(dir.path(), kRepresentatives)) {
        state.SkipWithError("database");
        return;
    }
    platform::setProgramFolder(dir.path());
    int rows = 0;
    for (auto _ : state) {
        msubSearchDB(21, false, 0);
        auto* list = new FrmVertreter();
        list->load();
        rows = list->MSHFlexGrid1->rows();
        state.PauseTiming();
        list->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (rows != kRepresentatives + 1)
        state.SkipWithError("the list is not complete");
    state.counters["rows"] = rows;
    resetGlobals();
}
BENCHMARK(BM_ListWindow20000Rows)->Unit(benchmark::kMillisecond);

} // namespace
