/*
 * Start screen where the user picks one of six arrangements. The constructor builds a header band,
 * an information frame with text, picture and two links, a selection frame with six picture
 * buttons, and a vertical toolbar; each button gets its rails and carriages from a design table.
 * formLoad sets the edition first, then texts and colours in sSetLayout. It records the resulting
 * size, which resizeEvent keeps restoring, and unloads the splash window. Hovering, through the
 * buttons' callbacks and an event filter on the frames and labels, swaps the info text. A click
 * opens the arrangement's screen and closes this one once a new form is up.
 */
#include "shell/frmstart.h"
#include "platform/widgetutil.h"
#include "shell/headerband.h"
#include "shell/toolbar.h"

#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/frmlogo.h"
#include "shell/globals.h"
#include "shell/modweb.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/startuplogic.h"
#include "shell/tablesets.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

using platform::twipsToPx;

using platform::errorText;
using platform::labelText;
using platform::placeTwips;
using platform::setBackground;
using platform::setTextColor;

namespace {


// The picture buttons: Tag, position in the selection frame, hover text, and
// the carriages and rails drawn on them (positions inside the button).
struct Rect {
    // All values are twips, handed to placeTwips.
    int left, top, width, height;
};
// pos is inside Frame1; carriages and railTops are inside the button. hoverText is the resource
// text shown on hover, and being nonzero it also marks the tag as one of the six.
struct ButtonDesign {
    const char* tag;
    Rect pos;
    int hoverText;
    std::vector<Rect> carriages;
    std::vector<int> railTops;
};

// Built once on first use; the array order is the button index, which also sets the tab order.
const std::array<ButtonDesign, 6>& buttonDesigns()
{
    // Together the six entries hold 15 carriages and 10 rails, filled in this order into Shape1
    // and Shape2.
    static const std::array<ButtonDesign, 6> designs = {{
        {"PicERoEES", {240, 360, 2055, 855}, 242, {{720, 120, 615, 135}, {720, 600, 615, 135}}, {240, 480}},
        {"PicEKaEDS", {240, 1440, 2055, 855}, 243, {{720, 240, 615, 375}}, {360}},
        {"PicZKaZDS", {240, 2520, 2055, 1695}, 244, {{720, 240, 615, 375}, {720, 960, 615, 375}}, {360, 1080}},
        {"PicZRoEES", {2520, 360, 2055, 855}, 245,
            {{360, 120, 615, 135}, {1080, 120, 615, 135}, {360, 600, 615, 135}, {1080, 600, 615, 135}}, {240, 480}},
        {"PicZKaEDS", {2520, 1440, 2055, 855}, 246, {{360, 240, 615, 375}, {1080, 240, 615, 375}}, {360}},
        {"PicVKaZDS", {2520, 2520, 2055, 1695}, 247,
            {{360, 240, 615, 375}, {1080, 240, 615, 375}, {360, 960, 615, 375}, {1080, 960, 615, 375}},
            {360, 1080}},
    }};
    return designs;
}

// Every rail spans 120 to 1935 twips across the 2055-twip-wide buttons.
constexpr double kRailLeft = 120;
constexpr double kRailWidth = 1815;
constexpr double kRailHeight = 135;

// The toolbar, top to bottom; its pictures are the images 1 to 4 of ImlToolb.
constexpr std::array<ToolDesign, 7> kToolDesign = {{
    {"Inhalt", 200, 403, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Gap},
    {"Info", 201, 415, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Gap},
    {"Sonder", 202, 426, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Gap},
    {"Exit", 203, 406, ToolStyle::Normal},
}};

// The heading band with the logo, the heading and the picture of a cassette.
constexpr HeaderBandDesign kHeaderBand = {
    120, 0, 8175, 1065, platform::kVbSysHighlightText,
    120, 0, 930, 1065, LogoFit::FitPicture,
    120, 0, 0, 0, 1.4, true,
    6600, 0, 1635, 1005,
};

} // namespace

