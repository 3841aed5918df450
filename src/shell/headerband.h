#pragma once
// The heading band across the top of the program's main windows: the band
// itself (`Label2`), the maker's logo at its left (`picIcon`), the heading
// beside the logo (`LabUebSchr`) and the illustration at its right (`Image1`).
// The start screen, the arrangement screens and the evaluation screen build it
// from a design row and lay it out the same way; `windowCaption` is their
// caption.
#include <QString>

class QLabel;
class QWidget;

// How the logo box takes the logo.
enum class LogoFit {
    KeepBox,      // the box keeps its design size, the picture sits at its top left
    FitPicture,   // the box takes the size of the picture
    ScaleToBox,   // the picture is scaled to the box
};

struct HeaderBandDesign {
    double bandLeft, bandTop, bandWidth, bandHeight;   // Label2, twips
    int64_t bandColor;                                 // back colour (colour value)
    double logoLeft, logoTop, logoWidth, logoHeight;   // picIcon at design, twips
    LogoFit logoFit;
    double headingTop;                                 // LabUebSchr, twips
    double headingWidth, headingHeight;                // 0: the heading sizes itself to its text
    double headingPointSize;                           // 0: the window's font size times headingScale
    double headingScale;
    bool headingBold;
    double pictureLeft, pictureTop, pictureWidth, pictureHeight;  // Image1, twips
};

struct HeaderBand {
    QLabel* Label2 = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* LabUebSchr = nullptr;
    QLabel* Image1 = nullptr;
    LogoFit logoFit = LogoFit::KeepBox;
    bool headingSizesItself = true;
};

// Creates the band's four controls on `parent` (the band first, so the others
// lie on it).
HeaderBand buildHeaderBand(QWidget* parent, const HeaderBandDesign& design);

// The layout step of the band: the illustration (bitmap 150), the edition's
// logo and window icon, the logo centred on the band, the heading half a
// centimetre right of the logo, and the heading text (a carriage return
// breaks the line). A missing or unreadable customer picture is reported
// under "sSetLayout!" and the rest of the band is still laid out; the caller's
// layout goes on as well.
void layoutHeaderBand(QWidget& window, const HeaderBand& band, const QString& heading);

// A window caption: text `textId` of the edition, a blank, the major version
// and the minor version letter ("Velquor-YX 2002 c").
QString windowCaption(int textId);
