// The print manager driven as a user drives it: opened from a real
// evaluation, its reports in both report languages, arranging and closing
// report windows, the contact boxes, printing to PDF read back word by word,
// printing that fails without harm to the next printout or an earlier file,
// and the print manager closing with the evaluation screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

#include "evaluation/evalprint.h"
#include "evaluation/frmauswertung.h"
#include "platform/filedialog.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/printsurface.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "report/frmausdruck.h"
#include "report/frmformular.h"
#include "report/frmkommentar.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "testutil.h"

using platform::Build;
using testutil::PdfWord;

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;
// Liberation Sans (and Arial): the average character width that sets the Tab columns, in em.
constexpr double kAvgCharEm = 904.5 / 2048.0;

// One table set, series "AX" in sizes 15 and 20.
QString oneSetDb()
{
    QString sql = QStringLiteral(
        "CREATE TABLE A_S (Serie TEXT, Gr INTEGER, C INTEGER, Co INTEGER, Ls NUMERIC, D NUMERIC, TypR TEXT);"
        "CREATE TABLE A_T (Serie TEXT, Gr INTEGER, Best TEXT, KBs NUMERIC);"
        "CREATE TABLE A_U (Serie TEXT, Gr INTEGER, Best TEXT, KB1 NUMERIC);");
    for (int g : {15, 20}) {
        sql += QStringLiteral("INSERT INTO A_S VALUES ('AX', %1, %2, %3, 60, 6, 'K');").arg(g).arg(g * 1000).arg(g * 160);
        sql += QStringLiteral("INSERT INTO A_T VALUES ('AT%1', %1, 'A-T-%1', 40);").arg(g);
        sql += QStringLiteral("INSERT INTO A_U VALUES ('AU%1', %1, 'A-U-%1', 50);").arg(g);
    }
    return sql;
}

// The words of a PDF joined line by line (words on one baseline, left to right).
struct Line {
    QString text;
    double x = 0, y = 0;
    int page = 0;
};
std::vector<Line> pdfLines(const std::vector<PdfWord>& words)
{
    std::vector<Line> lines;
    for (const PdfWord& w : words) {
        auto it = std::find_if(lines.begin(), lines.end(),
            [&w](const Line& l) { return l.page == w.page && std::abs(l.y - w.yMin) < 2.0; });
        if (it == lines.end()) {
            lines.push_back({w.text, w.xMin, w.yMin, w.page});
        } else {
            it->text += QLatin1Char(' ') + w.text;
            it->x = std::min(it->x, w.xMin);
        }
    }
    return lines;
}
const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text, int page = 0)
{
    for (const PdfWord& w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return &w;
    return nullptr;
}

// The lowest word with this text on a page (the page number stands on the last line).
const PdfWord* lowestWord(const std::vector<PdfWord>& words, const QString& text, int page)
{
    const PdfWord* found = nullptr;
    for (const PdfWord& w : words)
        if (w.text == text && w.page == page && (!found || w.yMin > found->yMin))
            found = &w;
    return found;
}

// The left edge of the printer's printable area on the page, in points.
double printableLeft() { return platform::programPrinter().pageLayout().paintRect(QPageLayout::Point).left(); }

class PrintManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = testutil::tempDir();
        ASSERT_TRUE(testutil::makeDb(m_dir + "/DBYX.db", oneSetDb()));
        m_oldFolder = platform::programFolder();
        platform::setProgramFolder(m_dir);
        m_pdf = m_dir + "/report.pdf";
        QFile::remove(m_pdf);
        platform::setPrinterOutputFile(m_pdf);
        gintEdition = 1;
        gstrVersion = " c";
        testutil::setSafetySettings();
        gsngSiko = 2.0f;
        gintTblAnz = 1;
        gstrTblNam = {QStringLiteral("A_S/"), QStringLiteral("A_T/"), QStringLiteral("A_U/")};
        gstrResults.redim(1, 2, 0, 3);
        for (int r = 1; r <= 2; ++r) {
            const int g = r == 1 ? 15 : 20;
            gstrResults(r, 0) = "AX";
            gstrResults(r, 1) = QString::number(g);
            gstrResults(r, 2) = QString::number(g * 100);
            gstrResults(r, 3) = QStringLiteral("AT%1").arg(g);
        }
        setArrangement();
        gsngDistM = 400.0f;
        gsngDistN = 250.0f;
        gstrForces.redim(0, 0, 0, 4);
        const QStringList force = {"Z +", "1,000 N", "0 mm", "15.8 mm", "0 mm"};
        for (int c = 0; c < 5; ++c)
            gstrForces(0, c) = force[c];
    }
    void TearDown() override
    {
        testutil::resetAll();
        platform::setPrinterOutputFile({});
        platform::setProgramFolder(m_oldFolder);
    }

    static void setArrangement()
    {
        const bool de = platform::currentBuild() == Build::German;
        const QString german = QStringLiteral("Vier Kassetten mit zwei Doppelschienen");
        const QString english = QStringLiteral("Four cassettes with two double rails");
        gstrArrangement = {de ? german : english, de ? english : german};
    }

    // The evaluation over its arrangement screen, both sizes ticked.
    FrmAuswertung* openEvaluation(const QString& masterName = QStringLiteral("FrmVKaZDSch"))
    {
        auto* master = new platform::Form(masterName);
        master->load();
        showEvaluationScreen();
        auto* f = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
        if (f) {
            QTest::mouseClick(f->chkGrSer[1], Qt::LeftButton);
            QTest::mouseClick(f->chkGrSer[2], Qt::LeftButton);
        }
        return f;
    }
    static void clickTool(QToolBar* bar, QAction* a)
    {
        ASSERT_NE(a, nullptr);
        QWidget* button = bar->widgetForAction(a);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static FrmAusdruck* manager()
    {
        return qobject_cast<FrmAusdruck*>(platform::findLoadedForm(QStringLiteral("FrmAusdruck")));
    }
    FrmAusdruck* openManager(const QString& masterName = QStringLiteral("FrmVKaZDSch"))
    {
        FrmAuswertung* f = openEvaluation(masterName);
        if (!f)
            return nullptr;
        clickTool(f->Toolbar1, f->toolbarButton("Druckmanager"));
        for (const auto& msg : platform::MessageBox::shown())
            ADD_FAILURE() << msg.title.toStdString() << ": " << msg.text.toStdString();
        return manager();
    }
    static void press(FrmAusdruck* m, const char* key) { clickTool(m->Toolbar1, m->toolbarButton(QString::fromUtf8(key))); }

    // What a report window shows, written to a PDF page of the window's size (1 px = 0.75 pt).
    std::vector<PdfWord> windowWords(FrmFormular* form)
    {
        const QString path = m_dir + "/window.pdf";
        {
            QPdfWriter writer(path);
            writer.setResolution(platform::twipsToPx(1440));
            const QSize size = form->canvas->size();
            writer.setPageSize(QPageSize(QSizeF(size.width() * 0.75, size.height() * 0.75), QPageSize::Point));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter p(&writer);
            p.drawPicture(0, 0, form->canvas->drawing());
        }
        return testutil::pdfWords(path);
    }

    QString m_dir, m_oldFolder, m_pdf;
};

} // namespace

TEST_F(PrintManager, OpensFromTheEvaluationWithOneReportAndComesForwardWithoutANewOne)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << platform::MessageBox::shown()[0].text.toStdString();
    EXPECT_EQ(m->windowTitle(), "Print manager 2002 c");
    EXPECT_EQ(m->parentWidget(), platform::findLoadedForm("FrmAuswertung"));
    ASSERT_EQ(m->reports().size(), 1u);
    FrmFormular* report = m->reports()[0];
    EXPECT_EQ(report->windowTitle(), "Calculation report");
    EXPECT_EQ(report->Tag, "0");
    EXPECT_EQ(m->activeReport(), report);
    // The drawing of the master's arrangement alone is shown.
    for (report::DrawingImage* img : report->ImgAnordnung)
        EXPECT_EQ(!img->isHidden(), img->Tag == "FrmVKaZDSch") << img->Tag.toStdString();
    EXPECT_FALSE(report->ImgAnordnung[3]->picture.isNull());

    // The evaluation's button again: the same print manager, no new report.
    auto* f = qobject_cast<FrmAuswertung*>(platform::findLoadedForm("FrmAuswertung"));
    clickTool(f->Toolbar1, f->toolbarButton("Druckmanager"));
    EXPECT_EQ(manager(), m);
    EXPECT_EQ(m->reports().size(), 1u);

    // "Hilfe" shows the about box and waits for it.
    bool aboutShown = false;
    QTimer::singleShot(0, [&aboutShown] {
        if (platform::Form* about = platform::findLoadedForm("frmAbout")) {
            aboutShown = about->isVisible();
            about->unload();
        }
    });
    press(m, "Hilfe");
    EXPECT_TRUE(aboutShown);
    EXPECT_EQ(platform::findLoadedForm("frmAbout"), nullptr);

    // The toolbar: 13 places, tooltips from the string table, the print menu.
    EXPECT_EQ(m->Toolbar1->actions().size(), 13);
    EXPECT_EQ(m->toolbarButton("Sprache")->toolTip(), "Select language");
    EXPECT_EQ(m->printMenuEntry("Drucken")->text(), "Print");
    EXPECT_EQ(m->printMenuEntry("Druckereinrichtung")->text(), "Printer settings ...");
}

