// The about box: its texts in both builds, the stacking of its labels, the
// customer edition's pictures and the roads of the system information button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "shell/frmabout.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/startuplogic.h"
#include "testutil.h"

using platform::twipsToPx;

namespace {

// One recorded start of an external program: the path and arguments the program passed to the
// starter hook.
struct Started {
    QString program;
    QStringList arguments;
};

// Resets the globals, sets the version and the standard edition, and replaces the program starter
// with a recorder. PATH and the working folder are saved in SetUp and restored in TearDown,
// because the tests change both.
class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testutil::resetAll();
        msubSetVersion();
        gintEdition = kEditionStandard;
        m_path = qgetenv("PATH");
        m_cwd = QDir::currentPath();
        // Nothing is really run: every start is recorded and reports starterSucceeds, so a test
        // can make a start fail.
        platform::setProgramStarter([this](const QString& p, const QStringList& a) {
            started.push_back({p, a});
            return starterSucceeds;
        });
    }
    void TearDown() override
    {
        qputenv("PATH", m_path);
        QDir::setCurrent(m_cwd);
        // The hook captures this fixture, so it is removed before the fixture goes away and no
        // later start writes into a vector that no longer exists.
        platform::setProgramStarter(nullptr);
        testutil::resetAll();
    }

    FrmAbout* loadAbout()
    {
        // Loaded without being shown; the tests read texts and geometry straight after load().
        auto* about = new FrmAbout();
        about->load();
        return about;
    }

    // The settings table with the one row "SysInfo" (or none).
    void setSysInfoSetting(const QString* value)
    {
        // Row 0 is always StdSiko 20; row 1 is SysInfo with the given value, or SwSiko 25 when
        // value is null, so the table then holds no SysInfo row at all.
        gstrSettingTbl.redim(0, 1, 0, 1);
        gstrSettingTbl(0, 0) = QStringLiteral("StdSiko");
        gstrSettingTbl(0, 1) = QStringLiteral("20");
        gstrSettingTbl(1, 0) = value ? QStringLiteral("SysInfo") : QStringLiteral("SwSiko");
        gstrSettingTbl(1, 1) = value ? *value : QStringLiteral("25");
    }

    // A folder on the search path holding executables with these names.
    QString pathWithTools(const QStringList& names)
    {
        // Each name becomes a tiny shell script in the folder tempDir returns, and that folder
        // becomes the whole PATH, so only these names can be found.
        const QString dir = testutil::tempDir();
        for (const QString& n : names) {
            QFile f(dir + QLatin1Char('/') + n);
            // EXPECT rather than ASSERT, since a gtest ASSERT cannot return from a function that
            // returns a QString.
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
            // Without the owner's execute bit the script would not be an executable file on the
            // path.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir.toLocal8Bit());
        return dir;
    }

    std::vector<Started> started;
    bool starterSucceeds = true;
    QByteArray m_path;
    QString m_cwd;
};

// Caption, version line and the start of the description are compared exactly per build; the
// version suffix differs, /7 in the English build and /8 in the German one, while title and
// disclaimer come from string resources 237 and 239.
TEST_F(AboutTest, TextsOfBothBuilds)
{
    struct Case {
        platform::Build build;
        const char* caption;
        const char* version;
        const char* descriptionStart;
    };
    const Case cases[] = {
        {platform::Build::English, "Information on Velquor roller guides  2002 c",
            "Version 2002 c/7 for Windows® 98/NT/ME/2000",
            "Software for the calculation and selection of Holvek roller guides.\n\nIf you have technical problems please consult:\n"},
        {platform::Build::German, "Info zu Velquor Rollenführungen  2002 c",
            "Version 2002 c/8 für Windows® 98/NT/ME/2000",
            "Software für die Berechnung und  Auslegung von Holvek-Rollenführungen.\n\nBei technischen Problemen wenden Sie sich bitte an:\n"},
    };
    for (const Case& c : cases) {
        // The guard switches the build for this iteration only.
        testutil::BuildGuard guard(c.build);
        SCOPED_TRACE(c.caption);
        FrmAbout* a = loadAbout();
        // Loading in the standard edition shows no message box.
        EXPECT_TRUE(platform::MessageBox::shown().empty());
        EXPECT_EQ(a->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->lblVersion->text(), QString::fromUtf8(c.version));
        EXPECT_TRUE(a->lblDescription->text().startsWith(QString::fromUtf8(c.descriptionStart)));
        EXPECT_EQ(a->lblTitle->text(), platform::loadResString(237));
        EXPECT_EQ(a->lblDisclaimer->text(), platform::loadResString(239));
        EXPECT_EQ(a->cmdSysInfo->text(), QStringLiteral("&Systeminfo..."));
        // The built-in logo has a fixed pixmap size of 62 by 71.
        EXPECT_EQ(a->picIcon->pixmap().size(), QSize(62, 71));
        EXPECT_FALSE(a->windowIcon().isNull());
        a->unload();
    }
}

