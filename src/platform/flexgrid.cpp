/*
 * Implements FlexGrid on QTableWidget with a header-first row numbering: row 0 maps to the
 * horizontal header items and row r >= 1 to table row r-1, so rows() is rowCount()+1. Cells are
 * reached either by explicit row and col (textMatrix, cellItem) or through the current cell
 * m_row/m_col, which setRow, setCol and left clicks set and which the setCell... methods act on. A
 * second QTableView, m_frozen, shares the model and draws the fixed columns; updateFixedColumnView
 * realigns it after each change of size, columns or rows. styleItem derives each cell's background
 * and alignment and is run again whenever their sources change.
 */
#include "platform/flexgrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include <cmath>

#include "platform/regional.h"
#include "platform/units.h"
#include "platform/vberror.h"

namespace platform {

namespace {
// A cell's own alignment from setCellAlignment; when absent, styleItem falls back to the column's
// or the fixed alignment.
constexpr int kRoleAlignment = Qt::UserRole + 1;  // alignment value of one cell, when set
constexpr int kDefaultColWidthTwips = 960;
constexpr int kRowHeightTwips = 255;

// Error numbers the range checks below throw.
VbError invalidRow() { return VbError(30009, QStringLiteral("Invalid Row value")); }
VbError invalidCol() { return VbError(30010, QStringLiteral("Invalid Col value")); }
VbError outOfRange() { return VbError(381, QStringLiteral("Subscript out of range")); }

QColor fixedCellColor() { return vbColor(kVbPaleBlue); }

// Decides right alignment for the general alignment; parsed with regional() after trimming, so "
// 12" counts as numeric.
bool looksNumeric(const QString& text)
{
    // Most cells a grid makes are empty: no need to ask the locale.
    if (text.isEmpty())
        return false;
    bool ok = false;
    QLocale loc = regional();
    loc.toDouble(text.trimmed(), &ok);
    return ok;
}
} // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent)
{
    // Cells cannot be edited or selected; the current cell lives in m_row/m_col.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    // No row labels: row 0 is shown by the horizontal header instead.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twipsToPx(kRowHeightTwips));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(twipsToPx(kDefaultColWidthTwips));
    // Fixed sections: users cannot drag widths or heights; only code sets them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    // One row's height plus 2 px for the bottom border line.
    horizontalHeader()->setFixedHeight(twipsToPx(kRowHeightTwips) + 2);
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; border: none;"
                       " border-right: 1px solid #808080; border-bottom: 1px solid #808080;"
                       " padding: 0px 2px; }")
            .arg(fixedCellColor().name()));
    // Sideways scrolling goes by pixel, up and down by whole rows.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    viewport()->setMouseTracking(true);
    horizontalHeader()->setMouseTracking(true);
    horizontalHeader()->viewport()->setMouseTracking(true);
    // Mouse events of the viewport and header reach eventFilter.
    viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);

    // Starts with two columns and one data row, so rows() is 2.
    setColumnCount(2);
    setRowCount(1);
    // m_frozen must exist before restyleAll and later updates.
    buildFixedColumnView();
    restyleAll();
}

void FlexGrid::buildFixedColumnView()
{
    // The fixed columns are drawn a second time by a view laid over the
    // grid's left edge. It shares the grid's cells and scrolls up and down
    // with it, but never sideways.
    m_frozen = new QTableView(this);
    m_frozen->setObjectName(QStringLiteral("fixedColumns"));
    // The same model, so text, colours and pictures show alike in both views.
    m_frozen->setModel(model());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setSelectionMode(QAbstractItemView::NoSelection);
    m_frozen->setWordWrap(false);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->verticalHeader()->hide();
    m_frozen->verticalHeader()->setMinimumSectionSize(1);
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setMinimumSectionSize(0);
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setHighlightSections(false);
    m_frozen->horizontalHeader()->setSectionsClickable(false);
    m_frozen->horizontalHeader()->setStyleSheet(horizontalHeader()->styleSheet());
    // No scroll bars of its own: its vertical position follows the grid's through the connections
    // below.
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(verticalScrollMode());
    m_frozen->setStyleSheet(QStringLiteral("QTableView { border: none; border-right: 1px solid #808080; }"));

    m_frozen->viewport()->setMouseTracking(true);
    m_frozen->horizontalHeader()->setMouseTracking(true);
    m_frozen->horizontalHeader()->viewport()->setMouseTracking(true);
    m_frozen->viewport()->installEventFilter(this);
    m_frozen->horizontalHeader()->viewport()->installEventFilter(this);

    // Both directions are connected; setValue with an unchanged value emits nothing, so the pair
    // does not loop.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateFixedColumnView(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
        [this](int logical, int, int size) { m_frozen->setRowHeight(logical, size); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { updateFixedColumnView(); });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { updateFixedColumnView(); });
    updateFixedColumnView();
}

