#pragma once
// Screen units and colour values of the classic forms runtime.
#include <QColor>

#include <cstdint>

namespace platform {

// 1440 twips to the inch (567 to the centimetre); pixels use the logical DPI
// of the primary screen (96 when there is none).
int twipsToPx(double twips);
double pxToTwips(int px);

// A colour value 0x00BBGGRR (16711680 is blue, 255 red), or 0x80000000 + n
// for system colour n (5 window background, 14 highlighted text,
// 15 button face, 17 grey (disabled) text, 18 button text, 20 button
// highlight, 24 tooltip background).
QColor vbColor(int64_t value);

// Common colour values.
constexpr int64_t kVbYellow = 0x00FFFF;
constexpr int64_t kVbWhite = 0xFFFFFF;
constexpr int64_t kVbBlue = 0xFF0000;
constexpr int64_t kVbRed = 0x0000FF;
constexpr int64_t kVbPaleBlue = 0xFFC0C0;
constexpr int64_t kVbSysWindow = 0x80000005;
constexpr int64_t kVbSysHighlightText = 0x8000000E;
constexpr int64_t kVbSysGrayText = 0x80000011;
constexpr int64_t kVbSysButtonText = 0x80000012;
constexpr int64_t kVbSysButtonHighlight = 0x80000014;
constexpr int64_t kVbSysTooltip = 0x80000018;

} // namespace platform
