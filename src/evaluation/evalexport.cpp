/*
 * Turns the shared tables into one report text and writes it to a file. sSave reads the settings,
 * the load table gstrForces and the result table gstrEvaluation, so it reflects the last complete
 * calculation. writeExportFile hands that text to platform::writeExportFile with the default path
 * and an error message. It then reports where a file went when it had the default name.
 */
#include "evaluation/evalexport.h"


#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "shell/settings.h"

namespace evaluation {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab = QLatin1Char('\t');

// The headings are joined with a TAB only between texts, so unlike a table line a heading line has
// no trailing TAB.
QString joinTexts(std::initializer_list<int> ids)
{
    QStringList parts;
    for (int id : ids)
        parts << platform::loadResString(id);
    return parts.join(kTab);
}

// Lines of a table, each field followed by a TAB, fields lo..hi of every row.
void appendTableLines(QString& out, const StrTable& table, int lastField)
{
    // A table without rows adds no line at all, not even an empty one.
    if (table.rowCount() == 0)
        return;
    for (int r = table.rowLo(); r <= table.rowHi(); ++r) {
        QString line;
        // Fields run from the table's own lower column bound up to lastField, each followed by a
        // TAB, so every line ends in TAB CR LF; with colLo 0 and lastField 8 a row gives nine
        // fields.
        for (int f = table.colLo(); f <= lastField; ++f)
            line += table(r, f) + kTab;
        out += line + kCrLf;
    }
}
} // namespace

void sSave(QString& strSaveData, const QDate& date)
{
    strSaveData.clear();
    auto line = [&strSaveData](const QString& text) { strSaveData += text + kCrLf; };
    try {
        using platform::loadResString;
        line(platform::shortDate(date));
        line(gfstrSetText(gintEdition, 117));
        line(loadResString(123));
        // Edition texts 118 to 122 give the five lines of the address block.
        for (int16_t id = 118; id <= 122; ++id)
            line(gfstrSetText(gintEdition, id));
        line(loadResString(124) + kTab + gstrArrangement[0]);
        line(loadResString(125) + kTab + platform::strSng(gsngSiko));
        line(loadResString(126) + kTab + platform::strSng(gsngDistM) + QStringLiteral(" mm"));
        line(loadResString(127) + kTab + platform::strSng(gsngDistN) + QStringLiteral(" mm"));
        line(loadResString(128));
        line(joinTexts({131, 132, 133, 134, 135}));
        // The five load headings 131..135 stand above gstrForces, which is written with all its
        // columns up to colHi.
        appendTableLines(strSaveData, gstrForces, gstrForces.colHi());
        line(loadResString(130));
        // The nine headings 136..144 match the result fields 0..8 written below them.
        line(joinTexts({136, 137, 138, 139, 140, 141, 142, 143, 144}));
        // The verdict in the other report language (field 9) is not written.
        appendTableLines(strSaveData, gstrEvaluation, 8);
    } catch (const platform::VbError& e) {
        platform::msgBox(e.description(), platform::vbCritical, QStringLiteral("sSave!"));
    }
}

QString defaultExportPath() { return platform::programFolder() + QStringLiteral("/Holvek.txt"); }

SaveOutcome writeExportFile(const QString& text, const std::optional<QString>& fileName,
    const std::function<void()>& afterWrite)
{
    const platform::ExportFile target{defaultExportPath(), [](const QString& message) {
        platform::msgBox(message, platform::vbCritical, QStringLiteral("MenüSpeichern_Click!"));
    }};
    const SaveOutcome outcome = platform::writeExportFile(text + kCrLf, fileName, target);
    // A cancelled or failed write returns at once, so afterWrite and the notice only follow a
    // written file.
    if (outcome != SaveOutcome::Written && outcome != SaveOutcome::WrittenDefault)
        return outcome;
    if (afterWrite)
        afterWrite();
    if (outcome == SaveOutcome::WrittenDefault) {
        const QString folder = platform::programFolder();
        // The notice reads text 304, the program folder, a slash and text 305, under the title
        // text 306.
        platform::msgBox(platform::loadResString(304) + folder + QLatin1Char('/') + platform::loadResString(305),
            platform::vbExclamation, platform::loadResString(306));
    }
    return outcome;
}

} // namespace evaluation
