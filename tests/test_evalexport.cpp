// The evaluation's text export: the text, its bytes in Windows-1252 against
// golden files, and the roads of writing the file (default name, cancel,
// overwrite, and files that cannot be written).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "evaluation/evalexport.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "shell/globals.h"
#include "testutil.h"

using evaluation::SaveOutcome;
using platform::Build;

namespace {

// A fixed date is handed to sSave, so the date line at the top of the text can match the golden
// files.
const QDate kDate(2024, 3, 7);

using testutil::readAll;
using testutil::writeFile;

class EvalExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own temporary folder; the program folder is saved because some tests
        // point it there.
        m_dir = testutil::tempDir();
        m_oldFolder = platform::programFolder();
    }
    void TearDown() override
    {
        // Restores the program folder, then resets the shared globals that fillEvaluationTables or
        // a test filled.
        platform::setProgramFolder(m_oldFolder);
        testutil::resetAll();
    }
    // The bytes the export writes of the shared tables as they stand, to a file of this name.
    QByteArray exportedBytes(const QString& name)
    {
        // Goes through writeExportFile instead of comparing text, so the encoding and the line end
        // it appends are in the result; the write itself must report Written.
        QString text;
        evaluation::sSave(text, kDate);
        const QString path = m_dir + "/" + name;
        EXPECT_EQ(evaluation::writeExportFile(text, path), SaveOutcome::Written);
        return readAll(path);
    }
    QString m_dir, m_oldFolder;
};

TEST_F(EvalExport, FileMatchesGoldenBytesInBothLanguages)
{
    struct G {
        QLocale::Language lang;
        Build build;
        const char* golden;
    };
    // Locale and build are switched together, each pair against its own golden file.
    for (const G& g : {G{QLocale::German, Build::German, "evaluation_de.txt"},
             G{QLocale::English, Build::English, "evaluation_en.txt"}}) {
        SCOPED_TRACE(g.golden);
        testutil::LocaleGuard lg(g.lang);
        testutil::BuildGuard bg(g.build);
        testutil::fillEvaluationTables(g.build);
        const QByteArray expected = readAll(testutil::sourceDir() + "/tests/golden/" + g.golden);
        // Keeps a golden file that cannot be read from matching an empty export.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(exportedBytes(QString::fromLatin1(g.golden)), expected);
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        // Clears the tables filled for this language before the next one.
        testutil::resetAll();
    }
}

TEST_F(EvalExport, GermanUmlautsAreSingleBytes)
{
    testutil::LocaleGuard lg(QLocale::German);
    testutil::BuildGuard bg(Build::German);
    testutil::fillEvaluationTables(Build::German);
    const QByteArray bytes = exportedBytes("umlaut.txt");
    EXPECT_TRUE(bytes.contains(QByteArray("\x47\x72\xF6\xDF\x65", 5))); // "Größe"
    // sSave ends the last row with a tab and CR LF, and writeExportFile appends one more CR LF.
    EXPECT_TRUE(bytes.endsWith("\t\r\n\r\n"));
    EXPECT_FALSE(bytes.contains("Cassettes too narrow!")); // field 9 is not written
}