TEST_F(PrintManager, ASecondReportAfterSpracheIsInTheOtherLanguage)
{
    for (Build build : {Build::English, Build::German}) {
        SCOPED_TRACE(build == Build::German ? "German build" : "English build");
        testutil::BuildGuard guard(build);
        testutil::LocaleGuard locale(build == Build::German ? QLocale::German : QLocale::English);
        setArrangement();
        const bool de = build == Build::German;
        FrmAusdruck* m = openManager();
        ASSERT_NE(m, nullptr);
        // Tooltips and the print menu in the build's language, key by key.
        struct Tip {
            const char* key;
            const char* de;
            const char* en;
        };
        for (const Tip& t : {Tip{"Zurück", "Zurück zur Auswertungsseite", "Back to the previous screen"},
                 Tip{"Nebeneinander", "Formulare nebeneinander anordnen", "Forms side by side"},
                 Tip{"Überlappend", "Formulare überlappend anordnen", "Forms overlap"},
                 Tip{"Schließen", "Formulare schließen", "Forms close"},
                 Tip{"Formular", "Berechnungsausdruck öffnen", "Open calculation report"},
                 Tip{"Drucken", "Aktives Formular drucken", "Print active form"},
                 Tip{"Speichern", "Aktives Formular speichern", "Save active form"},
                 Tip{"Sprache", "Sprachauswahl", "Select language"},
                 Tip{"Hilfe", "Programminformationen anzeigen", "Further information on the program"}}) {
            QAction* button = m->toolbarButton(QString::fromUtf8(t.key));
            ASSERT_NE(button, nullptr) << t.key;
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(de ? t.de : t.en)) << t.key;
        }
        EXPECT_EQ(m->printMenuEntry("Drucken")->text(), de ? "Drucken" : "Print");
        EXPECT_EQ(m->printMenuEntry("Druckereinrichtung")->text(), de ? "Druckereinrichtung ..." : "Printer settings ...");
        EXPECT_EQ(m->windowTitle(), de ? "Druckmanager 2002 c" : "Print manager 2002 c");

        QAction* language = m->toolbarButton("Sprache");
        const qint64 ownFlag = language->icon().pixmap(24).toImage().cacheKey();
        Q_UNUSED(ownFlag);
        auto flagIs = [&](int entry) {
            return language->icon().pixmap(24).toImage() == QIcon(m->ImlToolb[static_cast<size_t>(entry - 1)]).pixmap(24).toImage();
        };
        // Up: the build's own language, shown by its own flag (1 German, 2 British).
        EXPECT_TRUE(flagIs(de ? 1 : 2));
        press(m, "Sprache");
        EXPECT_TRUE(language->isChecked());
        EXPECT_TRUE(flagIs(de ? 2 : 1));
        press(m, "Formular");
        ASSERT_EQ(m->reports().size(), 2u);
        FrmFormular* own = m->reports()[0];
        FrmFormular* other = m->reports()[1];
        EXPECT_EQ(other->Tag, "1");
        EXPECT_EQ(own->windowTitle(), de ? "Berechnungsausdruck" : "Calculation report");
        EXPECT_EQ(other->windowTitle(), de ? "Calculation report" : "Berechnungsausdruck");

        const auto lines = pdfLines(windowWords(other));
        QStringList texts;
        for (const Line& l : lines)
            texts << l.text;
        const QString all = texts.join('\n');
        if (de) {
            EXPECT_TRUE(all.contains("Arrangement: Four cassettes with two double rails")) << all.toStdString();
            EXPECT_TRUE(all.contains("Direction Load (N) X-direction (mm)")) << all.toStdString();
            EXPECT_TRUE(all.contains("Program version: 2002 c - The company cannot guarantee")) << all.toStdString();
        } else {
            EXPECT_TRUE(all.contains("Anordnung: Vier Kassetten mit zwei Doppelschienen")) << all.toStdString();
            EXPECT_TRUE(all.contains("Richtung Kraft (N) X-Richtung (mm)")) << all.toStdString();
            EXPECT_TRUE(all.contains("Programmversion: 2002 c - Für die Richtigkeit")) << all.toStdString();
        }
        // The verdict in the other language (field 9) under the comment heading.
        ASSERT_GE(gstrEvaluation.rowHi(), 1);
        EXPECT_TRUE(all.contains(gstrEvaluation(1, 9))) << all.toStdString();
        EXPECT_FALSE(gstrEvaluation(1, 9) == gstrEvaluation(1, 8));
        testutil::resetAll();
        SetUp();
    }
}

TEST_F(PrintManager, TheReportWindowShowsItsLinesAtTheirColumns)
{
    testutil::LocaleGuard locale(QLocale::English);
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    FrmFormular* report = m->reports()[0];
    const auto words = windowWords(report);
    // Columns count from the window's left edge in the font's average character width.
    auto column = [](int n, double points) { return (n - 1) * kAvgCharEm * points; };
    const double ptPerPx = 0.75;

    const PdfWord* title = findWord(words, "Calculation");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->xMin, column(25, 14), 1.5);
    EXPECT_NEAR(title->yMin, 1134 / 20.0, 3.0);
    // Today in the regional short form with the year in four digits.
    const PdfWord* date = findWord(words, QDate::currentDate().toString(u"M/d/yyyy"));
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->xMin, column(100, 9), 1.5);

    // The contact frame stands at 800 of 8700 units, under the date line.
    EXPECT_NEAR(report->FraKunde->x(), report->canvas->width() * 800.0 / 8700.0, 1.0);
    EXPECT_GT(report->FraKunde->y() * ptPerPx, date->yMin);
    const PdfWord* arrangement = findWord(words, "Arrangement:");
    ASSERT_NE(arrangement, nullptr);
    EXPECT_NEAR(arrangement->xMin, column(12, 9), 1.5);
    EXPECT_GT(arrangement->yMin, (report->FraKunde->y() + report->FraKunde->height()) * ptPerPx);
    // The drawing frame moves to the line below the arrangement line.
    EXPECT_NEAR(report->Frame1->y() * ptPerPx, arrangement->yMin + 11.5, 3.0);
    const PdfWord* four = findWord(words, "Four");
    ASSERT_NE(four, nullptr);
    EXPECT_NEAR(four->xMin, column(40, 9), 1.5);
    // Safety as a number with a blank before it, distances as text with " mm".
    const PdfWord* safety = findWord(words, "2");
    ASSERT_NE(safety, nullptr);
    EXPECT_GT(safety->xMin, column(40, 9) + 1.0);
    EXPECT_NE(findWord(words, "400"), nullptr);
    EXPECT_NE(findWord(words, "250"), nullptr);
    // Load rows start at Tab(14), their heads at Tab(12).
    const PdfWord* direction = findWord(words, "Direction");
    const PdfWord* zplus = findWord(words, "Z");
    ASSERT_TRUE(direction && zplus);
    EXPECT_NEAR(direction->xMin, column(12, 9), 1.5);
    EXPECT_NEAR(zplus->xMin, column(14, 9), 1.5);
    EXPECT_NE(findWord(words, "15.8"), nullptr);
    // The footer: 850.5 twips above the window's lower edge, at Tab(15) in 7 point.
    const PdfWord* version = findWord(words, "Program");
    ASSERT_NE(version, nullptr);
    EXPECT_NEAR(version->xMin, column(15, 7), 1.5);
    EXPECT_NEAR(version->yMin, (FrmFormular::kHeightTwips - 850.5) / 20.0, 3.0);
    // Series rows and result rows.
    EXPECT_NE(findWord(words, "AT15"), nullptr);
    EXPECT_NE(findWord(words, "A-T-20"), nullptr);

    // Every heading and table line in its order, each word at its column (9 point).
    struct At {
        const char* text;
        int column;
    };
    const std::vector<std::vector<At>> rows = {
        {{"Arrangement:", 12}, {"Four", 40}},
        {{"Required", 12}},
        {{"Distance", 12}, {"400", 40}},
        {{"Distance", 12}, {"250", 40}},
        {{"Load", 12}},
        {{"Direction", 12}, {"Load", 25}, {"X-direction", 40}, {"Y-direction", 65}, {"Z-direction", 90}},
        {{"Z", 14}, {"1,000", 25}, {"0", 40}, {"15.8", 65}, {"0", 90}},
        {{"Description:", 12}},
        {{"Series", 12}, {"Size", 24}, {"Order-Nr.", 32}, {"Static", 45}, {"Dynamic", 65}, {"Load", 85}},
        {{"AT15", 12}, {"15", 24}, {"A-T-15", 32}, {"2,400", 45}, {"15,000", 65}, {"1,500", 85}},
        {{"AT20", 12}, {"20", 24}, {"A-T-20", 32}, {"3,200", 45}, {"20,000", 65}, {"2,000", 85}},
        {{"Results:", 12}},
        {{"Series", 12}, {"Size", 24}, {"Order-Nr.", 32}, {"Safety", 45}, {"Lifetime", 65}, {"Comment", 85}},
        {{"AT15", 12}, {"15", 24}, {"A-T-15", 32}},
        {{"AT20", 12}, {"20", 24}, {"A-T-20", 32}},
    };
    // Line i of the body lies (gaps[i]) line heights below line i - 1.
    const std::vector<int> gaps = {0, 1, 1, 1, 5, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1};
    const double lineHeight = 2288.0 / 2048.0 * 9.0;
    double previousY = arrangement->yMin;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const double y = previousY + gaps[i] * lineHeight;
        for (const At& at : rows[i]) {
            // The word of this text on the line nearest its column (a text may stand twice on a line).
            const PdfWord* found = nullptr;
            for (const PdfWord& w : words)
                if (w.text == at.text && std::abs(w.yMin - y) < 1.5
                    && (!found
                        || std::abs(w.xMin - column(at.column, 9)) < std::abs(found->xMin - column(at.column, 9))))
                    found = &w;
            ASSERT_NE(found, nullptr) << at.text;
            EXPECT_NEAR(found->xMin, column(at.column, 9), 1.5) << at.text;
        }
        previousY = y;
    }
    // The verdict of the build's language closes each results row.
    const PdfWord* verdict = findWord(words, gstrEvaluation(1, 8).section(' ', 0, 0));
    ASSERT_NE(verdict, nullptr);
    EXPECT_NEAR(verdict->xMin, column(85, 9), 1.5);
}

