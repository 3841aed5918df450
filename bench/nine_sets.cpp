/*
 * Builds a throwaway SQLite product database of nine table sets and fills the program's globals so
 * that they look as an arrangement calculation leaves them. makeNineSetDatabase writes the tables
 * through writeDatabase, and prepareNineSets sets the program folder, the table names and a 54-row
 * results table, then returns the size boxes. prepareEvaluatedNineSets chains these steps in
 * order: database first, then the shared state, then one evaluation, then the arrangement names
 * and the loads that a report reads.
 */
#include "nine_sets.h"

#include <QDir>

#include <sqlite3.h>

#include "platform/regional.h"
#include "platform/shell.h"
#include "shell/globals.h"

namespace bench {

// A product database of nine table sets S1..S9 with all six sizes each, keyed
// on the size like the product database.
bool makeNineSetDatabase(const QString& folder)
{
    // BEGIN and COMMIT make the whole script a single transaction.
    QString sql = QStringLiteral("BEGIN;");
    // Each set s gets three tables, S<s>_S, S<s>_T and S<s>_U, all keyed on the size Gr.
    for (int s = 1; s <= 9; ++s) {
        sql += QStringLiteral(
            "CREATE TABLE S%1_S (Serie TEXT, Gr INTEGER PRIMARY KEY, C INTEGER, Co INTEGER, Ls NUMERIC, D NUMERIC, TypR TEXT);"
            "CREATE TABLE S%1_T (Serie TEXT, Gr INTEGER PRIMARY KEY, Best TEXT, KBs NUMERIC);"
            "CREATE TABLE S%1_U (Serie TEXT, Gr INTEGER PRIMARY KEY, Best TEXT, KB1 NUMERIC);")
                   .arg(s);
        for (int g : evaluation::kSizes) {
            // QString::arg fills every %1 with s, so set 3 gets the name X3, the same name that
            // prepareNineSets writes into the results. A size g gives C = 1100·g and Co = 1900·g;
            // odd sets are of type "N" and even ones of type "K".
            sql += QStringLiteral("INSERT INTO S%1_S VALUES ('X%1', %2, %3, %4, 62.5, 6, '%5');")
                       .arg(s)
                       .arg(g)
                       .arg(g * 1100)
                       .arg(g * 1900)
                       .arg(s % 2 ? "N" : "K");
            // The Best texts T-s-g and U-s-g are one row per size in each of the two tables.
            sql += QStringLiteral("INSERT INTO S%1_T VALUES ('T%1-%2', %2, 'T-%1-%2', 40);").arg(s).arg(g);
            sql += QStringLiteral("INSERT INTO S%1_U VALUES ('U%1-%2', %2, 'U-%1-%2', 50);").arg(s).arg(g);
        }
    }
    sql += QStringLiteral("COMMIT;");
    // If DBYX.db already holds these tables, CREATE TABLE fails and the result is false, so the
    // folder should be a fresh one.
    return writeDatabase(folder, sql);
}

bool writeDatabase(const QString& folder, const QString& sql)
{
    sqlite3* db = nullptr;
    const QByteArray path = QDir(folder).filePath(QStringLiteral("DBYX.db")).toLocal8Bit();
    // sqlite3_open can leave a handle even when it fails, so the handle is closed on this path
    // too.
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // sqlite3_exec runs the statements one after another and stops at the first error.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

// Nine table sets, a results table with one row per size (loads as an
// arrangement calculation leaves them), and all 54 boxes ticked.
std::vector<evaluation::SizeBox> prepareNineSets(const QString& folder)
{
    platform::setProgramFolder(folder);
    // The nine sets and no special case, as the database above provides them.
    gintTblAnz = 9;
    gintSonder = 0;
    QString a, b, c;
    for (int s = 1; s <= 9; ++s) {
        // The names form slash-ended lists such as "S1_S/S2_S/…/S9_S/", one list per table group.
        a += QStringLiteral("S%1_S/").arg(s);
        b += QStringLiteral("S%1_T/").arg(s);
        c += QStringLiteral("S%1_U/").arg(s);
    }
    gstrTblNam = {a, b, c};
    // Results rows 1..54 (nine sets times six sizes) with columns 0..3.
    gstrResults.redim(1, 54, 0, 3);
    int r = 1;
    for (int s = 1; s <= 9; ++s) {
        for (int g : evaluation::kSizes) {
            gstrResults(r, 0) = QStringLiteral("X%1").arg(s);
            gstrResults(r, 1) = QString::number(g);
            // Column 2 is 97.3·g, written as text by strSng.
            gstrResults(r, 2) = platform::strSng(static_cast<float>(g * 97.3));
            // Sets 3, 6 and 9 name a U entry and the others a T entry; r moves to the next row
            // only after the last column is written.
            gstrResults(r++, 3) = (s % 3 ? QStringLiteral("T%1-%2") : QStringLiteral("U%1-%2")).arg(s).arg(g);
        }
    }
    gsngSiko = 2.0f;
    gsngDistM = 60.0f;
    gsngDistN = 45.0f;
    const evaluation::SizeMatrix m = evaluation::buildSizeMatrix();
    std::vector<evaluation::SizeBox> boxes;
    for (const QString& tag : m.tags)
        boxes.push_back({tag, tag == QLatin1String("-1") ? 0 : 1});
    return boxes;
}

void fillLoads()
{
    // Rows 0..5 with columns 0..4; all six rows are the same load, written as screen texts with
    // their units.
    gstrForces.redim(0, 5, 0, 4);
    for (int r = 0; r <= 5; ++r) {
        gstrForces(r, 0) = QStringLiteral("Z +");
        gstrForces(r, 1) = QStringLiteral("1,500 N");
        gstrForces(r, 2) = QStringLiteral("10 mm");
        gstrForces(r, 3) = QStringLiteral("-20 mm");
        gstrForces(r, 4) = QStringLiteral("0 mm");
    }
}

QString prepareEvaluatedNineSets(const QString& folder)
{
    if (!makeNineSetDatabase(folder))
        return QStringLiteral("database");
    // The evaluation runs on the freshly written database; its results stay in the globals for the
    // caller.
    if (!evaluation::calculateEvaluation(prepareNineSets(folder)).ok)
        return QStringLiteral("calculation failed");
    // The edition and the arrangement's pair of names, which the report and printout code reads.
    gintEdition = 1;
    gstrArrangement = {QStringLiteral("Four cassettes with two double rails"),
        QStringLiteral("Vier Kassetten mit zwei Doppelschienen")};
    fillLoads();
    return {};
}

} // namespace bench
