#include "report/frmformular.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "arrangements/arrangementpicture.h"
#include "arrangements/keyfilters.h"
#include "platform/resources.h"
#include "platform/units.h"
#include "platform/widgetutil.h"
#include "shell/editionpictures.h"
#include "shell/globals.h"

using platform::placeTwips;
using platform::twipsToPx;

namespace report {

ReportCanvas::ReportCanvas(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void ReportCanvas::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPicture(0, 0, m_drawing);
}

DrawingImage::DrawingImage(QWidget* parent)
    : QWidget(parent)
{
}

void DrawingImage::paintEvent(QPaintEvent*)
{
    const QRect bounds = picture.boundingRect();
    if (bounds.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / static_cast<double>(bounds.width()), height() / static_cast<double>(bounds.height()));
    painter.translate(-bounds.topLeft());
    painter.drawPicture(0, 0, picture);
}

} // namespace report

namespace {

// The client area as designed: its width counts 8700 units.
constexpr double kClientWidthTwips = 9000;

// The arrangement window each drawing shows, by index.
const std::array<const char*, 6> kDrawingTags = {
    "FrmEKaEDSch", "FrmZKaEDSch", "FrmZKaZDSch", "FrmVKaZDSch", "FrmERoEESch", "FrmZRoEESch"};

// The logo block's caption lines: the maker's product areas and its certification.
const std::array<const char*, 4> kLogoCaptions = {
    "Holvek", "Aluminium-Rollenführungen", "Linearmodule · Teleskopschienen", "Zertifiziert nach DIN EN ISO 9001"};

} // namespace

FrmFormular::FrmFormular()
    : platform::Form(QStringLiteral("FrmFormular"))
{
    QWidget* client = makeClient();
    canvas = new report::ReportCanvas(client);
    canvas->setObjectName(QStringLiteral("canvas"));
    // The persistent drawing covers the whole designed window; a smaller
    // window shows part of it.
    canvas->setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kHeightTwips));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.0);
    canvas->setFont(arial);
    QPalette pal = canvas->palette();
    pal.setColor(QPalette::Window, platform::vbColor(0x80000005));
    canvas->setPalette(pal);

    Frame1 = new QFrame(canvas);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    placeTwips(Frame1, 6000, 3000, 2175, 1695);
    // Its back colour is the window's own: left unfilled, so the report's
    // lines under the frame's lower edge stay readable.
    for (size_t i = 0; i < ImgAnordnung.size(); ++i) {
        auto* img = new report::DrawingImage(Frame1);
        img->setObjectName(QStringLiteral("ImgAnordnung%1").arg(i));
        img->Tag = QString::fromLatin1(kDrawingTags[i]);
        img->picture = arrangementPicture(img->Tag);
        placeTwips(img, (2175 - kArrangementPictureWidth) / 2, (1695 - kArrangementPictureHeight) / 2,
            kArrangementPictureWidth, kArrangementPictureHeight);
        img->hide();
        ImgAnordnung[i] = img;
    }

    FraKunde = new QFrame(canvas);
    FraKunde->setObjectName(QStringLiteral("FraKunde"));
    FraKunde->setFrameShape(QFrame::NoFrame);
    placeTwips(FraKunde, 960, 1080, 4815, 1455);
    platform::setBackground(FraKunde, platform::vbColor(platform::kVbSysTooltip));
    FraKunde->hide();
    for (size_t i = 0; i < tbKunde.size(); ++i) {
        auto* box = new QLineEdit(FraKunde);
        box->setObjectName(QStringLiteral("tbKunde%1").arg(i));
        box->setFont(arial);
        box->setFrame(false);
        // The boxes show the frame's colour: the contact block stands out as the part to type in.
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, platform::vbColor(platform::kVbSysTooltip));
        box->setPalette(boxPalette);
        placeTwips(box, 0, 240.0 * static_cast<double>(i), 4815, 255);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this] { copyContactLines(); });
        tbKunde[i] = box;
    }
    // The contact lines take any text but control characters: pasted or
    // dropped text comes without its tabs and line breaks.
    auto* textFilter = new ZeroKeyFilter([](QObject*, QChar) { return KeyVerdict::Pass; }, {}, this);
    textFilter->takeDropsInto([](QObject*) { return true; });
    for (QLineEdit* box : tbKunde)
        box->installEventFilter(textFilter);

    Picture1 = new QLabel(canvas);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setScaledContents(true);
    placeTwips(Picture1, 5760, 120, 885, 1020);
    try {
        Picture1->setPixmap(platform::loadResPicture(151));
    } catch (const platform::VbError&) {
        // The block stays without its picture.
    }
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.5);
    for (size_t i = 0; i < kLogoCaptions.size(); ++i) {
        auto* caption = new QLabel(QString::fromUtf8(kLogoCaptions[i]), canvas);
        caption->setObjectName(QStringLiteral("LabLogo%1").arg(i));
        QFont f = small;
        f.setBold(i == 0);
        caption->setFont(f);
        caption->adjustSize();
        caption->move(twipsToPx(6720), twipsToPx(120 + 230 * static_cast<double>(i)));
    }

    resize(canvas->width(), twipsToPx(kHeightTwips));
}

QSize FrmFormular::sizeHint() const { return canvas->size(); }

int FrmFormular::clientWidthPx() const { return canvas->width(); }

int FrmFormular::unitsToPx(double x) const
{
    return static_cast<int>(std::lround(x * clientWidthPx() / kScaleWidth));
}

double FrmFormular::pxToUnits(int px) const { return px * kScaleWidth / clientWidthPx(); }

void FrmFormular::formLoad()
{
    // The first contact line decides: the shared lines, or the prompt alone.
    if (!gstrKunde[0].isEmpty()) {
        for (size_t i = 0; i < tbKunde.size(); ++i)
            tbKunde[i]->setText(gstrKunde[i]);
    } else {
        tbKunde[0]->setText(platform::loadResString(255));
    }
    // A missing customer icon reaches the caller, which reports it.
    setWindowIcon(editionIcon());
}

// The window lives in a sub-window of the print manager, which goes with it.
void FrmFormular::formUnload()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Closing (not just hiding) lets the area activate the next report.
        sub->close();
        sub->deleteLater();
    }
}

void FrmFormular::Form_Activate() { emit activated(Tag); }

bool FrmFormular::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            for (size_t i = 0; i < tbKunde.size(); ++i)
                if (watched == tbKunde[i]) {
                    tbKunde_KeyPress(static_cast<int>(i));
                    return true;
                }
        }
    }
    return platform::Form::eventFilter(watched, event);
}

// Enter moves on to the next box with its whole text selected; from the last
// box back to the first.
void FrmFormular::tbKunde_KeyPress(int index)
{
    const size_t next = index + 1 < static_cast<int>(tbKunde.size()) ? static_cast<size_t>(index + 1) : 0;
    tbKunde[next]->setFocus(Qt::TabFocusReason);
    tbKunde[next]->selectAll();
}

// The shared contact lines always equal the boxes of the window last edited.
void FrmFormular::copyContactLines()
{
    for (size_t i = 0; i < tbKunde.size(); ++i)
        gstrKunde[i] = tbKunde[i]->text();
}
