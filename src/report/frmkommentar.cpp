#include "report/frmkommentar.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QStyle>

#include "arrangements/keyfilters.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "platform/widgetutil.h"
#include "shell/editionpictures.h"
#include "shell/globals.h"
#include "shell/headerband.h"
#include "shell/settings.h"

using platform::placeTwips;

namespace {
// Texts of the six lines: company, street, town, telephone, fax, e-mail.
constexpr std::array<int16_t, 6> kPrefillTexts = {118, 119, 120, 121, 122, 168};
constexpr int kMaxLength = 50;
// The contact lines are wide enough for 50 characters of the box font (the
// classic design's 4815 twips hold about 44); the buttons stand beside them.
constexpr double kBoxWidth = 5520;
constexpr double kButtonLeft = 120 + kBoxWidth + 105;
constexpr int kEnter = 13;
} // namespace

FrmKommentar::FrmKommentar()
    : platform::Form(QStringLiteral("FrmKommentar"))
{
    // A fixed tool window with a close box only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    FraKunde = new QFrame(central);
    FraKunde->setObjectName(QStringLiteral("FraKunde"));
    placeTwips(FraKunde, 120, 120, kBoxWidth, 1455);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    for (size_t i = 0; i < tbKunde.size(); ++i) {
        auto* box = new QLineEdit(FraKunde);
        box->setObjectName(QStringLiteral("tbKunde%1").arg(i));
        box->setProperty("Index", static_cast<int>(i));
        placeTwips(box, 0, 240.0 * static_cast<double>(i), kBoxWidth, 255);
        platform::setTypingLimit(*box, kMaxLength);
        box->setFont(font);
        box->setFrame(false);
        const bool locked = i < 4;
        box->setReadOnly(locked);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, platform::vbColor(platform::kVbSysTooltip));
        if (locked)
            pal.setColor(QPalette::Text, platform::vbColor(platform::kVbSysGrayText));
        box->setPalette(pal);
        tbKunde[i] = box;
    }

    cmdOK = new QPushButton(QStringLiteral("&Ok"), central);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    placeTwips(cmdOK, kButtonLeft, 120, 855, 615);
    cmdExit = new QPushButton(QStringLiteral("&Exit"), central);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    placeTwips(cmdExit, kButtonLeft, 840, 855, 615);
    // Enter on a focused button presses it (outside a dialog Qt's buttons only take Space).
    for (QPushButton* b : {cmdOK, cmdExit}) {
        b->setAutoDefault(true);
        b->setCursor(Qt::PointingHandCursor);
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    for (size_t i = 0; i + 1 < tbKunde.size(); ++i)
        setTabOrder(tbKunde[i], tbKunde[i + 1]);
    setTabOrder(tbKunde[5], cmdOK);
    setTabOrder(cmdOK, cmdExit);

    // Enter in a line moves on to the next one (from the last one to OK).
    // The lines take any text but control characters, also pasted or dropped.
    m_keyFilter = new ZeroKeyFilter(
        [](QObject*, QChar c) { return c.unicode() == kEnter ? KeyVerdict::NextField : KeyVerdict::Pass; },
        [this] { nextField(); }, this);
    m_keyFilter->takeDropsInto([](QObject*) { return true; });
    for (QLineEdit* box : tbKunde)
        box->installEventFilter(m_keyFilter);

    setClientSizeTwips(kButtonLeft + 855 + 135, 1755);
}

void FrmKommentar::nextField()
{
    focusNextChild();
    // The whole text of the next line is selected, ready to be overwritten.
    if (auto* next = qobject_cast<QLineEdit*>(focusWidget()))
        next->selectAll();
}

void FrmKommentar::keyPressEvent(QKeyEvent* event)
{
    // Exit is the window's cancel button: Esc, which no control takes, presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdExit->click();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void FrmKommentar::formLoad() { sSetLayout(); }

void FrmKommentar::sSetLayout()
{
    try {
        setWindowTitle(windowCaption(100));
        // A prefilled line stands whole, also beyond the 50 characters the
        // user can type: cut, it would be printed cut, and a cut e-mail line
        // would no longer be known as the prefill.
        for (size_t i = 0; i < tbKunde.size(); ++i) {
            platform::setBoxText(*tbKunde[i], gfstrSetText(gintEdition, kPrefillTexts[i]));
            tbKunde[i]->setCursorPosition(0);
        }
        setWindowIcon(editionIcon());
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
    tbKunde[0]->setFocus();
    platform::centreWindow(*this);
}

void FrmKommentar::cmdOK_Click()
{
    for (size_t i = 0; i < tbKunde.size(); ++i)
        gstrKunde[i] = tbKunde[i]->text();
    // The e-mail line is printed only when the user wrote one of their own.
    try {
        if (tbKunde[5]->text() == gfstrSetText(gintEdition, kPrefillTexts[5]))
            gstrKunde[5].clear();
    } catch (const platform::VbError&) {
        // Without its prefill text the line is kept as typed.
    }
    unload();
}

void FrmKommentar::cmdExit_Click()
{
    platform::setErrNumber(platform::kCancelError);
    unload();
}

void FrmKommentar::showModal()
{
    auto* form = new FrmKommentar();
    form->showForm(true);
}
