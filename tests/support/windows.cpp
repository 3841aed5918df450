/*
 * Builds the table of program windows that the all-window tests walk, pairing each form name with
 * a function that opens that form and fills it with the widest content it can show. Most openers
 * start from calculatedScreen, which points the program folder at the test binary, loads the table
 * sets, types distances and an oversized load into an arrangement screen and calculates. The
 * evaluation is reached by pressing Next on such a screen, and the print manager by its toolbar
 * button on top of that evaluation. The table is a function-local static, so it is built on the
 * first call and the same vector is returned afterwards.
 */
#include "windows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "arrangements/arrangementscreen.h"
#include "arrangements/cassette/loaddialog.h"
#include "evaluation/frmauswertung.h"
#include "evaluation/frmsonder.h"
#include "evaluation/frmvertreter.h"
#include "platform/flexgrid.h"
#include "platform/forms.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "report/frmkommentar.h"
#include "shell/database.h"
#include "shell/frmabout.h"
#include "shell/frmbusy.h"
#include "shell/frmlogo.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/tablesets.h"
#include "testutil.h"

namespace testutil {

namespace {

// An arrangement screen with its distances and a load so large that every
// carriage label shows a long number (up to 17 characters).
ArrangementScreen* calculatedScreen(Arrangement arrangement)
{
    // The program folder is set before anything is loaded, so the screen and its data are looked
    // up beside the test binary.
    platform::setProgramFolder(binaryDir());
    gintEdition = kEditionStandard;
    sSetField();
    gintSonder = 0;
    sSetTblAnzBez(true, arrangement == Arrangement::One, true);
    gsngSiko = 2.0f;
    ArrangementScreen* s = openArrangementScreen(arrangement);
    // Screens without an m or n distance box return null here, so each box is typed into only
    // where it exists; key clicks send the digits through the box's key filter as a user's typing
    // would.
    if (s->tbM())
        QTest::keyClicks(s->tbM(), QStringLiteral("1500"));
    if (s->tbN())
        QTest::keyClicks(s->tbN(), QStringLiteral("1200"));
    platform::FlexGrid* grid = s->grid();
    // Row 0 is the header row, so two rows leave room for exactly one load in row 1.
    grid->setRows(2);
    // One load in column order: direction, load, and three further values, with twelve nines as
    // the load so every carriage label gets as long as it can.
    const QStringList row = {QStringLiteral("- Z"), QStringLiteral("999999999999"), QStringLiteral("-99999"),
        QStringLiteral("99999"), QStringLiteral("-9999")};
    for (int c = 0; c < 5; ++c)
        grid->setTextMatrix(1, c, row[c]);
    gsubFitColumns(*s, *grid, false);  // as the load dialog does
    // Calculating after the columns are fitted fills the carriage labels from the oversized load;
    // the screen is returned still open.
    s->toolbarButton(QStringLiteral("Berechnen"))->trigger();
    return s;
}

// Evaluation window with every enabled series ticked and every table view switched on, calculated;
// returns null when Next opened no evaluation.
platform::Form* evaluationWithEverySize()
{
    ArrangementScreen* s = calculatedScreen(Arrangement::Four);
    // setText, not key clicks, so the earlier text is replaced rather than appended to.
    if (s->tbM())
        s->tbM()->setText(QStringLiteral("150"));
    if (s->tbN())
        s->tbN()->setText(QStringLiteral("120"));
    s->grid()->setTextMatrix(1, 1, QStringLiteral("4000"));
    for (int c = 2; c < 5; ++c)
        s->grid()->setTextMatrix(1, c, QStringLiteral("10"));
    s->toolbarButton(QStringLiteral("Berechnen"))->trigger();
    // Next hides the screen and opens the evaluation, which is then found by name among the loaded
    // forms.
    s->menuAction(QStringLiteral("MenüWeiter"))->trigger();
    auto* f = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
    if (!f)
        return nullptr;
    // Only series boxes that are both enabled and visible are ticked.
    for (GraphicalCheck* series : f->chkKSerie)
        if (series->isEnabled() && series->isVisible())
            series->setValue(1);
    // Each view action not yet checked is triggered once, so every table view ends up on; null
    // entries are skipped.
    for (QAction* a : f->MenüAnsichtTabelle)
        if (a && !a->isChecked())
            a->trigger();
    // The evaluation is calculated over every series ticked above.
    f->CmdBerechnen_Click();
    return f;
}

// The print manager over that evaluation, with its first report.
platform::Form* printManager()
{
    // The cast gives null both when no evaluation opened and when the form is of another type, and
    // then no print manager is opened.
    auto* f = qobject_cast<FrmAuswertung*>(evaluationWithEverySize());
    if (!f)
        return nullptr;
    f->Toolbar1_ButtonClick(QStringLiteral("Druckmanager"));
    return platform::findLoadedForm(QStringLiteral("FrmAusdruck"));
}

// Load input dialog over a calculated four-cassette screen, shown without waiting.
platform::Form* loadDialog()
{
    ArrangementScreen* s = calculatedScreen(Arrangement::Four);
    // The first direction label's Tag is where the dialog finds its direction, so it is set to - Z
    // before the dialog is created.
    s->labKoordinaten(0)->setProperty("Tag", QStringLiteral("- Z"));
    auto* d = new DialogEingabe();
    // showForm(false) returns while the dialog is still open, so the caller gets the live window.
    d->showForm(false);
    return d;
}

// Opens any form type W that needs nothing beyond the program folder: constructs it and shows it
// without waiting.
template <class W>
platform::Form* shown()
{
    platform::setProgramFolder(binaryDir());
    auto* w = new W();
    w->showForm(false);
    return w;
}

// The special-series screen with the template of the largest size taken over
// and the results of a roller shoe computed.
platform::Form* specialSeriesScreen()
{
    platform::setProgramFolder(binaryDir());
    auto* s = new FrmSonder();
    s->showForm(false);
    platform::FlexGrid* grid = s->MSHFlexGrid1;
    // The cell centre is in grid coordinates and mouse events go to the viewport, hence the
    // mapping; column 3 of the last row is clicked.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
        grid->viewport()->mapFrom(grid, grid->cellCenter(grid->rows() - 1, 3)));
    // The second option of the group is checked before cmdResult_Click, so the results are
    // computed for that choice.
    s->optKsRs[1]->setChecked(true);
    s->cmdResult_Click();
    return s;
}

// The list of representatives, as its menu entry opens it (without waiting here).
platform::Form* listWindow()
{
    platform::setProgramFolder(binaryDir());
    // The database search runs before the form is constructed and loaded, and the heading is set
    // only after load().
    msubSearchDB(21, false, 0);
    auto* w = new FrmVertreter();
    w->load();
    w->setHeading(ListKind::Representatives);
    w->showForm(false);
    return w;
}

// The start screen is fetched by name once showStartScreen has loaded it.
platform::Form* startScreen()
{
    platform::setProgramFolder(binaryDir());
    showStartScreen();
    return platform::findLoadedForm(QStringLiteral("FrmStart"));
}

platform::Form* splash()
{
    // Unlike the other openers, this one leaves the program folder as it is.
    showSplash();
    return platform::findLoadedForm(QStringLiteral("FrmLogo"));
}

} // namespace

