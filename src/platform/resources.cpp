/*
 * Serves the build's texts, pictures and version from resources compiled into the program.
 * setBuild records the build in a file-wide variable and switches Qt's German translator in or
 * out; loadResString, hasResString and programVersion read that variable on every call. Each
 * string table is read from its UTF-8 text file and parsed by parseStringTable into an id-to-text
 * map. Pictures by number are an SVG rendered into a transparent pixmap, or else a PNG; a missing
 * resource throws VbError.
 */
#include "platform/resources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "platform/vberror.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

namespace {
Build g_build = Build::English;
int g_minorOverride = -1;

// Replaces only the escapes \n, \r, \t and \\; a backslash before any other character, or as the
// last character, is copied unchanged.
QString unescape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QChar('\\') && i + 1 < s.size()) {
            const QChar n = s.at(i + 1);
            if (n == QChar('n')) { out += QChar('\n'); ++i; continue; }
            if (n == QChar('r')) { out += QChar('\r'); ++i; continue; }
            if (n == QChar('t')) { out += QChar('\t'); ++i; continue; }
            if (n == QChar('\\')) { out += QChar('\\'); ++i; continue; }
        }
        out += c;
    }
    return out;
}

QMap<int, QString> loadTable(Build b)
{
    const QString path = b == Build::German ? QStringLiteral(":/strings/strings_de.txt")
                                            : QStringLiteral(":/strings/strings_en.txt");
    QFile f(path);
    // An unopenable file gives an empty table, so every later lookup for that build throws
    // resource-not-found instead of failing here.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseStringTable(QString::fromUtf8(f.readAll()));
}
} // namespace

QMap<int, QString> parseStringTable(const QString& fileText)
{
    QMap<int, QString> table;
    const QStringList lines = fileText.split(QChar('\n'));
    for (QString line : lines) {
        if (line.endsWith(QChar('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QChar('#')))
            continue;
        const int tab = line.indexOf(QChar('\t'));
        // Skips lines with no tab and lines that begin with one, since they have no id.
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).trimmed().toInt(&ok);
        if (!ok)
            continue;
        // A repeated id keeps the text of its last line, because insert replaces the earlier
        // entry.
        table.insert(id, unescape(line.mid(tab + 1)));
    }
    return table;
}

const QMap<int, QString>& stringTable(Build build)
{
    // Both statics are initialised on the first call, whichever build is asked for, and both
    // tables are then kept for the rest of the run.
    static const QMap<int, QString> de = loadTable(Build::German);
    static const QMap<int, QString> en = loadTable(Build::English);
    return build == Build::German ? de : en;
}

// Qt's own texts (the buttons of message boxes, the file and print dialogs)
// in the build's language, from Qt's translation files ("qtbase_de.qm" of
// the system's Qt). The English build uses Qt's built-in texts.
static void useQtTranslations(Build build)
{
    // One translator, owned by the application object, loaded once.
    static QPointer<QTranslator> german;
    static bool installed = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // Created at most once while it lives; if the .qm file fails to load, the translator stays
    // empty, wanted stays false, and it is never installed.
    if (build == Build::German && !german) {
        german = new QTranslator(app);
        if (!german->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qWarning("Qt's German translations (qtbase_de.qm) were not found: standard dialogs stay English.");
        // A new translator is not installed yet, even if an earlier one was: the QPointer turns
        // null once the application deletes it.
        installed = false;
    }
    if (!german)
        return;
    const bool wanted = build == Build::German && !german->isEmpty();
    if (wanted && !installed)
        QCoreApplication::installTranslator(german);
    else if (!wanted && installed)
        QCoreApplication::removeTranslator(german);
    // Remembering the state keeps repeated setBuild calls from installing the translator twice or
    // removing one that was never installed.
    installed = wanted;
}

void setBuild(Build build)
{
    g_build = build;
    useQtTranslations(build);
}
QString localized(const char* german, const char* english)
{
    return currentBuild() == Build::German ? QString::fromUtf8(german) : QString::fromUtf8(english);
}

Build currentBuild() { return g_build; }

VersionInfo programVersion()
{
    VersionInfo v;
    // Only the revision depends on the build; major and minor keep the VersionInfo defaults unless
    // a test overrides minor.
    v.revision = g_build == Build::German ? 8 : 7;
    if (g_minorOverride >= 0)
        v.minor = g_minorOverride;
    return v;
}

void setMinorVersionForTest(int minor) { g_minorOverride = minor; }

QString loadResString(int id)
{
    const auto& t = stringTable(g_build);
    const auto it = t.find(id);
    if (it == t.end())
        throw VbError::resourceNotFound(id);
    return it.value();
}

bool hasResString(int id) { return stringTable(g_build).contains(id); }

QPixmap loadResPicture(int id)
{
    const QString svg = QStringLiteral(":/pictures/%1.svg").arg(id);
    if (QFile::exists(svg)) {
        QSvgRenderer r(svg);
        QSize size = r.defaultSize();
        // An SVG without a usable default size is rendered at 32 x 32 pixels.
        if (size.isEmpty())
            size = QSize(32, 32);
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        r.render(&p);
        return pm;
    }
    const QString png = QStringLiteral(":/pictures/%1.png").arg(id);
    if (QFile::exists(png)) {
        QPixmap pm(png);
        if (!pm.isNull())
            return pm;
    }
    // Reached when neither file exists or the PNG cannot be read.
    throw VbError::resourceNotFound(id);
}

QIcon loadResIcon(int id) { return QIcon(loadResPicture(id)); }

QPixmap loadPictureFile(const QString& path)
{
    // A missing file and an unreadable picture raise different errors.
    if (!QFileInfo::exists(path))
        throw VbError::fileNotFound(path);
    QPixmap pm(path);
    if (pm.isNull())
        throw VbError::invalidPicture(path);
    return pm;
}

QIcon loadIconFile(const QString& path)
{
    return QIcon(loadPictureFile(path));
}

} // namespace platform
