/*
 * Puts every shared variable in globals.h back to its value at program start, so a test starts
 * without anything earlier screens wrote.
 */
#include "shell/globals.h"

void resetGlobals()
{
    gintEdition = 0;
    gstrVersion.clear();
    gstrSettingTbl.clear();
    gintTblAnz = 0;
    gstrTblNam = {};
    gstrSQL.clear();
    grsEinstellung = {};
    grsSerie = {};
    grsKontakt = {};
    gstrSerieData.clear();
    gintSonder = 0;
    gstrSonderGeo.clear();
    gstrSonderTrag.clear();
    // One empty entry, not an empty list: an upper bound of 0 is how the screen marks that nothing
    // is saved.
    gstrSonderEingabe = QStringList{QString()};
    gstrResults.clear();
    gintResultSet.clear();
    gsngDistM = gsngDistN = gsngSiko = 0.0f;
    gstrForces.clear();
    gstrArrangement = {};
    gstrEvaluation.clear();
    gstrKunde = {};
}
