#pragma once
// DialogEingabe: the modal load input dialog of every arrangement screen.
//
// It finds the window that opened it by itself, as the other loaded window,
// and relies on two controls of it, reached by name: the label array
// "LabKoordinaten", whose element 0 carries the chosen direction in its "Tag"
// property while the dialog is open, and the load grid "MSFlexGrid1" (a
// platform::FlexGrid with five columns and a header row). OK writes one load
// row into that grid: the direction and the four texts as typed.
#include <QPointer>

#include <array>

#include "platform/forms.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ZeroKeyFilter;

class DialogEingabe : public platform::Form {
    Q_OBJECT
public:
    explicit DialogEingabe(QWidget* parent = nullptr);

    // Handlers.
    void cmdExit_Click();
    void cmdOK_Click();
    void tmrSchrift_Timer();

    // The window whose grid receives the load (null when none was found).
    platform::Form* masterForm() const { return m_masterForm; }

    // Controls.
    QLineEdit* tbKrfXYZ(int index) const { return m_tb.at(static_cast<size_t>(index)); }
    QLabel* label1(int index) const { return m_label1.at(static_cast<size_t>(index)); }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdExit() const { return m_cmdExit; }
    QLabel* labLaufschrift() const { return m_labLaufschrift; }
    QFrame* fraLaufschrift() const { return m_fraLaufschrift; }
    QTimer* tmrSchrift() const { return m_tmrSchrift; }
    // Left edge of the scrolling hint in twips from the strip's left edge.
    double hintLeftTwips() const { return m_hintLeft; }
    // Design values of the scrolling hint.
    static constexpr double kHintStartTwips = 360.0;
    static constexpr double kHintStepTwips = 33.0;
    static constexpr double kStripWidthTwips = 4935.0 + 330.0;
    static constexpr int kTimerIntervalMs = 30;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    QString masterDirection() const;
    void setMasterDirection(const QString& text) const;
    void placeHint();
    void nextField();

    QPointer<platform::Form> m_masterForm;
    std::array<QLineEdit*, 4> m_tb{};
    std::array<QLabel*, 4> m_label1{};
    QFrame* m_frame1 = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QFrame* m_fraLaufschrift = nullptr;
    QLabel* m_labLaufschrift = nullptr;
    QTimer* m_tmrSchrift = nullptr;
    ZeroKeyFilter* m_keyFilter = nullptr;
    double m_hintLeft = kHintStartTwips;
};
