/*
 * Builds and runs the screen for entering one special series: a template grid read from the
 * database, input fields in two columns, a bearing count and type, a drawing of a roller shoe with
 * four row-distance boxes, and a results frame. The constructor lays out every control in twips,
 * sets the tab chain and installs two event filters on each control. formLoad sets the texts,
 * clears gintSonder, fills the grid from grsSerie and restores the inputs kept in
 * gstrSonderEingabe. A template row, ">>>" and the results button fill fields through the
 * special:: calculations, and OK checks the fields, takes them over, saves them and closes.
 */
#include "evaluation/frmsonder.h"

#include <QComboBox>
#include <algorithm>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStatusBar>

#include "arrangements/keyfilters.h"
#include "platform/flexgrid.h"
#include "platform/keyboardbuttons.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "platform/widgetutil.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/headerband.h"
#include "shell/settings.h"

using platform::loadResString;
using platform::placeTwips;
using platform::twipsToPx;

namespace {

// Design of the window in twips.
constexpr double kClientWidth = 11280;
constexpr double kClientHeight = 7800;
constexpr double kBandHeight = 1095;
constexpr double kGridTop = 1155;
constexpr double kGridHeight = 1695;
constexpr double kFrameTop = 2940;
// Every field row, distance row and result row sits 300 twips below the one before it.
constexpr double kRowPitch = 300;
constexpr double kLabelWidth = 2700;
constexpr double kBoxWidth = 1020;
constexpr double kBoxHeight = 285;
constexpr double kRightColumn = 3960;
constexpr double kSideLeft = 7920;
constexpr double kSideWidth = 3300;
constexpr double kRowBoxWidth = 420;  // a row distance: three characters
// The result boxes hold a moment pair of seven digits each ("1234567 / 1234567")
// in the design font; their labels take the rest of the row.
constexpr double kResultWidth = 1560;
// The result boxes end 60 twips inside the frame's right edge: 3300 - 60 - 1560 = 1680 twips from
// its left.
constexpr double kResultLeft = kSideWidth - 60 - kResultWidth;

// The heading band: logo at the left, the heading beside it, the picture at the right end.
constexpr HeaderBandDesign kHeaderBand = {
    0, 0, kClientWidth, kBandHeight, platform::kVbSysHighlightText,
    0, 0, 885, 1020, LogoFit::KeepBox,
    120, 0, 0, 13.5, 1.0, false,
    kClientWidth - 1695, 0, 1635, 1005,
};

// The input fields: maximum length, text at start, and whether the key filter
// and the empty rule apply.
struct FieldDesign {
    int maxLength;
    const char* startText;
    // Only fields marked numeric are reported by numericFieldIndex. The last two fields start at
    // "0" but take any key and may stay empty.
    bool numeric;
};
// Entries 0 to 12 form the left column and entries 13 to 23 the right one, in this order.
constexpr std::array<FieldDesign, special::kFieldCount> kFields = {{
    {10, "?", false}, {2, "0", true}, {10, "?", false}, {10, "?", false}, {10, "0", true}, {10, "0", true},
    {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", true},
    {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", true},
    {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", true}, {6, "0", false}, {6, "0", false},
}};
// With 24 fields the right column holds 11 rows, so the bearing-count row starts at 30 + 300 * 11
// = 3330 twips, and the type options one row lower.
constexpr int kLeftColumnFields = 13;

// Status-bar help texts of the controls other than the input fields.
constexpr int kHelpFirstField = 260;
// String resource numbers that showHelp passes to loadResString; input field i uses
// kHelpFirstField + i, so field 3 shows text 263.
constexpr int kHelpBearingCount = 604;
constexpr int kHelpNeedle = 601;
constexpr int kHelpBall = 602;
constexpr int kHelpRow = 605;
constexpr int kHelpA1A2 = 606;
constexpr int kHelpResult = 284;
constexpr int kHelpOK = 257;
constexpr int kHelpExit = 256;
constexpr int kHelpTemplate = 258;

// The row marker of the template grid. The program icon holds picture number
// 100, so the marker is kept as picture 1001.
constexpr int kRowMarkerPicture = 1001;
// Applied after the columns are fitted, so that fitting does not widen the marker column.
constexpr double kMarkerColumnWidth = 270;

// The roller shoe seen from above: its outline, eight bearings as four pairs
// placed symmetrically about the middle (row 1 innermost) and one dimension
// line per pair, with the row number at its left end.
class BearingDrawing : public QWidget {
public:
    using QWidget::QWidget;
    // Twips from the middle: row 1's pair stands wider apart than its
    // distance box, so that its dimension line shows on both sides.
    static double pairOffset(int row) { return 300.0 + 330.0 * row; }
    // Row 0's distance box starts 720 twips down and row 3's starts 1620 down. The dimension line
    // runs 140 below that top, near the middle of the 285-twip box.
    static double lineTop(int row) { return 720.0 + 300.0 * row; }

protected:
    // Paints in twips converted to pixels: the outline from 180 to 600 twips down, the bearing
    // circles centred at 390, and the dimension lines below it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor blue = platform::vbColor(platform::kVbBlue);
        const double mid = kSideWidth / 2;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(platform::vbColor(platform::kVbSysTooltip));
        p.drawRect(QRect(twipsToPx(120), twipsToPx(180), twipsToPx(kSideWidth - 240), twipsToPx(420)));
        p.setBrush(blue);
        const int d = twipsToPx(220);
        // Two circles per row, one on each side of the middle, so eight in all.
        for (int row = 0; row < 4; ++row)
            for (int side : {-1, 1}) {
                const int cx = twipsToPx(mid + side * pairOffset(row));
                p.drawEllipse(QPoint(cx, twipsToPx(390)), d / 2, d / 2);
            }
        p.setPen(QPen(QColor(64, 64, 64), 1));
        for (int row = 0; row < 4; ++row) {
            const int y = twipsToPx(lineTop(row) + 140);
            const int x1 = twipsToPx(mid - pairOffset(row));
            const int x2 = twipsToPx(mid + pairOffset(row));
            p.drawLine(x1, y, x2, y);
            // The extension lines run from the lower part of the outline (500 twips) to 4 pixels
            // past the dimension line.
            p.drawLine(x1, twipsToPx(500), x1, y + 4);
            p.drawLine(x2, twipsToPx(500), x2, y + 4);
        }
    }
};

// Creates a label in the window's blue text colour; the caller places it and gives it its text.
QLabel* blueLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    platform::setTextColor(label, platform::vbColor(platform::kVbBlue));
    return label;
}

// Yellow boxes are the ones the user types into, with the tooltip colour as background; the
// read-only result boxes keep the default background.
QLineEdit* inputBox(QWidget* parent, const QString& name, bool yellow)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (yellow) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, platform::vbColor(platform::kVbSysTooltip));
        box->setPalette(pal);
    }
    return box;
}

} // namespace

