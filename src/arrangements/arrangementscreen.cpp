/*
 * ArrangementScreen is a single window class that serves every Arrangement, built from
 * screenDesign(arrangement) and arrangementInfo(arrangement). The constructor creates the header
 * band, the toolbar, the menus, a frame holding the drawing widgets, the load grid and a hidden
 * calculate button. formLoad then applies the resource texts, pictures and edition colours and
 * freezes the window at its design size. Mouse events on the frame and the direction labels reach
 * the handlers through eventFilter, and every handler runs inside guarded, which turns a VbError
 * into a message box. CmdBerechnen_Click reads the grid rows, runs calculateLoads, keeps the
 * results in msngLoads and fills the series menu. sShowSerieLoads shows one result, and Next goes
 * on to the evaluation only after a calculation has completed.
 */
#include "arrangements/arrangementscreen.h"
#include "platform/widgetutil.h"
#include "shell/headerband.h"
#include "shell/toolbar.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>

#include <algorithm>
#include <optional>

#include "arrangements/controlarray.h"
#include "arrangements/drawing.h"
#include "arrangements/screendesign.h"
#include "arrangements/keyfilters.h"
#include "arrangements/screendesign.h"
#include "arrangements/cassette/loaddialog.h"
#include "platform/flexgrid.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/modweb.h"
#include "shell/screens.h"
#include "shell/settings.h"

using platform::twipsToPx;
using platform::VbError;

namespace {

QRect twipsRect(double x, double y, double w, double h)
{
    // Each value is converted on its own, so the width is rounded separately from x rather than
    // taken from the rounded right edge.
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h));
}

QRect twipsRect(const TwipsRect& r)
{
    return twipsRect(r.x, r.y, r.w, r.h);
}

} // namespace

// ------------------------------------------------------------------ construction

QString ArrangementScreen::formName(Arrangement arrangement)
{
    // Static, so the constructor can name the base Form before m_arrangement is set.
    return arrangementInfo(arrangement).formName;
}

const ArrangementInfo& ArrangementScreen::info() const { return arrangementInfo(m_arrangement); }

ArrangementScreen::ArrangementScreen(Arrangement arrangement, QWidget* parent)
    : platform::Form(formName(arrangement), parent)
    , m_arrangement(arrangement)
{
    // The window has a fixed size (see formLoad and resizeEvent), so maximizing is turned off.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    const ScreenDesign& design = screenDesign(arrangement);
    auto* central = new QWidget(this);
    central->setFixedSize(twipsToPx(design.clientWidth), twipsToPx(design.clientHeight));
    setCentralWidget(central);

    buildHeader(central);
    buildToolbar();
    buildMenus();

    m_frame1 = new QFrame(central);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    // A frame without a border is filled with the same colour that Frame1_MouseMove gives the
    // direction labels.
    m_frame1->setFrameShape(design.frameBorder ? QFrame::StyledPanel : QFrame::NoFrame);
    m_frame1->setGeometry(twipsRect(design.frame));
    if (!design.frameBorder) {
        m_frame1->setAutoFillBackground(true);
        QPalette pal = m_frame1->palette();
        pal.setColor(QPalette::Window, platform::vbColor(platform::kVbSysHighlightText));
        m_frame1->setPalette(pal);
    }
    // Mouse tracking delivers moves without a pressed button; the filter sends them to
    // Frame1_MouseMove, which clears the highlights.
    m_frame1->setMouseTracking(true);
    m_frame1->installEventFilter(this);
    buildDrawing();
    buildGrid(central);

    // The One screen gives the button the accelerator Alt+B, and the other screens Alt+R.
    m_cmdBerechnen = new QPushButton(
        m_arrangement == Arrangement::One ? QStringLiteral("&Berechnen") : QStringLiteral("Be&rechnen"),
        central);
    m_cmdBerechnen->setObjectName(QStringLiteral("CmdBerechnen"));
    // The default button answers Enter; it stays hidden and is also clicked by the toolbar key
    // "Berechnen" and by Next.
    m_cmdBerechnen->setDefault(true);
    m_cmdBerechnen->hide();
    connect(m_cmdBerechnen, &QPushButton::clicked, this, [this] { guarded([this] { CmdBerechnen_Click(); }); });

    // Hidden holder of the menu item pictures.
    m_fraMnu = new QFrame(central);
    m_fraMnu->setObjectName(QStringLiteral("FraMnu"));
    m_fraMnu->hide();
    // Six picture holders exist; sSetLayout loads pictures into the first four.
    for (int i = 0; i < 6; ++i) {
        m_imMenue[static_cast<size_t>(i)] = new QLabel(m_fraMnu);
        setArrayElement(m_imMenue[static_cast<size_t>(i)], QStringLiteral("imMenue"), i);
    }
}

