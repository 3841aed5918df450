// Links and the help document: which addresses are handed to the desktop,
// the results, and the help document with and without document or viewer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <map>

#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/modweb.h"
#include "testutil.h"

namespace {

// Each test runs between two resetAll calls with the URL opener replaced by one that records every
// URL and returns openerSucceeds.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        platform::setUrlOpener([this](const QUrl& u) {
            opened.push_back(u);
            return openerSucceeds;
        });
    }
    void TearDown() override
    {
        // Removes the recording opener and clears the program folder so later tests see neither.
        platform::setUrlOpener(nullptr);
        platform::setProgramFolder(QString());
        testutil::resetAll();
    }

    // A program folder (optionally with blanks in its path) with or without the help document.
    QString programFolder(bool withDocument, const QString& sub = QStringLiteral("prog"))
    {
        // Creates tempDir/sub/Help, where sub may hold slashes and blanks, and, if asked, a
        // minimal PDF under the name gsubHelp opens.
        const QString folder = testutil::tempDir() + QLatin1Char('/') + sub;
        EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("/Help")));
        if (withDocument) {
            QFile doc(folder + QStringLiteral("/Help/AnlYX.pdf"));
            EXPECT_TRUE(doc.open(QIODevice::WriteOnly));
            doc.write("%PDF-1.4\n%%EOF\n");
        }
        return folder;
    }

    std::vector<QUrl> opened;
    // true makes the opener report that the desktop handled the URL.
    bool openerSucceeds = true;
};

