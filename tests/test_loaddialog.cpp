// The load input dialog: direction, key preview, Enter order, rounding of the
// force, the row it writes into its master's load grid, errors and the hint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "arrangements/arrangementscreen.h"
#include "arrangements/keyfilters.h"
#include "arrangements/cassette/loaddialog.h"
#include "platform/flexgrid.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "shell/globals.h"
#include "testutil.h"

namespace {

using testutil::closeAllForms;

// Fixture for the load dialog tests. SetUp opens a fresh arrangement screen as the master for each
// test, and TearDown closes every form and resets the test utilities' state so the next test
// starts the same way.
class LoadDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setProgramFolder(testutil::binaryDir());
        master = openArrangementScreen(Arrangement::Four);
        // Cleared after the screen is open, so that any message shown while opening it is not
        // counted in the tests' checks of shown().
        platform::MessageBox::clearShown();
    }
    void TearDown() override
    {
        // Forms are closed first and the shared state is reset second.
        closeAllForms();
        testutil::resetAll();
    }

    // The direction is written into the Tag of the master's label 0 before the dialog is built,
    // because the dialog reads it while it is shown (it decides which box is disabled).
    // showForm(false) returns with the dialog still loaded, so the test can drive it directly.
    DialogEingabe* open(const QString& direction)
    {
        master->labKoordinaten(0)->setProperty("Tag", direction);
        auto* d = new DialogEingabe();
        d->showForm(false);
        return d;
    }
    // Types the texts into the enabled boxes 0 to 3 (a null text is skipped).
    static void type(DialogEingabe* d, const std::array<QString, 4>& texts)
    {
        // A null QString() is skipped, while an empty one would be typed as nothing. keyClicks
        // goes through the dialog's key filter, so each box holds the filtered text, not
        // necessarily the literal one.
        for (int i = 0; i < 4; ++i)
            if (!texts[static_cast<size_t>(i)].isNull())
                QTest::keyClicks(d->tbKrfXYZ(i), texts[static_cast<size_t>(i)]);
    }
    // Reads the five columns of grid row r: the direction, the force (box 0), then boxes 1 to 3.
    // For example "Y +", "500", "-20", "0", "30".
    QStringList gridRow(int r) const
    {
        QStringList out;
        for (int c = 0; c < 5; ++c)
            out << master->grid()->textMatrix(r, c);
        return out;
    }
    // Exit, closing the frame and a successful OK all empty this Tag, so the tests use it to tell
    // whether the dialog is still open.
    QString tag() const { return master->labKoordinaten(0)->property("Tag").toString(); }

    ArrangementScreen* master = nullptr;
};

// Looks the form up by its name; it returns false once the dialog has been unloaded.
bool isLoaded(const QString& name) { return platform::findLoadedForm(name) != nullptr; }

} // namespace

