#include "shell/database.h"

#include "platform/messagebox.h"
#include "platform/forms.h"
#include "platform/regional.h"
#include "platform/shell.h"
#include "platform/vberror.h"
#include "shell/globals.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QString kDbErrorTitle = QStringLiteral("msubSearchDB! Database error");

std::function<void()> g_busyHook;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// A database error ends the program after telling the user what went wrong.
[[noreturn]] void databaseError(const QString& text)
{
    platform::msgBox(text, platform::vbCritical, kDbErrorTitle);
    platform::endProgram(1);
}

QString sqliteMessage(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// cstr(value): the value as the regional settings write it. Whole numbers
// without decimals, fractions with the regional decimal separator, text as it
// stands; a missing value (NULL) is an error, as converting Null to text is.
void cstrFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1) {
        sqlite3_result_error(ctx, "Wrong number of arguments", -1);
        return;
    }
    sqlite3_value* v = argv[0];
    try {
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            sqlite3_result_error(ctx, "Invalid use of Null", -1);
            return;
        case SQLITE_INTEGER: {
            const QByteArray t = QByteArray::number(static_cast<qlonglong>(sqlite3_value_int64(v)));
            sqlite3_result_text(ctx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            return;
        }
        case SQLITE_FLOAT: {
            const QByteArray t = platform::strDbl(sqlite3_value_double(v)).toUtf8();
            sqlite3_result_text(ctx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            return;
        }
        default: {
            // Text (and anything stored as bytes) comes back unchanged.
            const unsigned char* t = sqlite3_value_text(v);
            sqlite3_result_text(ctx, reinterpret_cast<const char*>(t), sqlite3_value_bytes(v),
                                SQLITE_TRANSIENT);
            return;
        }
        }
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// True when the query number addresses a series table set (its names come
// from the settings).
bool isTableSetQuery(int16_t query)
{
    return (query >= 1 && query <= gintTblAnz) || query == 20;
}

// Prepared statements of the current connection by SQL text: parsing the
// SQL costs more than running it. Cleared whenever the connection changes.
std::map<QByteArray, StmtHandle>& statementCache()
{
    static std::map<QByteArray, StmtHandle> cache;
    return cache;
}

// A statement ready to run; it is reset when the guard goes, so no read
// transaction stays open between queries.
class Statement {
public:
    Statement(sqlite3* db, const QByteArray& sql)
    {
        auto& cache = statementCache();
        auto it = cache.find(sql);
        if (it == cache.end()) {
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()),
                    SQLITE_PREPARE_PERSISTENT, &raw, nullptr)
                != SQLITE_OK)
                databaseError(sqliteMessage(db));
            if (!raw)
                databaseError(QStringLiteral("The query is empty."));
            it = cache.emplace(sql, StmtHandle(raw)).first;
        }
        m_st = it->second.get();
    }
    ~Statement()
    {
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_st; }

private:
    sqlite3_stmt* m_st = nullptr;
};

bool tableExists(sqlite3* db, const QString& name)
{
    Statement st(db, QByteArrayLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    const QByteArray n = name.toUtf8();
    sqlite3_bind_text(st.get(), 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        databaseError(sqliteMessage(db));
    return false;
}

// Table names from the settings go into the SQL text only when they are
// plain identifiers naming a table of the database.
void checkTableSet(sqlite3* db, int set)
{
    const std::array<QString, 3> names = tableSetNames(set);
    for (const QString& name : names) {
        if (name.isEmpty())
            databaseError(QStringLiteral("The database settings give no table name for series table set %1.")
                              .arg(set));
        if (!isPlainIdentifier(name))
            databaseError(QStringLiteral("The table name \"%1\" of series table set %2 in the database "
                                         "settings is not a valid table name.")
                              .arg(name)
                              .arg(set));
        if (!tableExists(db, name))
            databaseError(QStringLiteral("The table \"%1\" of series table set %2 named in the database "
                                         "settings does not exist in the product database.")
                              .arg(name)
                              .arg(set));
    }
}

// Text columns sort as the database's regional sort order has them: letter
// case ignored, umlauts beside their base letters. The SQL sorts by the
// converted column (its alias), for which the engine compares bytes only, so
// the fetched rows of the queries sorted by a text column are put in that
// order here (stable: equal keys keep the engine's order).
void sortByText(Recordset& rs, int column)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rs.rows.begin(), rs.rows.end(), [&](const QStringList& a, const QStringList& b) {
        return collator.compare(a.value(column), b.value(column)) < 0;
    });
}

