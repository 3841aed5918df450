#pragma once
// The design of each arrangement screen: the window's measures and the
// drawing of the arrangement (rails, carriages, centre lines, dimension lines,
// direction labels with their arrows, result labels and markers), all in twips.
// The screens are built from it, and a picture of an arrangement can be
// painted from the same plan, found by the arrangement or its form name.
#include <QPointF>
#include <QString>
#include <Qt>

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "arrangements/loadcalc.h"
#include "shell/headerband.h"
#include "shell/toolbar.h"

struct TwipsRect {
    double x, y, w, h;
};

enum class LineStyle {
    Axis,       // dash-dot centre line
    Extension,  // thin grey line out to a dimension
    Dimension,  // dimension line with arrow heads at both ends
};

struct LabelPlace {
    int index;  // element of LabFo
    TwipsRect rect;
    Qt::Alignment align;
};

struct DimensionLine {
    int index;  // element of LinAbst
    LineStyle style;
    QPointF from, to;
};

struct AxisLine {
    QString name;  // Line1, Line2, Line7, Line8
    QPointF from, to;
};

// A direction label: its caption (the direction a click passes on), its place
// and the red arrow shown while it is hovered (head at arrowTo).
struct DirectionPlace {
    QString caption;
    TwipsRect label;
    QPointF arrowFrom, arrowTo;
};

enum class MarkerShape { Circle, Square };

// What the drawing of one arrangement holds, in twips inside the drawing area.
struct DrawingPlan {
    std::vector<TwipsRect> shape1;       // carriages: plan view, then side or end view
    std::vector<TwipsRect> shape2;       // rails: plan view, then side or end view
    MarkerShape markerShape = MarkerShape::Circle;
    double markerSize = 210;
    std::vector<QPointF> markers;        // centres of ShpMaxBel(0..)
    std::vector<LabelPlace> labFo;       // result labels
    std::vector<DimensionLine> linAbst;  // dimension lines
    std::optional<TwipsRect> tbM, tbN;   // distance boxes
    std::vector<std::pair<QString, TwipsRect>> symbols;  // symbols beside result labels
    std::array<AxisLine, 4> axes;        // centre lines of the two views
    std::array<DirectionPlace, 8> directions;  // LabKoordinaten(0..7) and Pfeil(0..7)
};

// The window around the drawing.
struct ScreenDesign {
    double clientWidth, clientHeight;  // the area below the menu bar, without the toolbar
    Qt::ToolBarArea toolbarArea;       // top (cassettes) or along the right edge (roller shoes)
    std::span<const ToolDesign> tools; // Toolbar1, top to bottom or left to right
    HeaderBandDesign header;           // Label2, picIcon, LabUebSchr, Image1
    TwipsRect frame;                   // Frame1, the drawing area
    bool frameBorder;
    TwipsRect grid;                    // MSFlexGrid1
    double directionPointSize;         // 0: the window font; else bold in this size
    bool blueTexts;                    // direction labels and result labels in blue
    bool tooltipColouredBoxes;         // distance boxes on the tooltip colour
    QString helpMenuName;              // object name of the help menu
    DrawingPlan plan;
};

const ScreenDesign& screenDesign(Arrangement arrangement);
const DrawingPlan& drawingPlan(Arrangement arrangement);
// The plan of the arrangement whose screen has this form name; null for another name.
const DrawingPlan* drawingPlanOf(const QString& formName);
