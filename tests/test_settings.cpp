// Settings table, settings lookups, texts and colours by number.
#include <gtest/gtest.h>

#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "testutil.h"

namespace {

using platform::MessageBox::shown;

// Each test starts and ends with resetAll, so the settings table and the recorded message boxes
// begin empty; the lookups test relies on the table not being sized until a test fills it.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { testutil::resetAll(); }
    void TearDown() override
    {
        // The program folder is global state; tests that point it at a temporary folder holding
        // DBYX.db have it set back to empty here, before the reset.
        platform::setProgramFolder(QString());
        testutil::resetAll();
    }
    // Fills the settings table directly, rows in the given order.
    static void setTable(const std::vector<std::pair<QString, QString>>& rows)
    {
        // Rows 0 to size − 1 and columns 0 to 1, the same shape sSetField leaves: two rows give
        // bounds 0..1, with column 0 holding the key and column 1 the value.
        gstrSettingTbl.redim(0, static_cast<int>(rows.size()) - 1, 0, 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Rows keep the given order, so with duplicate keys the test decides which row comes
            // last.
            gstrSettingTbl(static_cast<int>(i), 0) = rows[i].first;
            gstrSettingTbl(static_cast<int>(i), 1) = rows[i].second;
        }
    }
};

TEST_F(SettingsTest, FieldCopiesTheWholeTableInKeyOrder)
{
    const QString folder = testutil::tempDir();
    platform::setProgramFolder(folder);
    // The keys are stored out of order, one value is a real number rather than text, and Beschr
    // uses NOCASE collation.
    ASSERT_TRUE(testutil::makeDb(folder + QStringLiteral("/DBYX.db"), QStringLiteral(
        "CREATE TABLE Einstellung (Beschr TEXT COLLATE NOCASE, Wert);"
        "INSERT INTO Einstellung VALUES ('StdSiko', '20'), ('240', 'Firma\\Straße'), ('PrgVers', 'StdVer'),"
        " ('a1', 22.5);")));
    // Under German settings the real 22.5 must come back as the text "22,5", so values are turned
    // into strings in the regional format.
    testutil::LocaleGuard guard(QLocale::German);
    sSetField();
    EXPECT_TRUE(shown().empty());
    ASSERT_EQ(gstrSettingTbl.rowLo(), 0);
    ASSERT_EQ(gstrSettingTbl.rowHi(), 3);
    ASSERT_EQ(gstrSettingTbl.colLo(), 0);
    ASSERT_EQ(gstrSettingTbl.colHi(), 1);
    // "a1" stands before "PrgVers" here, which is ascending key order ignoring case, as the NOCASE
    // column sorts; the backslash in the value is kept as it is.
    const std::vector<std::pair<QString, QString>> expected = {
        {"240", "Firma\\Straße"}, {"a1", "22,5"}, {"PrgVers", "StdVer"}, {"StdSiko", "20"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gstrSettingTbl(i, 0), expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(gstrSettingTbl(i, 1), expected[static_cast<size_t>(i)].second);
    }
    // After the copy the recordset is closed and holds no records.
    EXPECT_FALSE(grsEinstellung.open);
    EXPECT_EQ(grsEinstellung.recordCount(), 0);
}

TEST_F(SettingsTest, FieldOnEmptyTableKeepsThePreviousTable)
{
    const QString folder = testutil::tempDir();
    platform::setProgramFolder(folder);
    // The table has columns but no rows.
    ASSERT_TRUE(testutil::makeDb(folder + QStringLiteral("/DBYX.db"),
                                 QStringLiteral("CREATE TABLE Einstellung (Beschr TEXT, Wert TEXT);")));
    setTable({{"StdSiko", "20"}});
    // With no rows, sSetField shows one critical box with empty text and leaves the one-row table
    // set just before untouched.
    sSetField();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QString());
    EXPECT_EQ(shown()[0].title, QStringLiteral("sSetField!"));
    EXPECT_EQ(shown()[0].style, platform::vbCritical);
    ASSERT_EQ(gstrSettingTbl.rowCount(), 1);
    EXPECT_EQ(gstrSettingTbl(0, 1), QStringLiteral("20"));
}