void ArrangementScreen::buildHeader(QWidget* central)
{
    m_band = buildHeaderBand(central, screenDesign(m_arrangement).header);
}

void ArrangementScreen::buildToolbar()
{
    m_toolbar1 = new QToolBar(this);
    m_toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar1->setMovable(false);
    m_toolbar1->setFloatable(false);
    m_toolbar1->setIconSize(QSize(32, 32));
    m_toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    const ScreenDesign& design = screenDesign(m_arrangement);
    // A toolbar docked on the right is laid out vertically.
    if (design.toolbarArea == Qt::RightToolBarArea)
        m_toolbar1->setOrientation(Qt::Vertical);
    addToolBar(design.toolbarArea, m_toolbar1);
    addToolButtons(*m_toolbar1, design.tools,
        [this](const QString& key) { guarded([this, key] { Toolbar1_ButtonClick(key); }); });
}

void ArrangementScreen::buildMenus()
{
    QMenuBar* bar = menuBar();
    m_menuDatei = bar->addMenu(QStringLiteral("&Datei"));
    m_menuDatei->setObjectName(QStringLiteral("MenüDatei"));
    // Adds a named action whose handler, a member function, runs inside guarded.
    const auto item = [this](QMenu* menu, const QString& name, const QString& caption, void (ArrangementScreen::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return a;
    };
    item(m_menuDatei, QStringLiteral("MenüWeiter"), QStringLiteral("&Weiter"), &ArrangementScreen::MenüWeiter_Click);
    item(m_menuDatei, QStringLiteral("MenüZurück"), QStringLiteral("&Zurück"), &ArrangementScreen::MenüZurück_Click);
    m_menuDatei->addSeparator()->setObjectName(QStringLiteral("MenüStrich"));
    // Exit ends the program at once.
    QAction* exitAction = m_menuDatei->addAction(QStringLiteral("&Beenden"));
    exitAction->setObjectName(QStringLiteral("MenüBeenden"));
    // Unlike the other items, Exit is not wrapped in guarded.
    connect(exitAction, &QAction::triggered, this, [this] { MenüBeenden_Click(); });

    m_menuOptionen = bar->addMenu(QStringLiteral("&Belastungen"));
    m_menuOptionen->setObjectName(QStringLiteral("MenüOptionen"));
    // The loads menu stays hidden until a calculation completes, and CmdBerechnen_Click makes it
    // visible.
    m_menuOptionen->menuAction()->setVisible(false);
    // Its entries are an indexed array that gsubFillSerieMenu fills with one entry per result.
    m_mnuSerie.create(m_menuOptionen, QStringLiteral("mnuSerie"), QStringLiteral("#"),
        [this](int index) { guarded([this, index] { mnuSerie_Click(index); }); });

    m_menuHilfe = bar->addMenu(QStringLiteral("&?"));
    m_menuHilfe->setObjectName(screenDesign(m_arrangement).helpMenuName);
    item(m_menuHilfe, QStringLiteral("MenüInhalt"), QStringLiteral("&Inhalt"), &ArrangementScreen::MenüInhalt_Click);
}

void ArrangementScreen::buildDrawing()
{
    const ScreenDesign& design = screenDesign(m_arrangement);
    const DrawingPlan& plan = design.plan;
    const auto rectOf = [](const TwipsRect& r) { return QRectF(r.x, r.y, r.w, r.h); };

    // Centre lines of the two views: Line1, Line2 (left), Line7, Line8 (right).
    for (size_t i = 0; i < plan.axes.size(); ++i) {
        m_axes[i] = new LineWidget(LineStyle::Axis, plan.axes[i].from, plan.axes[i].to, m_frame1);
        m_axes[i]->setObjectName(plan.axes[i].name);
    }

    // The shape2 rectangles are created first, so the shape1 rectangles, created later, lie above
    // them; both colours are replaced by edition colours in sSetLayout.
    for (size_t i = 0; i < plan.shape2.size(); ++i) {
        auto* s = new ShapeWidget(ShapeWidget::Kind::Rectangle, rectOf(plan.shape2[i]), m_frame1);
        setArrayElement(s, QStringLiteral("Shape2"), static_cast<int>(i));
        s->setBackColor(0xFFC0C0);
        m_shape2.push_back(s);
    }
    for (size_t i = 0; i < plan.shape1.size(); ++i) {
        auto* s = new ShapeWidget(ShapeWidget::Kind::Rectangle, rectOf(plan.shape1[i]), m_frame1);
        setArrayElement(s, QStringLiteral("Shape1"), static_cast<int>(i));
        s->setBackColor(0xFF0000);
        m_shape1.push_back(s);
    }
    for (const DimensionLine& l : plan.linAbst) {
        auto* w = new LineWidget(l.style, l.from, l.to, m_frame1);
        // Stored under the plan's own index, not its position in the list.
        setArrayElement(w, QStringLiteral("LinAbst"), l.index);
        m_linAbst[l.index] = w;
    }
    for (size_t i = 0; i < plan.markers.size(); ++i) {
        const QPointF c = plan.markers[i];
        const double size = plan.markerSize;
        // Each marker is a square of side markerSize centred on its plan point.
        auto* s = new ShapeWidget(
            plan.markerShape == MarkerShape::Square ? ShapeWidget::Kind::FilledSquare : ShapeWidget::Kind::Circle,
            QRectF(c.x() - size / 2, c.y() - size / 2, size, size), m_frame1);
        setArrayElement(s, QStringLiteral("ShpMaxBel"), static_cast<int>(i));
        s->setFillColor(0xFF0000);
        m_shpMaxBel.push_back(s);
    }
    for (const LabelPlace& p : plan.labFo) {
        auto* l = new QLabel(m_frame1);
        // Keyed by the plan's index: labFo(k) returns nullptr for a missing index, and its callers
        // check for that.
        setArrayElement(l, QStringLiteral("LabFo"), p.index);
        l->setGeometry(twipsRect(p.rect.x, p.rect.y, p.rect.w, p.rect.h));
        l->setAlignment(p.align);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        if (design.blueTexts)
            l->setStyleSheet(QStringLiteral("color: #0000ff"));
        m_labFo[p.index] = l;
    }
    for (const auto& [text, r] : plan.symbols) {
        auto* l = new QLabel(text, m_frame1);
        // The symbol labels all share the one name LabSymbol and are not array elements.
        l->setObjectName(QStringLiteral("LabSymbol"));
        l->setGeometry(twipsRect(r.x, r.y, r.w, r.h));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    const auto box = [this, &design](const TwipsRect& r, const QString& name) {
        auto* e = new QLineEdit(m_frame1);
        e->setObjectName(name);
        e->setGeometry(twipsRect(r.x, r.y, r.w, r.h));
        // Entry is limited to 10 characters.
        e->setMaxLength(10);
        e->setAlignment(Qt::AlignCenter);
        if (design.tooltipColouredBoxes) {
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, platform::vbColor(platform::kVbSysTooltip));
            e->setPalette(pal);
        }
        return e;
    };
    // One key filter serves both distance boxes; distanceBoxKey decides which characters are
    // accepted.
    m_distanceFilter = new ZeroKeyFilter([](QObject*, QChar c) { return distanceBoxKey(c); }, {}, this);
    // A box exists only when the plan places it and the arrangement uses that distance; otherwise
    // the pointer stays null and the calculation is given an empty text.
    if (plan.tbM && info().hasM) {
        m_tbM = box(*plan.tbM, QStringLiteral("Tb_m"));
        m_tbM->installEventFilter(m_distanceFilter);
    }
    if (plan.tbN && info().hasN) {
        m_tbN = box(*plan.tbN, QStringLiteral("Tb_n"));
        m_tbN->installEventFilter(m_distanceFilter);
    }

    const std::array<DirectionPlace, 8>& places = plan.directions;
    for (size_t i = 0; i < places.size(); ++i) {
        const DirectionPlace& p = places[i];
        // Arrow i and label i belong to the same direction; hovering the label shows the arrow.
        auto* arrow = new ArrowWidget(p.arrowFrom, p.arrowTo, m_frame1);
        setArrayElement(arrow, QStringLiteral("Pfeil"), static_cast<int>(i));
        m_pfeil[i] = arrow;

        auto* l = new QLabel(p.caption, m_frame1);
        setArrayElement(l, QStringLiteral("LabKoordinaten"), static_cast<int>(i));
        l->setGeometry(twipsRect(p.label.x, p.label.y, p.label.w, p.label.h));
        l->setAlignment(Qt::AlignCenter);
        // A positive point size gives a bold label without a box, and otherwise the label gets a
        // box frame.
        if (design.directionPointSize > 0) {
            QFont f = l->font();
            f.setPointSizeF(design.directionPointSize);
            f.setBold(true);
            l->setFont(f);
        } else {
            l->setFrameShape(QFrame::Box);
        }
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, platform::vbColor(platform::kVbSysHighlightText));
        if (design.blueTexts)
            pal.setColor(QPalette::WindowText, platform::vbColor(platform::kVbBlue));
        l->setPalette(pal);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        // Moves and presses on the label reach eventFilter, which finds its index.
        l->installEventFilter(this);
        m_labKoordinaten[i] = l;
    }
    // Label 0's tag is where LabKoordinaten_MouseDown stores the clicked direction's caption
    // before it opens the input dialog.
    m_labKoordinaten[0]->setProperty(kTagProperty, QString());
}

