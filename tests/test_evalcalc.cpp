// The evaluation calculation: safety, lifetime and verdict per ticked size, the
// evaluation table it leaves, its failures, and the layout of the series/size matrix.
#include <gtest/gtest.h>

#include <QDir>

#include "arrangements/loadcalc.h"
#include "evaluation/evalcalc.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "testutil.h"

using evaluation::SizeBox;
using platform::Build;

namespace {

using testutil::regionalText;

// Narrows the value to float before formatting it with platform::strSng, so the text carries only
// Single precision; every caller here calls it after its locale guard is already in place.
QString num(double v) { return platform::strSng(static_cast<float>(v)); }

// The five comments a row can end with: safety enough, overload, cassette distance too small, rail
// distance too small, or both distances too small.
enum class Verdict { Ok, Over, Cassettes, Rails, Both };

// own is expected in field 8 of an evaluation row and other in field 9.
struct VerdictTexts {
    QString own, other;
};
// own is in the build's language and other in the other one; under the English build the three
// distance texts begin in lower case, while the same English texts as field 9 of a German build
// begin with a capital, and the table keeps that difference.
VerdictTexts verdictTexts(Verdict v, Build b)
{
    const bool de = b == Build::German;
    const QString okDe = QStringLiteral("Sicherheit ausreichend."), okEn = QStringLiteral("Safety ok.");
    const QString overDe = QStringLiteral("Belastung zu hoch!"), overEn = QStringLiteral("Over load!");
    switch (v) {
    case Verdict::Ok:
        return de ? VerdictTexts{okDe, okEn} : VerdictTexts{okEn, okDe};
    case Verdict::Over:
        return de ? VerdictTexts{overDe, overEn} : VerdictTexts{overEn, overDe};
    case Verdict::Cassettes:
        return de ? VerdictTexts{"Kassettenabstand zu gering!", "Cassettes too narrow!"}
                  : VerdictTexts{"cassettes too narrow!", "Kassettenabstand zu gering!"};
    case Verdict::Rails:
        return de ? VerdictTexts{"Schienenabstand zu gering!", "Rails too narrow!"}
                  : VerdictTexts{"rails too narrow!", "Schienenabstand zu gering!"};
    case Verdict::Both:
        return de ? VerdictTexts{"Kassetten- und Schienenabstand zu gering!", "Cassettes and rails too narrow!"}
                  : VerdictTexts{"cassettes and rails too narrow!", "Kassetten- und Schienenabstand zu gering!"};
    }
    // Reached for no listed enumerator; gives two empty texts.
    return {};
}

// One bearing record of series "YX", size 15: double rail "YT15" (order "T-15",
// min. rail distance kbs), single rail "YU15" (order "U-15", min. distance kb1).
struct Bearing {
    // co divided by the load gives the safety and c enters the lifetime; ls is the length checked
    // against the cassette distance gsngDistM, and d is a factor of the lifetime.
    double c, co, ls, d;
    // typR picks the lifetime exponent: "K" gives 3 and "N" gives 10/3, while other text such as
    // "n" gives 0 km and an "Error fsngC!" message.
    const char* typR;
    // kbs is the least rail distance of the double-rail variant and kb1 that of the single-rail
    // one; a gsngDistN below the value of the chosen variant gives the rails verdict.
    double kbs, kb1;
};

// Field order: series, size, c, co, ls, d, typR, then designation, order number and distance for
// the double rail, and the same three for the single rail; another series than "YX" gives a record
// that no results row refers to.
QStringList bearingRecord(const Bearing& b, const QString& serie = "YX", const QString& size = "15")
{
    return {serie, size, num(b.c), num(b.co), num(b.ls), num(b.d), QString::fromLatin1(b.typR),
        "YT15", "T-15", num(b.kbs), "YU15", "U-15", num(b.kb1)};
}

// One table set served from memory (the special series): set 1 with no
// database set before it, and one results row for it.
void setupSingleSize(const Bearing& b, double load, const QString& rail = "YT15")
{
    // No database sets, so the one special set is set 1 and is read from gstrSonderTrag.
    gintTblAnz = 0;
    gintSonder = 1;
    gstrSonderTrag = bearingRecord(b);
    // One results row with columns 0..3: series, size, load and the rail designation that picks
    // the variant, "YT15" for the double rail or "YU15" for the single rail.
    gstrResults.redim(1, 1, 0, 3);
    gstrResults(1, 0) = "YX";
    gstrResults(1, 1) = "15";
    gstrResults(1, 2) = num(load);
    gstrResults(1, 3) = rail;
}

std::vector<SizeBox> boxesTicking(std::initializer_list<std::pair<int, int>> tickedBoxAndRow)
{
    // Every box starts with tag "-1" and unticked; each pair ticks the box at that index and tags
    // it with the results row number, which is how a box names the size it stands for.
    std::vector<SizeBox> boxes(evaluation::kSizeBoxCount, SizeBox{"-1", 0});
    for (auto [box, row] : tickedBoxAndRow)
        boxes[static_cast<size_t>(box)] = SizeBox{QString::number(row), 1};
    return boxes;
}

StrTable previousEvaluation()
{
    // Ten distinct texts in row 1, so any field the calculation touched would differ from them.
    StrTable t(1, 1, 0, 9);
    for (int f = 0; f < 10; ++f)
        t(1, f) = QStringLiteral("old%1").arg(f);
    return t;
}

class EvalCalc : public ::testing::Test {
protected:
    // calculateEvaluation reads and writes the shared globals, so they are reset after every test.
    void TearDown() override { testutil::resetAll(); }
};

// --- safety, lifetime and verdict of one size ----------------------------------

struct RowCase {
    const char* name;
    Bearing bearing;
    double load;
    const char* rail;
    // Cassette and rail distances and the required safety; a distance of 0 turns its check off,
    // since the default cases with 0 and 0 end with the plain safety verdict.
    float distM, distN, siko;
    // fields 2..7 in English number format
    const char *order, *co, *c, *load5, *safety, *life;
    Verdict verdict;
    // How many "Error fsngC!" messages the case shows; every other message must be absent.
    int fsngCMessages;
};

// Same ratings and geometry as kNeedle but type "K": the lifetimes of 231,895 km against 660,290
// km are the only difference between them.
const Bearing kBall{28500, 41200, 60, 6, "K", 40, 50};
const Bearing kNeedle{28500, 41200, 60, 6, "N", 40, 50};

// Safety is co/load, so 41200 / 1234.567 = 33.37 is shown as "33.4". Lifetime is (c/load)^3 x pi x
// d for "K", so (10000/1000)^3 x pi x 10 = 31,416 km, and exponent 10/3 for "N" gives 67,684 km.
// The verdict follows the shown one-decimal safety: 1.96 is shown as 2 and passes a required 2,
// while 1.94 is shown as 1.9 and fails. A load of 0 or below gives safety 0, 0 km and overload,
// but a distance verdict replaces the overload one.
const RowCase kRowCases[] = {
    {"ball bearing", kBall, 1234.567, "YT15", 0, 0, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", Verdict::Ok, 0},
    {"needle rollers", kNeedle, 1234.567, "YT15", 0, 0, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "660,290 km", Verdict::Ok, 0},
    {"1.96 shows 2 and passes 2", {10000, 1960, 60, 10, "K", 40, 50}, 1000, "YT15", 0, 0, 2, "T-15", "1,960 N", "10,000 N", "1,000 N", "2", "31,416 km", Verdict::Ok, 0},
    {"1.94 shows 1.9 and fails 2", {10000, 1940, 60, 10, "K", 40, 50}, 1000, "YT15", 0, 0, 2, "T-15", "1,940 N", "10,000 N", "1,000 N", "1.9", "31,416 km", Verdict::Over, 0},
    {"safety equal to the required one", {10000, 2500, 60, 10, "N", 40, 50}, 1000, "YT15", 0, 0, 2.5f, "T-15", "2,500 N", "10,000 N", "1,000 N", "2.5", "67,684 km", Verdict::Ok, 0},
    {"distances equal: no distance verdict", kBall, 1234.567, "YT15", 60, 40, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", Verdict::Ok, 0},
    {"carriage longer than the distance", kBall, 1234.567, "YT15", 59, 40, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", Verdict::Cassettes, 0},
    {"rails closer than allowed", kBall, 1234.567, "YT15", 60, 39, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", Verdict::Rails, 0},
    {"both distances too small", kBall, 1234.567, "YT15", 59, 39, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", Verdict::Both, 0},
    {"single-rail variant: its order and distance", kBall, 1234.567, "YU15", 0, 45, 2, "U-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", Verdict::Rails, 0},
    {"double-rail variant passes where the single rail would not", kBall, 1234.567, "YT15", 0, 45, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "231,895 km", Verdict::Ok, 0},
    {"zero load", kBall, 0, "YT15", 0, 0, 2, "T-15", "41,200 N", "28,500 N", "0 N", "0", "0 km", Verdict::Over, 0},
    {"negative load", kBall, -500, "YT15", 0, 0, 2, "T-15", "41,200 N", "28,500 N", "-500 N", "0", "0 km", Verdict::Over, 0},
    {"zero load under a distance verdict", kBall, 0, "YT15", 59, 0, 2, "T-15", "41,200 N", "28,500 N", "0 N", "0", "0 km", Verdict::Cassettes, 0},
    {"lower-case bearing type", {28500, 41200, 60, 6, "n", 40, 50}, 1234.567, "YT15", 0, 0, 2, "T-15", "41,200 N", "28,500 N", "1,235 N", "33.4", "0 km", Verdict::Ok, 1},
    {"large ratings group thousands", {1234567, 2345678, 60, 6, "K", 40, 50}, 123456.5, "YT15", 0, 0, 2, "T-15", "2,345,678 N", "1,234,567 N", "123,456 N", "19", "18,850 km", Verdict::Ok, 0},
};

TEST_F(EvalCalc, RowsUnderBothRegionalSettingsAndBuilds)
{
    // Four passes: number formats follow the locale while the verdict language follows the build,
    // each independently of the other.
    for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
        for (Build build : {Build::German, Build::English}) {
            testutil::LocaleGuard lg(lang);
            testutil::BuildGuard bg(build);
            for (const RowCase& tc : kRowCases) {
                SCOPED_TRACE(testing::Message() << tc.name << (lang == QLocale::German ? " / de_DE" : " / en_US")
                                                << (build == Build::German ? " / German build" : " / English build"));
                // Clears what the previous case left, recorded messages included, because the
                // message count is checked at the end.
                testutil::resetAll();
                setupSingleSize(tc.bearing, tc.load, tc.rail);
                gsngDistM = tc.distM;
                gsngDistN = tc.distN;
                gsngSiko = tc.siko;

                // Only box 0, tagged with results row 1, is ticked.
                const auto res = evaluation::calculateEvaluation(boxesTicking({{0, 1}}));
                ASSERT_TRUE(res.ok);
                const VerdictTexts v = verdictTexts(tc.verdict, build);
                // Expected row: rail designation, size, order number, co, c, load, safety,
                // lifetime, then the verdict in the build's language and in the other one; the
                // numbers go through regionalText for the active language.
                const QStringList expected = {tc.rail, "15", tc.order, regionalText(tc.co, lang),
                    regionalText(tc.c, lang), regionalText(tc.load5, lang), regionalText(tc.safety, lang),
                    regionalText(tc.life, lang), v.own, v.other};

                // The table is rebuilt with one row per ticked box, rows counted from 1 and
                // columns 0..9.
                ASSERT_EQ(gstrEvaluation.rowLo(), 1);
                ASSERT_EQ(gstrEvaluation.rowHi(), 1);
                ASSERT_EQ(gstrEvaluation.colLo(), 0);
                ASSERT_EQ(gstrEvaluation.colHi(), 9);
                for (int f = 0; f < 10; ++f)
                    EXPECT_EQ(gstrEvaluation(1, f), expected[f]) << "field " << f;
                // The grid shows fields 0..8.
                ASSERT_EQ(res.gridRows.size(), 1u);
                EXPECT_EQ(res.gridRows[0], expected.mid(0, 9));

                // Each "Error fsngC!" message must come with the program title and an OK-only
                // button, and the total count below proves that no other message appeared.
                int fsngCMessages = 0;
                for (const auto& m : platform::MessageBox::shown()) {
                    if (m.text == QLatin1String("Error fsngC!")) {
                        ++fsngCMessages;
                        EXPECT_EQ(m.title, platform::programTitle());
                        EXPECT_EQ(m.style, platform::vbOKOnly);
                    }
                }
                EXPECT_EQ(fsngCMessages, tc.fsngCMessages);
                EXPECT_EQ(platform::MessageBox::shown().size(), static_cast<size_t>(tc.fsngCMessages));
            }
        }
    }
}

TEST_F(EvalCalc, SafetyAndLifetimeFunctions)
{
    struct F {
        float c, p, d;
        const char* typ;
        float life;
    };
    // Lifetimes worked out independently in double and rounded once to Single.
    const F cases[] = {
        {10000, 1000, 10, "K", 31415.919921875f},
        {10000, 1000, 10, "N", 67683.546875f},
        {7000, 2500, 5, "N", 486.0115051269531f},
        {28500, 1234.567f, 6, "N", 660290.4375f},
        {10000, 0, 10, "K", 0.0f},
        {10000, -1, 10, "N", 0.0f},
        {10000, 0, 10, "x", 0.0f}, // P <= 0: the type is not examined
    };
    // Compared exactly, so the float result must equal the expected Single bit for bit.
    for (const F& f : cases) {
        SCOPED_TRACE(f.typ);
        EXPECT_EQ(evaluation::fsngC(f.c, f.p, f.d, QString::fromLatin1(f.typ)), f.life);
    }
    // The P <= 0 case with type "x" shows no message, so the load is examined before the type.
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    // fsngSafety is the plain quotient: 1960 / 1000 gives 1.96 unrounded, and the one-decimal
    // rounding seen in field 6 is not done here.
    EXPECT_EQ(evaluation::fsngSafety(1960.0f, 1000.0f), 1.96f);
    // A load of 0 or below gives 0 instead of a quotient.
    EXPECT_EQ(evaluation::fsngSafety(1960.0f, 0.0f), 0.0f);
    EXPECT_EQ(evaluation::fsngSafety(1960.0f, -3.0f), 0.0f);
    // (1e6 / 1e-7)^3 = 1e39 already exceeds the float range, and fsngC throws VbError number 6
    // instead of returning a value; the failure test reports the same input as "Overflow".
    try {
        evaluation::fsngC(1.0e6f, 1.0e-7f, 10.0f, "K");
        ADD_FAILURE() << "no overflow";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

// --- the evaluation table as a whole --------------------------------------------

TEST_F(EvalCalc, NothingTickedLeavesOneEmptyRow)
{
    setupSingleSize(kBall, 1000);
    // Stale contents of gstrEvaluation must be dropped even when nothing is ticked.
    gstrEvaluation = previousEvaluation();
    const auto res = evaluation::calculateEvaluation(boxesTicking({}));
    // The table becomes one row of ten empty fields rather than no rows, while the grid gets no
    // row at all.
    EXPECT_TRUE(res.ok);
    EXPECT_TRUE(res.gridRows.empty());
    ASSERT_EQ(gstrEvaluation.rowLo(), 1);
    ASSERT_EQ(gstrEvaluation.rowHi(), 1);
    ASSERT_EQ(gstrEvaluation.colHi(), 9);
    for (int f = 0; f < 10; ++f)
        EXPECT_TRUE(gstrEvaluation(1, f).isEmpty());
}

TEST_F(EvalCalc, SecondCalculationReplacesTheTable)
{
    gintTblAnz = 0;
    gintSonder = 1;
    gstrSonderTrag = bearingRecord(kBall);
    gstrResults.redim(1, 1, 0, 3);
    gstrResults(1, 0) = "YX";
    gstrResults(1, 1) = "15";
    gstrResults(1, 2) = "1000";
    gstrResults(1, 3) = "YT15";
    gsngSiko = 2;
    // The same size twice, then once.
    ASSERT_TRUE(evaluation::calculateEvaluation(boxesTicking({{0, 1}, {1, 1}})).ok);
    EXPECT_EQ(gstrEvaluation.rowHi(), 2);
    // The second run shrinks the table back to one row instead of keeping the old second row.
    ASSERT_TRUE(evaluation::calculateEvaluation(boxesTicking({{1, 1}})).ok);
    EXPECT_EQ(gstrEvaluation.rowHi(), 1);
    // Field 5 is the load, the "1000" of the results row shown with thousands grouping and its
    // unit.
    EXPECT_EQ(gstrEvaluation(1, 5), "1,000 N");
}

// --- failures ---------------------------------------------------------------------

struct FailCase {
    const char* name;
    QStringList record;     // the bearing record served for set 1
    QString load;
    QString rail;
    QString description;    // of the error shown
    const char* cells;      // per grid column: 1 = written before the error, 0 = empty
};

TEST_F(EvalCalc, RunTimeErrorsKeepThePreviousEvaluation)
{
    // The cells show the order in which a row is formed: rail and size, order number, co, c, load,
    // safety, lifetime, then the rail distance and the verdict. The grid row keeps every field
    // formed before the error, and the rest stay empty.
    const FailCase cases[] = {
        {"no bearing record for the size", bearingRecord(kBall, "YZ"), "1000", "YT15", "Type mismatch", "110000000"},
        // order number empty, ratings, load, safety and lifetime formed, the rail distance fails
        {"no rail triple of the designation", bearingRecord(kBall), "1000", "YQ15", "Type mismatch", "110111110"},
        {"lifetime beyond the Single range", bearingRecord({1.0e6, 1.0e6, 60, 10, "K", 40, 50}), "0.0000001", "YT15", "Overflow", "111111100"},
        {"load that is no number", bearingRecord(kBall), "abc", "YT15", "Type mismatch", "111110000"},
    };
    for (const FailCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        testutil::resetAll();
        gintTblAnz = 0;
        gintSonder = 1;
        gstrSonderTrag = tc.record;
        gstrResults.redim(1, 1, 0, 3);
        gstrResults(1, 0) = "YX";
        gstrResults(1, 1) = "15";
        gstrResults(1, 2) = tc.load;
        gstrResults(1, 3) = tc.rail;
        gsngSiko = 2;
        // Copy kept to prove that the failed run leaves gstrEvaluation exactly as it was.
        const StrTable before = previousEvaluation();
        gstrEvaluation = before;

        const auto res = evaluation::calculateEvaluation(boxesTicking({{0, 1}}));
        EXPECT_FALSE(res.ok);
        EXPECT_EQ(gstrEvaluation, before);
        // The error is reported once, and the grid still gets its partial row.
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
        const auto& m = platform::MessageBox::shown().front();
        EXPECT_EQ(m.title, "CmdBerechnen_Click!");
        EXPECT_EQ(m.style, platform::vbCritical);
        EXPECT_TRUE(m.text.startsWith(tc.description)) << m.text.toStdString();
        ASSERT_EQ(res.gridRows.size(), 1u);
        for (int col = 0; col < evaluation::kGridColumns; ++col)
            EXPECT_EQ(res.gridRows[0][col].isEmpty(), tc.cells[col] == '0') << "column " << col;
        // Column 0 holds the rail designation of the results row even for a rail with no table
        // entry, as with "YQ15".
        EXPECT_EQ(res.gridRows[0][0], tc.rail);
    }
}

// --- several table sets from the database ---------------------------------------

// Two table sets: set 1 series "AX" in all six sizes (rails "AT.."), set 2
// series "BX" in sizes 15, 20, 25 (rails "BT..").
QString twoSetDb()
{
    // Each set has a series table (_S) and two rail tables (_T double, _U single); the rail
    // tables' Serie column holds the rail designation, such as "AT12", not the series name.
    QString sql = QStringLiteral(
        "CREATE TABLE A_S (Serie TEXT, Gr INTEGER, C INTEGER, Co INTEGER, Ls NUMERIC, D NUMERIC, TypR TEXT);"
        "CREATE TABLE A_T (Serie TEXT, Gr INTEGER, Best TEXT, KBs NUMERIC);"
        "CREATE TABLE A_U (Serie TEXT, Gr INTEGER, Best TEXT, KB1 NUMERIC);"
        "CREATE TABLE B_S (Serie TEXT, Gr INTEGER, C INTEGER, Co INTEGER, Ls NUMERIC, D NUMERIC, TypR TEXT);"
        "CREATE TABLE B_T (Serie TEXT, Gr INTEGER, Best TEXT, KBs NUMERIC);"
        "CREATE TABLE B_U (Serie TEXT, Gr INTEGER, Best TEXT, KB1 NUMERIC);");
    for (int g : {12, 15, 20, 25, 35, 45}) {
        // Set 1: C = size x 1000 and Co = size x 2000, so size 20 has Co 40,000; the Ls of 62.5 is
        // used by the decimal-length test.
        sql += QStringLiteral("INSERT INTO A_S VALUES ('AX', %1, %2, %3, 62.5, 6, 'K');").arg(g).arg(g * 1000).arg(g * 2000);
        sql += QStringLiteral("INSERT INTO A_T VALUES ('AT%1', %1, 'A-T-%1', 40);").arg(g);
        sql += QStringLiteral("INSERT INTO A_U VALUES ('AU%1', %1, 'A-U-%1', 50);").arg(g);
    }
    for (int g : {15, 20, 25}) {
        // Set 2 with type "N": C = size x 3000 and Co = size x 100, so size 15 has Co 1,500 and a
        // safety of 1.5 under a 1000 N load.
        sql += QStringLiteral("INSERT INTO B_S VALUES ('BX', %1, %2, %3, 80, 8, 'N');").arg(g).arg(g * 3000).arg(g * 100);
        sql += QStringLiteral("INSERT INTO B_T VALUES ('BT%1', %1, 'B-T-%1', 40);").arg(g);
        sql += QStringLiteral("INSERT INTO B_U VALUES ('BU%1', %1, 'B-U-%1', 50);").arg(g);
    }
    return sql;
}

class EvalCalcDb : public EvalCalc {
protected:
    void SetUp() override
    {
        m_dir = testutil::tempDir();
        // The database file sits in a fresh temporary folder that becomes the program folder,
        // where the code under test opens it.
        ASSERT_TRUE(testutil::makeDb(m_dir + "/DBYX.db", twoSetDb()));
        m_oldFolder = platform::programFolder();
        platform::setProgramFolder(m_dir);
        gintTblAnz = 2;
        // Table names by role as slash-terminated lists with one entry per set in set order:
        // series tables, double-rail tables, then single-rail tables.
        gstrTblNam = {QStringLiteral("A_S/B_S/"), QStringLiteral("A_T/B_T/"), QStringLiteral("A_U/B_U/")};
        // Results: AX 12..45 (rows 1..6), BX 15, 20, 25 (rows 7..9).
        gstrResults.redim(1, 9, 0, 3);
        int r = 1;
        for (int g : {12, 15, 20, 25, 35, 45}) {
            gstrResults(r, 0) = "AX";
            gstrResults(r, 1) = QString::number(g);
            gstrResults(r, 2) = "1000";
            gstrResults(r++, 3) = QStringLiteral("AT%1").arg(g);
        }
        for (int g : {15, 20, 25}) {
            gstrResults(r, 0) = "BX";
            gstrResults(r, 1) = QString::number(g);
            gstrResults(r, 2) = "1000";
            // The set 2 rows name single rails "BU..", so they read the _U table and its order
            // numbers.
            gstrResults(r++, 3) = QStringLiteral("BU%1").arg(g);
        }
        gsngSiko = 2;
    }
    void TearDown() override
    {
        // Restores the program folder before the base class resets the globals.
        platform::setProgramFolder(m_oldFolder);
        EvalCalc::TearDown();
    }
    QString m_dir, m_oldFolder;
};

TEST_F(EvalCalcDb, EachMatrixRowReadsItsOwnTableSet)
{
    for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
        testutil::LocaleGuard lg(lang);
        // The load of AX 20 is set in the active regional format and must be read back under the
        // same settings: 40000 / 1234.5 = 32.40, shown as "32.4".
        gstrResults(3, 2) = num(1234.5);
        // Box 2 = AX 20 (row 3), box 7 = BX 15 (row 7), box 9 = BX 25 (row 9).
        const auto res = evaluation::calculateEvaluation(boxesTicking({{2, 3}, {7, 7}, {9, 9}}));
        ASSERT_TRUE(res.ok);
        ASSERT_EQ(gstrEvaluation.rowHi(), 3);
        EXPECT_EQ(gstrEvaluation(1, 0), "AT20");
        EXPECT_EQ(gstrEvaluation(1, 2), "A-T-20");
        EXPECT_EQ(gstrEvaluation(1, 3), regionalText("40,000 N", lang));
        EXPECT_EQ(gstrEvaluation(1, 5), regionalText("1,234 N", lang)); // 1234.5 to the even neighbour
        EXPECT_EQ(gstrEvaluation(1, 6), regionalText("32.4", lang));
        EXPECT_EQ(gstrEvaluation(2, 0), "BU15");
        EXPECT_EQ(gstrEvaluation(2, 2), "B-U-15");
        EXPECT_EQ(gstrEvaluation(2, 4), regionalText("45,000 N", lang));
        EXPECT_EQ(gstrEvaluation(2, 6), regionalText("1.5", lang));
        // BX 15: 1,500 / 1000 = 1.5 is below the required 2, so the verdict is overload.
        EXPECT_EQ(gstrEvaluation(2, 8), "Over load!");
        EXPECT_EQ(gstrEvaluation(3, 1), "25");
        EXPECT_EQ(gstrEvaluation(3, 3), regionalText("2,500 N", lang));
        EXPECT_TRUE(platform::MessageBox::shown().empty());
    }
}

TEST_F(EvalCalcDb, DecimalLengthFromTheDatabaseDecidesTheDistanceVerdict)
{
    // Ls 62.5 from the database, read with the regional settings.
    for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
        testutil::LocaleGuard lg(lang);
        // Lengths just below, equal to and above Ls 62.5: only 62 gives the cassette verdict, so
        // equality passes and the stored 62.5 is not cut to 62 under either locale; the rail
        // distance stays 0 and is not checked.
        for (float distM : {62.0f, 62.5f, 63.0f}) {
            gsngDistM = distM;
            ASSERT_TRUE(evaluation::calculateEvaluation(boxesTicking({{0, 1}})).ok);
            EXPECT_EQ(gstrEvaluation(1, 8), distM < 62.5f ? "cassettes too narrow!" : "Safety ok.") << distM;
        }
    }
}

TEST_F(EvalCalcDb, EveryRowWithATableSetIsLoadedAlsoWithoutTicks)
{
    // Only a box of the first row is ticked; the second row's set is loaded all the same.
    ASSERT_TRUE(evaluation::calculateEvaluation(boxesTicking({{0, 1}})).ok);
    // After the run gstrSerieData holds the three records of set 2, so each set is loaded in turn
    // and the last one loaded stays.
    ASSERT_EQ(gstrSerieData.rowHi(), 3);
    EXPECT_EQ(gstrSerieData(1, Bear::Serie), "BX");
}

TEST_F(EvalCalcDb, SpecialSeriesIsTheSetAfterTheDatabaseSets)
{
    // With two database sets the special series becomes set 3.
    gintSonder = 1;
    // The single-rail part "X" has an empty order number and distance; only the double rail "SX"
    // is used here.
    gstrSonderTrag = {"SX", "20", "9000", "18000", "70", "7", "K", "SX", "S-Best", "45", "X", "", ""};
    // Resizing drops the fixture's rows, so rows 1..9 are written again below.
    gstrResults.redim(1, 10, 0, 3);
    // keep rows 1..9 from the fixture, row 10 the special series
    int r = 1;
    for (int g : {12, 15, 20, 25, 35, 45}) {
        gstrResults(r, 0) = "AX";
        gstrResults(r, 1) = QString::number(g);
        gstrResults(r, 2) = "1000";
        gstrResults(r++, 3) = QStringLiteral("AT%1").arg(g);
    }
    for (int g : {15, 20, 25}) {
        gstrResults(r, 0) = "BX";
        gstrResults(r, 1) = QString::number(g);
        gstrResults(r, 2) = "1000";
        gstrResults(r++, 3) = QStringLiteral("BU%1").arg(g);
    }
    gstrResults(10, 0) = "SX";
    gstrResults(10, 1) = "20";
    gstrResults(10, 2) = "2000";
    gstrResults(10, 3) = "SX";
    // Frame 2 (boxes 12..17) is the special series; its size 20 is box 14.
    ASSERT_TRUE(evaluation::calculateEvaluation(boxesTicking({{14, 10}})).ok);
    ASSERT_EQ(gstrEvaluation.rowHi(), 1);
    EXPECT_EQ(gstrEvaluation(1, 0), "SX");
    EXPECT_EQ(gstrEvaluation(1, 2), "S-Best");
    EXPECT_EQ(gstrEvaluation(1, 3), "18,000 N");
    // 18000 / 2000 = 9.
    EXPECT_EQ(gstrEvaluation(1, 6), "9");
    EXPECT_EQ(gstrEvaluation(1, 7), "2,004 km"); // 4.5^3 x 3.141592 x 7
}

// --- a table set without sizes ------------------------------------------------------

// Three table sets whose tables carry both the geometry and the bearing
// columns: set 1 series "AX" in all six sizes, set 2 "BX" whose series table
// shares no size with its rail tables (no sizes at all), set 3 "CX" in 15, 20, 25.
QString threeSetsSecondEmptyDb()
{
    QString sql;
    for (const char* set : {"1", "2", "3"}) {
        // Every set gets its own S, T and U tables, with extra geometry columns ahead of the
        // bearing ones.
        sql += QStringLiteral(
            "CREATE TABLE S%1 (Serie TEXT, Gr INTEGER, a1 REAL, a2 REAL, AnzR INTEGER, C INTEGER, Co INTEGER, "
            "Ls REAL, D REAL, TypR TEXT);"
            "CREATE TABLE T%1 (Serie TEXT, Gr INTEGER, b1 REAL, h1 REAL, B REAL, Best TEXT, KBs REAL);"
            "CREATE TABLE U%1 (Serie TEXT, Gr INTEGER, b2 REAL, h2 REAL, B REAL, Best TEXT, KB1 REAL);")
                   .arg(QLatin1String(set));
    }
    // Adds one series row at size gr and one rail row per variant at railGr, named by the series'
    // first letter, "T" or "U", and railGr; C = gr x 1000 and Co = gr x 200.
    auto addSize = [&sql](int set, const char* serie, int gr, int railGr) {
        sql += QStringLiteral("INSERT INTO S%1 VALUES ('%2', %3, 20.5, 30.5, 4, %4, %5, 60, 6, 'K');")
                   .arg(set).arg(QLatin1String(serie)).arg(gr).arg(gr * 1000).arg(gr * 200);
        sql += QStringLiteral("INSERT INTO T%1 VALUES ('%2T%3', %3, 20, 8, 14, '%2-T-%3', 40);")
                   .arg(set).arg(QLatin1String(serie).left(1)).arg(railGr);
        sql += QStringLiteral("INSERT INTO U%1 VALUES ('%2U%3', %3, 5, 5, 5, '%2-U-%3', 50);")
                   .arg(set).arg(QLatin1String(serie).left(1)).arg(railGr);
    };
    for (int g : {12, 15, 20, 25, 35, 45})
        addSize(1, "AX", g, g);
    // A series size of 99 against rails of size 12: set 2 has no size that both of its tables
    // share.
    addSize(2, "BX", 99, 12);
    for (int g : {15, 20, 25})
        addSize(3, "CX", g, g);
    return sql;
}

// Matrix row k stays tied to table set k + 1 when a set has no sizes: its
// frame has no enabled size, and every other frame evaluates with the bearing
// data of its own set.
TEST_F(EvalCalc, EmptyTableSetKeepsTheFramesOnTheirSets)
{
    const QString dir = testutil::tempDir();
    ASSERT_TRUE(testutil::makeDb(dir + "/DBYX.db", threeSetsSecondEmptyDb()));
    const QString oldFolder = platform::programFolder();
    platform::setProgramFolder(dir);
    gintTblAnz = 3;
    gstrTblNam = {QStringLiteral("S1/S2/S3/"), QStringLiteral("T1/T2/T3/"), QStringLiteral("U1/U2/U3/")};
    gsngSiko = 2.0f;
    gintEdition = 1;

    // gstrResults comes from the load calculation instead of being written by hand, so its rows
    // follow the database's sets.
    const CalcRun run = calculateLoads(Arrangement::Four, "200", "100", {{"- Z", "1000", "0", "0", "0"}});
    ASSERT_EQ(run.status, CalcRun::Completed);
    // Nine rows: six of AX, none of BX and three of CX, so row 7 is the first row of set 3.
    ASSERT_EQ(gstrResults.rowHi(), 9);
    EXPECT_EQ(gstrResults(7, 0), "CX");

    const evaluation::SizeMatrix m = evaluation::buildSizeMatrix();
    ASSERT_FALSE(m.error);
    // Frame 0 is AX in all six sizes, tagged with rows 1..6; frame 1 belongs to the empty set and
    // stays tagged "-1" and disabled.
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(m.tags[j], QString::number(j + 1)) << j;
        EXPECT_TRUE(m.enabled[j]) << j;
        EXPECT_FALSE(m.enabled[6 + j]) << "frame of the empty set, box " << j;
        EXPECT_EQ(m.tags[6 + j], "-1") << j;
    }
    // Set 3 fills frame 2 in the size columns of 15, 20 and 25, with rows 7..9.
    const QString frame2[6] = {"-1", "7", "8", "9", "-1", "-1"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(m.tags[12 + j], frame2[j]) << j;
        EXPECT_EQ(m.enabled[12 + j], frame2[j] != "-1") << j;
    }
    EXPECT_FALSE(m.frameEnabled[1]);
    EXPECT_TRUE(m.frameEnabled[2]);
    // The caption comes from the series prefix of the rail "CT15".
    EXPECT_EQ(m.frameCaptions[2], "Series CT");

    // Every enabled size ticked: the calculation goes through.
    std::vector<SizeBox> boxes(evaluation::kSizeBoxCount);
    // Ticks exactly the enabled boxes and keeps each box's tag.
    for (int i = 0; i < evaluation::kSizeBoxCount; ++i)
        boxes[static_cast<size_t>(i)] = {m.tags[static_cast<size_t>(i)], m.enabled[static_cast<size_t>(i)] ? 1 : 0};
    // Drops the messages of the load calculation so the run below starts with none.
    platform::MessageBox::clearShown();
    const auto res = evaluation::calculateEvaluation(boxes);
    ASSERT_TRUE(res.ok);
    ASSERT_EQ(gstrEvaluation.rowHi(), 9);
    // Row 7 is CT15 with an order number from set 3, and row 9 has Co 25 x 200 = 5,000, so frame 2
    // reads set 3 and not the empty set 2.
    EXPECT_EQ(gstrEvaluation(1, 2), "A-T-12");
    EXPECT_EQ(gstrEvaluation(7, 0), "CT15");
    EXPECT_EQ(gstrEvaluation(7, 2), "C-T-15");
    EXPECT_EQ(gstrEvaluation(9, 2), "C-T-25");
    EXPECT_EQ(gstrEvaluation(9, 3), "5,000 N");
    // Restores the program folder set at the start.
    platform::setProgramFolder(oldFolder);
}

// --- the series/size matrix ---------------------------------------------------------

struct SeriesRows {
    const char* serie;
    const char* rail;
    std::vector<const char*> sizes;
};

void setResults(const std::vector<SeriesRows>& series)
{
    // Counts all rows first to size gstrResults, then writes them series by series with load "100"
    // and the rail designation rail + size.
    int n = 0;
    for (const auto& s : series)
        n += static_cast<int>(s.sizes.size());
    gstrResults.redim(1, n, 0, 3);
    int r = 1;
    for (const auto& s : series) {
        for (const char* size : s.sizes) {
            gstrResults(r, 0) = s.serie;
            gstrResults(r, 1) = size;
            gstrResults(r, 2) = "100";
            gstrResults(r++, 3) = QStringLiteral("%1%2").arg(QString::fromLatin1(s.rail), QString::fromLatin1(size));
        }
    }
}

// The six sizes in the order of a frame's boxes.
const std::vector<const char*> kAll = {"12", "15", "20", "25", "35", "45"};

TEST_F(EvalCalc, MatrixWithASeriesMissingSizes)
{
    for (Build build : {Build::German, Build::English}) {
        testutil::BuildGuard bg(build);
        gintEdition = 1;
        // A fills frame 0; the 15, 20 and 25 of B land in frame 1 at columns 1..3 with rows 7..9,
        // leaving columns 0, 4 and 5 untagged.
        setResults({{"A", "YT", kAll}, {"B", "YU", {"15", "20", "25"}}});
        const auto m = evaluation::buildSizeMatrix();
        ASSERT_FALSE(m.error);
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(m.tags[j], QString::number(j + 1));
            EXPECT_TRUE(m.enabled[j]);
        }
        const QString frame1[6] = {"-1", "7", "8", "9", "-1", "-1"};
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(m.tags[6 + j], frame1[j]) << j;
            EXPECT_EQ(m.enabled[6 + j], frame1[j] != "-1") << j;
        }
        // Boxes 12 to 53 of the seven unused frames stay untagged and disabled.
        for (int i = 12; i < 54; ++i) {
            EXPECT_EQ(m.tags[i], "-1");
            EXPECT_FALSE(m.enabled[i]);
        }
        // Captions are "Serie" or "Series" plus the rail prefix; unused frames get the special
        // caption and are disabled, and with only two series the ninth frame stays hidden.
        const QString series = build == Build::German ? "Serie " : "Series ";
        EXPECT_EQ(m.frameCaptions[0], series + "YT");
        EXPECT_EQ(m.frameCaptions[1], series + "YU");
        EXPECT_TRUE(m.frameEnabled[0]);
        EXPECT_TRUE(m.frameEnabled[1]);
        for (int k = 2; k < 9; ++k) {
            EXPECT_EQ(m.frameCaptions[k], build == Build::German ? "Sonder" : "Special");
            EXPECT_FALSE(m.frameEnabled[k]);
        }
        EXPECT_FALSE(m.showNinthFrame);
    }
}

TEST_F(EvalCalc, MatrixSeriesStartingInAPartFilledFrameMovesOn)
{
    // A ends at 20; B starts at 12 and so cannot share A's frame.
    setResults({{"A", "YT", {"12", "15", "20"}}, {"B", "ZT", {"12", "45"}}});
    const auto m = evaluation::buildSizeMatrix();
    ASSERT_FALSE(m.error);
    // The 12 of B opens frame 1 at box 6 with row 4, and its 45 takes box 11 with row 5.
    const QString expected[12] = {"1", "2", "3", "-1", "-1", "-1", "4", "-1", "-1", "-1", "-1", "5"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(m.tags[i], expected[i]) << i;
}

TEST_F(EvalCalc, MatrixNineSeriesShowTheNinthFrameTenDoNotFit)
{
    std::vector<SeriesRows> nine;
    const char* names[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"};
    // Nine series of six sizes fill all 54 boxes, the last one tagged with row 54.
    for (int k = 0; k < 9; ++k)
        nine.push_back({names[k], "R", kAll});
    setResults(nine);
    auto m = evaluation::buildSizeMatrix();
    ASSERT_FALSE(m.error);
    EXPECT_TRUE(m.showNinthFrame);
    EXPECT_EQ(m.tags[53], "54");
    EXPECT_TRUE(m.enabled[53]);

    // A tenth series (a special series after nine database series) is not
    // offered, but the nine frames before it are laid out and captioned.
    nine.push_back({names[9], "R", {"12"}});
    setResults(nine);
    m = evaluation::buildSizeMatrix();
    ASSERT_FALSE(m.error);
    // Row 55 finds no frame and is flagged as left over, while the nine frames keep their layout.
    EXPECT_TRUE(m.rowsLeftOver);
    EXPECT_TRUE(m.showNinthFrame);
    EXPECT_EQ(m.tags[53], "54");
    for (int k = 0; k < 9; ++k) {
        EXPECT_TRUE(m.frameEnabled[k]) << k;
        EXPECT_FALSE(m.frameCaptions[k].isEmpty()) << k;
    }
}

TEST_F(EvalCalc, MatrixSizeTextsThatAreNoSizeUseUpTheBoxes)
{
    // Size texts that match none of the six sizes exactly; each one ends the layout after row 1.
    for (const char* odd : {"15.0", " 15", "16"}) {
        SCOPED_TRACE(odd);
        setResults({{"A", "YT", {"12", odd}}});
        const auto m = evaluation::buildSizeMatrix();
        // The odd row is left over and every box after box 0 is disabled, the free sizes of frame
        // 0 and all later frames included.
        EXPECT_TRUE(m.rowsLeftOver);
        EXPECT_EQ(m.tags[0], "1");
        for (int i = 1; i < 54; ++i)
            EXPECT_FALSE(m.enabled[i]) << i;
    }
}

TEST_F(EvalCalc, SeriesPrefix)
{
    // The prefix runs up to the first digit: it is empty for a leading digit and the whole text
    // when there is no digit, and letters outside ASCII, hyphens and blanks are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"YT15", "YT"}, {"YTN", "YTN"}, {"15YT", ""}, {"", ""}, {"Y5T", "Y"}, {"ÄÖ9", "ÄÖ"}, {"A-B 3", "A-B "},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(evaluation::fstrSeriesPrefix(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    // Captions: without digits the whole designation, starting with one only the word and a blank.
    gintEdition = 1;
    gstrResults.redim(1, 2, 0, 3);
    gstrResults(1, 0) = "A";
    gstrResults(1, 1) = "12";
    gstrResults(1, 3) = "RAIL";
    gstrResults(2, 0) = "B";
    gstrResults(2, 1) = "12";
    gstrResults(2, 3) = "9X";
    const auto m = evaluation::buildSizeMatrix();
    EXPECT_EQ(m.frameCaptions[0], "Series RAIL");
    EXPECT_EQ(m.frameCaptions[1], "Series ");
}

} // namespace