TEST_F(PrintManager, TileCascadeAndClose)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    press(m, "Formular");
    press(m, "Formular");
    ASSERT_EQ(m->reports().size(), 3u);

    press(m, "Nebeneinander");
    const QRect area = m->mdiArea->viewport()->rect();
    std::vector<QRect> rects;
    for (FrmFormular* r : m->reports())
        rects.push_back(qobject_cast<QMdiSubWindow*>(r->parentWidget())->geometry());
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i].top(), 0);
        EXPECT_EQ(rects[i].height(), area.height());
        EXPECT_NEAR(rects[i].width(), area.width() / 3, 1);
        if (i > 0) {
            EXPECT_EQ(rects[i].left(), rects[i - 1].right() + 1);
        }
    }

    press(m, "Überlappend");
    const auto subs = m->mdiArea->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(subs.size(), 3);
    EXPECT_LT(subs[0]->x(), subs[1]->x());
    EXPECT_LT(subs[0]->y(), subs[1]->y());

    // Closing unloads the active report, and its sub-window goes with it.
    FrmFormular* active = m->activeReport();
    ASSERT_NE(active, nullptr);
    press(m, "Schließen");
    EXPECT_EQ(m->reports().size(), 2u);
    const auto left = m->reports();
    EXPECT_EQ(std::count(left.begin(), left.end(), active), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->mdiArea->subWindowList().size(), 2);
    press(m, "Schließen");
    press(m, "Schließen");
    EXPECT_TRUE(m->reports().empty());
    // Nothing left to close: nothing happens.
    press(m, "Schließen");
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_EQ(platform::findLoadedForm("FrmFormular"), nullptr);

    // "Zurück" unloads the print manager with its reports; the evaluation stays.
    press(m, "Formular");
    press(m, "Zurück");
    EXPECT_EQ(manager(), nullptr);
    EXPECT_EQ(platform::findLoadedForm("FrmFormular"), nullptr);
    EXPECT_NE(platform::findLoadedForm("FrmAuswertung"), nullptr);
}

TEST_F(PrintManager, ActivatingAReportRestoresTheLanguageButton)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    press(m, "Sprache");
    press(m, "Formular");
    ASSERT_EQ(m->reports().size(), 2u);
    QAction* language = m->toolbarButton("Sprache");
    const QImage british = QIcon(m->ImlToolb[1]).pixmap(24).toImage();
    const QImage german = QIcon(m->ImlToolb[0]).pixmap(24).toImage();
    auto subOf = [](FrmFormular* f) { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); };

    m->mdiArea->setActiveSubWindow(subOf(m->reports()[0]));
    EXPECT_FALSE(language->isChecked());
    EXPECT_EQ(language->icon().pixmap(24).toImage(), british);
    m->mdiArea->setActiveSubWindow(subOf(m->reports()[1]));
    EXPECT_TRUE(language->isChecked());
    EXPECT_EQ(language->icon().pixmap(24).toImage(), german);

    // The button pressed again after activation decides the next report, also
    // when the print manager lost and regained the focus in between.
    press(m, "Sprache");
    m->mdiArea->setActiveSubWindow(nullptr);
    m->mdiArea->setActiveSubWindow(subOf(m->reports()[1]));
    EXPECT_FALSE(language->isChecked());
    press(m, "Formular");
    EXPECT_EQ(m->reports()[2]->Tag, "0");
}

TEST_F(PrintManager, ContactBoxesKeepTheSharedContactLinesInStep)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    FrmFormular* a = m->reports()[0];
    // The first line empty: the prompt in box 0, the other boxes empty.
    EXPECT_EQ(a->tbKunde[0]->text(), "Please insert text here.");
    for (size_t i = 1; i < 6; ++i)
        EXPECT_EQ(a->tbKunde[i]->text(), QString());
    EXPECT_EQ(gstrKunde[0], QString());

    // Typing copies all six boxes, the untouched prompt included.
    a->tbKunde[2]->setFocus();
    QTest::keyClicks(a->tbKunde[2], "Main St 1");
    EXPECT_EQ(gstrKunde[0], "Please insert text here.");
    EXPECT_EQ(gstrKunde[2], "Main St 1");
    // Enter moves on with the next box's text selected, and from the last box to the first.
    a->tbKunde[3]->setText("Town");
    QTest::keyClick(a->tbKunde[2], Qt::Key_Return);
    EXPECT_EQ(a->tbKunde[3]->selectedText(), "Town");
    QTest::keyClick(a->tbKunde[5], Qt::Key_Return);
    EXPECT_EQ(a->tbKunde[0]->selectedText(), "Please insert text here.");

    // A new report shows the shared lines; the old one keeps its own.
    press(m, "Formular");
    FrmFormular* b = m->reports()[1];
    EXPECT_EQ(b->tbKunde[2]->text(), "Main St 1");
    QTest::keyClicks(b->tbKunde[4], "Fax");
    EXPECT_EQ(gstrKunde[4], "Fax");
    EXPECT_EQ(a->tbKunde[4]->text(), QString());
}

TEST_F(PrintManager, ContactBoxesTakePastedOrDroppedTextWithoutControlCharacters)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    FrmFormular* a = m->reports()[0];
    for (testutil::PasteBy by : testutil::kEveryPasteRoute) {
        SCOPED_TRACE(testutil::routeName(by));
        a->tbKunde[2]->clear();
        testutil::pasteInto(a->tbKunde[2], QStringLiteral("a\tb\r\nc"), by);
        EXPECT_EQ(a->tbKunde[2]->text(), QStringLiteral("abc"));
        EXPECT_FALSE(a->tbKunde[2]->property("pasteMenuMissing").toBool());
        // The shared lines follow, without the tab and the line break.
        EXPECT_EQ(gstrKunde[2], QStringLiteral("abc"));
    }
}

