#pragma once
// The windows' toolbars as design tables: one row per position, its key (which
// the click handler receives), its picture and tooltip text numbers, and its
// style. The windows build their toolbar from the table, look buttons up by
// key and take pictures and tooltips from the table in their layout step.
#include <QPixmap>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QToolBar;

enum class ToolStyle {
    Normal,     // a push button
    Separator,  // a separating line
    Gap,        // an empty place the size of a button
    Check,      // a button that stays pressed until pressed again
    DropDown,   // a button with a menu beside it
};

struct ToolDesign {
    const char* key;  // "" for separators and gaps
    int picture;      // bitmap number, 0 for none
    int tooltip;      // text number, 0 for none
    ToolStyle style;
};

// Adds the table's positions to `bar`, top to bottom (or left to right). Each
// keyed button carries its key as object name and data; a click calls
// `onClick` with the key. Returns one entry per row: the button, or null for
// a separator or gap.
std::vector<QAction*> addToolButtons(QToolBar& bar, std::span<const ToolDesign> design,
    const std::function<void(const QString&)>& onClick);

// The button with this key (compared exactly), or null.
QAction* toolbarButton(const QToolBar& bar, const QString& key);

// Tooltips from the string table for every keyed row. A key the bar lacks is
// the run-time error "Element not found".
void setToolTips(const QToolBar& bar, std::span<const ToolDesign> design);

// Loads every row's picture first (a missing one raises its run-time error
// before any button changes), then gives the buttons their pictures. Returns
// the pictures in table order, as the window's image list.
std::vector<QPixmap> setToolPictures(const QToolBar& bar, std::span<const ToolDesign> design);
