#pragma once
// Elements of the arrangement drawings: filled shapes (carriages, rails,
// load markers), lines (axes, dimension lines) and the red direction arrows.
// Positions are given in twips in the coordinates of the parent widget. None
// of them takes the mouse: moves over them belong to the drawing area.
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <cstdint>

#include "arrangements/screendesign.h"

class QPainter;

// A filled arrow head in the pen's colour with its tip at `tip`, pointing away
// from `from`; length and width in the painter's units.
void drawArrowHead(QPainter& p, QPointF tip, QPointF from, double length, double width);

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle, FilledSquare };
    ShapeWidget(Kind kind, const QRectF& twips, QWidget* parent);

    // Colour values 0x00BBGGRR: the back colour of a rectangle, the fill colour of a circle.
    void setBackColor(int64_t vbColorValue);
    void setFillColor(int64_t vbColorValue) { setBackColor(vbColorValue); }
    int64_t backColor() const { return m_color; }
    int64_t fillColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    int64_t m_color = 0;
};

class LineWidget : public QWidget {
    Q_OBJECT
public:
    using Style = LineStyle;
    // A line from (x1, y1) to (x2, y2); a dimension line has arrow heads at both ends.
    LineWidget(Style style, QPointF from, QPointF to, QWidget* parent);
    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
    QPointF m_from, m_to;  // twips, parent coordinates
    QPoint m_origin;       // pixel position of the widget in its parent
};

class ArrowWidget : public QWidget {
    Q_OBJECT
public:
    // A red arrow from `from` to `to` (the head at `to`); hidden until shown.
    ArrowWidget(QPointF from, QPointF to, QWidget* parent);
    QPointF from() const { return m_from; }
    QPointF to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF m_from, m_to;
    QPoint m_origin;
};
