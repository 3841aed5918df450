// The start screen: start-up on load (edition, settings, required safety,
// layout), hover feedback, the choice of an arrangement with its table sets,
// the links, the toolbar and the customer edition's pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "shell/database.h"
#include "shell/frmlogo.h"
#include "shell/frmstart.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "shell/startuplogic.h"
#include "testutil.h"

using platform::twipsToPx;

namespace {

QString sampleSql()
{
    QFile f(testutil::sourceDir() + QStringLiteral("/data/DBYX.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// A program folder with the sample database changed by the given SQL.
QString programFolderWith(const QString& changes)
{
    // Each call takes a fresh temporary folder, so tests that change the settings never share one
    // database file. The newline puts the change statements after the sample script, so they act
    // on rows it has already created.
    const QString dir = testutil::tempDir();
    // The helper returns a value, so it uses EXPECT rather than ASSERT: a failed build is
    // recorded, and the folder is still returned to the caller.
    EXPECT_TRUE(testutil::makeDb(dir + QStringLiteral("/DBYX.db"), sampleSql() + QStringLiteral("\n") + changes));
    return dir;
}

FrmStart* loadedStart()
{
    // qobject_cast gives null both when no start screen is loaded and when the form found has
    // another type, so callers only test for null.
    return qobject_cast<FrmStart*>(platform::findLoadedForm(QStringLiteral("FrmStart")));
}

FrmStart* openStart()
{
    // The load runs first. Then the test waits until the window is exposed, so that later mouse
    // and key events reach a mapped window. When the load leaves no start screen, null is returned
    // without waiting.
    showStartScreen();
    FrmStart* f = loadedStart();
    if (f) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    return f;
}

bool hasMessage(const QString& text, const QString& title = QString())
{
    // Searches every message box recorded since the last clear. An empty title matches any title,
    // so a caller can check the text alone.
    for (const auto& m : platform::MessageBox::shown())
        if (m.text == text && (title.isEmpty() || m.title == title))
            return true;
    return false;
}

QString titles()
{
    QStringList out;
    // Each recorded message becomes "title: text", and the list is joined into one line.
    // Expectations that no message was shown print it when they fail.
    for (const auto& m : platform::MessageBox::shown())
        out << m.title + QStringLiteral(": ") + m.text;
    return out.join(QStringLiteral(" | "));
}

// Unloads every window, also those that closing another one opens (an
// arrangement screen brings the start screen back), and clears the state.
void closeAll()
{
    // Up to five rounds, because unloading an arrangement screen can load the start screen again.
    // The loop ends early once nothing is loaded, and the final reset clears any state left by the
    // last round.
    for (int round = 0; round < 5 && !platform::loadedForms().empty(); ++round)
        testutil::resetAll();
    testutil::resetAll();
}

// Converts a position given in twips into pixels, for mouse moves to fixed places inside a frame.
QPoint twipsPoint(double x, double y) { return QPoint(twipsToPx(x), twipsToPx(y)); }

class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the program folder and the version are set, so no forms, messages
        // or settings of an earlier test are left.
        testutil::resetAll();
        platform::setProgramFolder(testutil::binaryDir());
        msubSetVersion();
        // The working folder is saved because the customer-edition test changes it to find its
        // pictures, and TearDown puts it back.
        m_cwd = QDir::currentPath();
    }
    void TearDown() override
    {
        // Forms are closed before the folder, the URL opener, the message observer and the busy
        // hook are cleared. Restoring the working folder makes later relative lookups start from
        // the original place.
        closeAll();
        QDir::setCurrent(m_cwd);
        platform::setProgramFolder(QString());
        platform::setUrlOpener(nullptr);
        platform::MessageBox::setObserver(nullptr);
        setBusyWindowHook(nullptr);
    }
    QString m_cwd;
};

// ---------------------------------------------------------------------------

TEST_F(StartScreenTest, LoadReadsEditionSettingsAndLaysOutInBothBuilds)
{
    struct Case {
        platform::Build build;
        const char* caption;
        const char* frame;
    };
    const Case cases[] = {
        {platform::Build::English, "Velquor roller guides  2002 c", "  Selection of guide arrangement"},
        {platform::Build::German, "Velquor Rollenführungen  2002 c", "  Auswahl der Anordnung"},
    };
    for (const Case& c : cases) {
        // The guard holds the build for one pass of the loop. Resetting and setting the version
        // again inside the pass makes the second build load from a clean state.
        testutil::BuildGuard build(c.build);
        testutil::resetAll();
        msubSetVersion();
        FrmStart* f = openStart();
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(c.caption);
        // A normal load must show no message at all; titles() lists any that appeared.
        EXPECT_TRUE(platform::MessageBox::shown().empty()) << titles().toStdString();

        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(gintEdition, kEditionStandard);
        ASSERT_TRUE(gstrSettingTbl.dimensioned());
        EXPECT_GT(gstrSettingTbl.rowCount(), 10);
        EXPECT_EQ(gsngSiko, 2.0f);  // "StdSiko" 20 divided by ten

        // The address block: every backslash of text 240 is a line of its own.
        const QStringList lines = f->LabInfo->text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 5);
        EXPECT_EQ(lines.first(), QStringLiteral("Holvek GmbH"));
        EXPECT_FALSE(f->LabInfo->text().contains(QLatin1Char('\r')));
        EXPECT_EQ(f->Frame1->title(), QString::fromUtf8(c.frame));
        EXPECT_EQ(f->LabMail->text(), platform::loadResString(598));
        EXPECT_EQ(f->LabWeb->text(), platform::loadResString(599));
        EXPECT_EQ(f->LabUebSchr->text(), platform::loadResString(200));
        // The heading starts 283.5 twips right of the logo box. The logo is centred in the header
        // band: with a band height H and a logo height of 71, y is (H - 71) / 2.
        EXPECT_EQ(f->LabUebSchr->x(), f->picIcon->width() + twipsToPx(283.5));
        EXPECT_EQ(f->picIcon->y(), (f->Label2->height() - f->picIcon->height()) / 2);
        ASSERT_FALSE(f->picIcon->pixmap().isNull());
        EXPECT_EQ(f->picIcon->pixmap().size(), QSize(62, 71));
        EXPECT_FALSE(f->Image1->pixmap().isNull());
        EXPECT_FALSE(f->windowIcon().isNull());

        // Toolbar: seven positions, four keyed buttons with their tooltips and images.
        const struct {
            int position;
            const char* key;
            int tooltip;
        } buttons[] = {{0, "Inhalt", 403}, {2, "Info", 415}, {4, "Sonder", 426}, {6, "Exit", 406}};
        for (const auto& b : buttons) {
            // toolbarButtons is indexed by position. Positions 1, 3 and 5 hold null, so only the
            // four keyed buttons have images in ImlToolb.
            QAction* a = f->toolbarButtons()[static_cast<size_t>(b.position)];
            ASSERT_NE(a, nullptr) << b.key;
            EXPECT_EQ(a->data().toString(), QLatin1String(b.key));
            EXPECT_EQ(a->toolTip(), platform::loadResString(b.tooltip));
            EXPECT_FALSE(a->icon().isNull()) << b.key;
        }
        for (int placeholder : {1, 3, 5})
            EXPECT_EQ(f->toolbarButtons()[static_cast<size_t>(placeholder)], nullptr);
        EXPECT_EQ(f->ImlToolb.size(), 4u);

        // Carriages in colour 700, rails in colour 701.
        for (StartShape* s : f->Shape1)
            EXPECT_EQ(s->fillColor(), platform::vbColor(0xFF0000));
        for (StartShape* s : f->Shape2)
            EXPECT_EQ(s->fillColor(), platform::vbColor(16761024));

        // Fixed client area 8895 x 5640 twips; the design size is kept.
        EXPECT_EQ(f->centralWidget()->size(), QSize(twipsToPx(8895), twipsToPx(5640)));
        const QSize design = f->size();
        // Enlarging the window by 120 by 80 pixels must be undone once events are processed, so
        // the window keeps its design size.
        f->resize(design.width() + 120, design.height() + 80);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->size(), design);
    }
}

