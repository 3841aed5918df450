#include "shell/screens.h"

#include "platform/messagebox.h"
#include "platform/resources.h"

void showNotAvailable(const QString& what)
{
    const bool de = platform::currentBuild() == platform::Build::German;
    const QString text = de
        ? QStringLiteral("%1\nist in dieser Version des Programms noch nicht enthalten.").arg(what)
        : QStringLiteral("%1\nis not available in this version of the program yet.").arg(what);
    platform::msgBox(text, platform::vbInformation);
}

void showStartScreen() { }

bool showArrangementScreen(const QString& tag)
{
    showNotAvailable(tag);
    return true;
}

void showEvaluationScreen()
{
    showNotAvailable(platform::currentBuild() == platform::Build::German
            ? QStringLiteral("Die Auswertung")
            : QStringLiteral("The evaluation"));
}

void showAboutBox() { }

void showBusyWindow() { }

void showSpecialSeriesScreen()
{
    showNotAvailable(platform::currentBuild() == platform::Build::German
            ? QStringLiteral("Der Sonderrollenschuh")
            : QStringLiteral("The special roller shoe"));
}