TEST_F(LinksTest, WebAndMailAddressesAreHandedToTheDesktop)
{
    const char* targets[] = {
        "mailto:info@holvek.example",
        "http://www.holvek.example",
        "https://www.holvek.example/produkte?x=1",
        "HTTP://www.holvek.example",
    };
    for (const char* t : targets) {
        opened.clear();
        // Results above 32 count as success.
        EXPECT_GT(gflngOpenLink(QLatin1String(t)), 32) << t;
        ASSERT_EQ(opened.size(), 1u) << t;
        EXPECT_EQ(opened[0], QUrl(QLatin1String(t))) << t;
    }
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(LinksTest, NoHandlerGivesASmallResultWithoutMessage)
{
    // A failing opener gives a result from 1 to 32 and shows no message.
    openerSucceeds = false;
    const int32_t result = gflngOpenLink(QStringLiteral("mailto:info@holvek.example"));
    EXPECT_LE(result, 32);
    EXPECT_GT(result, 0);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(LinksTest, OtherTargetsAreNeverOpened)
{
    // Only mailto, http and https are passed on; files, programs, other schemes, a bare "mailto"
    // and the empty string give 0, show no message and never reach the opener.
    const char* targets[] = {
        "file:///etc/passwd",
        "/usr/bin/xterm",
        "ftp://files.example/x",
        "javascript:alert(1)",
        "smb://server/share",
        "mailto",
        "",
        "C:\\Windows\\notepad.exe",
    };
    for (const char* t : targets) {
        EXPECT_EQ(gflngOpenLink(QLatin1String(t)), 0) << t;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(LinksTest, AnUnusableAddressIsReportedAsBrowserError)
{
    // An address with an allowed scheme but a blank inside is rejected before the opener, with one
    // critical box titled by resource string 312.
    for (const char* t : {"http://www.holvek example", "mailto:a b@c.example"}) {
        platform::MessageBox::clearShown();
        EXPECT_EQ(gflngOpenLink(QLatin1String(t)), 0) << t;
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << t;
        EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(312));
        EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinksTest, ShortPathOfExistingAndMissingFiles)
{
    // A folder name with blanks: the existing file comes back as its absolute path, while a
    // missing file or empty input comes back empty.
    const QString folder = programFolder(true, QStringLiteral("mit Leer zeichen"));
    const QString doc = folder + QStringLiteral("/Help/AnlYX.pdf");
    EXPECT_EQ(gfstrShortPath(doc), QFileInfo(doc).absoluteFilePath());
    EXPECT_EQ(gfstrShortPath(folder + QStringLiteral("/Help/Fehlt.pdf")), QString());
    EXPECT_EQ(gfstrShortPath(QString()), QString());
}

TEST_F(LinksTest, HelpOpensTheDocumentOrSaysAViewerIsNeeded)
{
    struct Case {
        const char* name;
        bool document;
        bool viewer;
        const char* folder;
        bool opens;
    };
    // Help opens only when the document exists and the opener succeeds; otherwise one exclamation
    // box shows resource string 326 under the program title, and a missing document never reaches
    // the opener.
    const Case cases[] = {
        {"document and viewer", true, true, "prog", true},
        {"blanks in the program folder", true, true, "Program Files/Velquor YX", true},
        {"no document", false, true, "prog", false},
        {"no viewer", true, false, "prog", false},
    };
    for (const Case& c : cases) {
        // Both builds must behave the same way.
        for (platform::Build build : {platform::Build::English, platform::Build::German}) {
            testutil::BuildGuard guard(build);
            SCOPED_TRACE(c.name);
            platform::MessageBox::clearShown();
            opened.clear();
            openerSucceeds = c.viewer;
            // A fresh folder on each turn; the nested path with blanks tests that the document is
            // handed on as a local file URL.
            const QString folder = programFolder(c.document, QLatin1String(c.folder));
            platform::setProgramFolder(folder);
            gsubHelp();
            if (c.document) {
                ASSERT_EQ(opened.size(), 1u);
                EXPECT_EQ(opened[0].toLocalFile(), QFileInfo(folder + QStringLiteral("/Help/AnlYX.pdf")).absoluteFilePath());
            } else {
                EXPECT_TRUE(opened.empty());
            }
            if (c.opens) {
                EXPECT_TRUE(platform::MessageBox::shown().empty());
            } else {
                ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
                const auto& m = platform::MessageBox::shown()[0];
                EXPECT_EQ(m.text, platform::loadResString(326));
                EXPECT_EQ(m.style, platform::vbExclamation);
                EXPECT_EQ(m.title, platform::programTitle());
            }
        }
    }
}

TEST_F(LinksTest, TheBuiltHelpDocumentIsTheManualInBothLanguages)
{
    // The test is skipped, not failed, when the document was not built or its text cannot be read.
    const QString pdf = testutil::binaryDir() + QStringLiteral("/Help/AnlYX.pdf");
    if (!QFileInfo::exists(pdf))
        GTEST_SKIP() << "help document not built";
    const QString text = testutil::pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext not available";
    // The single document must hold headings in both languages.
    for (const char* words : {"Velquor-YX", "Starting the program", "Programmstart", "Kind of loading", "Belastungsart"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
}

TEST_F(LinksTest, TheHelpDocumentsFirstPageLeadsToEachLanguageInOneClick)
{
    const QString pdf = testutil::binaryDir() + QStringLiteral("/Help/AnlYX.pdf");
    if (!QFileInfo::exists(pdf))
        GTEST_SKIP() << "help document not built";
    const std::vector<testutil::PdfWord> words = testutil::pdfWords(pdf);
    if (words.empty())
        GTEST_SKIP() << "pdftotext not available";

    // Where each language's part starts: the page after the first that opens
    // with the program's name and the subtitle in that language.
    std::map<QString, int> partPage;
    // A part opens on a page after the first whose first word is the program's name followed by
    // that language's subtitle word; emplace keeps the first such page.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const bool opensPage = i == 0 || words[i - 1].page != words[i].page;
        if (!opensPage || words[i].page == 1 || words[i].text != QLatin1String("Velquor-YX"))
            continue;
        if (words[i + 1].text == QLatin1String("Calculation"))
            partPage.emplace(QStringLiteral("English"), words[i].page);
        else if (words[i + 1].text == QLatin1String("Berechnungsprogramm"))
            partPage.emplace(QStringLiteral("Deutsch"), words[i].page);
    }
    ASSERT_EQ(partPage.size(), 2u);
    // The English part comes before the German one.
    EXPECT_LT(partPage["English"], partPage["Deutsch"]);

    // The links of the first page as poppler reads them: the linked text and
    // the page it goes to.
    QProcess reader;
    // pdftohtml renders page 1 only, as XML without images (-i), to stdout; a missing program or a
    // run over 30 seconds skips the test.
    reader.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), pdf});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        GTEST_SKIP() << "pdftohtml not available";
    const QString xml = QString::fromUtf8(reader.readAllStandardOutput());
    // Captures the page number after '#' in an internal link, and the link text; hrefs without '#'
    // do not match.
    static const QRegularExpression link(QStringLiteral(R"re(<a href="[^"#]*#(\d+)">([^<]*)</a>)re"));
    std::map<QString, int> linkTarget;
    for (auto it = link.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const QString text = m.captured(2);
        const int page = m.captured(1).toInt();
        // The link names the page it leads to.
        EXPECT_TRUE(text.endsWith(QLatin1Char(' ') + QString::number(page))) << text.toStdString();
        // The text before a colon names the language, so the map must equal partPage: one link per
        // part, each to the part's first page.
        linkTarget.emplace(text.section(QLatin1Char(':'), 0, 0), page);
    }
    EXPECT_EQ(linkTarget, partPage) << xml.toStdString();
}

} // namespace
