// Database access by query number: SQL texts, routing of the special series,
// conversion of values to regional text, sort orders, and the error road that
// ends the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <optional>
#include <string>

#include <sqlite3.h>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "shell/settings.h"
#include "shell/tablesets.h"
#include "testutil.h"

namespace {

using platform::MessageBox::shown;

// Title that every message on the database-error road must carry; expectDatabaseError checks the
// last shown message against it.
const char* const kDbErrorTitle = "msubSearchDB! Database error";

// Two table sets: set 1 holds sizes 20 and 45 (with decimal values), set 2's
// tables share no size. Representatives, information rows and stored special
// series in an order that shows the sorting of each query.
const char* const kFixtureSql = R"SQL(
CREATE TABLE Einstellung (Beschr TEXT COLLATE NOCASE, Wert TEXT);
INSERT INTO Einstellung VALUES ('PrgVers', 'StdVer'), ('StdSiko', '20');
CREATE TABLE S1_a (Serie TEXT, Gr INTEGER, a1 NUMERIC, a2 NUMERIC, AnzR INTEGER, C INTEGER, Co INTEGER,
                   Ls NUMERIC, D NUMERIC, TypR TEXT);
INSERT INTO S1_a VALUES ('AB4', 45, 50.5, 90.0, 4, 19320, 11960, 135, 26, 'N'),
                        ('AB4', 20, 22.5, 40, 4, 4200, 2600, 60, 10, 'N');
CREATE TABLE S1_b (Serie TEXT, Gr INTEGER, b1 NUMERIC, h1 NUMERIC, B NUMERIC, Best TEXT, KBs NUMERIC,
                   Kh9 NUMERIC, KBF NUMERIC, Kh3 NUMERIC);
INSERT INTO S1_b VALUES ('YTAB', 20, 18.5, 12.5, 15, 'KAB-20', 46, 24, 40, 12),
                        ('YTAB', 45, 41, 27, 34, 'KAB-45', 96, 51, 90, 25);
CREATE TABLE S1_c (Serie TEXT, Gr INTEGER, b2 NUMERIC, h2 NUMERIC, B NUMERIC, Best TEXT, KB1 NUMERIC,
                   Kh1 NUMERIC, KBE NUMERIC, Kh3 NUMERIC);
INSERT INTO S1_c VALUES ('YUAB', 20, 10, 11, 13, 'RAB-20', 34, 22, 20, 11),
                        ('YUAB', 45, 22.5, 24.5, 29, 'RAB-45', 74, 47, 45, 24.5);
CREATE TABLE S2_a AS SELECT * FROM S1_a WHERE 0;
CREATE TABLE S2_b AS SELECT * FROM S1_b WHERE 0;
CREATE TABLE S2_c AS SELECT * FROM S1_c WHERE 0;
INSERT INTO S2_a VALUES ('CD6', 12, 20, 33.5, 6, 2530, 1640, 48, 6, 'K');
INSERT INTO S2_b VALUES ('YTCD', 15, 14, 9.5, 11, 'KCD-15', 36, 19, 30, 9.5);
INSERT INTO S2_c VALUES ('YUCD', 12, 6, 7, 8, 'RCD-12', 22, 14, 12, 7);
CREATE TABLE Vertreter (Name TEXT, Street TEXT, Town TEXT COLLATE NOCASE, Telefon TEXT, Telefax TEXT, EMail TEXT);
INSERT INTO Vertreter VALUES ('Z', 'Ring 1', 'Zwickau', '1', '2', 'z@example.com'),
                             ('U', 'Seeweg 2', 'Überlingen', '3', '4', 'u@example.com'),
                             ('b', 'Allee 3', 'berlin', '5', '6', 'b@example.com'),
                             ('A', 'Markt 4', 'Aachen', '7', '8', 'a@example.com'),
                             ('C', 'Platz 5', 'Celle', '9', '10', 'c@example.com');
CREATE TABLE Info (Name TEXT, Version TEXT, Author TEXT, Telefon TEXT, EMail TEXT);
INSERT INTO Info VALUES ('Zeta', '3', 'X', '1', 'x@example.com'), ('Alpha', '1', 'Y', '2', 'y@example.com'),
                        ('Mu', '2', 'Z', '3', 'z@example.com');
CREATE TABLE YXSonder (IDNr INTEGER PRIMARY KEY, Serie TEXT COLLATE NOCASE, Gr INTEGER, C INTEGER, Co INTEGER,
                       D NUMERIC, a1 NUMERIC, a2 NUMERIC, Ls NUMERIC, AnzR INTEGER, TypR TEXT);
CREATE TABLE YTSonder (IDNr INTEGER PRIMARY KEY, Best TEXT, b1 NUMERIC, B NUMERIC, h1 NUMERIC, KBs NUMERIC,
                       Kh9 NUMERIC, KBF NUMERIC, Kh3 NUMERIC);
CREATE TABLE YUSonder (IDNr INTEGER PRIMARY KEY, Best TEXT, b2 NUMERIC, B NUMERIC, h2 NUMERIC, KB1 NUMERIC,
                       Kh1 NUMERIC, KBE NUMERIC, Kh3 NUMERIC);
INSERT INTO YXSonder VALUES (1, 'SK6', 20, 5000, 3000, 10, 30, 56, 80, 6, 'K'),
                            (2, 'SN4', 12, 1800, 1100, 6, 13.5, 24, 36, 4, 'N'),
                            (3, 'sk4', 20, 3400, 2000, 10, 22.5, 40, 60, 4, 'K');
INSERT INTO YTSonder VALUES (1, 'KS-1', 18.5, 15, 12.5, 46, 24, 40, 12), (2, 'KS-2', 11.5, 9, 8, 30, 16, 24, 8),
                            (3, 'KS-3', 18.5, 15, 12.5, 46, 24, 40, 12);
INSERT INTO YUSonder VALUES (1, 'RS-1', 10, 13, 11, 34, 22, 20, 11), (2, 'RS-2', 6, 8, 7, 22, 14, 12, 7),
                            (3, 'RS-3', 10, 13, 11, 34, 22, 20, 13.5);
)SQL";

