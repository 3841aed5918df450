/*
 * Paints the arrangement drawing elements. Each widget converts its twip positions to pixels,
 * sizes itself over its shape with placeOver, and paints in its own coordinates by subtracting the
 * recorded top-left corner. Lines and arrows share drawArrowHead. Arrows are created hidden.
 */
#include "arrangements/drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "platform/units.h"

namespace {
QPointF toPx(QPointF twips)
{
    return QPointF(platform::twipsToPx(twips.x()), platform::twipsToPx(twips.y()));
}

// Places a widget over the bounding box of two points with a margin in pixels;
// returns the widget's top-left corner in the parent.
QPoint placeOver(QWidget* w, QPointF a, QPointF b, int margin)
{
    // normalized() accepts the two points in either order; the margin leaves room for the pen and
    // for arrow heads, which spread sideways from the line ends.
    const QRectF r = QRectF(toPx(a), toPx(b)).normalized().adjusted(-margin, -margin, margin, margin);
    const QRect g = r.toAlignedRect();
    w->setGeometry(g);
    return g.topLeft();
}

} // namespace

void drawArrowHead(QPainter& p, QPointF tip, QPointF from, double length, double width)
{
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length direction has no unit vector, so no head is drawn rather than dividing by
    // zero.
    if (len <= 0.0)
        return;
    const QPointF u(d.x() / len, d.y() / len);
    // n is the unit normal. Tip (10,0) from (0,0), length 8, width 5: u=(1,0), n=(0,1), base
    // (2,0), corners (2,2.5) and (2,-2.5).
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * length;
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(base + n * (width / 2));
    path.lineTo(base - n * (width / 2));
    path.closeSubpath();
    // The head is filled in the current pen colour, so callers set the pen first.
    p.fillPath(path, p.pen().color());
}

ShapeWidget::ShapeWidget(Kind kind, const QRectF& twips, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(platform::twipsToPx(twips.x()), platform::twipsToPx(twips.y()),
        platform::twipsToPx(twips.width()), platform::twipsToPx(twips.height()));
}

void ShapeWidget::setBackColor(int64_t vbColorValue)
{
    m_color = vbColorValue;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_kind == Kind::Circle);
    // A filled square is outlined in its own colour, so it shows no black border.
    p.setPen(m_kind == Kind::FilledSquare ? QPen(platform::vbColor(m_color), 1) : QPen(Qt::black, 1));
    p.setBrush(platform::vbColor(m_color));
    // The half-pixel inset puts the 1-pixel outline on pixel centres inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Kind::Circle)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

LineWidget::LineWidget(Style style, QPointF from, QPointF to, QWidget* parent)
    : QWidget(parent)
    , m_style(style)
    , m_from(from)
    , m_to(to)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_origin = placeOver(this, from, to, 6);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Subtracting the widget's origin turns parent pixel coordinates into widget coordinates.
    const QPointF a = toPx(m_from) - QPointF(m_origin);
    const QPointF b = toPx(m_to) - QPointF(m_origin);
    QPen pen(Qt::black, 1);
    if (m_style == Style::Axis)
        pen.setStyle(Qt::DashDotLine);
    if (m_style == Style::Extension)
        pen.setColor(QColor(64, 64, 64));
    p.setPen(pen);
    p.drawLine(a, b);
    if (m_style == Style::Dimension) {
        p.setPen(QPen(Qt::black, 1));
        drawArrowHead(p, a, b, 8, 5);
        drawArrowHead(p, b, a, 8, 5);
    }
}

ArrowWidget::ArrowWidget(QPointF from, QPointF to, QWidget* parent)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_origin = placeOver(this, from, to, 8);
    hide();
}

void ArrowWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a = toPx(m_from) - QPointF(m_origin);
    const QPointF b = toPx(m_to) - QPointF(m_origin);
    const QColor red = platform::vbColor(platform::kVbRed);
    p.setPen(QPen(red, 3, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // The 3-pixel flat-capped shaft stops 10 px short of the tip, so it does not stick out past
    // the head's point. At 12 px or less there is no shaft, only the head.
    const QPointF shaftEnd = len > 12 ? b - d * (10.0 / len) : a;
    p.drawLine(a, shaftEnd);
    p.setPen(QPen(red, 1));
    drawArrowHead(p, b, a, 12, 11);
}