FrmSonder::FrmSonder()
    : platform::Form(QStringLiteral("FrmSonder"))
{
    // No maximise button; together with resizeEvent, this keeps the window at its design size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    QWidget* client = makeClient();

    band = buildHeaderBand(client, kHeaderBand);

    // Template grid.
    MSHFlexGrid1 = new platform::FlexGrid(client);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    placeTwips(MSHFlexGrid1, 60, kGridTop, kClientWidth - 120, kGridHeight);
    MSHFlexGrid1->setRows(1);
    MSHFlexGrid1->setCols(2);
    MSHFlexGrid1->setFixedCols(1);
    MSHFlexGrid1->setFocusPolicy(Qt::NoFocus);
    // Only a left-button press picks a template; other buttons are ignored.
    connect(MSHFlexGrid1, &platform::FlexGrid::mousePressed, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
            if (button == Qt::LeftButton)
                MSHFlexGrid1_Click();
        });

    // Input fields in two columns.
    Frame1 = new QFrame(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // 14 rows plus a margin (4260 twips), which holds the 13 left-column rows.
    placeTwips(Frame1, 60, kFrameTop, kSideLeft - 120, 14 * kRowPitch + 60);
    for (int i = 0; i < special::kFieldCount; ++i) {
        const bool left = i < kLeftColumnFields;
        const double x = left ? 60 : kRightColumn;
        // Example: field 13 is the first one in the right column, so it sits at 30 twips, level
        // with field 0.
        const double y = 30 + kRowPitch * (left ? i : i - kLeftColumnFields);
        QLabel* label = blueLabel(Frame1, QStringLiteral("Lab_Bez%1").arg(i));
        placeTwips(label, x, y + 15, kLabelWidth, 255);
        Lab_Bez[static_cast<size_t>(i)] = label;
        QLineEdit* box = inputBox(Frame1, QStringLiteral("Tb_Daten%1").arg(i), true);
        placeTwips(box, x + kLabelWidth + 60, y, kBoxWidth, kBoxHeight);
        const FieldDesign& design = kFields[static_cast<size_t>(i)];
        // The limit applies to typing only; putFieldText can still put longer texts in.
        platform::setTypingLimit(*box, design.maxLength);
        box->setText(QString::fromLatin1(design.startText));
        Tb_Daten[static_cast<size_t>(i)] = box;
    }
    const double countTop = 30 + kRowPitch * (special::kFieldCount - kLeftColumnFields);
    Lab_Bez[24] = blueLabel(Frame1, QStringLiteral("Lab_Bez24"));
    placeTwips(Lab_Bez[24], kRightColumn, countTop + 15, kLabelWidth, 255);
    Cob_Rollen = new QComboBox(Frame1);
    Cob_Rollen->setObjectName(QStringLiteral("Cob_Rollen"));
    // The entries follow special::kBearingCounts in order, so the combo index can be used directly
    // as an index into that table in cmdA1A2_Click and cmdResult_Click.
    for (int16_t n : special::kBearingCounts)
        Cob_Rollen->addItem(QString::number(n));
    placeTwips(Cob_Rollen, kRightColumn + kLabelWidth + 60, countTop - 15, kBoxWidth, kBoxHeight + 30);
    // The signal fires only when the index changes; setBearingIndex covers the case where it does
    // not.
    connect(Cob_Rollen, &QComboBox::currentIndexChanged, this, [this] { Cob_Rollen_Click(); });
    Lab_Bez[25] = blueLabel(Frame1, QStringLiteral("Lab_Bez25"));
    placeTwips(Lab_Bez[25], kRightColumn, countTop + kRowPitch + 15, kLabelWidth, 255);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(Frame1);
        option->setObjectName(QStringLiteral("Opt_Lager%1").arg(i));
        platform::setTextColor(option, platform::vbColor(platform::kVbBlue));
        placeTwips(option, kRightColumn + 1740 * i, countTop + kRowPitch * 2, 1680, 270);
        // toggled fires for the button that turns off as well; only the one that turns on calls
        // the handler.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Opt_Lager_Click(i);
        });
        Opt_Lager[static_cast<size_t>(i)] = option;
    }
    // Needle is preselected, matching the start value "N" of m_typR.
    Opt_Lager[0]->setChecked(true);

    // Drawing of a roller shoe with the distances of its bearing rows.
    Frame2 = new QFrame(client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, kSideLeft, kFrameTop, kSideWidth, 2220);
    auto* drawing = new BearingDrawing(Frame2);
    drawing->setObjectName(QStringLiteral("Shape2"));
    placeTwips(drawing, 0, 0, kSideWidth, 2220);
    for (int row = 0; row < 4; ++row) {
        Label1[static_cast<size_t>(row)] = blueLabel(Frame2, QStringLiteral("Label1_%1").arg(row));
        Label1[static_cast<size_t>(row)]->setText(QString::number(row + 1));
        placeTwips(Label1[static_cast<size_t>(row)], 60, BearingDrawing::lineTop(row) + 30, 180, 255);
        QLineEdit* box = inputBox(Frame2, QStringLiteral("Tb_Rollen%1").arg(row), true);
        box->setMaxLength(3);
        box->setText(QStringLiteral("0"));
        box->setAlignment(Qt::AlignCenter);
        placeTwips(box, kSideWidth / 2 - kRowBoxWidth / 2, BearingDrawing::lineTop(row), kRowBoxWidth, kBoxHeight);
        // At the start only rows 1 and 2 are open; Cob_Rollen_Click later opens rows to match the
        // bearing count.
        box->setEnabled(row < 2);
        Tb_Rollen[static_cast<size_t>(row)] = box;
    }
    cmdA1A2 = new QPushButton(QStringLiteral(">>>"), Frame2);
    cmdA1A2->setObjectName(QStringLiteral("cmdA1A2"));
    // Below the end of row 4's dimension line, not on it.
    placeTwips(cmdA1A2, kSideWidth - 720, 1860, 660, 330);
    connect(cmdA1A2, &QPushButton::clicked, this, [this] { cmdA1A2_Click(); });

    // Results.
    Frame3 = new QFrame(client);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    placeTwips(Frame3, kSideLeft, kFrameTop + 2220, kSideWidth, 1980);
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(Frame3);
        option->setObjectName(QStringLiteral("optKsRs%1").arg(i));
        platform::setTextColor(option, platform::vbColor(platform::kVbBlue));
        placeTwips(option, 60 + 1260 * i, 60, i == 0 ? 1200 : 1500, 270);
        optKsRs[static_cast<size_t>(i)] = option;
    }
    // The first option is the one cmdResult_Click treats as cassette; roller shoe is chosen only
    // when the second option is checked.
    optKsRs[0]->setChecked(true);
    cmdResult = new QPushButton(Frame3);
    cmdResult->setObjectName(QStringLiteral("cmdResult"));
    placeTwips(cmdResult, kSideWidth - 540, 0, 480, 420);
    cmdResult->setIconSize(QSize(24, 24));
    connect(cmdResult, &QPushButton::clicked, this, [this] { cmdResult_Click(); });
    for (int i = 0; i < 5; ++i) {
        labResult[static_cast<size_t>(i)] = blueLabel(Frame3, QStringLiteral("labResult%1").arg(i));
        // Each label starts at 60 twips and is 1560 wide, so it ends at 1620, 60 twips before its
        // result box.
        placeTwips(labResult[static_cast<size_t>(i)], 60, 510 + kRowPitch * i, kResultLeft - 120, 255);
        QLineEdit* box = inputBox(Frame3, QStringLiteral("tbResult%1").arg(i), false);
        box->setReadOnly(true);
        box->setText(QStringLiteral("0"));
        placeTwips(box, kResultLeft, 495 + kRowPitch * i, kResultWidth, kBoxHeight);
        tbResult[static_cast<size_t>(i)] = box;
    }

    Com_OK = new QPushButton(QStringLiteral("&Ok"), client);
    Com_OK->setObjectName(QStringLiteral("Com_OK"));
    placeTwips(Com_OK, kSideLeft, 7260, 1440, 450);
    connect(Com_OK, &QPushButton::clicked, this, [this] { Com_OK_Click(); });
    Com_Exit = new QPushButton(QStringLiteral("&Exit"), client);
    Com_Exit->setObjectName(QStringLiteral("Com_Exit"));
    placeTwips(Com_Exit, kSideLeft + kSideWidth - 1440, 7260, 1440, 450);
    connect(Com_Exit, &QPushButton::clicked, this, [this] { Com_Exit_Click(); });
    // With auto-default off, no button becomes the default when it gets focus, so Enter reaches
    // the key filter and moves on.
    for (QPushButton* b : {cmdA1A2, cmdResult, Com_OK, Com_Exit})
        b->setAutoDefault(false);

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    // Stretch 1 lets the help label take the whole width of the status bar.
    statusBar()->addWidget(StatusBar1, 1);

    // Tab order: the fields, the bearing count and type, the rows, ">>>",
    // the results, what they are for, the results button, OK, Exit.
    std::vector<QWidget*> order(Tb_Daten.begin(), Tb_Daten.end());
    order.push_back(Cob_Rollen);
    order.push_back(Opt_Lager[0]);
    order.push_back(Opt_Lager[1]);
    order.insert(order.end(), Tb_Rollen.begin(), Tb_Rollen.end());
    order.push_back(cmdA1A2);
    order.insert(order.end(), tbResult.begin(), tbResult.end());
    order.push_back(optKsRs[0]);
    order.push_back(optKsRs[1]);
    order.insert(order.end(), {cmdResult, Com_OK, Com_Exit});
    // Links each control to the next in the list.
    for (size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);

    // The window sees every key first: Enter moves on in tab order from every
    // control, its buttons included (the space bar and the mouse press them),
    // and the numeric fields turn a key they do not take into "0".
    platform::letEnterMoveOnFromButtons(*this);
    // Character 13 (Enter) always moves on. The numeric fields and the distance boxes get
    // distanceBoxKey's verdict. Other keys pass through, and the second function is how the filter
    // moves focus.
    m_keyFilter = new ZeroKeyFilter(
        [this](QObject* target, QChar c) {
            if (c == QChar(13))
                return KeyVerdict::NextField;
            if (numericFieldIndex(target) >= 0)
                return distanceBoxKey(c);
            return KeyVerdict::Pass;
        },
        [this] { focusNextChild(); }, this);
    // The text fields take dropped text (without control characters).
    m_keyFilter->takeDropsInto([this](QObject* target) { return numericFieldIndex(target) < 0; });
    // Qt calls the filter installed last first, so this window's eventFilter sees each event
    // before the key filter.
    for (QWidget* w : order) {
        w->installEventFilter(m_keyFilter);
        w->installEventFilter(this);
    }

    // The client area in pixels plus the height of the status bar.
    m_fixedSize = QSize(twipsToPx(kClientWidth), twipsToPx(kClientHeight) + statusBar()->sizeHint().height());
    applyFixedSize();
}