// Gives each test a new copy of kFixtureSql in a temporary folder set as the program folder, with
// two table sets named so that entry n of each list is table set n.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from reset globals and an empty message list so that nothing left by an earlier
        // test stands in the results.
        testutil::resetAll();
        m_folder = testutil::tempDir();
        // databasePath appends "/DBYX.db" to this folder, so the file written by makeDb below is
        // the one the queries open.
        platform::setProgramFolder(m_folder);
        ASSERT_TRUE(testutil::makeDb(dbFile(), QString::fromUtf8(kFixtureSql)));
        // The set count matches the two entries in each list below; query numbers and subs 1 and 2
        // pick S1_* or S2_*.
        gintTblAnz = 2;
        // Index 0 lists the a-tables, 1 the b-tables and 2 the c-tables; for example query 2 joins
        // S2_a, S2_b and S2_c.
        gstrTblNam = {QStringLiteral("S1_a/S2_a/"), QStringLiteral("S1_b/S2_b/"), QStringLiteral("S1_c/S2_c/")};
    }
    void TearDown() override
    {
        // The hook may capture locals of the test (BusyWindowOnlyWhenAsked captures a counter by
        // reference), so it must not outlive the test.
        setBusyWindowHook(nullptr);
        platform::setProgramFolder(QString());
        testutil::resetAll();
    }
    // Matches the name databasePath builds, as DatabasePathTest shows.
    QString dbFile() const { return m_folder + QStringLiteral("/DBYX.db"); }

    // Runs a call that must take the database-error road; returns the message shown.
    template <class F>
    platform::ShownMessage expectDatabaseError(F call)
    {
        // Clearing first makes shown().back() a message from this call and not one left by the
        // test before it.
        platform::MessageBox::clearShown();
        // The database-error road ends the program by throwing ProgramEnded, which lets the test
        // go on after it.
        try {
            call();
            // Reached only when the call returned normally, that is without ending the program.
            ADD_FAILURE() << "the program did not end";
        } catch (const platform::ProgramEnded& e) {
            EXPECT_NE(e.exitCode, 0);
        }
        // Guards shown().back(), which would be undefined on an empty list.
        if (shown().empty()) {
            ADD_FAILURE() << "no message";
            return {};
        }
        // The last message is taken because other messages may come before the error message.
        const platform::ShownMessage m = shown().back();
        EXPECT_EQ(m.title, QString::fromLatin1(kDbErrorTitle));
        EXPECT_EQ(m.style, platform::vbCritical);
        return m;
    }

    QString m_folder;
};

TEST(TableNames, NthEntryOfSlashEndedList)
{
    // Each case gives a slash-ended list, a 1-based position and the expected name.
    struct Case {
        const char* list;
        int n;
        const char* expected;
    };
    // Traced: "A//C/" with n=2 lands on the empty text between the two slashes, so it gives ""
    // while n=3 still reaches "C"; "A/B/C" with n=3 gives "" because only names closed by "/"
    // count.
    const Case cases[] = {
        {"A/B/C/", 1, "A"},
        {"A/B/C/", 2, "B"},
        {"A/B/C/", 3, "C"},
        {"A/B/C/", 4, ""},   // fewer entries than n
        {"A/B/C", 3, ""},    // last name without its "/"
        {"A/B/C", 2, "B"},
        {"", 1, ""},
        {"A//C/", 2, ""},    // an empty entry
        {"A//C/", 3, "C"},
        {"A/B/", 0, ""},
    };
    // The streamed list and n name the failing case in the output.
    for (const Case& c : cases)
        EXPECT_EQ(tableNameAt(QString::fromLatin1(c.list), c.n), QString::fromLatin1(c.expected))
            << c.list << " n=" << c.n;
}

