#pragma once
// Access to the product database by query number. The database is the SQLite
// file "DBYX.db" in the program folder, opened read-only for every query; each
// value arrives as text in the regional number format (the SQL function cstr).
//
// Query numbers: 0 settings; 1..gintTblAnz geometry rows of table set n;
// 20 bearing rows of table set `sub`; 21 representatives; 22 database
// information; 23 stored special series.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// Builds the SQL text of a query into gstrSQL (unknown numbers: a message, gstrSQL unchanged).
void conStrSQL(int16_t query, int16_t sub);

// Runs a query and leaves its rows in grsEinstellung, grsSerie or grsKontakt.
// With `busy` the busy window runs first. A database error shows
// "msubSearchDB! Database error" with the error text and ends the program.
void msubSearchDB(int16_t query, bool busy, int16_t sub);

// Fills gstrSerieData with the rows of a series query, or with the special
// series held in memory for a set number beyond the table-set count.
void sBerDat(int16_t query, int16_t sub, int16_t tblAnz);

// The name of the n-th entry of a "/"-ended name list ("" when there is none).
QString tableNameAt(const QString& list, int n);

// The three table names (roles a, b, c) of table set n, taken from gstrTblNam.
std::array<QString, 3> tableSetNames(int n);

// Full path of the product database file.
QString databasePath();

// True for a plain SQL identifier: a letter or "_" followed by letters, digits or "_".
bool isPlainIdentifier(const QString& name);

// The busy window shown before a query with the busy flag; installed by the
// shell's windows (nothing happens while none is installed, as in tests).
void setBusyWindowHook(std::function<void()> showBusyModal);
void runBusyWindowHook();
