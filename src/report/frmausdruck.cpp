#include "report/frmausdruck.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>

#include <array>
#include <optional>

#include "arrangements/arrangementpicture.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/printsurface.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/textfile.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "report/frmformular.h"
#include "report/printtables.h"
#include "report/reportexport.h"
#include "report/reportwriter.h"
#include "shell/editionpictures.h"
#include "shell/globals.h"
#include "shell/gridservices.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/toolbar.h"

using platform::PrintItem;
using platform::twipsToPx;

namespace {

constexpr double kDesignWidth = 10125;
constexpr double kDesignHeight = 8490;
// The footer of a report window stands this far above the window's lower edge (twips).
constexpr double kScreenFooterDistance = 850.5;
// Where the arrangement drawing goes on paper (twips from the printable area's left edge), and its scale.
constexpr double kPaperDrawingX = 7938;
constexpr double kPaperDrawingScale = 1.2;

constexpr std::array<ToolDesign, 13> kToolDesign = {{
    {"Zurück", 113, 417, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Nebeneinander", 111, 418, ToolStyle::Normal},
    {"Überlappend", 110, 419, ToolStyle::Normal},
    {"Schließen", 105, 420, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Formular", 107, 421, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Drucken", 108, 422, ToolStyle::DropDown},
    {"Speichern", 109, 423, ToolStyle::Normal},
    {"", 0, 0, ToolStyle::Separator},
    {"Sprache", 102, 424, ToolStyle::Check},
    {"Hilfe", 106, 415, ToolStyle::Normal},
}};

// The entries of the "Drucken" drop-down: key and text.
struct MenuEntry {
    const char* key;
    int text;
};
constexpr std::array<MenuEntry, 2> kPrintMenu = {{{"Drucken", 528}, {"Druckereinrichtung", 529}}};

// The image list: the two flags first, then the other buttons' pictures.
constexpr std::array<int, 10> kImageList = {102, 103, 113, 111, 110, 105, 107, 108, 109, 106};

QString resText(int id)
{
    try {
        return platform::loadResString(id);
    } catch (const platform::VbError&) {
        return {};
    }
}

QString today() { return platform::shortDate(QDate::currentDate()); }

// Ends a painter on a report window's drawing whatever happens, and shows what was drawn.
struct DrawingGuard {
    QPainter& painter;
    QWidget& canvas;
    ~DrawingGuard()
    {
        if (painter.isActive())
            painter.end();
        canvas.update();
    }
};

} // namespace

FrmAusdruck::FrmAusdruck()
    : platform::Form(QStringLiteral("FrmAusdruck"))
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    addToolButtons(*Toolbar1, kToolDesign, [this](const QString& key) {
        try {
            Toolbar1_ButtonClick(key);
        } catch (const std::exception&) {
            // The toolbar passes over run-time errors of its buttons.
        }
    });
    if (QAction* print = toolbarButton(QStringLiteral("Drucken")); print && print->menu()) {
        for (const MenuEntry& e : kPrintMenu) {
            const QString key = QString::fromUtf8(e.key);
            QAction* entry = print->menu()->addAction(QString());
            entry->setObjectName(QStringLiteral("mnu") + key);
            entry->setData(key);
            connect(entry, &QAction::triggered, this, [this, key] {
                try {
                    Toolbar1_ButtonMenuClick(key);
                } catch (const std::exception&) {
                }
            });
        }
    }

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    // A report is activated when it becomes the active one among the reports;
    // the print manager itself losing and regaining the focus activates none.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!sub || sub == m_lastActivated)
            return;
        m_lastActivated = sub;
        if (auto* form = qobject_cast<FrmFormular*>(sub->widget()))
            form->Form_Activate();
    });

    resize(twipsToPx(kDesignWidth), twipsToPx(kDesignHeight) + Toolbar1->sizeHint().height());
}

QAction* FrmAusdruck::toolbarButton(const QString& key) const { return ::toolbarButton(*Toolbar1, key); }

