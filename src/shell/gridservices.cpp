/*
 * Implements the shared grid, menu and printer-page helpers. Column widths come from measuring
 * each distinct cell text with the grid's own font and passing the widths through
 * gfintFitColumnWidth. The load grid is copied into gstrForces for reports. MenuArray grows a menu
 * control array one element at a time; gsubFillSerieMenu fills it and then splits the second
 * visible top menu into sub-menus. Page measures are read in millimetres from the printer's layout
 * and scaled to the requested mode. Errors of the platform layer arrive as VbError and are either
 * passed over step by step or shown in a message box.
 */
#include "shell/gridservices.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSet>

#include <cmath>
#include <optional>

#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "platform/printsurface.h"
#include "platform/regional.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/globals.h"

using platform::VbError;

// ---------------------------------------------------------------- grids

void gsubClearRowMark(platform::FlexGrid& grid)
{
    // The Tag holds the marked row as text; with no Tag there is no picture to remove. The grid's
    // current cell is left on column 0 of that row.
    if (!grid.tag().isEmpty()) {
        grid.setRedraw(false);
        grid.setRow(platform::cIntText(grid.tag()));
        grid.setCol(0);
        grid.setCellPicture(QPixmap());
        grid.setRedraw(true);
    }
    // Emptied in every case, so a second call finds no Tag and changes nothing.
    grid.setTag(QString());
}

namespace {
// A whole number in 16 bits, halves to even; no value when it overflows.
std::optional<int16_t> toInt16(double value)
{
    try {
        return platform::cInt(value);
    } catch (const VbError&) {
        return std::nullopt;
    }
}
} // namespace

int16_t gfintFitColumnWidth(const std::vector<double>& textWidthsTwips)
{
    // Example: widths {300.4, 250} give 300, then 360, which is below 500, so 504. A width of 1000
    // gives 1200 with no second step. An empty list gives 0.
    int16_t w = 0;
    // Each width above the widest so far replaces it, rounded. A width too large for 16 bits is
    // skipped, so the result comes from the widest that fits.
    for (const double measure : textWidthsTwips)
        if (measure > w)
            if (const auto v = toInt16(measure))
                w = *v;
    if (const auto v = toInt16(w * 1.2))
        w = *v;
    if (w < 500)
        if (const auto v = toInt16(w * 1.4))
            w = *v;
    return w;
}

double gfdblTextWidthTwips(const QWidget& frm, const QString& text)
{
    const QFontMetricsF fm(frm.font());
    double widest = 0.0;
    QString t = text;
    // CRLF and lone CR both become LF, so each line of a multi-line text is measured on its own
    // and only the widest counts.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    for (const QString& line : t.split(QChar('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    // The font metrics give pixels; the twips of one pixel convert the result.
    return widest * platform::pxToTwips(1);
}

double gfdblCellWidthTwips(const platform::FlexGrid& grid, const QString& text)
{
    // An empty cell adds no padding, so an empty column still fits to 0 and then to the minimum
    // steps of gfintFitColumnWidth.
    if (text.isEmpty())
        return 0.0;
    // The padding is in pixels and is converted with the same factor as the text.
    return gfdblTextWidthTwips(grid, text) + grid.cellPadding() * platform::pxToTwips(1);
}

void gsubFitColumns([[maybe_unused]] const QWidget& frm, platform::FlexGrid& grid, bool bMerge)
{
    // The window's font is not the one the cells are drawn in: measuring
    // with it cut the widest texts ("YT…").
    grid.setRedraw(false);
    for (int c = 0; c < grid.cols(); ++c) {
        // Only the widest text counts: a text that stands in the column
        // again is not measured again (measuring is most of the time a large
        // grid takes to fill).
        std::vector<double> widths;
        QSet<QString> measured;
        for (int r = 0; r < grid.rows(); ++r) {
            const QString text = grid.textMatrix(r, c);
            if (!measured.contains(text)) {
                measured.insert(text);
                widths.push_back(gfdblCellWidthTwips(grid, text));
            }
        }
        // A failing width or merge flag on one column is passed over, so the other columns are
        // still fitted.
        try {
            grid.setColWidth(c, gfintFitColumnWidth(widths));
        } catch (const VbError&) {
        }
        try {
            grid.setMergeCol(c, bMerge);
        } catch (const VbError&) {
        }
    }
    // Redraw stays off for the whole loop and is switched on once at the end.
    grid.setRedraw(true);
}