TEST(TableNames, PlainIdentifiers)
{
    // A name counts as plain when it starts with a letter or "_" and goes on with letters, digits
    // or "_"; the cases show that blanks, ";", ".", quotes, "--", a leading digit and the empty
    // string are each rejected.
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {{"YXN4_Serie", true}, {"_t1", true}, {"a", true}, {"", false}, {"1abc", false},
                          {"a b", false},       {"a;DROP", false}, {"a.b", false}, {"\"a\"", false},
                          {"t--", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isPlainIdentifier(QString::fromLatin1(c.name)), c.plain) << c.name;
}

TEST(DatabasePathTest, SeparatorAlwaysAdded)
{
    // With "/" as the folder the separator is still added, which gives "//DBYX.db" rather than
    // "/DBYX.db".
    platform::setProgramFolder(QStringLiteral("/"));
    EXPECT_EQ(databasePath(), QStringLiteral("//DBYX.db"));
    platform::setProgramFolder(QStringLiteral("/opt/yx"));
    EXPECT_EQ(databasePath(), QStringLiteral("/opt/yx/DBYX.db"));
    // Clears the folder again, because this plain TEST has no TearDown to do it.
    platform::setProgramFolder(QString());
}

TEST_F(DatabaseTest, SqlTextOfEveryQuery)
{
    // Three sets with distinct names let each expected text show which entry a query picked.
    gintTblAnz = 3;
    gstrTblNam = {QStringLiteral("A1/A2/A3/"), QStringLiteral("B1/B2/B3/"), QStringLiteral("C1/C2/C3/")};
    struct Case {
        int16_t query;
        int16_t sub;
        const char* sql;
    };
    // Query 2 takes entry 2 of each list, and query 20 takes entry sub (3 gives A3, B3, C3); query
    // 23 reads the fixed Sonder tables joined by IDNr, whatever its sub.
    const Case cases[] = {
        {0, 0, "SELECT cstr(Beschr) as Beschr, cstr(Wert) as Wert FROM Einstellung ORDER BY Beschr"},
        {2, 0,
         "SELECT cstr(a.Serie) as Serie, cstr(a.Gr) as Gr, cstr(a.a1) as a1, cstr(a.a2) as a2, cstr(b.b1) as b1, "
         "cstr(c.b2) as b2, cstr(b.h1) as h1, cstr(c.h2) as h2, cstr(a.AnzR) as AnzR, cstr(b.Serie) as YT, "
         "cstr(c.Serie) as YU, cstr(b.B) as B, cstr(c.B) as bI FROM A2 a, B2 b, C2 c Where a.Gr = b.Gr AND "
         "a.Gr = c.Gr ORDER BY a.Gr"},
        {20, 3,
         "SELECT cstr(a.Serie) as Serie, cstr(a.Gr) as Gr, cstr(a.C) as C, cstr(a.Co) as Co, cstr(a.Ls) as Ls, "
         "cstr(a.D) as D, cstr(a.TypR) as TypR, cstr(b.Serie) as YT, cstr(b.Best) as YTBest, cstr(b.KBs) as KBs, "
         "cstr(c.Serie) as YU, cstr(c.Best) as YUBest, cstr(c.KB1) as KB1 FROM A3 a, B3 b, C3 c Where a.Gr = "
         "b.Gr AND a.Gr = c.Gr ORDER BY a.Gr"},
        {21, 0,
         "SELECT cstr(Name) as Name, cstr(Street) as Street, cstr(Town) as Town, cstr(Telefon) as Telefon, "
         "cstr(Telefax) as Telefax, cstr(EMail) as EMail FROM Vertreter ORDER BY Town"},
        {22, 0,
         "SELECT cstr(Name) as Name, cstr(Version) as Version, cstr(Author) as Author, cstr(Telefon) as "
         "Telefon, cstr(EMail) as EMail FROM Info"},
        {23, 9,
         "SELECT cstr(a.Serie) as Serie, cstr(a.Gr) as Gr, cstr(b.Best) as YTBest, cstr(c.Best) as YUBest, "
         "cstr(a.C) as C, cstr(a.Co) as Co, cstr(a.D) as D, cstr(a.a1) as a1, cstr(a.a2) as a2, cstr(b.b1) as "
         "b1, cstr(c.b2) as b2, cstr(b.B) as MoK, cstr(c.B) as MoR, cstr(b.h1) as h1, cstr(c.h2) as h2, "
         "cstr(a.Ls) as Ls, cstr(b.KBs) as KBs, cstr(b.Kh9) as Kh9, cstr(b.KBF) as KBF, cstr(b.Kh3) as Kh3, "
         "cstr(c.KB1) as KB1, cstr(c.Kh1) as Kh1, cstr(c.KBE) as KBE, cstr(c.Kh3) as KhD, cstr(a.AnzR) as "
         "AnzR, cstr(a.TypR) as TypR FROM YXSonder a, YTSonder b, YUSonder c Where a.IDNr = b.IDNr AND a.IDNr "
         "= c.IDNr ORDER BY a.Gr, a.Serie"},
    };
    for (const Case& c : cases) {
        // Clearing before each call means every expectation sees only the text built by this call.
        gstrSQL.clear();
        conStrSQL(c.query, c.sub);
        EXPECT_EQ(gstrSQL, QString::fromLatin1(c.sql)) << "query " << c.query;
    }
    // Building the SQL text alone shows no message.
    EXPECT_TRUE(shown().empty());
}

TEST_F(DatabaseTest, UnknownQueryShowsBothMessagesAndChangesNothing)
{
    // These markers make any change to the SQL text or the two recordsets visible after the
    // unknown query.
    gstrSQL = QStringLiteral("previous");
    grsSerie.open = true;
    grsSerie.fieldNames = {QStringLiteral("marker")};
    grsKontakt.open = true;
    grsKontakt.fieldNames = {QStringLiteral("kontakt")};
    // 24 is outside the queries that conStrSQL knows.
    msubSearchDB(24, false, 0);
    // Both messages come in this order: first about the table name, then about the question
    // number.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("Error Tabelname 24 ?"));
    EXPECT_EQ(shown()[1].text, QStringLiteral("Error Question:24 ?"));
    for (const auto& m : shown()) {
        EXPECT_EQ(m.title, platform::programTitle());
        EXPECT_EQ(m.style, platform::vbOKOnly);
    }
    EXPECT_EQ(gstrSQL, QStringLiteral("previous"));
    EXPECT_EQ(grsSerie.fieldNames, QStringList{QStringLiteral("marker")});
    EXPECT_EQ(grsKontakt.fieldNames, QStringList{QStringLiteral("kontakt")});
    // The unknown query must not open the settings recordset as a side effect.
    EXPECT_FALSE(grsEinstellung.open);
}

TEST_F(DatabaseTest, GeometryAndBearingRowsAsRegionalText)
{
    struct Case {
        QLocale::Language lang;
        const char* a1Size20;
        const char* a1Size45;
        const char* h2Size45;
    };
    // Only the decimal separator differs between the locales; the stored values 22.5, 50.5 and
    // 24.5 appear as "22,5" in German and "22.5" in English.
    const Case cases[] = {{QLocale::German, "22,5", "50,5", "24,5"}, {QLocale::English, "22.5", "50.5", "24.5"}};
    for (const Case& c : cases) {
        testutil::LocaleGuard guard(c.lang);
        // Loads the geometry join of table set 1 into gstrSerieData: rows counted from 1, columns
        // from 0.
        sBerDat(1, 0, gintTblAnz);
        // Sizes 20 and 45 match in all three S1 tables, so the join gives two rows.
        ASSERT_EQ(gstrSerieData.rowLo(), 1);
        ASSERT_EQ(gstrSerieData.rowHi(), 2);
        ASSERT_EQ(gstrSerieData.colLo(), 0);
        // Column 12 is the last of the 13 geometry fields.
        ASSERT_EQ(gstrSerieData.colHi(), 12);
        // In size order, every field of a GeometryRecord.
        const QStringList row1 = {"AB4", "20", c.a1Size20, "40", "18,5", "10", "12,5", "11", "4", "YTAB", "YUAB",
                                  "15", "13"};
        // The German expected values are turned into English ones by replacing each "," with ".".
        for (int j = 0; j < Geo::Count; ++j) {
            QString expected = row1[j];
            if (c.lang == QLocale::English)
                expected.replace(QLatin1Char(','), QLatin1Char('.'));
            EXPECT_EQ(gstrSerieData(1, j), expected) << "field " << j;
        }
        // Row 2 is size 45 because the rows are ordered by Gr.
        EXPECT_EQ(gstrSerieData(2, Geo::Gr), QStringLiteral("45"));
        EXPECT_EQ(gstrSerieData(2, Geo::a1), QString::fromLatin1(c.a1Size45));
        // A whole stored value such as 90.0 comes out with no decimals.
        EXPECT_EQ(gstrSerieData(2, Geo::a2), QStringLiteral("90")); // stored as 90.0, a whole number
        EXPECT_EQ(gstrSerieData(2, Geo::h2), QString::fromLatin1(c.h2Size45));
        EXPECT_EQ(grsSerie.fieldNames,
                  (QStringList{"Serie", "Gr", "a1", "a2", "b1", "b2", "h1", "h2", "AnzR", "YT", "YU", "B", "bI"}));

        // Query 20 with sub 1 loads the bearing fields of table set 1 into the same table,
        // replacing the geometry rows.
        sBerDat(20, 1, gintTblAnz);
        ASSERT_EQ(gstrSerieData.rowHi(), 2);
        // Whole numbers and texts come out with no regional change, so one list serves both
        // locales.
        const QStringList bear = {"AB4", "20", "4200", "2600", "60", "10", "N", "YTAB", "KAB-20", "46", "YUAB",
                                  "RAB-20", "34"};
        for (int j = 0; j < Bear::Count; ++j)
            EXPECT_EQ(gstrSerieData(1, j), bear[j]) << "field " << j;
        EXPECT_EQ(grsSerie.fieldNames, (QStringList{"Serie", "Gr", "C", "Co", "Ls", "D", "TypR", "YT", "YTBest",
                                                    "KBs", "YU", "YUBest", "KB1"}));
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(DatabaseTest, SpecialSeriesServedFromMemory)
{
    // Fills the in-memory special series so that field j holds "g<j>" for geometry and "t<j>" for
    // bearing, which makes each column checkable.
    for (int j = 0; j < Geo::Count; ++j)
        gstrSonderGeo << QStringLiteral("g%1").arg(j);
    for (int j = 0; j < Bear::Count; ++j)
        gstrSonderTrag << QStringLiteral("t%1").arg(j);
    // Without a database file any access would end the program.
    QFile::remove(dbFile());

    struct Case {
        int16_t query;
        int16_t sub;
        const char* prefix;
    };
    // With two table sets, query 3 and query 20 with sub 3 lie one past the last set; 19 and sub
    // 19 are served from memory too. A prefix of "g" means a geometry row and "t" a bearing row.
    const Case cases[] = {{3, 0, "g"}, {20, 3, "t"}, {19, 0, "g"}, {20, 19, "t"}};
    for (const Case& c : cases) {
        // The third argument is the table-set count, passed here as 2 to match the cases.
        sBerDat(c.query, c.sub, 2);
        ASSERT_EQ(gstrSerieData.rowLo(), 1);
        ASSERT_EQ(gstrSerieData.rowHi(), 1);
        // One row of 13 fields is served, whichever of the two lists is read.
        ASSERT_EQ(gstrSerieData.colCount(), 13);
        for (int j = 0; j < 13; ++j)
            EXPECT_EQ(gstrSerieData(1, j), QStringLiteral("%1%2").arg(QLatin1String(c.prefix)).arg(j));
    }
    // The largest number of table sets still leaves the special series its own set number.
    sBerDat(kMaxTableSets + 1, 0, kMaxTableSets);
    EXPECT_EQ(gstrSerieData(1, 0), QStringLiteral("g0"));
    sBerDat(20, kMaxTableSets + 1, kMaxTableSets);
    EXPECT_EQ(gstrSerieData(1, 0), QStringLiteral("t0"));
    EXPECT_TRUE(shown().empty());
    // The database was never opened, so the removed file was not created again.
    EXPECT_FALSE(QFile::exists(dbFile()));
}

TEST_F(DatabaseTest, EmptyTableSetClearsPreviousRows)
{
    // Table set 1 gives two rows, which must not remain once set 2 is loaded.
    sBerDat(1, 0, gintTblAnz);
    ASSERT_EQ(gstrSerieData.rowCount(), 2);
    // Traced: S2_a holds size 12, S2_b size 15 and S2_c size 12, so a.Gr = b.Gr never holds and
    // the join is empty.
    sBerDat(2, 0, gintTblAnz);
    // An empty join shows one critical message titled "sBerDat!" with empty text; the program is
    // not ended.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QString());
    EXPECT_EQ(shown()[0].title, QStringLiteral("sBerDat!"));
    EXPECT_EQ(shown()[0].style, platform::vbCritical);
    EXPECT_EQ(gstrSerieData.rowCount(), 0) << "rows of table set 1 must not stand for table set 2";

    // Cleared so that the count below covers only the bearing query.
    platform::MessageBox::clearShown();
    sBerDat(20, 1, gintTblAnz);
    ASSERT_EQ(gstrSerieData.rowCount(), 2);
    // The bearing query of set 2 joins the same tables, so it is empty as well and also shows one
    // message.
    sBerDat(20, 2, gintTblAnz);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(gstrSerieData.rowCount(), 0);
}

TEST_F(DatabaseTest, SortOrdersOfListQueries)
{
    // Query 21 reads the Vertreter table ordered by Town.
    msubSearchDB(21, false, 0);
    QStringList towns;
    for (const QStringList& r : grsKontakt.rows)
        towns << r.value(2);
    // "berlin" falls between "Aachen" and "Celle" whatever its case, and "Überlingen" comes before
    // "Zwickau".
    EXPECT_EQ(towns, (QStringList{"Aachen", "berlin", "Celle", "Überlingen", "Zwickau"}));
    EXPECT_EQ(grsKontakt.fieldNames, (QStringList{"Name", "Street", "Town", "Telefon", "Telefax", "EMail"}));
    EXPECT_EQ(grsKontakt.rows[0], (QStringList{"A", "Markt 4", "Aachen", "7", "8", "a@example.com"}));

    msubSearchDB(22, false, 0);
    QStringList names;
    for (const QStringList& r : grsKontakt.rows)
        names << r.value(0);
    // Query 22 has no ORDER BY; the expected order is the order of insertion.
    EXPECT_EQ(names, (QStringList{"Zeta", "Alpha", "Mu"}));
    EXPECT_EQ(grsKontakt.fieldNames, (QStringList{"Name", "Version", "Author", "Telefon", "EMail"}));

    // German is set so that the decimal values of the special series appear as "22,5".
    testutil::LocaleGuard guard(QLocale::German);
    // Query 23 ignores the table sets and reads the stored special series joined by IDNr.
    msubSearchDB(23, false, 9);
    ASSERT_EQ(grsSerie.recordCount(), 3);
    ASSERT_EQ(grsSerie.fieldCount(), 26);
    EXPECT_EQ(grsSerie.fieldNames,
              (QStringList{"Serie", "Gr", "YTBest", "YUBest", "C", "Co", "D", "a1", "a2", "b1", "b2", "MoK", "MoR",
                           "h1", "h2", "Ls", "KBs", "Kh9", "KBF", "Kh3", "KB1", "Kh1", "KBE", "KhD", "AnzR",
                           "TypR"}));
    QStringList order;
    for (const QStringList& r : grsSerie.rows)
        order << r.value(0) + QLatin1Char('/') + r.value(1);
    // Ordered by Gr first, so SN4 with size 12 leads; at size 20, "sk4" comes before "SK6" in
    // case-insensitive order.
    EXPECT_EQ(order, (QStringList{"SN4/12", "sk4/20", "SK6/20"}));
    // The joined row of IDNr 3: c.Kh3 arrives as KhD.
    EXPECT_EQ(grsSerie.rows[1],
              (QStringList{"sk4", "20", "KS-3", "RS-3", "3400", "2000", "10", "22,5", "40", "18,5", "10", "15",
                           "13", "12,5", "11", "60", "46", "24", "40", "12", "34", "22", "20", "13,5", "4", "K"}));
}

TEST_F(DatabaseTest, SettingsInKeyOrderRegardlessOfCase)
{
    // Replaces the fixture with keys of mixed case and a digit-led key to show the order of query
    // 0.
    ASSERT_TRUE(testutil::makeDb(dbFile(), QStringLiteral(
        "CREATE TABLE Einstellung (Beschr TEXT COLLATE NOCASE, Wert TEXT);"
        "INSERT INTO Einstellung VALUES ('b', '1'), ('C', '2'), ('a', '3'), ('B2', '4'), ('100', '5');")));
    msubSearchDB(0, false, 0);
    QStringList keys;
    for (const QStringList& r : grsEinstellung.rows)
        keys << r.value(0);
    // Digits come before letters, "b" comes before "B2" as the shorter prefix, and case is ignored
    // throughout.
    EXPECT_EQ(keys, (QStringList{"100", "a", "b", "B2", "C"}));
}

TEST_F(DatabaseTest, BusyWindowOnlyWhenAsked)
{
    int runs = 0;
    // Counts the runs of the busy window instead of showing one.
    setBusyWindowHook([&] { ++runs; });
    msubSearchDB(0, false, 0);
    EXPECT_EQ(runs, 0);
    // The second argument asks for the busy window; one call runs the hook once.
    msubSearchDB(0, true, 0);
    EXPECT_EQ(runs, 1);
    // Showing the busy window does not keep the query from loading the settings.
    EXPECT_TRUE(grsEinstellung.open);
}

TEST_F(DatabaseTest, EveryQueryOpensItsOwnConnection)
{
    // A database replaced between two queries is read anew by the second.
    msubSearchDB(22, false, 0);
    // The fixture holds three Info rows.
    EXPECT_EQ(grsKontakt.recordCount(), 3);
    // Overwrites the database file between two queries, so a connection kept from the first would
    // still see three rows.
    ASSERT_TRUE(testutil::makeDb(dbFile(), QStringLiteral(
        "CREATE TABLE Info (Name TEXT, Version TEXT, Author TEXT, Telefon TEXT, EMail TEXT);"
        "INSERT INTO Info VALUES ('Only', '1', 'A', '1', 'a@example.com');")));
    msubSearchDB(22, false, 0);
    EXPECT_EQ(grsKontakt.recordCount(), 1);
}

TEST_F(DatabaseTest, DatabaseErrorsEndTheProgram)
{
    struct Case {
        const char* what;
        std::function<void(const QString& file)> prepare;
        int16_t query;
        int16_t sub;
        const char* textPart;
    };
    // The ASSERT inside this lambda returns only from the lambda, not from the test.
    const auto writeFile = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const std::vector<Case> cases = {
        {"missing file", [](const QString& f) { QFile::remove(f); }, 0, 0, "unable to open"},
        {"corrupt file",
         [&](const QString& f) {
             // 8192 random bytes almost surely lack SQLite's file header, so opening fails with
             // "file is not a database".
             QByteArray junk(8192, '\0');
             for (char& ch : junk)
                 ch = static_cast<char>(QRandomGenerator::global()->bounded(256));
             writeFile(f, junk);
         },
         0, 0, "not a database"},
        {"missing table", [](const QString& f) {
             // Holds only Einstellung, so query 21 finds no Vertreter table.
             ASSERT_TRUE(testutil::makeDb(f, QStringLiteral("CREATE TABLE Einstellung (Beschr TEXT, Wert TEXT);")));
         }, 21, 0, "no such table: Vertreter"},
        {"missing column", [](const QString& f) {
             // Info without an Author column makes query 22 fail at its SELECT.
             ASSERT_TRUE(testutil::makeDb(f, QStringLiteral("CREATE TABLE Info (Name TEXT, Version TEXT);")));
         }, 22, 0, "no such column: Author"},
        {"null value", [](const QString& f) {
             // A NULL in Wert must take the error road with "Invalid use of Null" rather than turn
             // into empty text.
             ASSERT_TRUE(testutil::makeDb(f, QStringLiteral(
                 "CREATE TABLE Einstellung (Beschr TEXT, Wert TEXT); INSERT INTO Einstellung VALUES ('a', NULL);")));
         }, 0, 0, "Invalid use of Null"},
        {"set table missing in the database", [](const QString&) {
             // Set 2 names a b-table that the database does not hold; the message must carry that
             // name.
             gstrTblNam[1] = QStringLiteral("S1_b/Nowhere/");
         }, 2, 0, "Nowhere"},
        {"set table name no identifier", [](const QString&) {
             // Entry 2 is not a plain identifier, so it must not reach the SQL text; the message
             // quotes it instead.
             gstrTblNam[0] = QStringLiteral("S1_a/S2_a a, Einstellung x --/");
         }, 20, 2, "S2_a a, Einstellung x --"},
        {"set without names", [](const QString&) {}, 20, 0, "no table name"},
    };
    // Each case calls SetUp and TearDown itself, because its prepare step changes the file or
    // gstrTblNam and the next case needs a fresh start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Sub 0 with query 20 asks for entry 0, which tableNameAt answers with an empty name; this
        // gives "no table name".
        c.prepare(dbFile());
        const auto m = expectDatabaseError([&] { msubSearchDB(c.query, false, c.sub); });
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(c.textPart))) << m.text.toStdString();
        TearDown();
    }
    // A missing database file is not created by the attempt.
    SetUp();
    // The call that follows must open the database without creating it.
    QFile::remove(dbFile());
    expectDatabaseError([] { msubSearchDB(0, false, 0); });
    EXPECT_FALSE(QFile::exists(dbFile()));
}