void ArrangementScreen::buildGrid(QWidget* central)
{
    m_grid = new platform::FlexGrid(central);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setGeometry(twipsRect(screenDesign(m_arrangement).grid));
    m_grid->setFont(font());
    m_grid->setCols(5);
    // A header row and one row, with column 0 fixed; the loop below centres the fixed alignment of
    // columns 1..4 as well.
    m_grid->setRows(2);
    m_grid->setFixedCols(1);
    m_grid->setFixedAlignment(0, platform::FlexGrid::AlignCenterCenter);
    for (int c = 1; c < 5; ++c)
        m_grid->setFixedAlignment(c, platform::FlexGrid::AlignCenterCenter);
    m_grid->viewport()->setCursor(Qt::PointingHandCursor);
    // The pointing cursor is set on the fixed column's own view as well as on the grid's.
    m_grid->fixedColumnView()->viewport()->setCursor(Qt::PointingHandCursor);
    connect(m_grid, &platform::FlexGrid::mouseMoved, this,
        [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF) { guarded([this] { MSFlexGrid1_MouseMove(); }); });
    connect(m_grid, &platform::FlexGrid::mousePressed, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF twips) {
            // Only the x position in twips is passed, for the 250-twip zone that
            // MSFlexGrid1_MouseDown checks.
            guarded([this, button, twips] { MSFlexGrid1_MouseDown(button, twips.x()); });
        });
}