QAction* FrmAusdruck::printMenuEntry(const QString& key) const
{
    QAction* print = toolbarButton(QStringLiteral("Drucken"));
    if (!print || !print->menu())
        return nullptr;
    for (QAction* a : print->menu()->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

int FrmAusdruck::languageState() const
{
    QAction* button = toolbarButton(QStringLiteral("Sprache"));
    return button && button->isChecked() ? 1 : 0;
}

void FrmAusdruck::setLanguageState(int v)
{
    if (QAction* button = toolbarButton(QStringLiteral("Sprache")))
        button->setChecked(v == 1);
}

std::vector<FrmFormular*> FrmAusdruck::reports() const
{
    std::vector<FrmFormular*> out;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* form = qobject_cast<FrmFormular*>(sub->widget()); form && form->isLoaded() && !form->isUnloading())
            out.push_back(form);
    return out;
}

FrmFormular* FrmAusdruck::activeReport() const
{
    // The current sub-window stays known while the print manager itself is not active.
    QMdiSubWindow* sub = mdiArea->currentSubWindow();
    auto* form = sub ? qobject_cast<FrmFormular*>(sub->widget()) : nullptr;
    return form && form->isLoaded() && !form->isUnloading() ? form : nullptr;
}

// ---------------------------------------------------------------------------
// Load, layout, unload

void FrmAusdruck::formLoad()
{
    sSetLayout();
    sSetFormular();
}

void FrmAusdruck::sSetLayout()
{
    try {
        setWindowTitle(gfstrSetText(gintEdition, 171) + QStringLiteral(" ")
            + QString::number(platform::programVersion().major) + gstrVersion);
        setWindowIcon(editionIcon());
        for (const MenuEntry& e : kPrintMenu)
            printMenuEntry(QString::fromUtf8(e.key))->setText(platform::loadResString(e.text));
        setToolTips(*Toolbar1, kToolDesign);
        ImlToolb.clear();
        for (int id : kImageList)
            ImlToolb.push_back(platform::loadResPicture(id));
        setToolPictures(*Toolbar1, kToolDesign);

        // The language button keeps the build language code; it starts up,
        // showing the build's own language.
        QAction* language = toolbarButton(QStringLiteral("Sprache"));
        language->setProperty("Tag", platform::loadResString(900));
        language->setChecked(false);
        const int code = platform::cIntText(language->property("Tag").toString());
        language->setIcon(QIcon(ImlToolb.at(static_cast<size_t>(code))));

        report::loadReportTexts(texts);
    } catch (const std::exception& e) {
        platform::msgBox(platform::errorText(e), platform::vbCritical, QStringLiteral("sSetLayout!"));
    }
}

void FrmAusdruck::formUnload()
{
    // The report windows go with the print manager.
    for (FrmFormular* form : reports())
        form->unload();
}

void FrmAusdruck::sSetToolb()
{
    QAction* language = toolbarButton(QStringLiteral("Sprache"));
    if (!language)
        throw platform::VbError(35601, QStringLiteral("Element not found"));
    const int code = platform::cIntText(language->property("Tag").toString());
    const int image = report::languageImage(code, language->isChecked() ? 1 : 0);
    language->setIcon(QIcon(ImlToolb.at(static_cast<size_t>(image - 1))));
}

void FrmAusdruck::reportActivated(const QString& tag)
{
    // A report activated before its Tag is set leaves the button as it is.
    if (tag != QLatin1String("0") && tag != QLatin1String("1"))
        return;
    setLanguageState(tag.toInt());
    try {
        sSetToolb();
    } catch (const std::exception&) {
    }
}

// ---------------------------------------------------------------------------
// Toolbar

void FrmAusdruck::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QString::fromUtf8("Zurück")) {
        unload();
    } else if (key == QLatin1String("Nebeneinander")) {
        tileSideBySide();
    } else if (key == QString::fromUtf8("Überlappend")) {
        mdiArea->cascadeSubWindows();
    } else if (key == QString::fromUtf8("Schließen")) {
        if (FrmFormular* form = activeReport())
            form->unload();
    } else if (key == QLatin1String("Formular")) {
        sSetFormular();
    } else if (key == QLatin1String("Drucken")) {
        sPrint();
    } else if (key == QLatin1String("Speichern")) {
        SpeichernUnter();
    } else if (key == QLatin1String("Sprache")) {
        sSetToolb();
    } else if (key == QLatin1String("Hilfe")) {
        showAboutBox();
    }
}

void FrmAusdruck::Toolbar1_ButtonMenuClick(const QString& key)
{
    if (key == QLatin1String("Drucken"))
        sPrint();
    else if (key == QLatin1String("Druckereinrichtung"))
        sSetPrint();
}

// Side by side: one column per report window across the whole area (Qt's
// own tiling makes a grid).
void FrmAusdruck::tileSideBySide()
{
    std::vector<QMdiSubWindow*> subs;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            subs.push_back(sub);
    if (subs.empty())
        return;
    const QRect area = mdiArea->viewport()->rect();
    const int n = static_cast<int>(subs.size());
    const int width = area.width() / n;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = subs[static_cast<size_t>(i)];
        if (sub->isMaximized())
            sub->showNormal();
        const int w = i == n - 1 ? area.width() - i * width : width;
        sub->setGeometry(i * width, 0, w, area.height());
    }
}

// ---------------------------------------------------------------------------
// A report on a report window