TEST_F(StartScreenTest, SplashGoesAndBusyWindowRunsDuringTheLoad)
{
    // Records the object name of each top-level window as it is shown, in order. Returning false
    // lets every event go on to its target.
    struct ShowLog : QObject {
        QStringList shown;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                shown << o->objectName();
            return false;
        }
    } log;
    qApp->installEventFilter(&log);
    // With the hook set, the load shows the busy window, so its order against the splash and the
    // start screen can be logged.
    setBusyWindowHook(showBusyWindow);

    showSplash();
    ASSERT_NE(platform::findLoadedForm(QStringLiteral("FrmLogo")), nullptr);
    FrmStart* f = openStart();
    qApp->removeEventFilter(&log);
    ASSERT_NE(f, nullptr);

    // The busy window ran (and closed itself) while the splash was still up.
    ASSERT_GE(log.shown.size(), 3);
    EXPECT_EQ(log.shown.indexOf(QStringLiteral("FrmLogo")), 0);
    EXPECT_LT(log.shown.indexOf(QStringLiteral("FrmBusy")), log.shown.indexOf(QStringLiteral("FrmStart")));
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmLogo")), nullptr);
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmBusy")), nullptr);
    ASSERT_EQ(platform::loadedForms().size(), 1u);
    EXPECT_EQ(platform::loadedForms().front(), f);
}

