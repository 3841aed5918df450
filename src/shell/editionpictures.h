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
// The logo into the picture box, then the window icon. A picture that cannot
// be loaded leaves its place empty and is reported once, with the critical
// icon under the title "sSetLayout!"; the caller's layout goes on. Returns
// false when something was reported.
bool setEditionPictures(QWidget& window, QLabel& picIcon);
