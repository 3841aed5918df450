/*
 * Stores a bounded text table in one row-major vector and maps each (row, col) to a slot by
 * subtracting the lower bounds.
 */
#include "shell/strtable.h"

void StrTable::redim(int rowLo, int rowHi, int colLo, int colHi)
{
    m_rowLo = rowLo;
    m_rowHi = rowHi;
    m_colLo = colLo;
    m_colHi = colHi;
    m_dimensioned = true;
    // Every redim discards the old contents.
    m_cells.assign(static_cast<size_t>(rowCount()) * static_cast<size_t>(colCount()), QString());
}

int StrTable::index(int row, int col) const
{
    if (row < m_rowLo || row > m_rowHi || col < m_colLo || col > m_colHi)
        throw platform::VbError::subscriptOutOfRange();
    // Example: with rows 1..3 and columns 0..3, cell (2, 1) is at (2-1)*4 + (1-0) = 5.
    return (row - m_rowLo) * colCount() + (col - m_colLo);
}

QString& StrTable::operator()(int row, int col) { return m_cells[static_cast<size_t>(index(row, col))]; }

const QString& StrTable::operator()(int row, int col) const
{
    return m_cells[static_cast<size_t>(index(row, col))];
}

QString StrTable::value(int row, int col) const
{
    if (row < m_rowLo || row > m_rowHi || col < m_colLo || col > m_colHi)
        return QString();
    return m_cells[static_cast<size_t>((row - m_rowLo) * colCount() + (col - m_colLo))];
}