template <class F>
void ArrangementScreen::guarded(F&& handler)
{
    // Only VbError is caught and shown; any other exception passes through.
    try {
        handler();
    } catch (const VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical);
    }
}

// ------------------------------------------------------------------ controls

QLabel* ArrangementScreen::labKoordinaten(int index) const
{
    // Indexes outside 0..7 give nullptr.
    return index >= 0 && index < 8 ? m_labKoordinaten[static_cast<size_t>(index)] : nullptr;
}

ArrowWidget* ArrangementScreen::pfeil(int index) const
{
    return index >= 0 && index < 8 ? m_pfeil[static_cast<size_t>(index)] : nullptr;
}

QLabel* ArrangementScreen::labFo(int index) const
{
    const auto it = m_labFo.find(index);
    return it != m_labFo.end() ? it->second : nullptr;
}

ShapeWidget* ArrangementScreen::shpMaxBel(int index) const
{
    return index >= 0 && index < static_cast<int>(m_shpMaxBel.size())
        ? m_shpMaxBel[static_cast<size_t>(index)]
        : nullptr;
}

QAction* ArrangementScreen::toolbarButton(const QString& key) const { return ::toolbarButton(*m_toolbar1, key); }

QAction* ArrangementScreen::menuAction(const QString& name) const
{
    return findChild<QAction*>(name);
}

