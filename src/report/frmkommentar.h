#pragma once
// FrmKommentar: the small modal window in which the user confirms or edits the
// six contact lines of a printout. The first four lines (the maker's, or in the
// customer edition the customer's, name and address) are fixed; the fifth and
// sixth can be overwritten.
//
// OK stores the six lines in gstrKunde; a sixth line left exactly at its
// prefill text is stored empty. Exit (and Esc) stores nothing and leaves the
// program-wide error number at 32755, the cancel signal, for the caller to read
// once the window has closed. The close box does neither.
#include <array>

#include "platform/forms.h"

class QFrame;
class QLineEdit;
class QPushButton;
class ZeroKeyFilter;

class FrmKommentar : public platform::Form {
    Q_OBJECT
public:
    FrmKommentar();

    // Handlers.
    void cmdOK_Click();
    void cmdExit_Click();

    // Controls.
    QFrame* FraKunde = nullptr;
    std::array<QLineEdit*, 6> tbKunde{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;

    // Shows a new contact entry modally and returns once it has closed.
    static void showModal();

protected:
    void formLoad() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sSetLayout();
    void nextField();
    ZeroKeyFilter* m_keyFilter = nullptr;
};