// The axis letter picks the disabled box, wherever the sign stands: X disables 1, Y disables 2 and
// Z disables 3. Lowercase "z +" matches none of them, so box 0 (the force) is disabled instead.
TEST_F(LoadDialog, TextsAndTheDisabledBoxFollowTheDirection)
{
    const struct {
        QString direction;
        int disabled;
    } cases[] = {
        {QStringLiteral("X +"), 1}, {QStringLiteral("- X"), 1}, {QStringLiteral("Y +"), 2},
        {QStringLiteral("- Y"), 2}, {QStringLiteral("Z +"), 3}, {QStringLiteral("- Z"), 3},
        {QStringLiteral("z +"), 0},  // no direction of its own: the force box, so nothing can be written
    };
    for (const auto& c : cases) {
        DialogEingabe* d = open(c.direction);
        EXPECT_EQ(d->masterForm(), master);
        EXPECT_EQ(d->windowTitle(), platform::loadResString(103));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d->label1(i)->text(), platform::loadResString(231 + i));
            EXPECT_EQ(d->tbKrfXYZ(i)->toolTip(), platform::loadResString(427 + i));
            // The limit of 12 is what cuts a 13-digit entry down to 12 digits in the key filter
            // test.
            EXPECT_EQ(d->tbKrfXYZ(i)->maxLength(), 12);
            EXPECT_TRUE(d->tbKrfXYZ(i)->text().isEmpty());
            const bool disabled = i == c.disabled;
            EXPECT_EQ(d->tbKrfXYZ(i)->isEnabled(), !disabled) << c.direction.toStdString() << i;
            const QColor base = d->tbKrfXYZ(i)->palette().color(QPalette::Base);
            // A disabled box gets a fixed light blue base; the enabled ones use the system tooltip
            // colour.
            EXPECT_EQ(base, disabled ? QColor(0xC0, 0xC0, 0xFF) : platform::vbColor(platform::kVbSysTooltip));
        }
        EXPECT_EQ(d->labLaufschrift()->text(), platform::loadResString(259));
        // Exit unloads the dialog and clears the master's Tag, which the next case's open() sets
        // again.
        d->cmdExit_Click();
        EXPECT_FALSE(isLoaded(QStringLiteral("DialogEingabe")));
        EXPECT_EQ(tag(), QString());
    }
    // None of the seven directions shows a message.
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(LoadDialog, EnterMovesOnFromTheBoxesAndPressesTheFocusedButton)
{
    // Return and the keypad's Enter alike: in a box the focus moves on (a row
    // is never written from a box), on a button the button is pressed.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        // Keypad Enter arrives with KeypadModifier, so both key and modifier pairs are covered.
        const Qt::KeyboardModifiers mods = enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        for (const bool onOk : {true, false}) {
            SCOPED_TRACE(std::string(enter == Qt::Key_Enter ? "keypad Enter" : "Return") + (onOk ? " on Ok" : " on Exit"));
            // "- X" disables box 1, so Enter from box 0 skips it and goes 0, 2, 3 and then to Ok.
            DialogEingabe* d = open(QStringLiteral("- X"));
            d->activateWindow();
            QApplication::setActiveWindow(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d));
            EXPECT_EQ(d->focusWidget(), d->tbKrfXYZ(0));
            QTest::keyClicks(d->tbKrfXYZ(0), QStringLiteral("100"));

            const std::vector<QWidget*> order = {d->tbKrfXYZ(2), d->tbKrfXYZ(3), d->cmdOK()};
            for (QWidget* next : order) {
                QTest::keyClick(d->focusWidget(), enter, mods);
                ASSERT_EQ(d->focusWidget(), next);
            }
            EXPECT_TRUE(isLoaded(QStringLiteral("DialogEingabe")));
            // Reaching Ok by Enter from the last box writes nothing; only pressing a button acts.
            EXPECT_EQ(master->grid()->textMatrix(1, 1), QString());
            if (!onOk) {
                // Tab from Ok reaches Exit, so Enter then presses Exit instead.
                QTest::keyClick(d->cmdOK(), Qt::Key_Tab);
                ASSERT_EQ(d->focusWidget(), d->cmdExit());
            }
            QTest::keyClick(d->focusWidget(), enter, mods);
            EXPECT_FALSE(isLoaded(QStringLiteral("DialogEingabe")));
            EXPECT_EQ(tag(), QString());
            if (onOk) {
                // The disabled box 1 and the empty boxes 2 and 3 are each written as "0".
                EXPECT_EQ(gridRow(1), (QStringList{QStringLiteral("- X"), QStringLiteral("100"), QStringLiteral("0"),
                                          QStringLiteral("0"), QStringLiteral("0")}));
                // Two rows with an empty row 1 is the first-load state, so the next iteration
                // checks row 1 again instead of an appended row 2.
                master->grid()->setRows(2);
                for (int c = 0; c < 5; ++c)
                    master->grid()->setTextMatrix(1, c, QString());
            } else {
                EXPECT_EQ(gridRow(1), QStringList(5, QString()));
            }
        }
    }
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

