#pragma once
// The program-wide shared state. One screen writes a table, later screens read
// it; each variable says who writes it.
#include "shell/strtable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// A read-only recordset of one query: field names and every value as text,
// fetched in full when the query runs (a client-side cursor).
struct Recordset {
    bool open = false;
    QStringList fieldNames;
    std::vector<QStringList> rows;

    int fieldCount() const { return static_cast<int>(fieldNames.size()); }
    int recordCount() const { return static_cast<int>(rows.size()); }
    void close() { open = false; rows.clear(); fieldNames.clear(); }
};

// Editions of the program.
constexpr int16_t kEditionStandard = 1;
constexpr int16_t kEditionCustomer = 3;

// Field positions of a GeometryRecord (one size of a series for the load calculation).
namespace Geo {
enum : int { Serie = 0, Gr, a1, a2, b1, b2, h1, h2, AnzR, YT, YU, B, bI, Count };
}
// Field positions of a BearingRecord (one size of a series for the evaluation).
namespace Bear {
enum : int { Serie = 0, Gr, C, Co, Ls, D, TypR, YT, YTBest, KBs, YU, YUBest, KB1, Count };
}

// Program edition: 1 standard, 3 customer; written by every load of the start screen.
inline int16_t gintEdition = 0;
// " a" to " z": the minor version as a letter; built once at start.
inline QString gstrVersion;
// The settings table (key, value), rows 0..n-1 in key order; replaced at every start-screen load.
inline StrTable gstrSettingTbl;

// Table sets of the chosen arrangement: their count and, per role (0 series,
// 1 double rail, 2 single rail), the list of table names each ended by "/".
inline int16_t gintTblAnz = 0;
inline std::array<QString, 3> gstrTblNam;

// Last SQL text built and the three shared recordsets.
inline QString gstrSQL;
inline Recordset grsEinstellung;
inline Recordset grsSerie;
inline Recordset grsKontakt;

// Rows of the last series query (1..r, 0..k-1), or the one row of the special series.
inline StrTable gstrSerieData;

// The special series of this run: flag, GeometryRecord (0..12), BearingRecord
// (0..12) and the saved inputs of its screen (upper bound 0 = nothing saved).
inline int16_t gintSonder = 0;
inline QStringList gstrSonderGeo;
inline QStringList gstrSonderTrag;
inline QStringList gstrSonderEingabe;

// LoadResult rows (1..N, 0..3): series, size, load in N as Single text, rail series.
inline StrTable gstrResults;
// The table set (1..) of each row of gstrResults, in the same order, written
// with it: a set without sizes has no rows, and the evaluation still ties its
// matrix row k to set k + 1. Empty when the results came from elsewhere.
inline std::vector<int16_t> gintResultSet;

// Distances of the arrangement in whole mm (m along the rails, n across), 0 where none.
inline float gsngDistM = 0.0f;
inline float gsngDistN = 0.0f;
// Required static safety.
inline float gsngSiko = 0.0f;

// The load table formatted for reports (0..r-1, 0..4), written when going on to the evaluation.
inline StrTable gstrForces;
// Name of the arrangement: [0] in the build's language, [1] in the other report language.
inline std::array<QString, 2> gstrArrangement;
// EvaluationRow rows (1..n, 0..9), written by the evaluation calculation.
inline StrTable gstrEvaluation;
// Six contact lines for report headers.
inline std::array<QString, 6> gstrKunde;

// Resets every shared variable to its state at program start (tests).
void resetGlobals();