TEST_F(SettingsTest, LookupsUnderGermanAndEnglishSettings)
{
    // The duplicate keys show that the last row wins; Big lies beyond a 16-bit integer, Text and
    // Empty are no numbers, and Neg carries its sign through the division.
    setTable({{"StdSiko", "25"},
              {"SwSiko", "25,5"},
              {"WeSiko", "24,5"},
              {"Dup", "first"},
              {"Dup", "second"},
              {"Num", "35"},
              {"Num", "20"},
              {"Big", "40000"},
              {"Text", "abc"},
              {"Neg", "-15"},
              {"Empty", ""}});
    // divide asks for the value divided by ten: "25" gives "2,5" under German settings.
    struct Case {
        QLocale::Language lang;
        const char* key;
        bool divide;
        const char* expected;
        const char* error; // message text, or nullptr when none is expected
    };
    // SwSiko 25,5 rounds to the even 26, and 26 / 10 gives 2,6; WeSiko 24,5 rounds down to the
    // even 24, giving 2,4; Num's last row 20 gives 2. On Overflow or Type mismatch the stored text
    // comes back unchanged, and a missing key gives empty text with no box.
    const Case cases[] = {
        {QLocale::German, "StdSiko", true, "2,5", nullptr},
        {QLocale::English, "StdSiko", true, "2.5", nullptr},
        {QLocale::German, "StdSiko", false, "25", nullptr},
        {QLocale::German, "SwSiko", true, "2,6", nullptr},   // 25,5 -> 26 (halves to even)
        {QLocale::German, "WeSiko", true, "2,4", nullptr},   // 24,5 -> 24
        {QLocale::German, "SwSiko", false, "25,5", nullptr},
        {QLocale::English, "SwSiko", true, "25,5", "Type mismatch"}, // a comma is no decimal point here
        {QLocale::German, "stdsiko", true, "", nullptr},     // keys are case-sensitive
        {QLocale::German, "StdSiko ", false, "", nullptr},
        {QLocale::German, "Dup", false, "second", nullptr},  // the last matching row wins
        {QLocale::German, "Num", true, "2", nullptr},
        {QLocale::German, "Neg", true, "-1,5", nullptr},
        {QLocale::German, "Big", true, "40000", "Overflow"}, // beyond a 16-bit integer: undivided
        {QLocale::German, "Text", true, "abc", "Type mismatch"},
        {QLocale::German, "Empty", true, "", "Type mismatch"},
        {QLocale::German, "Missing", true, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.lang == QLocale::German ? " de" : " en"));
        // The locale and the message record are set for each case, so each case sees only its own
        // box.
        testutil::LocaleGuard guard(c.lang);
        platform::MessageBox::clearShown();
        EXPECT_EQ(gfstrSettings(QString::fromLatin1(c.key), c.divide), QString::fromUtf8(c.expected));
        if (c.error) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].text, QString::fromLatin1(c.error));
            EXPECT_EQ(shown()[0].title, QStringLiteral("gfstrSettings!"));
            EXPECT_EQ(shown()[0].style, platform::vbCritical);
        } else {
            EXPECT_TRUE(shown().empty());
        }
    }
}

// Without setTable the table is not sized after resetAll; each lookup then shows "Subscript out of
// range" under its own title and returns its default, which is empty text or colour 0.
TEST_F(SettingsTest, LookupsBeforeTheTableWasLoaded)
{
    struct Case {
        const char* title;
        std::function<bool()> lookupGivesDefault;
    };
    const Case cases[] = {
        {"gfstrSettings!", [] { return gfstrSettings(QStringLiteral("StdSiko"), true).isEmpty(); }},
        {"gfstrSetText!", [] { return gfstrSetText(kEditionCustomer, 240).isEmpty(); }},
        {"gflngSetColor!", [] { return gflngSetColor(kEditionCustomer, 700) == 0; }},
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        EXPECT_TRUE(c.lookupGivesDefault()) << c.title;
        ASSERT_EQ(shown().size(), 1u) << c.title;
        EXPECT_EQ(shown()[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(shown()[0].text, QStringLiteral("Subscript out of range"));
    }
}

TEST_F(SettingsTest, TextsByEdition)
{
    // The standard-edition cases compare with resource string 100, so that string must exist.
    ASSERT_TRUE(platform::hasResString(100));
    setTable({{"100", "Kunde Titel"},
              {"240", "first"},
              {"240", "Kunde\\Straße"},
              {"241", "_"},
              {"242", "__"},
              {"StdSiko", "20"}});
    struct Case {
        int16_t edition;
        int16_t id;
        QString expected;
        bool error;
    };
    // The customer edition looks the number up as a key in the table, and the last matching row
    // wins; only a lone "_" means empty text. The standard edition and edition 0 ignore the table
    // and use the resource string, and a missing resource gives empty text plus one critical box.
    const Case cases[] = {
        {kEditionCustomer, 100, "Kunde Titel", false},
        {kEditionCustomer, 240, "Kunde\\Straße", false}, // the last row wins; backslashes stay
        {kEditionCustomer, 241, "", false},             // "_" stands for an empty text
        {kEditionCustomer, 242, "__", false},
        {kEditionCustomer, 243, "", false},             // no row: empty
        {kEditionStandard, 100, platform::loadResString(100), false}, // rows ignored
        {0, 100, platform::loadResString(100), false},
        {kEditionStandard, 32000, "", true},            // no such string
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        EXPECT_EQ(gfstrSetText(c.edition, c.id), c.expected) << c.edition << "/" << c.id;
        if (c.error) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].title, QStringLiteral("gfstrSetText!"));
            EXPECT_EQ(shown()[0].style, platform::vbCritical);
        } else {
            EXPECT_TRUE(shown().empty()) << c.edition << "/" << c.id;
        }
    }
    // The English and German builds give their own text 100.
    {
        // loadResString follows the build too, so text 100 of the German build still matches the
        // resource.
        testutil::BuildGuard build(platform::Build::German);
        EXPECT_EQ(gfstrSetText(kEditionStandard, 100), platform::loadResString(100));
    }
}

