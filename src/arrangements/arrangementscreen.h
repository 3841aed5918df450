#pragma once
// The screen of an arrangement: FrmVKaZDSch (four cassettes on two double
// rails), FrmZKaZDSch (two cassettes on two double rails), FrmZKaEDSch (two
// cassettes on one double rail), FrmEKaEDSch (one cassette on one double
// rail), FrmERoEESch (one pair of roller shoes on a pair of single rails) and
// FrmZRoEESch (two pairs of roller shoes on a pair of single rails). They
// differ only in their row of arrangementInfo() (distance boxes, calculation,
// result display, arrangement texts) and their screenDesign() (window size,
// toolbar, drawing); everything else is this one class.
//
// The screen offers two controls by name to the load input dialog and shared
// code: the label array "LabKoordinaten" (element 0 carries the chosen
// direction in its "Tag" property while the dialog is open) and the load grid
// "MSFlexGrid1".
#include <QPixmap>
#include <QSize>

#include <array>
#include <map>
#include <vector>

#include "arrangements/loadcalc.h"
#include "platform/forms.h"
#include "shell/headerband.h"
#include "shell/gridservices.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class ShapeWidget;
class LineWidget;
class ArrowWidget;
class ZeroKeyFilter;

namespace platform {
class FlexGrid;
}

class ArrangementScreen : public platform::Form {
    Q_OBJECT
public:
    explicit ArrangementScreen(Arrangement arrangement, QWidget* parent = nullptr);

    Arrangement arrangement() const { return m_arrangement; }
    const ArrangementInfo& info() const;

    // Handlers of the screen.
    void CmdBerechnen_Click();
    void Frame1_MouseMove();
    void LabKoordinaten_MouseDown(int index);
    void LabKoordinaten_MouseMove(int index);
    void MenüBeenden_Click();
    void MenüInhalt_Click();
    void MenüWeiter_Click();
    void MenüZurück_Click();
    void mnuSerie_Click(int index);
    void MSFlexGrid1_MouseDown(Qt::MouseButton button, double xTwips);
    void MSFlexGrid1_MouseMove();
    void Toolbar1_ButtonClick(const QString& key);
    // Shows the values of result index + 1 (0-based index of the series menu).
    void sShowSerieLoads(int index);

    // State.
    bool calcError() const { return mblnCalcError; }
    const std::vector<std::array<float, 5>>& loads() const { return msngLoads; }
    QSize designSize() const { return m_designSize; }

    // Controls (null where the screen has no such control).
    platform::FlexGrid* grid() const { return m_grid; }
    QLineEdit* tbM() const { return m_tbM; }
    QLineEdit* tbN() const { return m_tbN; }
    QLabel* labKoordinaten(int index) const;
    ArrowWidget* pfeil(int index) const;
    QLabel* labFo(int index) const;
    ShapeWidget* shpMaxBel(int index) const;
    const std::vector<ShapeWidget*>& shape1() const { return m_shape1; }
    const std::vector<ShapeWidget*>& shape2() const { return m_shape2; }
    QFrame* frame1() const { return m_frame1; }
    QLabel* labUebSchr() const { return m_band.LabUebSchr; }
    QLabel* picIcon() const { return m_band.picIcon; }
    QLabel* label2() const { return m_band.Label2; }
    QLabel* image1() const { return m_band.Image1; }
    QToolBar* toolbar1() const { return m_toolbar1; }
    QAction* toolbarButton(const QString& key) const;
    QMenu* menuDatei() const { return m_menuDatei; }
    QMenu* menuOptionen() const { return m_menuOptionen; }
    QMenu* menuHilfe() const { return m_menuHilfe; }
    QAction* menuAction(const QString& name) const;
    MenuArray& mnuSerie() { return m_mnuSerie; }

    // The object name of the screen of an arrangement.
    static QString formName(Arrangement arrangement);

protected:
    void formLoad() override;
    void formUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QWidget* central);
    void buildToolbar();
    void buildMenus();
    void buildDrawing();
    void buildGrid(QWidget* central);
    void sSetLayout();
    void fitHeading();
    QPixmap markerPicture(int id);
    // Runs a handler; a run-time error is shown instead of ending the program.
    template <class F>
    void guarded(F&& handler);

    Arrangement m_arrangement;
    bool mblnCalcError = false;
    std::vector<std::array<float, 5>> msngLoads;
    QSize m_designSize;
    std::map<int, QPixmap> m_markerPictures;

    HeaderBand m_band;
    QToolBar* m_toolbar1 = nullptr;
    QFrame* m_frame1 = nullptr;
    QLineEdit* m_tbM = nullptr;
    QLineEdit* m_tbN = nullptr;
    std::array<QLabel*, 8> m_labKoordinaten{};
    std::array<ArrowWidget*, 8> m_pfeil{};
    std::map<int, QLabel*> m_labFo;
    std::vector<ShapeWidget*> m_shpMaxBel;
    std::vector<ShapeWidget*> m_shape1;
    std::vector<ShapeWidget*> m_shape2;
    std::map<int, LineWidget*> m_linAbst;
    std::array<LineWidget*, 4> m_axes{};  // Line1, Line2, Line7, Line8
    QPushButton* m_cmdBerechnen = nullptr;
    platform::FlexGrid* m_grid = nullptr;
    QFrame* m_fraMnu = nullptr;
    std::array<QLabel*, 6> m_imMenue{};
    QMenu* m_menuDatei = nullptr;
    QMenu* m_menuOptionen = nullptr;
    QMenu* m_menuHilfe = nullptr;
    MenuArray m_mnuSerie;
    ZeroKeyFilter* m_distanceFilter = nullptr;
};

// Creates the screen of an arrangement and shows it without waiting.
ArrangementScreen* openArrangementScreen(Arrangement arrangement);
