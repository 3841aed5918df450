// The print-column surface: Tab columns from the old average character width,
// text and number items, lines, fonts, pictures and pages, printed to PDF and
// read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTest>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSpinBox>
#include <QPrinter>
#include <QTimer>

#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/printsurface.h"
#include "platform/vberror.h"
#include "testutil.h"

using platform::PrintItem;
using platform::PrintSurface;
using testutil::PdfWord;

namespace {

class PrintSurfaceTest : public ::testing::Test {
protected:
    void TearDown() override { testutil::resetAll(); }
};

// A4 portrait PDF without unprintable margins, so page points are surface points.
struct PdfPage {
    QString path;
    QPrinter printer{QPrinter::HighResolution};
    PdfPage()
    {
        path = testutil::tempDir() + QStringLiteral("/surface.pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
};

const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text)
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

constexpr double kOldAverageEm = 904.5 / 2048.0;  // 0.4416 by the weighted rule (recorded: 904 = 0.4414)

} // namespace

TEST_F(PrintSurfaceTest, ColumnWidthIsTheOldWeightedAverageOfArial)
{
    // The font's recorded average (about 0.58 em) would move every column 30 % right.
    for (int dpi : {300, 1200}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(testutil::tempDir() + QStringLiteral("/w.pdf"));
        printer.setResolution(dpi);
        QPainter painter(&printer);
        PrintSurface surface(painter);
        for (double size : {7.0, 10.0, 14.0}) {
            surface.setFontSize(size);
            const double emTwips = size * 20.0;
            EXPECT_NEAR(surface.columnWidth() / emTwips, 0.4414, 0.0005) << dpi << " dpi, " << size << " pt";
        }
    }
}

TEST_F(PrintSurfaceTest, TabColumnsFallWhereTheOldMetricsPutThem)
{
    PdfPage pdf;
    {
        QPainter painter(&pdf.printer);
        PrintSurface s(painter);
        s.printLine({PrintItem::tab(12), PrintItem::text(QStringLiteral("Twelve")), PrintItem::tab(40),
            PrintItem::text(QStringLiteral("Forty")), PrintItem::tab(100), PrintItem::text(QStringLiteral("Hundred"))});
        s.setFontSize(14);
        s.printLine({PrintItem::tab(33), PrintItem::text(QStringLiteral("Title"))});
    }
    const auto words = testutil::pdfWords(pdf.path);
    const double col10 = 10.0 * kOldAverageEm;  // points per column at 10 pt
    const struct {
        const char* word;
        double x;
    } expected[] = {{"Twelve", 11 * col10}, {"Forty", 39 * col10}, {"Hundred", 99 * col10},
        {"Title", 32 * 14.0 * kOldAverageEm}};
    for (const auto& e : expected) {
        const PdfWord* w = findWord(words, QString::fromLatin1(e.word));
        ASSERT_TRUE(w) << e.word;
        EXPECT_NEAR(w->xMin, e.x, 1.0) << e.word;
    }
    // Tab(100) at 10 pt stays on an A4 sheet (595 pt).
    EXPECT_LT(findWord(words, QStringLiteral("Hundred"))->xMax, 595.0);
}

TEST_F(PrintSurfaceTest, NumberItemsHaveABlankBeforeAndAfterAndTheRegionalSeparator)
{
    const struct {
        QLocale::Language lang;
        float value;
        const char* printed;
    } cases[] = {
        {QLocale::German, 1.5f, " 1,5 "},
        {QLocale::English, 1.5f, " 1.5 "},
        {QLocale::German, 15.8f, " 15,8 "},
        {QLocale::English, 1.1f, " 1.1 "},
        {QLocale::German, -2.25f, "-2,25 "},
        {QLocale::English, 12345.f, " 12345 "},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard locale(c.lang);
        EXPECT_EQ(PrintItem::number(c.value).printedText(), QString::fromLatin1(c.printed));
    }
    EXPECT_EQ(PrintItem::number(2002).printedText(), QStringLiteral(" 2002 "));
    EXPECT_EQ(PrintItem::text(QStringLiteral(" c")).printedText(), QStringLiteral(" c"));

    // On paper: "Version:" 2002 " c" gives two blanks between the number and the letter.
    testutil::LocaleGuard locale(QLocale::German);
    PdfPage pdf;
    double blank = 0.0, afterVersion = 0.0, numberStart = 0.0;
    {
        QPainter painter(&pdf.printer);
        PrintSurface s(painter);
        blank = s.textWidth(QStringLiteral(" ")) / 20.0;
        afterVersion = s.textWidth(QStringLiteral("Version:")) / 20.0;
        numberStart = afterVersion + blank;
        s.printLine({PrintItem::text(QStringLiteral("Version:")), PrintItem::number(2002),
            PrintItem::text(QStringLiteral(" c")), PrintItem::text(QStringLiteral(" - ")), PrintItem::number(1.5f)});
    }
    const auto words = testutil::pdfWords(pdf.path);
    const PdfWord* number = findWord(words, QStringLiteral("2002"));
    const PdfWord* letter = findWord(words, QStringLiteral("c"));
    const PdfWord* safety = findWord(words, QStringLiteral("1,5"));
    ASSERT_TRUE(number && letter && safety);
    EXPECT_NEAR(number->xMin, numberStart, 0.3);
    EXPECT_NEAR(letter->xMin - number->xMax, 2 * blank, 0.3);
}

TEST_F(PrintSurfaceTest, APassedColumnGoesToTheNextLineAndLinesMoveByTheFontHeight)
{
    PdfPage pdf;
    double line10 = 0.0, line7 = 0.0, yAfter = 0.0;
    {
        QPainter painter(&pdf.printer);
        PrintSurface s(painter);
        line10 = s.lineHeight();
        s.setCurrentY(1440);
        // "Long text" reaches past column 5: the next item goes to column 5 one line lower.
        s.printLine({PrintItem::tab(2), PrintItem::text(QStringLiteral("A long first item")), PrintItem::tab(5),
            PrintItem::text(QStringLiteral("Wrapped"))});
        s.printLine({});  // an empty line
        s.setFontSize(7);
        line7 = s.lineHeight();
        s.printLine({PrintItem::text(QStringLiteral("Small"))});
        yAfter = s.currentY();
        EXPECT_DOUBLE_EQ(s.currentX(), 0.0);
    }
    // Line height of Arial's metrics: ascent + descent = 2288 / 2048 em.
    EXPECT_NEAR(line10, 10 * 20 * 2288.0 / 2048.0, 2.0);
    EXPECT_NEAR(line7, 7 * 20 * 2288.0 / 2048.0, 2.0);
    EXPECT_NEAR(yAfter, 1440 + 3 * line10 + line7, 0.01);

    const auto words = testutil::pdfWords(pdf.path);
    const PdfWord* first = findWord(words, QStringLiteral("A"));
    const PdfWord* wrapped = findWord(words, QStringLiteral("Wrapped"));
    const PdfWord* small = findWord(words, QStringLiteral("Small"));
    ASSERT_TRUE(first && wrapped && small);
    EXPECT_NEAR(first->xMin, 1 * 10 * kOldAverageEm, 1.0);
    EXPECT_NEAR(wrapped->xMin, 4 * 10 * kOldAverageEm, 1.0);
    EXPECT_NEAR(wrapped->yMin - first->yMin, line10 / 20.0, 0.5);
    // Two lines further down (the empty line between), then the small line at column 1.
    EXPECT_NEAR(small->xMin, 0.0, 0.5);
    EXPECT_GT(small->yMin - wrapped->yMin, 2 * line10 / 20.0 - 1.0);
}

TEST_F(PrintSurfaceTest, FontChangesApplyFromTheNextItem)
{
    PdfPage pdf;
    {
        QPainter painter(&pdf.printer);
        PrintSurface s(painter);
        s.setFontUnderline(true);
        s.printLine({PrintItem::text(QStringLiteral("Heading"))});
        s.setFontUnderline(false);
        s.setFontSize(14);
        EXPECT_EQ(s.fontSizeWhole(), 14);
        s.printLine({PrintItem::text(QStringLiteral("Big"))});
        s.setFontSize(7);
        s.printLine({PrintItem::text(QStringLiteral("tiny"))});
    }
    const auto words = testutil::pdfWords(pdf.path);
    const PdfWord* big = findWord(words, QStringLiteral("Big"));
    const PdfWord* tiny = findWord(words, QStringLiteral("tiny"));
    ASSERT_TRUE(big && tiny);
    EXPECT_NEAR((big->yMax - big->yMin) / (tiny->yMax - tiny->yMin), 2.0, 0.1);
}

TEST_F(PrintSurfaceTest, UnderlineDrawsALineUnderTheTextUntilSwitchedOff)
{
    // Dark pixels of the line band below the baseline of one printed line.
    const auto darkBelowBaseline = [](bool underline) {
        QImage image(QSize(600, 60), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PrintSurface s(painter);
        s.setFontSize(14);
        s.setFontUnderline(underline);
        s.printLine({PrintItem::text(QStringLiteral("Heading"))});
        s.setFontUnderline(false);
        EXPECT_FALSE(s.fontUnderline());
        painter.end();
        const QFontMetricsF fm(QFont(QStringLiteral("Arial"), 14), &image);
        int longest = 0;
        for (int y = static_cast<int>(fm.ascent()) + 1; y < static_cast<int>(fm.height()); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    };
    EXPECT_GT(darkBelowBaseline(true), 50);
    EXPECT_LT(darkBelowBaseline(false), 10);
}

TEST_F(PrintSurfaceTest, PicturesAreStretchedIntoTheirRectangle)
{
    QPicture picture;
    {
        QPainter p(&picture);
        p.fillRect(QRect(0, 0, 100, 50), Qt::black);
    }
    picture.setBoundingRect(QRect(0, 0, 100, 50));
    // At a printer's resolution, which differs from the picture's.
    QImage image(QSize(2000, 2000), QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);  // 300 dpi
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PrintSurface s(painter);
        // The image counts 1440 twips per inch at its own resolution.
        const double pxPerTwip = image.logicalDpiX() / 1440.0;
        s.paintPicture(picture, QRectF(1440, 720, 2880, 2880));
        const QPoint inside(static_cast<int>((1440 + 2800) * pxPerTwip), static_cast<int>((720 + 2800) * pxPerTwip));
        const QPoint outside(static_cast<int>((1440 + 2960) * pxPerTwip), static_cast<int>(2000 * pxPerTwip));
        painter.end();
        EXPECT_EQ(image.pixelColor(inside), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(outside), QColor(Qt::white));
    }
}

TEST_F(PrintSurfaceTest, ScaledXCountsTheGivenUnitsAcross)
{
    QImage image(QSize(870, 600), QImage::Format_RGB32);
    QPainter painter(&image);
    PrintSurface s(painter);
    s.setScaleWidth(8700, 870);  // ten units per pixel
    const double pxColumn = platform::averageCharWidth(QFont(QStringLiteral("Arial"), 10), &image);
    EXPECT_NEAR(s.columnWidth(), pxColumn * 10.0, 1e-9);
    s.printLine({PrintItem::tab(3), PrintItem::text(QStringLiteral("x"))});
    EXPECT_DOUBLE_EQ(s.currentX(), 0.0);
    // y stays in twips.
    QFontMetricsF fm(QFont(QStringLiteral("Arial"), 10), &image);
    EXPECT_NEAR(s.currentY(), fm.height() * 1440.0 / image.logicalDpiY(), 1e-9);
}

TEST_F(PrintSurfaceTest, NewPageCountsPagesAndAnInactivePainterIsAPrinterError)
{
    PdfPage pdf;
    {
        QPainter painter(&pdf.printer);
        PrintSurface s(painter);
        EXPECT_EQ(s.page(), 1);
        s.printLine({PrintItem::text(QStringLiteral("one"))});
        s.newPage();
        EXPECT_EQ(s.page(), 2);
        EXPECT_DOUBLE_EQ(s.currentY(), 0.0);
        s.printLine({PrintItem::text(QStringLiteral("two"))});
    }
    const auto words = testutil::pdfWords(pdf.path);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].page, 2);

