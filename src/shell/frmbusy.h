#pragma once
// The busy window: a progress bar that runs once from 0 to 100 and closes the
// window. It tells nothing about real progress. The run does not return to
// the event loop, so a caller that shows the window modally goes on only
// after it has closed itself.
#include "platform/forms.h"

#include <cstdint>

class QProgressBar;
class QTimer;

class FrmBusy : public platform::Form {
    Q_OBJECT
public:
    FrmBusy();

    // Runs the bar from 0 to 100 in 2000 steps, then unloads the window.
    void Zählen();

    bool busy() const { return mblnBusy; }
    int16_t count() const { return mintCount; }
    int16_t percent() const { return mintPercent; }

    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void Timer1_Timer();

    int16_t mintCount = 0;
    int16_t mintPercent = 0;
    bool mblnBusy = false;
};

// Wall time the whole run of the bar takes, so that it is seen moving.
constexpr int kBusyRunMilliseconds = 150;
