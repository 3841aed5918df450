#include "platform/printsurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <array>

#include "platform/regional.h"
#include "platform/vberror.h"

namespace platform {

namespace {
constexpr double kTwipsPerInch = 1440.0;

VbError printerError() { return VbError(482, QStringLiteral("Printer error")); }

// A blank where a positive number has its sign, the number, and a blank after it.
QString numberText(const QString& digits)
{
    const QString sign = digits.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ");
    return sign + digits + QLatin1Char(' ');
}
} // namespace

PrintItem PrintItem::number(float value) { return PrintItem(Kind::Number, 0, numberText(strSng(value))); }

PrintItem PrintItem::number(int value)
{
    return PrintItem(Kind::Number, 0, numberText(QString::number(value)));
}

double averageCharWidth(const QFont& font, const QPaintDevice* device)
{
    // Weights per thousand of a to z, then the space.
    static constexpr std::array<int, 27> kWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56, 56,
        17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    // The design advances at the font's size in device pixels: the metrics of
    // a font on a device round every advance to whole pixels, which at 300 dpi
    // moves the far columns by points.
    const double emPx = font.pointSizeF() > 0 ? font.pointSizeF() * (device ? device->logicalDpiY() : 96) / 72.0
                                              : font.pixelSize();
    QRawFont raw = QRawFont::fromFont(font);
    double sum = 0.0;
    if (raw.isValid()) {
        raw.setPixelSize(emPx);
        const QList<quint32> glyphs = raw.glyphIndexesForString(kLetters);
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        for (qsizetype i = 0; i < advances.size() && i < static_cast<qsizetype>(kWeights.size()); ++i)
            sum += advances[i].x() * kWeights[static_cast<size_t>(i)];
    } else {
        // Without the font's outlines: the same rule on the device's (rounded) advances.
        const QFontMetricsF fm(font, const_cast<QPaintDevice*>(device));
        for (qsizetype i = 0; i < kLetters.size(); ++i)
            sum += fm.horizontalAdvance(kLetters[i]) * kWeights[static_cast<size_t>(i)];
    }
    return sum / 1000.0;
}

PrintSurface::PrintSurface(QPainter* painter, const QPaintDevice* device)
    : m_painter(painter)
    , m_device(device)
{
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(10.0);
    setScaleWidth(0.0, 0.0);
}

PrintSurface::PrintSurface(QPainter& painter)
    : PrintSurface(&painter, nullptr)
{
}

PrintSurface::PrintSurface(const QPaintDevice& device)
    : PrintSurface(nullptr, &device)
{
}

const QPaintDevice* PrintSurface::device() const { return m_painter ? m_painter->device() : m_device; }

void PrintSurface::checkActive() const
{
    if (m_painter ? !m_painter->isActive() || !m_painter->device() : !m_device)
        throw printerError();
}

void PrintSurface::setScaleWidth(double unitsAcross, double pixelsAcross)
{
    if (unitsAcross > 0.0 && pixelsAcross > 0.0) {
        m_pxPerUnitX = pixelsAcross / unitsAcross;
        return;
    }
    const QPaintDevice* dev = device();
    m_pxPerUnitX = (dev ? dev->logicalDpiX() : 96) / kTwipsPerInch;
}

double PrintSurface::pxPerTwipY() const
{
    const QPaintDevice* dev = device();
    return (dev ? dev->logicalDpiY() : 96) / kTwipsPerInch;
}

void PrintSurface::setFontName(const QString& name) { m_font.setFamily(name); }

void PrintSurface::setFontSize(double points)
{
    if (points > 0.0)
        m_font.setPointSizeF(points);
}

int PrintSurface::fontSizeWhole() const { return cLng(m_font.pointSizeF()); }

void PrintSurface::setFontUnderline(bool on) { m_font.setUnderline(on); }

double PrintSurface::columnPx() const
{
    // Measuring the letters' outlines costs more than a whole line of text;
    // the width is kept while font and device stay the same.
    if (m_columnPx < 0.0 || m_columnFont != m_font || m_columnDevice != device()) {
        m_columnFont = m_font;
        m_columnDevice = device();
        m_columnPx = averageCharWidth(m_font, m_columnDevice);
    }
    return m_columnPx;
}

double PrintSurface::columnWidth() const { return columnPx() / pxPerUnitX(); }

double PrintSurface::lineHeight() const
{
    const QFontMetricsF fm(m_font, const_cast<QPaintDevice*>(device()));
    return fm.height() / pxPerTwipY();
}

double PrintSurface::textWidth(const QString& text) const
{
    const QFontMetricsF fm(m_font, const_cast<QPaintDevice*>(device()));
    return fm.horizontalAdvance(text) / pxPerUnitX();
}

void PrintSurface::applyFont()
{
    if (m_painter && m_painter->font() != m_font)
        m_painter->setFont(m_font);
}

void PrintSurface::setLineGuard(LineGuard guard) { m_guard = std::move(guard); }

void PrintSurface::needRoom(double height) { guardLine(height); }

void PrintSurface::guardLine(double height)
{
    if (!m_guard || m_inGuard)
        return;
    // The guard may print (a page number) and start a page; the line goes on
    // where it was, in its own font.
    const QFont font = m_font;
    const double x = m_x;
    struct Running {
        bool& flag;
        explicit Running(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Running() { flag = false; }
    } running(m_inGuard);
    m_guard(height);
    m_font = font;
    m_x = x;
    applyFont();
}

void PrintSurface::setPaperScale(double factor)
{
    if (factor <= 0.0)
        return;
    m_paperScale = factor;
    if (m_painter && m_painter->isActive())
        m_painter->setWorldTransform(QTransform::fromScale(factor, factor));
}

void PrintSurface::printLine(std::initializer_list<PrintItem> items)
{
    printLine(std::vector<PrintItem>(items));
}

void PrintSurface::printLine(const std::vector<PrintItem>& items)
{
    checkActive();
    applyFont();
    const QFontMetricsF fm(m_font, const_cast<QPaintDevice*>(device()));
    const double column = columnWidth();
    const double line = fm.height() / pxPerTwipY();
    // Whether the line guard ran for the line being printed.
    bool guarded = false;
    for (const PrintItem& item : items) {
        if (item.kind() == PrintItem::Kind::Tab) {
            const double at = (item.column() - 1) * column;
            // A column already passed is reached on the next line. A small
            // tolerance keeps a position exactly on the column where it is.
            if (m_x > at + 1e-6) {
                m_y += line;
                guarded = false;
            }
            m_x = at;
            continue;
        }
        const QString& s = item.printedText();
        if (s.isEmpty())
            continue;
        if (!guarded) {
            guardLine(line);
            guarded = true;
        }
        if (m_painter)
            m_painter->drawText(QPointF(m_x * pxPerUnitX(), m_y * pxPerTwipY() + fm.ascent()), s);
        m_x += fm.horizontalAdvance(s) / pxPerUnitX();
        m_rightmost = std::max(m_rightmost, m_x);
    }
    m_x = 0.0;
    m_y += line;
}

namespace {
QRectF devicePixels(const QRectF& rect, double px, double py)
{
    return QRectF(rect.x() * px, rect.y() * py, rect.width() * px, rect.height() * py);
}
} // namespace

void PrintSurface::paintPicture(const QPicture& picture, const QRectF& rect)
{
    checkActive();
    const QRect bounds = picture.boundingRect();
    if (picture.isNull() || bounds.width() <= 0 || bounds.height() <= 0)
        return;
    m_rightmost = std::max(m_rightmost, rect.right());
    if (!m_painter)
        return;
    const QRectF target = devicePixels(rect, pxPerUnitX(), pxPerTwipY());
    m_painter->save();
    m_painter->translate(target.topLeft());
    m_painter->scale(target.width() / bounds.width(), target.height() / bounds.height());
    m_painter->translate(-bounds.topLeft());
    // A picture plays scaled from its own resolution to the device's; the
    // rectangle already says where it goes.
    const QPaintDevice* dev = m_painter->device();
    m_painter->scale(double(picture.logicalDpiX()) / dev->logicalDpiX(),
        double(picture.logicalDpiY()) / dev->logicalDpiY());
    m_painter->drawPicture(0, 0, picture);
    m_painter->restore();
}

void PrintSurface::paintPicture(const QImage& picture, const QRectF& rect)
{
    checkActive();
    if (picture.isNull())
        return;
    m_rightmost = std::max(m_rightmost, rect.right());
    if (m_painter)
        m_painter->drawImage(devicePixels(rect, pxPerUnitX(), pxPerTwipY()), picture);
}

void PrintSurface::paintPicture(const QPixmap& picture, const QRectF& rect)
{
    checkActive();
    if (picture.isNull())
        return;
    m_rightmost = std::max(m_rightmost, rect.right());
    if (m_painter)
        m_painter->drawPixmap(devicePixels(rect, pxPerUnitX(), pxPerTwipY()), picture, QRectF(picture.rect()));
}

void PrintSurface::newPage()
{
    checkActive();
    if (m_painter) {
        auto* paged = dynamic_cast<QPagedPaintDevice*>(m_painter->device());
        if (!paged || !paged->newPage())
            throw printerError();
        if (m_paperScale != 1.0)
            setPaperScale(m_paperScale);
    }
    ++m_page;
    m_x = 0.0;
    m_y = 0.0;
}

} // namespace platform