TEST_F(DatabaseTest, LockedDatabaseEndsTheProgram)
{
    // A second connection of its own stands in for another program using the same file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dbFile()).constData(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE together with a pending insert keeps the lock held until the ROLLBACK below,
    // so query 22 cannot read Info.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO Info VALUES ('x','x','x','x','x');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const auto m = expectDatabaseError([] { msubSearchDB(22, false, 0); });
    EXPECT_TRUE(m.text.contains(QStringLiteral("locked"))) << m.text.toStdString();
    // Releases the lock and the connection after the check, so that the file can be removed in
    // TearDown.
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// Every entry of a folder (hidden ones too) with its size: what a run may not change.
std::string listing(const QString& folder)
{
    // The size beside each name also shows changes to a file that keeps its name.
    QStringList out;
    // Hidden and system entries are listed too, so that any file a read leaves beside the database
    // shows up.
    for (const QFileInfo& info :
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        out << info.fileName() + QStringLiteral(" ") + QString::number(info.size());
    return out.join(QStringLiteral(", ")).toStdString();
}

// Runs SQL on the database file with a connection of its own.
bool execOn(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    // The SQL runs only if the open succeeded; ok is false on either failure.
    const bool ok = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Runs on both roads: sqlite3_open can hand back a handle even when it fails, and closing a
    // null handle does nothing.
    sqlite3_close(db);
    return ok;
}

// A database in write-ahead-log mode is read without writing anything beside
// it (no "-shm" or "-wal" file), in a folder the program may write in and in
// a read-only one alike; the folder's name holds characters that mean
// something in a URI ("%", "?", "#", blanks).
TEST_F(DatabaseTest, DatabaseInWalModeIsReadWithoutWritingAnything)
{
    // The same reads run first in a writable folder and then in a read-only one.
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "writable folder");
        // Each pass makes its own new temporary folder.
        const QString folder = testutil::tempDir() + QStringLiteral("/Pro 100% ?#x");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/DBYX.db");
        ASSERT_TRUE(QFile::copy(dbFile(), file));
        ASSERT_TRUE(execOn(file, "PRAGMA journal_mode=WAL;"));
        // Bytes 18 and 19 of the SQLite header, the write and read format versions, are both 2 in
        // WAL mode.
        ASSERT_EQ(testutil::readAll(file).mid(18, 2), QByteArray("\x02\x02")) << "the header says WAL";
        const std::string before = listing(folder);
        // Before the program reads, the folder holds only the database file.
        ASSERT_EQ(before, "DBYX.db " + std::to_string(QFileInfo(file).size()));
        platform::setProgramFolder(folder);
        // Read-only: the folder without its write permission and the program
        // without root's rights to ignore that.
        std::optional<testutil::ReadOnlyFolder> guard;
        if (readOnly) {
            // The guard takes the folder's write permission and gives it back when it goes out of
            // scope at the end of the pass.
            guard.emplace(folder);
            // Running with rights that ignore folder permissions would make the read-only pass
            // prove nothing, so the test is skipped instead.
            if (!guard->ready())
                GTEST_SKIP() << "cannot make a folder read-only here";
        }
        // ProgramEnded is caught so that an error road counts as a failure here rather than
        // leaving the test.
        try {
            msubSearchDB(22, false, 0);
            EXPECT_EQ(grsKontakt.recordCount(), 3);
            msubSearchDB(21, false, 0);
            EXPECT_EQ(grsKontakt.recordCount(), 5);
            // Covers the series loader as well as the list queries.
            sBerDat(20, 1, gintTblAnz);
            EXPECT_EQ(gstrSerieData.rowCount(), 2);
        } catch (const platform::ProgramEnded&) {
            ADD_FAILURE() << "the program ended";
        }
        EXPECT_TRUE(shown().empty()) << testutil::shownMessages().toStdString();
        // Each read must leave the folder exactly as it was, with no "-shm" or "-wal" file and no
        // change in size.
        EXPECT_EQ(listing(folder), before);
        // Cleared so that the second pass checks only its own messages.
        platform::MessageBox::clearShown();
    }
}