void FrmSonder::applyFixedSize() { setFixedSize(m_fixedSize); }

void FrmSonder::resizeEvent(QResizeEvent* event)
{
    platform::Form::resizeEvent(event);
    // The window keeps its size; only minimising is allowed.
    if (!isMinimized() && size() != m_fixedSize)
        applyFixedSize();
}

// Returns the field index for a numeric input field, kFieldCount for any distance box, and -1
// otherwise. A test for >= 0 therefore covers both the numeric fields and the distance boxes.
int FrmSonder::numericFieldIndex(QObject* control) const
{
    for (int i = 0; i < special::kFieldCount; ++i)
        if (control == Tb_Daten[static_cast<size_t>(i)])
            return kFields[static_cast<size_t>(i)].numeric ? i : -1;
    for (QLineEdit* row : Tb_Rollen)
        if (control == row)
            return special::kFieldCount;
    return -1;
}

// ---------------------------------------------------------------------------
// Opening

void FrmSonder::formLoad()
{
    // Order matters: the layout sets the design state first, the grid is filled next, and the
    // saved inputs are restored last so that they override the design texts.
    sSetLayout();
    // Opening the screen drops the special series taken over before, also
    // when a layout step failed.
    gintSonder = 0;
    sFillGrid();
    sKeepInput(-1);
}

