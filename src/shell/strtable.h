#pragma once
// A two-dimensional text table with explicit bounds, the shape in which the
// program's shared tables are kept (for example rows 1 to n, columns 0 to 3).
// An index outside the bounds raises "Subscript out of range".
#include "platform/vberror.h"

#include <QString>

#include <vector>

class StrTable {
public:
    StrTable() = default;
    StrTable(int rowLo, int rowHi, int colLo, int colHi) { redim(rowLo, rowHi, colLo, colHi); }

    // New bounds; every cell becomes "". A table with rowHi < rowLo is empty.
    void redim(int rowLo, int rowHi, int colLo, int colHi);
    void clear() { redim(0, -1, 0, -1); m_dimensioned = false; }

    // False until the table was dimensioned once (a "never dimensioned" array).
    bool dimensioned() const { return m_dimensioned; }
    bool empty() const { return rowCount() == 0; }
    int rowLo() const { return m_rowLo; }
    int rowHi() const { return m_rowHi; }
    int colLo() const { return m_colLo; }
    int colHi() const { return m_colHi; }
    int rowCount() const { return m_rowHi >= m_rowLo ? m_rowHi - m_rowLo + 1 : 0; }
    int colCount() const { return m_colHi >= m_colLo ? m_colHi - m_colLo + 1 : 0; }

    QString& operator()(int row, int col);
    const QString& operator()(int row, int col) const;
    // Reading without exceptions: "" outside the bounds.
    QString value(int row, int col) const;

    bool operator==(const StrTable& o) const = default;

private:
    int index(int row, int col) const;

    int m_rowLo = 0, m_rowHi = -1, m_colLo = 0, m_colHi = -1;
    bool m_dimensioned = false;
    std::vector<QString> m_cells;
};