QPixmap ArrangementScreen::markerPicture(int id)
{
    // Pictures are cached by id; a failed load is cached as a null pixmap and is not tried again.
    auto it = m_markerPictures.find(id);
    if (it == m_markerPictures.end()) {
        QPixmap pm;
        try {
            pm = platform::loadResPicture(id);
        } catch (const VbError&) {
            // Without the picture the marker stays invisible; the grid works as before.
        }
        it = m_markerPictures.emplace(id, pm).first;
    }
    return it->second;
}

// ------------------------------------------------------------------ load, layout, size

void ArrangementScreen::formLoad()
{
    // Texts and pictures are set first so that sizeHint measures the finished window.
    sSetLayout();
    // The design size: the drawing and grid below the menu bar and the toolbar
    // with its pictures. The frame can be dragged, but the size comes back.
    if (layout())
        layout()->activate();
    // Minimum and maximum are both set to the design size, which fixes the window's size.
    m_designSize = sizeHint();
    resize(m_designSize);
    setMinimumSize(m_designSize);
    setMaximumSize(m_designSize);
    platform::centreWindow(*this);
}

void ArrangementScreen::sSetLayout()
{
    // A single try block: the first VbError skips every later step and shows a message titled
    // "sSetLayout!".
    try {
        // Caption: text 100, a blank, the major version and the minor version letter.
        setWindowTitle(windowCaption(100));

        for (QLabel* l : m_labKoordinaten)
            l->setToolTip(platform::loadResString(409));
        if (m_tbM)
            m_tbM->setToolTip(platform::loadResString(info().mTooltip));
        if (m_tbN)
            m_tbN->setToolTip(platform::loadResString(info().nTooltip));

        m_menuDatei->setTitle(platform::loadResString(500));
        menuAction(QStringLiteral("MenüWeiter"))->setText(platform::loadResString(520));
        menuAction(QStringLiteral("MenüZurück"))->setText(platform::loadResString(501));
        menuAction(QStringLiteral("MenüBeenden"))->setText(platform::loadResString(504));
        m_menuOptionen->setTitle(platform::loadResString(521));
        menuAction(QStringLiteral("MenüInhalt"))->setText(platform::loadResString(509));

        // Resource pictures for the four menu item holders.
        const int menuPictures[] = {210, 209, 211, 212};
        for (size_t i = 0; i < 4; ++i)
            m_imMenue[i]->setPixmap(platform::loadResPicture(menuPictures[i]));
        // Positions 0, 1 and 3 skip position 2, which in the file menu is the separator.
        gsubSetMenuBitmaps(*this, 0, {0, 1, 3},
            {m_imMenue[0]->pixmap(), m_imMenue[1]->pixmap(), m_imMenue[2]->pixmap()});
        gsubSetMenuBitmaps(*this, 1, {0}, {m_imMenue[3]->pixmap()});

        // The heading's two lines are parted by a carriage return.
        layoutHeaderBand(*this, m_band,
            platform::loadResString(101) + QChar('\r') + platform::loadResString(info().titleText));
        // Runs after layoutHeaderBand because it measures the heading's final text.
        fitHeading();
        const ScreenDesign& design = screenDesign(m_arrangement);
        setToolTips(*m_toolbar1, design.tools);
        setToolPictures(*m_toolbar1, design.tools);

        m_grid->setCols(5);
        // Column headers come from resource texts 515..519.
        for (int c = 0; c < 5; ++c)
            m_grid->setTextMatrix(0, c, platform::loadResString(515 + c));
        gsubFitColumns(*this, *m_grid, false);

        // Codes 700 and 701 give the edition's colours for the carriages and the rails, replacing
        // the constructor's colours.
        const int32_t cassettes = gflngSetColor(gintEdition, 700);
        const int32_t rails = gflngSetColor(gintEdition, 701);
        for (ShapeWidget* s : m_shape1)
            s->setBackColor(cassettes);
        for (ShapeWidget* s : m_shape2)
            s->setBackColor(rails);
        const int32_t idle = gflngSetColor(gintEdition, info().idleMarkerColor);
        for (ShapeWidget* s : m_shpMaxBel)
            s->setFillColor(idle);
    } catch (const VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
}

void ArrangementScreen::fitHeading()
{
    // The heading takes the room between the logo and the picture on the
    // right; a line that would run under the picture gets a smaller font.
    QLabel* heading = m_band.LabUebSchr;
    // The room runs from the heading's left edge to the picture's left edge.
    const int room = m_band.Image1->x() - heading->x();
    QFont f = heading->font();
    const QStringList lines = heading->text().split(QChar('\n'));
    const auto widest = [&lines](const QFont& font) {
        int w = 0;
        for (const QString& line : lines)
            w = std::max(w, QFontMetrics(font).horizontalAdvance(line));
        return w;
    };
    // A heading that already fits keeps its font unchanged.
    if (widest(f) <= room)
        return;
    // Shrinks in steps of 0.5 points while the size is above 7, so it can end just below 7: 8.2
    // becomes 7.7, then 7.2, then 6.7.
    while (widest(f) > room && f.pointSizeF() > 7.0)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    heading->setFont(f);
    if (m_band.headingSizesItself)
        heading->adjustSize();
}

void ArrangementScreen::resizeEvent(QResizeEvent* event)
{
    platform::Form::resizeEvent(event);
    // Before formLoad the design size is invalid, so no resize happens; after it, any other size
    // is undone unless the window is minimized.
    if (m_designSize.isValid() && !isMinimized() && event->size() != m_designSize)
        resize(m_designSize);
}

// ------------------------------------------------------------------ mouse

bool ArrangementScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only mouse moves and presses are handled here; every other event goes to the base class.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress)
        return platform::Form::eventFilter(watched, event);
    if (watched == m_frame1) {
        if (type == QEvent::MouseMove)
            guarded([this] { Frame1_MouseMove(); });
        // Returns false, so the frame still receives its own mouse events.
        return false;
    }
    for (size_t i = 0; i < m_labKoordinaten.size(); ++i) {
        if (watched != m_labKoordinaten[i])
            continue;
        const int index = static_cast<int>(i);
        if (type == QEvent::MouseMove)
            guarded([this, index] { LabKoordinaten_MouseMove(index); });
        else
            guarded([this, index] { LabKoordinaten_MouseDown(index); });
        // Returns true: the label's event is consumed here.
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void ArrangementScreen::Frame1_MouseMove()
{
    // Resets all eight labels to the unhighlighted colour, hides their arrows and removes the
    // grid's row mark.
    for (size_t i = 0; i < m_labKoordinaten.size(); ++i) {
        QPalette pal = m_labKoordinaten[i]->palette();
        pal.setColor(QPalette::Window, platform::vbColor(platform::kVbSysHighlightText));
        m_labKoordinaten[i]->setPalette(pal);
        m_pfeil[i]->hide();
    }
    gsubClearRowMark(*m_grid);
}

void ArrangementScreen::LabKoordinaten_MouseMove(int index)
{
    // Callers pass only indexes 0..7 from eventFilter; other indexes give nullptr.
    QLabel* l = labKoordinaten(index);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, platform::vbColor(platform::kVbYellow));
    l->setPalette(pal);
    m_pfeil[static_cast<size_t>(index)]->show();
}

