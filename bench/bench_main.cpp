// Entry point of the benchmark program: one offscreen application for every
// benchmark (windows, fonts and printing need it), messages recorded instead
// of waiting for an answer.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/messagebox.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageBox::setScripted(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
