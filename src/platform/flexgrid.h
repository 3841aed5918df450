#pragma once
// The flex grid of the classic forms runtime over a QTableWidget.
//
// Rows and columns are counted as the program counts them: row 0 is the
// header row (the one fixed row, shown in the table's horizontal header, so it
// stays in view when the rows scroll), rows 1 to Rows - 1 are the data rows.
// The first FixedCols columns are fixed columns: they stay in view when the
// grid scrolls sideways (a second view over the left edge shows them, sharing
// the grid's cells and its vertical scrolling). Fixed cells are pale blue
// (0xFFC0C0). Column widths are in twips. The current cell (Row, Col) is the
// grid's own and is moved only by the program and by a click on a cell.
//
// Mouse moves and presses over the cells are passed on as signals with the
// position in twips from the grid's left and top edges; mouseRow()/mouseCol()
// give the cell under the mouse at the last mouse event.
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QTableWidget>

#include <cstdint>
#include <map>

namespace platform {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // Alignment values of the flex grid.
    enum Alignment : int {
        AlignLeftTop = 0,
        AlignLeftCenter = 1,
        AlignLeftBottom = 2,
        AlignCenterTop = 3,
        AlignCenterCenter = 4,
        AlignCenterBottom = 5,
        AlignRightTop = 6,
        AlignRightCenter = 7,
        AlignRightBottom = 8,
        AlignGeneral = 9,  // text left, numbers right, centred vertically
    };

    explicit FlexGrid(QWidget* parent = nullptr);

    // Rows including the header row; at least 1 (VbError 30009 below that).
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { return 1; }
    int fixedCols() const { return m_fixedCols; }
    // 0 to Cols - 1 fixed columns (the load grids have 1, the evaluation grid 2).
    void setFixedCols(int n);

    // Cell texts; reading outside the grid gives "", writing outside raises
    // "Subscript out of range" (VbError 381, as the grid reports it).
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The current cell.
    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    // The last row of the selection; follows Row (the grid selects single cells).
    int rowSel() const { return m_row; }
    // Text of the current cell.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }

    // Picture of the current cell (an empty pixmap removes it).
    void setCellPicture(const QPixmap& picture);
    QPixmap cellPicture() const { return cellPictureAt(m_row, m_col); }
    QPixmap cellPictureAt(int row, int col) const;
    bool hasCellPicture(int row, int col) const { return !cellPictureAt(row, col).isNull(); }

    // Colours (0x00BBGGRR values), underline and alignment of the current cell.
    void setCellBackColor(int64_t vbColorValue);
    void setCellForeColor(int64_t vbColorValue);
    QColor cellBackColorAt(int row, int col) const;
    QColor cellForeColorAt(int row, int col) const;
    void setCellFontUnderline(bool on);
    bool cellFontUnderlineAt(int row, int col) const;
    void setCellAlignment(int alignment);

    // Column width in twips (0 hides the column's contents).
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    // Alignment of the data cells of a column, and of its fixed cells (the
    // header cell, and in a fixed column its data cells unless the column has
    // an alignment of its own).
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int fixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);
    // Merge flag of a column: kept, cells are never merged.
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool on);

    // Drawing on/off (the grid does not repaint while off).
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // Free text of the program.
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Removes a data row (VbError 30015 for the header row or the last data row).
    void removeItem(int row);

    // The cell under the mouse at the last mouse event (-1 where there is none).
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }

    // Row and column at a point given in the grid's own pixel coordinates (-1: none).
    int rowAtPoint(const QPoint& gridPos) const;
    int colAtPoint(const QPoint& gridPos) const;
    // Pixels a cell takes beside its text: the item view's margin on each side
    // and the grid line.
    int cellPadding() const;
    // The centre of a cell in the grid's own pixel coordinates (for tests and hints).
    QPoint cellCenter(int row, int col) const;

    // Alignment flags of a grid alignment value for a text.
    static Qt::Alignment qtAlignment(int alignment, const QString& text);

signals:
    // Mouse over or pressed on the grid; x and y in twips from the grid's edges.
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF twips);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF twips);

public:
    // The view that keeps the fixed columns in place (hidden without fixed columns).
    QTableView* fixedColumnView() const { return m_frozen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFixedColumnView();
    void updateFixedColumnView();
    // The view (grid or fixed-column view) that shows `col`.
    const QTableView* viewOfColumn(int col) const;
    QTableWidgetItem* cellItem(int row, int col) const;
    QTableWidgetItem* createdItem(int row, int col);
    void styleItem(QTableWidgetItem* it, int row, int col) const;
    void restyleAll();
    void checkCell(int row, int col) const;
    void trackMouse(const QPoint& gridPos);

    QTableView* m_frozen = nullptr;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    bool m_redraw = true;
    QString m_tag;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    std::map<int, int> m_colWidthTwips;
    std::map<int, int> m_colAlignment;
    std::map<int, int> m_fixedAlignment;
    std::map<int, bool> m_mergeCol;
};

} // namespace platform