TEST_F(StartScreenTest, HoverColoursOnlyTheButtonUnderTheMouseAndShowsItsText)
{
    FrmStart* f = openStart();
    ASSERT_NE(f, nullptr);
    const QColor yellow = platform::vbColor(0x00FFFF);
    const QColor white = platform::vbColor(0xFFFFFF);
    // The label ends at the picture's top while the picture is shown, and at its bottom while it
    // is not.
    const int pictureTop = f->imgInfoBild->y();
    const int pictureBottom = f->imgInfoBild->y() + f->imgInfoBild->height();
    const int texts[] = {242, 243, 244, 245, 246, 247};

    // Visit the buttons in an order that goes to and from the one-cassette button.
    for (int i : {0, 1, 2, 1, 3, 4, 5, 1, 0}) {
        SCOPED_TRACE(i);
        StartPicButton* b = f->PicButton[static_cast<size_t>(i)];
        QTest::mouseMove(b, b->rect().center());
        QCoreApplication::processEvents();
        // Only the button under the mouse is yellow and every other one is white. Hovering never
        // gives a button a border.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(f->PicButton[static_cast<size_t>(k)]->backColor(), k == i ? yellow : white) << k;
            EXPECT_FALSE(f->PicButton[static_cast<size_t>(k)]->hasBorder());
        }
        EXPECT_EQ(f->LabInfo->text(), platform::loadResString(texts[i]));
        if (i == 1) {
            EXPECT_FALSE(f->imgInfoBild->pixmap().isNull());
            EXPECT_EQ(f->LabInfo->height(), pictureTop);
        } else {
            EXPECT_TRUE(f->imgInfoBild->pixmap().isNull());
            EXPECT_EQ(f->LabInfo->height(), pictureBottom);
        }
    }

    // Over the selection frame between the buttons: the address comes back,
    // the buttons keep their colours and the label its height.
    QTest::mouseMove(f->PicButton[1], f->PicButton[1]->rect().center());
    QTest::mouseMove(f->Frame1, twipsPoint(100, 1300));
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->LabInfo->text().startsWith(QStringLiteral("Holvek GmbH\n")));
    EXPECT_TRUE(f->imgInfoBild->pixmap().isNull());
    EXPECT_EQ(f->PicButton[1]->backColor(), yellow);
    EXPECT_EQ(f->LabInfo->height(), pictureTop);

    // Over the information frame: every button white again.
    QTest::mouseMove(f->Frame2, twipsPoint(100, 200));
    QCoreApplication::processEvents();
    for (StartPicButton* b : f->PicButton)
        EXPECT_EQ(b->backColor(), white);
    EXPECT_TRUE(f->LabInfo->text().startsWith(QStringLiteral("Holvek GmbH\n")));
    // Hovering alone never shows a message.
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << titles().toStdString();
}

