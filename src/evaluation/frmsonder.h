#pragma once
// The special-series screen: one size of a roller shoe or cassette series that
// the database does not hold, entered from its catalogue data (or from one of
// the stored special series offered as templates), checked by OK and handed
// to every following calculation of the run as one more table set. Opening
// the screen drops a special series taken over before until the next OK.
#include "evaluation/specialcalc.h"
#include "platform/forms.h"
#include "shell/headerband.h"

#include <QString>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ZeroKeyFilter;

namespace platform {
class FlexGrid;
}

class FrmSonder : public platform::Form {
    Q_OBJECT
public:
    FrmSonder();

    // The outer carrying distance of the bearing rows (see special::Ber_A2).
    static float Ber_A2(float r1, float r2, float r3, float r4, int16_t n)
    {
        return special::Ber_A2(r1, r2, r3, r4, n);
    }

    // Controls, named as the program knows them.
    // The heading band: Label2, picIcon, LabUebSchr, Image1.
    HeaderBand band;
    platform::FlexGrid* MSHFlexGrid1 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QLineEdit*, special::kFieldCount> Tb_Daten{};
    std::array<QLabel*, special::kFieldCount + 2> Lab_Bez{};
    QComboBox* Cob_Rollen = nullptr;
    std::array<QRadioButton*, 2> Opt_Lager{};
    QFrame* Frame2 = nullptr;
    std::array<QLabel*, 4> Label1{};
    std::array<QLineEdit*, 4> Tb_Rollen{};
    QPushButton* cmdA1A2 = nullptr;
    QFrame* Frame3 = nullptr;
    std::array<QRadioButton*, 2> optKsRs{};
    QPushButton* cmdResult = nullptr;
    std::array<QLineEdit*, 5> tbResult{};
    std::array<QLabel*, 5> labResult{};
    QPushButton* Com_OK = nullptr;
    QPushButton* Com_Exit = nullptr;
    QLabel* StatusBar1 = nullptr;  // panel 1 of the status bar

    // The bearing type letter ("N" needle, "K" ball).
    QString bearingType() const { return m_typR; }
    // The grid row that carries the marker (0 until the first template is taken).
    int markedRow() const { return mintMarkedRow; }

    // Handlers (public so the window can be driven the way a user drives it).
    void MSHFlexGrid1_Click();
    void Cob_Rollen_Click();
    void Opt_Lager_Click(int index);
    void cmdA1A2_Click();
    void cmdResult_Click();
    void Com_OK_Click();
    void Com_Exit_Click();
    // Mode 0 saves the inputs into gstrSonderEingabe, mode -1 restores them.
    void sKeepInput(int mode);

protected:
    void formLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sSetLayout();
    void sFillGrid();
    // Puts a text into input field i whole, also when it is longer than
    // the field takes typed.
    void putFieldText(int i, const QString& text);
    void setBearingIndex(int index);
    void selectBearingType(const QString& letter);
    void showHelp(QObject* control);
    special::Fields fields() const;
    int numericFieldIndex(QObject* control) const;
    void applyFixedSize();

    QString m_typR = QStringLiteral("N");
    int mintMarkedRow = 0;
    ZeroKeyFilter* m_keyFilter = nullptr;
    QSize m_fixedSize;
};