void FrmSonder::sSetLayout()
{
    try {
        setWindowTitle(windowCaption(100));
        // The 26 labels take consecutive resource texts, starting at special::kFirstLabelText.
        for (int i = 0; i < static_cast<int>(Lab_Bez.size()); ++i)
            Lab_Bez[static_cast<size_t>(i)]->setText(loadResString(special::kFirstLabelText + i));
        for (int i = 0; i < 5; ++i)
            labResult[static_cast<size_t>(i)]->setText(loadResString(376 + i));
        Opt_Lager[0]->setText(loadResString(531));
        Opt_Lager[1]->setText(loadResString(532));
        optKsRs[0]->setText(loadResString(290));
        optKsRs[1]->setText(loadResString(291));
        layoutHeaderBand(*this, band, loadResString(200));
        cmdResult->setIcon(QIcon(platform::loadResPicture(206)));
        Com_OK->setIcon(QIcon(platform::loadResPicture(206)));
        Com_Exit->setIcon(QIcon(platform::loadResPicture(211)));
        // Runs Cob_Rollen_Click even though index 0 is already chosen, which closes rows 3 and 4.
        setBearingIndex(0);
        gintSonder = 0;
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
}

void FrmSonder::sFillGrid()
{
    msubSearchDB(23, false, 9);
    try {
        const int n = grsSerie.fieldCount();
        const int m = grsSerie.recordCount();
        // With no record, a message is shown and the grid keeps only its heading row, which
        // MSHFlexGrid1_Click then ignores.
        if (m == 0) {
            platform::msgBox(QString(), platform::vbCritical, loadResString(310));
            return;
        }
        MSHFlexGrid1->setRedraw(false);
        // Column 0 is the marker column, so record field i goes to column i + 1. Columns 1 to 24
        // feed the input fields, 25 the bearing count and 26 the type.
        MSHFlexGrid1->setCols(n + 1);
        MSHFlexGrid1->setRows(m + 1);
        for (int p = 1; p <= m; ++p) {
            const QStringList& record = grsSerie.rows[static_cast<size_t>(p - 1)];
            for (int i = 0; i < n; ++i)
                MSHFlexGrid1->setTextMatrix(p, i + 1, record.value(i));
        }
        for (int i = 1; i <= n; ++i)
            MSHFlexGrid1->setColAlignment(i, platform::FlexGrid::AlignLeftCenter);
        for (int i = 0; i < n; ++i)
            MSHFlexGrid1->setTextMatrix(0, i + 1, grsSerie.fieldNames.value(i));
        gsubFitColumns(*this, *MSHFlexGrid1, false);
        MSHFlexGrid1->setColWidth(0, static_cast<int>(kMarkerColumnWidth));
        grsSerie.close();
        MSHFlexGrid1->setRedraw(true);
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, loadResString(310));
    }
}