void FrmAusdruck::sSetFormular()
{
    try {
        const int v = languageState();
        const int L = report::reportLanguage(report::buildLanguageCode(), v);
        auto* form = new FrmFormular();
        QMdiSubWindow* sub = mdiArea->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        sub->resize(form->canvas->width() + 2 * frame, twipsToPx(FrmFormular::kHeightTwips));
        connect(form, &FrmFormular::activated, this, [this](const QString& tag) { reportActivated(tag); });
        form->load();
        form->show();
        sub->show();
        mdiArea->setActiveSubWindow(sub);
        form->setWindowTitle(texts.formText.at(static_cast<size_t>(L))[0]);
        form->Tag = QString::number(v);
        writeScreenReport(*form, L, v);
    } catch (const std::exception& e) {
        platform::msgBox(platform::errorText(e), platform::vbCritical, resText(323));
    }
}

void FrmAusdruck::writeScreenReport(FrmFormular& form, int L, int v)
{
    QPainter painter(&form.canvas->drawing());
    DrawingGuard guard{painter, *form.canvas};
    painter.setRenderHint(QPainter::TextAntialiasing);
    platform::PrintSurface s(painter);
    s.setScaleWidth(FrmFormular::kScaleWidth, form.clientWidthPx());

    s.setCurrentX(1134);
    s.setCurrentY(1134);
    s.setFontSize(14);
    s.printLine({PrintItem::tab(25), PrintItem::text(texts.formText.at(static_cast<size_t>(L))[0])});
    s.setFontSize(9);
    s.setCurrentX(1134);
    s.printLine({PrintItem::tab(100), PrintItem::text(today())});

    form.FraKunde->move(form.unitsToPx(800), twipsToPx(s.currentY()));
    form.FraKunde->setVisible(true);
    const QString master = evaluationMasterName();
    for (report::DrawingImage* img : form.ImgAnordnung)
        if (img->Tag == master)
            img->setVisible(true);

    s.setCurrentY(s.currentY() + platform::pxToTwips(form.FraKunde->height()));
    s.setCurrentX(1134);
    report::BodyHooks hooks;
    hooks.afterArrangementLine = [&form, &s] { form.Frame1->move(form.Frame1->x(), twipsToPx(s.currentY())); };
    report::writeReportBody(s, texts, L, v, hooks);

    s.setCurrentY(FrmFormular::kHeightTwips - kScreenFooterDistance);
    report::writeReportFooter(s, texts, L, 15);
}

// ---------------------------------------------------------------------------
// Printing

void FrmAusdruck::sSetMargin(bool letterhead, int32_t top, int32_t left, int32_t bottom)
{
    msngTop = static_cast<float>(gflngMmToTwips((letterhead ? 35 : 20) - top));
    msngLeft = static_cast<float>(gflngMmToTwips(20 - left));
    msngBottom = static_cast<float>(gflngMmToTwips(bottom + (letterhead ? 25 : 10)));
}

namespace {
// Runs one step of a printout whose run-time errors are passed over.
template <typename F>
void step(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
    }
}
} // namespace

void FrmAusdruck::sPrint()
{
    // A printer that is a file (also the PDF printer of a system without a
    // printer): the user says which file first (Cancel prints nothing).
    if (!platform::chooseOutputFile(this))
        return;
    step([] {
        QPrinter& printer = platform::programPrinter();
        printer.setResolution(300);
        printer.setPageOrientation(QPageLayout::Portrait);
    });
    printOnPaperOfChoice();
}

void FrmAusdruck::sSetPrint()
{
    platform::clearErr();
    if (!platform::printSetup(this))
        return; // Cancel: the cancel signal is left in the error number, nothing printed
    int answer = platform::vbNo;
    step([&] {
        answer = platform::msgBox(platform::loadResString(253),
            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, platform::loadResString(254));
    });
    if (answer != platform::vbYes)
        return;
    step([] { platform::programPrinter().setPageOrientation(QPageLayout::Portrait); });
    printOnPaperOfChoice();
}

// The page metrics, the letterhead question, the margins and the printout,
// each step going on past a failing one.
void FrmAusdruck::printOnPaperOfChoice()
{
    // A printer that is a file: a file without a name is asked for, and a
    // file that exists is replaced only when the user agreed (Cancel or No
    // prints nothing).
    if (!platform::confirmOutputFile(this))
        return;
    QPrinter& printer = platform::programPrinter();
    int32_t left = 0, top = 0, width = 0, height = 0, right = 0, bottom = 0;
    step([&] { gsubGetPrintArea(printer, left, top, width, height, right, bottom, vbMillimeters); });
    bool letterhead = false;
    step([&] {
        letterhead = platform::msgBox(platform::loadResString(251),
                         platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                         platform::loadResString(252))
            == platform::vbYes;
    });
    step([&] {
        if (letterhead)
            printer.setPaperSource(QPrinter::Lower);
        sSetMargin(letterhead, top, left, bottom);
    });
    step([&] { sFrmPrint(left, top, right, bottom, width, height); });
}