    QImage image(10, 10, QImage::Format_RGB32);
    QPainter onImage(&image);
    PrintSurface noPages(onImage);
    try {
        noPages.newPage();
        FAIL() << "an image has no pages";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), 482);
    }
}

// A page layout ends the page before a line that would reach its foot (the
// line guard): the line then goes on at the top of the next page in its own
// column and font, whatever the layout printed at the foot (a page number in
// 7 point elsewhere), and so does a line whose item moved to the next line.
// A line that prints nothing asks for no room. The same lines laid out
// without painting end where the painted ones end.
TEST_F(PrintSurfaceTest, ALineGuardStartsAPageBeforeALineAndTheLineKeepsItsColumnAndFont)
{
    PdfPage pdf;
    constexpr double kFoot = 16000;
    std::vector<double> asked;
    const auto lines = [&](PrintSurface& s) {
        s.setLineGuard([&s, &asked](double height) {
            asked.push_back(height);
            if (s.currentY() + height <= kFoot)
                return;
            s.setFontSize(7);
            s.setCurrentX(9000);
            s.setCurrentY(kFoot);
            s.printLine({PrintItem::text(QString::number(s.page()))});
            s.newPage();
            s.setCurrentY(1000);
        });
        s.setCurrentY(kFoot - 500);
        s.setFontSize(14);
        s.printLine({});
        s.printLine({PrintItem::tab(20), PrintItem::text(QStringLiteral("Heading"))});
        s.setFontSize(10);
        s.setCurrentY(kFoot - 300);
        s.printLine({PrintItem::tab(2), PrintItem::text(QStringLiteral("A long first item")), PrintItem::tab(5),
            PrintItem::text(QStringLiteral("Wrapped"))});
        return std::pair(s.currentY(), s.rightmostX());
    };
    std::pair<double, double> printed, measured;
    double line14 = 0.0, line10 = 0.0;
    {
        QPainter painter(&pdf.printer);
        PrintSurface s(painter);
        s.setFontSize(14);
        line14 = s.lineHeight();
        s.setFontSize(10);
        line10 = s.lineHeight();
        printed = lines(s);
        EXPECT_EQ(s.page(), 3);
    }
    // The empty line asked for nothing; each printed line once, the wrapped item's line too.
    EXPECT_EQ(asked, (std::vector<double>{line14, line10, line10}));
    asked.clear();
    PrintSurface layout(pdf.printer);
    measured = lines(layout);
    EXPECT_EQ(layout.page(), 3);
    EXPECT_DOUBLE_EQ(measured.first, printed.first);
    EXPECT_NEAR(measured.second, printed.second, 1e-9);

    const auto words = testutil::pdfWords(pdf.path);
    const PdfWord* heading = findWord(words, QStringLiteral("Heading"));
    const PdfWord* first = findWord(words, QStringLiteral("A"));
    const PdfWord* wrapped = findWord(words, QStringLiteral("Wrapped"));
    ASSERT_TRUE(heading && first && wrapped);
    EXPECT_EQ(heading->page, 2);
    EXPECT_NEAR(heading->xMin, 19 * 14 * kOldAverageEm, 1.0);
    EXPECT_NEAR(heading->yMin, 1000 / 20.0, 0.5);
    EXPECT_NEAR(heading->yMax - heading->yMin, line14 / 20.0, 0.5);
    EXPECT_EQ(first->page, 2);
    EXPECT_EQ(wrapped->page, 3);
    EXPECT_NEAR(wrapped->xMin, 4 * 10 * kOldAverageEm, 1.0);
    EXPECT_NEAR(wrapped->yMin, 1000 / 20.0, 0.5);
    EXPECT_NEAR(wrapped->yMax - wrapped->yMin, line10 / 20.0, 0.5);
    for (const PdfWord& w : words) {
        if (w.text == QLatin1String("1") || w.text == QLatin1String("2")) {
            EXPECT_NEAR(w.yMin, kFoot / 20.0, 0.5);
        }
    }
}