// Each element sits one gap of 50 twips below the bottom of the one above it: logo, title,
// version, description, first line. The second line is 20 twips below the first, and the
// disclaimer is one gap below the second line's top.
TEST_F(AboutTest, LabelsStackBelowTheLogo)
{
    FrmAbout* a = loadAbout();
    const int gap = twipsToPx(50);
    EXPECT_EQ(a->lblTitle->y(), a->picIcon->y() + a->picIcon->height() + gap);
    EXPECT_EQ(a->lblVersion->y(), a->lblTitle->y() + a->lblTitle->height() + gap);
    EXPECT_EQ(a->lblDescription->y(), a->lblVersion->y() + a->lblVersion->height() + gap);
    EXPECT_EQ(a->Line1[0]->y(), a->lblDescription->y() + a->lblDescription->height() + gap);
    EXPECT_EQ(a->Line1[1]->y(), a->Line1[0]->y() + twipsToPx(20));
    EXPECT_EQ(a->lblDisclaimer->y(), a->Line1[1]->y() + gap);
    // Everything stays inside the window.
    EXPECT_LE(a->lblDisclaimer->y() + a->lblDisclaimer->height(), a->height());
    // The upper line is white and the lower one grey.
    EXPECT_EQ(a->Line1[0]->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(a->Line1[1]->palette().color(QPalette::Window), QColor(128, 128, 128));
}

// In the customer edition the caption, title and version word come from the settings rows keyed
// 102, 235 and 237, and the pictures from a CusPic folder under the working folder.
TEST_F(AboutTest, CustomerEditionWithoutPictureFolderStillOpens)
{
    gintEdition = kEditionCustomer;
    gstrSettingTbl.redim(0, 2, 0, 1);
    const char* rows[][2] = {{"102", "Über Kunden-Rollen "}, {"235", "Ausgabe"}, {"237", "Kunden-Rollen"}};
    for (int i = 0; i < 3; ++i) {
        gstrSettingTbl(i, 0) = QString::fromUtf8(rows[i][0]);
        gstrSettingTbl(i, 1) = QString::fromUtf8(rows[i][1]);
    }
    // An empty working folder has no CusPic folder, so both pictures are missing.
    ASSERT_TRUE(QDir::setCurrent(testutil::tempDir()));

    FrmAbout* a = loadAbout();
    // The missing pictures give exactly one critical sSetLayout! message, yet the form still loads
    // and takes its texts.
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].title, QStringLiteral("sSetLayout!"));
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    // The caption is the key 102 text, which ends in a blank, then a blank and the major version,
    // hence the two blanks.
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Über Kunden-Rollen  2002 c"));
    EXPECT_EQ(a->lblTitle->text(), QStringLiteral("Kunden-Rollen"));
    EXPECT_TRUE(a->lblVersion->text().startsWith(QStringLiteral("Ausgabe 2002 c/7")));
    EXPECT_TRUE(a->picIcon->pixmap().isNull());
    // The empty logo box keeps its design size and the labels are still
    // stacked below it.
    EXPECT_EQ(a->picIcon->height(), twipsToPx(1065));
    EXPECT_EQ(a->lblTitle->y(), a->picIcon->y() + a->picIcon->height() + twipsToPx(50));
    EXPECT_EQ(a->lblDisclaimer->y(), a->Line1[1]->y() + twipsToPx(50));

    // With the pictures beside the working folder it lays out fully.
    const QString work = testutil::tempDir();
    // A second folder holds a 50 x 20 blue image saved as the logo bitmap and as the icon.
    ASSERT_TRUE(QDir(work).mkpath(QStringLiteral("CusPic")));
    QImage logo(50, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(work + QStringLiteral("/CusPic/151.bmp"), "BMP"));
    ASSERT_TRUE(logo.save(work + QStringLiteral("/CusPic/101.ico"), "ICO"));
    ASSERT_TRUE(QDir::setCurrent(work));
    // The message list is cleared so the check below sees only this second load's messages.
    gintEdition = kEditionCustomer;
    platform::MessageBox::clearShown();
    FrmAbout* custom = loadAbout();
    EXPECT_TRUE(platform::MessageBox::shown().empty());
    EXPECT_EQ(custom->picIcon->pixmap().size(), QSize(50, 20));
    // The logo box takes the picture's height of 20 px, and the title follows 20 px plus the gap
    // below the box's top.
    EXPECT_EQ(custom->picIcon->height(), 20);
    EXPECT_EQ(custom->lblTitle->y(), custom->picIcon->y() + 20 + twipsToPx(50));
}