Recordset* recordsetFor(int16_t query)
{
    if (query == 0)
        return &grsEinstellung;
    if ((query >= 1 && query <= gintTblAnz) || query == 20 || query == 23)
        return &grsSerie;
    if (query == 21 || query == 22)
        return &grsKontakt;
    return nullptr;
}

Recordset runQuery(sqlite3* db, const QString& sql)
{
    Statement st(db, sql.toUtf8());
    Recordset rs;
    const int cols = sqlite3_column_count(st.get());
    for (int j = 0; j < cols; ++j)
        rs.fieldNames << QString::fromUtf8(sqlite3_column_name(st.get(), j));
    for (;;) {
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            databaseError(sqliteMessage(db));
        QStringList row;
        row.reserve(cols);
        for (int j = 0; j < cols; ++j) {
            const unsigned char* t = sqlite3_column_text(st.get(), j);
            const int n = sqlite3_column_bytes(st.get(), j);
            row << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t), n) : QString());
        }
        rs.rows.push_back(std::move(row));
    }
    rs.open = true;
    return rs;
}

} // namespace

QString databasePath()
{
    // The separator is always added, also after a folder that ends in one.
    return platform::programFolder() + QStringLiteral("/DBYX.db");
}

bool isPlainIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (i > 0 && digit)))
            return false;
    }
    return true;
}

QString tableNameAt(const QString& list, int n)
{
    if (n < 1)
        return QString();
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i) == QLatin1Char('/')) {
            if (++count == n)
                return list.mid(start, i - start);
            start = i + 1;
        }
    }
    return QString();
}

std::array<QString, 3> tableSetNames(int n)
{
    return {tableNameAt(gstrTblNam[0], n), tableNameAt(gstrTblNam[1], n), tableNameAt(gstrTblNam[2], n)};
}

void setBusyWindowHook(std::function<void()> showBusyModal) { g_busyHook = std::move(showBusyModal); }

void runBusyWindowHook()
{
    if (g_busyHook)
        g_busyHook();
}