TEST_F(EvalExport, Windows1252Conversion)
{
    // Characters of the code page become their byte and others a single "?", a character beyond
    // the BMP counts once, and digits, signs, spaces and separators of other scripts become their
    // plain ASCII forms.
    const struct {
        QString in;
        QByteArray out;
    } cases[] = {
        {QString::fromUtf8("Größe"), QByteArray("\x47\x72\xF6\xDF\x65")},
        {QString::fromUtf8("5 € – ok"), QByteArray("5 \x80 \x96 ok")},
        {QString::fromUtf8("ĀxŁ"), QByteArray("?x?")},
        {QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), QByteArray("a?b")}, // beyond the BMP
        {QString(), QByteArray()},
        {QStringLiteral("\t\r\n"), QByteArray("\t\r\n")},
        // Digits, spaces, signs and separators of regional settings: their plain forms.
        {QString::fromUtf8("1\u202F090\u2009N"), QByteArray("1 090 N")},
        {QString::fromUtf8("\u0661\u066C\u0662\u0663\u0664\u066B\u0665"), QByteArray("1,234.5")},
        {QString::fromUtf8("\u200E\u2212\u06F2\u06F0 \u061C-\u09E9\u0967\u0F24"), QByteArray("-20 -314")},
        {QString::fromUtf8("\u0661\u0664\u200F/\u0663\u200F/2024"), QByteArray("14/3/2024")},
        {QString::fromUtf8("a\U0001D7D9b"), QByteArray("a1b")}, // a digit beyond the BMP
        // What the code page holds stays: no-break space, soft hyphen, superscript two.
        {QString::fromUtf8("1\u00A0090\u00AD\u00B2"), QByteArray("1\xA0" "090\xAD\xB2")},
    };
    // Compared as bytes, so any extra or missing byte fails.
    for (const auto& c : cases)
        EXPECT_EQ(platform::toWindows1252(c.in), c.out) << c.in.toStdString();
}

TEST_F(EvalExport, ShortDateFollowsTheRegionalSettingsWithAFourDigitYear)
{
    for (auto [lang, date] : {std::pair{QLocale::German, "07.03.2024"}, std::pair{QLocale::English, "3/7/2024"}}) {
        testutil::LocaleGuard lg(lang);
        QString text;
        evaluation::sSave(text, kDate);
        // The date is the first line, ended by CR LF.
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(date) + "\r\n")) << text.left(20).toStdString();
    }
}

TEST_F(EvalExport, NumbersAndDatesOfAnyRegionalSettingsAreWrittenInCharactersOfTheCodePage)
{
    // The lambda runs a full export each time the helper calls it, so the check sees written bytes
    // rather than the text.
    testutil::expectRegionalNumbersInPlainCharacters(Build::English, [this] { return exportedBytes("regional.txt"); });
}

TEST_F(EvalExport, NothingTickedGivesOneLineOfNineTabs)
{
    testutil::fillEvaluationTables(Build::English);
    // Replaces the filled rows with one empty row of ten fields.
    gstrEvaluation.redim(1, 1, 0, 9);
    QString text;
    evaluation::sSave(text, kDate);
    // Only fields 0..8 are written, each followed by a tab, so an empty row is nine tabs; it
    // follows the header line that ends in the lifetime and comment columns.
    EXPECT_TRUE(text.endsWith("Lifetime\tComment\r\n\t\t\t\t\t\t\t\t\t\r\n")) << text.right(60).toStdString();
}

TEST_F(EvalExport, CustomerEditionAddressLines)
{
    testutil::fillEvaluationTables(Build::English);
    // Edition 3 takes header lines from the settings keys 117..122.
    gintEdition = 3;
    // Customer settings: "_" stands for an empty line.
    const QStringList keys = {"117", "118", "119", "120", "121", "122"};
    const QStringList values = {"Report", "Firm", "Road 2", "Town", "Phone 1", "_"};
    // Rows 0..5 of the settings table, as key/value pairs.
    gstrSettingTbl.redim(0, 5, 0, 1);
    for (int i = 0; i < 6; ++i) {
        gstrSettingTbl(i, 0) = keys[i];
        gstrSettingTbl(i, 1) = values[i];
    }
    QString text;
    evaluation::sSave(text, kDate);
    const QStringList lines = text.split("\r\n");
    ASSERT_GT(lines.size(), 9);
    EXPECT_EQ(lines[1], "Report");
    EXPECT_EQ(lines[2], "Contact:"); // straight from the string table in every edition
    EXPECT_EQ(lines[3], "Firm");
    EXPECT_EQ(lines[6], "Phone 1");
    // The "_" of key 122 gives this empty line.
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "Arrangement:\tFour cassettes with two double rails");
}

