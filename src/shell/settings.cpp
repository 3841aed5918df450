/*
 * Keeps the database's settings in the shared table gstrSettingTbl and answers lookups by key from
 * it. sSetField must run first: it copies every record of query 0 into rows 0..n-1. Lookups
 * compare column 0 with the key and read column 1. Until the table has been filled, lookups raise
 * Subscript out of range; their handlers show that error and return an empty or zero result. In
 * the standard edition, texts and colours come from the string table instead.
 */
#include "shell/settings.h"

#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/vberror.h"
#include "shell/database.h"
#include "shell/globals.h"

namespace {

void showError(const platform::VbError& e, const char* title)
{
    platform::msgBox(e.description(), platform::vbCritical, QString::fromLatin1(title));
}

// The settings table must have been loaded once before it can be searched.
void requireSettingsTable()
{
    if (!gstrSettingTbl.dimensioned())
        throw platform::VbError::subscriptOutOfRange();
}

} // namespace

void sSetField()
{
    try {
        msubSearchDB(0, false, 0);
        const int k = grsEinstellung.fieldCount();
        const int n = grsEinstellung.recordCount();
        // With no records the message has an empty text, and the table keeps its previous
        // contents.
        if (n == 0) {
            platform::msgBox(QString(), platform::vbCritical, QStringLiteral("sSetField!"));
            return;
        }
        gstrSettingTbl.redim(0, n - 1, 0, k - 1);
        for (int p = 1; p <= n; ++p) {
            const QStringList& rec = grsEinstellung.rows[static_cast<size_t>(p - 1)];
            // value(j) gives "" for a record shorter than the field count.
            for (int j = 0; j < k; ++j)
                gstrSettingTbl(p - 1, j) = rec.value(j);
        }
        grsEinstellung.close();
    } catch (const platform::VbError& e) {
        showError(e, "sSetField!");
    }
}

QString gfstrSettings(const QString& key, bool divide)
{
    QString result;
    try {
        requireSettingsTable();
        // All rows are scanned without an early exit, so with duplicate keys the last row's value
        // is returned.
        for (int i = gstrSettingTbl.rowLo(); i <= gstrSettingTbl.rowHi(); ++i) {
            if (gstrSettingTbl(i, 0) == key) {
                result = gstrSettingTbl(i, 1);
                if (divide) {
                    const int16_t whole = platform::cIntText(result);
                    // Example: "125" becomes 12.5, written in the regional number format.
                    result = platform::strDbl(static_cast<double>(whole) / 10.0);
                }
            }
        }
    } catch (const platform::VbError& e) {
        showError(e, "gfstrSettings!");
    }
    return result;
}

QString gfstrSetText(int16_t edition, int16_t id)
{
    QString result;
    try {
        if (edition == kEditionCustomer) {
            requireSettingsTable();
            const QString key = QString::number(id);
            for (int i = gstrSettingTbl.rowLo(); i <= gstrSettingTbl.rowHi(); ++i) {
                if (gstrSettingTbl(i, 0) == key) {
                    const QString& value = gstrSettingTbl(i, 1);
                    // A single "_" in the table stands for an empty text.
                    result = value == QLatin1String("_") ? QString() : value;
                }
            }
        } else {
            result = platform::loadResString(id);
        }
    } catch (const platform::VbError& e) {
        showError(e, "gfstrSetText!");
    }
    return result;
}

int32_t gflngSetColor(int16_t edition, int16_t id)
{
    int32_t result = 0;
    try {
        if (edition == kEditionCustomer) {
            requireSettingsTable();
            const QString key = QString::number(id);
            for (int i = gstrSettingTbl.rowLo(); i <= gstrSettingTbl.rowHi(); ++i) {
                if (gstrSettingTbl(i, 0) == key)
                    result = platform::cLng(platform::cDbl(gstrSettingTbl(i, 1)));
            }
        } else {
            result = platform::cLng(platform::cDbl(platform::loadResString(id)));
        }
    } catch (const platform::VbError& e) {
        showError(e, "gflngSetColor!");
    }
    return result;
}

QString gfstrPutReturn(const QString& text)
{
    QString result = text;
    // Example: a\b becomes a, a carriage return, and b.
    result.replace(QLatin1Char('\\'), QLatin1Char('\r'));
    return result;
}