TEST_F(PrintManager, ContactBoxesDropLineAndParagraphSeparatorsOnEveryRoute)
{
    // U+2028 and U+2029 are line breaks too: typed, pasted, dropped or
    // composed, they stay out of the contact lines.
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    FrmFormular* a = m->reports()[0];
    const QString breaks = QStringLiteral("Main St\u2028 1\u2029a");
    for (testutil::PasteBy by : testutil::kEveryPasteRoute) {
        SCOPED_TRACE(testutil::routeName(by));
        a->tbKunde[2]->clear();
        testutil::pasteInto(a->tbKunde[2], breaks, by);
        EXPECT_EQ(a->tbKunde[2]->text(), QStringLiteral("Main St 1a"));
        EXPECT_EQ(gstrKunde[2], QStringLiteral("Main St 1a"));
    }
    a->tbKunde[3]->setFocus();
    a->tbKunde[3]->clear();
    testutil::typeKeys(a->tbKunde[3], breaks);
    EXPECT_EQ(a->tbKunde[3]->text(), QStringLiteral("Main St 1a"));
    EXPECT_EQ(gstrKunde[3], QStringLiteral("Main St 1a"));
}

TEST_F(PrintManager, ClosingTheEvaluationClosesThePrintManager)
{
    struct Way {
        const char* name;
        std::function<void(FrmAuswertung*)> close;
    };
    const std::vector<Way> ways = {
        {"Back", [](FrmAuswertung* f) { f->MenüZurück_Click(); }},
        {"closing the window", [](FrmAuswertung* f) { f->close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        FrmAusdruck* m = openManager();
        ASSERT_NE(m, nullptr);
        press(m, "Formular");
        auto* f = qobject_cast<FrmAuswertung*>(platform::findLoadedForm("FrmAuswertung"));
        way.close(f);
        EXPECT_EQ(platform::findLoadedForm("FrmAusdruck"), nullptr);
        EXPECT_EQ(platform::findLoadedForm("FrmFormular"), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Next on the arrangement screen opens the evaluation again, without a third window.
        try {
            showEvaluationScreen();
        } catch (const platform::ProgramEnded&) {
            ADD_FAILURE() << "the program ended";
        }
        EXPECT_NE(platform::findLoadedForm("FrmAuswertung"), nullptr);
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        testutil::resetAll();
        SetUp();
    }
}

TEST_F(PrintManager, AFailedRecalculationOpensNoReport)
{
    FrmAuswertung* f = openEvaluation();
    ASSERT_NE(f, nullptr);
    gstrResults(2, 3) = "ZZ20"; // a rail the database does not know
    clickTool(f->Toolbar1, f->toolbarButton("Druckmanager"));
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "CmdBerechnen_Click!");
    EXPECT_EQ(manager(), nullptr);

    // Open, then a failed recalculation: the open print manager gets no report.
    gstrResults(2, 3) = "AT20";
    clickTool(f->Toolbar1, f->toolbarButton("Druckmanager"));
    ASSERT_NE(manager(), nullptr);
    gstrResults(2, 3) = "ZZ20";
    clickTool(f->Toolbar1, f->toolbarButton("Druckmanager"));
    EXPECT_EQ(manager()->reports().size(), 1u);
}

// ------------------------------------------------------------------ printing

namespace {
// A long evaluation: n rows of made-up results.
void longEvaluation(int n)
{
    gstrEvaluation.redim(1, n, 0, 9);
    for (int r = 1; r <= n; ++r) {
        const QStringList row = {QStringLiteral("S%1").arg(r), "25", QStringLiteral("B-%1").arg(r), "25,000 N",
            "4,000 N", "1,234 N", "3.2", "12,345 km", "ok", "gut"};
        for (int c = 0; c < 10; ++c)
            gstrEvaluation(r, c) = row[c];
    }
}
// n loads of made-up forces and coordinates.
void manyLoads(int n)
{
    gstrForces.redim(0, n - 1, 0, 4);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 5; ++c)
            gstrForces(r, c) = c == 0 ? QStringLiteral("Z +") : QString::number(r * 10 + c);
}
// The number of pages a PDF's words stand on.
int pageCount(const std::vector<PdfWord>& words)
{
    int pages = 0;
    for (const PdfWord& w : words)
        pages = std::max(pages, w.page);
    return pages;
}
} // namespace

TEST_F(PrintManager, PrintsPlainAndLetterheadPagesWithNumbersAndFooter)
{
    testutil::LocaleGuard locale(QLocale::English);
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    gstrKunde = {"Customer Ltd", "Main St 1", "Town", "", "", ""};

    // The printer is a PDF file: the save dialog's answer first.
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    press(m, "Drucken");
    ASSERT_TRUE(platform::MessageBox::shown().size() >= 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, "Holvek-paper?");
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "Paper selection");
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    const auto plain = testutil::pdfWords(m_pdf);
    ASSERT_FALSE(plain.empty());
    const PdfWord* title = findWord(plain, "Calculation");
    const PdfWord* customer = findWord(plain, "Customer");
    ASSERT_TRUE(title && customer);
    // The first line starts 20 mm down the page (the printer's offset counts in whole mm).
    EXPECT_NEAR(title->yMin, 20 * kPtPerMm, 1 * kPtPerMm);
    // Columns count from the printable area's left edge.
    EXPECT_NEAR(customer->xMin, printableLeft() + 11 * kAvgCharEm * 10, 1.5);
    // One page: its number and the footer at the foot of the page.
    // Today in the regional short form with the year in four digits, at Tab(100).
    const PdfWord* date = findWord(plain, QDate::currentDate().toString(u"M/d/yyyy"));
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->xMin, printableLeft() + 99 * kAvgCharEm * 10, 1.5);
    const PdfWord* version = findWord(plain, "Program");
    ASSERT_NE(version, nullptr);
    EXPECT_NEAR(version->xMin, printableLeft() + 16 * kAvgCharEm * 7, 1.5);
    EXPECT_EQ(std::count_if(plain.begin(), plain.end(), [](const PdfWord& w) { return w.page > 1; }), 0);
    const PdfWord* pageNo = lowestWord(plain, "1", 1);
    ASSERT_NE(pageNo, nullptr);
    EXPECT_NEAR(pageNo->yMin, version->yMin, 1.0);

    // Letterhead: every line of the first page 15 mm lower.
    platform::MessageBox::clearShown();
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbYes);
    m->Toolbar1_ButtonMenuClick("Drucken");
    const auto letter = testutil::pdfWords(m_pdf);
    const PdfWord* title2 = findWord(letter, "Calculation");
    const PdfWord* customer2 = findWord(letter, "Customer");
    ASSERT_TRUE(title2 && customer2);
    EXPECT_NEAR(title2->yMin - title->yMin, 15 * kPtPerMm, 0.5);
    EXPECT_NEAR(customer2->yMin - customer->yMin, 15 * kPtPerMm, 0.5);
    EXPECT_EQ(platform::programPrinter().paperSource(), QPrinter::Lower);

    // The language button decides, whatever the active report shows.
    press(m, "Sprache");
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->sPrint();
    const QString german = testutil::pdfText(m_pdf);
    EXPECT_TRUE(german.contains("Berechnungsausdruck"));
    EXPECT_TRUE(german.contains("Vier Kassetten mit zwei Doppelschienen"));
    EXPECT_TRUE(german.contains("Programmversion:"));
    EXPECT_EQ(m->activeReport()->windowTitle(), "Calculation report");
}

TEST_F(PrintManager, LongReportsBreakPagesWithNumbersOnEveryPage)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    longEvaluation(60);
    // Many loads too: the load table breaks pages like the series tables.
    manyLoads(40);
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->sPrint();
    EXPECT_EQ(platform::MessageBox::shown().size(), 1u);
    const auto words = testutil::pdfWords(m_pdf);
    const int pages = pageCount(words);
    ASSERT_GE(pages, 3);
    // The printer's unprintable bottom margin, and 10 mm more.
    const double footerY = platform::programPrinter().pageLayout().paintRect(QPageLayout::Point).bottom() - 10 * kPtPerMm;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        // The page number at the lower right, and no line below 90 % of the usable height but it.
        const PdfWord* number = lowestWord(words, QString::number(p), p);
        ASSERT_NE(number, nullptr);
        EXPECT_GT(number->xMin, 150 * kPtPerMm);
        EXPECT_NEAR(number->yMin, footerY, 3.0);
        for (const PdfWord& w : words) {
            if (w.page == p && &w != number && w.yMin > number->yMin - 1.0) {
                // Only the footer shares the last line, on the last page.
                EXPECT_EQ(p, pages) << w.text.toStdString();
            }
        }
    }
    // Footer on the last page only.
    EXPECT_EQ(findWord(words, "Program", pages) != nullptr, true);
    for (int p = 1; p < pages; ++p)
        EXPECT_EQ(findWord(words, "Program", p), nullptr);
    // Every row printed once.
    for (int r = 1; r <= 60; ++r)
        EXPECT_EQ(std::count_if(words.begin(), words.end(),
                      [r](const PdfWord& w) { return w.text == QStringLiteral("S%1").arg(r); }),
            2)
            << r; // series table and results table
}