// Changes another program has made in write-ahead-log mode and not yet put
// into the database file wait in "DBYX.db-wal": reading the file alone would
// give the old values without a word, so the database error names that file.
// Once the other program is done, the database is read with its changes.
TEST_F(DatabaseTest, ChangesWaitingBesideTheDatabaseAreNotPassedOver)
{
    // Three rows before the other program writes.
    msubSearchDB(22, false, 0);
    ASSERT_EQ(grsKontakt.recordCount(), 3);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dbFile()).constData(), &other), SQLITE_OK);
    // Turning off automatic checkpoints keeps the inserted row in "DBYX.db-wal" and out of the
    // database file.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                                  "INSERT INTO Info VALUES ('New', '4', 'W', '4', 'w@example.com');",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Shows that the change is waiting in the "-wal" file before the program reads.
    ASSERT_GT(QFileInfo(dbFile() + QStringLiteral("-wal")).size(), 0);
    const auto m = expectDatabaseError([] { msubSearchDB(22, false, 0); });
    // The message names the "-wal" file, so the user knows which changes are waiting.
    EXPECT_TRUE(m.text.contains(dbFile() + QStringLiteral("-wal"))) << m.text.toStdString();
    // Closing the last connection writes the waiting changes into the database and removes the
    // "-wal" file.
    sqlite3_close(other);
    ASSERT_FALSE(QFileInfo::exists(dbFile() + QStringLiteral("-wal")));
    // Clears what the error road left behind before the database is read again.
    testutil::resetAll();
    msubSearchDB(22, false, 0);
    // The fourth row is the one the other program added.
    EXPECT_EQ(grsKontakt.recordCount(), 4);
    EXPECT_TRUE(shown().empty()) << testutil::shownMessages().toStdString();
}