TEST_F(SettingsTest, ColoursByEdition)
{
    // Unlike in texts, "_" is no colour here: it stops the search with Type mismatch.
    setTable({{"700", "255"},
              {"701", "16761024"},
              {"701", "-2147483634"},
              {"702", "12"},
              {"702", "_"},
              {"702", "99"},
              {"703", "_"},
              {"704", "2147483648"}});
    struct Case {
        int16_t edition;
        int16_t id;
        int32_t expected;
        const char* error;
    };
    // For 701 the last row gives -2147483634. For 702 the scan takes 12, stops at "_" and never
    // reaches 99. For 704 the value 2147483648 is one past the largest 32-bit value, giving
    // Overflow and 0. A missing id gives black without a box.
    const Case cases[] = {
        {kEditionCustomer, 700, 255, nullptr},
        {kEditionCustomer, 701, -2147483634, nullptr}, // the last row wins
        {kEditionCustomer, 702, 12, "Type mismatch"},  // stops at "_" with the colour found before
        {kEditionCustomer, 703, 0, "Type mismatch"},
        {kEditionCustomer, 704, 0, "Overflow"},
        {kEditionCustomer, 705, 0, nullptr},           // no row: black
        {kEditionStandard, 32000, 0, "Resource with identifier '32000' not found"},
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        EXPECT_EQ(gflngSetColor(c.edition, c.id), c.expected) << c.id;
        if (c.error) {
            ASSERT_EQ(shown().size(), 1u) << c.id;
            EXPECT_EQ(shown()[0].text, QString::fromLatin1(c.error));
            EXPECT_EQ(shown()[0].title, QStringLiteral("gflngSetColor!"));
        } else {
            EXPECT_TRUE(shown().empty()) << c.id;
        }
    }
    // The standard colours of the string table, where it already holds them.
    const std::pair<int16_t, int32_t> standard[] = {{700, 16711680}, {701, 16761024}, {702, 255},
                                                    {703, -2147483634}};
    // Ids whose resource string is absent are skipped. Each present one is read under the current
    // settings and again under German settings, so the regional format never changes the colour.
    for (const auto& [id, value] : standard) {
        if (!platform::hasResString(id))
            continue;
        EXPECT_EQ(gflngSetColor(kEditionStandard, id), value) << id;
        testutil::LocaleGuard german(QLocale::German);
        EXPECT_EQ(gflngSetColor(kEditionStandard, id), value) << id;
    }
}

// Each backslash becomes one carriage return wherever it stands, two in a row give two, and
// non-ASCII letters pass through; no box is shown.
TEST(PutReturn, BackslashesBecomeCarriageReturns)
{
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"", ""},
        {"no breaks", "no breaks"},
        {"\\first", "\rfirst"},
        {"a\\b\\c", "a\rb\rc"},
        {"end\\", "end\r"},
        {"two\\\\here", "two\r\rhere"},
        {"Straße\\München", "Straße\rMünchen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gfstrPutReturn(c.in), c.out) << c.in.toStdString();
    EXPECT_TRUE(shown().empty());
}

} // namespace
