/*
 * Derives the version suffix from the program's minor version and reads the edition from the
 * settings records of query 0. A database error during this start-up step ends the program after a
 * message instead of returning.
 */
#include "shell/startuplogic.h"

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/vberror.h"
#include "shell/database.h"
#include "shell/globals.h"

void msubSetVersion()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
    const int minor = platform::programVersion().minor;
    if (minor < 0 || minor > 25)
        return;
    // Example: minor version 2 gives " c".
    gstrVersion = QStringLiteral(" ") + QLatin1Char(kLetters[minor]);
}

int16_t fintCallEdition()
{
    const QString title = QStringLiteral("fintCallEdition! Database error");
    try {
        msubSearchDB(0, true, 0);
        if (grsEinstellung.recordCount() == 0) {
            platform::msgBox(QString(), platform::vbCritical, title);
            platform::endProgram(1);
        }
        QString edition;
        for (const QStringList& row : grsEinstellung.rows) {
            // Every row is checked, so the last "PrgVers" row decides. A "PrgVers" row without a
            // value column raises error 3265, which the handler turns into a message and the end
            // of the program.
            if (row.value(0) == QLatin1String("PrgVers")) {
                if (row.size() < 2)
                    throw platform::VbError(3265, QStringLiteral("Item cannot be found in the collection "
                                                                 "corresponding to the requested name or ordinal."));
                edition = row.at(1);
            }
        }
        grsEinstellung.close();
        return edition == QLatin1String("CusSpeVer") ? kEditionCustomer : kEditionStandard;
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, title);
        platform::endProgram(1);
    }
}