TEST_F(StartScreenTest, UnknownTagsAreReported)
{
    FrmStart* f = openStart();
    ASSERT_NE(f, nullptr);
    // A tag the screen does not know: hovering reports the label caption with a question mark, and
    // clicking reports the tag itself with one.
    f->PicButton[2]->Tag = QStringLiteral("PicXYZ");
    // The handler is called directly instead of moving the mouse, so the report comes from exactly
    // this one call.
    f->PicButton_MouseMove(2);
    EXPECT_TRUE(hasMessage(QStringLiteral("LabInfo.Caption ?"), platform::programTitle())) << titles().toStdString();

    platform::MessageBox::clearShown();
    QTest::mouseClick(f->PicButton[2], Qt::LeftButton);
    EXPECT_TRUE(hasMessage(QStringLiteral("PicXYZ ?"), platform::programTitle())) << titles().toStdString();
    // The click with the unknown tag still leaves no start screen loaded.
    EXPECT_EQ(loadedStart(), nullptr);
}

TEST_F(StartScreenTest, ChoosingAnArrangementSelectsItsTableSets)
{
    // Sample settings: YX 7 sets, YW 1 set, So 1 set.
    const QString yx0 = QStringLiteral("YXN4_Serie/YXN6_Serie/YXN8_Serie/YXK4_Serie/YXK6_Serie/YXK8_Serie/YXR4_Serie/");
    const QString yx2 = QStringLiteral("YXN4_YU/YXN6_YU/YXN8_YU/YXK4_YU/YXK6_YU/YXK8_YU/YXR4_YU/");
    struct Case {
        int index;
        const char* tag;
        int16_t tblAnz;
        QString names0;
        QString names2;
    };
    const Case cases[] = {
        {0, "PicERoEES", 8, yx0 + "YSN6_Serie/", yx2 + "YSN6_YU/"},
        {1, "PicEKaEDS", 9, yx0 + "YWN4_Serie/YSN6_Serie/", yx2 + "YWN4_YU/YSN6_YU/"},
        {2, "PicZKaZDS", 8, yx0 + "YSN6_Serie/", yx2 + "YSN6_YU/"},
        {3, "PicZRoEES", 8, yx0 + "YSN6_Serie/", yx2 + "YSN6_YU/"},
        {4, "PicZKaEDS", 8, yx0 + "YSN6_Serie/", yx2 + "YSN6_YU/"},
        {5, "PicVKaZDS", 8, yx0 + "YSN6_Serie/", yx2 + "YSN6_YU/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each case starts with no forms, because the previous click may have left an arrangement
        // screen loaded.
        closeAll();
        FrmStart* f = openStart();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PicButton[static_cast<size_t>(c.index)]->Tag, QLatin1String(c.tag));
        // The QPointer becomes null if the start screen object is deleted, so the later check can
        // tell a deleted screen from one that stayed.
        QPointer<FrmStart> start(f);

        QTest::mouseClick(f->PicButton[static_cast<size_t>(c.index)], Qt::LeftButton);
        // gintTblAnz counts the names placed in the table-name slots. For index 0 it is 7 YX sets
        // plus 1 YS set, which is 8.
        EXPECT_EQ(gintTblAnz, c.tblAnz);
        EXPECT_EQ(gstrTblNam[0], c.names0);
        EXPECT_EQ(gstrTblNam[2], c.names2);

        // Either the arrangement's screen is up and the start screen gone, or
        // the screen is not part of this version: the user was told so and the
        // start screen stays for another choice.
        std::vector<platform::Form*> others;
        // Every loaded form except the start screen is collected. None means no arrangement screen
        // opened.
        for (platform::Form* form : platform::loadedForms())
            if (form != f)
                others.push_back(form);
        if (others.empty()) {
            EXPECT_FALSE(platform::MessageBox::shown().empty());
            ASSERT_TRUE(start);
            EXPECT_TRUE(start->isLoaded());
            EXPECT_TRUE(start->isVisible());
            // A start screen that stays keeps a border on the chosen button.
            EXPECT_TRUE(start->PicButton[static_cast<size_t>(c.index)]->hasBorder());
        } else {
            EXPECT_EQ(loadedStart(), nullptr);
            // Exactly one arrangement screen takes the place of the start screen.
            EXPECT_EQ(others.size(), 1u);
        }
    }
}