void conStrSQL(int16_t query, int16_t sub)
{
    try {
        static const char* const kTables[] = {"Einstellung", "Vertreter", "Info", "YXSonder", "YTSonder", "YUSonder"};
        const int n = query == 20 ? sub : query;
        std::array<QString, 3> names;
        if (n != 0 && n != 23)
            names = tableSetNames(n);
        const QString from = QStringLiteral(" FROM ") + names[0] + QStringLiteral(" a, ") + names[1]
            + QStringLiteral(" b, ") + names[2]
            + QStringLiteral(" c Where a.Gr = b.Gr AND a.Gr = c.Gr ORDER BY a.Gr");

        if (query == 0) {
            gstrSQL = QStringLiteral("SELECT cstr(Beschr) as Beschr, cstr(Wert) as Wert FROM ")
                + QLatin1String(kTables[0]) + QStringLiteral(" ORDER BY Beschr");
        } else if (query >= 1 && query <= gintTblAnz) {
            gstrSQL = QStringLiteral(
                          "SELECT cstr(a.Serie) as Serie, cstr(a.Gr) as Gr, cstr(a.a1) as a1, cstr(a.a2) as a2, "
                          "cstr(b.b1) as b1, cstr(c.b2) as b2, cstr(b.h1) as h1, cstr(c.h2) as h2, "
                          "cstr(a.AnzR) as AnzR, cstr(b.Serie) as YT, cstr(c.Serie) as YU, cstr(b.B) as B, "
                          "cstr(c.B) as bI")
                + from;
        } else if (query == 20) {
            gstrSQL = QStringLiteral(
                          "SELECT cstr(a.Serie) as Serie, cstr(a.Gr) as Gr, cstr(a.C) as C, cstr(a.Co) as Co, "
                          "cstr(a.Ls) as Ls, cstr(a.D) as D, cstr(a.TypR) as TypR, cstr(b.Serie) as YT, "
                          "cstr(b.Best) as YTBest, cstr(b.KBs) as KBs, cstr(c.Serie) as YU, "
                          "cstr(c.Best) as YUBest, cstr(c.KB1) as KB1")
                + from;
        } else if (query == 21) {
            gstrSQL = QStringLiteral(
                          "SELECT cstr(Name) as Name, cstr(Street) as Street, cstr(Town) as Town, "
                          "cstr(Telefon) as Telefon, cstr(Telefax) as Telefax, cstr(EMail) as EMail FROM ")
                + QLatin1String(kTables[1]) + QStringLiteral(" ORDER BY Town");
        } else if (query == 22) {
            gstrSQL = QStringLiteral("SELECT cstr(Name) as Name, cstr(Version) as Version, cstr(Author) as Author, "
                                     "cstr(Telefon) as Telefon, cstr(EMail) as EMail FROM ")
                + QLatin1String(kTables[2]);
        } else if (query == 23) {
            gstrSQL = QStringLiteral(
                          "SELECT cstr(a.Serie) as Serie, cstr(a.Gr) as Gr, cstr(b.Best) as YTBest, "
                          "cstr(c.Best) as YUBest, cstr(a.C) as C, cstr(a.Co) as Co, cstr(a.D) as D, "
                          "cstr(a.a1) as a1, cstr(a.a2) as a2, cstr(b.b1) as b1, cstr(c.b2) as b2, "
                          "cstr(b.B) as MoK, cstr(c.B) as MoR, cstr(b.h1) as h1, cstr(c.h2) as h2, "
                          "cstr(a.Ls) as Ls, cstr(b.KBs) as KBs, cstr(b.Kh9) as Kh9, cstr(b.KBF) as KBF, "
                          "cstr(b.Kh3) as Kh3, cstr(c.KB1) as KB1, cstr(c.Kh1) as Kh1, cstr(c.KBE) as KBE, "
                          "cstr(c.Kh3) as KhD, cstr(a.AnzR) as AnzR, cstr(a.TypR) as TypR FROM ")
                + QLatin1String(kTables[3]) + QStringLiteral(" a, ") + QLatin1String(kTables[4])
                + QStringLiteral(" b, ") + QLatin1String(kTables[5])
                + QStringLiteral(" c Where a.IDNr = b.IDNr AND a.IDNr = c.IDNr ORDER BY a.Gr, a.Serie");
        } else {
            platform::msgBox(QStringLiteral("Error Tabelname %1 ?").arg(query), platform::vbOKOnly);
        }
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("conStrSQL!"));
    }
}

