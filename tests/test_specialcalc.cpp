// The special series' computations: a2 from the bearing rows, ">>>" with its
// checks and messages, the load factors and moment capacities of a cassette and
// a roller shoe in both regional settings, OK's field checks, the take-over and
// how the loader serves the special series afterwards.
#include <gtest/gtest.h>

#include "evaluation/specialcalc.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/database.h"
#include "shell/globals.h"
#include "testutil.h"

using platform::Build;
using platform::MessageBox::shown;
using special::Fields;

namespace {

// English-format number texts turned into the regional format.
QString regional(const QString& english, QLocale::Language lang) { return testutil::regionalText(english, lang); }

// Joins every recorded box as "title: text", separated by " | ", for failure output.
QString messages()
{
    QStringList out;
    for (const auto& m : shown())
        out << m.title + QStringLiteral(": ") + m.text;
    return out.join(QStringLiteral(" | "));
}

// The fields of the first stored template ("SN4", size 20) as the screen holds them.
Fields sampleFields(QLocale::Language lang)
{
    // Twenty-four values in English format, one per field index; regional() turns decimals such as
    // "22.5" into the current format, so one sample serves both settings. Fields 4 and 5 are the
    // ratings C 4500 and Co 2800, and field 7 is a1 at 22.5.
    const char* english[special::kFieldCount] = {"SN4", "20", "KS-4711", "RS-4711", "4500", "2800", "10", "22.5",
        "40", "18.5", "10", "15", "13", "12.5", "11", "60", "46", "24", "40", "12", "34", "22", "20", "11"};
    Fields f;
    for (int i = 0; i < special::kFieldCount; ++i)
        f[static_cast<size_t>(i)] = regional(QString::fromLatin1(english[i]), lang);
    return f;
}

// Clears the message record before each test and resets all shared state with resetAll after it.
class SpecialCalc : public ::testing::Test {
protected:
    void SetUp() override { platform::MessageBox::clearShown(); }
    void TearDown() override { testutil::resetAll(); }
};

} // namespace

TEST_F(SpecialCalc, OuterCarryingDistanceFromTheBearingRows)
{
    struct Case {
        float r1, r2, r3, r4;
        int16_t n;
        float a2;
    };
    // Four bearings give row 2 unrounded. Six give the mean of rows 2 and 3, and eight the mean of
    // rows 3 and 4, both rounded to two decimals halving to even: 10.125 gives 10.12, and 10.375
    // gives 10.38. A zero in row 1 or 2, or in a row 3 or 4 the count needs, gives 0, as does any
    // count but 4, 6 or 8.
    const Case cases[] = {
        {20, 60, 0, 0, 4, 60},          // four bearings: row 2 as it stands
        {20, 40, 60, 0, 6, 50},         // six: the middle of rows 2 and 3
        {10, 20, 30, 50, 8, 40},        // eight: the middle of rows 3 and 4, row 2 unused
        {10, 99, 30, 50, 8, 40},
        {1.1f, 15.8f, 0, 0, 4, 15.8f},  // not rounded for four bearings
        {1.1f, 15.8f, 16.3f, 0, 6, 16.05f},
        {5, 10, 10.25f, 0, 6, 10.12f},  // 10.125 rounds to the even neighbour
        {5, 10, 10.75f, 0, 6, 10.38f},  // 10.375 goes up
        {20, 40, 0, 0, 6, 0},           // six bearings without row 3
        {0, 40, 60, 0, 6, 0},
        {20, 0, 60, 80, 8, 0},
        {20, 40, 60, 80, 0, 0},
        {20, 40, 60, 80, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(special::Ber_A2(c.r1, c.r2, c.r3, c.r4, c.n), c.a2)
            << c.r1 << " " << c.r2 << " " << c.r3 << " " << c.r4 << " n=" << c.n;
}

TEST_F(SpecialCalc, CarryingDistancesInBothLocales)
{
    struct Case {
        std::array<const char*, 4> rows;
        int16_t n;
        const char* a1;
        const char* a2;
    };
    // a1 is row 1 written back in regional format, so "12.50" comes back as "12.5"; a2 is Ber_A2
    // of the rows, for example (15.8 + 16.3) / 2 = 16.05.
    const Case cases[] = {
        {{"20", "60", "0", "0"}, 4, "20", "60"},
        {{"20", "40", "60", "0"}, 6, "20", "50"},
        {{"10", "20", "30", "50"}, 8, "10", "40"},
        {{"12.50", "15.8", "16.3", "0"}, 6, "12.5", "16.05"},
    };
    for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
        testutil::LocaleGuard guard(lang);
        for (const Case& c : cases) {
            platform::MessageBox::clearShown();
            std::array<QString, 4> rows;
            for (int i = 0; i < 4; ++i)
                rows[static_cast<size_t>(i)] = regional(QString::fromLatin1(c.rows[static_cast<size_t>(i)]), lang);
            // Rows 3 and 4 count as enabled only when the bearing count uses them.
            const std::array<bool, 4> enabled = {true, true, c.n >= 6, c.n == 8};
            // With no answer set, the OK/Cancel overwrite warning is taken as confirmed and the
            // computation goes on.
            const auto out = special::computeCarryingDistances(rows, enabled, c.n);
            ASSERT_TRUE(out.has_value()) << messages().toStdString();
            EXPECT_EQ(out->a1, regional(QString::fromLatin1(c.a1), lang));
            EXPECT_EQ(out->a2, regional(QString::fromLatin1(c.a2), lang));
            // The warning came first, as the only message.
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].style, platform::vbOKCancel | platform::vbExclamation);
        }
    }
}