TEST_F(StartScreenTest, TheKeyboardReachesAndChoosesAnArrangement)
{
    // Tab shows the hover feedback of the button it reaches; Enter (also the
    // keypad's) or Space opens that arrangement as a click does.
    const QColor yellow = platform::vbColor(0x00FFFF);
    const struct {
        int index;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* screen;
    } cases[] = {
        {5, Qt::Key_Return, Qt::NoModifier, "FrmVKaZDSch"},
        {2, Qt::Key_Space, Qt::NoModifier, "FrmZKaZDSch"},
        {0, Qt::Key_Enter, Qt::KeypadModifier, "FrmERoEESch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        closeAll();
        FrmStart* f = openStart();
        ASSERT_NE(f, nullptr);
        StartPicButton* b = f->PicButton[static_cast<size_t>(c.index)];
        // Focus goes to the button before the target, so that one Tab reaches it. For index 0
        // focus goes to button 1 instead, and Backtab moves back.
        if (c.index > 0)
            f->PicButton[static_cast<size_t>(c.index - 1)]->setFocus(Qt::OtherFocusReason);
        else
            f->PicButton[1]->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), c.index > 0 ? Qt::Key_Tab : Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), b);
        EXPECT_EQ(b->backColor(), yellow);
        // The text is looked up through startHoverTextId from the button's tag, so the keyboard
        // must show the same text as hovering would.
        EXPECT_EQ(f->LabInfo->text(), platform::loadResString(startHoverTextId(b->Tag)));
        // Other keys choose nothing.
        QTest::keyClick(b, Qt::Key_A);
        QTest::keyClick(b, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_NE(loadedStart(), nullptr);
        // The case's key, with its modifiers, unloads the start screen and loads the arrangement
        // screen named in the case.
        QTest::keyClick(b, c.key, c.mods);
        EXPECT_EQ(loadedStart(), nullptr);
        EXPECT_NE(platform::findLoadedForm(QString::fromLatin1(c.screen)), nullptr);
    }
}

TEST_F(StartScreenTest, LinksOpenMailAndWebAndUnderlineOnHover)
{
    std::vector<QUrl> opened;
    // The opener records each URL and reports success, so no mail program or browser is started.
    platform::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    FrmStart* f = openStart();
    ASSERT_NE(f, nullptr);

    // Each link is underlined only while the mouse is over it. Moving onto another label clears
    // both underlines.
    QTest::mouseMove(f->LabMail, f->LabMail->rect().center());
    EXPECT_TRUE(f->LabMail->font().underline());
    EXPECT_FALSE(f->LabWeb->font().underline());
    QTest::mouseMove(f->LabWeb, f->LabWeb->rect().center());
    EXPECT_TRUE(f->LabWeb->font().underline());
    QTest::mouseMove(f->Label1, QPoint(4, 4));
    EXPECT_FALSE(f->LabMail->font().underline());
    EXPECT_FALSE(f->LabWeb->font().underline());

    QTest::mouseClick(f->LabMail, Qt::LeftButton);
    QTest::mouseClick(f->LabWeb, Qt::LeftButton);
    // Each click opens one URL: first a mailto address for the mail label, then an http address
    // for the web label.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:info@holvek.example")));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("http://www.holvek.example")));
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << titles().toStdString();
}

