/*
 * Builds the plain-text export of a calculation and writes it to a file. sSave assembles the date,
 * title, contact lines, arrangement data, and the load and evaluation tables into one CR LF
 * separated string, and reports any failure in a message box. writeReportFile appends a final CR
 * LF and writes the text, with Calc.txt in the program folder as the default path.
 */
#include "report/reportexport.h"


#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/vberror.h"
#include "report/reporttexts.h"
#include "shell/globals.h"

namespace report {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab = QLatin1Char('\t');

template <size_t N>
QString joined(const std::array<QString, N>& row)
{
    // A TAB stands only between fields; appendRows puts one after every field instead.
    QString out;
    for (size_t k = 0; k < N; ++k) {
        if (k > 0)
            out += kTab;
        out += row[k];
    }
    return out;
}

// One line per row, every field from first to last followed by a TAB.
void appendRows(QString& out, const StrTable& table, int firstField, int lastField)
{
    for (int r = table.rowLo(); r <= table.rowHi(); ++r) {
        for (int f = firstField; f <= lastField; ++f)
            out += table(r, f) + kTab;
        out += kCrLf;
    }
}
} // namespace

bool sSave(QString& strSaveData, const ReportTexts& texts, int v, const QDate& date)
{
    // On failure the caller is left with an empty text.
    strSaveData.clear();
    try {
        const int lang = reportLanguage(buildLanguageCode(), v);
        const auto L = static_cast<size_t>(lang);
        const auto& section = texts.section[L];
        QString text;
        auto line = [&text](const QString& s) { text += s + kCrLf; };
        line(platform::shortDate(date));
        line(texts.formText[L][0]);
        // Each contact line gets its own text line, an empty one too, so the lines after it keep
        // their places.
        for (const QString& contact : gstrKunde)
            line(contact);
        line(section[0] + kTab + gstrArrangement.at(static_cast<size_t>(v)));
        line(section[1] + kTab + platform::strSng(gsngSiko));
        line(section[2] + kTab + platform::strSng(gsngDistM) + QStringLiteral(" mm"));
        line(section[3] + kTab + platform::strSng(gsngDistN) + QStringLiteral(" mm"));
        line(section[4]);
        line(joined(texts.loadHead[L]));
        appendRows(text, gstrForces, gstrForces.colLo(), gstrForces.colHi());
        line(section[5]);
        line(joined(texts.seriesHead[L]));
        // Both verdicts, the build's language first, whatever the report language.
        appendRows(text, gstrEvaluation, 0, 9);
        strSaveData = text;
        return true;
    } catch (const std::exception& e) {
        QString title;
        // A missing title resource still lets the error be shown, with an empty title.
        try {
            title = platform::loadResString(324);
        } catch (const platform::VbError&) {
        }
        platform::msgBox(platform::errorText(e), platform::vbCritical, title);
        return false;
    }
}

QString defaultReportPath() { return platform::programFolder() + QStringLiteral("/Calc.txt"); }

platform::SaveOutcome writeReportFile(const QString& text, const std::optional<QString>& fileName)
{
    // Errors from writing the file are shown in a critical message box.
    const platform::ExportFile target{defaultReportPath(), [](const QString& message) {
        platform::msgBox(message, platform::vbCritical, QStringLiteral("SpeichernUnter!"));
    }};
    return platform::writeExportFile(text + kCrLf, fileName, target);
}

} // namespace report