TEST_F(SpecialCalc, CarryingDistanceChecksAndTheirMessages)
{
    testutil::BuildGuard build(Build::English);
    testutil::LocaleGuard guard(QLocale::English);
    struct Case {
        std::array<const char*, 4> rows;
        int16_t n;
        const char* text;
    };
    // In the first case row 3 (30) is not above row 2 (40), so rows 3 and 2 are named. A row that
    // does not parse, such as "" or "4.5.0", counts as zero. In the eight-bearing case row 4 is
    // zero while enabled.
    const Case cases[] = {
        {{"20", "40", "30", "0"}, 6,
            "The bearing distance 3 is shorter or the same as the 2!\nPlease change your input."},
        {{"20", "20", "0", "0"}, 4,
            "The bearing distance 2 is shorter or the same as the 1!\nPlease change your input."},
        {{"20", "0", "0", "0"}, 4, "For the distance 2. was insert zero!\nPlease change your input."},
        {{"0", "40", "0", "0"}, 4, "For the distance 1. was insert zero!\nPlease change your input."},
        {{"10", "20", "30", "0"}, 8, "For the distance 4. was insert zero!\nPlease change your input."},
        // No number at all: the same message for that row, and the command ends.
        {{"20", "", "0", "0"}, 4, "For the distance 2. was insert zero!\nPlease change your input."},
        {{"20", "40", "4.5.0", "0"}, 6, "For the distance 3. was insert zero!\nPlease change your input."},
    };
    for (const Case& c : cases) {
        platform::MessageBox::clearShown();
        std::array<QString, 4> rows;
        for (int i = 0; i < 4; ++i)
            rows[static_cast<size_t>(i)] = QString::fromLatin1(c.rows[static_cast<size_t>(i)]);
        const std::array<bool, 4> enabled = {true, true, c.n >= 6, c.n == 8};
        EXPECT_FALSE(special::computeCarryingDistances(rows, enabled, c.n).has_value());
        // Two boxes appear: the overwrite warning first, then the critical one that names the row.
        ASSERT_EQ(shown().size(), 2u) << messages().toStdString();
        EXPECT_EQ(shown()[1].text, QString::fromLatin1(c.text));
        EXPECT_EQ(shown()[1].title, QStringLiteral("Calculation was cancelled"));
        EXPECT_EQ(shown()[1].style, platform::vbCritical);
    }

    // Cancel on the warning: nothing computed, nothing else said.
    platform::MessageBox::clearShown();
    // Cancel on the warning ends the command before any row is checked.
    platform::MessageBox::setNextAnswer(platform::vbCancel);
    EXPECT_FALSE(special::computeCarryingDistances({"20", "60", "0", "0"}, {true, true, false, false}, 4));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(shown()[0].text, QStringLiteral("The input for the distance A1 and A2 will be overwrite!\nAre you sure?"));
}

