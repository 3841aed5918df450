#pragma once
// The drawing of each arrangement screen (rails, carriages, dimension lines,
// result labels and markers), in twips inside the screen's drawing area. The
// screens are built from it, and a picture of an arrangement is painted from
// the same plan, found by the arrangement or by its form name.
#include <QPointF>
#include <QString>
#include <Qt>

#include <optional>
#include <utility>
#include <vector>

#include "arrangements/drawing.h"
#include "arrangements/loadcalc.h"

// Sizes of the direction and result labels and of the distance boxes (which
// hold ten digits in the design font).
inline constexpr double kLabelWidth = 510, kLabelHeight = 255;
inline constexpr double kBoxWidth = 1080, kBoxHeight = 285;

using LineStyle = LineWidget::Style;

struct TwipsRect {
    double x, y, w, h;
};

struct LabelPlace {
    int index;
    TwipsRect rect;
    Qt::Alignment align;
};

struct DimensionLine {
    int index;
    LineStyle style;
    QPointF from, to;
};

// What the drawing of one arrangement holds, in twips inside the drawing area.
struct DrawingPlan {
    std::vector<TwipsRect> shape1;         // cassettes: plan view, then side view
    std::vector<TwipsRect> shape2;         // double rails: plan view, then side view
    std::vector<QPointF> markers;          // centres of ShpMaxBel(0..)
    std::vector<LabelPlace> labFo;         // result labels
    std::vector<DimensionLine> linAbst;    // dimension lines
    std::optional<TwipsRect> tbM, tbN;     // distance boxes
    std::vector<std::pair<QString, TwipsRect>> symbols;  // symbols beside result labels
    bool swappedRightY = false;         // one rail: elements 6 and 7 swap ("- Y" is element 6, still below)
};


const DrawingPlan& drawingPlan(CassetteArrangement arrangement);
// The plan of the arrangement whose screen has this form name; null for another name.
const DrawingPlan* drawingPlanOf(const QString& formName);
