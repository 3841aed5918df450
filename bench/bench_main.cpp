// Entry point of the benchmark program: one offscreen QApplication for every
// benchmark, made before they run and gone before the program's statics are,
// as the tests' own main does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include "platform/messagebox.h"

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A message would wait for an answer: record it instead.
    platform::MessageBox::setScripted(true);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