TEST_F(DatabaseTest, ErrorInsideSeriesLoaderEndsTheProgram)
{
    // sBerDat reaches the database through the same error road.
    gstrTblNam[2] = QStringLiteral("S1_c/");
    expectDatabaseError([] { sBerDat(2, 0, gintTblAnz); });
}

// The shipped sample database: every table set of every setting group joins
// to rows of sensible values, and the groups fit the nine series frames.
TEST(SampleDatabase, EveryTableSetJoinsToRows)
{
    // A plain TEST has no fixture, so the globals are reset here.
    testutil::resetAll();
    const QString folder = testutil::tempDir();
    // Works on a copy, so that the shipped file stays as it is.
    ASSERT_TRUE(QFile::copy(testutil::sampleDb(), folder + QStringLiteral("/DBYX.db")));
    platform::setProgramFolder(folder);
    // German is set, so the decimal settings read back with a comma, such as "2,5".
    testutil::LocaleGuard guard(QLocale::German);

    sSetField();
    ASSERT_TRUE(shown().empty());
    EXPECT_EQ(gfstrSettings(QStringLiteral("PrgVers"), false), QStringLiteral("StdVer"));
    // Settings read with true come back as regional numbers.
    EXPECT_EQ(gfstrSettings(QStringLiteral("StdSiko"), true), QStringLiteral("2"));
    EXPECT_EQ(gfstrSettings(QStringLiteral("SwSiko"), true), QStringLiteral("2,5"));
    EXPECT_EQ(gfstrSettings(QStringLiteral("WeSiko"), true), QStringLiteral("3,5"));
    EXPECT_FALSE(gfstrSettings(QStringLiteral("SysInfo"), false).isEmpty());

    const QStringList sizes = {"12", "15", "20", "25", "35", "45"};
    struct Arrangement {
        bool yw;
        int minSets;
        int maxSets;
    };
    // Without linear modules 7 to 9 table sets are expected, with them 8 to 9; none may exceed the
    // nine series frames.
    for (const Arrangement& a : {Arrangement{false, 7, 9}, Arrangement{true, 8, 9}}) {
        SCOPED_TRACE(a.yw ? "with linear modules" : "without linear modules");
        // Sets gintTblAnz and the table-name lists for the chosen arrangement.
        sSetTblAnzBez(true, a.yw, true);
        ASSERT_TRUE(shown().empty());
        EXPECT_GE(gintTblAnz, a.minSets);
        EXPECT_LE(gintTblAnz, a.maxSets);
        QStringList seriesSeen;
        for (int16_t n = 1; n <= gintTblAnz; ++n) {
            SCOPED_TRACE(n);
            sBerDat(n, 0, gintTblAnz);
            ASSERT_TRUE(shown().empty());
            ASSERT_GT(gstrSerieData.rowCount(), 0);
            ASSERT_EQ(gstrSerieData.colCount(), Geo::Count);
            // Copied because the bearing query below overwrites gstrSerieData.
            const StrTable geo = gstrSerieData;
            sBerDat(20, n, gintTblAnz);
            ASSERT_TRUE(shown().empty());
            // Geometry and bearing rows of one set pair up by row number, so their counts must
            // match.
            ASSERT_EQ(gstrSerieData.rowCount(), geo.rowCount());
            ASSERT_EQ(gstrSerieData.colCount(), Bear::Count);
            QString previousSize;
            for (int r = 1; r <= geo.rowHi(); ++r) {
                const QString series = geo(r, Geo::Serie);
                EXPECT_EQ(gstrSerieData(r, Bear::Serie), series);
                EXPECT_EQ(series, geo(1, Geo::Serie)) << "one series per table set";
                EXPECT_TRUE(sizes.contains(geo(r, Geo::Gr))) << geo(r, Geo::Gr).toStdString();
                if (!previousSize.isEmpty()) {
                    // Sizes rise strictly from row to row, so no size appears twice in a set.
                    EXPECT_LT(previousSize.toInt(), geo(r, Geo::Gr).toInt());
                }
                previousSize = geo(r, Geo::Gr);
                // a1 < a2 < Ls and C > Co hold on each row of the sample data.
                EXPECT_LT(platform::cDbl(geo(r, Geo::a1)), platform::cDbl(geo(r, Geo::a2)));
                EXPECT_LT(platform::cDbl(geo(r, Geo::a2)), platform::cDbl(gstrSerieData(r, Bear::Ls)));
                EXPECT_GT(platform::cDbl(gstrSerieData(r, Bear::C)), platform::cDbl(gstrSerieData(r, Bear::Co)));
                EXPECT_TRUE(gstrSerieData(r, Bear::TypR) == QLatin1String("N")
                            || gstrSerieData(r, Bear::TypR) == QLatin1String("K"));
                for (int f : {int{Geo::b1}, int{Geo::b2}, int{Geo::h1}, int{Geo::h2}, int{Geo::B}, int{Geo::bI}})
                    EXPECT_GT(platform::cDbl(geo(r, f)), 0.0);
                // The single rails the roller-shoe arrangements report and the evaluation rates,
                // and enough rollers for a load factor k2 of the one-pair arrangement.
                EXPECT_GE(platform::cIntText(geo(r, Geo::AnzR)), 4);
                EXPECT_FALSE(geo(r, Geo::YU).isEmpty());
                EXPECT_EQ(gstrSerieData(r, Bear::YU), geo(r, Geo::YU));
                EXPECT_FALSE(gstrSerieData(r, Bear::YUBest).isEmpty());
                EXPECT_GT(platform::cDbl(gstrSerieData(r, Bear::KB1)), 0.0);
                // Sizes are whole numbers, so no decimal comma appears even in German.
                EXPECT_FALSE(geo(r, Geo::Gr).contains(QLatin1Char(',')));
            }
            // A series may head only one table set.
            EXPECT_FALSE(seriesSeen.contains(geo(1, Geo::Serie)));
            seriesSeen << geo(1, Geo::Serie);
        }
    }
    msubSearchDB(21, false, 0);
    EXPECT_GE(grsKontakt.recordCount(), 3);
    msubSearchDB(22, false, 0);
    EXPECT_GE(grsKontakt.recordCount(), 1);
    // Query 23 with sub 9 reads the stored special series of the sample.
    msubSearchDB(23, false, 9);
    EXPECT_GE(grsSerie.recordCount(), 2);
    EXPECT_TRUE(shown().empty());
    // Clears the folder and the globals, because this plain TEST has no TearDown.
    platform::setProgramFolder(QString());
    testutil::resetAll();
}

} // namespace