void gsubSetForce(const QWidget& frm)
{
    try {
        const auto* grid = frm.findChild<platform::FlexGrid*>(QStringLiteral("MSFlexGrid1"));
        // A missing grid is raised as error 91, so it ends in the same message box as every other
        // error here.
        if (!grid)
            throw VbError(91, QStringLiteral("Object variable or With block variable not set"));
        const int dataRows = grid->rows() - grid->fixedRows();
        // With only header rows there is nothing to copy; the error is shown and gstrForces keeps
        // its old contents.
        if (dataRows <= 0)
            throw VbError::subscriptOutOfRange();
        // Rows are renumbered from 0 without the fixed rows, and every column of the grid is kept.
        // An error in a later cell leaves the rows before it filled.
        gstrForces.redim(0, dataRows - 1, 0, grid->cols() - 1);
        for (int r = 0; r < dataRows; ++r) {
            for (int c = 0; c < grid->cols(); ++c) {
                const QString cell = grid->textMatrix(r + grid->fixedRows(), c);
                if (c == 1)
                    gstrForces(r, c) = platform::formatNumber(platform::cDbl(cell),
                                           QStringLiteral("##,##0"))
                        + QStringLiteral(" N");
                else if (c >= 2 && c <= 4)
                    gstrForces(r, c) = platform::formatNumber(platform::cDbl(cell),
                                           QStringLiteral("##,##0"))
                        + QStringLiteral(" mm");
                else
                    gstrForces(r, c) = cell;
            }
        }
    } catch (const VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("gsubSetForce!"));
    }
}

// ---------------------------------------------------------------- menus

void MenuArray::create(QMenu* menu, const QString& name, const QString& caption0,
    std::function<void(int)> onClick)
{
    // The name and menu must be set before load(0), and the list emptied, because load accepts
    // only the next free index in an existing menu.
    m_menu = menu;
    m_name = name;
    m_onClick = std::move(onClick);
    m_items.clear();
    QAction* a = load(0);
    a->setText(caption0);
}