TEST_F(StartScreenTest, ToolbarButtons)
{
    std::vector<QUrl> opened;
    platform::setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    FrmStart* f = openStart();
    ASSERT_NE(f, nullptr);
    // Clicks the widget that the toolbar made for the keyed action. The ASSERT inside the lambda
    // returns only from the lambda, not from the test.
    auto click = [&](const char* key) {
        QAction* a = f->toolbarButton(QLatin1String(key));
        QWidget* w = f->Toolbar1->widgetForAction(a);
        ASSERT_NE(w, nullptr) << key;
        QTest::mouseClick(w, Qt::LeftButton);
    };

    // Help: the document below the program folder (missing here: the message).
    const QString folder = testutil::tempDir();
    platform::setProgramFolder(folder);
    click("Inhalt");
    EXPECT_TRUE(hasMessage(platform::loadResString(326), platform::programTitle())) << titles().toStdString();
    // Once the document exists under Help, the same click hands it to the URL opener as a local
    // file.
    QDir(folder).mkpath(QStringLiteral("Help"));
    QFile doc(folder + QStringLiteral("/Help/AnlYX.pdf"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("%PDF-1.4\n");
    doc.close();
    click("Inhalt");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toLocalFile(), QFileInfo(doc).absoluteFilePath());
    // The original program folder is restored before the remaining buttons are clicked.
    platform::setProgramFolder(testutil::binaryDir());

    // Info: the about box, modal over the start screen.
    QString aboutCaption;
    bool startWaited = false;
    // The zero timer fires inside the event loop of the modal about box. It records the caption
    // and whether the start screen is still loaded, then presses OK so that the click can return.
    QTimer::singleShot(0, [&] {
        platform::Form* about = platform::findLoadedForm(QStringLiteral("frmAbout"));
        if (!about)
            return;
        aboutCaption = about->windowTitle();
        startWaited = loadedStart() != nullptr;
        about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    click("Info");
    EXPECT_EQ(aboutCaption, QStringLiteral("Information on Velquor roller guides  2002 c"));
    EXPECT_TRUE(startWaited);
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("frmAbout")), nullptr);

    // Special series: the busy window runs to its end first, then the
    // special-series screen (closed here as soon as it is up).
    struct ShowLog : QObject {
        QStringList shown;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                shown << o->objectName();
            return false;
        }
    } log;
    qApp->installEventFilter(&log);
    bool busyGoneAtMessage = false;
    // The observer adds a "message" entry to the same log as the shown windows. It also records
    // whether the busy window had already gone when the message appeared.
    platform::MessageBox::setObserver([&](const platform::ShownMessage&) {
        log.shown << QStringLiteral("message");
        busyGoneAtMessage = platform::findLoadedForm(QStringLiteral("FrmBusy")) == nullptr;
    });
    QTimer closer;
    // Every 20 ms the timer unloads the special-series screen once it is loaded, so the click does
    // not stay inside that screen.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (platform::Form* s = platform::findLoadedForm(QStringLiteral("FrmSonder")))
            s->unload();
    });
    closer.start(20);
    platform::MessageBox::clearShown();
    click("Sonder");
    closer.stop();
    qApp->removeEventFilter(&log);
    platform::MessageBox::setObserver(nullptr);
    ASSERT_FALSE(log.shown.isEmpty());
    EXPECT_EQ(log.shown.first(), QStringLiteral("FrmBusy"));
    ASSERT_GE(log.shown.size(), 2);
    // The second entry is either the special-series screen or a message that appeared only after
    // the busy window had closed.
    EXPECT_TRUE(log.shown[1] == QStringLiteral("FrmSonder") || (log.shown[1] == QStringLiteral("message") && busyGoneAtMessage))
        << log.shown.join(QStringLiteral(",")).toStdString();
    // After the special-series screen closes, the start screen is still loaded.
    EXPECT_NE(loadedStart(), nullptr);

    // Exit: the start screen unloads.
    click("Exit");
    EXPECT_EQ(loadedStart(), nullptr);
    // Exit leaves no form loaded at all.
    EXPECT_TRUE(platform::loadedForms().empty());
}

