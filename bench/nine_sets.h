#pragma once
// The benchmarks' product database of nine table sets S1..S9 with all six
// sizes each, and a results table with one row per size as an arrangement
// calculation leaves it.
#include <QString>

#include <vector>

#include "evaluation/evalcalc.h"

namespace bench {

// Writes DBYX.db into folder; false when the database could not be made.
bool makeNineSetDatabase(const QString& folder);

// Writes DBYX.db into folder from an SQL script; false on any failure.
bool writeDatabase(const QString& folder, const QString& sql);

// The shared state of nine table sets and their 54 results, and the size
// boxes with all 54 ticked.
std::vector<evaluation::SizeBox> prepareNineSets(const QString& folder);

// Six loads in the load table, as an arrangement screen leaves them.
void fillLoads();

// The nine table sets evaluated in all 54 sizes (the database written into
// folder), with the arrangement's names and six loads, as a report needs them.
// Returns an error text, empty when all went well.
QString prepareEvaluatedNineSets(const QString& folder);

} // namespace bench