TEST_F(PrintManager, ASectionHeadingNeverStandsAloneAtThePageFoot)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    const QStringList headings = {"input:", "Description:", "Results:"};
    // Load tables of every length around the first page break put each
    // heading in turn on the line where the page check fires.
    for (int n = 28; n <= 40; ++n) {
        SCOPED_TRACE(n);
        manyLoads(n);
        platform::MessageBox::clearShown();
        platform::queueSaveFileName(m_pdf);
        platform::MessageBox::setNextAnswer(platform::vbNo);
        m->sPrint();
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        const auto words = testutil::pdfWords(m_pdf);
        const int pages = pageCount(words);
        for (int p = 1; p < pages; ++p) {
            // The lowest line of the page above its number.
            const PdfWord* number = lowestWord(words, QString::number(p), p);
            ASSERT_NE(number, nullptr);
            const PdfWord* last = nullptr;
            for (const PdfWord& w : words)
                if (w.page == p && w.yMin < number->yMin - 1.0 && (!last || w.yMin > last->yMin))
                    last = &w;
            ASSERT_NE(last, nullptr);
            EXPECT_FALSE(headings.contains(last->text)) << "page " << p << " ends with " << last->text.toStdString();
        }
    }
}

// Paper, orientation and margins chosen in the printer settings: every line
// that A4 portrait prints is printed, inside the printable area, on plain and
// on letterhead paper; every page carries its number at its foot below its
// last line, the last page the whole footer. The report itself is always
// printed upright, also where landscape was chosen.
TEST_F(PrintManager, EveryLineIsPrintedInsideThePrintableAreaOfAnyPaper)
{
    testutil::LocaleGuard locale(QLocale::English);
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    longEvaluation(60);
    manyLoads(40);
    // Every other verdict long, and a contact line as wide as 50 characters can be.
    for (int r = 2; r <= 60; r += 2)
        gstrEvaluation(r, 8) = QStringLiteral("Distance of cassettes too narrow!");
    gstrKunde = {QString(50, QLatin1Char('W')), "Main St 1", "Town", "", "", ""};
    const QStringList headings = {"input:", "Description:", "Results:", "Direction", "Series"};
    const auto printOn = [&](const testutil::Paper& paper, bool letterhead) {
        platform::setPrintSetupHandler([&paper](QPrinter& p) {
            testutil::setPaper(p, paper);
            return true;
        });
        // A fresh file each time, so that no question about replacing the
        // last one comes between the two questions answered here.
        QFile::remove(m_pdf);
        platform::MessageBox::clearShown();
        platform::MessageBox::setNextAnswer(platform::vbYes);
        platform::MessageBox::setNextAnswer(letterhead ? platform::vbYes : platform::vbNo);
        m->Toolbar1_ButtonMenuClick("Druckereinrichtung");
        EXPECT_EQ(platform::MessageBox::shown().size(), 2u) << qPrintable(testutil::shownMessages());
    };
    const testutil::Paper a4{"A4", QPageSize::A4, QPageLayout::Portrait, {}};
    printOn(a4, false);
    // How often each series and order number of longEvaluation() is printed.
    const QString rows = QStringLiteral("^(S|B-)\\d+$");
    const std::map<QString, int> reference = testutil::wordCounts(testutil::pdfWords(m_pdf), rows);
    ASSERT_EQ(reference.size(), 120u);
    for (const testutil::Paper& paper : testutil::papersToKeepEveryLineOn()) {
        for (bool letterhead : {false, true}) {
            SCOPED_TRACE(std::string(paper.name) + (letterhead ? ", letterhead" : ", plain"));
            printOn(paper, letterhead);
            const QPageLayout layout = platform::programPrinter().pageLayout();
            EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
            const auto words = testutil::expectPagesInsideThePaper(m_pdf, layout, QStringLiteral("errors."), headings);
            EXPECT_EQ(testutil::wordCounts(words, rows), reference);
        }
    }
}

// Paper on which the report cannot be laid out is refused with a message
// before anything is printed.
TEST_F(PrintManager, PaperTooSmallForTheReportIsRefusedBeforeAnythingIsPrinted)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    longEvaluation(60);
    const char* printable[][2] = {{"50", "297"}, {"210", "27"}};
    for (size_t i = 0; i < testutil::papersTooSmallForAPrintout().size(); ++i) {
        const testutil::Paper& paper = testutil::papersTooSmallForAPrintout()[i];
        SCOPED_TRACE(paper.name);
        platform::setPrintSetupHandler([&paper](QPrinter& p) {
            testutil::setPaper(p, paper);
            return true;
        });
        platform::MessageBox::clearShown();
        platform::MessageBox::setNextAnswer(platform::vbYes);
        platform::MessageBox::setNextAnswer(platform::vbNo);
        m->Toolbar1_ButtonMenuClick("Druckereinrichtung");
        ASSERT_EQ(platform::MessageBox::shown().size(), 3u) << qPrintable(testutil::shownMessages());
        const auto& shown = platform::MessageBox::shown()[2];
        EXPECT_EQ(shown.title, "Paper selection");
        EXPECT_EQ(shown.style, platform::vbExclamation);
        EXPECT_EQ(shown.text, platform::loadResString(346).arg(QString::fromUtf8(printable[i][0]),
                                  QString::fromUtf8(printable[i][1])));
        EXPECT_FALSE(QFileInfo::exists(m_pdf));
        EXPECT_EQ(QDir(m_dir).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList());
    }
}

// On a short page the guard that keeps lines off the footer would otherwise
// leave a heading alone at the foot of a page: load tables of every length
// around the first page break put each heading and table head in turn where
// the page ends.
TEST_F(PrintManager, OnShortPagesAHeadingStaysWithItsTableHeadAndFirstRow)
{
    testutil::LocaleGuard locale(QLocale::English);
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    const testutil::Paper paper{"A4 with 90 mm top and bottom margins", QPageSize::A4, QPageLayout::Portrait, {0, 90, 0, 90}};
    const QStringList headings = {"input:", "Description:", "Results:", "Direction", "Series"};
    for (int n = 17; n <= 26; ++n) {
        SCOPED_TRACE(n);
        manyLoads(n);
        testutil::setPaper(platform::programPrinter(), paper);
        platform::MessageBox::clearShown();
        platform::queueSaveFileName(m_pdf);
        platform::MessageBox::setNextAnswer(platform::vbNo);
        m->sPrint();
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << qPrintable(testutil::shownMessages());
        testutil::expectPagesInsideThePaper(m_pdf, platform::programPrinter().pageLayout(), QStringLiteral("errors."),
            headings);
    }
}

TEST_F(PrintManager, PrinterSetupPathCancelAndConfirmation)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    // Cancel in the setup dialog: nothing asked, nothing printed.
    platform::setPrintSetupHandler([](QPrinter&) { return false; });
    m->Toolbar1_ButtonMenuClick("Druckereinrichtung");
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_FALSE(QFileInfo::exists(m_pdf));
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);

    // OK, then No to "Print page?": nothing printed.
    platform::setPrintSetupHandler([](QPrinter&) { return true; });
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->Toolbar1_ButtonMenuClick("Druckereinrichtung");
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, "Print page?");
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "Start printing");
    EXPECT_FALSE(QFileInfo::exists(m_pdf));

    // Yes, then plain paper: the same layout as the direct path.
    platform::MessageBox::clearShown();
    platform::MessageBox::setNextAnswer(platform::vbYes);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->Toolbar1_ButtonMenuClick("Druckereinrichtung");
    EXPECT_EQ(platform::MessageBox::shown().size(), 2u);
    const auto setupWords = testutil::pdfWords(m_pdf);
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->sPrint();
    const auto plainWords = testutil::pdfWords(m_pdf);
    ASSERT_EQ(setupWords.size(), plainWords.size());
    ASSERT_FALSE(plainWords.empty());
    for (size_t i = 0; i < plainWords.size(); ++i) {
        EXPECT_EQ(setupWords[i].text, plainWords[i].text);
        // The direct path prints at 300 dpi, the setup path at the printer's own
        // resolution, whose whole-pixel line heights add up a little differently.
        EXPECT_NEAR(setupWords[i].xMin, plainWords[i].xMin, 3.0) << plainWords[i].text.toStdString();
        EXPECT_NEAR(setupWords[i].yMin, plainWords[i].yMin, 3.0) << plainWords[i].text.toStdString();
    }
}