void FlexGrid::updateFixedColumnView()
{
    // Guards calls that arrive before buildFixedColumnView has made the view.
    if (!m_frozen)
        return;
    int width = 0;
    for (int c = 0; c < columnCount(); ++c) {
        // Columns at or beyond m_fixedCols are hidden in the overlay; the fixed ones copy the
        // grid's widths.
        const bool fixed = c < m_fixedCols;
        m_frozen->setColumnHidden(c, !fixed);
        if (fixed) {
            m_frozen->setColumnWidth(c, columnWidth(c));
            width += columnWidth(c);
        }
    }
    for (int r = 0; r < rowCount(); ++r)
        m_frozen->setRowHeight(r, rowHeight(r));
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_frozen->setIconSize(iconSize());
    const int frame = frameWidth();
    const int height = viewport()->height() + horizontalHeader()->height();
    // Placed inside the grid's frame, covering header and viewport, and never wider than the
    // viewport.
    m_frozen->setGeometry(frame, frame, std::min(width, viewport()->width()), height);
    // Hidden when there are no fixed columns or their widths add up to 0.
    m_frozen->setVisible(m_fixedCols > 0 && width > 0);
    // Re-synced after the geometry change, which can reset the overlay's scroll position.
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    updateFixedColumnView();
}

const QTableView* FlexGrid::viewOfColumn(int col) const
{
    // Over a visible overlay, fixed columns must be measured in m_frozen, because the grid's own
    // copies may lie scrolled away.
    return m_frozen && m_frozen->isVisible() && col >= 0 && col < m_fixedCols ? m_frozen : this;
}

int FlexGrid::rows() const { return rowCount() + 1; }

void FlexGrid::setRows(int rows)
{
    // rows = 1 leaves the header row alone; less throws error 30009.
    if (rows < 1)
        throw invalidRow();
    const int old = rowCount();
    // Example: setRows(4) gives rowCount() 3, grid rows 1 to 3.
    setRowCount(rows - 1);
    {
        // The views know of the new rows and read their cells when they
        // paint; a change signal for every property of every new cell only
        // costs time (a third of filling a large grid).
        const QSignalBlocker quiet(model());
        for (int r = old; r < rows - 1; ++r)
            for (int c = 0; c < columnCount(); ++c)
                createdItem(r + 1, c);
    }
    // The current row is clamped when rows are removed.
    if (m_row > rows - 1)
        m_row = rows - 1;
}

int FlexGrid::cols() const { return columnCount(); }

void FlexGrid::setCols(int cols)
{
    if (cols < 1)
        throw invalidCol();
    const int old = columnCount();
    setColumnCount(cols);
    // New columns get items in every row, header included, and the default width unless
    // setColWidth stored one for that index.
    for (int c = old; c < cols; ++c) {
        for (int r = 0; r < rows(); ++r)
            createdItem(r, c);
        if (!m_colWidthTwips.count(c))
            setColumnWidth(c, twipsToPx(kDefaultColWidthTwips));
    }
    // At least one column stays unfixed. Example: setCols(1) leaves m_fixedCols at 0.
    if (m_fixedCols > cols - 1)
        m_fixedCols = std::max(0, cols - 1);
    if (m_col > cols - 1)
        m_col = cols - 1;
    restyleAll();
    updateFixedColumnView();
}

void FlexGrid::setFixedCols(int n)
{
    // n must be below cols(), leaving at least one scrolling column; the current column moves out
    // of the fixed ones.
    if (n < 0 || n >= cols())
        throw VbError(30011, QStringLiteral("Invalid FixedCols value"));
    m_fixedCols = n;
    if (m_col < n)
        m_col = n;
    restyleAll();
    updateFixedColumnView();
}