TEST_F(PrintSurfaceTest, TheProgramPrinterPrintsToTheFileTestsGiveAndSetupCancelIsTheCancelSignal)
{
    const QString path = testutil::tempDir() + QStringLiteral("/program.pdf");
    platform::setPrinterOutputFile(path);
    QPrinter& printer = platform::programPrinter();
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(platform::printerDescription(printer), path);

    platform::setPrintSetupHandler([](QPrinter& p) {
        EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    platform::clearErr();
    EXPECT_TRUE(platform::printSetup());
    EXPECT_EQ(platform::errNumber(), 0);
    // The choice stays the program's printer.
    EXPECT_EQ(platform::programPrinter().pageLayout().orientation(), QPageLayout::Landscape);

    platform::setPrintSetupHandler([](QPrinter&) { return false; });
    EXPECT_FALSE(platform::printSetup());
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
}

TEST_F(PrintSurfaceTest, TheRealSetupDialogOpensInItsSetupFormAndCancelIsTheCancelSignal)
{
    platform::setPrinterOutputFile(testutil::tempDir() + QStringLiteral("/dialog.pdf"));
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        // Printer, paper and orientation only: no page range, no collation.
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintCollateCopies));
        // A PDF file is always one of the printers to choose from.
        bool pdfOffered = false;
        for (const QComboBox* box : dialog->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                pdfOffered = pdfOffered || box->itemText(i).contains(QLatin1String("PDF"));
        EXPECT_TRUE(pdfOffered);
        // Copies, page ranges, page order, duplex and colour are not offered:
        // the options pane that holds them cannot be opened.
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            EXPECT_FALSE(button->isVisible() && button->text().contains(QLatin1String("Options")));
        for (const QSpinBox* box : dialog->findChildren<QSpinBox*>())
            EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
        // The printer's properties are: paper size, paper source, orientation.
        bool properties = false;
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            properties = properties || (button->isVisible() && button->text().contains(QLatin1String("roperties")));
        EXPECT_TRUE(properties);
        dialog->reject();
    });
    platform::clearErr();
    EXPECT_FALSE(platform::printSetup());
    EXPECT_TRUE(seen);
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
}

