/*
 * Implements the shared test helpers: scoped guards that change process-wide state (locale, build,
 * write limit, capabilities, folder permissions, home and current folder, a mount) in their
 * constructor and put back what they saved in their destructor; file and SQLite setup; PDF
 * inspection through the pdftotext tool; fillers for the global evaluation tables; and drivers
 * that feed widgets keys, pastes and answers to modal windows. The PDF helpers parse the tool's
 * output with regular expressions, and expectPagesInsideThePaper combines pdfWords and
 * pdfPageSizes to check a printout's layout. Guards that touch the same state restore correctly
 * only when destroyed in reverse order of creation, as stack objects are. resetAll chains the
 * cleanup a test needs between cases and ends with resetGlobals.
 */
#include "testutil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPointer>
#include <QTemporaryDir>

#include <csignal>
#include <linux/capability.h>
#include <memory>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/filedialog.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/printer.h"
#include "platform/textfile.h"
#include "platform/regional.h"
#include "platform/vberror.h"
#include "platform/clipboard.h"
#include "shell/globals.h"

namespace testutil {

// The previous default locale is saved before it is changed, so the destructor can restore it.
LocaleGuard::LocaleGuard(QLocale::Language lang)
    : m_previous(QLocale())
{
    QLocale::setDefault(lang == QLocale::German ? german() : QLocale(lang));
    // English is set a second time through english(), which pins the country to the United States
    // rather than leaving it to QLocale(lang).
    if (lang == QLocale::English)
        QLocale::setDefault(english());
}
LocaleGuard::LocaleGuard(const char* name)
    : m_previous(QLocale())
{
    // The language and country are taken from the name's text, so "fr_FR" gives French as written
    // in France.
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
}
// Runs even when a failed ASSERT returns from the test early, so a locale never leaks into the
// next test.
LocaleGuard::~LocaleGuard() { QLocale::setDefault(m_previous); }

QString regionalText(const QString& english, QLocale::Language lang)
{
    // Every language other than English is treated as swapping the separators.
    if (lang == QLocale::English)
        return english;
    QString s = english;
    // One pass over the characters, so a comma already turned into a point is not turned back:
    // "1,234.5" becomes "1.234,5".
    for (QChar& ch : s) {
        if (ch == QLatin1Char(','))
            ch = QLatin1Char('.');
        else if (ch == QLatin1Char('.'))
            ch = QLatin1Char(',');
    }
    return s;
}

BuildGuard::BuildGuard(platform::Build b)
    : m_previous(platform::currentBuild())
{
    // Restored by the destructor to the build in force when the guard was made.
    platform::setBuild(b);
}
BuildGuard::~BuildGuard() { platform::setBuild(m_previous); }

// Both folders come from macros fixed when the test executable is compiled.
QString sourceDir() { return QStringLiteral(YX_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(YX_BINARY_DIR); }
QString sampleDb() { return binaryDir() + QStringLiteral("/DBYX.db"); }

QString tempDir()
{
    // Each call adds a new QTemporaryDir; the static vector keeps every one alive, so its folder
    // lasts until static destruction at process exit removes it, and two calls in one test give
    // two different folders.
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as a failure just like a failed open; ADD_FAILURE marks the test failed
    // but lets it continue.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << qPrintable(path);
}

bool makeDb(const QString& path, const QString& sql)
{
    // An old file at the path is removed first, so the script runs on a fresh database instead of
    // adding to one left by an earlier test.
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        // sqlite3_open can hand back a handle even when it fails, so the handle is closed on this
        // path too.
        sqlite3_close(db);
        return false;
    }
    char* err = nullptr;
    // Runs the script's statements in turn and stops at the first failing one; its message in err
    // is freed unread, only the result code decides.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

namespace {
// What pdftotext -bbox-layout gives of a PDF: every word with its box, page by page ("" when it cannot be read).
QString pdfBoxes(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdfPath, QStringLiteral("-")});
    // A run that cannot start or takes longer than 30 seconds gives an empty string, which the
    // parsers below turn into no words and no pages.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QString pdfText(const QString& pdfPath)
{
    QProcess p;
    // "-layout" keeps the page's columns lined up with spaces; "-" sends the text to standard
    // output, which is read here.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString& pdfPath)
{
    const QString html = pdfBoxes(pdfPath);
    // One pattern with two alternatives, so globalMatch meets page starts and words in document
    // order and the page counter rises before each page's words.
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> out;
    // Starts at 0 and the first "<page " raises it, so words are numbered from page 1.
    int page = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Only the first alternative matches exactly "<page "; every other match is a word with
        // five groups.
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        // The entities are undone with &amp; last, so "&amp;lt;" becomes "&lt;" and not "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble(), page});
    }
    return out;
}

std::vector<QSizeF> pdfPageSizes(const QString& pdfPath)
{
    const QString html = pdfBoxes(pdfPath);
    // Expects width before height in the page element; one size per page, in page order.
    static const QRegularExpression re(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    std::vector<QSizeF> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return out;
}

std::map<QString, int> wordCounts(const std::vector<PdfWord>& words, const QString& pattern)
{
    // The pattern is not anchored: "\d+" also counts "p12" unless the caller adds ^ and $.
    const QRegularExpression re(pattern);
    std::map<QString, int> counts;
    for (const PdfWord& w : words)
        if (re.match(w.text).hasMatch())
            ++counts[w.text];
    return counts;
}

QPageLayout Paper::layout() const
{
    // The margins are taken as millimetres in QMarginsF order: left, top, right, bottom.
    return QPageLayout(QPageSize(size), orientation, marginsMm, QPageLayout::Millimeter);
}

const std::vector<Paper>& papersToKeepEveryLineOn()
{
    // Built once on first call; the returned reference stays valid for the whole run.
    static const std::vector<Paper> papers = {
        {"A5", QPageSize::A5, QPageLayout::Portrait, {0, 0, 0, 0}},
        {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, {0, 0, 0, 0}},
        {"A4 with 40 mm margins", QPageSize::A4, QPageLayout::Portrait, {40, 40, 40, 40}},
        {"A4 with a 15 mm top margin", QPageSize::A4, QPageLayout::Portrait, {0, 15, 0, 0}},
        {"A4 landscape with 40 mm top and left margins", QPageSize::A4, QPageLayout::Landscape, {40, 40, 0, 0}},
        {"A5 landscape with 12.7 mm margins", QPageSize::A5, QPageLayout::Landscape, {12.7, 12.7, 12.7, 12.7}},
        {"Letter with 6.35 mm margins", QPageSize::Letter, QPageLayout::Portrait, {6.35, 6.35, 6.35, 6.35}},
    };
    return papers;
}

const std::vector<Paper>& papersTooSmallForAPrintout()
{
    static const std::vector<Paper> papers = {
        {"A4 with 80 mm side margins", QPageSize::A4, QPageLayout::Portrait, {80, 0, 80, 0}},
        {"A4 with 130 mm top and 140 mm bottom margins", QPageSize::A4, QPageLayout::Portrait, {0, 130, 0, 140}},
    };
    return papers;
}

void setPaper(QPrinter& printer, const Paper& paper)
{
    // ASSERT_TRUE in a void helper returns only from this helper, not from the calling test, which
    // goes on unless it checks for a fatal failure itself.
    ASSERT_TRUE(printer.setPageLayout(paper.layout())) << paper.name;
}

std::vector<PdfWord> expectPagesInsideThePaper(const QString& pdfPath, const QPageLayout& layout,
    const QString& footerWord, const QStringList& notLast)
{
    // Both read the same pdftotext output, running the tool once each.
    const std::vector<PdfWord> words = pdfWords(pdfPath);
    const std::vector<QSizeF> sizes = pdfPageSizes(pdfPath);
    EXPECT_FALSE(sizes.empty());
    // fullRect is the whole sheet, paintRect the sheet minus the margins, both in points as
    // pdftotext reports them.
    const QSizeF paper = layout.fullRect(QPageLayout::Point).size();
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    // The PDF gives its page size in whole points; words are placed to a fraction of one.
    constexpr double kSlack = 0.6;
    for (const QSizeF& size : sizes) {
        EXPECT_NEAR(size.width(), paper.width(), 1.0);
        EXPECT_NEAR(size.height(), paper.height(), 1.0);
    }
    // A word fails when any edge lies outside the printable area by more than the slack.
    for (const PdfWord& w : words) {
        if (w.xMin < printable.left() - kSlack || w.xMax > printable.right() + kSlack
            || w.yMin < printable.top() - kSlack || w.yMax > printable.bottom() + kSlack)
            ADD_FAILURE() << "page " << w.page << ": \"" << w.text.toStdString() << "\" at (" << w.xMin << ", "
                          << w.yMin << ")-(" << w.xMax << ", " << w.yMax << ") pt leaves the printable area ("
                          << printable.left() << ", " << printable.top() << ")-(" << printable.right() << ", "
                          << printable.bottom() << ")";
    }
    const int pages = static_cast<int>(sizes.size());
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(QStringLiteral("page %1 of %2").arg(p).arg(pages).toStdString());
        // The page number is a word equal to the page's number right of the sheet's middle; among
        // several, the lowest wins (y grows downward), so a matching figure in the body is not
        // taken for it.
        const PdfWord* number = nullptr;
        for (const PdfWord& w : words)
            if (w.page == p && w.text == QString::number(p) && w.xMin > paper.width() / 2
                && (!number || w.yMin > number->yMin))
                number = &w;
        if (!number) {
            ADD_FAILURE() << "no page number";
            continue;
        }
        bool footer = false;
        // The last body line is the lowest word standing more than 1 pt above the footer line.
        const PdfWord* lowest = nullptr;
        for (const PdfWord& w : words) {
            if (w.page == p && w.yMin < number->yMin - 1.0 && (!lowest || w.yMin > lowest->yMin))
                lowest = &w;
        }
        for (const PdfWord& w : words) {
            // Words within 1 pt of that lowest word's top share its line; on any page but the
            // last, none of them may be one of notLast.
            if (p < pages && lowest && w.page == p && std::abs(w.yMin - lowest->yMin) < 1.0 && notLast.contains(w.text))
                ADD_FAILURE() << "the page ends with \"" << w.text.toStdString() << "\"";
            // Other pages' words and the page number itself are not checked against the footer
            // line.
            if (w.page != p || &w == number)
                continue;
            // A body word may not reach below the top of the number by more than the slack; a word
            // on the footer line is allowed only on the last page.
            if (w.yMin < number->yMin - 1.0) {
                if (w.yMax > number->yMin + kSlack)
                    ADD_FAILURE() << "\"" << w.text.toStdString() << "\" reaches down to " << w.yMax
                                  << " pt, into the footer line at " << number->yMin << " pt";
            } else if (p < pages) {
                ADD_FAILURE() << "\"" << w.text.toStdString() << "\" beside the page number";
            }
            // The footer word must stand on the number's level, not in the body.
            if (w.text == footerWord) {
                footer = true;
                EXPECT_GE(w.yMin, number->yMin - 1.0) << "the footer stands above the footer line";
            }
        }
        // Fails both when the footer word is missing on the last page and when it shows on an
        // earlier one.
        EXPECT_EQ(footer, p == pages) << footerWord.toStdString();
    }
    return words;
}

void setSafetySettings()
{
    // Three rows of key and value, indexed from 0, as the loop below fills them.
    gstrSettingTbl.redim(0, 2, 0, 1);
    const char* keys[] = {"StdSiko", "SwSiko", "WeSiko"};
    const char* values[] = {"20", "25", "35"};
    for (int i = 0; i < 3; ++i) {
        gstrSettingTbl(i, 0) = keys[i];
        gstrSettingTbl(i, 1) = values[i];
    }
}

void fillEvaluationTables(platform::Build build)
{
    const bool de = build == platform::Build::German;
    gintEdition = 1;
    // Two entries: the arrangement in the build's language first, then in the other.
    gstrArrangement = {de ? QStringLiteral("Vier Kassetten mit zwei Doppelschienen")
                          : QStringLiteral("Four cassettes with two double rails"),
        de ? QStringLiteral("Four cassettes with two double rails")
           : QStringLiteral("Vier Kassetten mit zwei Doppelschienen")};
    gsngSiko = 2.5f;
    gsngDistM = 500.0f;
    gsngDistN = 0.0f;
    gstrForces.redim(0, 1, 0, 4);
    // The thousands separator follows the build: "1.500 N" in German, "1,500 N" in English.
    const QStringList f0 = {"Z +", de ? "1.500 N" : "1,500 N", "10 mm", "-20 mm", "0 mm"};
    const QStringList f1 = {"- Y", "250 N", "0 mm", "0 mm", "35 mm"};
    for (int c = 0; c < 5; ++c) {
        gstrForces(0, c) = f0[c];
        gstrForces(1, c) = f1[c];
    }
    // Rows 1 and 2 hold the two sizes, ten columns each; the last two columns carry the verdict in
    // the build's language first, then in the other.
    gstrEvaluation.redim(1, 2, 0, 9);
    const QStringList e1 = de
        ? QStringList{"YT15", "15", "T-15", "41.200 N", "28.500 N", "1.235 N", "33,4", "231.895 km",
              "Sicherheit ausreichend.", "Safety ok."}
        : QStringList{"YT15", "15", "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", "Safety ok.",
              "Sicherheit ausreichend."};
    const QStringList e2 = de
        ? QStringList{"YT20", "20", "T-20", "52.000 N", "36.000 N", "12.500 N", "4,2", "79.601 km",
              "Kassettenabstand zu gering!", "Cassettes too narrow!"}
        : QStringList{"YT20", "20", "T-20", "52,000 N", "36,000 N", "12,500 N", "4.2", "79,601 km",
              "cassettes too narrow!", "Kassettenabstand zu gering!"};
    for (int c = 0; c < 10; ++c) {
        gstrEvaluation(1, c) = e1[c];
        gstrEvaluation(2, c) = e2[c];
    }
}

void fillRegionalEvaluationTables(platform::Build build)
{
    fillEvaluationTables(build);
    // Overwrites the cells that fillEvaluationTables wrote as fixed text with texts formatted
    // under the locale in force, so the export meets that locale's digits and separators.
    const auto withUnit = [](double value, const char* unit) {
        return platform::formatNumber(value, QStringLiteral("##,##0")) + QLatin1String(unit);
    };
    gstrForces(0, 1) = withUnit(1090, " N");
    gstrForces(0, 2) = withUnit(10, " mm");
    gstrForces(0, 3) = withUnit(-20, " mm");
    gstrForces(0, 4) = withUnit(0, " mm");
    gstrEvaluation(1, 3) = withUnit(41200, " N");
}

void expectRegionalNumbersInPlainCharacters(platform::Build build, const std::function<QByteArray()>& exportBytes)
{
    const struct {
        const char* locale;
        QByteArray date, safety, load, rating;
    } cases[] = {
        // Group separator U+202F (narrow no-break space): a plain blank.
        {"fr_FR", "07/03/2024", "2,5", "Z +\t1 090 N\t10 mm\t-20 mm\t0 mm\t", "41 200 N"},
        // Arabic-Indic digits, U+066B / U+066C separators, direction marks in date and sign.
        {"ar_EG", "7/3/2024", "2.5", "Z +\t1,090 N\t10 mm\t-20 mm\t0 mm\t", "41,200 N"},
        // Persian digits, minus sign U+2212 after a left-to-right mark.
        {"fa_IR", "2024/3/7", "2.5", "Z +\t1,090 N\t10 mm\t-20 mm\t0 mm\t", "41,200 N"},
        // Bengali digits; Qt's short date has a two-digit year.
        {"bn_BD", "7/3/2024", "2.5", "Z +\t1,090 N\t10 mm\t-20 mm\t0 mm\t", "41,200 N"},
        // U+00A0 is in the code page and stays; the minus sign U+2212 is not.
        {"sv_SE", "2024-03-07", "2,5", "Z +\t1\xA0" "090 N\t10 mm\t-20 mm\t0 mm\t", "41\xA0" "200 N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The guard is set before the tables are filled because withUnit formats under it; it
        // restores the previous locale at the end of each case.
        LocaleGuard lg(c.locale);
        fillRegionalEvaluationTables(build);
        const QByteArray bytes = exportBytes();
        // The date line comes first and ends in CR LF; the first 40 bytes are shown on failure.
        EXPECT_TRUE(bytes.startsWith(c.date + "\r\n")) << bytes.left(40).toStdString();
        EXPECT_TRUE(bytes.contains("\r\nRequired safety:\t" + c.safety + "\r\n"));
        EXPECT_TRUE(bytes.contains("\r\n" + c.load + "\r\n"));
        EXPECT_TRUE(bytes.contains("\tT-15\t" + c.rating + "\t"));
        // '?' is what an encoder puts for a character the target code page lacks, so none may
        // appear.
        EXPECT_FALSE(bytes.contains('?')) << bytes.toStdString();
    }
}

void closeAllForms()
{
    // Up to four rounds, stopping early when no form is left: an unload can open a new form, which
    // the next round unloads.
    for (int round = 0; round < 4 && !platform::loadedForms().empty(); ++round) {
        for (platform::Form* f : platform::loadedForms()) {
            try {
                // An unload that ends the program throws ProgramEnded through the handler set in
                // main; it is caught so the remaining forms still unload.
                f->unload();
            } catch (const platform::ProgramEnded&) {
            }
        }
        // Runs the pending deferred deletions so the widgets the unloads scheduled for deletion
        // are destroyed before the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    // Past the limit the kernel sends SIGXFSZ, which would end the process; ignoring it makes the
    // write fail with EFBIG instead.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_old;
    // Only the soft limit is lowered, which an ordinary process may raise back later; ok() is
    // false when setrlimit refuses.
    small.rlim_cur = bytes;
    m_ok = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit comes back before the old signal handler, so no write in between meets the lowered
    // limit unprotected.
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_handler);
}

SmallFilesystem::SmallFilesystem(const char* size)
    : m_path(tempDir() + QStringLiteral("/small"))
{
    QDir().mkpath(m_path);
    const QByteArray options = QByteArray("size=") + size;
    // Mounting needs the right to mount; without it the call fails, mounted() is false and the
    // path is an ordinary empty folder.
    m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallFilesystem::~SmallFilesystem()
{
    // MNT_DETACH unmounts even while a file on it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

void SmallFilesystem::fill() const
{
    QFile filler(m_path + QStringLiteral("/filler"));
    // Unbuffered, so each write reaches the file system at once and the full disk shows in the
    // write's return value.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    // Stops at the first short or failed write, when the file system has no room for a whole
    // block.
    while (filler.write(block) == block.size()) {
    }
}

struct OrdinaryUserRights::Capabilities {
    // Version 3 with pid 0 addresses the calling thread; two data words hold 64 capability bits.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

OrdinaryUserRights::OrdinaryUserRights()
{
    auto saved = std::make_unique<Capabilities>();
    // When the capabilities cannot be read, m_saved stays null, dropped() reports false and the
    // destructor changes nothing.
    if (syscall(SYS_capget, &saved->header, saved->data) != 0)
        return;
    Capabilities reduced = *saved;
    // cap / 32 picks the data word and cap % 32 the bit in it; only the effective bits are
    // cleared, the permitted set keeps them, which is what lets the destructor raise them again.
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        reduced.data[cap / 32].effective &= ~(1u << (cap % 32));
    // m_saved is kept only when capset succeeded, so the destructor restores only what was
    // changed.
    if (syscall(SYS_capset, &reduced.header, reduced.data) == 0)
        m_saved = std::move(saved);
}

OrdinaryUserRights::~OrdinaryUserRights()
{
    if (m_saved)
        syscall(SYS_capset, &m_saved->header, m_saved->data);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder)
    : m_folder(folder)
{
    // The write bit is removed before the rights are dropped; the probe below then tests both
    // together.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    m_rights = std::make_unique<OrdinaryUserRights>();
    QFile probe(m_folder + QStringLiteral("/.probe"));
    // The folder counts as ready only when creating a probe file fails; a probe that was created
    // is removed again.
    m_ready = !probe.open(QIODevice::WriteOnly);
    if (!m_ready)
        probe.remove();
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Capabilities come back first, then the permissions are set to owner read, write and execute.
    m_rights.reset();
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void resetAll()
{
    // Forms are closed before the message log and error state are cleared, so whatever their
    // unloading records is cleared too; resetGlobals comes last.
    closeAllForms();
    platform::MessageBox::clearShown();
    platform::clearErr();
    platform::setPrintSetupHandler({});
    platform::resetProgramPrinter();
    platform::clearSaveFileNames();
    resetGlobals();
}

// Two calls of tempDir give two different empty folders for home and current folder.
HomeAndCurrentFolder::HomeAndCurrentFolder()
    : m_oldHome(qgetenv("HOME"))
    , m_oldCurrent(QDir::currentPath())
    , m_home(tempDir())
    , m_current(tempDir())
{
    qputenv("HOME", QFile::encodeName(m_home));
    QDir::setCurrent(m_current);
}

HomeAndCurrentFolder::~HomeAndCurrentFolder()
{
    // Restored in reverse order of setting.
    QDir::setCurrent(m_oldCurrent);
    qputenv("HOME", m_oldHome);
}

// Kept behind a pointer so the lambdas can hold its address, which stays put while the guard
// lives.
struct ModalAnswerer::State {
    std::function<void(QWidget*)> act;
    QTimer timer;
    std::vector<QPointer<QWidget>> handled;
};

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> act)
    : m_state(std::make_unique<State>())
{
    m_state->act = std::move(act);
    // Polls for a modal window every 5 ms.
    m_state->timer.setInterval(5);
    // The raw pointer is enough: the timer is a member of State and is destroyed with it, so its
    // handler cannot run after State is gone.
    State* state = m_state.get();
    QObject::connect(&state->timer, &QTimer::timeout, [state] {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal window that is not yet shown is left for a later tick.
        if (!modal || !modal->isVisible())
            return;
        // Each window is handed on once; a deleted window's QPointer turns null, so a new window
        // at the same address is not mistaken for it.
        for (const QPointer<QWidget>& done : state->handled)
            if (done == modal)
                return;
        state->handled.emplace_back(modal);
        // Handed on from a call of its own: a timer does not fire again while
        // its handler runs, and `act` may open the next modal window and wait
        // inside it.
        QTimer::singleShot(0, modal, [state, window = QPointer<QWidget>(modal)] {
            if (window)
                state->act(window);
        });
    });
    m_state->timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

QString shownMessages()
{
    QString out;
    for (const auto& m : platform::MessageBox::shown())
        out += m.title + QStringLiteral(": ") + m.text + QLatin1Char('\n');
    return out;
}

void typeKeys(QWidget* target, const QString& text)
{
    // Iterates UTF-16 units, so a character beyond the Basic Multilingual Plane goes out as two
    // key events, one per surrogate.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &release);
    }
}

const char* routeName(PasteBy by)
{
    switch (by) {
    case PasteBy::ShiftInsert:
        return "Shift+Insert";
    case PasteBy::ContextMenu:
        return "context menu";
    case PasteBy::CtrlV:
        return "Ctrl+V";
    case PasteBy::MiddleClick:
        return "middle click";
    case PasteBy::Drop:
        return "drop";
    case PasteBy::InputMethod:
        return "input method";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

void pasteInto(QLineEdit* edit, const QString& text, PasteBy by)
{
    // Every route sets the clipboard; the middle click, the drop and the input method also carry
    // the text themselves.
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    // The middle click and the drop land beyond the end of the box's text.
    const QPoint cursorAt(edit->width() - 3, edit->height() / 2);
    switch (by) {
    case PasteBy::ShiftInsert:
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case PasteBy::CtrlV: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QCoreApplication::sendEvent(edit, &release);
        return;
    }
    case PasteBy::MiddleClick: {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const bool desktopSelection = clipboard->supportsSelection();
        if (desktopSelection)
            clipboard->setText(text, QClipboard::Selection);
        else
            platform::setPrimarySelectionForTest(text);
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, cursorAt);
        platform::setPrimarySelectionForTest(std::nullopt);
        return;
    }
    case PasteBy::Drop: {
        // As a drag brings it: the drop reaches a box only when the box took the drag's entering.
        QMimeData data;
        data.setText(text);
        // The enter event goes first because the box takes the drop only after accepting the
        // enter.
        QDragEnterEvent enter(cursorAt, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(QPointF(cursorAt), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
        return;
    }
    case PasteBy::InputMethod: {
        // The commit string is inserted at the box's cursor, as typing would insert it.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
        return;
    }
    case PasteBy::ContextMenu:
        break;
    }
    // The menu runs its own loop: choose Paste from inside it.
    bool chosen = false;
    // Queued to run once the menu is up; it triggers every action named "edit-paste" and closes
    // the menu.
    QTimer::singleShot(0, [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste")) {
                a->trigger();
                chosen = true;
            }
        menu->close();
    });
    const QPoint at = edit->rect().center();
    // Sent at the middle of the box, with the matching screen position the menu is placed by.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &event);
    // When no Paste was triggered by the time the event returns, the box is marked with the
    // property "pasteMenuMissing" for the test to check.
    if (!chosen)
        edit->setProperty("pasteMenuMissing", true);
}

} // namespace testutil