void FlexGrid::checkCell(int row, int col) const
{
    // The Row/Col range checks the setCell... methods share, raising error 381.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        throw outOfRange();
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col) const
{
    // Out of range gives null instead of throwing, for the readers below.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        return nullptr;
    return row == 0 ? horizontalHeaderItem(col) : QTableWidget::item(row - 1, col);
}

QTableWidgetItem* FlexGrid::createdItem(int row, int col)
{
    if (QTableWidgetItem* it = cellItem(row, col))
        return it;
    auto* it = new QTableWidgetItem();
    if (row == 0)
        setHorizontalHeaderItem(col, it);
    else
        setItem(row - 1, col, it);
    // A new item is styled at once, so it takes its column's alignment without further calls.
    styleItem(it, row, col);
    return it;
}

void FlexGrid::styleItem(QTableWidgetItem* it, int row, int col) const
{
    // Each setter tells the views of a change even when the value stays:
    // only what differs is set.
    if (it->flags() != Qt::ItemIsEnabled)
        it->setFlags(Qt::ItemIsEnabled);
    // The header row and fixed columns get the pale blue. Elsewhere only that exact colour is
    // cleared, so a colour from setCellBackColor stays unless it is the same pale blue.
    const bool fixedCell = row == 0 || col < m_fixedCols;
    const QVariant back = it->data(Qt::BackgroundRole);
    if (fixedCell)
        it->setBackground(fixedCellColor());
    else if (back.isValid() && back.value<QBrush>().color() == fixedCellColor())
        it->setData(Qt::BackgroundRole, QVariant());
    // Priority: the cell's own alignment, then the fixed alignment for row 0, then the column's
    // alignment, then the fixed alignment for a fixed column, then general.
    int alignment = AlignGeneral;
    const QVariant own = it->data(kRoleAlignment);
    if (own.isValid())
        alignment = own.toInt();
    else if (row == 0)
        alignment = fixedAlignment(col);
    else if (m_colAlignment.count(col))
        alignment = m_colAlignment.at(col);
    else if (col < m_fixedCols)
        alignment = fixedAlignment(col);
    // The general alignment depends on the text, which is why setTextMatrix restyles after
    // writing.
    const Qt::Alignment qtAlign = qtAlignment(alignment, it->text());
    if (it->textAlignment() != static_cast<int>(qtAlign))
        it->setTextAlignment(qtAlign);
}

void FlexGrid::restyleAll()
{
    // Also creates any missing item, so it costs rows x cols.
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c)
            styleItem(createdItem(r, c), r, c);
}

QString FlexGrid::textMatrix(int row, int col) const
{
    // Out of range reads as an empty string; unlike setTextMatrix, this does not throw.
    const QTableWidgetItem* it = cellItem(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    QTableWidgetItem* it = createdItem(row, col);
    it->setText(text);
    styleItem(it, row, col);
}

void FlexGrid::setRow(int row)
{
    // Row 0, the header, is a valid current row.
    if (row < 0 || row >= rows())
        throw invalidRow();
    m_row = row;
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= cols())
        throw invalidCol();
    m_col = col;
}

void FlexGrid::setCellPicture(const QPixmap& picture)
{
    checkCell(m_row, m_col);
    QTableWidgetItem* it = createdItem(m_row, m_col);
    if (picture.isNull()) {
        it->setData(Qt::DecorationRole, QVariant());
        return;
    }
    // The icon size only grows, to the larger of each dimension. Example: 16x16 and a 20x12
    // picture give 20x16.
    if (picture.width() > iconSize().width() || picture.height() > iconSize().height()) {
        setIconSize(picture.size().expandedTo(iconSize()));
        // The overlay copies the icon size in updateFixedColumnView.
        updateFixedColumnView();
    }
    it->setData(Qt::DecorationRole, picture);
}

QPixmap FlexGrid::cellPictureAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItem(row, col);
    if (!it)
        return {};
    return it->data(Qt::DecorationRole).value<QPixmap>();
}

void FlexGrid::setCellBackColor(int64_t vbColorValue)
{
    checkCell(m_row, m_col);
    createdItem(m_row, m_col)->setBackground(vbColor(vbColorValue));
}