// A printout without the setup dialog on a printer that is a file: the save
// dialog proposes the last file and asks before replacing it; Cancel is the
// cancel signal. A printer that is no file asks nothing.
TEST_F(PrintSurfaceTest, TheFileQuestionProposesTheLastFileAndAsksBeforeReplacingIt)
{
    const QString path = testutil::tempDir() + QStringLiteral("/last.pdf");
    testutil::writeFile(path, "earlier");
    platform::setPrinterOutputFile(path);
    bool seen = false;
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->selectedFiles().value(0), path);
        // Choosing the file that exists asks first; No keeps the dialog open.
        QTimer::singleShot(0, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text().contains(QLatin1String("already exists"));
            box->button(QMessageBox::No)->click();
        });
        static_cast<QDialog*>(dialog)->accept();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    platform::clearErr();
    EXPECT_FALSE(platform::chooseOutputFile(nullptr));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(asked);
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
    EXPECT_EQ(platform::programPrinter().outputFileName(), path);
    EXPECT_EQ(testutil::readAll(path), QByteArray("earlier"));

}

// A PDF printer without a file, the printer of a system without one: the
// save dialog asks for the file, starting in the home folder; Cancel prints
// nothing; a name given is kept as an absolute path.
TEST_F(PrintSurfaceTest, APdfPrinterWithoutAFileAsksForOne)
{
    testutil::HomeAndCurrentFolder folders;
    platform::resetProgramPrinter();
    platform::programPrinter().setOutputFormat(QPrinter::PdfFormat);
    ASSERT_TRUE(platform::programPrinter().outputFileName().isEmpty());

    platform::clearErr();
    platform::queueSaveFileName(std::nullopt);
    EXPECT_FALSE(platform::chooseOutputFile(nullptr));
    EXPECT_EQ(platform::lastProposedFileName(), folders.home() + QStringLiteral("/"));
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
    EXPECT_TRUE(platform::programPrinter().outputFileName().isEmpty());

    // The last check before a printout asks the same way.
    platform::clearErr();
    platform::queueSaveFileName(QStringLiteral("report.pdf"));
    EXPECT_TRUE(platform::confirmOutputFile(nullptr));
    EXPECT_EQ(platform::errNumber(), 0);
    EXPECT_EQ(platform::programPrinter().outputFileName(), folders.home() + QStringLiteral("/report.pdf"));
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << testutil::shownMessages().toStdString();
}

