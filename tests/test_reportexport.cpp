// The report texts of both languages in both builds, the report language
// rule, and the report text export: its bytes against golden files in both
// report languages and both builds, and the roads of saving it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/filedialog.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"
#include "report/reportexport.h"
#include "report/reporttexts.h"
#include "shell/globals.h"
#include "testutil.h"

using platform::Build;
using platform::SaveOutcome;
using report::ReportTexts;

namespace {

const QDate kDate(2024, 3, 7);

// One evaluation of two loads and two sizes, six contact lines with gaps and
// umlauts, and a required safety that is no exact binary fraction.
void fillTables(Build build)
{
    testutil::fillEvaluationTables(build);
    gsngSiko = 1.1f;
    gstrKunde = {QStringLiteral("Müller AG"), QStringLiteral("Hauptstraße 5"), QString(), QString(),
        QStringLiteral("Fax 1"), QString()};
}

ReportTexts loadedTexts()
{
    ReportTexts t;
    report::loadReportTexts(t);
    return t;
}

class ReportExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = testutil::tempDir();
        m_oldFolder = platform::programFolder();
        platform::setProgramFolder(m_dir);
    }
    void TearDown() override
    {
        platform::setProgramFolder(m_oldFolder);
        testutil::resetAll();
    }
    QString m_dir, m_oldFolder;
};

} // namespace

TEST_F(ReportExport, TextTablesPutGermanAtOneAndEnglishAtZeroInBothBuilds)
{
    for (Build build : {Build::German, Build::English}) {
        SCOPED_TRACE(build == Build::German ? "German build" : "English build");
        testutil::BuildGuard bg(build);
        const bool de = build == Build::German;
        EXPECT_EQ(report::buildLanguageCode(), de ? 0 : 1);
        const ReportTexts t = loadedTexts();
        EXPECT_EQ(t.section[1][0], "Anordnung:");
        EXPECT_EQ(t.section[0][0], "Arrangement:");
        EXPECT_EQ(t.section[1][6], "Ergebnisse:");
        EXPECT_EQ(t.formText[1][0], "Berechnungsausdruck");
        EXPECT_EQ(t.formText[0][0], "Calculation report");
        EXPECT_EQ(t.formText[1][1], "Programmversion:");
        // Only the other language's load headings carry units.
        EXPECT_EQ(t.loadHead[1][1], de ? "Kraft" : "Kraft (N)");
        EXPECT_EQ(t.loadHead[0][1], de ? "Load (N)" : "Load");
        EXPECT_EQ(t.loadHead[0][4], de ? "Z-direction (mm)" : "Z-direction");
        // The static heading stands over field 3, the dynamic one over field 4, in both languages.
        EXPECT_EQ(t.seriesHead[1][3], "Statisch");
        EXPECT_EQ(t.seriesHead[1][4], "Dynamisch");
        EXPECT_EQ(t.seriesHead[0][3], "Static");
        EXPECT_EQ(t.seriesHead[0][4], "Dynamic");
        EXPECT_EQ(t.seriesHead[0][8], "Comment");
    }
}

TEST_F(ReportExport, CustomerEditionTakesDisclaimerAndFooterLineFromTheSettings)
{
    testutil::BuildGuard bg(Build::German);
    gintEdition = kEditionCustomer;
    gstrSettingTbl.redim(0, 3, 0, 1);
    const char* rows[][2] = {{"170", "Ohne Gewähr."}, {"173", "No warranty."}, {"174", "_"}, {"175", "Fußzeile"}};
    for (int r = 0; r < 4; ++r) {
        gstrSettingTbl(r, 0) = QString::fromUtf8(rows[r][0]);
        gstrSettingTbl(r, 1) = QString::fromUtf8(rows[r][1]);
    }
    const ReportTexts t = loadedTexts();
    EXPECT_EQ(t.formText[1][2], "Ohne Gewähr.");
    EXPECT_EQ(t.formText[0][2], "No warranty.");
    EXPECT_EQ(t.formText[1][3], QString());
    EXPECT_EQ(t.formText[0][3], "Fußzeile");
    // Title and version label come from the string table in every edition.
    EXPECT_EQ(t.formText[1][0], "Berechnungsausdruck");
    EXPECT_EQ(t.formText[0][1], "Program version:");
}

