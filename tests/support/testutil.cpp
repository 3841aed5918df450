#include "testutil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <sqlite3.h>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "shell/globals.h"

namespace testutil {

LocaleGuard::LocaleGuard(QLocale::Language lang)
    : m_previous(QLocale())
{
    QLocale::setDefault(lang == QLocale::German ? german() : QLocale(lang));
    if (lang == QLocale::English)
        QLocale::setDefault(english());
}
LocaleGuard::~LocaleGuard() { QLocale::setDefault(m_previous); }

QString regionalText(const QString& english, QLocale::Language lang)
{
    if (lang == QLocale::English)
        return english;
    QString s = english;
    for (QChar& ch : s) {
        if (ch == QLatin1Char(','))
            ch = QLatin1Char('.');
        else if (ch == QLatin1Char('.'))
            ch = QLatin1Char(',');
    }
    return s;
}

BuildGuard::BuildGuard(platform::Build b)
    : m_previous(platform::currentBuild())
{
    platform::setBuild(b);
}
BuildGuard::~BuildGuard() { platform::setBuild(m_previous); }

QString sourceDir() { return QStringLiteral(YX_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(YX_BINARY_DIR); }
QString sampleDb() { return binaryDir() + QStringLiteral("/DBYX.db"); }

QString tempDir()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << qPrintable(path);
}

bool makeDb(const QString& path, const QString& sql)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

QString pdfText(const QString& pdfPath)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

void closeAllForms()
{
    for (int round = 0; round < 4 && !platform::loadedForms().empty(); ++round) {
        for (platform::Form* f : platform::loadedForms()) {
            try {
                f->unload();
            } catch (const platform::ProgramEnded&) {
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void resetAll()
{
    closeAllForms();
    platform::MessageBox::clearShown();
    resetGlobals();
}

QString shownMessages()
{
    QString out;
    for (const auto& m : platform::MessageBox::shown())
        out += m.title + QStringLiteral(": ") + m.text + QLatin1Char('\n');
    return out;
}

void pasteInto(QLineEdit* edit, const QString& text, PasteBy by)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    if (by == PasteBy::ShiftInsert) {
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    }
    // The menu runs its own loop: choose Paste from inside it.
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("edit-paste")) {
                a->trigger();
                chosen = true;
            }
        menu->close();
    });
    const QPoint at = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QCoreApplication::sendEvent(edit, &event);
    if (!chosen)
        edit->setProperty("pasteMenuMissing", true);
}

} // namespace testutil