TEST_F(EvalExport, EmptyNameWritesTheDefaultFileAndSaysWhere)
{
    for (Build build : {Build::German, Build::English}) {
        testutil::BuildGuard bg(build);
        platform::MessageBox::clearShown();
        platform::setProgramFolder(m_dir);
        // An empty name writes to the default file in the program folder and reports
        // WrittenDefault; the text gets CR LF appended.
        EXPECT_EQ(evaluation::writeExportFile("x", QString()), SaveOutcome::WrittenDefault);
        EXPECT_EQ(readAll(m_dir + "/Holvek.txt"), QByteArray("x\r\n"));
        // One exclamation message naming the full path, worded per build.
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        const auto& m = platform::MessageBox::shown().front();
        EXPECT_EQ(m.style, platform::vbExclamation);
        if (build == Build::German) {
            EXPECT_EQ(m.title, "Datei wurde gespeichert");
            EXPECT_EQ(m.text, "Die Datei wurde als:" + m_dir + "/Holvek.txt gespeichert!");
        } else {
            EXPECT_EQ(m.title, "File was saved");
            EXPECT_EQ(m.text, "This file was saved as:" + m_dir + "/Holvek.txt!");
        }
    }
}

TEST_F(EvalExport, CancelTouchesNothing)
{
    const QString path = m_dir + "/keep.txt";
    writeFile(path, "old");
    platform::setProgramFolder(m_dir);
    // No name at all counts as cancelling: no default file, no message, and the existing file
    // untouched.
    EXPECT_EQ(evaluation::writeExportFile("new", std::nullopt), SaveOutcome::Cancelled);
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(m_dir + "/Holvek.txt"));
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(EvalExport, SavingTwiceOverwrites)
{
    const QString path = m_dir + "/twice.txt";
    ASSERT_EQ(evaluation::writeExportFile("first line", path), SaveOutcome::Written);
    // The second write replaces the first one instead of appending to it.
    ASSERT_EQ(evaluation::writeExportFile("2nd", path), SaveOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("2nd\r\n"));
}

// Saved through a relative link inside a linked folder: the file the link
// names gets the evaluation, as the system resolves "..", and the unrelated
// file of the same name one folder up stays as it was.
TEST_F(EvalExport, RelativeLinkInsideALinkedFolderSavesIntoTheFileItNames)
{
    const QString f = m_dir + "/F";
    ASSERT_TRUE(QDir().mkpath(f + "/realdir/sub"));
    writeFile(f + "/realdir/target.txt", "REAL\r\n");
    writeFile(f + "/target.txt", "UNRELATED\r\n");
    // dirlink points at realdir/sub, and link.txt inside it points at ../target.txt relative to
    // realdir/sub.
    ASSERT_TRUE(QFile::link("realdir/sub", f + "/dirlink"));
    ASSERT_TRUE(QFile::link("../target.txt", f + "/realdir/sub/link.txt"));
    // Resolved by the system, the path ends at realdir/target.txt; cutting ".." from the text
    // alone would give F/target.txt instead.
    EXPECT_EQ(evaluation::writeExportFile("new", f + "/dirlink/link.txt"), SaveOutcome::Written);
    EXPECT_EQ(readAll(f + "/realdir/target.txt"), QByteArray("new\r\n"));
    EXPECT_EQ(readAll(f + "/target.txt"), QByteArray("UNRELATED\r\n"));
    // The link is still a link; the file it names got the new bytes.
    EXPECT_TRUE(QFileInfo(f + "/realdir/sub/link.txt").isSymLink());
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

void expectFailureMessage(const QString& path)
{
    // Exactly one critical message titled after the save handler, naming the path and saying it
    // could not be saved.
    const auto& shown = platform::MessageBox::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].style, platform::vbCritical);
    EXPECT_EQ(shown[0].title, QString::fromUtf8("MenüSpeichern_Click!"));
    EXPECT_TRUE(shown[0].text.contains(path)) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains("could not be saved")) << shown[0].text.toStdString();
}

