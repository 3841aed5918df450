// The start-up path up to a laid-out start screen, without the busy window's
// animation: reading the edition and the settings from the sample product
// database, the required safety, and building and laying out the start screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/frmstart.h"
#include "shell/globals.h"
#include "shell/startuplogic.h"

namespace {

void BM_StartScreenBuilt(benchmark::State& state)
{
    platform::setProgramFolder(QStringLiteral(YX_BINARY_DIR));
    setBusyWindowHook(nullptr);
    msubSetVersion();
    for (auto _ : state) {
        auto* start = new FrmStart();
        start->load();
        benchmark::DoNotOptimize(gsngSiko);
        state.PauseTiming();
        start->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["messages"] = static_cast<double>(platform::MessageBox::shown().size());
}
BENCHMARK(BM_StartScreenBuilt)->Unit(benchmark::kMillisecond);

} // namespace
