/*
 * Builds the list window: a heading band over a FlexGrid that shows the records of grsKontakt,
 * whose column-5 cells act as mail links. The constructor places the band and the grid in twips
 * and routes the grid's mouse signals to MSHFlexGrid1_MouseMove and MSHFlexGrid1_Click. formLoad
 * runs in a fixed order: it sets the layout and title, takes the load size as the smallest allowed
 * size, sets m_loaded so that resizeEvent starts acting, fills the grid and then widens the window
 * to the columns. From then on resizeEvent stretches the band and grid across the client area, or
 * snaps back to the load size when the window gets smaller.
 */
#include "evaluation/frmvertreter.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "platform/widgetutil.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/modweb.h"
#include "shell/settings.h"

using platform::twipsToPx;

namespace {

// Design size of the client area in twips, which the constructor resizes the window to.
constexpr double kClientWidth = 9975;
constexpr double kClientHeight = 4800;
// Grid column whose data cells are underlined on hover and opened as mailto links on a left click.
constexpr int kLinkColumn = 5;
constexpr int64_t kLinkColor = platform::kVbBlue;
// Colour a hovered link cell gets back when the pointer leaves it.
constexpr int64_t kButtonTextColor = platform::kVbSysButtonText;

// Design values of the heading band in twips, as buildHeaderBand places them.
constexpr HeaderBandDesign kHeaderBand = {
    0, 0, 9855, 1095, platform::kVbSysHighlightText,
    0, 0, 885, 1020, LogoFit::KeepBox,
    120, 0, 0, 13.5, 1.0, false,
    7800, 0, 1635, 1005,
};

} // namespace

FrmVertreter::FrmVertreter()
    : platform::Form(QStringLiteral("FrmVertreter"))
{
    // Title bar, system menu, minimize/maximize and close box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    QWidget* client = makeClient();

    band = buildHeaderBand(client, kHeaderBand);

    MSHFlexGrid1 = new platform::FlexGrid(client);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // No fixed columns, so every column scrolls and a click on any data cell can make it current.
    MSHFlexGrid1->setFixedCols(0);
    MSHFlexGrid1->setRows(2);
    MSHFlexGrid1->setCols(2);
    // Tracking on the viewport as well, so moves arrive without a button held.
    MSHFlexGrid1->setMouseTracking(true);
    MSHFlexGrid1->viewport()->setMouseTracking(true);
    // 60 twips in from both sides and 1215 twips down; the height 4800 - 1275 = 3525 ends at 4740,
    // which leaves 60 twips at the bottom.
    platform::placeTwips(MSHFlexGrid1, 60, 1215, kClientWidth - 120, kClientHeight - 1275);
    // The signal's arguments are dropped: the handler reads mouseRow/mouseCol, which the grid sets
    // before it emits.
    connect(MSHFlexGrid1, &platform::FlexGrid::mouseMoved, this,
        [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF) { MSHFlexGrid1_MouseMove(); });
    connect(MSHFlexGrid1, &platform::FlexGrid::mousePressed, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
            // Right and middle presses do nothing.
            if (button == Qt::LeftButton)
                MSHFlexGrid1_Click();
        });

    resize(twipsToPx(kClientWidth), twipsToPx(kClientHeight));
}

void FrmVertreter::formLoad()
{
    sSetLayout();
    // Taken after the layout but before the grid is filled and widenToColumns runs, so the minimum
    // is the design size and not the widened one.
    msngMinWidth = width();
    msngMinHeight = height();
    // Set only now: until then resizeEvent returns at once, so it cannot snap the window back to
    // the still-zero minimum.
    m_loaded = true;
    sFillGrid();
    // Must follow sFillGrid, because it measures the column widths the filled and fitted grid has.
    widenToColumns();
}

// Any VbError from the title or the band layout is shown as a critical message and goes no
// further.
void FrmVertreter::sSetLayout()
{
    try {
        setWindowTitle(windowCaption(100));
        // The band is laid out again with the heading it already shows.
        layoutHeaderBand(*this, band, band.LabUebSchr->text());
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
}

void FrmVertreter::setHeading(ListKind kind)
{
    // Representatives: the edition's text 250 passed through gfstrPutReturn. Otherwise resource
    // texts 101 and 249 joined by a carriage return (QChar 13).
    const QString heading = kind == ListKind::Representatives
        ? gfstrPutReturn(gfstrSetText(gintEdition, 250))
        : platform::loadResString(101) + QChar(13) + platform::loadResString(249);
    band.LabUebSchr->setText(platform::labelText(heading));
    // Only a heading that sizes itself is shrunk or grown to its new text.
    if (band.headingSizesItself)
        band.LabUebSchr->adjustSize();
}

void FrmVertreter::sFillGrid()
{
    platform::FlexGrid* grid = MSHFlexGrid1;
    try {
        const int cols = grsKontakt.fieldCount();
        const int count = grsKontakt.recordCount();
        // With no records the grid keeps its 2 x 2 start and a critical message shows, with
        // resource 310 as its title.
        if (count == 0) {
            platform::msgBox(QString(), platform::vbCritical, platform::loadResString(310));
            return;
        }
        grid->setRedraw(false);
        grid->setCols(cols);
        // One row more than the records, because grid row 0 is the header row.
        grid->setRows(count + 1);
        for (int p = 1; p <= count; ++p) {
            // Record p-1 goes into grid row p.
            const QStringList& record = grsKontakt.rows[static_cast<size_t>(p - 1)];
            for (int i = 0; i < cols; ++i) {
                // QStringList::value gives an empty string when a record has fewer fields than
                // cols.
                grid->setTextMatrix(p, i, record.value(i));
                // Repeated for every row, but FlexGrid returns at once when the column already has
                // this alignment.
                grid->setColAlignment(i, platform::FlexGrid::AlignLeftCenter);
            }
        }
        for (int i = 0; i < cols; ++i)
            grid->setTextMatrix(0, i, grsKontakt.fieldNames.value(i));
        // The record set is closed only after every record and field name has been copied.
        grsKontakt.close();
        grid->setRedraw(true);
        // Column widths are fitted here; widenToColumns then measures the result.
        gsubFitColumns(*this, *grid, false);
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, platform::loadResString(310));
    }
}

