#include "shell/editionpictures.h"

#include <QLabel>
#include <QWidget>

#include "platform/resources.h"
#include "shell/globals.h"

QPixmap editionLogo()
{
    if (gintEdition == kEditionCustomer)
        return platform::loadPictureFile(QStringLiteral("CusPic/151.bmp"));
    return platform::loadResPicture(151);
}

QIcon editionIcon()
{
    if (gintEdition == kEditionCustomer)
        return platform::loadIconFile(QStringLiteral("CusPic/101.ico"));
    return platform::loadResIcon(100);
}

void setEditionPictures(QWidget& window, QLabel& picIcon)
{
    picIcon.setPixmap(editionLogo());
    window.setWindowIcon(editionIcon());
}
