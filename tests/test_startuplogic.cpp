// Start-up without windows: the version letter, the program edition and the
// series table sets of an arrangement.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/startuplogic.h"
#include "shell/tablesets.h"
#include "testutil.h"

namespace {

using platform::MessageBox::shown;

class StartupLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        m_folder = testutil::tempDir();
        platform::setProgramFolder(m_folder);
    }
    void TearDown() override
    {
        // -1 drops any minor version a test forced; with it, the program's own minor version
        // applies again, which the version test shows gives " c".
        platform::setMinorVersionForTest(-1);
        // The hook set in the busy-window test captures a local counter by reference, so it must
        // be cleared before that frame is gone.
        setBusyWindowHook(nullptr);
        platform::setProgramFolder(QString());
        testutil::resetAll();
    }
    // A settings table with the given rows (key, value), in insertion order.
    void makeSettings(const std::vector<std::pair<QString, QString>>& rows)
    {
        // The key column compares without letter case, yet the tests still expect "prgvers" to
        // give the standard edition.
        QString sql = QStringLiteral("CREATE TABLE Einstellung (Beschr TEXT COLLATE NOCASE, Wert TEXT);");
        for (const auto& [k, v] : rows)
            sql += QStringLiteral("INSERT INTO Einstellung VALUES ('%1', '%2');").arg(k, v);
        // An ASSERT in a void helper only returns from the helper; the calling test goes on with
        // whatever file exists.
        ASSERT_TRUE(testutil::makeDb(m_folder + QStringLiteral("/DBYX.db"), sql));
    }
    static void setTable(const std::vector<std::pair<QString, QString>>& rows)
    {
        // Rows run 0..size-1; column 0 holds the key and column 1 the value, the layout the loop
        // in the edition test reads back.
        gstrSettingTbl.redim(0, static_cast<int>(rows.size()) - 1, 0, 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            gstrSettingTbl(static_cast<int>(i), 0) = rows[i].first;
            gstrSettingTbl(static_cast<int>(i), 1) = rows[i].second;
        }
    }
    QString m_folder;
};

TEST_F(StartupLogicTest, VersionLetterOfTheMinorVersion)
{
    struct Case {
        int minor;
        const char* before;
        const char* after;
    };
    // Minors 0..25 give a space and the letters a..z, so 13 gives " n". Minor 26 and above give no
    // letter, and the earlier text is kept.
    const Case cases[] = {
        {0, "", " a"}, {2, "", " c"}, {25, "", " z"}, {13, " x", " n"},
        {26, "", ""},     // no letter: left as it was
        {26, " q", " q"}, {1000, " c", " c"},
    };
    for (const Case& c : cases) {
        platform::setMinorVersionForTest(c.minor);
        gstrVersion = QString::fromLatin1(c.before);
        msubSetVersion();
        EXPECT_EQ(gstrVersion, QString::fromLatin1(c.after)) << c.minor;
    }
    platform::setMinorVersionForTest(-1);
    gstrVersion.clear();
    msubSetVersion();
    // Checked after the loop, once -1 has restored the program's own minor version.
    EXPECT_EQ(gstrVersion, QStringLiteral(" c")); // the program's own minor version 2
    EXPECT_TRUE(shown().empty());
}