// Each case writes the SysInfo row, puts only the listed tools on PATH and clicks the button once.
// The setting is a semicolon list: blanks around names and empty entries are skipped, names with a
// folder part are not taken, and the first name found on PATH is started without arguments. An
// empty or missing setting falls back to a built-in list. When no tool is found, or the start
// fails, message 322 appears with OK only under the program title.
TEST_F(AboutTest, SystemInformationRoads)
{
    struct Case {
        const char* name;
        const char* setting;  // null: no "SysInfo" row
        QStringList onPath;
        bool starts;
        const char* expectedTool;
        bool message;
    };
    const Case cases[] = {
        {"first listed tool found", "yx-nosuch-tool;yx-sysinfo-a;yx-sysinfo-b", {"yx-sysinfo-a", "yx-sysinfo-b"}, true,
            "yx-sysinfo-a", false},
        {"later tool when earlier ones are missing", " yx-nosuch-tool ; ;yx-sysinfo-b", {"yx-sysinfo-b"}, true,
            "yx-sysinfo-b", false},
        {"no tool on the path", "yx-nosuch-tool", {"yx-sysinfo-a"}, true, nullptr, true},
        {"tool cannot be started", "yx-sysinfo-a", {"yx-sysinfo-a"}, false, "yx-sysinfo-a", true},
        {"empty setting uses the built-in list", "", {"gnome-system-monitor"}, true, "gnome-system-monitor", false},
        {"missing setting uses the built-in list", nullptr, {"kinfocenter", "xfce4-taskmanager"}, true, "kinfocenter",
            false},
        {"names with a folder are not taken", "/bin/sh;../yx-sysinfo-a", {"yx-sysinfo-a"}, true, nullptr, true},
    };
    // One about box serves every case; between cases only the setting, PATH, the start records and
    // the message list are reset.
    FrmAbout* a = loadAbout();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null setting is passed on as a null pointer so no SysInfo row is written, while an
        // empty string writes an empty row.
        const QString value = c.setting ? QString::fromUtf8(c.setting) : QString();
        setSysInfoSetting(c.setting ? &value : nullptr);
        const QString dir = pathWithTools(c.onPath);
        starterSucceeds = c.starts;
        started.clear();
        platform::MessageBox::clearShown();

        QTest::mouseClick(a->cmdSysInfo, Qt::LeftButton);

        if (c.expectedTool) {
            ASSERT_EQ(started.size(), 1u);
            // The started program is the full path inside the PATH folder, not the bare name.
            EXPECT_EQ(started[0].program, dir + QLatin1Char('/') + QLatin1String(c.expectedTool));
            EXPECT_TRUE(started[0].arguments.isEmpty());
        } else {
            EXPECT_TRUE(started.empty());
        }
        if (c.message) {
            ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
            const auto& m = platform::MessageBox::shown()[0];
            EXPECT_EQ(m.text, platform::loadResString(322));
            EXPECT_EQ(m.style, platform::vbOKOnly);
            EXPECT_EQ(m.title, platform::programTitle());
        } else {
            EXPECT_TRUE(platform::MessageBox::shown().empty());
        }
    }
}

