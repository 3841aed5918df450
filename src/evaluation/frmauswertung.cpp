/*
 * Runs the evaluation window, a window of fixed size with menus, a toolbar on the right edge, a
 * heading band, frames of size buttons grouped by series, a result grid and a panel that chooses
 * the kind of loading. formLoad fills every text and builds the size matrix through sSetLayout,
 * finds the arrangement screen that opened it, and presses the kind of loading whose required
 * safety matches gsngSiko. The user ticks size buttons, and CmdBerechnen_Click passes each
 * button's Tag and value to evaluation::calculateEvaluation and fills the grid with the rows it
 * returns. Saving and printing are possible only after a calculation that succeeded. The shared
 * globals gsngSiko, gsngDistM and gsngDistN are read and written here, and the flags m_calculated,
 * m_calculationOk and m_selectingKind control when handlers recalculate or stay quiet.
 */
#include "evaluation/frmauswertung.h"
#include "platform/widgetutil.h"
#include "shell/headerband.h"
#include "shell/toolbar.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QToolBar>

#include <cmath>

#include "arrangements/loadcalc.h"
#include "evaluation/evalcalc.h"
#include "evaluation/evalexport.h"
#include "evaluation/evalprint.h"
#include "platform/filedialog.h"
#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "report/frmkommentar.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/modweb.h"
#include "shell/screens.h"
#include "shell/settings.h"

using platform::twipsToPx;

using platform::labelText;
using platform::placeTwips;
using platform::setBackground;
using platform::setTextColor;

namespace {

// The design size of the client area in twips. applyFormSize turns it into the fixed window size,
// and formLoad resets to it before the layout is built.
constexpr double kDesignWidth = 10215;
constexpr double kDesignHeight = 6315;
constexpr double kFrameWidth = 2295;
constexpr double kFrameHeight = 1095;
// The ninth frame is 120 twips taller than the others. sShowSeriesRow9 adds this height plus a
// 60-twip gap to the window height.
constexpr double kNinthFrameHeight = 1215;

// The toolbar, top to bottom.
constexpr std::array<ToolDesign, 9> kToolDesign = {{
    {"Inhalt", 200, 403, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Zurück", 204, 410, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Berechnen", 206, 411, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Druckmanager", 205, 416, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Exit", 203, 406, ToolStyle::Normal},
}};

// The heading band.
constexpr HeaderBandDesign kHeaderBand = {
    120, 0, 9495, 1065, platform::kVbSysHighlightText,
    120, 0, 885, 1020, LogoFit::KeepBox,
    120, 0, 0, 13.5, 1.0, false,
    7920, 0, 1635, 1005,
};

} // namespace

// ---------------------------------------------------------------------------

GraphicalCheck::GraphicalCheck(QWidget* parent)
    : QPushButton(parent)
{
    // A checkable push button serves as the graphical check box for series, sizes and kinds of
    // loading, so its checked state is the tick.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Every box starts in the button-highlight colour until sSetCheckColor switches it between
    // yellow and the window colour.
    setBackColor(platform::kVbSysButtonHighlight);
}

// The whole style sheet is rebuilt on every call, so the blue text and the looks for checked and
// disabled buttons are restated together with the new background.
void GraphicalCheck::setBackColor(int64_t vbColorValue)
{
    m_backColor = vbColorValue;
    const QColor back = platform::vbColor(vbColorValue);
    const QColor fore = platform::vbColor(platform::kVbBlue);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px outset #808080; }"
                                 "QPushButton:checked { border: 2px inset #404040; }"
                                 "QPushButton:disabled { color: #a0a0a0; }")
                      .arg(back.name(), fore.name()));
}

// ---------------------------------------------------------------------------

