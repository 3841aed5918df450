// The start-up path up to a laid-out start screen, without the busy window's
// animation: reading the edition and the settings from the sample product
// database, the required safety, and building and laying out the start screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>

#include <memory>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/frmstart.h"
#include "shell/globals.h"
#include "shell/startuplogic.h"

namespace {

// One offscreen application for the whole benchmark program.
void ensureApplication()
{
    static std::unique_ptr<QApplication> app;
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "yx_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    // A message would wait for an answer: record it instead.
    platform::MessageBox::setScripted(true);
}

void BM_StartScreenBuilt(benchmark::State& state)
{
    ensureApplication();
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