// ---------------------------------------------------------------------------
// Templates, bearing count and type

void FrmSonder::MSHFlexGrid1_Click()
{
    platform::FlexGrid* grid = MSHFlexGrid1;
    // Ignores the click when the grid holds only its heading row or the marked row lies beyond the
    // last row.
    if (grid->rows() == 1 || mintMarkedRow > grid->rows())
        return;
    // The heading row is no template; a click on the marker column chooses its row.
    if (grid->mouseRow() < 1)
        return;
    // A click in the marker column sets the current row explicitly; the row to use is then read
    // from the selection.
    if (grid->mouseCol() < grid->fixedCols())
        grid->setRow(grid->mouseRow());
    const int r = grid->rowSel();

    using platform::resumeNext;
    // Moves the marker from the previously marked row to r. On the first pick mintMarkedRow is 0,
    // so the cleared cell is the one in the heading row.
    resumeNext([&] {
        grid->setRedraw(false);
        grid->setRow(mintMarkedRow);
        grid->setCol(0);
        grid->setCellPicture(QPixmap());
        grid->setRow(r);
        grid->setCol(0);
        grid->setCellPicture(platform::loadResPicture(kRowMarkerPicture));
        grid->setRedraw(true);
        mintMarkedRow = r;
    });
    // Also switched on outside the wrapped block, so drawing resumes even if that block ends
    // early.
    grid->setRedraw(true);
    for (int i = 0; i < special::kFieldCount; ++i)
        resumeNext([&] { putFieldText(i, grid->textMatrix(r, i + 1)); });
    resumeNext([&] {
        // When the count text in column 25 matches no list entry, the combo keeps its current
        // choice.
        if (const std::optional<int> index = special::bearingListIndex(grid->textMatrix(r, 25)))
            setBearingIndex(*index);
    });
    // "N" selects needle; any other text, empty included, selects ball ("K").
    resumeNext([&] { selectBearingType(grid->textMatrix(r, 26) == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("K")); });
    resumeNext([&] { StatusBar1->setText(loadResString(kHelpTemplate)); });
}