// Linear search over the six tags; 0 means the tag is not one of them, and callers test for that.
int startHoverTextId(const QString& tag)
{
    for (const ButtonDesign& d : buttonDesigns())
        if (tag == QLatin1String(d.tag))
            return d.hoverText;
    return 0;
}

// ---------------------------------------------------------------------------

StartShape::StartShape(QWidget* parent)
    : QWidget(parent)
{
    // Shapes draw over the button but let the mouse through, so hovering or clicking a rail or
    // carriage still reaches StartPicButton.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StartShape::setFillColor(const QColor& color)
{
    m_fill = color;
    update();
}

void StartShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    p.setPen(Qt::black);
    // Shrinking by one keeps the right and bottom edges of the outline inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A frame acting as a button: it reports hover and choice by its index through onMouseMove and
// onClick, which FrmStart sets.
StartPicButton::StartPicButton(int index, const QString& tag, QWidget* parent)
    : QFrame(parent)
    , Tag(tag)
    , m_index(index)
{
    setObjectName(QStringLiteral("PicButton%1").arg(index));
    setFrameShape(QFrame::NoFrame);
    setLineWidth(1);
    // Tracking delivers move events without a button held, which hovering needs.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setBackColor(platform::vbColor(platform::kVbWhite));
}

void StartPicButton::setBackColor(const QColor& color) { setBackground(this, color); }

QColor StartPicButton::backColor() const { return palette().color(QPalette::Window); }

// Every move, not only entering, calls the callback; the event is accepted, so Frame1 never sees
// moves over a button.
void StartPicButton::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove)
        onMouseMove(m_index);
    event->accept();
}

void StartPicButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void StartPicButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press on the button and a left release inside it; releasing outside
    // drops it. The flag is cleared before the callback runs.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && onClick)
        onClick(m_index);
}

void StartPicButton::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Tab focus previews the button as a hover does; focus from a mouse click does not.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && onMouseMove)
        onMouseMove(m_index);
}

void StartPicButton::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter or Space choose the button when no modifier but the keypad one is held, so
    // keypad Enter works too.
    const bool choose = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && !(event->modifiers() & ~Qt::KeypadModifier);
    if (!choose) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    if (onClick)
        onClick(m_index);
}

// ---------------------------------------------------------------------------

