// The evaluation with every one of the 54 size boxes ticked (nine table sets of
// six sizes, each read from the database once per calculation), and the text
// export of such an evaluation: the text built, converted and written.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "evaluation/evalcalc.h"
#include "evaluation/evalexport.h"
#include "evaluation/evalprint.h"
#include "platform/printer.h"
#include "platform/resources.h"
#include "platform/regional.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/tablesets.h"

namespace {

// A product database of nine table sets S1..S9 with all six sizes each, keyed
// on the size like the product database.
bool makeNineSetDatabase(const QString& folder)
{
    QString sql = QStringLiteral("BEGIN;");
    for (int s = 1; s <= 9; ++s) {
        sql += QStringLiteral(
            "CREATE TABLE S%1_S (Serie TEXT, Gr INTEGER PRIMARY KEY, C INTEGER, Co INTEGER, Ls NUMERIC, D NUMERIC, TypR TEXT);"
            "CREATE TABLE S%1_T (Serie TEXT, Gr INTEGER PRIMARY KEY, Best TEXT, KBs NUMERIC);"
            "CREATE TABLE S%1_U (Serie TEXT, Gr INTEGER PRIMARY KEY, Best TEXT, KB1 NUMERIC);")
                   .arg(s);
        for (int g : evaluation::kSizes) {
            sql += QStringLiteral("INSERT INTO S%1_S VALUES ('X%1', %2, %3, %4, 62.5, 6, '%5');")
                       .arg(s)
                       .arg(g)
                       .arg(g * 1100)
                       .arg(g * 1900)
                       .arg(s % 2 ? "N" : "K");
            sql += QStringLiteral("INSERT INTO S%1_T VALUES ('T%1-%2', %2, 'T-%1-%2', 40);").arg(s).arg(g);
            sql += QStringLiteral("INSERT INTO S%1_U VALUES ('U%1-%2', %2, 'U-%1-%2', 50);").arg(s).arg(g);
        }
    }
    sql += QStringLiteral("COMMIT;");
    sqlite3* db = nullptr;
    const QByteArray path = QDir(folder).filePath(QStringLiteral("DBYX.db")).toLocal8Bit();
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// Nine table sets, a results table with one row per size (loads as an
// arrangement calculation leaves them), and all 54 boxes ticked.
std::vector<evaluation::SizeBox> prepareNineSets(const QString& folder)
{
    platform::setProgramFolder(folder);
    gintTblAnz = 9;
    gintSonder = 0;
    QString a, b, c;
    for (int s = 1; s <= 9; ++s) {
        a += QStringLiteral("S%1_S/").arg(s);
        b += QStringLiteral("S%1_T/").arg(s);
        c += QStringLiteral("S%1_U/").arg(s);
    }
    gstrTblNam = {a, b, c};
    gstrResults.redim(1, 54, 0, 3);
    int r = 1;
    for (int s = 1; s <= 9; ++s) {
        for (int g : evaluation::kSizes) {
            gstrResults(r, 0) = QStringLiteral("X%1").arg(s);
            gstrResults(r, 1) = QString::number(g);
            gstrResults(r, 2) = platform::strSng(static_cast<float>(g * 97.3));
            gstrResults(r++, 3) = (s % 3 ? QStringLiteral("T%1-%2") : QStringLiteral("U%1-%2")).arg(s).arg(g);
        }
    }
    gsngSiko = 2.0f;
    gsngDistM = 60.0f;
    gsngDistN = 45.0f;
    const evaluation::SizeMatrix m = evaluation::buildSizeMatrix();
    std::vector<evaluation::SizeBox> boxes;
    for (const QString& tag : m.tags)
        boxes.push_back({tag, tag == QLatin1String("-1") ? 0 : 1});
    return boxes;
}

// The evaluation of all 54 boxes calculated, with an arrangement and six load
// rows, as the exports and printouts read them; false (the benchmark skipped)
// when it could not be made.
bool prepareCalculatedEvaluation(benchmark::State& state, const QString& folder)
{
    if (!makeNineSetDatabase(folder)) {
        state.SkipWithError("database");
        return false;
    }
    const auto boxes = prepareNineSets(folder);
    if (!evaluation::calculateEvaluation(boxes).ok) {
        state.SkipWithError("calculation failed");
        return false;
    }
    gstrArrangement = {QStringLiteral("Four cassettes with two double rails"), QString()};
    gstrForces.redim(0, 5, 0, 4);
    const QStringList row = {"Z +", "1,500 N", "10 mm", "-20 mm", "0 mm"};
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c < 5; ++c)
            gstrForces(r, c) = row[c];
    gintEdition = 1;
    return true;
}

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
    if (!prepareCalculatedEvaluation(state, dir.path()))
        return;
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
    if (!prepareCalculatedEvaluation(state, dir.path()))
        return;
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