const std::vector<ProgramWindow>& programWindows()
{
    // The six arrangement screens need lambdas because calculatedScreen takes an arrangement and
    // returns ArrangementScreen*, while each entry holds a function without arguments that returns
    // platform::Form*.
    static const std::vector<ProgramWindow> windows = {
        {"FrmLogo", splash, true},
        {"FrmBusy", shown<FrmBusy>, true},
        {"FrmStart", startScreen, true},
        {"frmAbout", shown<FrmAbout>, true},
        {"FrmVKaZDSch", [] { return static_cast<platform::Form*>(calculatedScreen(Arrangement::Four)); }, true},
        {"FrmZKaZDSch", [] { return static_cast<platform::Form*>(calculatedScreen(Arrangement::TwoOnTwo)); }, true},
        {"FrmZKaEDSch", [] { return static_cast<platform::Form*>(calculatedScreen(Arrangement::TwoOnOne)); }, true},
        {"FrmEKaEDSch", [] { return static_cast<platform::Form*>(calculatedScreen(Arrangement::One)); }, true},
        {"FrmERoEESch", [] { return static_cast<platform::Form*>(calculatedScreen(Arrangement::OnePair)); }, true},
        {"FrmZRoEESch", [] { return static_cast<platform::Form*>(calculatedScreen(Arrangement::TwoPairs)); }, true},
        {"DialogEingabe", loadDialog, false},
        {"FrmAuswertung", evaluationWithEverySize, true},
        {"FrmAusdruck", printManager, true},
        {"FrmSonder", specialSeriesScreen, true},
        {"FrmVertreter", listWindow, true},
        {"FrmKommentar", shown<FrmKommentar>, true},
    };
    return windows;
}

} // namespace testutil
