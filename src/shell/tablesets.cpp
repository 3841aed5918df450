/*
 * Collects the number and the names of series table sets for the selected groups from the settings
 * and stores them in gintTblAnz and gstrTblNam. All values are built in locals first. They are
 * written to the globals only after every check has passed, so an error message leaves the
 * previous values in place.
 */
#include "shell/tablesets.h"

#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/settings.h"

#include <array>

void sSetTblAnzBez(bool yx, bool yw, bool so)
{
    try {
        struct Group {
            bool selected;
            const char* code;
        };
        const Group groups[] = {{yx, "YX"}, {yw, "YW"}, {so, "So"}};
        int total = 0;
        std::array<QString, 3> names;
        for (const Group& g : groups) {
            if (!g.selected)
                continue;
            const QString code = QString::fromLatin1(g.code);
            // The count comes from the settings key made of the group code and "TblAnz", e.g.
            // "YXTblAnz".
            const int16_t count = platform::cIntText(gfstrSettings(code + QStringLiteral("TblAnz"), false));
            if (count < 0)
                throw platform::VbError(5, QStringLiteral("The database setting %1TblAnz gives a negative number "
                                                          "of series table sets (%2).")
                                               .arg(code)
                                               .arg(count));
            if (count != 0) {
                // Names are appended per role. With YX and So selected, role 0 gets the YXTblNam0
                // text followed by the SoTblNam0 text; a group with a count of 0 adds no names.
                for (int role = 0; role < 3; ++role)
                    names[static_cast<size_t>(role)] +=
                        gfstrSettings(code + QStringLiteral("TblNam") + QString::number(role), false);
            }
            total += count;
        }
        // Set numbers from 20 on are query numbers of their own; the special
        // series takes the number after the last table set.
        if (total > kMaxTableSets)
            throw platform::VbError(6, QStringLiteral("The database settings name more than %1 series table sets "
                                                      "(%2); the series tables were not changed.")
                                           .arg(kMaxTableSets)
                                           .arg(total));
        // Reached only if the total is 18 or less. YX with 10 and YW with 9 give 19, so nothing is
        // stored.
        gintTblAnz = static_cast<int16_t>(total);
        gstrTblNam = names;
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSetTblAnzBez!"));
    }
}
