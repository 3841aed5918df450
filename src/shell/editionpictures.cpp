#include "shell/editionpictures.h"

#include <QLabel>
#include <QWidget>

#include <optional>

#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/vberror.h"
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

bool setEditionPictures(QWidget& window, QLabel& picIcon)
{
    // A missing customer picture must not cost the window the rest of its
    // layout (the evaluation's size matrix, the heading, the toolbar): each
    // picture is tried on its own and the first failure is reported once.
    std::optional<QString> failure;
    try {
        picIcon.setPixmap(editionLogo());
    } catch (const std::exception& e) {
        picIcon.clear();
        failure = platform::errorText(e);
    }
    try {
        window.setWindowIcon(editionIcon());
    } catch (const std::exception& e) {
        if (!failure)
            failure = platform::errorText(e);
    }
    if (failure)
        platform::msgBox(*failure, platform::vbCritical, QStringLiteral("sSetLayout!"));
    return !failure;
}