TEST_F(EvalExport, FolderAsFileName)
{
    const QString folder = m_dir + "/afolder";
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/inside.txt", "inside");
    // A folder as the name fails, and neither the folder nor its contents are replaced.
    EXPECT_EQ(evaluation::writeExportFile("text", folder), SaveOutcome::Failed);
    expectFailureMessage(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readAll(folder + "/inside.txt"), QByteArray("inside"));
}

TEST_F(EvalExport, MissingFolder)
{
    const QString path = m_dir + "/no/such/folder/out.txt";
    // A path below folders that do not exist fails with the one message.
    EXPECT_EQ(evaluation::writeExportFile("text", path), SaveOutcome::Failed);
    expectFailureMessage(path);
}

// A folder nobody can write into; as root a plain chmod is not enough, so the
// folder is made immutable as well. Undone when the guard goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& dir)
        : m_dir(dir)
    {
        // The owner keeps only the rights to read and to enter.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Still writable means permissions do not bind, as for root, so the folder is made
        // immutable with chattr; only a chattr that succeeded is remembered for undoing.
        if (writable() && QProcess::execute("chattr", {"+i", dir}) == 0)
            m_immutable = true;
    }
    ~ReadOnlyFolder()
    {
        // Immutability is removed first, since the permissions of an immutable folder cannot be
        // changed.
        if (m_immutable)
            QProcess::execute("chattr", {"-i", m_dir});
        QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool writable() const
    {
        // Tries to create a file and removes it again on success, so the probe leaves nothing
        // behind.
        QFile probe(m_dir + "/.probe");
        const bool ok = probe.open(QIODevice::WriteOnly);
        if (ok)
            probe.remove();
        return ok;
    }

private:
    QString m_dir;
    bool m_immutable = false;
};

// The file cannot be written beside the old one first, so the old one is
// written in place; a new file cannot be made there at all.
TEST_F(EvalExport, ReadOnlyFolderWritesTheExistingFileInPlace)
{
    const QString folder = m_dir + "/ro";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/old.txt";
    writeFile(path, "old content");
    ReadOnlyFolder guard(folder);
    // Neither step took effect, so the test cannot run here.
    if (guard.writable())
        GTEST_SKIP() << "cannot make a folder read-only here";
    // The existing file is written in place and no message is shown.
    EXPECT_EQ(evaluation::writeExportFile("new", path), SaveOutcome::Written);
    EXPECT_EQ(readAll(path), QByteArray("new\r\n"));
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    // A new file needs a new folder entry, which the read-only folder refuses.
    EXPECT_EQ(evaluation::writeExportFile("new", folder + "/fresh.txt"), SaveOutcome::Failed);
    expectFailureMessage(folder + "/fresh.txt");
    EXPECT_FALSE(QFileInfo::exists(folder + "/fresh.txt"));
}

TEST_F(EvalExport, WriteFailingHalfwayLeavesTheOldFile)
{
    // A file-size limit makes the write fail part-way, as a full disk would.
    const QString path = m_dir + "/big.txt";
    writeFile(path, "old content");
    // The current limits are kept to restore them afterwards.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that passing the limit makes the write fail with an error instead of
    // ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 1000 bytes, against the 20000 written below.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto outcome = evaluation::writeExportFile(QString(20000, QLatin1Char('x')), path);
    // Limit and handler are restored before any check, so a failed expectation cannot leave them
    // set.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(outcome, SaveOutcome::Failed);
    expectFailureMessage(path);
    // The old content survives the failed write.
    EXPECT_EQ(readAll(path), QByteArray("old content"));
    // No half-written companion file is left beside it.
    EXPECT_EQ(QDir(m_dir).entryList(QDir::Files), QStringList{"big.txt"});
}

} // namespace
