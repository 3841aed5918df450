#include "shell/frmbusy.h"

#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QWidget>

FrmBusy::FrmBusy()
    : platform::Form(QStringLiteral("FrmBusy"))
{
    // It closes itself: no other window counts it as one of the program's windows.
    setCounted(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget* client = makeClient();
    setClientSizeTwips(4485, 735);

    ProgressBar1 = new QProgressBar(client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(platform::twipsToPx(120), platform::twipsToPx(120), platform::twipsToPx(4215),
        platform::twipsToPx(495));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void FrmBusy::formLoad()
{
    try {
        setWindowTitle(platform::loadResString(104));
    } catch (const platform::VbError&) {
        // No caption: the bar runs all the same.
    }
    mblnBusy = false;
    Timer1->start();
}

void FrmBusy::formUnload()
{
    Timer1->stop();
    mblnBusy = false;
    mintCount = 0;
}

// Only the first tick starts a run; later ticks find it under way or done.
void FrmBusy::Timer1_Timer()
{
    if (mintCount == 0 && !mblnBusy) {
        Timer1->stop();
        Zählen();
    }
}

void FrmBusy::Zählen()
{
    mintCount = 0;
    mintPercent = 0;
    mblnBusy = true;
    ProgressBar1->setValue(0);
    ProgressBar1->repaint();
    // The loop never returns to the event loop: the bar is repainted by hand
    // whenever its value changes, and each percent waits for its share of the
    // run's time so the bar is seen moving.
    QElapsedTimer clock;
    clock.start();
    while (mintCount <= 9999) {
        mintCount = static_cast<int16_t>(mintCount + 5);
        const int16_t percent = static_cast<int16_t>(mintCount / 100);
        if (percent != mintPercent) {
            mintPercent = percent;
            ProgressBar1->setValue(mintPercent);
            ProgressBar1->repaint();
            const qint64 due = static_cast<qint64>(mintPercent) * kBusyRunMilliseconds / 100;
            const qint64 wait = due - clock.elapsed();
            if (wait > 0)
                QThread::msleep(static_cast<unsigned long>(wait));
        }
    }
    mblnBusy = false;
    mintCount = 0;
    unload();
}