TEST_F(StartScreenTest, CustomerEditionTakesTextsColoursAndPicturesFromItsOwnFiles)
{
    // The SQL marks the customer edition and adds rows keyed by resource numbers. 100 is the
    // caption, 240 the address (the doubled backslash in C++ becomes one backslash, which is a
    // line break), 598 and 599 the links, and 700 and 701 the shape colours.
    platform::setProgramFolder(programFolderWith(QStringLiteral(
        "UPDATE Einstellung SET Wert = 'CusSpeVer' WHERE Beschr = 'PrgVers';\n"
        "INSERT INTO Einstellung (Beschr, Wert) VALUES ('100', 'Kunden-Rollen '), ('240', 'Kunde AG\\Weg 2'),"
        " ('598', 'post@kunde.example'), ('599', 'www.kunde.example'), ('700', '255'), ('701', '65280');")));

    // The pictures are looked up relative to the working folder.
    const QString work = testutil::tempDir();
    ASSERT_TRUE(QDir(work).mkpath(QStringLiteral("CusPic")));
    // A red 40 by 30 bitmap stands as logo 151, and a green 32 by 32 icon as 101. Their size and
    // colour tell these pictures apart from the built-in ones.
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(work + QStringLiteral("/CusPic/151.bmp"), "BMP"));
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::green);
    ASSERT_TRUE(icon.save(work + QStringLiteral("/CusPic/101.ico"), "ICO"));
    // The working folder is changed only after the files are written, since the pictures are
    // looked up relative to it.
    ASSERT_TRUE(QDir::setCurrent(work));

    FrmStart* f = openStart();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(platform::MessageBox::shown().empty()) << titles().toStdString();
    EXPECT_EQ(gintEdition, kEditionCustomer);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kunden-Rollen  2002 c"));
    EXPECT_EQ(f->LabInfo->text(), QStringLiteral("Kunde AG\nWeg 2"));
    EXPECT_EQ(f->LabMail->text(), QStringLiteral("post@kunde.example"));
    // With a band height H, the logo box's y is (H - 30) / 2, and the heading's x is 40 plus 283.5
    // twips converted to pixels.
    EXPECT_EQ(f->picIcon->pixmap().size(), QSize(40, 30));
    // The logo box takes the picture's size and is centred on the header band.
    EXPECT_EQ(f->picIcon->size(), QSize(40, 30));
    EXPECT_EQ(f->picIcon->y(), (f->Label2->height() - 30) / 2);
    EXPECT_EQ(f->LabUebSchr->x(), 40 + twipsToPx(283.5));
    EXPECT_EQ(f->picIcon->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(f->windowIcon().isNull());
    EXPECT_EQ(f->Shape1[0]->fillColor(), platform::vbColor(255));
    EXPECT_EQ(f->Shape2[0]->fillColor(), platform::vbColor(65280));
    // Unloaded so that the screen can load again from another working folder.
    f->unload();

    // Without the folder beside the working folder the pictures are reported
    // once and stay empty; the rest of the layout is still done.
    const QString empty = testutil::tempDir();
    ASSERT_TRUE(QDir::setCurrent(empty));
    platform::MessageBox::clearShown();
    f = openStart();
    ASSERT_NE(f, nullptr);
    // Exactly one critical message is shown. The caption, the built-in picture, the toolbar and
    // the shape colours are still set after it.
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << titles().toStdString();
    EXPECT_EQ(platform::MessageBox::shown()[0].title, QStringLiteral("sSetLayout!"));
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kunden-Rollen  2002 c"));
    EXPECT_FALSE(f->Image1->pixmap().isNull());
    EXPECT_TRUE(f->picIcon->pixmap().isNull());
    EXPECT_EQ(f->LabUebSchr->text(), platform::loadResString(200));
    // With no logo, the heading is still placed 283.5 twips right of whatever width the logo box
    // has.
    EXPECT_EQ(f->LabUebSchr->x(), f->picIcon->width() + twipsToPx(283.5));
    EXPECT_EQ(f->toolbarButton(QStringLiteral("Exit"))->toolTip(), platform::loadResString(406));
    EXPECT_FALSE(f->toolbarButton(QStringLiteral("Exit"))->icon().isNull());
    EXPECT_EQ(f->Shape1[0]->fillColor(), platform::vbColor(255));
}