TEST_F(SpecialCalc, ResultsOfACassetteAndARollerShoeInBothLocales)
{
    for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
        testutil::LocaleGuard guard(lang);
        Fields f = sampleFields(lang);
        // set writes an English-format value into a field in the current regional format, and
        // expect converts each wanted result the same way before comparing.
        auto set = [&](int field, const char* english) {
            f[static_cast<size_t>(field)] = regional(QString::fromLatin1(english), lang);
        };
        auto expect = [&](const std::array<QString, 5>& got, std::array<const char*, 5> want) {
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(got[static_cast<size_t>(i)], regional(QString::fromLatin1(want[static_cast<size_t>(i)]), lang))
                    << "result " << i;
        };

        set(special::fB, "20");
        set(special::fCo, "3000");
        set(special::fC, "4000");
        set(special::fA1, "10");
        set(special::fA2, "30");
        platform::MessageBox::clearShown();
        // The results are k1, k2 and three moment pairs, each pair Co-based before C-based. Here
        // k1 = 1 / (20 / 2) = 0.1, from half of B; k2 = 4 / (10 + 30) = 0.1; and the first pair is
        // 10 × 3000 / 1000 = 30 and 10 × 4000 / 1000 = 40.
        expect(special::computeResults(f, 4, special::ResultKind::Cassette),
            {"0.1", "0.1", "30 / 40", "30 / 40", "30 / 40"});
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        // A cassette needs no rail distance, so no input box appears.
        EXPECT_TRUE(platform::InputBox::shown().empty());

        // Roller shoe: the rail distance from the input box, default "100".
        set(special::fBI, "10");
        // With the default 100 and BI 10, k1 = 1 / (100 / 2 + 10) = 0.0167, and the first pair is
        // 60 × 3000 / 1000 = 180 and 60 × 4000 / 1000 = 240; the other pairs stay as for the
        // cassette.
        expect(special::computeResults(f, 4, special::ResultKind::RollerShoe),
            {"0.0167", "0.1", "180 / 240", "30 / 40", "30 / 40"});
        ASSERT_EQ(platform::InputBox::shown().size(), 1u);
        EXPECT_EQ(platform::InputBox::shown()[0].defaultText, QStringLiteral("100"));

        // Inexact decimals: k1 = 1 / (50.25 + 10), Mocx from 120.5 mm.
        platform::InputBox::setNextAnswer(regional(QStringLiteral("100.5"), lang));
        expect(special::computeResults(f, 4, special::ResultKind::RollerShoe),
            {"0.0166", "0.1", "181 / 241", "30 / 40", "30 / 40"});

        // Six bearings, a1 15.8 and a2 33.1: k2 = 6 / 48.9; a cassette with B 15.8.
        set(special::fA1, "15.8");
        set(special::fA2, "33.1");
        set(special::fB, "15.8");
        // k1 = 2 / 15.8 = 0.12658 shows as 0.1266. The pairs are 7.9 × 3000 / 1000 = 23.7 → 24 and
        // 7.9 × 4000 / 1000 = 31.6 → 32, then 48.9 × 3000 / 6 / 1000 = 24.45 → 24 and 48.9 × 4000
        // / 6 / 1000 = 32.6 → 33.
        expect(special::computeResults(f, 6, special::ResultKind::Cassette),
            {"0.1266", "0.1227", "24 / 32", "24 / 33", "24 / 33"});
        // Load ratings go in as whole newtons, halves to even: 2999.5 -> 3000, 4000.5 -> 4000.
        set(special::fCo, "2999.5");
        set(special::fC, "4000.5");
        // Both halves round to an even whole number equal to the earlier rating, so every result
        // stays the same.
        expect(special::computeResults(f, 6, special::ResultKind::Cassette),
            {"0.1266", "0.1227", "24 / 32", "24 / 33", "24 / 33"});
    }
}

