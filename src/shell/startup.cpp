#include "shell/startup.h"

#include <QApplication>

int runProgram(QApplication& app)
{
    return app.exec();
}
