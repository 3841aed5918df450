#pragma once
// The list window: the rows of the last query of representatives or database
// information in a grid. In the representatives' list the e-mail addresses
// (column 5) are links that open the mail client. The window has no buttons;
// the user closes it with the close box. It opens wide enough for every
// column (as far as the screen allows) and never gets smaller than its size
// at load, before the grid was filled.
#include "platform/forms.h"
#include "shell/headerband.h"
#include "shell/screens.h"

class QLabel;

namespace platform {
class FlexGrid;
}

class FrmVertreter : public platform::Form {
    Q_OBJECT
public:
    FrmVertreter();

    // The heading of the list (the opener sets it after loading).
    void setHeading(ListKind kind);

    // The heading band: Label2, picIcon, LabUebSchr, Image1.
    HeaderBand band;
    platform::FlexGrid* MSHFlexGrid1 = nullptr;

    // The load size in pixels, below which the window does not shrink.
    QSize minimumLoadSize() const { return QSize(msngMinWidth, msngMinHeight); }
    // The grid row whose e-mail cell was last shown as a link.
    int hotRow() const { return mintHotRow; }

    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_MouseMove();

protected:
    void formLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sSetLayout();
    void sFillGrid();
    // Widens the window so that every column of the filled grid shows.
    void widenToColumns();
    // Where the grid stands in a client area of the given size.
    QRect gridGeometry(QSize client) const;

    int msngMinWidth = 0;
    int msngMinHeight = 0;
    int mintHotRow = 0;
    bool m_loaded = false;
};