TEST_F(LoadDialog, TheButtonThatEnterReachesShowsItsFocus)
{
    DialogEingabe* d = open(QStringLiteral("Z +"));
    d->activateWindow();
    QApplication::setActiveWindow(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    // Both buttons are grabbed before either has focus, as the baseline.
    const QImage okBefore = d->cmdOK()->grab().toImage();
    const QImage exitBefore = d->cmdExit()->grab().toImage();
    // Enter from the force box through X and Y to Ok, then Tab to Exit.
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    // Three Enters: box 0 to 1 to 2 to Ok. Under "Z +" box 3 is disabled and is skipped.
    ASSERT_EQ(d->focusWidget(), d->cmdOK());
    const QImage okFocused = d->cmdOK()->grab().toImage();
    QTest::keyClick(d->cmdOK(), Qt::Key_Tab);
    ASSERT_EQ(d->focusWidget(), d->cmdExit());
    const QImage exitFocused = d->cmdExit()->grab().toImage();
    EXPECT_NE(okFocused, okBefore);
    // Once focus has moved on to Exit, Ok looks exactly as it did before it was focused.
    EXPECT_EQ(d->cmdOK()->grab().toImage(), okBefore);
    EXPECT_NE(exitFocused, exitBefore);
    // Saves the whole dialog only when the variable is set, for looking at it by eye.
    if (qEnvironmentVariableIsSet("YX_GRAB"))
        d->grab().save(QStringLiteral("/tmp/loaddialog_exit_focused.png"));
    d->cmdExit_Click();
}

// Typed keys pass, become "0" or are refused, depending on the regional settings and the box. For
// example, under German settings "1.5" becomes "105" because the full stop is typed as 0, and "a1
// e" becomes "0100" because the letters and the space each become 0.
TEST_F(LoadDialog, KeyFilterUnderGermanAndEnglishSettings)
{
    const struct {
        QLocale::Language lang;
        int box;
        QString keys;
        QString text;
    } cases[] = {
        {QLocale::German, 1, QStringLiteral("1,5"), QStringLiteral("1,5")},
        {QLocale::German, 1, QStringLiteral("1.5"), QStringLiteral("105")},
        {QLocale::English, 1, QStringLiteral("1.5"), QStringLiteral("1.5")},
        {QLocale::English, 1, QStringLiteral("1,5"), QStringLiteral("1,5")},
        {QLocale::English, 0, QStringLiteral("1,500.5"), QStringLiteral("1,500.5")},
        {QLocale::German, 0, QStringLiteral("-5"), QStringLiteral("05")},   // the force has no sign
        {QLocale::English, 1, QStringLiteral("-5"), QStringLiteral("-5")},
        {QLocale::German, 2, QStringLiteral("-5"), QStringLiteral("-5")},
        {QLocale::English, 0, QStringLiteral("a1 e"), QStringLiteral("0100")},
        {QLocale::English, 0, QStringLiteral("1234567890123"), QStringLiteral("123456789012")},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard locale(c.lang);
        DialogEingabe* d = open(QStringLiteral("- Z"));
        QTest::keyClicks(d->tbKrfXYZ(c.box), c.keys);
        EXPECT_EQ(d->tbKrfXYZ(c.box)->text(), c.text) << c.keys.toStdString();
        d->cmdExit_Click();
    }

    // Escape, Backspace and Ctrl+V.
    DialogEingabe* d = open(QStringLiteral("- Z"));
    // Box 1 accepts the minus sign and both separators, so only control keys are tried here.
    QLineEdit* box = d->tbKrfXYZ(1);
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Escape);
    // Escape is typed as "0", which appends to "1" and gives "10".
    EXPECT_EQ(box->text(), QStringLiteral("10"));
    // Alt with a key that is no access key of the dialog types nothing.
    QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(box->text(), QStringLiteral("10"));
    // A key event whose text is a control character. The filter turns it into "0" ("10" becomes
    // "100") instead of pasting the clipboard.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(box, &paste);
    EXPECT_EQ(box->text(), QStringLiteral("100"));
    d->cmdExit_Click();
}