void FrmSonder::putFieldText(int i, const QString& text)
{
    // A stored template or the saved inputs stand whole (a cut-off number
    // would silently be another number), shown from their start.
    QLineEdit* box = Tb_Daten[static_cast<size_t>(i)];
    // Puts the whole text in; the cursor then moves to position 0 so the start of a long text
    // shows.
    platform::setBoxText(*box, text);
    box->setCursorPosition(0);
}

void FrmSonder::setBearingIndex(int index)
{
    // Choosing the entry runs the click handler, also when it is chosen already.
    if (Cob_Rollen->currentIndex() == index) {
        Cob_Rollen_Click();
        return;
    }
    Cob_Rollen->setCurrentIndex(index);
}

void FrmSonder::Cob_Rollen_Click()
{
    // One row of opposite bearings per two bearings; row 1 is always open.
    const int open = Cob_Rollen->currentIndex() + 1;
    for (int row = 1; row < 4; ++row) {
        QLineEdit* box = Tb_Rollen[static_cast<size_t>(row)];
        box->setEnabled(row <= open);
        // A closed row is reset to "0" so that it carries no stale distance.
        if (!box->isEnabled())
            box->setText(QStringLiteral("0"));
    }
}

void FrmSonder::selectBearingType(const QString& letter)
{
    // Checking the button also fires its toggled handler, which sets the same letter; m_typR is
    // set here as well, in case the button was already checked.
    Opt_Lager[letter == QLatin1String("N") ? 0 : 1]->setChecked(true);
    m_typR = letter == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("K");
}