void ArrangementScreen::LabKoordinaten_MouseDown(int index)
{
    m_labKoordinaten[0]->setProperty(kTagProperty, labKoordinaten(index)->text());
    auto* dialog = new DialogEingabe();
    dialog->showForm(true);
}

void ArrangementScreen::MSFlexGrid1_MouseMove()
{
    // Rows are not marked for the header or when the grid has at most two rows.
    if (m_grid->mouseRow() < 1 || m_grid->rows() <= 2)
        return;
    // Redrawing is off while the mark moves, so the clear and the new picture appear together.
    m_grid->setRedraw(false);
    gsubClearRowMark(*m_grid);
    m_grid->setRow(m_grid->mouseRow());
    // The grid's tag holds the number of the marked row.
    m_grid->setTag(QString::number(m_grid->row()));
    m_grid->setCol(0);
    m_grid->setCellPicture(markerPicture(207));
    m_grid->setRedraw(true);
}

void ArrangementScreen::MSFlexGrid1_MouseDown(Qt::MouseButton button, double xTwips)
{
    // Only a left click in column 0 within its first 250 twips, on a data row of a grid with more
    // than two rows, offers to delete.
    if (m_grid->mouseCol() != 0 || m_grid->mouseRow() < 1 || m_grid->rows() <= 2
        || button != Qt::LeftButton || xTwips < 0.0 || xTwips >= 250.0)
        return;
    m_grid->setRow(m_grid->mouseRow());
    m_grid->setCol(0);
    m_grid->setCellPicture(markerPicture(208));
    // No is the default answer; only Yes removes the row and clears the row tag.
    const int answer = platform::msgBox(platform::loadResString(317),
        platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, platform::loadResString(318));
    if (answer == platform::vbYes) {
        m_grid->removeItem(m_grid->row());
        m_grid->setTag(QString());
    }
}

