// The print manager with an evaluation of all 54 sizes: one report window
// built and filled, the report printed to a PDF file, and the report text
// export (built, converted and written).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "nine_sets.h"
#include "platform/filedialog.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "report/frmausdruck.h"
#include "report/frmformular.h"
#include "report/reportexport.h"
#include "shell/globals.h"

namespace {

// Nine table sets evaluated in all 54 sizes, six loads, and a print manager
// loaded with its first report.
struct ReportBench {
    QTemporaryDir dir;
    FrmAusdruck* manager = nullptr;

    bool prepare()
    {
        if (!bench::prepareEvaluatedNineSets(dir.path()).isEmpty())
            return false;
        gstrKunde = {QStringLiteral("Customer Ltd"), QStringLiteral("Main St 1"), QStringLiteral("Town"),
            QString(), QString(), QString()};
        manager = new FrmAusdruck();
        manager->showForm(false);
        return manager->reports().size() == 1;
    }
    ~ReportBench()
    {
        if (manager)
            manager->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setPrinterOutputFile({});
        platform::MessageBox::clearShown();
        resetGlobals();
    }
};

void BM_ReportWindow54Sizes(benchmark::State& state)
{
    ReportBench b;
    if (!b.prepare()) {
        state.SkipWithError("preparation");
        return;
    }
    for (auto _ : state) {
        b.manager->sSetFormular();
        state.PauseTiming();
        for (FrmFormular* form : b.manager->reports())
            form->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rows"] = gstrEvaluation.rowCount();
}
BENCHMARK(BM_ReportWindow54Sizes)->Unit(benchmark::kMillisecond);

void BM_ReportPrintToPdf54Sizes(benchmark::State& state)
{
    ReportBench b;
    if (!b.prepare()) {
        state.SkipWithError("preparation");
        return;
    }
    const QString pdf = b.dir.filePath(QStringLiteral("report.pdf"));
    platform::setPrinterOutputFile(pdf);
    for (auto _ : state) {
        // The printer is a file: the save dialog's answer, then the letterhead question's.
        platform::queueSaveFileName(pdf);
        platform::MessageBox::setNextAnswer(platform::vbNo);
        b.manager->sPrint();
    }
    if (platform::MessageBox::shown().size() != static_cast<size_t>(state.iterations()))
        state.SkipWithError("the printout stopped at an error");
}
BENCHMARK(BM_ReportPrintToPdf54Sizes)->Unit(benchmark::kMillisecond);

void BM_ReportTextExport54Sizes(benchmark::State& state)
{
    ReportBench b;
    if (!b.prepare()) {
        state.SkipWithError("preparation");
        return;
    }
    const QString path = b.dir.filePath(QStringLiteral("Calc-bench.txt"));
    const QDate date(2024, 3, 7);
    qint64 chars = 0;
    for (auto _ : state) {
        QString text;
        if (!report::sSave(text, b.manager->texts, 0, date)
            || report::writeReportFile(text, path) != platform::SaveOutcome::Written)
            state.SkipWithError("export failed");
        chars = text.size();
    }
    state.counters["chars"] = static_cast<double>(chars);
}
BENCHMARK(BM_ReportTextExport54Sizes)->Unit(benchmark::kMicrosecond);

} // namespace
