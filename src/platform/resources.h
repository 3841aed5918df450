#pragma once
// The program's resources: the string table of the build's language (ids 100
// to 900, kept as editable text files in resources/ and compiled in), the
// pictures by number, and the version of the build.
//
// String-table file format (UTF-8): one entry per line, "id<TAB>text"; in the
// text "\n" is a line feed, "\r" a carriage return, "\t" a tab and "\\" a
// backslash. Lines starting with "#" and empty lines are ignored.
#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace platform {

enum class Build { German, English };

// Selects the string table and version revision of a build (German: revision 8,
// English: revision 7), and the language of Qt's own texts in the standard
// dialogs (German from Qt's translation files, English built in). The English
// build is selected until this is called.
void setBuild(Build build);
Build currentBuild();
// One of two texts by the build's language: the platform layer's own
// messages, which have no number in the string table.
QString localized(const char* german, const char* english);

struct VersionInfo {
    int major = 2002;
    int minor = 2;
    int revision = 7;
};
VersionInfo programVersion();
// Test seam: another minor version number.
void setMinorVersionForTest(int minor);

// Text by id from the build's string table; throws VbError 326 when missing.
QString loadResString(int id);
bool hasResString(int id);
// Parses a string-table file's text (exposed for tests of the tables).
QMap<int, QString> parseStringTable(const QString& fileText);
// The whole table of a build (for tests).
const QMap<int, QString>& stringTable(Build build);

// Pictures and icons by number (resources/pictures/<id>.svg or .png);
// throw VbError 326 when missing.
QPixmap loadResPicture(int id);
QIcon loadResIcon(int id);
// A picture or icon from a file; throws VbError 53 when missing, 481 when unreadable.
QPixmap loadPictureFile(const QString& path);
QIcon loadIconFile(const QString& path);

} // namespace platform
