#pragma once
// The evaluation screen: the series/size matrix in which the user ticks the
// candidates, the kind of loading (which sets the required safety), the result
// grid filled by the evaluation calculation, and the text export.
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <array>
#include <optional>

#include "platform/forms.h"
#include "shell/headerband.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;

namespace platform {
class FlexGrid;
}

// A check box or option button in the graphical style: a button that stays
// pressed. Value 1 is ticked; setting the value runs the click handler when it
// changes, as a click does.
class GraphicalCheck : public QPushButton {
    Q_OBJECT
public:
    explicit GraphicalCheck(QWidget* parent = nullptr);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v == 1); }
    // Free text of the program (the size boxes hold the row of their result).
    QString Tag;
    // The back colour (0x00BBGGRR or system colour value).
    void setBackColor(int64_t vbColorValue);
    int64_t backColor() const { return m_backColor; }

private:
    int64_t m_backColor = 0;
};

class FrmAuswertung : public platform::Form {
    Q_OBJECT
public:
    FrmAuswertung();

    // The arrangement screen that opened this window.
    QPointer<platform::Form> mfrmMasterForm;

    // The complete export text of the last complete calculation.
    void sSave(QString& strSaveData);


    // Window size in twips kept by the resize handler.
    float msngFormWidth = 0.0f;
    float msngFormHeight = 0.0f;
    // Margins of the last direct printout in twips (top, left, bottom).
    float msngTop = 0.0f;
    float msngLeft = 0.0f;
    float msngBottom = 0.0f;

    // Controls, named as the program knows them.
    QLabel* Label2 = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* LabUebSchr = nullptr;
    QLabel* Image1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QFrame*, 9> fraSerie{};
    std::array<GraphicalCheck*, 9> chkKSerie{};
    std::array<GraphicalCheck*, 54> chkGrSer{};
    platform::FlexGrid* MSFlexGrid1 = nullptr;
    QFrame* FreBelArt = nullptr;
    QLabel* LabUebBel = nullptr;
    std::array<GraphicalCheck*, 3> OptBelArt{};
    std::array<QLabel*, 3> LabBelArt{};
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* CmdBerechnen = nullptr;

    QMenu* MenüDatei = nullptr;
    QAction* MenüZurück = nullptr;
    QAction* MenüDrucken = nullptr;
    QAction* MenüSpeichern = nullptr;
    QAction* MenüBeenden = nullptr;
    QMenu* MenüAnsicht = nullptr;
    std::array<QAction*, 6> MenüAnsichtTabelle{}; // elements 3 to 5
    QMenu* MenüHilfe = nullptr;
    QAction* MenüInhalt = nullptr;
    QAction* MenüInfoDB = nullptr;
    QAction* MenüVertreter = nullptr;
    QAction* MenüEMail = nullptr;
    QAction* MenüWeb = nullptr;
    QAction* MenüInfo = nullptr;

    // A toolbar button by key ("Inhalt", "Zurück", "Berechnen", "Druckmanager", "Exit").
    QAction* toolbarButton(const QString& key) const;

    // Handlers (public so the window can be driven the way a user drives it).
    void Toolbar1_ButtonClick(const QString& key);
    void CmdBerechnen_Click();
    void MenüSpeichern_Click();
    // The direct printout: contact entry, printer setup, then the whole calculation on paper.
    void MenüDrucken_Click();
    void MenüZurück_Click();
    void OptBelArt_Click(int index);

protected:
    void formLoad() override;
    void formUnload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sSetLayout();
    void buildMatrix();
    void sShowSeriesRow9();
    void fitGridColumns();
    void sShowProgress();
    void chkGrSer_Click(int index);
    void chkKSerie_Click(int index);
    void sSetCheckColor(GraphicalCheck* box);
    void MenüAnsichtTabelle_Click(int index);
    void selectKindOfLoading();
    void goBack();
    void applyFormSize();

    // The kind of loading whose required safety is in force (its button is pressed).
    int m_kindOfLoading = 0;
    // True once a calculation has run in this window; a later change of the
    // kind of loading then calculates again.
    bool m_calculated = false;
    // True when the last calculation reached its end (the shared evaluation table is its result).
    bool m_calculationOk = false;
    bool m_wentBack = false;
    bool m_selectingKind = false;
    HeaderBand m_band;
};
