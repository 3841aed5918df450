#pragma once
// The print manager: a multi-document window of calculation reports. It
// builds new reports from the shared calculation state, arranges and closes
// report windows, prints the active report, saves a report as text and
// chooses the report language with its "Sprache" button.
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/forms.h"
#include "report/reporttexts.h"

class FrmFormular;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

class FrmAusdruck : public platform::Form {
    Q_OBJECT
public:
    FrmAusdruck();

    // A new report window, shown and filled, active in the print manager.
    void sSetFormular();
    // Prints the active report at once: where the printer is a file the save
    // dialog asks for it first, then the letterhead question.
    void sPrint();
    // Printer setup and confirmation first, then the letterhead question and
    // the printout as in sPrint (a file was chosen in the setup dialog).
    void sSetPrint();
    // Saves the report text under a name the user chooses.
    void SpeichernUnter();
    // The report text export in the current report language; false when building it failed.
    bool sSave(QString& strSaveData);
    // Lays the report out on the program's printer (page metrics in mm).
    void sFrmPrint(int32_t& pLeft, int32_t& pTop, int32_t& pRight, int32_t& pBottom, int32_t& pWidth,
        int32_t& pHeight);
    // The language button's picture by its Tag and state; raises for a Tag or state outside 0..1.
    void sSetToolb();

    // The state of the language button: 0 up (the build's language), 1 pressed.
    int languageState() const;
    void setLanguageState(int v);

    // The report texts of both languages.
    report::ReportTexts texts;
    // Margins of the last printout in twips.
    float msngTop = 0.0f;
    float msngLeft = 0.0f;
    float msngBottom = 0.0f;

    QToolBar* Toolbar1 = nullptr;
    QMdiArea* mdiArea = nullptr;
    // The image list of the toolbar: entry 1 (index 0) the German flag, entry 2 the British flag.
    std::vector<QPixmap> ImlToolb;

    QAction* toolbarButton(const QString& key) const;
    // The menu entry of the "Drucken" drop-down by key ("Drucken", "Druckereinrichtung").
    QAction* printMenuEntry(const QString& key) const;

    // The report windows in the order they were made, and the active one (or null).
    std::vector<FrmFormular*> reports() const;
    FrmFormular* activeReport() const;

    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar1_ButtonMenuClick(const QString& key);

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void sSetLayout();
    void sSetMargin(bool letterhead, int32_t top, int32_t left, int32_t bottom);
    void printOnPaperOfChoice();
    void writeScreenReport(FrmFormular& form, int L, int v);
    void tileSideBySide();
    void reportActivated(const QString& tag);

    // The report window activated last.
    QPointer<QMdiSubWindow> m_lastActivated;
};
