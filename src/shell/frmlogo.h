#pragma once
// The splash window: one picture, the whole content of the window, shown while
// the program starts and unloaded by the start screen once it is laid out.
#include "platform/forms.h"

class QLabel;

class FrmLogo : public platform::Form {
    Q_OBJECT
public:
    FrmLogo();

    QLabel* Image1 = nullptr;

protected:
    void formLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
};

// Shows a new splash window without waiting.
void showSplash();
// Unloads the splash window if it is loaded (nothing happens otherwise).
void unloadSplash();