namespace {

// The read-only connection to the product database. Opening a connection
// parses the whole schema, which costs more than the queries themselves, so
// the connection is kept while the file stays the same one (same path, same
// file identity, size and modification time); any change opens a new one.
//
// Nothing is ever written beside the database. A database in rollback-journal
// mode is read with the engine's shared locks, which write nothing, so that a
// program changing it meanwhile is waited for. A database in write-ahead-log
// mode would make the engine create "DBYX.db-shm" and "DBYX.db-wal" beside it
// (and fail in a read-only folder); it is opened as immutable instead, read
// from the database file alone. Changes another program has made in that
// mode and not yet put into the database file stand in "DBYX.db-wal": the
// file alone would give the old values, so the database is not read while
// that file holds anything.
struct CachedConnection {
    QString path;
    struct stat identity {};
    DbHandle db;
};

CachedConnection& cachedConnection()
{
    static CachedConnection cache;
    return cache;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// True when the file's header marks a database in write-ahead-log mode (its
// write or read format version, bytes 18 and 19, is 2).
bool isWalDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && (header.at(18) == 2 || header.at(19) == 2);
}

// The database file as an SQLite URI, read-only (and immutable): "file://"
// and the absolute path with every byte but letters, digits, "-._~" and "/"
// percent-encoded, so that "%", "?", "#" and blanks in folder names stay part
// of the name.
QByteArray databaseUri(const QString& path, bool immutable)
{
    const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    QByteArray uri = QByteArrayLiteral("file://") + QFile::encodeName(absolute).toPercentEncoding("/")
        + QByteArrayLiteral("?mode=ro");
    if (immutable)
        uri += QByteArrayLiteral("&immutable=1");
    return uri;
}

void refuseWaitingChanges(const QString& path)
{
    const QString log = path + QStringLiteral("-wal");
    struct stat st {};
    if (::stat(QFile::encodeName(log).constData(), &st) == 0 && st.st_size > 0)
        databaseError(QStringLiteral("Changes to the product database are waiting in %1 and are not in the "
                                     "database file yet. Close the program that is changing the database, "
                                     "then start again.")
                          .arg(log));
}

sqlite3* connection(const QString& path)
{
    CachedConnection& cache = cachedConnection();
    const QByteArray file = QFile::encodeName(path);
    struct stat now {};
    const bool exists = ::stat(file.constData(), &now) == 0;
    refuseWaitingChanges(path);
    if (exists && cache.db && cache.path == path && sameFile(cache.identity, now))
        return cache.db.get();
    statementCache().clear();
    cache.db.reset();

    // Read-only; a missing file is not created.
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(databaseUri(path, isWalDatabase(path)).constData(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK)
        databaseError(QStringLiteral("%1: %2").arg(sqliteMessage(raw), path));
    sqlite3_busy_timeout(db.get(), 1000);
    if (sqlite3_create_function_v2(db.get(), "cstr", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   &cstrFunction, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        databaseError(sqliteMessage(db.get()));
    cache.path = path;
    cache.identity = now;
    cache.db = std::move(db);
    return cache.db.get();
}

} // namespace

void msubSearchDB(int16_t query, bool busy, int16_t sub)
{
    try {
        conStrSQL(query, sub);
        if (busy)
            runBusyWindowHook();

        sqlite3* db = connection(databasePath());

        Recordset* target = recordsetFor(query);
        if (!target) {
            platform::msgBox(QStringLiteral("Error Question:%1 ?").arg(query), platform::vbOKOnly);
            return;
        }
        if (isTableSetQuery(query))
            checkTableSet(db, query == 20 ? sub : query);

        Recordset rs = runQuery(db, gstrSQL);
        if (query == 0)
            sortByText(rs, 0);
        else if (query == 21)
            sortByText(rs, static_cast<int>(rs.fieldNames.indexOf(QStringLiteral("Town"))));
        *target = std::move(rs);
    } catch (const platform::VbError& e) {
        databaseError(e.description());
    } catch (const std::bad_alloc&) {
        databaseError(QStringLiteral("Out of memory"));
    }
}

void sBerDat(int16_t query, int16_t sub, int16_t tblAnz)
{
    try {
        if (query <= tblAnz || (query == 20 && sub <= tblAnz)) {
            msubSearchDB(query, false, sub);
            const int k = grsSerie.fieldCount();
            const int r = grsSerie.recordCount();
            if (r == 0) {
                // No rows: the message, and no rows of an earlier set left behind.
                gstrSerieData.redim(1, 0, 0, k - 1);
                platform::msgBox(QString(), platform::vbCritical, QStringLiteral("sBerDat!"));
                return;
            }
            gstrSerieData.redim(1, r, 0, k - 1);
            for (int p = 1; p <= r; ++p) {
                const QStringList& rec = grsSerie.rows[static_cast<size_t>(p - 1)];
                for (int j = 0; j < k; ++j)
                    gstrSerieData(p, j) = rec.value(j);
            }
            return;
        }
        // The special series, held in memory. A record that was never filled
        // stands for its 13 empty fields.
        const QStringList& record = query == 20 ? gstrSonderTrag : gstrSonderGeo;
        const int fields = record.isEmpty() ? (query == 20 ? int{Bear::Count} : int{Geo::Count})
                                            : static_cast<int>(record.size());
        gstrSerieData.redim(1, 1, 0, fields - 1);
        for (int j = 0; j < fields; ++j)
            gstrSerieData(1, j) = record.value(j);
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sBerDat!"));
    }
}