QRect FrmVertreter::gridGeometry(QSize client) const
{
    // The grid keeps a 60-twip margin left and right and stands 120 twips below the bottom of
    // Label2. Width and height are clamped at 0 for a tiny client area.
    const int margin = twipsToPx(60);
    return QRect(margin, band.Label2->y() + band.Label2->height() + twipsToPx(120),
        std::max(client.width() - 2 * margin, 0), std::max(client.height() - band.Label2->height() - twipsToPx(120), 0));
}

void FrmVertreter::widenToColumns()
{
    // The design width cuts off the last columns, the e-mail addresses with
    // their links among them: the window opens wide enough for every column
    // as far as the screen allows. Its smallest size stays the design size.
    platform::FlexGrid* grid = MSHFlexGrid1;
    layout()->activate();  // the client area's size before the window is shown
    const QSize client = centralWidget()->size();
    // The grid's frame, counted on both sides.
    const int frame = 2 * grid->frameWidth();
    // Pixels needed to show every column: the sum of the column widths plus the frame.
    int needed = grid->horizontalHeader()->length() + frame;
    // Height left for the data rows inside the grid's planned geometry.
    const int rowsShown = gridGeometry(client).height() - frame - grid->horizontalHeader()->height();
    // When the rows are taller than that, a vertical scroll bar takes width from the columns, so
    // its width is added.
    if (grid->verticalHeader()->length() > rowsShown)
        needed += grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // The shortfall of the grid's planned width. Example: needed 900 px against 700 px gives extra
    // 200, and the window grows by 200 px.
    const int extra = needed - gridGeometry(client).width();
    if (extra <= 0)
        return;
    int newWidth = width() + extra;
    // Capped at the screen's available width less the window decoration (frame width minus client
    // width).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        newWidth = std::min(newWidth, screen->availableGeometry().width() - (frameGeometry().width() - width()));
    // Only ever grows: when the cap is at or below the current width, the size stays.
    if (newWidth > width())
        resize(newWidth, height());
}

void FrmVertreter::resizeEvent(QResizeEvent* event)
{
    platform::Form::resizeEvent(event);
    // Before formLoad the minimum size is not yet known.
    if (!m_loaded)
        return;
    // Minimized windows are exempt, since their reported size can be below the minimum.
    if ((height() >= msngMinHeight && width() >= msngMinWidth) || isMinimized()) {
        const int w = centralWidget()->width();
        const int margin = twipsToPx(60);
        // Label2 spans the client width less a 60-twip margin on each side; its y and height stay.
        band.Label2->setGeometry(margin, band.Label2->y(), std::max(w - 2 * margin, 0), band.Label2->height());
        // Only Image1's x changes: its right edge is put at x = Label2's width.
        band.Image1->move(band.Label2->width() - band.Image1->width(), band.Image1->y());
        // The grid follows with the same rule gridGeometry gave it at load.
        MSHFlexGrid1->setGeometry(gridGeometry(centralWidget()->size()));
    } else {
        // Both come back to the load size, also when only one was too small.
        resize(msngMinWidth, msngMinHeight);
    }
}

void FrmVertreter::MSHFlexGrid1_Click()
{
    platform::FlexGrid* grid = MSHFlexGrid1;
    // Header clicks (row 0) and other columns do nothing; the clicked cell's text follows
    // "mailto:".
    if (grid->mouseRow() >= 1 && grid->mouseCol() == kLinkColumn)
        gflngOpenLink(QStringLiteral("mailto:") + grid->textMatrix(grid->mouseRow(), kLinkColumn));
}

void FrmVertreter::MSHFlexGrid1_MouseMove()
{
    platform::FlexGrid* grid = MSHFlexGrid1;
    const int row = grid->mouseRow();
    const int col = grid->mouseCol();
    // Over the header or outside any cell (row -1), the current link state stays as it is.
    if (row < 1)
        return;
    // Each step on its own: a step that fails is passed over.
    using platform::resumeNext;
    // Makes mintHotRow current again and clears its underline and colour, in the grid's current
    // column, which the last hover over a link set to kLinkColumn.
    auto restoreLastLink = [&] {
        resumeNext([&] { grid->setRow(mintHotRow); });
        resumeNext([&] { grid->setCellFontUnderline(false); });
        resumeNext([&] { grid->setCellForeColor(kButtonTextColor); });
    };
    // Over a link cell: hand cursor, the old link restored first, then this cell underlined and
    // coloured.
    if (col == kLinkColumn) {
        grid->viewport()->setCursor(Qt::PointingHandCursor);
        restoreLastLink();
        resumeNext([&] {
            grid->setRow(row);
            // Read back from the grid, so mintHotRow changes only when setRow succeeded.
            mintHotRow = grid->row();
        });
        resumeNext([&] { grid->setCol(col); });
        resumeNext([&] { grid->setCellFontUnderline(true); });
        resumeNext([&] { grid->setCellForeColor(kLinkColor); });
    } else if (col >= 0) {
        grid->viewport()->unsetCursor();
        restoreLastLink();
    }
}