void FrmSonder::Opt_Lager_Click(int index) { m_typR = index == 0 ? QStringLiteral("N") : QStringLiteral("K"); }

// ---------------------------------------------------------------------------
// Keys, focus and help

bool FrmSonder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        showHelp(watched);
    } else if (event->type() == QEvent::FocusOut) {
        // An emptied numeric field becomes "0" when the user moves on to
        // another control (not when a menu opens or another window is activated).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to a menu or to another window leaves an empty field empty.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return platform::Form::eventFilter(watched, event);
        const int i = numericFieldIndex(watched);
        // The upper bound leaves out the distance boxes, which numericFieldIndex reports as
        // kFieldCount.
        if (i >= 0 && i < special::kFieldCount && Tb_Daten[static_cast<size_t>(i)]->text().isEmpty())
            Tb_Daten[static_cast<size_t>(i)]->setText(QStringLiteral("0"));
    }
    return platform::Form::eventFilter(watched, event);
}

void FrmSonder::showHelp(QObject* control)
{
    // Id 0 means the control has no help text, and the status panel keeps what it shows.
    int id = 0;
    for (int i = 0; i < special::kFieldCount; ++i)
        if (control == Tb_Daten[static_cast<size_t>(i)])
            id = kHelpFirstField + i;
    for (QLineEdit* row : Tb_Rollen)
        if (control == row)
            id = kHelpRow;
    if (control == Cob_Rollen)
        id = kHelpBearingCount;
    else if (control == Opt_Lager[0])
        id = kHelpNeedle;
    else if (control == Opt_Lager[1])
        id = kHelpBall;
    else if (control == cmdA1A2)
        id = kHelpA1A2;
    else if (control == cmdResult)
        id = kHelpResult;
    else if (control == Com_OK)
        id = kHelpOK;
    else if (control == Com_Exit)
        id = kHelpExit;
    if (id == 0)
        return;
    try {
        StatusBar1->setText(loadResString(id));
    } catch (const platform::VbError&) {
        // Without its text the panel keeps what it shows.
    }
}