TEST_F(SpecialCalc, ResultFailures)
{
    testutil::BuildGuard build(Build::German);
    testutil::LocaleGuard guard(QLocale::German);
    Fields f = sampleFields(QLocale::German);

    // b1 = 0: message 327, all results "0" (b1 is checked though no formula uses it).
    Fields noB1 = f;
    noB1[special::fB1] = QStringLiteral("0");
    // All five results are "0", the pairs included, and only one box is shown.
    auto zero = special::computeResults(noB1, 4, special::ResultKind::Cassette);
    for (const QString& r : zero)
        EXPECT_EQ(r, QStringLiteral("0"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Abbruch der Berechnung"));
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("Fehler bei der Berechnung der Belastungsfaktoren")));

    // A cassette with B = 0: "Error gfsngK1!" once, "Error gfsngMocMc" twice; the rest computed.
    platform::MessageBox::clearShown();
    Fields noB = f;
    noB[special::fB] = QStringLiteral("0");
    // B = 0 breaks k1 and the first pair only; k2 and the other pairs come from a1, a2, n and the
    // ratings, so they are still computed and shown in German format.
    auto r = special::computeResults(noB, 4, special::ResultKind::Cassette);
    EXPECT_EQ(r[0], QStringLiteral("0"));
    EXPECT_EQ(r[2], QStringLiteral("0 / 0"));
    EXPECT_EQ(r[1], QStringLiteral("0,064"));     // 4 / (22.5 + 40)
    EXPECT_EQ(r[3], QStringLiteral("44 / 70"));   // 62.5 * 2800 / 4 / 1000 = 43.75; 62.5 * 4500 / 4 / 1000 = 70.3125
    // One box comes from k1, and two come from the first pair's moments.
    ASSERT_EQ(shown().size(), 3u) << messages().toStdString();
    EXPECT_EQ(shown()[0].text, QStringLiteral("Error gfsngK1!"));
    EXPECT_EQ(shown()[1].text, QStringLiteral("Error gfsngMocMc"));
    EXPECT_EQ(shown()[2].text, QStringLiteral("Error gfsngMocMc"));

    // Roller shoe, Cancel (or an emptied box): all "0", no message.
    platform::MessageBox::clearShown();
    platform::InputBox::setNextAnswer(QString());
    for (const QString& t : special::computeResults(f, 4, special::ResultKind::RollerShoe))
        EXPECT_EQ(t, QStringLiteral("0"));
    EXPECT_TRUE(shown().empty());

    // An answer that is no number: the error under "Berechnungsfehler!", results stay "0".
    platform::InputBox::setNextAnswer(QStringLiteral("zehn"));
    for (const QString& t : special::computeResults(f, 4, special::ResultKind::RollerShoe))
        EXPECT_EQ(t, QStringLiteral("0"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Berechnungsfehler!"));
    EXPECT_EQ(shown()[0].style, platform::vbCritical);
}

// checkFields returns the index of the first failing field and shows one critical box naming its
// label in the build's language. Sizes such as "13", "50" and "2x" get the allowed-sizes text,
// while "7" gets the general no-data text.
TEST_F(SpecialCalc, FieldChecksNameTheFirstFailingField)
{
    struct Case {
        int field;
        const char* text;
        const char* german;
        const char* english;
        bool sizeText;  // the message about the allowed sizes
    };
    const Case cases[] = {
        {0, "S", "Serie", "Series", false},
        {1, "7", "Größe", "Size", false},
        {1, "13", "Größe", "Size", true},
        {1, "50", "Größe", "Size", true},
        {1, "2x", "Größe", "Size", true},
        {2, "?", "Bestell-Nr. Kassette", "Order-no. cassette", false},
        {4, "0", "Tragzahl Dynamisch [C]", "Load rating dynamic [C]", false},
        {17, "0", "Gesamthöhen [h9]", "Height [h9]", false},
        {7, "", "Tragabst. RS Innen [a1]", "Carrying dist. roller shoe inner [a1]", false},
        {22, "abc", "Einzelschienenbreite [BE]", "Width of single rail [BE]", false},
        {23, "1.2.3", "Einzelschienenhöhe [h3]", "Height of single rail [h3]", false},
    };
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        const bool de = b == Build::German;
        testutil::LocaleGuard guard(de ? QLocale::German : QLocale::English);
        const Fields good = sampleFields(de ? QLocale::German : QLocale::English);
        platform::MessageBox::clearShown();
        // The unchanged sample passes under the matching build and settings, and no box is shown.
        EXPECT_FALSE(special::checkFields(good).has_value()) << messages().toStdString();
        EXPECT_TRUE(shown().empty());
        for (const Case& c : cases) {
            platform::MessageBox::clearShown();
            Fields f = good;
            f[static_cast<size_t>(c.field)] = QString::fromUtf8(c.text);
            EXPECT_EQ(special::checkFields(f), std::optional<int>(c.field)) << c.field << " " << c.text;
            ASSERT_EQ(shown().size(), 1u);
            const QString label = QString::fromUtf8(de ? c.german : c.english);
            QString tail;
            if (c.sizeText)
                tail = de ? QStringLiteral("\" sind nur die Größen 12, 15, 20, 25, 35 und 45 zulässig.\nBitte überprüfen Sie Ihre Eingabe!")
                          : QStringLiteral("\" takes only one of the sizes 12, 15, 20, 25, 35 or 45.\nPlease change your input!");
            else
                tail = de ? QStringLiteral("\" wurden keine Daten eingegeben.\nBitte überprüfen Sie Ihre Eingabe!")
                          : QStringLiteral("\" no datas were found.\nPlease change your input!");
            const QString head = de ? QStringLiteral("In dem Eingabefeld: \"") : QStringLiteral("In the input box: \"");
            EXPECT_EQ(shown()[0].text, head + label + tail);
            EXPECT_EQ(shown()[0].title, de ? QStringLiteral("Datenübernahme abgebrochen") : QStringLiteral("Data storage was stop"));
            EXPECT_EQ(shown()[0].style, platform::vbCritical);
        }
        // Every field in turn, failing on its own: that field and its label are named.
        for (int i = 0; i < special::kFieldCount; ++i) {
            Fields f = good;
            // Fields up to fYUBest fail on "x", and the fields after it fail on "0"; the label
            // named is resource 350 plus the field index.
            f[static_cast<size_t>(i)] = i <= special::fYUBest ? QStringLiteral("x") : QStringLiteral("0");
            platform::MessageBox::clearShown();
            EXPECT_EQ(special::checkFields(f), std::optional<int>(i));
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_TRUE(shown()[0].text.contains(QLatin1Char('"') + platform::loadResString(350 + i) + QLatin1Char('"')))
                << i;
        }
        // Both order numbers still "?": the first of them is named.
        Fields f = good;
        // Checking goes in field order, so field 2 is named before field 3.
        f[2] = f[3] = QStringLiteral("?");
        platform::MessageBox::clearShown();
        EXPECT_EQ(special::checkFields(f), std::optional<int>(2));
    }
}

// OK takes only load ratings that the results button can compute with: whole
// newtons (halves to even) within the range of a Long. A rating beyond it is
// named by OK's field check, as the results button calls it an overflow.
TEST_F(SpecialCalc, OkTakesTheLoadRatingsTheResultsButtonTakes)
{
    struct Case {
        const char* english;  // the rating in English format
        bool inRange;
    };
    const Case cases[] = {
        {"2147483647", true},
        {"2147483647.4", true},     // 2147483647 whole newtons
        {"2147483647.5", false},    // halves to even: 2147483648
        {"2147483648", false},
        {"9999999999", false},
    };
    // Each of C and Co is tried with each rating in both builds, always with the build's own
    // regional settings.
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        const bool de = b == Build::German;
        const QLocale::Language lang = de ? QLocale::German : QLocale::English;
        testutil::LocaleGuard guard(lang);
        for (int field : {special::fC, special::fCo}) {
            for (const Case& c : cases) {
                const QString what = QString::number(field) + QLatin1Char(' ') + QString::fromLatin1(c.english);
                Fields f = sampleFields(lang);
                f[static_cast<size_t>(field)] = regional(QString::fromLatin1(c.english), lang);

                platform::MessageBox::clearShown();
                special::computeResults(f, 4, special::ResultKind::Cassette);
                // Only the first box counts, and its text must be exactly the build's overflow
                // text.
                const bool resultsOverflow = !shown().empty()
                    && shown()[0].text == (de ? QStringLiteral("Überlauf") : QStringLiteral("Overflow"));
                EXPECT_EQ(resultsOverflow, !c.inRange) << qPrintable(what) << " " << messages().toStdString();

                platform::MessageBox::clearShown();
                // checkFields must agree with computeResults: a rating the results overflow on is
                // named here, and any other passes without a box.
                const std::optional<int> failed = special::checkFields(f);
                if (c.inRange) {
                    EXPECT_FALSE(failed.has_value()) << qPrintable(what) << " " << messages().toStdString();
                    EXPECT_TRUE(shown().empty()) << qPrintable(what);
                    continue;
                }
                EXPECT_EQ(failed, std::optional<int>(field)) << qPrintable(what);
                ASSERT_EQ(shown().size(), 1u) << qPrintable(what);
                // The label comes from the label texts at kFirstLabelText plus the field index.
                const QString label = platform::loadResString(special::kFirstLabelText + field);
                const QString text = de
                    ? QStringLiteral("In dem Eingabefeld: \"") + label
                        + QStringLiteral("\" sind nur Tragzahlen bis 2147483647 N zulässig.\nBitte überprüfen Sie Ihre Eingabe!")
                    : QStringLiteral("In the input box: \"") + label
                        + QStringLiteral("\" takes load ratings up to 2147483647 N.\nPlease change your input!");
                EXPECT_EQ(shown()[0].text, text) << qPrintable(what);
                EXPECT_EQ(shown()[0].title, de ? QStringLiteral("Datenübernahme abgebrochen") : QStringLiteral("Data storage was stop"));
                EXPECT_EQ(shown()[0].style, platform::vbCritical);
            }
        }
    }
}

