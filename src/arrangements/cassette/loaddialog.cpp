/*
 * Collects one load row, a force and its X, Y and Z coordinates, in four boxes and appends it to
 * the grid of the window that opened the dialog. The constructor lays out the controls in twips
 * and sends every key typed in the boxes and buttons through one filter. formLoad then fills in
 * the texts, picks the master window and disables the box of the coordinate along the master's
 * direction. cmdOK_Click writes the row into the master's grid and unloads. formUnload stops the
 * scrolling hint and clears the master's direction tag.
 */
#include "arrangements/cassette/loaddialog.h"
#include "platform/widgetutil.h"
#include "shell/editionpictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cmath>

#include "arrangements/controlarray.h"
#include "arrangements/keyfilters.h"
#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/settings.h"

using platform::twipsToPx;
using platform::VbError;

namespace {
const QString kName = QStringLiteral("DialogEingabe");
// Twips added to the design width of the boxes (930 twips do not hold twelve
// digits in Liberation Sans).
constexpr double kBoxWidening = 330;

QRect twipsRect(double x, double y, double w, double h)
{
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h));
}

// A text of the string table; a missing entry leaves the control without text.
QString resText(int id)
{
    try {
        return platform::loadResString(id);
    } catch (const VbError&) {
        return QString();
    }
}

void setBoxColor(QLineEdit* box, int64_t vbColorValue)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, platform::vbColor(vbColorValue));
    box->setPalette(pal);
}
} // namespace

DialogEingabe::DialogEingabe(QWidget* parent)
    : platform::Form(kName, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_frame1 = new QFrame(central);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::StyledPanel);
    // The boxes are wide enough for their twelve characters in the design
    // font; the frame, the buttons and the window grow with them.
    m_frame1->setGeometry(twipsRect(60, 0, 3795 + kBoxWidening, 1650));

    // Rows from the top: the force, then X, Y and Z; Label1(3) is the force's caption.
    const std::array<int, 4> captionOfBox{3, 0, 1, 2};
    // Each row sits 360 twips below the one before it, starting at 180: the force box is at 180
    // and the Z box at 1260.
    for (int i = 0; i < 4; ++i) {
        const double top = 180 + 360 * i;
        auto* label = new QLabel(m_frame1);
        setArrayElement(label, QStringLiteral("Label1"), captionOfBox[static_cast<size_t>(i)]);
        label->setGeometry(twipsRect(120, top, 2580, 285));
        // m_label1 is indexed by caption number and m_tb by row, so m_label1[3] and m_tb[0] both
        // belong to the force.
        m_label1[static_cast<size_t>(captionOfBox[static_cast<size_t>(i)])] = label;

        auto* box = new QLineEdit(m_frame1);
        setArrayElement(box, QStringLiteral("tbKrfXYZ"), i);
        box->setGeometry(twipsRect(2760, top, 930 + kBoxWidening, 285));
        box->setMaxLength(12);
        setBoxColor(box, platform::kVbSysTooltip);
        m_tb[static_cast<size_t>(i)] = box;
    }

    m_cmdOK = new QPushButton(QStringLiteral("&Ok"), central);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(twipsRect(3975 + kBoxWidening, 120, 1005, 615));
    m_cmdOK->setAutoDefault(false);
    m_cmdOK->setCursor(Qt::PointingHandCursor);
    m_cmdExit = new QPushButton(QStringLiteral("&Exit"), central);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setGeometry(twipsRect(3975 + kBoxWidening, 855, 1005, 615));
    m_cmdExit->setAutoDefault(false);
    m_cmdExit->setCursor(Qt::PointingHandCursor);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    setTabOrder(m_tb[0], m_tb[1]);
    setTabOrder(m_tb[1], m_tb[2]);
    setTabOrder(m_tb[2], m_tb[3]);
    setTabOrder(m_tb[3], m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdExit);

    m_fraLaufschrift = new QFrame(central);
    m_fraLaufschrift->setObjectName(QStringLiteral("FraLaufschrift"));
    m_fraLaufschrift->setGeometry(twipsRect(75, 1680, kStripWidthTwips, 255));
    m_labLaufschrift = new QLabel(m_fraLaufschrift);
    m_labLaufschrift->setObjectName(QStringLiteral("LabLaufschrift"));

    m_tmrSchrift = new QTimer(this);
    m_tmrSchrift->setObjectName(QStringLiteral("tmrSchrift"));
    m_tmrSchrift->setInterval(kTimerIntervalMs);
    connect(m_tmrSchrift, &QTimer::timeout, this, [this] { tmrSchrift_Timer(); });

    // Key preview: every key typed in one of the dialog's controls passes the filter first.
    m_keyFilter = new ZeroKeyFilter(
        [this](QObject* target, QChar c) {
            // The index stays -1 when the key was typed on the OK or Exit button, which pass
            // through the same filter.
            int index = -1;
            for (size_t i = 0; i < m_tb.size(); ++i)
                if (m_tb[i] == target)
                    index = static_cast<int>(i);
            return dialogBoxKey(c, index);
        },
        [this] { nextField(); }, this);
    for (QLineEdit* box : m_tb)
        box->installEventFilter(m_keyFilter);
    m_cmdOK->installEventFilter(m_keyFilter);
    m_cmdExit->installEventFilter(m_keyFilter);

    // The client width follows the buttons' right edge, 3975 + 1005 = 4980, plus a 105-twip
    // margin, all shifted by the widening.
    setClientSizeTwips(5085 + kBoxWidening, 1965);
}

