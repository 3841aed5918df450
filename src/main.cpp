// Entry point of both builds. TamsuYXDc is the German build, TamsuYXEc the
// English one; they differ only in their string table and version revision.
#include <QApplication>

#include "platform/resources.h"
#include "shell/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#if YX_BUILD_GERMAN
    platform::setBuild(platform::Build::German);
#else
    platform::setBuild(platform::Build::English);
#endif
    return runProgram(app);
}