// showAboutBox blocks in a modal loop, so the box is closed from a zero-delay timer that runs
// inside that loop. way 0 clicks OK, 1 presses Return and 2 presses Esc; closed records whether
// the box was gone right after, and a box still loaded is unloaded so the loop ends instead of
// hanging the test.
TEST_F(AboutTest, ShownModallyUntilOk)
{
    // OK is pressed with the mouse, with Enter (the default button) or with
    // Esc (also the cancel button).
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        QString caption;
        bool closed = false;
        QTimer::singleShot(0, [&] {
            platform::Form* about = platform::findLoadedForm(QStringLiteral("frmAbout"));
            ASSERT_NE(about, nullptr);
            caption = about->windowTitle();
            auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            if (way == 0)
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                QTest::keyClick(ok, way == 1 ? Qt::Key_Return : Qt::Key_Escape);
            // Checked straight after the click or key, before anything else could close the box.
            closed = platform::findLoadedForm(QStringLiteral("frmAbout")) == nullptr;
            if (platform::Form* still = platform::findLoadedForm(QStringLiteral("frmAbout")))
                still->unload();  // the key did nothing: end the modal show
        });
        showAboutBox();
        // Without a build guard the English caption is shown.
        EXPECT_EQ(caption, QStringLiteral("Information on Velquor roller guides  2002 c"));
        EXPECT_TRUE(closed);
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("frmAbout")), nullptr);
    }
}

// In each build, Tab moves the focus from OK to the system information button; then Return in the
// English case or keypad Enter in the German one starts the tool once, while the box stays open.
// The focused button must also look different from the unfocused one.
TEST_F(AboutTest, EnterPressesTheFocusedSystemInformationButton)
{
    const QString dir = pathWithTools({QStringLiteral("yx-sysinfo-a")});
    const QString value = QStringLiteral("yx-sysinfo-a");
    setSysInfoSetting(&value);
    struct Case {
        platform::Build build;
        Qt::Key enter;
    };
    for (const Case c : {Case{platform::Build::English, Qt::Key_Return}, Case{platform::Build::German, Qt::Key_Enter}}) {
        const platform::Build build = c.build;
        const Qt::Key enter = c.enter;
        SCOPED_TRACE(enter == Qt::Key_Enter ? "keypad Enter" : "Return");
        testutil::BuildGuard guard(build);
        started.clear();
        bool stillOpen = false;
        bool showsFocus = false;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<FrmAbout*>(platform::findLoadedForm(QStringLiteral("frmAbout")));
            ASSERT_NE(about, nullptr);
            // The box is made the active window so the keyboard focus and its drawn frame take
            // effect.
            QApplication::setActiveWindow(about);
            // Grabbed before the Tab, to compare the button's look without and with the focus.
            const QImage unfocused = about->cmdSysInfo->grab().toImage();
            QTest::keyClick(about->cmdOK, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), about->cmdSysInfo);
            showsFocus = about->cmdSysInfo->grab().toImage() != unfocused;
            // Keypad Enter carries the keypad modifier, as a real key on the number pad would.
            QTest::keyClick(about->cmdSysInfo, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // The tool starts; the about box stays open.
            stillOpen = platform::findLoadedForm(QStringLiteral("frmAbout")) != nullptr;
            // Setting YX_GRAB saves a picture of the focused box for inspection.
            if (qEnvironmentVariableIsSet("YX_GRAB"))
                about->grab().save(QStringLiteral("/tmp/about_sysinfo_focused_%1.png")
                                       .arg(build == platform::Build::German ? "de" : "en"));
            // cmdOK_Click closes the box and so ends the modal show.
            about->cmdOK_Click();
        });
        showAboutBox();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].program, dir + QStringLiteral("/yx-sysinfo-a"));
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(showsFocus);
        EXPECT_TRUE(platform::MessageBox::shown().empty());
    }
}

} // namespace