QAction* MenuArray::operator[](int index) const
{
    if (index < 0 || index >= count())
        throw VbError(340,
            QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return m_items[static_cast<size_t>(index)];
}

QAction* MenuArray::load(int index)
{
    // Elements can only be added in order: an index already used raises 360, one past the next
    // free index or a missing menu raises 340.
    if (index < count())
        throw VbError(360, QStringLiteral("Object already loaded"));
    if (index != count() || !m_menu)
        throw VbError(340,
            QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    auto* a = new QAction(m_menu);
    a->setObjectName(m_name);
    a->setCheckable(true);
    a->setData(index);
    // A new element starts with element 0's caption until the caller sets its own.
    if (!m_items.empty())
        a->setText(m_items.front()->text());
    // Place it right after the last element of the array.
    QAction* before = nullptr;
    // After gsubMenuBreak has moved the elements into sub-menus, the last element is no longer
    // found in m_menu, and the new one is appended at the menu's end.
    if (!m_items.empty()) {
        const QList<QAction*> actions = m_menu->actions();
        const qsizetype last = actions.indexOf(m_items.back());
        if (last >= 0 && last + 1 < actions.size())
            before = actions.at(last + 1);
    }
    if (before)
        m_menu->insertAction(before, a);
    else
        m_menu->addAction(a);
    // The action itself is the context: a menu drops every connection of an
    // action to itself when the action leaves it (as it does on a column break).
    QObject::connect(a, &QAction::triggered, a, [this, index] {
        if (m_onClick)
            m_onClick(index);
    });
    m_items.push_back(a);
    return a;
}

std::vector<int> gfMenuBreakPositions(int itemCount, int n)
{
    std::vector<int> positions;
    // Example: 25 items with n = 10 give 10 and 20. With 10 items, 10 is not below the count, so
    // nothing is returned. With 60 items the list stops at 40, so the last column keeps 20 items.
    if (n <= 0)
        return positions;
    for (int p = n; p <= 49; p += n)
        if (p < itemCount)
            positions.push_back(p);
    return positions;
}

void gsubMenuBreak(QMenu* menu, int n)
{
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    const std::vector<int> breaks = gfMenuBreakPositions(static_cast<int>(actions.size()), n);
    if (breaks.empty())
        return;
    std::vector<int> starts{0};
    starts.insert(starts.end(), breaks.begin(), breaks.end());
    // Every action is taken out and re-added in order to the column sub-menus. The actions stay
    // the same objects, so their connections and checked state remain.
    for (QAction* a : actions)
        menu->removeAction(a);
    for (size_t i = 0; i < starts.size(); ++i) {
        const int from = starts[i];
        const int to = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(actions.size());
        // Example: 25 items give columns 0–9, 10–19 and 20–24, each titled "first - last" with the
        // '&' markers removed. A column of one item carries only that item's title.
        QString first = actions.at(from)->text();
        QString last = actions.at(to - 1)->text();
        first.remove(QChar('&'));
        last.remove(QChar('&'));
        QMenu* column = menu->addMenu(from + 1 == to ? first : first + QStringLiteral(" - ") + last);
        for (int k = from; k < to; ++k)
            column->addAction(actions.at(k));
    }
}

namespace {
// The top-level menus of the bar that are shown, in bar order.
QList<QMenu*> visibleTopMenus(QMainWindow& frm)
{
    QList<QMenu*> menus;
    // Hidden top menus are skipped, so indexes given to the callers count only the menus shown.
    for (QAction* a : frm.menuBar()->actions())
        if (a->isVisible() && a->menu())
            menus.push_back(a->menu());
    return menus;
}
} // namespace

void gsubFillSerieMenu(const QStringList& items, MenuArray& mnuSerie, QMainWindow& frm)
{
    // More than one element means the menu was filled before. A list of one item leaves the count
    // at 1, so it is filled again on each call.
    if (mnuSerie.count() > 1)
        return;
    // Element 0 exists from create, so only elements 1 and up are loaded. An empty list sets no
    // text but still breaks the menu.
    for (int k = 1; k <= items.size(); ++k) {
        if (k > 1)
            mnuSerie.load(k - 1);
        mnuSerie[k - 1]->setText(items.at(k - 1));
    }
    // The menu broken is the second visible top menu, whichever menu mnuSerie lives in.
    const QList<QMenu*> menus = visibleTopMenus(frm);
    if (menus.size() > 1)
        gsubMenuBreak(menus.at(1), 10);
}

void gsubSetMenuBitmaps(QMainWindow& frm, int topMenu, const std::vector<int>& positions,
    const std::vector<QPixmap>& pictures)
{
    const QList<QMenu*> menus = visibleTopMenus(frm);
    if (topMenu < 0 || topMenu >= menus.size())
        return;
    QList<QAction*> items;
    for (QAction* a : menus.at(topMenu)->actions())
        if (a->isVisible())
            items.push_back(a);
    const size_t n = std::min<size_t>(positions.size(), 6);
    for (size_t k = 0; k < n; ++k) {
        const int pos = positions[k];
        // An index outside the visible items, or a missing or null picture, skips that position
        // rather than failing.
        if (pos < 0 || pos >= items.size() || k >= pictures.size() || pictures[k].isNull())
            continue;
        items.at(pos)->setIcon(QIcon(pictures[k]));
    }
}

// ---------------------------------------------------------------- printer pages

int32_t gflngMmToTwips(int32_t millimetres)
{
    // The product is formed in 64 bits so that an overflow can be detected before dividing.
    const int64_t product = static_cast<int64_t>(millimetres) * 567;
    if (product < INT32_MIN || product > INT32_MAX)
        throw VbError::overflow();
    // Example: 210 mm gives 119070 / 10 = 11907 twips, and 5 mm gives 283.5, rounded to 284.
    // Anything from 578 mm up (32772.6) returns 0.
    const double x = static_cast<double>(product) / 10.0;
    if (x < 0.0 || x > 32767.0)
        return 0;
    return static_cast<int32_t>(std::nearbyint(x));
}

namespace {
// Factor from millimetres to a scale mode.
double mmFactor(const QPrinter& printer, int16_t scaleMode)
{
    switch (scaleMode) {
    // Each factor turns millimetres into the target unit. Pixels use the printer's resolution in
    // dots per inch; an unknown mode raises 380.
    case vbTwips: return 1440.0 / 25.4;
    case vbPoints: return 72.0 / 25.4;
    case vbPixels: return printer.resolution() / 25.4;
    case vbInches: return 1.0 / 25.4;
    case vbCentimeters: return 0.1;
    case vbMillimeters: return 1.0;
    default: throw VbError(380, QStringLiteral("Invalid property value"));
    }
}

int32_t whole(double v) { return platform::cLng(v); }
} // namespace

void gsubGetPrintArea(const QPrinter& target, int32_t& offsetX, int32_t& offsetY,
    int32_t& pageWidth, int32_t& pageHeight, int32_t& rightMargin, int32_t& bottomMargin,
    int16_t scaleMode)
{
    const double f = mmFactor(target, scaleMode);
    const QPageLayout layout = target.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    // The offsets are the paint rectangle's top-left corner inside the full page. The right and
    // bottom margins are what remains after the offset and the printable width or height.
    pageWidth = whole(full.width() * f);
    pageHeight = whole(full.height() * f);
    offsetX = whole(paint.left() * f);
    offsetY = whole(paint.top() * f);
    rightMargin = whole((pageWidth - offsetX) - paint.width() * f);
    bottomMargin = whole((pageHeight - offsetY) - paint.height() * f);
}

void gsubPrintPageNo(platform::PrintSurface& printer, int32_t pageWidthMm, int32_t rightMarginMm,
    int16_t fontSize, float currentX, int32_t pageHeightMm, float distanceTwips)
{
    gsubPrintPageNoAt(printer,
        static_cast<double>(gflngMmToTwips(pageWidthMm) - gflngMmToTwips(rightMarginMm) - gflngMmToTwips(20)),
        static_cast<double>(gflngMmToTwips(pageHeightMm)) - distanceTwips, fontSize, currentX);
}

void gsubPrintPageNoAt(platform::PrintSurface& printer, double x, double y, int16_t fontSize, double currentX)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    // The page number is always printed in 7 point, whatever size the caller uses.
    printer.setFontSize(7.0);
    printer.printLine({platform::PrintItem::text(QString::number(printer.page()))});
    // printLine has already moved CurrentY down one line; only the font size and CurrentX are
    // restored.
    printer.setFontSize(fontSize);
    printer.setCurrentX(currentX);
}