TEST_F(StartupLogicTest, EditionFromTheSettings)
{
    struct Case {
        std::vector<std::pair<QString, QString>> rows;
        int16_t edition;
    };
    // Only the exact value "CusSpeVer" under the exact key "PrgVers" gives the customer edition. A
    // lower-case value, a trailing space, an empty value or a lower-case key all give the standard
    // edition.
    const std::vector<Case> cases = {
        {{{"PrgVers", "CusSpeVer"}, {"StdSiko", "20"}}, kEditionCustomer},
        {{{"PrgVers", "StdVer"}}, kEditionStandard},
        {{{"StdSiko", "20"}}, kEditionStandard},               // no PrgVers row
        {{{"PrgVers", "cusspever"}}, kEditionStandard},        // letter case counts
        {{{"PrgVers", "CusSpeVer "}}, kEditionStandard},
        {{{"prgvers", "CusSpeVer"}}, kEditionStandard},        // so does the key's
        {{{"PrgVers", ""}}, kEditionStandard},
    };
    for (const Case& c : cases) {
        makeSettings(c.rows);
        // The failure text names the case by the value of its first row.
        EXPECT_EQ(fintCallEdition(), c.edition) << c.rows.front().second.toStdString();
        // The settings recordset is expected to be closed again after each read.
        EXPECT_FALSE(grsEinstellung.open);
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(StartupLogicTest, TwoEditionRowsTheOneReadLastDecides)
{
    // Both row orders are tried, so the check holds whichever row the table lists last.
    for (const auto& order : {std::vector<QString>{"StdVer", "CusSpeVer"}, std::vector<QString>{"CusSpeVer", "StdVer"}}) {
        makeSettings({{"PrgVers", order[0]}, {"PrgVers", order[1]}});
        const int16_t edition = fintCallEdition();
        // The settings table is copied in the same order: its last PrgVers row names the edition.
        sSetField();
        // After the loop, last holds the value of the final PrgVers row in table order.
        QString last;
        for (int i = gstrSettingTbl.rowLo(); i <= gstrSettingTbl.rowHi(); ++i)
            if (gstrSettingTbl(i, 0) == QLatin1String("PrgVers"))
                last = gstrSettingTbl(i, 1);
        EXPECT_EQ(edition, last == QLatin1String("CusSpeVer") ? kEditionCustomer : kEditionStandard);
        // The settings lookup must agree with the edition and yield the same final value.
        EXPECT_EQ(gfstrSettings(QStringLiteral("PrgVers"), false), last);
    }
}

TEST_F(StartupLogicTest, EditionReadsWithTheBusyWindowAndAnew)
{
    int runs = 0;
    // The hook counts runs of the busy window; each edition read must run it exactly once.
    setBusyWindowHook([&] { ++runs; });
    makeSettings({{"PrgVers", "StdVer"}});
    EXPECT_EQ(fintCallEdition(), kEditionStandard);
    EXPECT_EQ(runs, 1);
    // A change of the database between two start-screen loads takes effect.
    makeSettings({{"PrgVers", "CusSpeVer"}});
    // A second call reads the new file rather than a remembered result, and it runs the busy
    // window again.
    EXPECT_EQ(fintCallEdition(), kEditionCustomer);
    EXPECT_EQ(runs, 2);
}

TEST_F(StartupLogicTest, EditionErrorsEndTheProgram)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* title;
        bool emptyText;
    };
    // Only the empty-table case expects an empty message text; the two database-search failures
    // carry text.
    const std::vector<Case> cases = {
        {"empty settings table", [this] { makeSettings({}); }, "fintCallEdition! Database error", true},
        {"no database", [this] { QFile::remove(m_folder + QStringLiteral("/DBYX.db")); },
         "msubSearchDB! Database error", false},
        {"no settings table", [this] {
             // This ASSERT only leaves the lambda; the loop still calls fintCallEdition
             // afterwards.
             ASSERT_TRUE(testutil::makeDb(m_folder + QStringLiteral("/DBYX.db"),
                                          QStringLiteral("CREATE TABLE Info (Name TEXT);")));
         }, "msubSearchDB! Database error", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Cleared after prepare, so exactly the messages of fintCallEdition are counted.
        platform::MessageBox::clearShown();
        // The call must end the program by throwing ProgramEnded; a normal return is reported as a
        // failure.
        try {
            fintCallEdition();
            ADD_FAILURE() << "the program did not end";
        } catch (const platform::ProgramEnded& e) {
            EXPECT_NE(e.exitCode, 0);
        }
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(shown()[0].style, platform::vbCritical);
        EXPECT_EQ(shown()[0].text.isEmpty(), c.emptyText);
    }
}

TEST_F(StartupLogicTest, TableSetsOfTheChosenGroups)
{
    // The group counts are So 1, YW 2 and YX 3. Each name row lists that many names, each ended by
    // '/'.
    setTable({{"SoTblAnz", "1"},
              {"SoTblNam0", "Sa/"},
              {"SoTblNam1", "Sb/"},
              {"SoTblNam2", "Sc/"},
              {"YWTblAnz", "2"},
              {"YWTblNam0", "Wa1/Wa2/"},
              {"YWTblNam1", "Wb1/Wb2/"},
              {"YWTblNam2", "Wc1/Wc2/"},
              {"YXTblAnz", "3"},
              {"YXTblNam0", "Xa1/Xa2/Xa3/"},
              {"YXTblNam1", "Xb1/Xb2/Xb3/"},
              {"YXTblNam2", "Xc1/Xc2/Xc3/"}});
    struct Case {
        bool yx, yw, so;
        int16_t count;
        const char* names0;
        const char* names2;
    };
    // Chosen groups are joined in the order YX, YW, So, whatever their row order. The count is
    // their sum: 3+2+1 gives 6, and 3+1 gives 4.
    const Case cases[] = {
        {true, true, true, 6, "Xa1/Xa2/Xa3/Wa1/Wa2/Sa/", "Xc1/Xc2/Xc3/Wc1/Wc2/Sc/"},
        {true, false, true, 4, "Xa1/Xa2/Xa3/Sa/", "Xc1/Xc2/Xc3/Sc/"},
        {false, true, false, 2, "Wa1/Wa2/", "Wc1/Wc2/"},
        {false, false, false, 0, "", ""},
    };
    for (const Case& c : cases) {
        sSetTblAnzBez(c.yx, c.yw, c.so);
        EXPECT_EQ(gintTblAnz, c.count);
        EXPECT_EQ(gstrTblNam[0], QString::fromLatin1(c.names0));
        EXPECT_EQ(gstrTblNam[2], QString::fromLatin1(c.names2));
    }
    EXPECT_TRUE(shown().empty());
    // Set numbers run group by group: YX 1..3, YW 4 and 5, So 6.
    sSetTblAnzBez(true, true, true);
    // Set 4 is the first YW set, so it takes the fourth name from each of the three joined
    // strings.
    EXPECT_EQ(tableSetNames(4), (std::array<QString, 3>{"Wa1", "Wb1", "Wc1"}));
    EXPECT_EQ(tableSetNames(6), (std::array<QString, 3>{"Sa", "Sb", "Sc"}));
}

TEST_F(StartupLogicTest, GroupWithCountZeroAddsNothing)
{
    setTable({{"YXTblAnz", "2"},
              {"YXTblNam0", "Xa1/Xa2/"},
              {"YXTblNam1", "Xb1/Xb2/"},
              {"YXTblNam2", "Xc1/Xc2/"},
              {"SoTblAnz", "0"},
              {"SoTblNam0", "Sa/"},
              {"SoTblNam1", "Sb/"},
              {"SoTblNam2", "Sc/"}});
    // The So names exist, but its count of 0 leaves only the two YX sets.
    sSetTblAnzBez(true, false, true);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(gintTblAnz, 2);
    EXPECT_EQ(gstrTblNam[0], QStringLiteral("Xa1/Xa2/"));
    EXPECT_EQ(gstrTblNam[1], QStringLiteral("Xb1/Xb2/"));
}

TEST_F(StartupLogicTest, BrokenCountsKeepThePreviousTableSets)
{
    struct Case {
        const char* what;
        const char* yxCount; // nullptr: no row
        const char* soCount;
        const char* messagePart;
    };
    // The cases are as follows. A missing row reads as "", a type mismatch. "x7" is no number.
    // 40000 is above the 16-bit range. 15+4 gives 19, over the limit. 30000+30000 is also refused
    // with the limit message.
    const Case cases[] = {
        {"count missing", nullptr, "1", "Type mismatch"},
        {"count no number", "x7", "1", "Type mismatch"},
        {"count beyond 16 bits", "40000", "1", "Overflow"},
        {"negative count", "-2", "1", "negative"},
        {"more sets than set numbers", "15", "4", "more than 18 series table sets"},
        {"far more sets", "30000", "30000", "more than 18 series table sets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<QString, QString>> rows = {{"SoTblAnz", c.soCount},
                                                         {"SoTblNam0", "Sa/"},
                                                         {"SoTblNam1", "Sb/"},
                                                         {"SoTblNam2", "Sc/"},
                                                         {"YXTblNam0", "Xa/"},
                                                         {"YXTblNam1", "Xb/"},
                                                         {"YXTblNam2", "Xc/"}};
        if (c.yxCount)
            rows.push_back({"YXTblAnz", c.yxCount});
        setTable(rows);
        // Known earlier values, so the test can show that a refusal leaves them untouched.
        gintTblAnz = 5;
        gstrTblNam = {QStringLiteral("p0/"), QStringLiteral("p1/"), QStringLiteral("p2/")};
        platform::MessageBox::clearShown();
        sSetTblAnzBez(true, false, true);
        // A missing count row gives "" without a message of its own; only the refusal is shown.
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().back().title, QStringLiteral("sSetTblAnzBez!"));
        EXPECT_EQ(shown().back().style, platform::vbCritical);
        EXPECT_TRUE(shown().back().text.contains(QString::fromLatin1(c.messagePart)))
            << shown().back().text.toStdString();
        // The refusal changed neither the count nor the names.
        EXPECT_EQ(gintTblAnz, 5);
        EXPECT_EQ(gstrTblNam[0], QStringLiteral("p0/"));
        EXPECT_EQ(gstrTblNam[2], QStringLiteral("p2/"));
    }
    // The largest number that leaves the special series a set number of its own is taken.
    setTable({{"YXTblAnz", "17"}, {"SoTblAnz", "1"}});
    platform::MessageBox::clearShown();
    // YX 17 plus So 1 gives 18 sets, which is accepted and equals kMaxTableSets.
    sSetTblAnzBez(true, false, true);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(gintTblAnz, kMaxTableSets);
}

TEST_F(StartupLogicTest, SettingsNeverLoadedShowBothMessages)
{
    // Without setTable the settings table was never filled. gfstrSettings reports first, then
    // sSetTblAnzBez refuses: two messages, with the old count of 3 kept.
    gintTblAnz = 3;
    sSetTblAnzBez(true, false, true);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("gfstrSettings!"));
    EXPECT_EQ(shown()[1].title, QStringLiteral("sSetTblAnzBez!"));
    EXPECT_EQ(gintTblAnz, 3);
}

} // namespace