// ------------------------------------------------------------------ menus and toolbar

void ArrangementScreen::mnuSerie_Click(int index)
{
    // Every entry is unchecked first, so the toggle that follows always leaves the clicked entry
    // checked.
    for (int i = m_mnuSerie.lbound(); i <= m_mnuSerie.ubound(); ++i)
        m_mnuSerie[i]->setChecked(false);
    m_mnuSerie[index]->setChecked(!m_mnuSerie[index]->isChecked());
    sShowSerieLoads(index);
}

void ArrangementScreen::Toolbar1_ButtonClick(const QString& key)
{
    // Unknown keys do nothing.
    if (key == QStringLiteral("Inhalt"))
        gsubHelp();
    else if (key == QStringLiteral("Zurück"))
        MenüZurück_Click();
    else if (key == QStringLiteral("Berechnen"))
        m_cmdBerechnen->click();
    else if (key == QStringLiteral("Weiter"))
        MenüWeiter_Click();
}

void ArrangementScreen::MenüInhalt_Click() { gsubHelp(); }

void ArrangementScreen::MenüBeenden_Click() { platform::endProgram(0); }

void ArrangementScreen::MenüWeiter_Click()
{
    // click() runs CmdBerechnen_Click at once, inside guarded, so mblnCalcError is already up to
    // date on the next line.
    m_cmdBerechnen->click();
    if (mblnCalcError)
        return;
    // The arrangement's title in both languages, for the evaluation and its reports.
    gstrArrangement = {platform::loadResString(info().titleText),
        platform::loadResString(info().otherLanguageText)};
    gsubSetForce(*this);
    hide();
    showEvaluationScreen();
    // Without an evaluation screen to go on to, the user keeps this screen.
    bool other = false;
    for (platform::Form* f : platform::otherLoadedForms(this))
        if (f->isVisible())
            other = true;
    // The screen is shown again only while it is still loaded and not unloading.
    if (!other && isLoaded() && !isUnloading())
        show();
}

void ArrangementScreen::MenüZurück_Click()
{
    // Back clears both distances; formUnload clears them again and opens the start screen.
    gsngDistM = 0.0f;
    gsngDistN = 0.0f;
    unload();
}