// ---------------------------------------------------------------------------
// Saving and restoring the inputs

void FrmSonder::sKeepInput(int mode)
{
    // Saves 26 entries: the 24 field texts, then the combo index as text, then the type letter.
    // Mode -1 reads them back at the same positions.
    if (mode == 0) {
        QStringList saved;
        for (QLineEdit* box : Tb_Daten)
            saved << box->text();
        saved << QString::number(Cob_Rollen->currentIndex()) << m_typR;
        gstrSonderEingabe = saved;
    } else if (mode == -1) {
        // Nothing saved yet: the fields keep their design texts.
        if (gstrSonderEingabe.size() <= 1)
            return;
        for (int i = 0; i < special::kFieldCount; ++i)
            putFieldText(i, gstrSonderEingabe.value(i));
        try {
            // When the saved index cannot be converted, the bearing count stays as the layout set
            // it.
            setBearingIndex(platform::cIntText(gstrSonderEingabe.value(24)));
        } catch (const platform::VbError&) {
        }
        selectBearingType(gstrSonderEingabe.value(25));
    }
}

// ---------------------------------------------------------------------------
// Commands

special::Fields FrmSonder::fields() const
{
    // The field texts in field order, as the special:: calculations take them.
    special::Fields f;
    for (int i = 0; i < special::kFieldCount; ++i)
        f[static_cast<size_t>(i)] = Tb_Daten[static_cast<size_t>(i)]->text();
    return f;
}

void FrmSonder::cmdA1A2_Click()
{
    std::array<QString, 4> rows;
    std::array<bool, 4> enabled{};
    for (int i = 0; i < 4; ++i) {
        rows[static_cast<size_t>(i)] = Tb_Rollen[static_cast<size_t>(i)]->text();
        enabled[static_cast<size_t>(i)] = Tb_Rollen[static_cast<size_t>(i)]->isEnabled();
    }
    // max guards against index -1 (no entry chosen) by using the first bearing count.
    const int16_t n = special::kBearingCounts[static_cast<size_t>(std::max(Cob_Rollen->currentIndex(), 0))];
    // A1 and A2 are overwritten only when the calculation returns a value; otherwise both keep
    // their text.
    if (const auto out = special::computeCarryingDistances(rows, enabled, n)) {
        Tb_Daten[special::fA1]->setText(out->a1);
        Tb_Daten[special::fA2]->setText(out->a2);
    }
}

void FrmSonder::cmdResult_Click()
{
    // Clears all five boxes before the calculation.
    for (QLineEdit* box : tbResult)
        box->setText(QStringLiteral("0"));
    const int16_t n = special::kBearingCounts[static_cast<size_t>(std::max(Cob_Rollen->currentIndex(), 0))];
    const auto kind = optKsRs[1]->isChecked() ? special::ResultKind::RollerShoe : special::ResultKind::Cassette;
    const std::array<QString, 5> results = special::computeResults(fields(), n, kind);
    for (int i = 0; i < 5; ++i) {
        // A result longer than its box shows its beginning, never a cut-off front.
        tbResult[static_cast<size_t>(i)]->setText(results[static_cast<size_t>(i)]);
        tbResult[static_cast<size_t>(i)]->setCursorPosition(0);
    }
}

void FrmSonder::Com_OK_Click()
{
    const special::Fields f = fields();
    // On a failed check, focus goes to the first field that failed and nothing is taken over.
    if (const std::optional<int> failed = special::checkFields(f)) {
        Tb_Daten[static_cast<size_t>(*failed)]->setFocus();
        return;
    }
    // Hands over the bearing count as the combo's text, together with the type letter.
    special::takeOver(f, Cob_Rollen->currentText(), m_typR);
    // Inputs are saved only after a successful OK. Exit closes without saving, so the next opening
    // restores the inputs of the last OK.
    sKeepInput(0);
    unload();
}

void FrmSonder::Com_Exit_Click() { unload(); }
