/*
 * Builds run-time errors from a number and an English description, and keeps the program-wide
 * error number. Each factory passes its number and English text to the constructor, which puts the
 * description into German wording once, for a German build, and keeps a std::string copy of it for
 * what(). errorText prefers that description for a VbError and falls back to what() for other
 * exceptions.
 */
#include "platform/vberror.h"

#include "platform/resources.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// The German program speaks German also in its run-time error messages: the
// wording of the German platform for each description the program raises.
// A description that starts with an English text gets the German one in its
// place; what follows (a file name) is kept.
constexpr std::array<std::pair<const char*, const char*>, 20> kGermanDescriptions = {{
    {"Overflow", "Überlauf"},
    {"Subscript out of range", "Index außerhalb des gültigen Bereichs"},
    {"Division by zero", "Division durch Null"},
    {"Type mismatch", "Typen unverträglich"},
    {"File not found", "Datei nicht gefunden"},
    {"Path not found", "Pfad nicht gefunden"},
    {"Invalid picture", "Ungültiges Bild"},
    {"Invalid use of Null", "Unzulässige Verwendung von Null"},
    {"Object variable or With block variable not set", "Objektvariable oder With-Blockvariable nicht festgelegt"},
    {"Object doesn't support this property or method", "Objekt unterstützt diese Eigenschaft oder Methode nicht"},
    {"Printer error", "Druckerfehler"},
    {"Invalid Row value", "Ungültiger Zeilenwert"},
    {"Invalid Col value", "Ungültiger Spaltenwert"},
    {"Invalid FixedCols value", "Ungültiger Wert für FixedCols"},
    {"Invalid property value", "Unzulässiger Eigenschaftswert"},
    {"Cannot remove last non-fixed row", "Die letzte nicht fixierte Zeile kann nicht entfernt werden"},
    {"Element not found", "Element nicht gefunden"},
    {"Object already loaded", "Objekt bereits geladen"},
    {"Cancel was selected.", "Abbrechen wurde gewählt."},
    {"Control array element", "Steuerelementfeld-Element"},
}};

// Other builds get the description unchanged. Numbers 326 and 340 are handled before the table
// because their English text carries a variable part in the middle or at the end, which a prefix
// match alone cannot keep.
QString localDescription(QString description, int number)
{
    if (currentBuild() != Build::German)
        return description;
    // The identifier between the first two apostrophes is carried over: "Resource with identifier
    // '12' not found" becomes "Ressource mit Bezeichner '12' nicht gefunden".
    if (number == 326 && description.startsWith(QLatin1String("Resource with identifier '"))) {
        const qsizetype open = description.indexOf(QLatin1Char('\''));
        const qsizetype close = description.indexOf(QLatin1Char('\''), open + 1);
        return QStringLiteral("Ressource mit Bezeichner '%1' nicht gefunden")
            .arg(description.mid(open + 1, close - open - 1));
    }
    // The 14 characters of " doesn't exist" are swapped for the German ending; the rest can still
    // match a table prefix below, such as "Control array element".
    if (number == 340 && description.endsWith(QLatin1String(" doesn't exist")))
        description.replace(description.size() - 14, 14, QStringLiteral(" existiert nicht"));
    // The first entry whose English text starts the description wins, and the text after it is
    // kept: "File not found: a.txt" becomes "Datei nicht gefunden: a.txt".
    for (const auto& [english, german] : kGermanDescriptions) {
        const QString en = QString::fromUtf8(english);
        if (description.startsWith(en))
            return QString::fromUtf8(german) + description.mid(en.size());
    }
    return description;
}

} // namespace

// m_what is built from the already localized m_description, which works because m_description is
// declared before m_what.
VbError::VbError(int number, QString description)
    : m_number(number)
    , m_description(localDescription(std::move(description), number))
    , m_what(m_description.toStdString())
{
}

VbError VbError::overflow() { return {6, QStringLiteral("Overflow")}; }
VbError VbError::subscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
VbError VbError::divisionByZero() { return {11, QStringLiteral("Division by zero")}; }
VbError VbError::typeMismatch() { return {13, QStringLiteral("Type mismatch")}; }
VbError VbError::fileNotFound(const QString& path)
{
    return {53, QStringLiteral("File not found: %1").arg(path)};
}
VbError VbError::pathNotFound(const QString& path)
{
    return {76, QStringLiteral("Path not found: %1").arg(path)};
}
VbError VbError::invalidPicture(const QString& path)
{
    return {481, QStringLiteral("Invalid picture: %1").arg(path)};
}
VbError VbError::resourceNotFound(int id)
{
    return {326, QStringLiteral("Resource with identifier '%1' not found").arg(id)};
}
QString errorText(const std::exception& e)
{
    if (const auto* vb = dynamic_cast<const VbError*>(&e))
        return vb->description();
    // Text of other exceptions is decoded from the local 8-bit encoding.
    return QString::fromLocal8Bit(e.what());
}

namespace {
// Read by errNumber and written by setErrNumber and clearErr; 0 means no error.
int g_errNumber = 0;
}

int errNumber() { return g_errNumber; }
void setErrNumber(int number) { g_errNumber = number; }

VbError VbError::cancel() { return {kCancelError, QStringLiteral("Cancel was selected.")}; }

} // namespace platform