TEST_F(PrintManager, APrintoutThatStopsIsThrownAway)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    press(m, "Schließen");
    ASSERT_TRUE(m->reports().empty());
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->sPrint();
    ASSERT_EQ(platform::MessageBox::shown().size(), 2u);
    EXPECT_EQ(platform::MessageBox::shown()[1].title, "Error Formular_Ausdrucken");
    EXPECT_EQ(platform::MessageBox::shown()[1].style, platform::vbCritical);
    EXPECT_FALSE(QFileInfo::exists(m_pdf));
    // No document was left open: the next printout is a document of its own.
    press(m, "Formular");
    platform::MessageBox::clearShown();
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->sPrint();
    EXPECT_EQ(platform::MessageBox::shown().size(), 1u);
    const auto words = testutil::pdfWords(m_pdf);
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Calculation"; }), 1);
}

TEST_F(PrintManager, SpeichernWritesTheReportTextInTheButtonsLanguage)
{
    testutil::LocaleGuard locale(QLocale::English);
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    // Cancel: nothing written, nothing said.
    platform::queueSaveFileName(std::nullopt);
    press(m, "Speichern");
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_TRUE(QDir(m_dir).entryList({"*.txt"}).isEmpty());

    // With the button pressed the text is German; the busy window follows without waiting.
    press(m, "Sprache");
    const QString path = m_dir + "/report.txt";
    platform::queueSaveFileName(path);
    press(m, "Speichern");
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    const QByteArray bytes = testutil::readAll(path);
    EXPECT_TRUE(bytes.contains("\r\nBerechnungsausdruck\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nAnordnung:\tVier Kassetten mit zwei Doppelschienen\r\n"));
    EXPECT_TRUE(bytes.endsWith("\t\r\n\r\n"));
    platform::Form* busy = platform::findLoadedForm("FrmBusy");
    ASSERT_NE(busy, nullptr);
    EXPECT_TRUE(busy->isVisible());
    EXPECT_EQ(busy->windowModality(), Qt::NonModal);
}

TEST_F(PrintManager, CustomerEditionTakesCaptionAndFooterTextsFromItsSettings)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir);
    FrmAuswertung* f = openEvaluation();
    ASSERT_NE(f, nullptr);
    gintEdition = kEditionCustomer;
    testutil::setSafetySettings();
    const int base = gstrSettingTbl.rowHi() + 1;
    StrTable settings(0, base + 3, 0, 1);
    for (int r = 0; r < base; ++r)
        for (int c = 0; c < 2; ++c)
            settings(r, c) = gstrSettingTbl(r, c);
    // The English build: its own report texts at 170 and 174, the German ones at 173 and 175.
    const char* rows[][2] = {{"171", "Druckverwaltung"}, {"170", "_"}, {"174", "Kunde GmbH"}, {"173", "Ohne Gewähr."}};
    for (int r = 0; r < 4; ++r) {
        settings(base + r, 0) = QString::fromUtf8(rows[r][0]);
        settings(base + r, 1) = QString::fromUtf8(rows[r][1]);
    }
    gstrSettingTbl = settings;

    // Without the customer's icon file the layout stops at the icon and the
    // report window cannot load: both are reported, the window opens as far as it got.
    clickTool(f->Toolbar1, f->toolbarButton("Druckmanager"));
    FrmAusdruck* m = manager();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(platform::MessageBox::shown().size(), 2u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "sSetLayout!");
    EXPECT_EQ(platform::MessageBox::shown()[1].title, "Error Sub_Berechnungsausdruck!");
    EXPECT_EQ(m->windowTitle(), "Druckverwaltung 2002 c");
    m->unload();

    // With it: the caption, the disclaimer and the extra footer line are the customer's.
    ASSERT_TRUE(QDir(m_dir).mkpath("CusPic"));
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(m_dir + "/CusPic/101.ico", "ICO"));
    platform::MessageBox::clearShown();
    clickTool(f->Toolbar1, f->toolbarButton("Druckmanager"));
    m = manager();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << platform::MessageBox::shown()[0].text.toStdString();
    EXPECT_EQ(m->texts.formText[0][2], QString());
    EXPECT_EQ(m->texts.formText[0][3], "Kunde GmbH");
    EXPECT_EQ(m->texts.formText[1][2], "Ohne Gewähr.");
    EXPECT_EQ(m->texts.formText[1][3], QString());
    // Tooltips and menu texts stay the string table's.
    EXPECT_EQ(m->toolbarButton("Hilfe")->toolTip(), "Further information on the program");
    ASSERT_EQ(m->reports().size(), 1u);
    const auto words = windowWords(m->reports()[0]);
    EXPECT_NE(findWord(words, "Kunde"), nullptr);
    EXPECT_EQ(findWord(words, "guarantee"), nullptr);
    QDir::setCurrent(previous);
}

TEST_F(PrintManager, AReportThatFailsHalfWayStaysWithWhatWasWritten)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    gstrEvaluation.redim(1, 1, 0, 5);  // rows without the safety, lifetime and verdicts
    gstrEvaluation(1, 0) = "AT15";
    press(m, "Formular");
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "Error Sub_Berechnungsausdruck!");
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    ASSERT_EQ(m->reports().size(), 2u);
    const auto words = windowWords(m->reports()[1]);
    EXPECT_NE(findWord(words, "AT15"), nullptr);     // the series table was written
    EXPECT_EQ(findWord(words, "Program"), nullptr);  // the footer was not
}

namespace {
// The paper name pdfinfo gives for the pages of a PDF ("A4", "A5"; "" when unknown).
QString paperName(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:.*\\((\\w+)\\)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The evaluation's direct printout on the program's printer.
bool printEvaluationDirectly()
{
    evaluation::DirectPrintSource source;
    source.masterFormName = QStringLiteral("FrmVKaZDSch");
    return evaluation::printEvaluation(platform::programPrinter(), source);
}
} // namespace

// A printout to a file that cannot be made fails; the setup dialog and the
// printouts after it work as on a fresh start, on the paper chosen there.
TEST_F(PrintManager, AFailedPrintoutLeavesTheSetupAndTheNextPrintoutsWorking)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    const QString nowhere = m_dir + "/no such folder/report.pdf";
    platform::queueSaveFileName(nowhere);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    press(m, "Drucken");
    ASSERT_EQ(platform::MessageBox::shown().size(), 2u) << testutil::shownMessages().toStdString();
    EXPECT_TRUE(platform::MessageBox::shown()[1].text.contains(nowhere)) << testutil::shownMessages().toStdString();
    EXPECT_EQ(platform::MessageBox::shown()[1].title, "Error Formular_Ausdrucken");

    // The setup chooses a PDF file on A5 paper; Yes to "Print page?", No to letterhead paper.
    platform::setPrintSetupHandler([this](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(m_pdf);
        p.setPageSize(QPageSize(QPageSize::A5));
        return true;
    });
    platform::MessageBox::clearShown();
    platform::MessageBox::setNextAnswer(platform::vbYes);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    m->Toolbar1_ButtonMenuClick("Druckereinrichtung");
    EXPECT_EQ(platform::MessageBox::shown().size(), 2u) << testutil::shownMessages().toStdString();
    EXPECT_TRUE(testutil::pdfText(m_pdf).contains("Calculation report"));
    EXPECT_EQ(paperName(m_pdf), "A5");

    // The evaluation's direct printout on the same printer, to a file of its own.
    const QString direct = m_dir + "/direct.pdf";
    platform::programPrinter().setOutputFileName(direct);
    platform::MessageBox::clearShown();
    EXPECT_TRUE(printEvaluationDirectly());
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << testutil::shownMessages().toStdString();
    // A5 is narrower than the title line: its end is cut off.
    EXPECT_TRUE(testutil::pdfText(direct).contains("Required safety:")) << testutil::pdfText(direct).toStdString();
    EXPECT_EQ(paperName(direct), "A5");
}

