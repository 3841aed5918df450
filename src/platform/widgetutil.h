#pragma once
// Small helpers the windows share for placing and dressing their controls.
#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

// Places a control at a position and size given in twips.
void placeTwips(QWidget* w, double left, double top, double width, double height);
// Back colour of a control (filled).
void setBackground(QWidget* w, const QColor& color);
// Text colour of a control.
void setTextColor(QWidget* w, const QColor& color);
// The windows' design font, "MS Sans Serif" 8 pt, as the font the setup
// installs with the same widths as Arial (Liberation Sans, 8.25 pt), for the
// whole program: the control sizes of the design are measured against it, so
// texts fit whatever the desktop's own font is.
void useDesignFont();

// Moves a top-level window so that it stands centred on `area`, by default
// the available area of the primary screen. A window larger than the area
// keeps its top left corner inside it, so its title bar stays reachable.
// (Without a window manager new windows would stay in the top left corner.)
void centreWindow(QWidget& window, std::optional<QRect> area = std::nullopt);
// Widens a one-line label whose text has grown beyond it (a long number), on
// the side its alignment leaves free: a left-aligned label grows to the
// right, a right-aligned one to the left, a centred one on both sides.
void widenToText(QLabel& label);
// A caption as a label shows it: a carriage return is a line break.
QString labelText(QString text);
// Holds what the user types into a box to `limit` characters. The limit is
// for typing only: text the program puts in with setBoxText stays whole, and
// the box then takes as many typed characters as that text has, so the user
// can delete a character of it and type it back, or type the box anew up to
// that length.
void setTypingLimit(QLineEdit& box, int limit);
// Puts a text into a box from the program. The box's length limit is for what
// the user types: a longer text written by the program (a distance written
// back as "1,234568E+09", a template value, a prefilled contact line) is shown
// whole, never cut, so reading the box again gives the text that was written,
// and the box's limit becomes the length of that text. A box with a typing
// limit takes that limit back for a text that fits it.
void setBoxText(QLineEdit& box, const QString& text);

} // namespace platform