TEST_F(ReportExport, LanguageRuleAndFlags)
{
    // c = build language code (0 German build), v = button state.
    EXPECT_EQ(report::reportLanguage(0, 0), report::kGerman);
    EXPECT_EQ(report::reportLanguage(0, 1), report::kEnglish);
    EXPECT_EQ(report::reportLanguage(1, 0), report::kEnglish);
    EXPECT_EQ(report::reportLanguage(1, 1), report::kGerman);
    // The flag always shows the language the next report gets: 1 German, 2 British.
    EXPECT_EQ(report::languageImage(0, 0), 1);
    EXPECT_EQ(report::languageImage(0, 1), 2);
    EXPECT_EQ(report::languageImage(1, 0), 2);
    EXPECT_EQ(report::languageImage(1, 1), 1);
    EXPECT_THROW(report::languageImage(2, 0), platform::VbError);
    EXPECT_THROW(report::languageImage(0, -1), platform::VbError);
}

TEST_F(ReportExport, FileMatchesGoldenBytesInBothLanguagesOfBothBuilds)
{
    struct G {
        Build build;
        QLocale::Language locale;
        int v;
        const char* golden;
    };
    for (const G& g : {G{Build::German, QLocale::German, 0, "report_de_own.txt"},
             G{Build::German, QLocale::German, 1, "report_de_other.txt"},
             G{Build::English, QLocale::English, 0, "report_en_own.txt"},
             G{Build::English, QLocale::English, 1, "report_en_other.txt"}}) {
        SCOPED_TRACE(g.golden);
        testutil::BuildGuard bg(g.build);
        testutil::LocaleGuard lg(g.locale);
        fillTables(g.build);
        QString text;
        ASSERT_TRUE(report::sSave(text, loadedTexts(), g.v, kDate));
        const QString path = m_dir + "/" + g.golden;
        EXPECT_EQ(report::writeReportFile(text, path), SaveOutcome::Written);
        const QByteArray expected = testutil::readAll(testutil::sourceDir() + "/tests/golden/" + g.golden);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(testutil::readAll(path), expected);
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        testutil::resetAll();
    }
}

TEST_F(ReportExport, LinesFieldsAndVerdictsInBothLanguages)
{
    testutil::BuildGuard bg(Build::German);
    testutil::LocaleGuard lg(QLocale::German);
    fillTables(Build::German);
    QString text;
    ASSERT_TRUE(report::sSave(text, loadedTexts(), 1, kDate));
    ASSERT_TRUE(text.endsWith("\r\n"));
    const QStringList lines = text.chopped(2).split("\r\n");
    // Date, title, six contact lines, four section lines, load heading and head,
    // two loads, series heading and head, two rows.
    ASSERT_EQ(lines.size(), 2 + 6 + 4 + 2 + 2 + 2 + 2);
    EXPECT_EQ(lines[0], "07.03.2024");
    EXPECT_EQ(lines[1], "Calculation report");
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[8], "Arrangement:\tFour cassettes with two double rails");
    EXPECT_EQ(lines[9], "Required safety:\t1,1");
    EXPECT_EQ(lines[10], "Distance of cassettes:\t500 mm");
    EXPECT_EQ(lines[11], "Distance of rails:\t0 mm");
    EXPECT_EQ(lines[13], "Direction\tLoad (N)\tX-direction (mm)\tY-direction (mm)\tZ-direction (mm)");
    EXPECT_EQ(lines[14], "Z +\t1.500 N\t10 mm\t-20 mm\t0 mm\t");
    EXPECT_EQ(lines[16], "Description:");
    // The result lines carry one field more than their heading, verdicts German first.
    EXPECT_EQ(lines[17].split('\t').size(), 9);
    EXPECT_EQ(lines[18].split('\t').size(), 11);
    EXPECT_TRUE(lines[18].endsWith("\tSicherheit ausreichend.\tSafety ok.\t"));
}

