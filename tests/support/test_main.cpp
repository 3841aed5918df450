// Shared main of every test executable: a real QApplication (offscreen), the
// message-box service in scripted mode, and "end the program" turned into an
// exception the tests can catch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/widgetutil.h"
#include "shell/globals.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                   : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::setBuild(platform::Build::English);
    platform::useDesignFont();
    platform::MessageBox::setScripted(true);
    platform::setEndProgramHandler([](int code) { throw platform::ProgramEnded{code}; });
    resetGlobals();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
