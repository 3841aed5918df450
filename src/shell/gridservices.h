#pragma once
// Grid, menu and printer-page services that every window uses: the row marker
// and column widths of grids, the load table for reports, the series menu of
// the arrangement screens, pictures beside menu items, and the measures and
// page number of printed pages.
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QPainter;
class QPrinter;
class QWidget;

namespace platform {
class FlexGrid;
class PrintSurface;
}

// ---------------------------------------------------------------- grids

// Takes the row marker picture off column 0 of the row named in the grid's
// Tag (when there is one) and empties the Tag.
void gsubClearRowMark(platform::FlexGrid& grid);

// The width a column gets from the text widths of its cells (twips): the
// widest, rounded to a whole twip, times 1.2, and once more times 1.4 when that
// is below 500, each step rounded to a whole number (halves to even) in a
// 16-bit integer; a step that overflows is skipped and the width stays as it was.
int16_t gfintFitColumnWidth(const std::vector<double>& textWidthsTwips);

// The width of a cell text in twips, measured with the font of `frm` (the
// window's font, not the grid's); the widest line of a text of several lines.
double gfdblTextWidthTwips(const QWidget& frm, const QString& text);

// The width a cell needs for a text in twips: the text measured with the
// font the grid draws its cells in, plus the cell's margins and grid line
// (0 for an empty text).
double gfdblCellWidthTwips(const platform::FlexGrid& grid, const QString& text);

// Sets every column of the grid to the width of its widest cell text (header
// included) and the columns' merge flag. The texts are measured as the grid
// draws them (its font and cell margins), so the widest one shows in full;
// `frm` is the window the grid is on. Errors are passed over step by step.
void gsubFitColumns(const QWidget& frm, platform::FlexGrid& grid, bool bMerge);

// Copies the load rows of frm's grid "MSFlexGrid1" into gstrForces, formatted
// for reports (force "##,##0 N", coordinates "##,##0 mm"). An error shows its
// description under the title "gsubSetForce!".
void gsubSetForce(const QWidget& frm);

// ---------------------------------------------------------------- menus

// A menu control array: elements 0 to n - 1 in one menu, element 0 made at
// design time; one click handler receives the element's index.
class MenuArray {
public:
    MenuArray() = default;
    // Makes element 0 in `menu`.
    void create(QMenu* menu, const QString& name, const QString& caption0,
        std::function<void(int)> onClick);
    QMenu* menu() const { return m_menu; }
    int lbound() const { return 0; }
    int ubound() const { return static_cast<int>(m_items.size()) - 1; }
    int count() const { return static_cast<int>(m_items.size()); }
    // Element by index; VbError 340 ("Control array element does not exist") when missing.
    QAction* operator[](int index) const;
    // Creates element `index` (the next free index) after the last element.
    QAction* load(int index);

private:
    QMenu* m_menu = nullptr;
    QString m_name;
    std::function<void(int)> m_onClick;
    std::vector<QAction*> m_items;
};

// Positions (from 0) of the items of a menu with `itemCount` items that start
// a new column when the menu is broken into columns of n: n, 2n, 3n ... while
// the position is at most 49 and exists in the menu.
std::vector<int> gfMenuBreakPositions(int itemCount, int n);

// Breaks a menu into columns of n items. Menus here have no column breaks, so
// each column becomes a sub-menu of its own, titled with its first and last
// entry; the items themselves stay the same actions. A menu with no break
// position is left as it is.
void gsubMenuBreak(QMenu* menu, int n);

// Fills the series menu once per window: element k - 1 takes item k (elements
// beyond 0 are created); then the second top-level menu of frm's menu bar is
// broken into columns of ten. Nothing happens when the array already has more
// than one element.
void gsubFillSerieMenu(const QStringList& items, MenuArray& mnuSerie, QMainWindow& frm);

// Puts picture k beside the item at positions[k] (counted from 0, separators
// included) of the visible top-level menu `topMenu` of frm's menu bar, for at
// most six positions. Errors are passed over.
void gsubSetMenuBitmaps(QMainWindow& frm, int topMenu, const std::vector<int>& positions,
    const std::vector<QPixmap>& pictures);

// ---------------------------------------------------------------- printer pages

// Millimetres to twips: mm * 567 / 10 rounded half to even; results below 0 or
// above 32767 give 0; a product beyond the 32-bit range raises Overflow (6).
int32_t gflngMmToTwips(int32_t millimetres);

// Scale modes of the printer measures.
enum ScaleMode : int16_t {
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

// Measures the printer's page in `scaleMode`, each value rounded to a whole
// number: the physical page width and height, the unprintable left and top
// offsets, and the unprintable right and bottom margins.
void gsubGetPrintArea(const QPrinter& target, int32_t& offsetX, int32_t& offsetY,
    int32_t& pageWidth, int32_t& pageHeight, int32_t& rightMargin, int32_t& bottomMargin,
    int16_t scaleMode);

// Prints the surface's current page number (its digits) 20 mm left of the
// right margin at twips(pageHeight) - distance, in 7 point, then restores the
// font size and CurrentX given; CurrentY stays below the printed line.
void gsubPrintPageNo(platform::PrintSurface& printer, int32_t pageWidthMm, int32_t rightMarginMm,
    int16_t fontSize, float currentX, int32_t pageHeightMm, float distanceTwips);
// The same at a place given in the surface's units (x units, twips from the
// printable area's top): where a printout's page frame puts its page number.
void gsubPrintPageNoAt(platform::PrintSurface& printer, double x, double y, int16_t fontSize, double currentX);
