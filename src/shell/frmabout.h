#pragma once
// The about box: program name, version, description and legal notice, and a
// button that starts the desktop's system information tool. Always modal.
#include "platform/forms.h"

#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

class FrmAbout : public platform::Form {
    Q_OBJECT
public:
    FrmAbout();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QFrame* Line1[2] = {nullptr, nullptr};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    // Starts the first system information tool found on the search path; when
    // there is none or it cannot be started, message text 322.
    void StartSysInfo();

    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    // OK is also the window's cancel button: Esc presses it.
    void keyPressEvent(QKeyEvent* event) override;
    void formLoad() override;

private:
    void sSetLayout();
};

// The candidate system information tools when the setting "SysInfo" is empty.
QString defaultSysInfoTools();
// The candidates of a ';'-separated list: plain program names only (a name
// with a folder in it is passed over), blanks trimmed, empty entries dropped.
QStringList sysInfoCandidates(const QString& list);