FrmAuswertung::FrmAuswertung()
    : platform::Form(QStringLiteral("FrmAuswertung"))
{
    // No maximize button is given, and together with setFixedSize in applyFormSize this lets the
    // window only be minimized or closed.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    QWidget* client = makeClient();

    const QColor blue = platform::vbColor(platform::kVbBlue);

    // Menus.
    MenüDatei = menuBar()->addMenu(QString());
    MenüDatei->setObjectName(QStringLiteral("MenüDatei"));
    // Actions are created without text and named for lookup; sSetLayout sets their texts from the
    // resources, so the language can change without rebuilding the menus.
    auto addItem = [this](QMenu* menu, const char* name) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    MenüZurück = addItem(MenüDatei, "MenüZurück");
    MenüDatei->addSeparator()->setObjectName(QStringLiteral("MenüStrich"));
    MenüDrucken = addItem(MenüDatei, "MenüDrucken");
    MenüSpeichern = addItem(MenüDatei, "MenüSpeichern");
    MenüDatei->addSeparator()->setObjectName(QStringLiteral("MenüStrich1"));
    MenüBeenden = addItem(MenüDatei, "MenüBeenden");
    // Print and Save stay disabled until a calculation has run, and CmdBerechnen_Click disables
    // them again when that calculation fails.
    MenüDrucken->setEnabled(false);
    MenüSpeichern->setEnabled(false);

    MenüAnsicht = menuBar()->addMenu(QString());
    MenüAnsicht->setObjectName(QStringLiteral("MenüAnsicht"));
    // The View items carry the numbers 3 to 5 of the grid columns they show, and the array is
    // indexed by that column number; fitGridColumns reads their check marks.
    for (int i = 3; i <= 5; ++i) {
        QAction* a = addItem(MenüAnsicht, "MenüAnsichtTabelle");
        a->setObjectName(QStringLiteral("MenüAnsichtTabelle%1").arg(i));
        a->setCheckable(true);
        a->setChecked(false);
        connect(a, &QAction::triggered, this, [this, i] { MenüAnsichtTabelle_Click(i); });
        MenüAnsichtTabelle[static_cast<size_t>(i)] = a;
    }

    // Only the Help menu gets a fixed title; every other title comes from the resources.
    MenüHilfe = menuBar()->addMenu(QStringLiteral("&?"));
    MenüHilfe->setObjectName(QStringLiteral("MenüHilfe"));
    MenüInhalt = addItem(MenüHilfe, "MenüInhalt");
    MenüInfoDB = addItem(MenüHilfe, "MenüInfoDB");
    MenüVertreter = addItem(MenüHilfe, "MenüVertreter");
    MenüHilfe->addSeparator()->setObjectName(QStringLiteral("MenüStrich2"));
    MenüEMail = addItem(MenüHilfe, "MenüEMail");
    MenüWeb = addItem(MenüHilfe, "MenüWeb");
    MenüInfo = addItem(MenüHilfe, "MenüInfo");

    connect(MenüZurück, &QAction::triggered, this, [this] { MenüZurück_Click(); });
    connect(MenüDrucken, &QAction::triggered, this, [this] { MenüDrucken_Click(); });
    connect(MenüSpeichern, &QAction::triggered, this, [this] { MenüSpeichern_Click(); });
    connect(MenüBeenden, &QAction::triggered, this, [] { platform::endProgram(0); });
    connect(MenüInhalt, &QAction::triggered, this, [] { gsubHelp(); });
    connect(MenüInfoDB, &QAction::triggered, this, [] { showListWindow(ListKind::DatabaseInformation); });
    connect(MenüVertreter, &QAction::triggered, this, [] { showListWindow(ListKind::Representatives); });
    // The mail and web targets are edition texts 598 and 599 with the scheme put in front.
    connect(MenüEMail, &QAction::triggered, this,
        [] { gflngOpenLink(QStringLiteral("mailto:") + gfstrSetText(gintEdition, 598)); });
    connect(MenüWeb, &QAction::triggered, this,
        [] { gflngOpenLink(QStringLiteral("http://") + gfstrSetText(gintEdition, 599)); });
    connect(MenüInfo, &QAction::triggered, this, [] { showAboutBox(); });

    // Header band.
    const HeaderBand band = buildHeaderBand(client, kHeaderBand);
    // The band is kept as a whole because layoutHeaderBand needs it in sSetLayout, and its widgets
    // are also kept as separate members.
    m_band = band;
    Label2 = band.Label2;
    picIcon = band.picIcon;
    LabUebSchr = band.LabUebSchr;
    Image1 = band.Image1;

    // Toolbar along the right edge.
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(32, 32));
    // The toolbar spans the design height at x 9675; applyFormSize stretches it again when the
    // window grows.
    placeTwips(Toolbar1, 9675, 0, 540, kDesignHeight);
    addToolButtons(*Toolbar1, kToolDesign, [this](const QString& key) { Toolbar1_ButtonClick(key); });

    // Series frames with the series box and six size boxes each.
    const double lefts[4] = {120, 2520, 4920, 7320};
    QFont seriesFont = font();
    seriesFont.setBold(true);
    seriesFont.setPointSizeF(12);
    QFont sizeFont = font();
    sizeFont.setBold(true);
    sizeFont.setPointSizeF(8.25);
    // Frames 0 to 3 form the first row at top 1200 and frames 4 to 7 the second row at 2400. Any
    // frame from index 8 on sits at 120/3600, where the grid is, and stays hidden until
    // sShowSeriesRow9 shows the ninth.
    for (int k = 0; k < evaluation::kFrameCount; ++k) {
        auto* frame = new QFrame(client);
        frame->setObjectName(QStringLiteral("fraSerie%1").arg(k));
        frame->setFrameShape(QFrame::Box);
        setBackground(frame, platform::vbColor(platform::kVbSysWindow));
        if (k < 8)
            placeTwips(frame, lefts[k % 4], k < 4 ? 1200 : 2400, kFrameWidth, kFrameHeight);
        else
            placeTwips(frame, 120, 3600, kFrameWidth, kNinthFrameHeight);
        frame->setVisible(k < 8);
        fraSerie[static_cast<size_t>(k)] = frame;

        auto* series = new GraphicalCheck(frame);
        series->setObjectName(QStringLiteral("chkKSerie%1").arg(k));
        series->setText(QStringLiteral("#"));
        series->setFont(seriesFont);
        placeTwips(series, 120, 480, 2055, 495);
        // Connected to toggled, so the handler runs on any change of the checked state, not only
        // on a click.
        connect(series, &QPushButton::toggled, this, [this, k] { chkKSerie_Click(k); });
        chkKSerie[static_cast<size_t>(k)] = series;

        for (int j = 0; j < evaluation::kSizesPerFrame; ++j) {
            // Boxes are numbered through all frames; with six per frame, box 3 of frame 2 has
            // index 2*6+3 = 15.
            const int index = k * evaluation::kSizesPerFrame + j;
            auto* box = new GraphicalCheck(frame);
            box->setObjectName(QStringLiteral("chkGrSer%1").arg(index));
            box->setText(QStringLiteral("#"));
            box->setFont(sizeFont);
            // The size boxes are 350 twips wide and set 360 apart in one line along the top of the
            // frame.
            placeTwips(box, 120 + 360 * j, 120, 350, 300);
            connect(box, &QPushButton::toggled, this, [this, index] { chkGrSer_Click(index); });
            chkGrSer[static_cast<size_t>(index)] = box;
        }
    }

    // Result grid.
    MSFlexGrid1 = new platform::FlexGrid(client);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    placeTwips(MSFlexGrid1, 120, 3600, 7095, 2655);
    // The starting shape of the grid; CmdBerechnen_Click cuts it back to the header row and sets
    // kGridColumns columns for each row it adds.
    MSFlexGrid1->setCols(16);
    MSFlexGrid1->setRows(2);
    MSFlexGrid1->setFixedCols(2);

    // Kind of loading.
    FreBelArt = new QFrame(client);
    FreBelArt->setObjectName(QStringLiteral("FreBelArt"));
    FreBelArt->setFrameShape(QFrame::Box);
    placeTwips(FreBelArt, 7320, 3600, 2295, 2655);

    LabUebBel = new QLabel(FreBelArt);
    LabUebBel->setObjectName(QStringLiteral("LabUebBel"));
    // The heading strip lies inside the frame line.
    const QRect inside = FreBelArt->contentsRect();
    LabUebBel->setGeometry(inside.x(), inside.y(), inside.width(), twipsToPx(255));
    setBackground(LabUebBel, QColor(192, 192, 255));

    ProgressBar1 = new QProgressBar(FreBelArt);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    // The progress bar covers exactly the heading strip and is visible only while sShowProgress
    // runs.
    ProgressBar1->setGeometry(LabUebBel->geometry());
    ProgressBar1->hide();

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    QFont kindFont = font();
    kindFont.setPointSizeF(9.75);
    for (int i = 0; i < 3; ++i) {
        auto* option = new GraphicalCheck(FreBelArt);
        option->setObjectName(QStringLiteral("OptBelArt%1").arg(i));
        placeTwips(option, 120, 480 + 720 * i, 795, 555);
        option->setIconSize(QSize(48, 32));
        // loadResPicture can throw VbError, and only the icon is skipped then.
        try {
            // The picture of the kind of loading, and another one while pressed.
            QIcon icon;
            // Kind i takes pictures 223+2i and 224+2i: kind 0 uses 223/224, kind 1 uses 225/226
            // and kind 2 uses 227/228.
            icon.addPixmap(platform::loadResPicture(223 + 2 * i), QIcon::Normal, QIcon::Off);
            icon.addPixmap(platform::loadResPicture(224 + 2 * i), QIcon::Normal, QIcon::On);
            option->setIcon(icon);
        } catch (const platform::VbError&) {
            // Without its picture the button still works.
        }
        // The exclusive group makes pressing one kind release the others.
        group->addButton(option, i);
        // Only switching a button on counts, and not while m_selectingKind is set, so code that
        // presses a button to restore or show a kind does not run OptBelArt_Click again.
        connect(option, &QPushButton::toggled, this, [this, i](bool on) {
            if (on && !m_selectingKind)
                OptBelArt_Click(i);
        });
        OptBelArt[static_cast<size_t>(i)] = option;

        auto* label = new QLabel(FreBelArt);
        label->setObjectName(QStringLiteral("LabBelArt%1").arg(i));
        label->setFont(kindFont);
        setTextColor(label, blue);
        label->move(twipsToPx(960), twipsToPx(600 + 720 * i));
        LabBelArt[static_cast<size_t>(i)] = label;
    }
    // The first kind is pressed quietly here; formLoad later picks the kind that matches gsngSiko.
    m_selectingKind = true;
    OptBelArt[0]->setChecked(true);
    m_selectingKind = false;

    // The hidden button gives the calculation a single entry point: the toolbar reaches it through
    // click().
    CmdBerechnen = new QPushButton(QStringLiteral("Berechnen"), client);
    CmdBerechnen->setObjectName(QStringLiteral("CmdBerechnen"));
    CmdBerechnen->hide();
    connect(CmdBerechnen, &QPushButton::clicked, this, [this] { CmdBerechnen_Click(); });

    msngFormWidth = static_cast<float>(kDesignWidth);
    msngFormHeight = static_cast<float>(kDesignHeight);
    applyFormSize();
}



