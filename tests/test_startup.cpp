// Start of the program: splash window, emptied special-series inputs, version
// suffix, start screen with the busy window, the end of the program with its
// last window, the start-up's database errors, and the busy window itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "shell/database.h"
#include "shell/frmbusy.h"
#include "shell/frmstart.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "testutil.h"

namespace {

// Records, in order, the windows that are shown.
struct ShowLog : QObject {
    QStringList shown;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            shown << o->objectName();
        return false;
    }
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        platform::setProgramFolder(testutil::binaryDir());
        qApp->installEventFilter(&log);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&log);
        platform::setQuitWhenLastFormUnloaded(false);
        setBusyWindowHook(nullptr);
        platform::setProgramFolder(QString());
        testutil::resetAll();
    }
    ShowLog log;
};

TEST_F(StartupTest, RunsUntilTheStartScreenIsLeftByExit)
{
    gstrSonderEingabe = QStringList{QStringLiteral("alt"), QStringLiteral("eingabe")};
    bool startVisible = false;
    bool splashGone = false;
    // Once the start screen is up, leave it with Exit: the program ends.
    QTimer watcher;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* start = qobject_cast<FrmStart*>(platform::findLoadedForm(QStringLiteral("FrmStart")));
        if (start && start->isVisible()) {
            watcher.stop();
            startVisible = true;
            splashGone = platform::findLoadedForm(QStringLiteral("FrmLogo")) == nullptr;
            start->Toolbar1_ButtonClick(QStringLiteral("Exit"));
        } else if (waited.elapsed() > 10000) {
            watcher.stop();
            for (platform::Form* f : platform::loadedForms())
                f->unload();
        }
    });
    watcher.start(10);
    QElapsedTimer clock;
    clock.start();
    const int code = runProgram(*qApp);

    EXPECT_EQ(code, 0);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(startVisible);
    EXPECT_TRUE(splashGone);
    EXPECT_TRUE(platform::loadedForms().empty());
    EXPECT_EQ(gstrSonderEingabe, QStringList{QString()});
    EXPECT_EQ(gstrVersion, QStringLiteral(" c"));
    EXPECT_EQ(gintEdition, kEditionStandard);
    // Splash first, then the busy window of the first database access, then the start screen.
    ASSERT_EQ(log.shown.size(), 3) << log.shown.join(QStringLiteral(",")).toStdString();
    EXPECT_EQ(log.shown[0], QStringLiteral("FrmLogo"));
    EXPECT_EQ(log.shown[1], QStringLiteral("FrmBusy"));
    EXPECT_EQ(log.shown[2], QStringLiteral("FrmStart"));
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

// Once the program has started, a save that grows beyond the file-size limit
// of the process (ulimit -f) fails and is reported like a full disk, the old
// file kept, instead of the system ending the program on the spot.
TEST_F(StartupTest, ASaveBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram)
{
    std::signal(SIGXFSZ, SIG_DFL);
    // Without a database the start ends at its first query.
    platform::setProgramFolder(testutil::tempDir());
    EXPECT_THROW(runProgram(*qApp), platform::ProgramEnded);
    platform::setQuitWhenLastFormUnloaded(false);

    const QString folder = testutil::tempDir();
    const QString path = folder + QStringLiteral("/big.txt");
    testutil::writeFile(path, "old content");
    QStringList failures;
    const platform::ExportFile target{QString(), [&](const QString& m) { failures << m; }};
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const platform::SaveOutcome outcome = platform::writeExportFile(QString(20000, QLatin1Char('x')), path, target);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(outcome, platform::SaveOutcome::Failed);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("File too large"))) << qPrintable(failures[0]);
    EXPECT_EQ(testutil::readAll(path), QByteArray("old content"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("big.txt")});
}

TEST_F(StartupTest, DatabaseFaultsEndTheProgramWhileTheSplashIsUp)
{
    struct Case {
        const char* name;
        const char* sql;  // null: no database file at all
        const char* title;
    };
    const Case cases[] = {
        {"no database", nullptr, "msubSearchDB! Database error"},
        {"empty settings table", "CREATE TABLE Einstellung (Beschr TEXT, Wert TEXT);", "fintCallEdition! Database error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testutil::resetAll();
        log.shown.clear();
        const QString folder = testutil::tempDir();
        if (c.sql) {
            ASSERT_TRUE(testutil::makeDb(folder + QStringLiteral("/DBYX.db"), QString::fromUtf8(c.sql)));
        }
        platform::setProgramFolder(folder);

        EXPECT_THROW(runProgram(*qApp), platform::ProgramEnded);
        bool titled = false;
        for (const auto& m : platform::MessageBox::shown())
            titled = titled || (m.title == QLatin1String(c.title) && m.style == platform::vbCritical);
        EXPECT_TRUE(titled);
        platform::Form* splash = platform::findLoadedForm(QStringLiteral("FrmLogo"));
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_FALSE(log.shown.contains(QStringLiteral("FrmStart")));
        platform::setQuitWhenLastFormUnloaded(false);
    }
}

TEST_F(StartupTest, BusyWindowShownModallyReturnsOnlyAfterItsRun)
{
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto* busy = new FrmBusy();
        QPointer<FrmBusy> alive(busy);
        std::vector<int> values;
        QObject::connect(busy->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { values.push_back(v); });
        QElapsedTimer clock;
        clock.start();
        busy->showForm(true);
        const qint64 ms = clock.elapsed();

        // Back only after the bar ran 0..100 in order and the window unloaded itself.
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmBusy")), nullptr);
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.back(), 100);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_GE(values.size(), 100u);  // it was seen moving, not jumping
        EXPECT_LT(ms, 1000);
        if (alive) {
            EXPECT_FALSE(alive->busy());
            EXPECT_EQ(alive->count(), 0);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive);  // unloaded windows are deleted
    }
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmBusy")), nullptr);
}

TEST_F(StartupTest, BusyWindowShownWithoutWaitingRunsOnItsFirstTick)
{
    auto* busy = new FrmBusy();
    busy->showForm(false);
    EXPECT_TRUE(busy->isLoaded());
    EXPECT_EQ(busy->ProgressBar1->value(), 0);
    EXPECT_EQ(busy->windowTitle(), QStringLiteral("In progress ..."));
    QElapsedTimer clock;
    clock.start();
    while (platform::findLoadedForm(QStringLiteral("FrmBusy")) && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmBusy")), nullptr);
}

} // namespace
