#pragma once
// Small helpers the windows share for placing and dressing their controls.
#include <QColor>
#include <QString>

class QWidget;

namespace platform {

// Places a control at a position and size given in twips.
void placeTwips(QWidget* w, double left, double top, double width, double height);
// Back colour of a control (filled).
void setBackground(QWidget* w, const QColor& color);
// Text colour of a control.
void setTextColor(QWidget* w, const QColor& color);
// A caption as a label shows it: a carriage return is a line break.
QString labelText(QString text);

} // namespace platform