TEST_F(LoadDialog, TypedNumbersAreReadWithTheRegionalSettingsInBothBuilds)
{
    // The comma can be typed under every regional setting. Under English ones
    // it separates thousands: "1,500" N is fifteen hundred newtons, and a
    // comma anywhere else is no number ("Type mismatch" under the error title,
    // the dialog stays open), never 225 or 2205 N. Under German ones the comma
    // is the decimal separator and the full stop is typed as 0.
    const struct {
        QLocale::Language lang;
        const char* force;
        const char* y;
        const char* forceText;  // as the box shows it
        bool written;           // else: type mismatch, or a force that rounds to 0 (German "0,4")
    } cases[] = {
        {QLocale::English, "1,500", "-1,250.5", "1,500", true},
        {QLocale::English, "15,800", "1.1", "15,800", true},
        {QLocale::English, "22,5", "0", "22,5", false},
        {QLocale::English, "1,5,0", "0", "1,5,0", false},
        {QLocale::English, "100", "2,5", "100", false},
        {QLocale::German, "1,5", "-2,5", "1,5", true},
        {QLocale::German, "1.500", "0", "10500", true},
        {QLocale::German, "0,4", "0", "0,4", false},
    };
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard buildGuard(build);
        for (const auto& c : cases) {
            // The guard sets the regional settings for one case only, and they are restored when
            // it leaves scope.
            testutil::LocaleGuard locale(c.lang);
            SCOPED_TRACE(testing::Message() << c.force << " / " << c.y << (c.lang == QLocale::German ? " de_DE" : " en_US")
                                            << (build == platform::Build::German ? " German build" : " English build"));
            platform::MessageBox::clearShown();
            // Row 1 is reset to empty in a two-row grid before each case, so a written row always
            // lands in row 1.
            master->grid()->setRows(2);
            for (int col = 0; col < 5; ++col)
                master->grid()->setTextMatrix(1, col, QString());
            DialogEingabe* d = open(QStringLiteral("- Z"));
            // Box 1 gets "10" and box 3 stays empty, so a written row ends in "10", y and "0".
            type(d, {QString::fromLatin1(c.force), QStringLiteral("10"), QString::fromLatin1(c.y), QString()});
            EXPECT_EQ(d->tbKrfXYZ(0)->text(), QString::fromLatin1(c.forceText));
            d->cmdOK_Click();
            // Every case that is not written under English settings is a mismatch. The German
            // unwritten case is "0,4", which rounds to 0 and shows no message.
            const bool mismatch = c.lang == QLocale::English && !c.written;
            EXPECT_EQ(isLoaded(QStringLiteral("DialogEingabe")), !c.written);
            if (c.written) {
                // The cells take the texts as the boxes show them, not a reformatted number:
                // "1,500" stays "1,500", and German "1.500" is written as "10500".
                EXPECT_EQ(gridRow(1), (QStringList{QStringLiteral("- Z"), QString::fromLatin1(c.forceText),
                                          QStringLiteral("10"), QString::fromLatin1(c.y), QStringLiteral("0")}));
                EXPECT_TRUE(platform::MessageBox::shown().empty());
            } else {
                EXPECT_EQ(master->grid()->textMatrix(1, 1), QString());
                if (mismatch) {
                    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
                    EXPECT_EQ(platform::MessageBox::shown()[0].text, platform::VbError::typeMismatch().description());
                    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(301));
                } else {
                    EXPECT_TRUE(platform::MessageBox::shown().empty());
                }
                // A failed OK leaves the dialog loaded, so the case closes it itself.
                d->cmdExit_Click();
            }
        }
    }
}

// Text that arrives without key presses is filtered in the same way. In "-5e2" in the force box,
// the minus and the e each become 0, giving "0502". A full-width digit becomes 0. A trailing tab
// and line break add nothing, and a drop inserts nothing at all.
TEST_F(LoadDialog, MiddleClickAndInputMethodTextGoThroughTheKeyFilter)
{
    using testutil::PasteBy;
    const struct {
        QLocale::Language lang;
        int box;
        PasteBy by;
        QString text;
        QString result;
    } cases[] = {
        {QLocale::English, 0, PasteBy::InputMethod, QStringLiteral("-5e2"), QStringLiteral("0502")},  // no minus in the force box
        {QLocale::English, 1, PasteBy::InputMethod, QStringLiteral("-5e2"), QStringLiteral("-502")},
        {QLocale::German, 2, PasteBy::InputMethod, QStringLiteral("1,5\uFF12"), QStringLiteral("1,50")},  // a full-width 2
        {QLocale::German, 0, PasteBy::MiddleClick, QStringLiteral("-1.5e3"), QStringLiteral("010503")},
        {QLocale::English, 2, PasteBy::MiddleClick, QStringLiteral("-12.5\t\n"), QStringLiteral("-12.5")},
        {QLocale::English, 1, PasteBy::Drop, QStringLiteral("12"), QString()},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard lg(c.lang);
        SCOPED_TRACE(testing::Message() << testutil::routeName(c.by) << " " << c.text.toStdString());
        DialogEingabe* d = open(QStringLiteral("- Z"));
        QLineEdit* box = d->tbKrfXYZ(c.box);
        testutil::pasteInto(box, c.text, c.by);
        EXPECT_EQ(box->text(), c.result);
        d->cmdExit_Click();
    }
}

