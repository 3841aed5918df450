// The string tables of the two builds: the same ids in both, the report texts
// of the other language mirrored between the builds, the colours and the
// report-language code, and the texts whose blanks, quotes and line breaks
// the windows and reports depend on.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "platform/resources.h"
#include "testutil.h"

using platform::Build;
using platform::stringTable;

namespace {

// Both helpers return the table by reference. The loops below take begin and end from separate
// calls, so they need each call to return the same map object.
const QMap<int, QString>& de() { return stringTable(Build::German); }
const QMap<int, QString>& en() { return stringTable(Build::English); }

// The expected texts are written as UTF-8 literals with umlauts and ®, so they are decoded as
// UTF-8 before being compared with the tables' QStrings.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Only the first character is raised, so "cassettes" becomes "Cassettes" and the rest stays as it
// is.
QString upperFirst(QString s)
{
    // A missing id reads as an empty string through value(). The guard lets such a text compare as
    // empty instead of indexing past the end.
    if (!s.isEmpty())
        s[0] = s.at(0).toUpper();
    return s;
}

TEST(StringTables, BothBuildsHoldTheSameIdsAndNoEmptyText)
{
    // These stop the test when a table did not load; otherwise two empty key lists would pass the
    // comparison below.
    ASSERT_FALSE(de().isEmpty());
    ASSERT_FALSE(en().isEmpty());
    // QMap keys come back sorted and once each, so equal lists mean both builds hold exactly the
    // same ids.
    EXPECT_EQ(de().keys(), en().keys());
    // A text that must look blank has to hold at least a space, as ids 174 and 175 do, because an
    // empty value cannot be told apart from a missing id.
    for (auto it = de().cbegin(); it != de().cend(); ++it)
        EXPECT_FALSE(it.value().isEmpty()) << "German text " << it.key();
    for (auto it = en().cbegin(); it != en().cend(); ++it)
        EXPECT_FALSE(it.value().isEmpty()) << "English text " << it.key();
}

// A duplicate id would silently replace the first text when the table loads,
// so the files themselves must list every id once, in ascending order.
TEST(StringTables, FilesListEveryIdOnceInAscendingOrder)
{
    // An entry line must start with digits followed by a tab. Any other line that is neither empty
    // nor a comment fails the ASSERT below.
    const QRegularExpression entry(QStringLiteral("^(\\d+)\\t"));
    for (const char* name : {"strings_de.txt", "strings_en.txt"}) {
        QFile f(testutil::sourceDir() + QStringLiteral("/resources/") + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        // The empty piece after the file's final line feed is skipped by the isEmpty check that
        // follows.
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QChar('\n'));
        // Starting at 0 means an id of 0 fails the ordering check, so the first id must be at
        // least 1.
        int previous = 0;
        int entries = 0;
        for (const QString& line : lines) {
            if (line.isEmpty() || line.startsWith(QChar('#')))
                continue;
            const auto m = entry.match(line);
            ASSERT_TRUE(m.hasMatch()) << name << ": " << line.toStdString();
            const int id = m.captured(1).toInt();
            // Strictly greater catches both repeats and reversals: in 5, 7, 7 the second 7 fails,
            // and in 5, 9, 8 the 8 fails.
            EXPECT_GT(id, previous) << name << ": id " << id << " out of order or repeated";
            previous = id;
            ++entries;
        }
        // The map keeps one text per id, so a duplicate id would make the count of file entries
        // larger than the loaded table. A name containing "_de" selects the German table.
        EXPECT_EQ(entries, stringTable(QString::fromLatin1(name).contains(QStringLiteral("_de"))
                                           ? Build::German
                                           : Build::English)
                               .size())
            << name;
    }
}

// Each build carries the report texts of the other language: the German
// build's "other" id holds the English build's own text and vice versa.
struct MirrorCase {
    // The id under which each build holds this text in its own language.
    int ownId;
    // The id under which each build holds the other language's copy of the own text.
    int otherId;
    const char* unit;  // appended to the other-language copy (load headings)
    bool capitalised;  // the other-language copy starts with a capital letter
};

TEST(StringTables, OtherLanguageCopiesMirrorTheOwnLanguageTexts)
{
    // Worked case {132, 155, " (N)"}: English 155 must equal German 132 plus " (N)", and a later
    // test pins English 155 as "Kraft (N)", so German 132 reads "Kraft". Likewise German 155 "Load
    // (N)" makes English 132 "Load".
    const MirrorCase cases[] = {
        // arrangement names
        {213, 105, "", false}, {214, 106, "", false}, {215, 107, "", false},
        {216, 108, "", false}, {217, 109, "", false}, {218, 110, "", false},
        // verdict parts; the English build's own "cassettes"/"rails" are lower case
        {225, 111, "", true}, {226, 112, "", true}, {227, 113, "", false},
        {228, 114, "", false}, {229, 115, "", false}, {230, 116, "", false},
        // report title and section headings
        {145, 146, "", false}, {124, 147, "", false}, {125, 148, "", false},
        {126, 149, "", false}, {127, 150, "", false}, {128, 151, "", false},
        {129, 152, "", false}, {130, 153, "", false},
        // load headings: the other-language copies carry units
        {131, 154, "", false}, {132, 155, " (N)", false}, {133, 156, " (mm)", false},
        {134, 157, " (mm)", false}, {135, 158, " (mm)", false},
        // series headings: static and dynamic swap places among the copies
        {136, 159, "", false}, {137, 160, "", false}, {138, 161, "", false},
        {139, 163, "", false}, {140, 162, "", false}, {141, 164, "", false},
        {142, 165, "", false}, {143, 166, "", false}, {144, 167, "", false},
        // footer
        {169, 172, "", false}, {170, 173, "", false}, {174, 175, "", false},
    };
    for (const auto& c : cases) {
        const QString unit = QString::fromLatin1(c.unit);
        QString enOwn = en().value(c.ownId);
        const QString deOwn = de().value(c.ownId);
        // Only the English side is raised: the German build's copy starts with a capital letter,
        // while the English build's copy of the German text is compared unchanged.
        if (c.capitalised)
            enOwn = upperFirst(enOwn);
        EXPECT_EQ(de().value(c.otherId), enOwn + unit) << "German build id " << c.otherId;
        EXPECT_EQ(en().value(c.otherId), deOwn + unit) << "English build id " << c.otherId;
        // Texts that are blank in German, such as id 174 holding a single space, may be equal in
        // both languages, so they skip the translation check.
        if (!deOwn.trimmed().isEmpty()) {
            EXPECT_NE(deOwn, en().value(c.ownId)) << "id " << c.ownId << " is not translated";
        }
    }
}

TEST(StringTables, ColoursAndReportLanguageCode)
{
    struct Colour {
        int id;
        qint64 value;
    };
    // The last value goes through qint32 so that it holds the negative number that the table
    // stores as signed decimal text.
    const Colour colours[] = {
        {700, 0xFF0000},                          // blue
        {701, 0xFFC0C0},                          // light blue
        {702, 0x0000FF},                          // red
        {703, static_cast<qint32>(0x8000000Eu)},  // system colour 14
    };
    for (const auto& c : colours) {
        for (const auto* table : {&de(), &en()}) {
            bool ok = false;
            // toInt reads base 10 here, so the tables must hold the colours as signed decimals.
            // Hexadecimal text or a value outside the int range sets ok to false.
            const qint32 v = table->value(c.id).toInt(&ok);
            EXPECT_TRUE(ok) << "colour " << c.id;
            EXPECT_EQ(v, c.value) << "colour " << c.id;
        }
    }
    // The code is compared as text, so " 0" or "00" would fail even though they parse to the same
    // number.
    EXPECT_EQ(de().value(900), QStringLiteral("0"));
    EXPECT_EQ(en().value(900), QStringLiteral("1"));
}

struct ExactCase {
    Build build;
    int id;
    const char* text;
};

TEST(StringTables, TextsWithSignificantBlanksAndQuotes)
{
    // Compared character for character: leading, trailing and doubled blanks are part of each
    // expected value. For example, German 101 has no trailing blank, while English 101 has one.
    const ExactCase cases[] = {
        {Build::German, 100, "Velquor Rollenführungen "},
        {Build::English, 100, "Velquor roller guides "},
        {Build::German, 101, "Aluminium Rollenführung"},
        {Build::English, 101, "Aluminium roller guides "},
        {Build::German, 102, "Info zu Velquor Rollenführungen "},
        {Build::English, 102, "Information on Velquor roller guides "},
        {Build::German, 236, " für Windows® 98/NT/ME/2000"},
        {Build::German, 241, "  Auswahl der Anordnung"},
        {Build::English, 241, "  Selection of guide arrangement"},
        {Build::German, 242, "Wählen Sie dieses Feld durch einen Mausklick aus, wenn Sie ein "
                             "Rollenschuhpaar auf einem Einzelschienen- paar  berechnen wollen."},
        {Build::German, 298, "   Belastungsart:"},
        {Build::English, 298, "   Load character:"},
        {Build::German, 174, " "},
        {Build::English, 175, " "},
        {Build::German, 177, " "},
        {Build::English, 178, " "},
        {Build::German, 200, "Aluminium Rollenführung\nBerechnungsprogramm"},
        {Build::English, 402, "The load changes between a positive an a corresponding\nnegative value"},
        {Build::German, 515, "Richtung"},
        {Build::English, 515, "Distance"},
        {Build::English, 155, "Kraft (N)"},
        {Build::German, 155, "Load (N)"},
    };
    for (const auto& c : cases) {
        const auto& t = stringTable(c.build);
        EXPECT_EQ(t.value(c.id), u8(c.text))
            << (c.build == Build::German ? "German" : "English") << " id " << c.id;
    }
}

// Messages and captions that the program joins from several texts.
TEST(StringTables, JoinedMessagesReadAsIntended)
{
    // The tables are const, so operator[] returns an empty string for a missing id instead of
    // inserting one. A missing piece therefore shows up as a shortened sentence.
    struct Joined {
        QString text;
        const char* expected;
    };
    // The joins add only numbers, paths or "\r". The pieces must carry their own blanks and
    // punctuation: in "der 2. Lagerreihe", id 332 ends with "der " and id 333 begins with ". ".
    const Joined cases[] = {
        {de()[100] + " 2002 c", "Velquor Rollenführungen  2002 c"},
        {de()[235] + " 2002 c/8" + de()[236], "Version 2002 c/8 für Windows® 98/NT/ME/2000"},
        {de()[225] + de()[227] + de()[228], "Kassetten- und Schienenabstand zu gering!"},
        {de()[111] + de()[113] + de()[114], "Cassettes and rails too narrow!"},
        {en()[225] + en()[228], "cassettes too narrow!"},
        {en()[226] + en()[228], "rails too narrow!"},
        {en()[111] + en()[113] + en()[114], "Kassetten- und Schienenabstand zu gering!"},
        {de()[332] + "2" + de()[333],
         "Für den Abstand der 2. Lagerreihe wurde Null eingegeben!\nBitte überprüfen Sie ihre Eingabe."},
        {en()[332] + "2" + en()[333], "For the distance 2. was insert zero!\nPlease change your input."},
        {de()[334] + "3" + de()[335] + "2" + de()[336],
         "Der Abstand der 3. Lagerreihe ist kleiner oder gleich als die der 2. !\n"
         "Bitte überprüfen Sie ihre Eingabe."},
        {en()[334] + "3" + en()[335] + "2" + en()[336],
         "The bearing distance 3 is shorter or the same as the 2!\nPlease change your input."},
        {de()[329] + de()[350] + de()[330],
         "In dem Eingabefeld: \"Serie\" wurden keine Daten eingegeben.\nBitte überprüfen Sie Ihre Eingabe!"},
        {en()[329] + en()[350] + en()[330],
         "In the input box: \"Series\" no datas were found.\nPlease change your input!"},
        {de()[304] + "C:\\YX\\" + de()[305], "Die Datei wurde als:C:\\YX\\Holvek.txt gespeichert!"},
        {de()[101] + "\r" + de()[249], "Aluminium Rollenführung\rDatenbankinformationen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, u8(c.expected));
}

// Texts the program splits into lines: line feeds from the table, backslashes
// that gfstrPutReturn turns into line breaks, and link targets without prefix.
TEST(StringTables, LineBreaksAndLinkTargets)
{
    for (const auto* t : {&de(), &en()}) {
        const QStringList msg300 = t->value(300).split(QChar('\n'));
        // Exactly two line feeds, giving three lines; the third must end with "000-000".
        ASSERT_EQ(msg300.size(), 3);
        EXPECT_TRUE(msg300.at(2).endsWith(QStringLiteral("000-000"))) << msg300.at(2).toStdString();

        const QString address = t->value(240);
        EXPECT_EQ(address.count(QChar('\\')), 4) << "five address lines";
        // A real line feed or carriage return would add breaks beyond the four backslashes
        // counted.
        EXPECT_FALSE(address.contains(QChar('\n')));
        EXPECT_FALSE(address.contains(QChar('\r')));

        const QStringList heading = t->value(250).split(QChar('\\'));
        // Exactly one backslash, giving two lines.
        ASSERT_EQ(heading.size(), 2);
        const QString second = heading.at(1);
        // Size minus trimmed size counts whitespace removed at both ends. For example, 20 leading
        // blanks and no trailing blanks give 20.
        EXPECT_EQ(second.size() - second.trimmed().size(), 20) << "second line starts with 20 blanks";

        // The text must contain an empty line, that is, two consecutive line feeds.
        EXPECT_TRUE(t->value(238).contains(QStringLiteral("\n\n")));

        for (int id : {598, 599}) {
            const QString target = t->value(id);
            EXPECT_FALSE(target.startsWith(QStringLiteral("mailto:"))) << id;
            EXPECT_FALSE(target.startsWith(QStringLiteral("http://"))) << id;
            EXPECT_FALSE(target.contains(QChar(' '))) << id;
        }
        // Only 598 is checked for an at sign, which marks it as the mail target of the pair.
        EXPECT_TRUE(t->value(598).contains(QChar('@')));
    }
    EXPECT_EQ(de().value(300).split(QChar('\n')).at(0), u8("Es ist keine genaue Zuordnung möglich,"));
    EXPECT_EQ(en().value(315), u8("Please input loads before calculating.\nPlease change the input."));
    // The German text of 315 breaks into three lines, while the English one is pinned above with a
    // single break.
    EXPECT_EQ(de().value(315).count(QChar('\n')), 2);
}

// The loader reads the tables the program uses; the lookup by id follows the build.
TEST(StringTables, LookupFollowsTheBuild)
{
    {
        // Within this block, loadResString answers from the German build. Id 314 gives German
        // text, and id 105 gives the English copy, matching mirror case {213, 105}.
        testutil::BuildGuard g(Build::German);
        EXPECT_EQ(platform::loadResString(314), u8("Abbruch der Berechnung"));
        EXPECT_EQ(platform::loadResString(105), u8("Four cassettes with two double rails"));
    }
    {
        // In the English build the same ids swap: 314 is English, and 105 holds the German
        // arrangement name.
        testutil::BuildGuard g(Build::English);
        EXPECT_EQ(platform::loadResString(314), u8("Calculation was cancelled"));
        EXPECT_EQ(platform::loadResString(105), u8("Vier Kassetten mit zwei Doppelschienen"));
    }
}

} // namespace
