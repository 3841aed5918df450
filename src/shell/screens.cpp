/*
 * Opens the program's windows for callers that should not build them. Most functions create a new
 * window object and show it either modal or modeless. The start screen and the print manager are
 * first looked up by name among the loaded forms; when one is found it is only shown again. The
 * list window runs a database query before the window is created and loaded.
 */
#include "shell/screens.h"

#include <map>

#include "arrangements/arrangementscreen.h"
#include "evaluation/frmauswertung.h"
#include "evaluation/frmsonder.h"
#include "evaluation/frmvertreter.h"
#include "shell/database.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "report/frmausdruck.h"
#include "shell/frmabout.h"
#include "shell/frmbusy.h"
#include "shell/frmstart.h"

void showStartScreen()
{
    if (platform::Form* open = platform::findLoadedForm(QStringLiteral("FrmStart"))) {
        open->showForm(false);
        return;
    }
    auto* start = new FrmStart();
    start->showForm(false);
}

bool showArrangementScreen(const QString& tag)
{
    // The map is built once, on the first call. A tag that is not in it opens nothing and returns
    // false.
    static const std::map<QString, Arrangement> arrangements{
        {QStringLiteral("PicVKaZDS"), Arrangement::Four},
        {QStringLiteral("PicZKaZDS"), Arrangement::TwoOnTwo},
        {QStringLiteral("PicZKaEDS"), Arrangement::TwoOnOne},
        {QStringLiteral("PicEKaEDS"), Arrangement::One},
        {QStringLiteral("PicERoEES"), Arrangement::OnePair},
        {QStringLiteral("PicZRoEES"), Arrangement::TwoPairs},
    };
    if (const auto it = arrangements.find(tag); it != arrangements.end()) {
        openArrangementScreen(it->second);
        return true;
    }
    return false;
}

void showEvaluationScreen()
{
    auto* evaluation = new FrmAuswertung();
    evaluation->showForm(false);
}

void showAboutBox()
{
    auto* about = new FrmAbout();
    about->showForm(true);
}

void showBusyWindow()
{
    auto* busy = new FrmBusy();
    busy->showForm(true);
}

void showBusyWindowNoWait()
{
    auto* busy = new FrmBusy();
    busy->showForm(false);
}

void showPrintManager(platform::Form* owner)
{
    if (platform::Form* open = platform::findLoadedForm(QStringLiteral("FrmAusdruck"))) {
        open->showForm(false);
        return;
    }
    auto* manager = new FrmAusdruck();
    // The owner is set before the form is shown.
    manager->setOwnerForm(owner);
    manager->showForm(false);
}

QString evaluationMasterName()
{
    // qobject_cast gives null when no form of that name is loaded or it is of another type, and
    // the result is then empty; a missing master form also gives empty.
    auto* evaluation = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
    return evaluation && evaluation->mfrmMasterForm ? evaluation->mfrmMasterForm->name() : QString();
}

void showSpecialSeriesScreen()
{
    auto* special = new FrmSonder();
    special->showForm(true);
}

void showListWindow(ListKind kind)
{
    // The query number depends on the kind. The heading is set only after load().
    msubSearchDB(kind == ListKind::Representatives ? 21 : 22, false, 0);
    auto* list = new FrmVertreter();
    list->load();
    list->setHeading(kind);
    list->showForm(true);
}
