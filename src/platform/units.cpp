/*
 * Converts between twips and pixels at the primary screen's logical DPI, and turns a colour value
 * into a QColor. A value with the high bit set takes a colour from the application's palette,
 * chosen by its low byte; any other value is read as packed red, green and blue bytes.
 */
#include "platform/units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {
double logicalDpi()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen())
            return s->logicalDotsPerInchX();
    return 96.0;
}
} // namespace

// Rounds to the nearest pixel: at 96 DPI, 1440 twips give 96 px and 15 twips give 1.
int twipsToPx(double twips) { return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0)); }

double pxToTwips(int px) { return px * 1440.0 / logicalDpi(); }

QColor vbColor(int64_t value)
{
    const uint32_t v = static_cast<uint32_t>(value);
    if (v & 0x80000000u) {
        const QPalette pal = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
            ? QGuiApplication::palette()
            : QPalette();
        switch (v & 0xFFu) {
        case 5: return pal.color(QPalette::Base);
        case 14: return pal.color(QPalette::HighlightedText);
        case 15: return pal.color(QPalette::Button);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 18: return pal.color(QPalette::ButtonText);
        case 20: return pal.color(QPalette::Light);
        case 24: return pal.color(QPalette::ToolTipBase);
        // Any system colour number without a case of its own gets the window colour.
        default: return pal.color(QPalette::Window);
        }
    }
    // Red is the low byte: 255 gives pure red, 0xFF0000 pure blue.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
        static_cast<int>((v >> 16) & 0xFF));
}

} // namespace platform
