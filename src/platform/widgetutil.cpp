/*
 * Helpers for the windows' controls: placing a widget from twips, filling its background or text
 * colour through its palette, installing one font for the whole application, centring a top-level
 * window, widening a one-line label to its text, and turning carriage returns into line breaks.
 * The two line-edit helpers share a dynamic property: setTypingLimit stores the limit there, and
 * setBoxText reads it back to choose the box's length.
 */
#include "platform/widgetutil.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QPalette>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "platform/units.h"

namespace platform {

void placeTwips(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

void setBackground(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void setTextColor(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, color);
    w->setPalette(pal);
}

void useDesignFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}

void centreWindow(QWidget& window, std::optional<QRect> area)
{
    if (!area) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    // The size the window will show with: its layout (menu bar included) done.
    window.ensurePolished();
    if (QLayout* layout = window.layout())
        layout->activate();
    // Before the window is first shown its frame geometry may not yet include the decorations, so
    // the larger of the two sizes is used.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    const QPoint centred = area->center() - QPoint(size.width() / 2, size.height() / 2);
    // A 2000 px wide window on an area from 0 to 1920 centres at -40 and is held at 0.
    window.move(std::max(centred.x(), area->left()), std::max(centred.y(), area->top()));
}

void widenToText(QLabel& label)
{
    // The label's frame and contents margins, plus its own margin on both sides.
    const int margins = label.width() - label.contentsRect().width() + 2 * label.margin();
    const int needed = QFontMetrics(label.font()).horizontalAdvance(label.text()) + margins;
    if (needed <= label.width())
        return;
    const int extra = needed - label.width();
    QRect r = label.geometry();
    if (label.alignment() & Qt::AlignRight)
        r.setLeft(r.left() - extra);
    else if (label.alignment() & Qt::AlignHCenter)
        r.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else
        r.setRight(r.right() + extra);
    label.setGeometry(r);
}

QString labelText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Runs after the CRLF pass, so a CRLF pair gives one line break, not two.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {
constexpr char kTypingLimit[] = "typingLimit";
} // namespace

void setTypingLimit(QLineEdit& box, int limit)
{
    box.setProperty(kTypingLimit, limit);
    box.setMaxLength(limit);
}

void setBoxText(QLineEdit& box, const QString& text)
{
    const QVariant limit = box.property(kTypingLimit);
    // Limit 10, text of 14 characters: the max length becomes 14, and a later 5-character text
    // brings it back to 10.
    const int typing = limit.isValid() ? limit.toInt() : box.maxLength();
    box.setMaxLength(std::max(typing, static_cast<int>(text.size())));
    box.setText(text);
}

} // namespace platform