FrmStart::FrmStart()
    : platform::Form(QStringLiteral("FrmStart"))
{
    // Can be minimised but has no maximise button; resizeEvent undoes any other resize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    QWidget* client = makeClient();
    setClientSizeTwips(8895, 5640);

    const QColor blue = platform::vbColor(platform::kVbBlue);
    const QColor white = platform::vbColor(platform::kVbWhite);

    // The band's widgets are kept in m_band for layoutHeaderBand and mirrored into the members.
    m_band = buildHeaderBand(client, kHeaderBand);
    Label2 = m_band.Label2;
    picIcon = m_band.picIcon;
    LabUebSchr = m_band.LabUebSchr;
    Image1 = m_band.Image1;

    // Information area.
    Frame2 = new QGroupBox(client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, 120, 1080, 3135, 4455);
    Frame2->setMouseTracking(true);
    // The filter routes moves over this frame to Frame2_MouseMove; tracking makes moves arrive
    // with no button held.
    Frame2->installEventFilter(this);

    // The white panel behind LabInfo and the picture; moves over it only take the underline off
    // the links.
    Label1 = new QLabel(Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 240, 360, 2655, 3855);
    setBackground(Label1, white);
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);

    LabInfo = new QLabel(Frame2);
    LabInfo->setObjectName(QStringLiteral("LabInfo"));
    placeTwips(LabInfo, 480, 600, 2175, 2775);
    setBackground(LabInfo, white);
    setTextColor(LabInfo, blue);
    QFont bold = LabInfo->font();
    bold.setBold(true);
    bold.setPointSizeF(8.0);
    LabInfo->setFont(bold);
    LabInfo->setWordWrap(true);
    LabInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    imgInfoBild = new QLabel(Frame2);
    imgInfoBild->setObjectName(QStringLiteral("imgInfoBild"));
    // The picture is stretched to the design box, whatever its own size.
    imgInfoBild->setScaledContents(true);
    placeTwips(imgInfoBild, 360, 2040, 2445, 1290);

    // Links get a position only; sSetLayout sizes them to their text with adjustSize.
    auto makeLink = [&](const char* name, double top) {
        auto* link = new QLabel(Frame2);
        link->setObjectName(QLatin1String(name));
        link->move(twipsToPx(480), twipsToPx(top));
        setTextColor(link, blue);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
        return link;
    };
    LabMail = makeLink("LabMail", 3480);
    LabWeb = makeLink("LabWeb", 3840);

    // Selection area with the six picture buttons.
    Frame1 = new QGroupBox(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 3360, 1080, 4935, 4455);
    setTextColor(Frame1, blue);
    Frame1->setMouseTracking(true);
    Frame1->installEventFilter(this);

    // Running indices into Shape1 and Shape2 across all six buttons; rails are named from
    // Shape2_10 up.
    int carriage = 0;
    int rail = 0;
    QWidget* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        const ButtonDesign& d = buttonDesigns()[static_cast<size_t>(i)];
        auto* button = new StartPicButton(i, QLatin1String(d.tag), Frame1);
        placeTwips(button, d.pos.left, d.pos.top, d.pos.width, d.pos.height);
        button->onMouseMove = [this](int index) { PicButton_MouseMove(index); };
        button->onClick = [this](int index) { PicButton_Click(index); };
        // Rails are created before carriages in each button, so the carriages are later siblings
        // and are drawn over the rails.
        for (int top : d.railTops) {
            auto* shape = new StartShape(button);
            shape->setObjectName(QStringLiteral("Shape2_%1").arg(rail + 10));
            placeTwips(shape, kRailLeft, top, kRailWidth, kRailHeight);
            Shape2[static_cast<size_t>(rail++)] = shape;
        }
        for (const Rect& r : d.carriages) {
            auto* shape = new StartShape(button);
            shape->setObjectName(QStringLiteral("Shape1_%1").arg(carriage));
            placeTwips(shape, r.left, r.top, r.width, r.height);
            Shape1[static_cast<size_t>(carriage++)] = shape;
        }
        PicButton[static_cast<size_t>(i)] = button;
        // Tab order follows the index: the left column top to bottom, then the right column.
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }

    // Toolbar at the right edge, buttons one below the other.
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(32, 32));
    placeTwips(Toolbar1, 8355, 0, 540, 5640);
    const std::vector<QAction*> buttons =
        addToolButtons(*Toolbar1, kToolDesign, [this](const QString& key) { Toolbar1_ButtonClick(key); });
    // Assumes m_buttons has room for every action addToolButtons returns.
    std::copy(buttons.begin(), buttons.end(), m_buttons.begin());
}

// The global qualifier calls the free function of the same name rather than this member.
QAction* FrmStart::toolbarButton(const QString& key) const { return ::toolbarButton(*Toolbar1, key); }

// Start-up on every load: edition and settings from the database, layout,
// design size, then the splash window goes.
void FrmStart::formLoad()
{
    // Set first: every text and colour in sSetLayout is looked up by gintEdition.
    gintEdition = fintCallEdition();
    sSetLayout();
    // The size after layout, in twips, becomes the design size that resizeEvent restores.
    msngFormWidth = static_cast<float>(platform::pxToTwips(width()));
    msngFormHeight = static_cast<float>(platform::pxToTwips(height()));
    unloadSplash();
}