void FlexGrid::setCellForeColor(int64_t vbColorValue)
{
    checkCell(m_row, m_col);
    createdItem(m_row, m_col)->setForeground(vbColor(vbColorValue));
}

QColor FlexGrid::cellBackColorAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItem(row, col);
    if (!it || !it->data(Qt::BackgroundRole).isValid())
        return vbColor(kVbSysWindow);
    return it->background().color();
}

QColor FlexGrid::cellForeColorAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItem(row, col);
    // With no colour of its own, a cell reports the palette's text colour.
    if (!it || !it->data(Qt::ForegroundRole).isValid())
        return palette().color(QPalette::Text);
    return it->foreground().color();
}

void FlexGrid::setCellFontUnderline(bool on)
{
    checkCell(m_row, m_col);
    QTableWidgetItem* it = createdItem(m_row, m_col);
    // The cell's font is copied so that only the underline changes.
    QFont f = it->font();
    f.setUnderline(on);
    it->setFont(f);
}

bool FlexGrid::cellFontUnderlineAt(int row, int col) const
{
    const QTableWidgetItem* it = cellItem(row, col);
    return it && it->font().underline();
}

void FlexGrid::setCellAlignment(int alignment)
{
    checkCell(m_row, m_col);
    QTableWidgetItem* it = createdItem(m_row, m_col);
    // Stored in the custom role, so it wins over the column and fixed alignments.
    it->setData(kRoleAlignment, alignment);
    styleItem(it, m_row, m_col);
}

int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        throw invalidCol();
    // A width set in twips reads back exactly; otherwise the pixel width is converted and rounded.
    const auto it = m_colWidthTwips.find(col);
    if (it != m_colWidthTwips.end())
        return it->second;
    return static_cast<int>(std::lround(pxToTwips(columnWidth(col))));
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        throw invalidCol();
    if (twips < 0)
        throw VbError(380, QStringLiteral("Invalid property value"));
    // The stored twips also keep setCols from resetting this column's width.
    m_colWidthTwips[col] = twips;
    setColumnWidth(col, twipsToPx(twips));
}

int FlexGrid::colAlignment(int col) const
{
    const auto it = m_colAlignment.find(col);
    return it != m_colAlignment.end() ? it->second : AlignGeneral;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= cols())
        throw invalidCol();
    // Windows that fill a grid set the alignment again for every cell they
    // write; restyling the column each time made filling quadratic. Cells
    // made or written later take the column's alignment by themselves.
    const auto it = m_colAlignment.find(col);
    if (it != m_colAlignment.end() && it->second == alignment)
        return;
    m_colAlignment[col] = alignment;
    // Only data rows: header cells keep the fixed alignment.
    for (int r = 1; r < rows(); ++r)
        styleItem(createdItem(r, col), r, col);
}

int FlexGrid::fixedAlignment(int col) const
{
    const auto it = m_fixedAlignment.find(col);
    return it != m_fixedAlignment.end() ? it->second : AlignGeneral;
}

void FlexGrid::setFixedAlignment(int col, int alignment)
{
    if (col < 0 || col >= cols())
        throw invalidCol();
    m_fixedAlignment[col] = alignment;
    // Row 0 included: the fixed alignment governs header cells and fixed-column cells that have no
    // alignment of their own or of their column.
    for (int r = 0; r < rows(); ++r)
        styleItem(createdItem(r, col), r, col);
}

bool FlexGrid::mergeCol(int col) const
{
    const auto it = m_mergeCol.find(col);
    return it != m_mergeCol.end() && it->second;
}