void ArrangementScreen::formUnload()
{
    // Closing the window in any way but Exit goes back to a new start screen.
    gsngDistM = 0.0f;
    gsngDistN = 0.0f;
    showStartScreen();
}

// ------------------------------------------------------------------ calculation

void ArrangementScreen::CmdBerechnen_Click()
{
    // Only a calculation that reaches its end lets Next go on.
    mblnCalcError = true;
    // mblnCalcError stays true on every early return below.
    const ArrangementInfo& inf = info();
    const int32_t idle = gflngSetColor(gintEdition, inf.idleMarkerColor);
    for (ShapeWidget* s : m_shpMaxBel)
        s->setFillColor(idle);
    // Clears the four result labels starting at the arrangement's first label index.
    for (int k = inf.firstLabel; k < inf.firstLabel + 4; ++k)
        if (QLabel* l = labFo(k))
            l->clear();

    std::vector<LoadRow> rows;
    // Row 0 is the header; each data row gives five column texts.
    for (int r = 1; r < m_grid->rows(); ++r)
        rows.push_back(LoadRow{m_grid->textMatrix(r, 0), m_grid->textMatrix(r, 1), m_grid->textMatrix(r, 2),
            m_grid->textMatrix(r, 3), m_grid->textMatrix(r, 4)});

    // A missing box is passed as an empty text.
    const CalcRun run = calculateLoads(m_arrangement, m_tbM ? m_tbM->text() : QString(),
        m_tbN ? m_tbN->text() : QString(), rows);
    // The boxes show the whole millimetres the calculation took (a run that
    // failed before it got to a box leaves that box as it was).
    const bool failed = run.status == CalcRun::RuntimeError;
    if (m_tbM && !(failed && run.tbM.isEmpty()))
        platform::setBoxText(*m_tbM, run.tbM);
    if (m_tbN && !(failed && run.tbN.isEmpty()))
        platform::setBoxText(*m_tbN, run.tbN);

    if (run.status != CalcRun::Completed)
        return;  // an input check or an error stopped it: there is nothing new to go on with
    // Reached only by a completed run.
    mblnCalcError = false;
    msngLoads = run.loads;
    m_menuOptionen->menuAction()->setVisible(true);
    // The menu gets one entry per result caption.
    gsubFillSerieMenu(run.menuCaptions, m_mnuSerie, *this);
    if (msngLoads.empty())
        return;
    // The default display is result 4, or the last one when there are fewer.
    const int index = std::min<int>(3, static_cast<int>(msngLoads.size()) - 1);
    // The entry is checked only if the menu has that many entries.
    if (index <= m_mnuSerie.ubound())
        m_mnuSerie[index]->setChecked(true);
    sShowSerieLoads(index);
}

void ArrangementScreen::sShowSerieLoads(int index)
{
    // An invalid index throws a VbError, which guarded reports as a message.
    if (index < 0 || index >= static_cast<int>(msngLoads.size()))
        throw VbError::subscriptOutOfRange();
    const LoadDisplay d = showSerieLoads(m_arrangement, msngLoads[static_cast<size_t>(index)]);
    // Only labels 0..4 whose flag is set and that exist on this screen get new text and are
    // widened to fit it.
    for (int i = 0; i < 5; ++i)
        if (d.labelSet[static_cast<size_t>(i)])
            if (QLabel* l = labFo(i))
            {
                l->setText(d.labels[static_cast<size_t>(i)]);
                platform::widenToText(*l);
            }
    // Code 702 is the colour of the marked markers; flags beyond the number of markers are
    // ignored.
    const int32_t mark = gflngSetColor(gintEdition, 702);
    for (size_t k = 0; k < d.marked.size(); ++k)
        if (d.marked[k] && k < m_shpMaxBel.size())
            m_shpMaxBel[k]->setFillColor(mark);
}

ArrangementScreen* openArrangementScreen(Arrangement arrangement)
{
    auto* screen = new ArrangementScreen(arrangement);
    // Shown without waiting; the caller gets the screen.
    screen->showForm(false);
    return screen;
}