// Both paste routes filter the pasted text character by character. For example, "-3E+38" in the
// force box becomes "030038", because the minus, the E and the plus each become 0, while a line
// break between digits disappears.
TEST_F(LoadDialog, PastedTextGoesThroughTheKeyFilter)
{
    const struct {
        QLocale::Language lang;
        int box;
        QString pasted;
        QString text;
    } cases[] = {
        {QLocale::German, 1, QStringLiteral("1.5e3"), QStringLiteral("10503")},
        {QLocale::German, 1, QStringLiteral("-12,5"), QStringLiteral("-12,5")},
        {QLocale::English, 2, QStringLiteral("-12,5"), QStringLiteral("-12,5")},
        {QLocale::English, 0, QStringLiteral("-3E+38"), QStringLiteral("030038")},  // no minus in the force box
        {QLocale::German, 3, QStringLiteral("7\n8"), QStringLiteral("78")},
    };
    for (testutil::PasteBy by : {testutil::PasteBy::ShiftInsert, testutil::PasteBy::ContextMenu}) {
        for (const auto& c : cases) {
            testutil::LocaleGuard lg(c.lang);
            SCOPED_TRACE(testing::Message() << (by == testutil::PasteBy::ShiftInsert ? "Shift+Insert " : "menu ")
                                            << c.pasted.toStdString());
            DialogEingabe* d = open(QStringLiteral("X +"));
            QLineEdit* box = d->tbKrfXYZ(c.box);
            testutil::pasteInto(box, c.pasted, by);
            EXPECT_FALSE(box->property("pasteMenuMissing").toBool());
            EXPECT_EQ(box->text(), c.text);
            d->cmdExit_Click();
        }
    }
}

// Checks the rule function directly, with a character and a box index. Only box 0 refuses the
// minus sign (so index -1 lets it pass), carriage return moves to the next field, backspace
// passes, and Escape, plus and space become 0.
TEST_F(LoadDialog, DialogKeyRuleTable)
{
    const struct {
        QLocale::Language lang;
        QChar c;
        int box;
        KeyVerdict verdict;
    } cases[] = {
        {QLocale::German, QChar('7'), 0, KeyVerdict::Pass},
        {QLocale::German, QChar(','), 0, KeyVerdict::Pass},
        {QLocale::German, QChar('.'), 1, KeyVerdict::Zero},
        {QLocale::English, QChar('.'), 1, KeyVerdict::Pass},
        {QLocale::English, QChar(','), 1, KeyVerdict::Pass},
        {QLocale::English, QChar(','), 0, KeyVerdict::Pass},
        {QLocale::German, QChar('-'), 0, KeyVerdict::Zero},
        {QLocale::German, QChar('-'), 3, KeyVerdict::Pass},
        {QLocale::German, QChar('-'), -1, KeyVerdict::Pass},
        {QLocale::English, QChar(13), 2, KeyVerdict::NextField},
        {QLocale::English, QChar(8), 2, KeyVerdict::Pass},
        {QLocale::English, QChar(27), 2, KeyVerdict::Zero},
        {QLocale::English, QChar('+'), 2, KeyVerdict::Zero},
        {QLocale::English, QChar(' '), 2, KeyVerdict::Zero},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard locale(c.lang);
        EXPECT_EQ(dialogBoxKey(c.c, c.box), c.verdict) << int(c.c.unicode()) << " box " << c.box;
    }
}