// The printer button does not replace the file printed last without asking:
// the save dialog proposes it, Cancel prints nothing, another name keeps it.
TEST_F(PrintManager, ThePrinterButtonAsksForTheFileInsteadOfReplacingTheLastOne)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    const QString evaluationPdf = m_dir + "/evaluation.pdf";
    platform::setPrinterOutputFile(evaluationPdf);
    ASSERT_TRUE(printEvaluationDirectly());
    const QByteArray printed = testutil::readAll(evaluationPdf);
    ASSERT_FALSE(printed.isEmpty());

    // Cancel in the save dialog: no question follows, nothing is printed.
    platform::MessageBox::clearShown();
    platform::clearErr();
    platform::queueSaveFileName(std::nullopt);
    press(m, "Drucken");
    EXPECT_EQ(platform::lastProposedFileName(), evaluationPdf);
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << testutil::shownMessages().toStdString();
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
    EXPECT_EQ(testutil::readAll(evaluationPdf), printed);
    EXPECT_EQ(QDir(m_dir).entryList({"*.pdf*", "yx-*.tmp"}), QStringList{"evaluation.pdf"});

    // Another name: the report goes there, and that name is proposed next time.
    platform::queueSaveFileName(m_pdf);
    platform::MessageBox::setNextAnswer(platform::vbNo);
    press(m, "Drucken");
    EXPECT_EQ(testutil::readAll(evaluationPdf), printed);
    EXPECT_TRUE(testutil::pdfText(m_pdf).contains("Calculation report"));
    platform::queueSaveFileName(std::nullopt);
    press(m, "Drucken");
    EXPECT_EQ(platform::lastProposedFileName(), m_pdf);
}

// A report printout that fails keeps the file that was there before and
// says why under the print manager's error title: a report that stops
// halfway, the full device, a full disk.
TEST_F(PrintManager, AFailedPrintoutKeepsTheEarlierFileAndSaysWhy)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    const QByteArray earlier("%PDF-1.4 the earlier, good printout");
    const auto printTo = [m](const QString& path) {
        platform::MessageBox::clearShown();
        platform::queueSaveFileName(path);
        platform::MessageBox::setNextAnswer(platform::vbNo);
        m->sPrint();
        EXPECT_EQ(platform::MessageBox::shown().size(), 2u) << testutil::shownMessages().toStdString();
        if (platform::MessageBox::shown().size() < 2)
            return QString();
        EXPECT_EQ(platform::MessageBox::shown()[1].title, "Error Formular_Ausdrucken");
        return platform::MessageBox::shown()[1].text;
    };

    // Stopped halfway: no report window to take the drawing from.
    testutil::writeFile(m_pdf, earlier);
    press(m, "Schließen");
    EXPECT_EQ(printTo(m_pdf), "Object variable or With block variable not set");
    EXPECT_EQ(testutil::readAll(m_pdf), earlier);
    EXPECT_EQ(QDir(m_dir).entryList({"*.pdf*", "yx-*.tmp"}), QStringList{"report.pdf"});
    press(m, "Formular");

    // The full device is no file.
    QString text = printTo("/dev/full");
    EXPECT_TRUE(text.contains("/dev/full")) << text.toStdString();
    EXPECT_TRUE(text.contains("device")) << text.toStdString();

    testutil::SmallFilesystem small("16k");
    if (!small.mounted())
        GTEST_SKIP() << "no right to mount a small filesystem here";
    const QString full = small.path() + "/report.pdf";
    testutil::writeFile(full, earlier);
    small.fill();
    text = printTo(full);
    EXPECT_TRUE(text.startsWith("The file\n" + full + "\ncould not be saved.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Not all of the printout could be written")) << text.toStdString();
    EXPECT_EQ(testutil::readAll(full), earlier);
    EXPECT_EQ(QDir(small.path()).entryList(QDir::Files), (QStringList{"filler", "report.pdf"}));
}

TEST_F(PrintManager, TheReportWindowShowsTheWholeArrangementDrawingAsPaperGetsIt)
{
    // The drawn part of an image inside an area: every pixel that is not white.
    const auto drawnBounds = [](const QImage& image, const QRect& area) {
        QRect bounds;
        for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
            for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    };
    const char* arrangements[] = {
        "FrmEKaEDSch", "FrmZKaEDSch", "FrmZKaZDSch", "FrmVKaZDSch", "FrmERoEESch", "FrmZRoEESch"};
    for (Build build : {Build::English, Build::German}) {
        testutil::BuildGuard guard(build);
        testutil::LocaleGuard locale(build == Build::German ? QLocale::German : QLocale::English);
        for (const char* name : arrangements) {
            SCOPED_TRACE(testing::Message() << name << (build == Build::German ? " German" : " English"));
            setArrangement();
            FrmAusdruck* m = openManager(QString::fromLatin1(name));
            ASSERT_NE(m, nullptr);
            FrmFormular* report = m->activeReport();
            ASSERT_NE(report, nullptr);
            const auto shown = std::find_if(report->ImgAnordnung.begin(), report->ImgAnordnung.end(),
                [](const report::DrawingImage* img) { return !img->isHidden(); });
            ASSERT_NE(shown, report->ImgAnordnung.end());
            const report::DrawingImage* img = *shown;
            EXPECT_EQ(img->Tag, name);
            const QRect box(img->mapTo(report, QPoint(0, 0)), img->size());
            const QRect frame(report->Frame1->mapTo(report, QPoint(0, 0)), report->Frame1->size());

            // What the window shows of the drawing (the table head below may reach into the frame's foot).
            const QImage shot = report->grab().toImage();
            ASSERT_EQ(shot.size(), report->size()) << "one image pixel per window pixel";
            const QRect onWindow = drawnBounds(shot, box);

            // The same picture stretched into the same box the way paper gets it, with nothing to clip it.
            QImage paper(report->size(), QImage::Format_RGB32);
            paper.fill(Qt::white);
            {
                QPainter painter(&paper);
                platform::PrintSurface s(painter);
                s.paintPicture(img->picture, QRectF(platform::pxToTwips(box.x()), platform::pxToTwips(box.y()),
                                                 platform::pxToTwips(box.width()), platform::pxToTwips(box.height())));
            }
            const QRect onPaper = drawnBounds(paper, box.adjusted(-60, -60, 60, 60));

            ASSERT_FALSE(onPaper.isEmpty());
            EXPECT_TRUE(box.contains(onPaper)) << "the picture stays inside its box";
            // Every edge where paper has it, the right one (the side view) included.
            EXPECT_NEAR(onWindow.left(), onPaper.left(), 1);
            EXPECT_NEAR(onWindow.right(), onPaper.right(), 1);
            EXPECT_NEAR(onWindow.top(), onPaper.top(), 1);
            EXPECT_NEAR(onWindow.bottom(), onPaper.bottom(), 1);
            const QString grabDir = qEnvironmentVariable("YX_GRAB_DIR");
            if (!grabDir.isEmpty())
                shot.copy(frame).scaled(frame.size() * 4).save(QDir(grabDir).filePath(
                    QStringLiteral("drawing_%1_%2.png").arg(QLatin1String(name), build == Build::German ? "de" : "en")));
            testutil::resetAll();
            SetUp();
        }
    }
}

namespace {
// The three roads to a printout: the print manager's print button, its
// printer settings, and the evaluation's direct printout.
enum class Road { PrintButton, PrinterSettings, DirectPrintout };
const char* roadName(Road road)
{
    switch (road) {
    case Road::PrintButton: return "print button";
    case Road::PrinterSettings: return "printer settings";
    case Road::DirectPrintout: return "direct printout";
    }
    return "";
}

// Messages that are not questions (errors), "title: text" one a line.
QString shownErrors()
{
    QString out;
    for (const auto& msg : platform::MessageBox::shown())
        if ((msg.style & 0x70) != platform::vbQuestion)
            out += msg.title + QStringLiteral(": ") + msg.text + QLatin1Char('\n');
    return out;
}

// Puts `name` into the real setup dialog's file field key by key and presses
// Print; the dialog's own question, if it asks one, is answered by whoever
// handles message boxes. false: the dialog has no file field to fill.
bool typeFileAndPrint(QWidget* window, const QString& name)
{
    auto* dialog = qobject_cast<QPrintDialog*>(window);
    if (!dialog)
        return false;
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    QAbstractButton* print = nullptr;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                print = button;
    if (!field || !field->isEnabled() || !print) {
        dialog->reject();
        return false;
    }
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, name);
    print->click();
    return true;
}

class PrintRoads : public PrintManager {
protected:
    // Prints by `road`; the print manager's questions take the answers queued
    // before. The contact entry of the direct printout is answered with OK;
    // any other modal window (the real setup dialog, a real message box) goes
    // to `other`.
    void printBy(Road road, FrmAusdruck* m, const std::function<void(QWidget*)>& other = {})
    {
        testutil::ModalAnswerer answerer([&other](QWidget* w) {
            if (auto* contact = qobject_cast<FrmKommentar*>(w))
                QTest::mouseClick(contact->cmdOK, Qt::LeftButton);
            else if (other)
                other(w);
            else
                ADD_FAILURE() << "unexpected window " << w->metaObject()->className();
        });
        switch (road) {
        case Road::PrintButton:
            press(m, "Drucken");
            break;
        case Road::PrinterSettings:
            m->Toolbar1_ButtonMenuClick("Druckereinrichtung");
            break;
        case Road::DirectPrintout:
            if (auto* f = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung"))))
                f->MenüDrucken_Click();
            else
                ADD_FAILURE() << "no evaluation";
            break;
        }
    }
};
} // namespace