QAction* FrmAuswertung::toolbarButton(const QString& key) const { return ::toolbarButton(*Toolbar1, key); }

void FrmAuswertung::applyFormSize()
{
    // The twip sizes describe the client area only, so the menu bar's height is added on top.
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(twipsToPx(msngFormWidth), twipsToPx(msngFormHeight) + menuHeight);
    Toolbar1->resize(Toolbar1->width(), twipsToPx(msngFormHeight));
}

void FrmAuswertung::resizeEvent(QResizeEvent* event)
{
    // Any size other than the design size is forced back, except while the window is minimized.
    platform::Form::resizeEvent(event);
    // The window keeps its size; only minimizing is allowed.
    if (isMinimized())
        return;
    const QSize wanted(twipsToPx(msngFormWidth), twipsToPx(msngFormHeight) + menuBar()->sizeHint().height());
    if (size() != wanted)
        applyFormSize();
}

// ---------------------------------------------------------------------------
// Opening

void FrmAuswertung::formLoad()
{
    // Starting from the design height keeps a ninth row that sShowSeriesRow9 adds from growing the
    // window twice.
    msngFormWidth = static_cast<float>(kDesignWidth);
    msngFormHeight = static_cast<float>(kDesignHeight);
    sSetLayout();

    // The master is the one other loaded window, the arrangement screen; a
    // third loaded window means the program lost track of its windows.
    const std::vector<platform::Form*> others = platform::otherLoadedForms(this);
    if (!others.empty())
        mfrmMasterForm = others.back();
    // The check runs after the master is taken; with two or more other windows, message 300 is
    // shown and the program ends with code 1.
    if (others.size() >= 2) {
        platform::msgBox(platform::loadResString(300), platform::vbCritical | platform::vbDefaultButton2,
            platform::loadResString(301));
        platform::endProgram(1);
    }
    selectKindOfLoading();
}

