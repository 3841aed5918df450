/*
 * Builds the about box in design units (twips) in the constructor, then fills it on load: formLoad
 * calls sSetLayout, which sets the edition's texts and pictures and stacks the labels below the
 * logo box. The widgets must exist before sSetLayout runs, since it reads each one's position and
 * size to place the next. The Systeminfo button reads the ';'-separated setting "SysInfo" (or the
 * default list when it is blank), filters it to plain program names and starts the first one found
 * on the search path. When nothing is started, resource text 322 is shown.
 */
#include "shell/frmabout.h"
#include "platform/widgetutil.h"
#include "shell/editionpictures.h"
#include "shell/headerband.h"

#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardPaths>

using platform::twipsToPx;

using platform::errorText;
using platform::labelText;
using platform::placeTwips;
using platform::setBackground;
using platform::setTextColor;

namespace {


// Design sizes in twips: the client area, and the left edge and width shared by all four text
// labels.
constexpr double kClientWidth = 5415;
constexpr double kClientHeight = 4230;
constexpr double kLabelLeft = 120;
constexpr double kLabelWidth = 5175;

} // namespace

QString defaultSysInfoTools()
{
    // StartSysInfo tries these in this order and starts the first one found on the search path.
    return QStringLiteral("hardinfo;kinfocenter;gnome-system-monitor;xfce4-taskmanager");
}

QStringList sysInfoCandidates(const QString& list)
{
    QStringList names;
    for (const QString& part : list.split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        // Names with either slash are dropped, so the setting can only name programs found by
        // search. Example: " hardinfo ;/usr/bin/x;;kinfocenter" splits into four parts and gives
        // hardinfo and kinfocenter.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            continue;
        names << name;
    }
    return names;
}

FrmAbout::FrmAbout()
    : platform::Form(QStringLiteral("frmAbout"))
{
    // A dialog with a title and a close button only; there is no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QWidget* client = makeClient();
    setClientSizeTwips(kClientWidth, kClientHeight);

    picIcon = new QLabel(client);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(picIcon, 120, 120, 930, 1065);

    // Each label keeps its design text and top until sSetLayout sets the real text and moves it;
    // only the height differs from label to label.
    auto makeLabel = [&](const char* name, const char* design, double top, double height) {
        auto* label = new QLabel(QLatin1String(design), client);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeTwips(label, kLabelLeft, top, kLabelWidth, height);
        return label;
    };
    lblTitle = makeLabel("lblTitle", "Application Title", 1305, 480);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = makeLabel("lblVersion", "Version", 1835, 255);
    lblDescription = makeLabel("lblDescription", "App Description", 2140, 1215);
    lblDisclaimer = makeLabel("lblDisclaimer", "Warning: ...", 3475, 705);

    // A white line over a grey one, 20 twips apart, form the separator; sSetLayout later moves
    // both with the labels.
    const QColor lineColors[2] = {QColor(255, 255, 255), QColor(128, 128, 128)};
    const double lineTops[2] = {3405, 3425};
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(client);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        line->setFrameShape(QFrame::NoFrame);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, lineColors[i]);
        line->setPalette(pal);
        line->setAutoFillBackground(true);
        // Set in pixels rather than with placeTwips, so the line stays exactly one pixel high
        // across the whole client width.
        line->setGeometry(0, twipsToPx(lineTops[i]), twipsToPx(kClientWidth), 1);
        Line1[i] = line;
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), client);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(cmdOK, 3960, 120, 1260, 345);
    // The default button: Enter anywhere in the dialog presses OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    cmdSysInfo = new QPushButton(QStringLiteral("&Systeminfo..."), client);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    placeTwips(cmdSysInfo, 3960, 600, 1245, 345);
    // Otherwise giving Systeminfo the focus would make it the Enter button in place of OK.
    cmdSysInfo->setAutoDefault(false);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Esc counts; Esc with any modifier goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() runs the same cmdOK_Click path, so Esc unloads the window just as OK does.
        cmdOK->click();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void FrmAbout::formLoad() { sSetLayout(); }

void FrmAbout::sSetLayout()
{
    // The first failure skips every later step, including the restacking, and gives a single
    // critical message; steps already done stay.
    try {
        const platform::VersionInfo version = platform::programVersion();
        const QString major = QString::number(version.major);
        setWindowTitle(windowCaption(102));
        lblTitle->setText(gfstrSetText(gintEdition, 237));
        // The pieces are joined without separators except the space and the slash. Example: major
        // 3 and revision 7 give text 235, " 3", gstrVersion, "/7", then text 236.
        lblVersion->setText(gfstrSetText(gintEdition, 235) + QStringLiteral(" ") + major + gstrVersion
            + QStringLiteral("/") + QString::number(version.revision) + platform::loadResString(236));
        lblDescription->setText(labelText(gfstrPutReturn(gfstrSetText(gintEdition, 238))));
        lblDisclaimer->setText(labelText(gfstrPutReturn(gfstrSetText(gintEdition, 239))));

        // The logo box takes the size of its picture; without one (a missing
        // customer picture, reported) it keeps its design size.
        if (setEditionPictures(*this, *picIcon))
            picIcon->resize(picIcon->pixmap().deviceIndependentSize().toSize());

        // Stack the labels below the logo, with the separator lines between
        // the description and the legal notice.
        const int gap = twipsToPx(50);
        // Each label moves to just below the current bottom of the one above it, so these moves
        // must keep this order; x and the design heights stay.
        lblTitle->move(lblTitle->x(), picIcon->y() + picIcon->height() + gap);
        lblVersion->move(lblVersion->x(), lblTitle->y() + lblTitle->height() + gap);
        lblDescription->move(lblDescription->x(), lblVersion->y() + lblVersion->height() + gap);
        Line1[0]->move(Line1[0]->x(), lblDescription->y() + lblDescription->height() + gap);
        // 20 twips, the same distance as the design tops 3405 and 3425.
        Line1[1]->move(Line1[1]->x(), Line1[0]->y() + twipsToPx(20));
        lblDisclaimer->move(lblDisclaimer->x(), Line1[1]->y() + gap);
    } catch (const std::exception& e) {
        platform::msgBox(errorText(e), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
}

void FrmAbout::cmdOK_Click() { unload(); }

void FrmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void FrmAbout::StartSysInfo()
{
    bool started = false;
    try {
        QString list = gfstrSettings(QStringLiteral("SysInfo"), false);
        if (list.trimmed().isEmpty())
            list = defaultSysInfoTools();
        for (const QString& name : sysInfoCandidates(list)) {
            const QString program = QStandardPaths::findExecutable(name);
            if (program.isEmpty())
                continue;
            // The search ends at the first name found, whether or not it starts; a found tool that
            // fails to start does not fall through to the next one.
            started = platform::startProgram(program);
            break;
        }
    } catch (const std::exception&) {
        // An exception while reading the setting or starting the tool counts as not started.
        started = false;
    }
    if (!started) {
        QString text;
        try {
            // If text 322 itself cannot be loaded, the box still appears, with empty text.
            text = platform::loadResString(322);
        } catch (const platform::VbError&) {
        }
        platform::msgBox(text, platform::vbOKOnly);
    }
}