// A system without a printer: the program's printer is a PDF file without a
// name. Every road asks for the file, starting in the home folder, before it
// prints; Cancel there prints nothing and is no error; then a file chosen is
// printed.
TEST_F(PrintRoads, WithoutAPrinterEveryRoadAsksForTheFileAndThenPrints)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    // OK in the setup dialog, the PDF printer left without a file.
    platform::setPrintSetupHandler([](QPrinter&) { return true; });
    for (Road road : {Road::PrintButton, Road::PrinterSettings, Road::DirectPrintout}) {
        SCOPED_TRACE(roadName(road));
        testutil::HomeAndCurrentFolder folders;
        platform::resetProgramPrinter();
        platform::programPrinter().setOutputFormat(QPrinter::PdfFormat);
        platform::clearSaveFileNames();
        platform::MessageBox::clearShown();
        platform::clearErr();

        // Cancel in the save dialog.
        platform::queueSaveFileName(std::nullopt);
        if (road == Road::PrinterSettings)
            platform::MessageBox::setNextAnswer(platform::vbYes);  // "Print page?"
        printBy(road, m);
        EXPECT_EQ(platform::lastProposedFileName(), folders.home() + "/");
        EXPECT_EQ(platform::errNumber(), platform::kCancelError);
        EXPECT_TRUE(shownErrors().isEmpty()) << shownErrors().toStdString();
        EXPECT_TRUE(QDir(folders.home()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(folders.current()).entryList(QDir::Files).isEmpty());

        // A file named in it: the printout goes there.
        platform::MessageBox::clearShown();
        platform::queueSaveFileName(QStringLiteral("report.pdf"));
        if (road == Road::PrinterSettings)
            platform::MessageBox::setNextAnswer(platform::vbYes);
        printBy(road, m);
        EXPECT_TRUE(shownErrors().isEmpty()) << shownErrors().toStdString();
        EXPECT_TRUE(testutil::pdfText(folders.home() + "/report.pdf").contains("Calculation report"));
        EXPECT_EQ(platform::programPrinter().outputFileName(), folders.home() + "/report.pdf");
    }
}

// The real setup dialog, a relative name typed into its file field, the
// program started in another folder than the home folder: the dialog asks
// about the file in the home folder, which is the file the printout writes;
// No there keeps it, Yes has it replaced without a second question.
TEST_F(PrintRoads, ARelativeFileNameInTheSetupDialogIsAskedAboutWhereItIsWritten)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    for (Road road : {Road::PrinterSettings, Road::DirectPrintout}) {
        SCOPED_TRACE(roadName(road));
        testutil::HomeAndCurrentFolder folders;
        const QString file = folders.home() + "/rel test.pdf";
        testutil::writeFile(file, "earlier");
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            platform::MessageBox::clearShown();
            platform::clearErr();
            QStringList questions;
            bool typed = false;
            if (road == Road::PrinterSettings && answer == QMessageBox::Yes) {
                platform::MessageBox::setNextAnswer(platform::vbYes);  // "Print page?"
                platform::MessageBox::setNextAnswer(platform::vbNo);   // "Holvek-paper?"
            }
            printBy(road, m, [&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    questions << box->text();
                    box->button(answer)->click();
                    // No keeps the dialog open: it is left with Cancel.
                    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                        QTimer::singleShot(0, dialog, &QDialog::reject);
                    return;
                }
                typed = typeFileAndPrint(w, QStringLiteral("rel test.pdf"));
            });
            ASSERT_TRUE(typed);
            ASSERT_EQ(questions.size(), 1) << questions.join('|').toStdString();
            EXPECT_TRUE(questions[0].contains(file)) << questions[0].toStdString();
            EXPECT_TRUE(QDir(folders.current()).entryList(QDir::Files).isEmpty());
            if (answer == QMessageBox::No) {
                EXPECT_EQ(testutil::readAll(file), QByteArray("earlier"));
                EXPECT_EQ(platform::errNumber(), platform::kCancelError);
                EXPECT_TRUE(platform::MessageBox::shown().empty()) << testutil::shownMessages().toStdString();
            } else {
                EXPECT_TRUE(testutil::pdfText(file).contains("Calculation report"));
                // The print manager's own two questions, and no other.
                EXPECT_EQ(platform::MessageBox::shown().size(), road == Road::PrinterSettings ? 2u : 0u)
                    << testutil::shownMessages().toStdString();
            }
        }
    }
}

// A file that exists and that no dialog asked about for this printout (a
// setup that named it without asking, a name relative to the home folder) is
// replaced only after a Yes/No question that names it; No prints nothing and
// the next printout works.
TEST_F(PrintRoads, AFileNobodyAskedAboutIsReplacedOnlyAfterAQuestion)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    platform::setPrintSetupHandler([](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QStringLiteral("rel test.pdf"));
        return true;
    });
    for (Road road : {Road::PrinterSettings, Road::DirectPrintout}) {
        SCOPED_TRACE(roadName(road));
        testutil::HomeAndCurrentFolder folders;
        const QString file = folders.home() + "/rel test.pdf";
        testutil::writeFile(file, "earlier");
        for (const int answer : {platform::vbNo, platform::vbYes}) {
            platform::MessageBox::clearShown();
            platform::clearErr();
            if (road == Road::PrinterSettings)
                platform::MessageBox::setNextAnswer(platform::vbYes);  // "Print page?"
            platform::MessageBox::setNextAnswer(answer);               // the file
            platform::MessageBox::setNextAnswer(platform::vbNo);       // "Holvek-paper?"
            printBy(road, m);
            const auto& shown = platform::MessageBox::shown();
            const size_t at = road == Road::PrinterSettings ? 1 : 0;
            ASSERT_GT(shown.size(), at) << testutil::shownMessages().toStdString();
            EXPECT_TRUE(shown[at].text.contains(file)) << shown[at].text.toStdString();
            EXPECT_TRUE(shown[at].text.contains("already exists")) << shown[at].text.toStdString();
            EXPECT_EQ(shown[at].style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
            EXPECT_TRUE(shownErrors().isEmpty()) << shownErrors().toStdString();
            EXPECT_TRUE(QDir(folders.current()).entryList(QDir::Files).isEmpty());
            if (answer == platform::vbNo) {
                EXPECT_EQ(shown.size(), at + 1) << testutil::shownMessages().toStdString();
                EXPECT_EQ(testutil::readAll(file), QByteArray("earlier"));
                EXPECT_EQ(platform::errNumber(), platform::kCancelError);
            } else {
                EXPECT_TRUE(testutil::pdfText(file).contains("Calculation report"));
            }
        }
    }
}

// Esc does not answer the print manager's Yes/No questions: the real boxes
// stay open until Yes is pressed, and the printout is then the one asked for
// (letterhead paper).
TEST_F(PrintRoads, EscDoesNotAnswerThePrintQuestions)
{
    FrmAusdruck* m = openManager();
    ASSERT_NE(m, nullptr);
    platform::setPrintSetupHandler([](QPrinter&) { return true; });
    for (Road road : {Road::PrintButton, Road::PrinterSettings}) {
        SCOPED_TRACE(roadName(road));
        QFile::remove(m_pdf);
        platform::setPrinterOutputFile(m_pdf);
        platform::queueSaveFileName(m_pdf);
        QStringList stayedOpen, questions;
        platform::MessageBox::setScripted(false);
        printBy(road, m, [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->metaObject()->className();
            questions << box->text();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            if (box->isVisible())
                stayedOpen << box->text();
            if (box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
            else if (box->isVisible())
                box->buttons().value(0)->click();
        });
        platform::MessageBox::setScripted(true);
        const QStringList expected = road == Road::PrintButton ? QStringList{"Holvek-paper?"}
                                                               : QStringList{"Print page?", "Holvek-paper?"};
        EXPECT_EQ(questions, expected);
        EXPECT_EQ(stayedOpen, expected);
        const auto words = testutil::pdfWords(m_pdf);
        const PdfWord* title = findWord(words, "Calculation");
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->yMin, 35 * kPtPerMm, 1 * kPtPerMm);
        EXPECT_EQ(platform::programPrinter().paperSource(), QPrinter::Lower);
    }
}
