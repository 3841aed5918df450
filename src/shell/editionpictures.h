#pragma once
// The maker's logo and the window icon: from the program's resources in the
// standard edition, from the picture files "CusPic/151.bmp" and
// "CusPic/101.ico" (relative to the current working folder) in the customer
// edition. A missing or unreadable file raises its run-time error.
#include <QIcon>
#include <QPixmap>

class QLabel;
class QWidget;

QPixmap editionLogo();
QIcon editionIcon();
// The logo into the picture box, then the window icon.
void setEditionPictures(QWidget& window, QLabel& picIcon);