void FlexGrid::setMergeCol(int col, bool on)
{
    if (col < 0 || col >= cols())
        throw invalidCol();
    // Only recorded; mergeCol reads it back.
    m_mergeCol[col] = on;
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    // With updates disabled, nothing repaints; turning them on repaints the viewport once.
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void FlexGrid::removeItem(int row)
{
    // The header row cannot be removed; an out-of-range row raises the same error.
    if (row < 1 || row >= rows())
        throw VbError(30015, QStringLiteral("Cannot remove last non-fixed row"));
    // The last data row stays, so rows() never drops below 2.
    if (rows() <= 2)
        throw VbError(30015, QStringLiteral("Cannot remove last non-fixed row"));
    removeRow(row - 1);
    if (m_row > rows() - 1)
        m_row = rows() - 1;
}

int FlexGrid::rowAtPoint(const QPoint& gridPos) const
{
    const QRect header = horizontalHeader()->geometry();
    // Over the header, row 0 counts only when a column lies under the pointer; otherwise -1.
    if (header.contains(gridPos))
        return colAtPoint(gridPos) >= 0 ? 0 : -1;
    const QPoint vp = viewport()->mapFrom(this, gridPos);
    if (!viewport()->rect().contains(vp))
        return -1;
    const int r = rowAt(vp.y());
    // Table rows are shifted by one into grid numbering; below the last row gives -1.
    return r >= 0 ? r + 1 : -1;
}

int FlexGrid::colAtPoint(const QPoint& gridPos) const
{
    // Over the fixed columns the view that keeps them in place answers.
    if (m_frozen && m_frozen->isVisible() && m_frozen->geometry().contains(gridPos)) {
        const int c = m_frozen->columnAt(m_frozen->viewport()->mapFrom(this, gridPos).x());
        // A point in the overlay but past its columns falls through to the grid's own view.
        if (c >= 0)
            return c;
    }
    const QPoint vp = viewport()->mapFrom(this, gridPos);
    // Left or right of the viewport is no column.
    if (vp.x() < 0 || vp.x() >= viewport()->width())
        return -1;
    return columnAt(vp.x());
}

int FlexGrid::cellPadding() const
{
    // Both sides of the focus margin plus one, and a pixel for the grid line when lines show.
    // Example: a margin of 2 gives 2 x 3 + 1 = 7.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * margin + (showGrid() ? 1 : 0);
}

QPoint FlexGrid::cellCenter(int row, int col) const
{
    // Grid coordinates: x is taken from whichever view draws the column, y from the header or the
    // row.
    const QTableView* view = viewOfColumn(col);
    const int x = view->columnViewportPosition(col) + view->columnWidth(col) / 2;
    const int gridX = view->viewport()->mapTo(this, QPoint(x, 0)).x();
    if (row == 0)
        return QPoint(gridX, horizontalHeader()->geometry().center().y());
    const int y = rowViewportPosition(row - 1) + rowHeight(row - 1) / 2;
    return QPoint(gridX, viewport()->mapTo(this, QPoint(0, y)).y());
}

Qt::Alignment FlexGrid::qtAlignment(int alignment, const QString& text)
{
    switch (alignment) {
    case AlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case AlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case AlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case AlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case AlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case AlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case AlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case AlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case AlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default:
        // Any code outside the nine gives the general alignment: right for numeric text, else
        // left, always vertically centred.
        return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

void FlexGrid::trackMouse(const QPoint& gridPos)
{
    m_mouseRow = rowAtPoint(gridPos);
    m_mouseCol = m_mouseRow >= 0 ? colAtPoint(gridPos) : -1;
    // Both become -1 together, so a caller never sees a row without a column.
    if (m_mouseCol < 0)
        m_mouseRow = -1;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Only the four viewports the grid filters count; events of other widgets pass straight on.
    const bool ours = watched == viewport() || watched == horizontalHeader()->viewport()
        || (m_frozen && (watched == m_frozen->viewport() || watched == m_frozen->horizontalHeader()->viewport()));
    if (ours && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* w = static_cast<QWidget*>(watched);
        // Mapped into the grid's own coordinates, so all four viewports report alike.
        const QPoint gridPos = w->mapTo(this, me->position().toPoint());
        trackMouse(gridPos);
        // The position goes to listeners in twips.
        const QPointF twips(pxToTwips(gridPos.x()), pxToTwips(gridPos.y()));
        if (event->type() == QEvent::MouseMove) {
            emit mouseMoved(me->buttons(), me->modifiers(), twips);
        } else {
            // A left click on a data cell makes it the current cell.
            if (me->button() == Qt::LeftButton && m_mouseRow >= 1 && m_mouseCol >= m_fixedCols) {
                m_row = m_mouseRow;
                m_col = m_mouseCol;
            }
            emit mousePressed(me->button(), me->modifiers(), twips);
        }
    }
    // The filter never consumes an event: the views still get every move and press.
    return QTableWidget::eventFilter(watched, event);
}

} // namespace platform