namespace {
// The run-time error of a printout that could not be started or ended: a
// file names itself and the reason, a printer has the printer error.
platform::VbError jobError(const platform::PrintJob& job)
{
    if (job.file().isEmpty())
        return platform::VbError(482, QStringLiteral("Printer error"));
    return platform::VbError(482, platform::writeFailureText(job.file(), job.failureReason()));
}
} // namespace

void FrmAusdruck::sFrmPrint(int32_t& pLeft, int32_t& pTop, int32_t& pRight, int32_t& pBottom, int32_t& pWidth,
    int32_t& pHeight)
{
    QPrinter& printer = platform::programPrinter();
    std::optional<platform::PrintJob> job;
    try {
        const int v = languageState();
        const int L = report::reportLanguage(report::buildLanguageCode(), v);
        const auto& formText = texts.formText.at(static_cast<size_t>(L));

        report::PageFrame frame = report::pageFrameOf(printer);
        frame.offsetX = pLeft;
        frame.offsetY = pTop;
        frame.width = pWidth;
        frame.height = pHeight;
        frame.right = pRight;
        frame.bottom = pBottom;
        frame.marginTop = msngTop;
        frame.marginLeft = msngLeft;
        frame.marginBottom = msngBottom;
        const report::PageContent content = [&](platform::PrintSurface& s, report::Pager& pager) {
            const int f = s.fontSizeWhole();
            const report::PageFrame& page = pager.frame();

            s.setCurrentY(page.top());
            s.setCurrentX(page.left() + 3000.0);
            s.setFontSize(14);
            s.printLine({PrintItem::tab(33), PrintItem::text(formText[0])});
            s.setFontSize(f);
            s.printLine({});
            s.printLine({});
            s.setCurrentX(page.left());
            s.printLine({PrintItem::tab(100), PrintItem::text(today())});
            for (const QString& contact : gstrKunde)
                s.printLine({PrintItem::tab(12), PrintItem::text(contact)});
            s.printLine({});

            // The drawing of the active report window's arrangement, at the
            // current line (on the next page where it does not fit on this one).
            FrmFormular* active = activeReport();
            if (!active)
                throw platform::VbError(91, QStringLiteral("Object variable or With block variable not set"));
            size_t shown = 0;
            for (size_t i = 0; i < active->ImgAnordnung.size(); ++i)
                if (!active->ImgAnordnung[i]->isHidden())
                    shown = i;
            const report::DrawingImage* img = active->ImgAnordnung[shown];
            pager.keep(kPaperDrawingScale * kArrangementPictureHeight);
            s.paintPicture(img->picture,
                QRectF(kPaperDrawingX, s.currentY(), kPaperDrawingScale * kArrangementPictureWidth,
                    kPaperDrawingScale * kArrangementPictureHeight));

            s.setCurrentX(page.left());
            report::BodyHooks hooks;
            // The load table and the lines before it are checked too, so no line
            // is printed below the page's usable height.
            hooks.afterLine = [&pager] { pager.check(); };
            report::writeReportBody(s, texts, L, v, hooks);

            pager.finish([&] { report::writeReportFooter(s, texts, L, 17); });
        };

        // The layout is measured on the printer before anything is printed;
        // a page it cannot be printed on inside is refused.
        if (!report::fitToPage(frame, printer, content)) {
            report::showPaperTooSmall(frame);
            return;
        }
        job.emplace(printer);
        if (!job->begin())
            throw jobError(*job);
        job->printCopies([&](platform::PrintSurface& s) { report::printPages(s, frame, content); });
        if (!job->end())
            throw jobError(*job);
    } catch (const std::exception& e) {
        // A printout that stops is thrown away, not left open for the next one;
        // a file printed to keeps what it held before.
        if (job)
            job->abort();
        platform::msgBox(platform::errorText(e), platform::vbCritical, resText(325));
    }
}

// ---------------------------------------------------------------------------
// Text export

bool FrmAusdruck::sSave(QString& strSaveData) { return report::sSave(strSaveData, texts, languageState()); }

void FrmAusdruck::SpeichernUnter()
{
    QString text;
    // A text that could not be built completely is not written (the error was shown).
    if (!sSave(text))
        return;
    if (text.isEmpty()) {
        platform::msgBox(resText(302), platform::vbCritical | platform::vbOKOnly, resText(303));
        return;
    }
    const std::optional<QString> fileName = platform::saveFileName(this, QString::fromLatin1(platform::kTextFilesFilter));
    const platform::SaveOutcome outcome = report::writeReportFile(text, fileName);
    if (outcome == platform::SaveOutcome::Written || outcome == platform::SaveOutcome::WrittenDefault)
        showBusyWindowNoWait();
}