void FrmStart::sSetLayout()
{
    // One try block: the first failure skips the rest, so later texts, toolbar pictures or shape
    // colours may stay unset.
    try {
        sSetField();
        gsngSiko = platform::cSng(gfstrSettings(QStringLiteral("StdSiko"), true));

        setWindowTitle(windowCaption(100));
        LabInfo->setText(labelText(gfstrPutReturn(gfstrSetText(gintEdition, 240))));
        Frame1->setTitle(platform::loadResString(241));
        LabMail->setText(gfstrSetText(gintEdition, 598));
        // The links have no design size, so they are sized to their text each time it is set.
        LabMail->adjustSize();
        LabWeb->setText(gfstrSetText(gintEdition, 599));
        LabWeb->adjustSize();
        layoutHeaderBand(*this, m_band, platform::loadResString(200));
        setToolTips(*Toolbar1, kToolDesign);
        // The image list built for the toolbar is kept in ImlToolb.
        ImlToolb = setToolPictures(*Toolbar1, kToolDesign);

        const QColor carriage = platform::vbColor(gflngSetColor(gintEdition, 700));
        for (StartShape* s : Shape1)
            s->setFillColor(carriage);
        const QColor railColor = platform::vbColor(gflngSetColor(gintEdition, 701));
        for (StartShape* s : Shape2)
            s->setFillColor(railColor);
    } catch (const std::exception& e) {
        platform::msgBox(errorText(e), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
}

// The design size comes back after any resize; minimising is allowed.
void FrmStart::resizeEvent(QResizeEvent* event)
{
    platform::Form::resizeEvent(event);
    // While no design size is recorded (zero or less) or the window is minimised, any size is
    // accepted.
    if (isMinimized() || msngFormWidth <= 0.0f || msngFormHeight <= 0.0f)
        return;
    const int w = twipsToPx(msngFormWidth);
    const int h = twipsToPx(msngFormHeight);
    // The resize sends another resizeEvent, which then finds the sizes equal and stops.
    if (height() != h || width() != w)
        resize(w, h);
}

void FrmStart::PicButton_Click(int index)
{
    StartPicButton* button = PicButton.at(static_cast<size_t>(index));
    // The box frame marks the chosen button until the next hover resets all frames.
    button->setFrameShape(QFrame::Box);
    const QString tag = button->Tag;

    // A Tag that names none of the six arrangements opens no screen.
    if (startHoverTextId(tag) == 0) {
        // An unknown tag shows the tag with " ?" and then closes the start screen.
        platform::msgBox(tag + QStringLiteral(" ?"), platform::vbOKOnly);
        unload();
        return;
    }
    // The second argument is true only for PicEKaEDS.
    sSetTblAnzBez(true, tag == QLatin1String("PicEKaEDS"), true);

    // The start screen goes once the arrangement's screen is up. While a
    // screen is not part of the program yet, the router only says so and
    // the start screen stays for another choice.
    const std::vector<platform::Form*> before = platform::loadedForms();
    showArrangementScreen(tag);
    bool shown = false;
    for (platform::Form* f : platform::loadedForms())
        if (f != this && std::find(before.begin(), before.end(), f) == before.end() && !f->isUnloading())
            shown = true;
    if (shown)
        unload();
}

void FrmStart::PicButton_MouseMove(int index)
{
    const QColor white = platform::vbColor(platform::kVbWhite);
    // Every move resets all six buttons to white and no frame before the hovered one turns yellow.
    for (StartPicButton* b : PicButton) {
        b->setBackColor(white);
        b->setFrameShape(QFrame::NoFrame);
    }
    StartPicButton* hovered = PicButton.at(static_cast<size_t>(index));
    hovered->setBackColor(platform::vbColor(platform::kVbYellow));

    imgInfoBild->clear();
    // With the picture cleared, LabInfo reaches down to the picture's bottom; only PicEKaEDS
    // shortens it again to the picture's top and shows picture 152.
    LabInfo->resize(LabInfo->width(), imgInfoBild->y() + imgInfoBild->height());

    const int textId = startHoverTextId(hovered->Tag);
    if (textId == 0) {
        // Reached when a button's tag has no hover text.
        platform::msgBox(QStringLiteral("LabInfo.Caption ?"), platform::vbOKOnly);
        return;
    }
    try {
        LabInfo->setText(labelText(platform::loadResString(textId)));
        if (hovered->Tag == QLatin1String("PicEKaEDS")) {
            LabInfo->resize(LabInfo->width(), imgInfoBild->y());
            imgInfoBild->setPixmap(platform::loadResPicture(152));
        }
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical);
    }
}

// Brings back the address text that sSetLayout shows, and no picture.
void FrmStart::showAddress()
{
    imgInfoBild->clear();
    LabInfo->setText(labelText(gfstrPutReturn(gfstrSetText(gintEdition, 240))));
}

// Leaving the buttons for the information frame clears every highlight, the info text and the link
// underlines.
void FrmStart::Frame2_MouseMove()
{
    const QColor white = platform::vbColor(platform::kVbWhite);
    for (StartPicButton* b : PicButton) {
        b->setBackColor(white);
        b->setFrameShape(QFrame::NoFrame);
    }
    showAddress();
    setLinkUnderlined(LabMail, false);
    setLinkUnderlined(LabWeb, false);
}

// Moving between buttons in Frame1 brings back the address text but keeps the last highlight.
void FrmStart::Frame1_MouseMove() { showAddress(); }

void FrmStart::Label1_MouseMove()
{
    setLinkUnderlined(LabMail, false);
    setLinkUnderlined(LabWeb, false);
}

void FrmStart::setLinkUnderlined(QLabel* link, bool on)
{
    QFont f = link->font();
    // Nothing happens when the state is unchanged, so repeated moves do not refit the label.
    if (f.underline() == on)
        return;
    f.setUnderline(on);
    link->setFont(f);
    link->adjustSize();
}

void FrmStart::LabMail_MouseMove() { setLinkUnderlined(LabMail, true); }

void FrmStart::LabWeb_MouseMove() { setLinkUnderlined(LabWeb, true); }

// The address is text 598, the same one LabMail shows.
void FrmStart::LabMail_Click()
{
    gflngOpenLink(QStringLiteral("mailto:") + gfstrSetText(gintEdition, 598));
}

void FrmStart::LabWeb_Click()
{
    gflngOpenLink(QStringLiteral("http://") + gfstrSetText(gintEdition, 599));
}

// Keys are the names in kToolDesign; any other key does nothing.
void FrmStart::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Inhalt")) {
        gsubHelp();
    } else if (key == QLatin1String("Info")) {
        showAboutBox();
    } else if (key == QLatin1String("Sonder")) {
        showBusyWindow();
        showSpecialSeriesScreen();
    } else if (key == QLatin1String("Exit")) {
        unload();
    }
}

