/*
 * Builds and lays out the heading band shared by the main windows, and forms their captions.
 * buildHeaderBand creates the four labels from a design row; layoutHeaderBand must follow once the
 * window can show pictures, because it loads the illustration and edition logo, then places logo
 * and heading from their actual sizes.
 */
#include "shell/headerband.h"

#include <QLabel>
#include <QWidget>

#include "platform/resources.h"
#include "platform/units.h"
#include "platform/widgetutil.h"
#include "shell/editionpictures.h"
#include "shell/globals.h"
#include "shell/settings.h"

using platform::placeTwips;
using platform::twipsToPx;

HeaderBand buildHeaderBand(QWidget* parent, const HeaderBandDesign& d)
{
    const QColor blue = platform::vbColor(platform::kVbBlue);
    HeaderBand band;
    // Kept in the band because only the layout step, after the logo is loaded, knows the picture's
    // size.
    band.logoFit = d.logoFit;

    band.Label2 = new QLabel(parent);
    band.Label2->setObjectName(QStringLiteral("Label2"));
    placeTwips(band.Label2, d.bandLeft, d.bandTop, d.bandWidth, d.bandHeight);
    platform::setBackground(band.Label2, platform::vbColor(d.bandColor));
    platform::setTextColor(band.Label2, blue);

    band.picIcon = new QLabel(parent);
    band.picIcon->setObjectName(QStringLiteral("picIcon"));
    band.picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    band.picIcon->setScaledContents(d.logoFit == LogoFit::ScaleToBox);
    placeTwips(band.picIcon, d.logoLeft, d.logoTop, d.logoWidth, d.logoHeight);

    band.LabUebSchr = new QLabel(parent);
    band.LabUebSchr->setObjectName(QStringLiteral("LabUebSchr"));
    platform::setTextColor(band.LabUebSchr, blue);
    QFont heading = band.LabUebSchr->font();
    heading.setBold(d.headingBold);
    // Example: with headingPointSize 0, an 8-point window font and headingScale 1.5 give a
    // 12-point heading.
    heading.setPointSizeF(d.headingPointSize > 0 ? d.headingPointSize : heading.pointSizeF() * d.headingScale);
    band.LabUebSchr->setFont(heading);
    // A width of zero or below leaves the size open; only the top is placed now, and the layout
    // step sizes the heading to its text.
    band.headingSizesItself = d.headingWidth <= 0;
    if (!band.headingSizesItself) {
        placeTwips(band.LabUebSchr, 0, d.headingTop, d.headingWidth, d.headingHeight);
        band.LabUebSchr->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        band.LabUebSchr->move(0, twipsToPx(d.headingTop));
    }

    band.Image1 = new QLabel(parent);
    band.Image1->setObjectName(QStringLiteral("Image1"));
    band.Image1->setScaledContents(true);
    placeTwips(band.Image1, d.pictureLeft, d.pictureTop, d.pictureWidth, d.pictureHeight);
    return band;
}

void layoutHeaderBand(QWidget& window, const HeaderBand& band, const QString& heading)
{
    band.Image1->setPixmap(platform::loadResPicture(150));

    // Reports a missing customer picture itself and goes on without it.
    setEditionPictures(window, *band.picIcon);
    // The box takes the picture's size first, so the centring below uses the logo's real height.
    if (band.logoFit == LogoFit::FitPicture && !band.picIcon->pixmap().isNull())
        band.picIcon->resize(band.picIcon->pixmap().deviceIndependentSize().toSize());

    // Example: a band 60 pixels high and a logo 40 high put the logo at y = 10.
    band.picIcon->move(band.picIcon->x(), (band.Label2->height() - band.picIcon->height()) / 2);
    // The heading starts at the logo's width plus 283.5 twips, whatever the logo's own x.
    band.LabUebSchr->move(band.picIcon->width() + twipsToPx(283.5), band.LabUebSchr->y());
    band.LabUebSchr->setText(platform::labelText(heading));
    if (band.headingSizesItself)
        band.LabUebSchr->adjustSize();
}

QString windowCaption(int textId)
{
    return gfstrSetText(gintEdition, textId) + QStringLiteral(" ") + QString::number(platform::programVersion().major)
        + gstrVersion;
}