void FrmAuswertung::sSetLayout()
{
    try {
        using platform::loadResString;
        grsSerie.close();

        setWindowTitle(windowCaption(100));

        MenüDatei->setTitle(loadResString(500));
        MenüZurück->setText(loadResString(501));
        MenüDrucken->setText(loadResString(502));
        MenüSpeichern->setText(loadResString(503));
        MenüBeenden->setText(loadResString(504));
        MenüAnsicht->setTitle(loadResString(505));
        // View items 3 to 5 get resource strings 506 to 508.
        for (int i = 3; i <= 5; ++i)
            MenüAnsichtTabelle[static_cast<size_t>(i)]->setText(loadResString(503 + i));
        MenüInhalt->setText(loadResString(509));
        MenüInfoDB->setText(gfstrSetText(gintEdition, 510));
        MenüVertreter->setText(gfstrSetText(gintEdition, 511));
        MenüEMail->setText(gfstrSetText(gintEdition, 512));
        MenüWeb->setText(gfstrSetText(gintEdition, 513));
        MenüInfo->setText(gfstrSetText(gintEdition, 514));
        for (int i = 0; i < 3; ++i) {
            LabBelArt[static_cast<size_t>(i)]->setText(loadResString(201 + i));
            LabBelArt[static_cast<size_t>(i)]->adjustSize();
            // The tooltip for kind i is resource 400+i, passed through labelText.
            OptBelArt[static_cast<size_t>(i)]->setToolTip(labelText(loadResString(400 + i)));
        }
        LabUebBel->setText(loadResString(298));

        auto pictures = [](std::initializer_list<int> ids) {
            std::vector<QPixmap> out;
            for (int id : ids)
                out.push_back(platform::loadResPicture(id));
            return out;
        };
        // Item positions count separators, so the File menu's pictures go to 0, 2, 3 and 5
        // (separators at 1 and 4) and the Help menu skips its separator at 3.
        gsubSetMenuBitmaps(*this, 0, {0, 2, 3, 5}, pictures({209, 213, 214, 211}));
        gsubSetMenuBitmaps(*this, 1, {0, 1, 2}, pictures({215, 216, 217}));
        gsubSetMenuBitmaps(*this, 2, {0, 1, 2, 4, 5, 6}, pictures({212, 218, 219, 221, 222, 220}));

        layoutHeaderBand(*this, m_band, loadResString(200));
        setToolTips(*Toolbar1, kToolDesign);
        setToolPictures(*Toolbar1, kToolDesign);

        // buildMatrix may throw VbError. The catch below then skips the grid headers and
        // alignments that follow.
        buildMatrix();

        // Grid header; columns 3 to 5 only when chosen in the View menu.
        const std::array<int, 9> headers = {204, 205, 206, 208, 207, 209, 210, 211, 212};
        // Only the nine header cells of row 0 are set, and column c takes the string headers[c].
        for (int c = 0; c < 9; ++c)
            MSFlexGrid1->setTextMatrix(0, c, loadResString(headers[static_cast<size_t>(c)]));
        fitGridColumns();
        for (int c = 2; c <= 7; ++c)
            MSFlexGrid1->setFixedAlignment(c, platform::FlexGrid::AlignCenterCenter);
        for (int c : {0, 1, 8})
            MSFlexGrid1->setFixedAlignment(c, platform::FlexGrid::AlignGeneral);
    } catch (const platform::VbError& e) {
        // Every VbError met during the layout ends here as one critical message titled
        // "sSetLayout!".
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
}

void FrmAuswertung::buildMatrix()
{
    for (int i = 0; i < evaluation::kSizeBoxCount; ++i) {
        GraphicalCheck* box = chkGrSer[static_cast<size_t>(i)];
        // i % kSizesPerFrame gives every frame the same sizes in the same order; the Tag "-1"
        // marks a box before the matrix assigns it.
        box->setText(QString::number(evaluation::kSizes[static_cast<size_t>(i % evaluation::kSizesPerFrame)]));
        box->Tag = QStringLiteral("-1");
    }
    const evaluation::SizeMatrix m = evaluation::buildSizeMatrix();
    for (int i = 0; i < evaluation::kSizeBoxCount; ++i) {
        // Tags and enabled states are applied before any error is thrown, so the size boxes show
        // the matrix even when it failed.
        chkGrSer[static_cast<size_t>(i)]->Tag = m.tags[static_cast<size_t>(i)];
        chkGrSer[static_cast<size_t>(i)]->setEnabled(m.enabled[static_cast<size_t>(i)]);
    }
    // The error leaves the frame captions and the ninth row unset and reaches the catch in
    // sSetLayout.
    if (m.error)
        throw *m.error;
    for (int k = 0; k < evaluation::kFrameCount; ++k) {
        const QString& caption = m.frameCaptions[static_cast<size_t>(k)];
        // A frame without a caption keeps "#" as its text but still gets its enabled state.
        if (!caption.isEmpty())
            chkKSerie[static_cast<size_t>(k)]->setText(caption);
        chkKSerie[static_cast<size_t>(k)]->setEnabled(m.frameEnabled[static_cast<size_t>(k)]);
    }
    if (m.showNinthFrame)
        sShowSeriesRow9();
    // Message 338 tells the user when rows were left over.
    if (m.rowsLeftOver)
        platform::msgBox(platform::loadResString(338), platform::vbExclamation);
}

void FrmAuswertung::sShowSeriesRow9()
{
    QFrame* ninth = fraSerie[8];
    ninth->setVisible(true);
    // With the ninth frame at 3600 and 1215 high, the grid and the loading frame move to
    // 3600+1215+60 = 4875 twips, converted to pixels.
    const int top = ninth->y() + ninth->height() + twipsToPx(60);
    MSFlexGrid1->move(MSFlexGrid1->x(), top);
    FreBelArt->move(FreBelArt->x(), top);
    // The window grows by 1275 twips, from 6315 to 7590.
    msngFormHeight = static_cast<float>(msngFormHeight + kNinthFrameHeight + 60);
    applyFormSize();
}

void FrmAuswertung::fitGridColumns()
{
    // Runs after every successful calculation and every View change, so unticked columns 3 to 5
    // keep width 0 after gsubFitColumns has sized them.
    gsubFitColumns(*this, *MSFlexGrid1, false);
    for (int i = 3; i <= 5; ++i)
        if (!MenüAnsichtTabelle[static_cast<size_t>(i)]->isChecked())
            MSFlexGrid1->setColWidth(i, 0);
}

// The kind of loading shown always is the one whose required safety is in
// force: the button matching gsngSiko is pressed; when none matches, the first
// kind is chosen and sets gsngSiko.
void FrmAuswertung::selectKindOfLoading()
{
    // The search stops at the first kind whose required safety equals gsngSiko exactly, compared
    // as floats.
    int match = -1;
    for (int i = 0; i < 3 && match < 0; ++i) {
        // A setting without a usable value matches nothing.
        const std::optional<float> siko = evaluation::requiredSafety(i);
        if (siko && *siko == gsngSiko)
            match = i;
    }
    m_selectingKind = true;
    OptBelArt[static_cast<size_t>(match < 0 ? 0 : match)]->setChecked(true);
    m_selectingKind = false;
    m_kindOfLoading = match < 0 ? 0 : match;
    // Only when nothing matched does OptBelArt_Click(0) run. It sets gsngSiko, or, if kind 0 has
    // no usable value, shows the message and leaves kind 0 pressed.
    if (match < 0)
        OptBelArt_Click(0);
}

// ---------------------------------------------------------------------------
// Ticking and options

void FrmAuswertung::chkGrSer_Click(int index) { sSetCheckColor(chkGrSer[static_cast<size_t>(index)]); }

void FrmAuswertung::chkKSerie_Click(int index)
{
    GraphicalCheck* series = chkKSerie[static_cast<size_t>(index)];
    sSetCheckColor(series);
    for (int j = 0; j < evaluation::kSizesPerFrame; ++j) {
        GraphicalCheck* box = chkGrSer[static_cast<size_t>(index * evaluation::kSizesPerFrame + j)];
        // A pressed series ticks every enabled box of its frame; a released one unticks all of
        // them, disabled ones included.
        box->setValue(series->value() == 1 && box->isEnabled() ? 1 : 0);
    }
}

void FrmAuswertung::sSetCheckColor(GraphicalCheck* box)
{
    // Yellow marks a ticked box and the window colour an unticked one.
    box->setBackColor(box->value() == 1 ? platform::kVbYellow : platform::kVbSysWindow);
}

void FrmAuswertung::OptBelArt_Click(int index)
{
    const std::optional<float> siko = evaluation::requiredSafety(index);
    if (!siko) {
        // A setting that is missing, no number, 0 or less or beyond the Integer
        // range never becomes the required safety: the one in force stays, and
        // so does the button that stands for it. Without one in force the
        // evaluation refuses to calculate.
        platform::msgBox(evaluation::noUsableSafetyText(index, evaluation::usableSafety(gsngSiko)),
            platform::vbCritical, QStringLiteral("OptBelArt_Click!"));
        m_selectingKind = true;
        // The button of the kind still in force is pressed again quietly, so the display matches
        // gsngSiko.
        OptBelArt[static_cast<size_t>(m_kindOfLoading)]->setChecked(true);
        m_selectingKind = false;
        return;
    }
    gsngSiko = *siko;
    m_kindOfLoading = index;
    // Verdicts shown and exported always belong to the required safety in force.
    if (m_calculated)
        CmdBerechnen_Click();
}

void FrmAuswertung::MenüAnsichtTabelle_Click(int index)
{
    // fitGridColumns reads every View item's check mark, so the index is not needed.
    Q_UNUSED(index); // the item has already changed its own check mark
    fitGridColumns();
}

// ---------------------------------------------------------------------------
// Toolbar, calculation and export

void FrmAuswertung::Toolbar1_ButtonClick(const QString& key)
{
    // The keys are the names in kToolDesign.
    if (key == QLatin1String("Inhalt")) {
        gsubHelp();
    } else if (key == QString::fromUtf8("Zurück")) {
        MenüZurück_Click();
    } else if (key == QLatin1String("Berechnen")) {
        CmdBerechnen->click();
    } else if (key == QLatin1String("Druckmanager")) {
        // The print manager always recalculates first and opens only when that calculation
        // succeeded.
        CmdBerechnen->click();
        // After a failed calculation the shared evaluation table is stale: no report of it.
        if (m_calculationOk)
            showPrintManager(this);
    } else if (key == QLatin1String("Exit")) {
        platform::endProgram(0);
    }
}

void FrmAuswertung::sShowProgress()
{
    ProgressBar1->setVisible(true);
    int shown = -1;
    // 2000 steps of 5 up to 10000. The bar value is counter/100 rounded to nearest with ties to
    // even, so 250 gives 2 and 10000 gives 100. A repaint happens only when the shown value
    // changes, starting with 0.
    for (int counter = 0; counter < 10000;) {
        counter += 5;
        const int value = static_cast<int>(std::nearbyint(counter / 100.0));
        ProgressBar1->setValue(value);
        if (value != shown) {
            shown = value;
            ProgressBar1->repaint();
        }
    }
    ProgressBar1->setVisible(false);
}

void FrmAuswertung::CmdBerechnen_Click()
{
    // The entries are enabled at the start, and a failed calculation disables them again below.
    MenüSpeichern->setEnabled(true);
    MenüDrucken->setEnabled(true);
    m_calculated = true;
    m_calculationOk = false;
    sShowProgress();

    MSFlexGrid1->setRedraw(false);
    // Only the header row stays; each result row is appended after it.
    MSFlexGrid1->setRows(1);

    std::vector<evaluation::SizeBox> boxes;
    boxes.reserve(chkGrSer.size());
    for (GraphicalCheck* box : chkGrSer)
        boxes.push_back({box->Tag, box->value()});
    bool singleRails = false;
    // Single rails hold when the master's arrangement has the rail field YU. Without a master it
    // stays false, and if several arrangements share the name, the last one decides.
    for (Arrangement a : kArrangements)
        if (mfrmMasterForm && arrangementInfo(a).formName == mfrmMasterForm->name())
            singleRails = arrangementInfo(a).railField == Geo::YU;
    const evaluation::CalcResult result = evaluation::calculateEvaluation(boxes, m_kindOfLoading, singleRails);

    for (const QStringList& cells : result.gridRows) {
        const int row = MSFlexGrid1->rows();
        MSFlexGrid1->setRows(row + 1);
        MSFlexGrid1->setCols(evaluation::kGridColumns);
        for (int c = 0; c < evaluation::kGridColumns; ++c)
            MSFlexGrid1->setTextMatrix(row, c, cells.value(c));
    }
    MSFlexGrid1->setRedraw(true);
    // Failed rows are still shown, but columns are not refitted and the entries stay disabled.
    if (!result.ok) {
        // The shared evaluation table still holds the previous calculation; it
        // must not be saved or printed as if it were this one.
        MenüSpeichern->setEnabled(false);
        MenüDrucken->setEnabled(false);
        return;
    }
    m_calculationOk = true;
    fitGridColumns();
}

void FrmAuswertung::sSave(QString& strSaveData) { evaluation::sSave(strSaveData); }

void FrmAuswertung::MenüSpeichern_Click()
{
    // Returns when the entry is disabled, so saving needs a calculation that succeeded.
    if (!MenüSpeichern->isEnabled())
        return;
    QString text;
    // The export text is built before the file dialog, so it holds the table as it stands now.
    sSave(text);
    const std::optional<QString> fileName =
        platform::saveFileName(this, QString::fromLatin1(platform::kTextFilesFilter));
    // Cancel: nothing written, nothing said.
    if (!fileName)
        return;
    // The progress bar runs while the file is written.
    evaluation::writeExportFile(text, *fileName, [this] { sShowProgress(); });
}

void FrmAuswertung::MenüDrucken_Click()
{
    // Only a complete calculation is printed: the entry is enabled by one and
    // disabled again by a calculation that failed.
    if (!MenüDrucken->isEnabled())
        return;
    // The error state is cleared first, so a Cancel error can only come from the comment window;
    // that Cancel stops printing.
    platform::clearErr();
    FrmKommentar::showModal();
    if (platform::errNumber() == platform::kCancelError)
        return;
    platform::clearErr();
    // Cancelling the print setup ends here without printing.
    if (!platform::printSetup(this))
        return;
    // A printer that is a file: it has a name, and a file that exists is
    // replaced only when the user agreed (Cancel or No prints nothing).
    if (!platform::confirmOutputFile(this))
        return;

    evaluation::DirectPrintSource source;
    if (mfrmMasterForm)
        source.masterFormName = mfrmMasterForm->name();
    source.logo = picIcon->pixmap();
    // The logo box's current pixel size is passed in twips for the printout.
    source.logoTwips = QSizeF(platform::pxToTwips(picIcon->width()), platform::pxToTwips(picIcon->height()));
    report::PageFrame frame;
    // printEvaluation reports its own failures to the user; only the page margins it used are kept
    // in msngTop, msngLeft and msngBottom.
    evaluation::printEvaluation(platform::programPrinter(), source, &frame);
    msngTop = frame.marginTop;
    msngLeft = frame.marginLeft;
    msngBottom = frame.marginBottom;
}

// ---------------------------------------------------------------------------
// Back

void FrmAuswertung::goBack()
{
    // The flag tells formUnload that going back has already happened.
    m_wentBack = true;
    if (mfrmMasterForm)
        mfrmMasterForm->showForm(false);
    else
        showStartScreen();
    // The distances gsngDistM and gsngDistN are reset to 0 whenever the window is left.
    gsngDistM = 0.0f;
    gsngDistN = 0.0f;
}

void FrmAuswertung::MenüZurück_Click()
{
    // Going back comes before unload, so formUnload sees m_wentBack and does not go back twice.
    goBack();
    unload();
}

void FrmAuswertung::formUnload()
{
    // Closing the window any other way still shows the master or the start screen and resets the
    // distances.
    if (!m_wentBack)
        goBack();
}