namespace {
QAbstractButton* printButton(QPrintDialog* dialog)
{
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return button;
    return nullptr;
}
} // namespace

// The real setup dialog with a relative name typed into its file field, the
// home folder apart from the current one: the dialog asks about the file the
// printer then writes, in the home folder, and only about that one; the last
// check before the printout does not ask about it again.
TEST_F(PrintSurfaceTest, ARelativeNameInTheSetupDialogIsAskedAboutWhereItIsWritten)
{
    struct Case {
        bool inHome;      // "rel test.pdf" exists in the home folder
        bool inCurrent;   // and/or in the current folder
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "home " << c.inHome << ", current " << c.inCurrent);
        testutil::HomeAndCurrentFolder folders;
        const QString home = folders.home() + QStringLiteral("/rel test.pdf");
        const QString current = folders.current() + QStringLiteral("/rel test.pdf");
        if (c.inHome)
            testutil::writeFile(home, "home");
        if (c.inCurrent)
            testutil::writeFile(current, "current");
        platform::resetProgramPrinter();
        platform::programPrinter().setOutputFormat(QPrinter::PdfFormat);

        QStringList questions;
        bool typed = false;
        testutil::ModalAnswerer answerer([&](QWidget* w) {
            // The dialog's own question: first No (the dialog stays), then Yes.
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                questions << box->text();
                box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
                return;
            }
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QAbstractButton* print = printButton(dialog);
            if (!field || !print || !field->isEnabled()) {
                dialog->reject();
                return;
            }
            typed = true;
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("rel test.pdf"));
            for (int press = 0; press < 2 && dialog->isVisible(); ++press)
                print->click();
        });
        platform::clearErr();
        ASSERT_TRUE(platform::printSetup());
        ASSERT_TRUE(typed);
        EXPECT_EQ(platform::programPrinter().outputFileName(), home);
        if (c.inHome) {
            EXPECT_EQ(questions.size(), 2);
            EXPECT_TRUE(questions.value(0).contains(home)) << questions.value(0).toStdString();
        } else {
            EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
        }
        // The printout goes to that file without a second question.
        EXPECT_TRUE(platform::confirmOutputFile(nullptr));
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << testutil::shownMessages().toStdString();
    }
}