void DialogEingabe::nextField() { focusNextChild(); }

QString DialogEingabe::masterDirection() const
{
    const auto* label = arrayElement<QLabel>(m_masterForm.data(), QStringLiteral("LabKoordinaten"), 0);
    return label ? label->property(kTagProperty).toString() : QString();
}

void DialogEingabe::setMasterDirection(const QString& text) const
{
    if (auto* label = arrayElement<QLabel>(m_masterForm.data(), QStringLiteral("LabKoordinaten"), 0))
        label->setProperty(kTagProperty, text);
}

void DialogEingabe::formLoad()
{
    setWindowTitle(resText(103));
    for (int i = 0; i < 4; ++i) {
        m_label1[static_cast<size_t>(i)]->setText(resText(231 + i));
        m_tb[static_cast<size_t>(i)]->setToolTip(resText(427 + i));
    }
    m_labLaufschrift->setText(gfstrSetText(gintEdition, 259));
    m_labLaufschrift->adjustSize();
    // The hint restarts at kHintStartTwips on every load, and the timer moves it from there.
    m_hintLeft = kHintStartTwips;
    placeHint();

    // A missing icon leaves the window with the default one.
    try {
        setWindowIcon(editionIcon());
    } catch (const VbError&) {
    }

    // The master: the other loaded window; more than two loaded windows are reported.
    // This dialog was loaded last, so it comes after the others in load order.
    std::vector<platform::Form*> counted = platform::otherLoadedForms(this);
    // At this point counted holds only the other windows, so an empty list leaves m_masterForm
    // unset and cmdOK_Click later raises error 91.
    if (!counted.empty())
        m_masterForm = counted.back();
    counted.push_back(this);
    // With one other window the list reads A, this, and nothing is reported. With two it reads A,
    // B, this: B is the master, and the message names this dialog at index 2.
    for (size_t i = 2; i < counted.size(); ++i)
        platform::msgBox(QStringLiteral("Error MasterForm = ") + counted[i]->name(), platform::vbCritical);

    // The coordinate along the chosen direction is not asked for.
    const QString direction = masterDirection();
    // Box 1, 2 or 3 holds the X, Y or Z coordinate; either sign of the direction text picks the
    // same box.
    int disabled = 0;
    if (direction == QLatin1String("X +") || direction == QLatin1String("- X"))
        disabled = 1;
    else if (direction == QLatin1String("Y +") || direction == QLatin1String("- Y"))
        disabled = 2;
    else if (direction == QLatin1String("Z +") || direction == QLatin1String("- Z"))
        disabled = 3;
    QLineEdit* box = m_tb[static_cast<size_t>(disabled)];
    box->setEnabled(false);
    setBoxColor(box, platform::kVbPaleBlue);
    // Focus goes to the first enabled box in row order, which is the force box unless that is the
    // disabled one.
    for (QLineEdit* b : m_tb)
        if (b->isEnabled()) {
            b->setFocus();
            break;
        }

    // Centred on the window that opened the dialog, and kept with it (not a
    // window of its own in the task bar).
    if (m_masterForm && m_masterForm->windowHandle()) {
        // winId() creates the native window, so windowHandle() is not null when the transient
        // parent is set.
        winId();
        windowHandle()->setTransientParent(m_masterForm->windowHandle());
    }
    if (m_masterForm && m_masterForm->isVisible())
        platform::centreWindow(*this, m_masterForm->frameGeometry());
    else
        platform::centreWindow(*this);
    m_tmrSchrift->start();
}

