#pragma once
// The print model of the forms runtime over a QPainter, the same on paper (a
// painter on a QPrinter) and on a report window (a painter on a picture or an
// image of the window).
//
// Position: CurrentX / CurrentY. y is in twips (1440 to the inch) from the
// painter's origin, which on paper is the top-left corner of the printable
// area. x is in twips as well, unless setScaleWidth() gives the surface
// another number of x units across (a report window counts 8700 across its
// client width).
//
// Lines: printLine() prints a list of items from the current position and
// then ends the line: x goes back to 0 and y moves down by one line height of
// the current font. The line height is the font's height (ascent + descent,
// without the line gap), measured on the device printed to.
//   - PrintItem::tab(n)   moves x to column n, at (n - 1) x columnWidth() from
//                         the left edge; when x is already past that column,
//                         the line ends first and the item goes to column n of
//                         the next line;
//   - PrintItem::text(s)  prints s unchanged and moves x behind it;
//   - PrintItem::number(v) prints v in the regional number format with one
//                         blank before it (the sign place; a minus sign takes
//                         it) and one blank after it.
// printLine({}) alone prints an empty line (only the line feed).
//
// Fonts: name, size (points) and underline take effect for the next item
// printed. The column width is the average character width of the current
// font by the old rule (weighted average of the advances of the lowercase
// letters and the space), so Tab columns fall where they fall with the
// classic "Arial" metrics; it is measured on the device printed to.
//
// Failures: every operation on a painter that is not active (no printer, a
// file that could not be opened) and a page that cannot be started raise
// VbError 482 "Printer error".
//
// Laying out without painting: a surface made on a paint device alone (a
// printer not printing) places every line, picture and page exactly as a
// surface painting on that device would, and paints nothing; a printout
// measures itself with it before it prints (rightmostX(), its pages).
//
// Pages: a line guard, when set, runs before every line that prints
// something (and before the second line of an item moved to the next line),
// with the line's height, so that a page layout can end the page there first.
#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;
class QPicture;
class QImage;
class QPixmap;
class QPaintDevice;

namespace platform {

// One item of a print line.
class PrintItem {
public:
    enum class Kind { Tab, Text, Number };

    static PrintItem tab(int column) { return PrintItem(Kind::Tab, column, {}); }
    static PrintItem text(const QString& s) { return PrintItem(Kind::Text, 0, s); }
    // A Single prints with at most 7 significant digits, as the runtime prints it.
    static PrintItem number(float value);
    // A whole number (Integer or Long).
    static PrintItem number(int value);

    Kind kind() const { return m_kind; }
    int column() const { return m_column; }
    // The text printed for a text or number item (a number with its two blanks).
    const QString& printedText() const { return m_text; }

private:
    PrintItem(Kind k, int column, QString text)
        : m_kind(k)
        , m_column(column)
        , m_text(std::move(text))
    {
    }
    Kind m_kind;
    int m_column;
    QString m_text;
};

class PrintSurface {
public:
    // Prints with `painter` (which must stay alive as long as the surface) on
    // its device. The font starts as "Arial" 10 pt, not underlined, position 0, 0.
    explicit PrintSurface(QPainter& painter);
    // Lays out on `device` (which must stay alive as long as the surface)
    // without painting anything.
    explicit PrintSurface(const QPaintDevice& device);

    // x counts `unitsAcross` units over `pixelsAcross` device pixels from now
    // on (report windows: 8700 over the client width). unitsAcross <= 0 goes
    // back to twips.
    void setScaleWidth(double unitsAcross, double pixelsAcross);

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    QString fontName() const { return m_font.family(); }
    void setFontName(const QString& name);
    // Font size in points as set (fontSizeWhole(): as the runtime reads it back, whole points).
    double fontSize() const { return m_font.pointSizeF(); }
    int fontSizeWhole() const;
    void setFontSize(double points);
    bool fontUnderline() const { return m_font.underline(); }
    void setFontUnderline(bool on);

    // Width of one Tab column in x units, and the line height in twips, of the current font.
    double columnWidth() const;
    double lineHeight() const;
    // Width of a text in x units in the current font.
    double textWidth(const QString& text) const;

    // Prints the items and ends the line (see the header comment).
    void printLine(std::initializer_list<PrintItem> items);
    void printLine(const std::vector<PrintItem>& items);

    // Draws a picture stretched into a rectangle given in surface units
    // (x units and twips); the position does not move. A null picture draws nothing.
    void paintPicture(const QPicture& picture, const QRectF& rect);
    void paintPicture(const QImage& picture, const QRectF& rect);
    void paintPicture(const QPixmap& picture, const QRectF& rect);

    // Ends the page and starts a new one (paged devices only: a printer); the
    // position goes to 0, 0 and the page number counts on.
    void newPage();
    // The number of the page being printed, from 1.
    int page() const { return m_page; }

    // Paints everything `factor` times its size, from the origin (a layout
    // wider than the page); positions and sizes stay in the surface's units.
    // It holds on every page.
    void setPaperScale(double factor);

    // The line guard (see the header comment); an empty function removes it.
    // It does not run again while it runs; position and font are the line's
    // again when it returns, but for y, which it may move.
    using LineGuard = std::function<void(double lineHeight)>;
    void setLineGuard(LineGuard guard);
    // Asks the line guard for `height` twips below the current position at
    // once: lines that must stay together on one page.
    void needRoom(double height);

    // The rightmost x (x units) that any text or picture reached so far.
    double rightmostX() const { return m_rightmost; }

private:
    PrintSurface(QPainter* painter, const QPaintDevice* device);
    const QPaintDevice* device() const;
    double columnPx() const;
    void checkActive() const;
    double pxPerUnitX() const { return m_pxPerUnitX; }
    double pxPerTwipY() const;
    void applyFont();
    void guardLine(double height);

    QPainter* m_painter = nullptr;  // null: laying out without painting
    const QPaintDevice* m_device = nullptr;
    QFont m_font;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_pxPerUnitX = 0.0;
    int m_page = 1;
    double m_paperScale = 1.0;
    double m_rightmost = 0.0;
    LineGuard m_guard;
    bool m_inGuard = false;
    // The column width in device pixels of the font and device it was measured for.
    mutable QFont m_columnFont;
    mutable const QPaintDevice* m_columnDevice = nullptr;
    mutable double m_columnPx = -1.0;
};

// The average character width of `font` on `device` in device pixels by the
// old rule: the weighted average of the advances of the lowercase letters
// a to z and the space (weights per thousand). Liberation Sans and Arial give
// 0.4414 em.
double averageCharWidth(const QFont& font, const QPaintDevice* device);

} // namespace platform