bool FrmStart::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove) {
        if (watched == Frame2)
            Frame2_MouseMove();
        else if (watched == Frame1)
            Frame1_MouseMove();
        else if (watched == Label1)
            Label1_MouseMove();
        else if (watched == LabMail)
            LabMail_MouseMove();
        else if (watched == LabWeb)
            LabWeb_MouseMove();
        // A label's mouse move is its own: the frame beneath does not see it.
        if (watched == Label1 || watched == LabMail || watched == LabWeb)
            return true;
    } else if (type == QEvent::MouseButtonPress && (watched == LabMail || watched == LabWeb)) {
        // Any press on a link is eaten; only a left press arms the click.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressedLink = static_cast<QLabel*>(watched);
        return true;
    } else if (type == QEvent::MouseButtonRelease && (watched == LabMail || watched == LabWeb)) {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* link = static_cast<QLabel*>(watched);
        // A click needs the press and the release on the same link, both with the left button, and
        // the release inside the link.
        const bool click = m_pressedLink == link && me->button() == Qt::LeftButton
            && link->rect().contains(me->position().toPoint());
        m_pressedLink = nullptr;
        if (click) {
            if (link == LabMail)
                LabMail_Click();
            else
                LabWeb_Click();
        }
        return true;
    }
    // Every other event on the watched widgets goes to the base class.
    return platform::Form::eventFilter(watched, event);
}