TEST_F(StartScreenTest, MissingStdSikoStopsTheLayoutAtTheSafety)
{
    // Only the StdSiko row is removed; all other settings stay.
    platform::setProgramFolder(programFolderWith(QStringLiteral("DELETE FROM Einstellung WHERE Beschr = 'StdSiko';")));
    FrmStart* f = openStart();
    ASSERT_NE(f, nullptr);
    // One message is shown and the layout stops there. The safety value stays 0, the info text and
    // the picture stay empty, and the shape keeps white, yet the window is still shown.
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << titles().toStdString();
    EXPECT_EQ(platform::MessageBox::shown()[0].title, QStringLiteral("sSetLayout!"));
    EXPECT_EQ(gsngSiko, 0.0f);
    EXPECT_TRUE(gstrSettingTbl.dimensioned());  // step 1 was done
    EXPECT_TRUE(f->LabInfo->text().isEmpty());
    EXPECT_TRUE(f->Image1->pixmap().isNull());
    EXPECT_EQ(f->Shape1[0]->fillColor(), QColor(Qt::white));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(StartScreenTest, EveryLoadReadsTheDatabaseAgain)
{
    // An empty change string gives the unchanged sample database, in a folder of its own that can
    // be rebuilt later.
    const QString folder = programFolderWith(QString());
    platform::setProgramFolder(folder);
    FrmStart* f = openStart();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(gsngSiko, 2.0f);
    EXPECT_EQ(gintEdition, kEditionStandard);
    f->unload();

    // The database changes between two loads of the start screen.
    ASSERT_TRUE(testutil::makeDb(folder + QStringLiteral("/DBYX.db"),
        sampleSql() + QStringLiteral("\nUPDATE Einstellung SET Wert = '35' WHERE Beschr = 'StdSiko';"
                                     "UPDATE Einstellung SET Wert = 'CusSpeVer' WHERE Beschr = 'PrgVers';")));
    f = openStart();
    ASSERT_NE(f, nullptr);
    // 35 divided by ten gives 3.5, and the edition is now customer. This shows that the second
    // load reads the file again rather than keeping the earlier values.
    EXPECT_EQ(gsngSiko, 3.5f);
    EXPECT_EQ(gintEdition, kEditionCustomer);
}

TEST_F(StartScreenTest, EmptySettingsTableEndsTheProgramBeforeTheScreenShows)
{
    platform::setProgramFolder(programFolderWith(QStringLiteral("DELETE FROM Einstellung;")));
    // With no settings rows the load throws ProgramEnded, after a message with an empty text. Any
    // form still loaded must be hidden.
    EXPECT_THROW(showStartScreen(), platform::ProgramEnded);
    EXPECT_TRUE(hasMessage(QString(), QStringLiteral("fintCallEdition! Database error"))) << titles().toStdString();
    for (platform::Form* form : platform::loadedForms())
        EXPECT_FALSE(form->isVisible()) << form->name().toStdString();
}

} // namespace