// A grid with an empty row 1 has that row filled; each later load appends a new row.
TEST_F(LoadDialog, FirstLoadFillsRowOneAndTheNextIsAppended)
{
    DialogEingabe* d = open(QStringLiteral("Y +"));
    type(d, {QStringLiteral("500"), QStringLiteral("-20"), QString(), QStringLiteral("30")});
    d->cmdOK_Click();
    EXPECT_FALSE(isLoaded(QStringLiteral("DialogEingabe")));
    // Two rows: the header row and the row just filled.
    EXPECT_EQ(master->grid()->rows(), 2);
    EXPECT_EQ(gridRow(1), (QStringList{QStringLiteral("Y +"), QStringLiteral("500"), QStringLiteral("-20"),
                              QStringLiteral("0"), QStringLiteral("30")}));
    EXPECT_EQ(tag(), QString());
    // Column 0 is centred and the columns are fitted to their texts.
    EXPECT_EQ(master->grid()->colAlignment(0), platform::FlexGrid::AlignCenterCenter);
    EXPECT_EQ(Qt::Alignment(master->grid()->item(0, 0)->textAlignment()) & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    const int width1 = master->grid()->colWidth(1);
    // Column 1 is as wide as the wider of its header text and "500", measured in twips by the same
    // helpers the dialog uses.
    EXPECT_EQ(width1, gfintFitColumnWidth({gfdblCellWidthTwips(*master->grid(), master->grid()->textMatrix(0, 1)),
                          gfdblCellWidthTwips(*master->grid(), QStringLiteral("500"))}));

    d = open(QStringLiteral("- Z"));
    type(d, {QStringLiteral("1000"), QStringLiteral("5"), QStringLiteral("6"), QString()});
    d->cmdOK_Click();
    EXPECT_EQ(master->grid()->rows(), 3);
    // Row 1 is kept, and the second load goes into the new row 2.
    EXPECT_EQ(gridRow(1)[0], QStringLiteral("Y +"));
    EXPECT_EQ(gridRow(2), (QStringList{QStringLiteral("- Z"), QStringLiteral("1000"), QStringLiteral("5"),
                              QStringLiteral("6"), QStringLiteral("0")}));
}

// The force is rounded half to even before the test against zero. "0,5" and "0.5" become 0 and
// write nothing, "0,6" becomes 1, and "2,5" becomes 2, which is still non-zero. The written cell
// keeps the typed text, not the rounded value.
TEST_F(LoadDialog, AForceThatRoundsToZeroWritesNothing)
{
    const struct {
        QLocale::Language lang;
        QString force;
        bool written;
    } cases[] = {
        {QLocale::German, QStringLiteral("0"), false},
        {QLocale::German, QString(), false},
        {QLocale::German, QStringLiteral("0,4"), false},
        {QLocale::German, QStringLiteral("0,5"), false},  // halves to even
        {QLocale::English, QStringLiteral("0.5"), false},
        {QLocale::German, QStringLiteral("0,6"), true},
        {QLocale::German, QStringLiteral("2,5"), true},   // rounds to 2
        {QLocale::English, QStringLiteral("2.5"), true},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard locale(c.lang);
        DialogEingabe* d = open(QStringLiteral("X +"));
        // Under "X +" box 1 is disabled, so its null text is skipped.
        type(d, {c.force, QString(), QStringLiteral("1"), QStringLiteral("2")});
        d->cmdOK_Click();
        EXPECT_EQ(isLoaded(QStringLiteral("DialogEingabe")), !c.written) << c.force.toStdString();
        if (c.written) {
            EXPECT_EQ(master->grid()->textMatrix(master->grid()->rows() - 1, 1), c.force);
        } else {
            EXPECT_EQ(master->grid()->textMatrix(1, 1), QString());
            // An empty force box is set to "0" before the zero check rejects it.
            EXPECT_EQ(d->tbKrfXYZ(0)->text(), c.force.isEmpty() ? QStringLiteral("0") : c.force);
            EXPECT_EQ(tag(), QStringLiteral("X +"));  // the dialog is still open
            d->cmdExit_Click();
        }
    }
    EXPECT_TRUE(platform::MessageBox::shown().empty());
}

// For each case, one critical message appears under the error title, the dialog stays open and the
// grid is left untouched. The boxes are read in order, so empty boxes before the bad one have
// already become "0".
TEST_F(LoadDialog, ATextThatIsNoNumberShowsTheErrorAndKeepsTheDialogOpen)
{
    const struct {
        QLocale::Language lang;
        int box;
        QString text;
    } cases[] = {
        {QLocale::German, 1, QStringLiteral("1-2")},
        {QLocale::German, 2, QStringLiteral("1,2,3")},
        {QLocale::English, 2, QStringLiteral("1.2.3")},
        {QLocale::German, 0, QStringLiteral(",")},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard locale(c.lang);
        platform::MessageBox::clearShown();
        DialogEingabe* d = open(QStringLiteral("Z +"));
        // The force is valid ("100") in every case, so the failure comes only from the box under
        // test. The German "," case is the exception, where box 0 itself fails.
        std::array<QString, 4> texts{QStringLiteral("100"), QString(), QString(), QString()};
        texts[static_cast<size_t>(c.box)] = c.text;
        type(d, texts);
        d->cmdOK_Click();
        ASSERT_EQ(platform::MessageBox::shown().size(), 1u) << c.text.toStdString();
        EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::loadResString(301));
        EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
        EXPECT_TRUE(isLoaded(QStringLiteral("DialogEingabe")));
        EXPECT_EQ(d->tbKrfXYZ(c.box)->text(), c.text);
        // Boxes before the failing one were already set from "" to "0".
        for (int i = 1; i < c.box; ++i)
            EXPECT_EQ(d->tbKrfXYZ(i)->text(), QStringLiteral("0"));
        EXPECT_EQ(master->grid()->textMatrix(1, 1), QString());
        d->cmdExit_Click();
    }
}

