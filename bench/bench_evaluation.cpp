// The evaluation with every one of the 54 size boxes ticked (nine table sets of
// six sizes, each read from the database once per calculation), and the text
// export of such an evaluation: the text built, converted and written.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "evaluation/evalcalc.h"
#include "evaluation/evalexport.h"
#include "evaluation/evalprint.h"
#include "nine_sets.h"
#include "platform/printer.h"
#include "platform/resources.h"
#include "platform/regional.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/tablesets.h"

namespace {

using bench::makeNineSetDatabase;
using bench::prepareNineSets;

void BM_EvaluationAll54Boxes(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!makeNineSetDatabase(dir.path())) {
        state.SkipWithError("database");
        return;
    }
    const auto boxes = prepareNineSets(dir.path());
    for (auto _ : state) {
        const auto result = evaluation::calculateEvaluation(boxes);
        if (!result.ok)
            state.SkipWithError("calculation failed");
        benchmark::DoNotOptimize(result.gridRows.size());
    }
    state.counters["rows"] = gstrEvaluation.rowCount();
    resetGlobals();
}
BENCHMARK(BM_EvaluationAll54Boxes)->Unit(benchmark::kMicrosecond);

void BM_EvaluationTextExport(benchmark::State& state)
{
    QTemporaryDir dir;
    if (const QString error = bench::prepareEvaluatedNineSets(dir.path()); !error.isEmpty()) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    const QString path = dir.filePath(QStringLiteral("Holvek-bench.txt"));
    const QDate date(2024, 3, 7);
    qint64 bytes = 0;
    for (auto _ : state) {
        QString text;
        evaluation::sSave(text, date);
        if (evaluation::writeExportFile(text, path) != evaluation::SaveOutcome::Written)
            state.SkipWithError("write failed");
        bytes = text.size();
    }
    state.counters["chars"] = static_cast<double>(bytes);
    resetGlobals();
}
BENCHMARK(BM_EvaluationTextExport)->Unit(benchmark::kMicrosecond);

// The direct printout of that evaluation (54 rows in both tables, three
// pages) to a PDF file: set-up, page content, page breaks, the file written.
void BM_EvaluationDirectPrintout(benchmark::State& state)
{
    QTemporaryDir dir;
    if (const QString error = bench::prepareEvaluatedNineSets(dir.path()); !error.isEmpty()) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    gstrKunde = {QStringLiteral("Holvek GmbH"), QStringLiteral("Beispielweg 1"), QStringLiteral("D-00000 Town"),
        QStringLiteral("Phone"), QStringLiteral("Fax"), QString()};
    platform::setPrinterOutputFile(dir.filePath(QStringLiteral("print.pdf")));
    evaluation::DirectPrintSource source;
    source.masterFormName = QStringLiteral("FrmVKaZDSch");
    source.logo = platform::loadResPicture(151);
    source.logoTwips = QSizeF(885, 1020);
    report::PageFrame frame;
    for (auto _ : state) {
        if (!evaluation::printEvaluation(platform::programPrinter(), source, &frame))
            state.SkipWithError("printout failed");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(dir.filePath(QStringLiteral("print.pdf"))).size());
    platform::resetProgramPrinter();
    resetGlobals();
}
BENCHMARK(BM_EvaluationDirectPrintout)->Unit(benchmark::kMillisecond);

} // namespace