TEST_F(SpecialCalc, MatrixSizesAndTemplateBearingCounts)
{
    // Only the six listed sizes are matrix sizes; empty, zero, negative and other numbers are not.
    for (const char* s : {"12", "15", "20", "25", "35", "45"})
        EXPECT_TRUE(special::isMatrixSize(QString::fromLatin1(s))) << s;
    for (const char* s : {"", "0", "13", "30", "40", "x", "-20"})
        EXPECT_FALSE(special::isMatrixSize(QString::fromLatin1(s))) << s;

    struct Case {
        const char* anzR;
        std::optional<int> index;
    };
    // Bearing counts 4 and 5 pick list entry 0, 6 picks entry 1, and 7 to 9 pick entry 2; 10, 2,
    // empty text and non-numbers pick none.
    const Case cases[] = {{"4", 0}, {"5", 0}, {"6", 1}, {"7", 2}, {"8", 2}, {"9", 2}, {"10", std::nullopt},
        {"2", std::nullopt}, {"", std::nullopt}, {"N", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(special::bearingListIndex(QString::fromLatin1(c.anzR)), c.index) << c.anzR;
}

TEST_F(SpecialCalc, TakeOverFillsBothRecordsAndTheLoaderServesThemAsTheLastSet)
{
    testutil::LocaleGuard guard(QLocale::German);
    const Fields f = sampleFields(QLocale::German);
    // Takes the sample over with bearing count "6" and "K"; gintSonder becomes 1, and two 13-entry
    // records are built from the fields in their German text.
    special::takeOver(f, QStringLiteral("6"), QStringLiteral("K"));
    EXPECT_EQ(gintSonder, 1);
    // The geometry record holds series, size, fields 7 to 10 (22,5, 40, 18,5, 10), fields 13 and
    // 14, the passed count 6, the series twice more, then fields 11 and 12.
    EXPECT_EQ(gstrSonderGeo, (QStringList{"SN4", "20", "22,5", "40", "18,5", "10", "12,5", "11", "6", "SN4", "SN4",
                                 "15", "13"}));
    // The load record holds series, size, both ratings, fields 15 and 6, the passed "K", the
    // series, the cassette order number, field 16, a literal "X", the roller shoe order number and
    // field 20.
    EXPECT_EQ(gstrSonderTrag, (QStringList{"SN4", "20", "4500", "2800", "60", "10", "K", "SN4", "KS-4711", "46", "X",
                                  "RS-4711", "34"}));

    // Beyond the table sets the loader serves the two records without the database.
    gintTblAnz = 3;
    // No database is reachable from this folder, so the rows served must come from the two
    // take-over lists.
    platform::setProgramFolder(QStringLiteral("/nonexistent"));
    sBerDat(4, 0, gintTblAnz);
    ASSERT_EQ(gstrSerieData.rowHi(), 1);
    for (int j = 0; j < 13; ++j)
        EXPECT_EQ(gstrSerieData(1, j), gstrSonderGeo[j]);
    // The second call, with other arguments, fills row 1 with the load record instead of the
    // geometry record.
    sBerDat(20, 4, gintTblAnz);
    for (int j = 0; j < 13; ++j)
        EXPECT_EQ(gstrSerieData(1, j), gstrSonderTrag[j]);
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
}