TEST_F(ReportExport, NumbersAndDatesOfAnyRegionalSettingsAreWrittenInCharactersOfTheCodePage)
{
    testutil::BuildGuard bg(Build::English);
    testutil::expectRegionalNumbersInPlainCharacters(Build::English, [this] {
        QString text;
        EXPECT_TRUE(report::sSave(text, loadedTexts(), 0, kDate));
        const QString path = m_dir + "/regional.txt";
        EXPECT_EQ(report::writeReportFile(text, path), SaveOutcome::Written);
        return testutil::readAll(path);
    });
}

TEST_F(ReportExport, NothingTickedGivesOneLineOfTenTabs)
{
    fillTables(Build::English);
    gstrEvaluation.redim(1, 1, 0, 9);
    QString text;
    ASSERT_TRUE(report::sSave(text, loadedTexts(), 0, kDate));
    EXPECT_TRUE(text.endsWith("Comment\r\n\t\t\t\t\t\t\t\t\t\t\r\n"));
}

TEST_F(ReportExport, ATextThatFailsHalfWayIsNeitherReturnedNorWritten)
{
    fillTables(Build::English);
    gstrEvaluation.redim(1, 1, 0, 8); // a row without the tenth field
    QString text = QStringLiteral("old");
    EXPECT_FALSE(report::sSave(text, loadedTexts(), 0, kDate));
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, "Error Sub_Formular_Exportieren!");
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
}

TEST_F(ReportExport, SavingCancelDefaultOverwriteAndFailures)
{
    fillTables(Build::English);
    QString text;
    ASSERT_TRUE(report::sSave(text, loadedTexts(), 0, kDate));

    // Cancel: nothing written, nothing said.
    EXPECT_EQ(report::writeReportFile(text, std::nullopt), SaveOutcome::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(m_dir + "/Calc.txt"));
    // No name: Calc.txt in the program folder, ending with an empty line.
    EXPECT_EQ(report::writeReportFile(text, QString()), SaveOutcome::WrittenDefault);
    const QByteArray written = testutil::readAll(m_dir + "/Calc.txt");
    EXPECT_EQ(written, platform::toWindows1252(text + "\r\n"));
    EXPECT_TRUE(written.endsWith("\t\r\n\r\n"));
    // Saving again replaces the file.
    fillTables(Build::English);
    gstrEvaluation.redim(1, 1, 0, 9);
    QString shorter;
    ASSERT_TRUE(report::sSave(shorter, loadedTexts(), 0, kDate));
    EXPECT_EQ(report::writeReportFile(shorter, m_dir + "/Calc.txt"), SaveOutcome::Written);
    EXPECT_EQ(testutil::readAll(m_dir + "/Calc.txt"), platform::toWindows1252(shorter + "\r\n"));
    EXPECT_TRUE(platform::MessageBox::shown().empty());

    // A file that cannot be written is named, and nothing is left behind.
    for (const QString& bad : {m_dir, m_dir + "/missing/report.txt"}) {
        SCOPED_TRACE(bad.toStdString());
        platform::MessageBox::clearShown();
        EXPECT_EQ(report::writeReportFile(text, bad), SaveOutcome::Failed);
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        EXPECT_TRUE(platform::MessageBox::shown()[0].text.contains(QDir::toNativeSeparators(bad)));
        EXPECT_EQ(platform::MessageBox::shown()[0].title, "SpeichernUnter!");
        EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir + "/missing"));
    EXPECT_EQ(QDir(m_dir).entryList(QDir::Files), QStringList{"Calc.txt"});
}
