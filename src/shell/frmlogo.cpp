#include "shell/frmlogo.h"

#include "platform/resources.h"
#include "platform/vberror.h"

#include <QLabel>
#include <QResizeEvent>

namespace {
// The splash picture (622 x 463 pixels: the maker's marks over a sketch of a
// force resolved into its axis components) is picture 1000 of the resources;
// it has no number of its own among the program's bitmaps because the window
// carries it itself.
constexpr int kSplashPicture = 1000;
} // namespace

FrmLogo::FrmLogo()
    : platform::Form(QStringLiteral("FrmLogo"))
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(0, 0);
    try {
        Image1->setPixmap(platform::loadResPicture(kSplashPicture));
    } catch (const platform::VbError&) {
        // A build without the picture shows an empty splash window.
    }
    Image1->adjustSize();
    setCentralWidget(nullptr);
}

void FrmLogo::formLoad()
{
    Form_Resize();
}

void FrmLogo::resizeEvent(QResizeEvent* event)
{
    platform::Form::resizeEvent(event);
    Form_Resize();
}

// The window is exactly as large as its picture.
void FrmLogo::Form_Resize()
{
    if (size() != Image1->size())
        resize(Image1->size());
}

void showSplash()
{
    auto* logo = new FrmLogo();
    logo->showForm(false);
}

void unloadSplash()
{
    if (platform::Form* logo = platform::findLoadedForm(QStringLiteral("FrmLogo")))
        logo->unload();
}