void DialogEingabe::formUnload()
{
    m_tmrSchrift->stop();
    // After this, masterDirection() on the master returns an empty string until the tag is set
    // again.
    setMasterDirection(QString());
}

void DialogEingabe::cmdExit_Click() { unload(); }

void DialogEingabe::cmdOK_Click()
{
    try {
        std::array<float, 4> values{};
        for (size_t i = 0; i < m_tb.size(); ++i) {
            // An empty box counts as zero and is shown as "0", so the grid row never gets an empty
            // cell from this dialog.
            if (m_tb[i]->text().isEmpty())
                m_tb[i]->setText(QStringLiteral("0"));
            // The values are rounded to whole numbers only for the zero test below; the grid
            // receives the box text as typed. For example, a force of 0.4 rounds to 0 and no row
            // is added.
            values[i] = static_cast<float>(std::nearbyint(platform::cSng(m_tb[i]->text())));
        }
        // Returning here keeps the dialog open and shows no message.
        if (values[0] == 0.0f)
            return;

        // Both missing-object cases throw VbError, so the catch below reports them in the same
        // critical message box.
        if (!m_masterForm)
            throw VbError(91, QStringLiteral("Object variable or With block variable not set"));
        auto* grid = m_masterForm->findChild<platform::FlexGrid*>(QStringLiteral("MSFlexGrid1"));
        if (!grid || grid->cols() < 5)
            throw VbError(438, QStringLiteral("Object doesn't support this property or method"));
        // The last row is reused when its columns 1 to 3 are all empty; otherwise one row is
        // appended. Column 4 is not checked.
        int row = grid->rows() - 1;
        if (!(grid->textMatrix(row, 1).isEmpty() && grid->textMatrix(row, 2).isEmpty()
                && grid->textMatrix(row, 3).isEmpty())) {
            grid->setRows(grid->rows() + 1);
            row = grid->rows() - 1;
        }
        grid->setColAlignment(0, platform::FlexGrid::AlignCenterCenter);
        // Column 0 gets the direction text, and columns 1 to 4 get the force, X, Y and Z boxes in
        // row order.
        grid->setTextMatrix(row, 0, masterDirection());
        for (int c = 1; c <= 4; ++c)
            grid->setTextMatrix(row, c, m_tb[static_cast<size_t>(c - 1)]->text());
        gsubFitColumns(*m_masterForm, *grid, false);
        unload();
    } catch (const VbError& e) {
        // resText returns an empty text for a missing entry, so the program title stands in as the
        // title.
        QString title = resText(301);
        if (title.isEmpty())
            title = platform::programTitle();
        platform::msgBox(e.description(), platform::vbCritical, title);
    }
}

void DialogEingabe::placeHint()
{
    m_labLaufschrift->move(twipsToPx(m_hintLeft), 0);
}

void DialogEingabe::tmrSchrift_Timer()
{
    m_hintLeft -= kHintStepTwips;
    // The label's width is converted to twips so both sides compare in the same unit. Once the
    // label's right edge passes the strip's left edge, it restarts at the strip's right end.
    if (m_hintLeft + platform::pxToTwips(m_labLaufschrift->width()) < 0.0)
        m_hintLeft = kStripWidthTwips;
    placeHint();
}
