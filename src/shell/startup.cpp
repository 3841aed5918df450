#include "shell/startup.h"

#include "platform/forms.h"
#include "platform/textfile.h"
#include "platform/widgetutil.h"
#include "shell/database.h"
#include "shell/frmlogo.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "shell/startuplogic.h"

#include <QApplication>

// The program takes no command line: the arguments are not looked at.
int runProgram(QApplication& app)
{
    // A save beyond the file-size limit fails and is reported; the signal would end the program.
    platform::ignoreFileSizeSignal();
    app.setQuitOnLastWindowClosed(false);
    platform::useDesignFont();
    // Every query that asks for it shows the busy window first.
    setBusyWindowHook(showBusyWindow);

    showSplash();
    gstrSonderEingabe = QStringList{QString()};
    msubSetVersion();
    showStartScreen();

    platform::setQuitWhenLastFormUnloaded(true);
    if (platform::loadedForms().empty())
        return 0;
    return app.exec();
}
