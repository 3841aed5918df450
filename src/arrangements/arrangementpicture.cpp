#include "arrangements/arrangementpicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "arrangements/drawing.h"
#include "arrangements/screendesign.h"
#include "platform/units.h"

namespace {

constexpr double kFreeLeftPart = 0.2;

QRectF rectOf(const TwipsRect& r) { return QRectF(r.x, r.y, r.w, r.h); }

// What the picture shows of a plan, in the plan's twips.
QRectF contentBounds(const DrawingPlan& plan)
{
    QRectF bounds;
    const auto add = [&bounds](const QRectF& r) { bounds = bounds.isNull() ? r : bounds.united(r); };
    for (const TwipsRect& r : plan.shape1)
        add(rectOf(r));
    for (const TwipsRect& r : plan.shape2)
        add(rectOf(r));
    for (const DimensionLine& l : plan.linAbst)
        add(QRectF(l.from, l.to).normalized());
    return bounds;
}

// The letter of a distance, centred on its box, as outlines (so it scales with the picture).
void drawLetter(QPainter& p, const TwipsRect& box, const QString& letter)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(240);
    font.setItalic(true);
    QPainterPath path;
    path.addText(0, 0, font, letter);
    const QRectF r = path.boundingRect();
    const QPointF centre = rectOf(box).center();
    const QRectF back(centre.x() - r.width() / 2 - 40, centre.y() - r.height() / 2 - 30, r.width() + 80,
        r.height() + 60);
    p.fillRect(back, Qt::white);
    p.fillPath(path.translated(centre - r.center()), Qt::black);
}

QPicture paintPlan(const DrawingPlan& plan)
{
    // The shown part with a margin, widened to the proportions of a drawing box.
    // The left fifth of the box stays free: on the page the arrangement's name
    // runs up to there ("Zwei Rollenschuhpaare mit einem Einzelschienenpaar").
    const double ratio = kArrangementPictureWidth / kArrangementPictureHeight;
    const auto fitRatio = [ratio](QRectF& r) {
        if (r.width() / r.height() > ratio) {
            const double h = r.width() / ratio;
            r.adjust(0, -(h - r.height()) / 2, 0, (h - r.height()) / 2);
        } else {
            const double w = r.height() * ratio;
            r.adjust(-(w - r.width()) / 2, 0, (w - r.width()) / 2, 0);
        }
    };
    QRectF frame = contentBounds(plan).adjusted(-200, -200, 200, 200);
    fitRatio(frame);
    frame.adjust(-frame.width() / (1.0 - kFreeLeftPart) * kFreeLeftPart, 0, 0, 0);
    fitRatio(frame);  // now wider than the ratio: only the height grows

    QPicture picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double thin = 15;  // one pixel of the screen, in twips
    p.setPen(QPen(Qt::black, thin));
    p.setBrush(platform::vbColor(platform::kVbPaleBlue));
    for (const TwipsRect& r : plan.shape2)
        p.drawRect(rectOf(r));
    p.setBrush(platform::vbColor(platform::kVbBlue));
    for (const TwipsRect& r : plan.shape1)
        p.drawRect(rectOf(r));
    p.setBrush(Qt::NoBrush);
    for (const DimensionLine& l : plan.linAbst) {
        QPen pen(Qt::black, thin);
        if (l.style == LineStyle::Extension)
            pen.setColor(QColor(64, 64, 64));
        if (l.style == LineStyle::Axis)
            pen.setStyle(Qt::DashDotLine);
        p.setPen(pen);
        p.drawLine(l.from, l.to);
        if (l.style == LineStyle::Dimension) {
            drawArrowHead(p, l.from, l.to, 120, 75);
            drawArrowHead(p, l.to, l.from, 120, 75);
        }
    }
    if (plan.tbM)
        drawLetter(p, *plan.tbM, QStringLiteral("m"));
    if (plan.tbN)
        drawLetter(p, *plan.tbN, QStringLiteral("n"));
    p.end();
    picture.setBoundingRect(frame.toAlignedRect());
    return picture;
}

} // namespace

QPicture arrangementPicture(const QString& formName)
{
    const DrawingPlan* plan = drawingPlanOf(formName);
    if (!plan)
        return QPicture();
    return paintPlan(*plan);
}