TEST_F(LoadDialog, ExitAndClosingTheFrameWriteNothing)
{
    DialogEingabe* d = open(QStringLiteral("- Y"));
    type(d, {QStringLiteral("100"), QStringLiteral("1"), QString(), QStringLiteral("2")});
    // The mouse click goes through the button's click path, not a direct call to cmdExit_Click.
    QTest::mouseClick(d->cmdExit(), Qt::LeftButton);
    EXPECT_FALSE(isLoaded(QStringLiteral("DialogEingabe")));
    EXPECT_EQ(tag(), QString());

    d = open(QStringLiteral("- Y"));
    type(d, {QStringLiteral("100"), QStringLiteral("1"), QString(), QStringLiteral("2")});
    // Closing the frame clears the Tag just as Exit does, and the grid keeps its two rows with row
    // 1 empty.
    d->close();
    EXPECT_FALSE(isLoaded(QStringLiteral("DialogEingabe")));
    EXPECT_EQ(tag(), QString());
    EXPECT_EQ(master->grid()->rows(), 2);
    EXPECT_EQ(master->grid()->textMatrix(1, 1), QString());
}

// With the arrangement screen, the extra form and the dialog all loaded, opening reports the
// message below. The dialog then takes the extra form, the last other window loaded, as its
// master.
TEST_F(LoadDialog, MoreThanTwoLoadedWindowsAreReportedAndTheLastOtherOneIsTheMaster)
{
    auto* extra = new platform::Form(QStringLiteral("FrmExtra"));
    extra->load();
    DialogEingabe* d = open(QStringLiteral("X +"));
    ASSERT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_EQ(platform::MessageBox::shown()[0].text, QStringLiteral("Error MasterForm = DialogEingabe"));
    EXPECT_EQ(platform::MessageBox::shown()[0].title, platform::programTitle());
    EXPECT_EQ(platform::MessageBox::shown()[0].style, platform::vbCritical);
    // The extra form has no direction label, so the dialog behaves like the "z +" case and
    // disables box 0.
    EXPECT_EQ(d->masterForm(), extra);
    // That master offers no direction: the force box is disabled and OK writes nothing.
    EXPECT_FALSE(d->tbKrfXYZ(0)->isEnabled());
    type(d, {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    d->cmdOK_Click();
    // Still one message: OK with no force writes nothing and reports nothing more.
    EXPECT_EQ(platform::MessageBox::shown().size(), 1u);
    EXPECT_TRUE(isLoaded(QStringLiteral("DialogEingabe")));
    EXPECT_EQ(master->grid()->textMatrix(1, 1), QString());
    d->cmdExit_Click();

    // A master with a direction but without a load grid: OK shows the error and writes nothing.
    auto* label = new QLabel(extra);
    label->setObjectName(QStringLiteral("LabKoordinaten"));
    label->setProperty("Index", 0);
    label->setProperty("Tag", QStringLiteral("X +"));
    platform::MessageBox::clearShown();
    d = new DialogEingabe();
    d->showForm(false);
    EXPECT_EQ(d->masterForm(), extra);
    type(d, {QStringLiteral("100"), QString(), QString(), QString()});
    d->cmdOK_Click();
    // Message 0 is the MasterForm report shown again on opening, because three windows are still
    // loaded. Message 1 is the error from OK, which finds no load grid.
    ASSERT_EQ(platform::MessageBox::shown().size(), 2u);
    EXPECT_EQ(platform::MessageBox::shown()[1].title, platform::loadResString(301));
    EXPECT_TRUE(isLoaded(QStringLiteral("DialogEingabe")));
    d->cmdExit_Click();
    // Exit clears the Tag on whichever form is the master.
    EXPECT_EQ(label->property("Tag").toString(), QString());
    extra->unload();
}

TEST_F(LoadDialog, TheHintScrollsLeftAndComesBackFromTheRight)
{
    DialogEingabe* d = open(QStringLiteral("X +"));
    // A 30 ms interval, running as soon as the dialog is shown.
    EXPECT_EQ(d->tmrSchrift()->interval(), 30);
    EXPECT_TRUE(d->tmrSchrift()->isActive());
    // The hint starts 360 twips from the left, and each tick moves it 33 twips left: 360, 327,
    // 294.
    EXPECT_DOUBLE_EQ(d->hintLeftTwips(), 360.0);
    EXPECT_EQ(d->labLaufschrift()->x(), platform::twipsToPx(360));
    d->tmrSchrift_Timer();
    EXPECT_DOUBLE_EQ(d->hintLeftTwips(), 327.0);
    d->tmrSchrift_Timer();
    EXPECT_DOUBLE_EQ(d->hintLeftTwips(), 294.0);

    const double width = platform::pxToTwips(d->labLaufschrift()->width());
    ASSERT_GT(width, 0.0);
    double previous = d->hintLeftTwips();
    for (int ticks = 0;; ++ticks) {
        // Stops the test if the hint never comes back, instead of looping forever.
        ASSERT_LT(ticks, 100000);
        d->tmrSchrift_Timer();
        if (d->hintLeftTwips() > previous)
            break;
        EXPECT_DOUBLE_EQ(d->hintLeftTwips(), previous - 33.0);
        previous = d->hintLeftTwips();
    }
    // It came back on the first tick that took it wholly out of the strip.
    EXPECT_GE(previous + width, 0.0);
    EXPECT_LT(previous - 33.0 + width, 0.0);
    // After wrapping, the hint restarts at the strip's right edge and moves on from there by 33
    // per tick.
    EXPECT_DOUBLE_EQ(d->hintLeftTwips(), DialogEingabe::kStripWidthTwips);
    d->tmrSchrift_Timer();
    EXPECT_DOUBLE_EQ(d->hintLeftTwips(), DialogEingabe::kStripWidthTwips - 33.0);

    // The timer drives it by itself.
    const double before = d->hintLeftTwips();
    // 200 ms spans several 30 ms intervals, so the hint has moved without any direct calls.
    QTest::qWait(200);
    EXPECT_LT(d->hintLeftTwips(), before);
    d->cmdExit_Click();
}

TEST_F(LoadDialog, CustomerEditionTakesTheHintFromTheSettings)
{
    gintEdition = kEditionCustomer;
    // A two by two table: each row holds a string id and its replacement text.
    gstrSettingTbl.redim(0, 1, 0, 1);
    // An entry for id 259 replaces the hint text, which would otherwise be string 259 from the
    // string table.
    gstrSettingTbl(0, 0) = QStringLiteral("259");
    gstrSettingTbl(0, 1) = QStringLiteral("Own hint");
    gstrSettingTbl(1, 0) = QStringLiteral("100");
    gstrSettingTbl(1, 1) = QStringLiteral("_");
    DialogEingabe* d = open(QStringLiteral("X +"));
    EXPECT_EQ(d->labLaufschrift()->text(), QStringLiteral("Own hint"));
    // The other texts stay those of the string table.
    EXPECT_EQ(d->windowTitle(), platform::loadResString(103));
    d->cmdExit_Click();
}
