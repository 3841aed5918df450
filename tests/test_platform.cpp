// The stand-in layer: regional number conversions, the message-box service,
// the collection of loaded forms and colour values.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/forms.h"
#include "platform/keyboardbuttons.h"
#include "platform/messagebox.h"
#include "platform/regional.h"
#include "platform/units.h"
#include "platform/vberror.h"
#include "testutil.h"

using namespace platform;

namespace {

// A language, an input text and the double it must read as under that language.
struct TextCase {
    QLocale::Language lang;
    const char* text;
    double expected;
};

// The decimal separator follows the language: a comma in German, a point in English. Spaces around
// the text are ignored, and a group separator is accepted between groups of three digits of the
// whole part. cSng must give the same value as cDbl narrowed to float.
TEST(Regional, TextToNumberFollowsTheRegionalSettings)
{
    const TextCase cases[] = {
        {QLocale::German, "12,5", 12.5},
        {QLocale::German, " 250,5 ", 250.5},
        {QLocale::German, "-20", -20.0},
        {QLocale::German, "0,6", 0.6},
        {QLocale::English, "12.5", 12.5},
        {QLocale::English, "1234.4", 1234.4},
        {QLocale::English, "-0.5", -0.5},
        // A thousands separator where it separates thousands of the whole part.
        {QLocale::English, "1,500", 1500.0},
        {QLocale::English, "15,800.1", 15800.1},
        {QLocale::English, "-1,234,567.5", -1234567.5},
        {QLocale::German, "1,5", 1.5},
        {QLocale::German, "1.234,5", 1234.5},
    };
    for (const auto& c : cases) {
        // The guard applies the case's language for the duration of one loop pass.
        testutil::LocaleGuard g(c.lang);
        EXPECT_DOUBLE_EQ(cDbl(QString::fromUtf8(c.text)), c.expected) << c.text;
        EXPECT_EQ(cSng(QString::fromUtf8(c.text)), static_cast<float>(c.expected)) << c.text;
    }
}

// Every one of these texts throws VbError 13, with the description "Type mismatch". An empty text
// and a lone separator count as well. In English a comma after the decimal point, in an exponent,
// at the start or end, or with a group other than three digits is rejected. In German a point used
// as the decimal mark is rejected.
TEST(Regional, TextThatIsNoNumberIsATypeMismatch)
{
    struct Bad {
        QLocale::Language lang;
        const char* text;
    };
    const Bad cases[] = {
        {QLocale::German, ""},
        {QLocale::German, ","},
        {QLocale::German, "1,2,3"},
        {QLocale::German, "1-2"},
        {QLocale::German, "abc"},
        {QLocale::German, "drei"},
        {QLocale::English, "e"},
        // A thousands separator anywhere but between groups of three digits of
        // the whole part is no number, never a number read without it.
        {QLocale::English, "22,5"},
        {QLocale::English, "1,5,0"},
        {QLocale::English, "1,50"},
        {QLocale::English, "1,5000"},
        {QLocale::English, "0,500"},
        {QLocale::English, ",500"},
        {QLocale::English, "1,500,"},
        {QLocale::English, "1500,000"},
        {QLocale::English, "1,500.0,5"},
        {QLocale::English, "1.5,00"},
        {QLocale::English, "1e1,000"},
        {QLocale::English, "-,500"},
        {QLocale::German, "1.5"},
        {QLocale::German, "1,500.5"},
        {QLocale::German, "22.5"},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard g(c.lang);
        try {
            cSng(QString::fromUtf8(c.text));
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const VbError& e) {
            // The description is checked too, since callers show it to the user.
            EXPECT_EQ(e.number(), 13) << c.text;
            EXPECT_EQ(e.description(), QStringLiteral("Type mismatch"));
        }
    }
}

// A value beyond double range throws VbError 6 from cDbl.
TEST(Regional, ANumberBeyondTheRangeIsAnOverflow)
{
    testutil::LocaleGuard g(QLocale::English);
    for (const char* text : {"1e400", "-2e999"}) {
        try {
            cDbl(QString::fromUtf8(text));
            ADD_FAILURE() << text;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 6) << text;
        }
    }
    // 1e39 fits in a double but not in a float, so cSng checks the float range on its own.
    try {
        cSng(QStringLiteral("1e39"));
        ADD_FAILURE();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

// Halves go to the even integer, so 2.5 gives 2, -2.5 gives -2 and 283.5 gives 284. The range is
// checked after rounding: 32767.5 rounds to 32768 and -32768.6 to -32769, and both are out of
// range.
TEST(Regional, ToIntegerRoundsHalvesToEvenAndChecksTheRange)
{
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {283.5, 284}, {-2.5, -2}, {250.5, 250}, {251.5, 252},
        {32767.4, 32767}, {-32768.0, -32768},
    };
    for (const auto& [v, e] : cases)
        EXPECT_EQ(cInt(v), e) << v;
    EXPECT_THROW(cInt(32767.5), VbError);
    EXPECT_THROW(cInt(-32768.6), VbError);
    // 40000 is beyond the 16-bit range and throws VbError 6.
    try {
        cInt(40000);
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // cLng accepts exactly 2147483647 and rejects the next integer.
    EXPECT_EQ(cLng(2147483647.0), 2147483647);
    EXPECT_THROW(cLng(2147483648.0), VbError);
}

TEST(Regional, RoundingToDecimalsGoesHalfToEven)
{
    // 2.25 is exact in binary, so its half goes to the even digit, 2.2. With no decimals given,
    // 12.5 rounds to 12 and 13.5 to 14.
    EXPECT_DOUBLE_EQ(roundHalfEven(2.25, 1), 2.2);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.35, 1), 2.4); // 2.35 in binary lies above the half
    EXPECT_DOUBLE_EQ(roundHalfEven(12.5), 12.0);
    EXPECT_DOUBLE_EQ(roundHalfEven(13.5), 14.0);
}

// strSng prints at most seven significant digits with the language's decimal separator, and drops
// trailing zeros and the sign of -0. With 12345678, eight digits, it switches to
// mantissa-and-exponent form, rounding to 1.234568E+07.
TEST(Regional, SingleAsTextHasSevenSignificantDigits)
{
    struct Case {
        QLocale::Language lang;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {QLocale::German, 1562.5f, "1562,5"},
        {QLocale::English, 1562.5f, "1562.5"},
        {QLocale::English, 500.0f, "500"},
        {QLocale::English, -0.0f, "0"},
        {QLocale::English, 1.0f / 3.0f, "0.3333333"},
        {QLocale::German, 2.6f, "2,6"},
        {QLocale::English, 1234567.0f, "1234567"},
        {QLocale::English, 12345678.0f, "1.234568E+07"},
        {QLocale::English, 76700.0f, "76700"},
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard g(c.lang);
        EXPECT_EQ(strSng(c.value), QString::fromUtf8(c.text)) << c.text;
    }
}

// In "##,##0" the comma stands for the language's group separator, so German gives points. The "0"
// pattern rounds to an integer with halves to even, so 2.5 gives "2". A negative value that rounds
// to zero prints without a minus sign.
TEST(Regional, NumberPatterns)
{
    {
        testutil::LocaleGuard g(QLocale::German);
        EXPECT_EQ(formatNumber(1234.4, QStringLiteral("##,##0")), QStringLiteral("1.234"));
        EXPECT_EQ(formatNumber(1234567, QStringLiteral("##,##0")), QStringLiteral("1.234.567"));
        EXPECT_EQ(formatNumber(-20, QStringLiteral("##,##0")), QStringLiteral("-20"));
        EXPECT_EQ(formatNumber(1234.4, QStringLiteral("0")), QStringLiteral("1234"));
        EXPECT_EQ(formatNumber(0.4, QStringLiteral("0")), QStringLiteral("0"));
    }
    testutil::LocaleGuard g(QLocale::English);
    EXPECT_EQ(formatNumber(1234.4, QStringLiteral("##,##0")), QStringLiteral("1,234"));
    EXPECT_EQ(formatNumber(2.5, QStringLiteral("0")), QStringLiteral("2"));
    EXPECT_EQ(formatNumber(-0.2, QStringLiteral("0")), QStringLiteral("0"));
}

// shortDate widens a two-digit year in the locale's short date pattern to four digits and keeps
// the rest of the pattern as it is.
TEST(Regional, ShortDateHasTheYearInFourDigits)
{
    const QDate date(2024, 3, 7);
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"de_DE", "07.03.2024"}, // Qt's short form: "dd.MM.yy"
        {"en_US", "3/7/2024"},   // "M/d/yy"
        {"fr_FR", "07/03/2024"}, // already four digits
        {"ko_KR", "2024. 3. 7."},
        {"bg_BG", "7.03.2024 г."}, // quoted text after the year stays
    };
    for (const auto& c : cases) {
        testutil::LocaleGuard g(c.locale);
        EXPECT_EQ(platform::shortDate(date), QString::fromUtf8(c.expected)) << c.locale;
    }
}

// In scripted mode no box is displayed. Each call is recorded and answered with its default
// button: OK for vbCritical, No when vbDefaultButton2 picks the second of Yes and No, and Yes
// otherwise. setNextAnswer overrides the answer for the call that follows.
TEST(MessageBoxService, RecordsMessagesAndAnswersWithTheDefaultButton)
{
    MessageBox::clearShown();
    EXPECT_EQ(msgBox(QStringLiteral("a"), vbCritical), vbOK);
    EXPECT_EQ(msgBox(QStringLiteral("b"), vbQuestion | vbYesNo | vbDefaultButton2, QStringLiteral("T")), vbNo);
    EXPECT_EQ(msgBox(QStringLiteral("c"), vbYesNo), vbYes);
    MessageBox::setNextAnswer(vbYes);
    EXPECT_EQ(msgBox(QStringLiteral("d"), 292), vbYes);
    ASSERT_EQ(MessageBox::shown().size(), 4u);
    // With no title given, the box is titled with the program's name. The recorded style is the
    // raw value passed, which is 292 for the second call.
    EXPECT_EQ(MessageBox::shown()[0].title, QStringLiteral("Velquor-YX"));
    EXPECT_EQ(MessageBox::shown()[1].title, QStringLiteral("T"));
    EXPECT_EQ(MessageBox::shown()[1].style, 292);
    // An explicit empty title stays empty.
    msgBox(QStringLiteral("e"), vbCritical, QString());
    // An explicit empty title is kept empty, so it differs from an omitted title.
    EXPECT_EQ(MessageBox::shown().back().title, QString());
    MessageBox::clearShown();
}

// The real box: a question with Yes and No and no Cancel stays open on Esc and
// on a request to close its window, offers no close button in its frame, and
// answers only with the button pressed. A box with Cancel still takes Esc as
// Cancel, and a box with OK alone as OK.
TEST(MessageBoxService, AYesNoQuestionIsAnsweredOnlyByYesOrNo)
{
    // escapeCloses says whether Esc alone ends the box. press is used only when the box survives
    // both Esc and close(). In the OK-and-Cancel case, Esc answers Cancel, so the OK press is
    // never made.
    struct Case {
        int style;
        bool escapeCloses;
        QMessageBox::StandardButton press;  // pressed when the box is still open
        int answer;
    } cases[] = {
        {vbYesNo | vbQuestion | vbDefaultButton2, false, QMessageBox::No, vbNo},
        {vbYesNo | vbQuestion | vbDefaultButton2, false, QMessageBox::Yes, vbYes},
        {vbYesNo | vbExclamation, false, QMessageBox::No, vbNo},
        {vbOKCancel | vbExclamation, true, QMessageBox::Ok, vbCancel},
        {vbOKOnly | vbCritical, true, QMessageBox::Ok, vbOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // A real QMessageBox is shown. The zero-delay timer fires once the box's modal loop is
        // running, so activeModalWidget finds it.
        MessageBox::setScripted(false);
        bool seen = false, openAfterEsc = false, openAfterClose = false, closeButton = true;
        QString defaultButton;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            // The close-button hint is read before any key is sent, so it reflects how the box was
            // opened.
            closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            if (box->defaultButton())
                defaultButton = box->defaultButton()->text();
            // Esc as the keyboard sends it: to the button that has the focus.
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            // Esc is delivered to the focused widget rather than to the box, as a real key press
            // would be.
            QTest::keyClick(focus, Qt::Key_Escape);
            openAfterEsc = box->isVisible();
            if (!openAfterEsc)
                return;
            box->close();
            openAfterClose = box->isVisible();
            if (openAfterClose)
                box->button(c.press)->click();
        });
        const int answer = msgBox(QStringLiteral("Holvek-paper?"), c.style, QStringLiteral("Paper selection"));
        // Scripted mode is restored after each case, so later tests and cases do not open real
        // boxes.
        MessageBox::setScripted(true);
        EXPECT_TRUE(seen);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(openAfterEsc, !c.escapeCloses);
        if (!c.escapeCloses) {
            EXPECT_TRUE(openAfterClose);
            EXPECT_FALSE(closeButton);
        }
        // With vbDefaultButton2, No must be the box's default button.
        if (c.style & vbDefaultButton2) {
            EXPECT_EQ(defaultButton, QStringLiteral("&No"));
        }
    }
}

// In scripted mode, inputBox returns the next queued answer, or else its default text. A queued
// empty string stands for Cancel and returns an empty string even when a default exists. Calls are
// recorded in InputBox::shown, apart from message boxes, and an omitted title falls back to the
// program's title.
TEST(MessageBoxService, InputBoxAnswersFromItsQueueOrItsDefaultAndCancelIsEmpty)
{
    MessageBox::clearShown();
    EXPECT_EQ(inputBox(QStringLiteral("Distance?"), QStringLiteral("T"), QStringLiteral("100")), QStringLiteral("100"));
    InputBox::setNextAnswer(QStringLiteral("250"));
    InputBox::setNextAnswer(QString());
    EXPECT_EQ(inputBox(QStringLiteral("p")), QStringLiteral("250"));
    EXPECT_EQ(inputBox(QStringLiteral("p"), std::nullopt, QStringLiteral("100")), QString());
    ASSERT_EQ(InputBox::shown().size(), 3u);
    EXPECT_EQ(InputBox::shown()[0].prompt, QStringLiteral("Distance?"));
    EXPECT_EQ(InputBox::shown()[0].title, QStringLiteral("T"));
    EXPECT_EQ(InputBox::shown()[0].defaultText, QStringLiteral("100"));
    EXPECT_EQ(InputBox::shown()[1].title, QStringLiteral("Velquor-YX"));
    EXPECT_TRUE(MessageBox::shown().empty());
    // MessageBox::clearShown also empties the input box record, as the next check requires.
    MessageBox::clearShown();
    EXPECT_TRUE(InputBox::shown().empty());

    // The real box: OK gives the text in it, Cancel "".
    MessageBox::setScripted(false);
    // The real dialog is opened once with OK and once with Cancel. The timer replaces the default
    // "100" with "120", so OK returns the edited text and Cancel returns an empty string.
    for (bool ok : {true, false}) {
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->textValue(), QStringLiteral("100"));
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("T"));
            dialog->setTextValue(QStringLiteral("120"));
            if (ok)
                dialog->accept();
            else
                dialog->reject();
        });
        EXPECT_EQ(inputBox(QStringLiteral("Distance?"), QStringLiteral("T"), QStringLiteral("100")),
            ok ? QStringLiteral("120") : QString());
    }
    MessageBox::setScripted(true);
    // Real dialogs are not added to the record.
    EXPECT_TRUE(InputBox::shown().empty());
}

// Counts its load and unload handler runs into integers owned by the test. The flag makes the
// unload handler request another unload while the first is still running.
class TestForm : public Form {
public:
    TestForm(const QString& name, int* loads, int* unloads)
        : Form(name), m_loads(loads), m_unloads(unloads) {}
    bool unloadAgainDuringUnload = false;

protected:
    void formLoad() override { ++*m_loads; }
    void formUnload() override
    {
        ++*m_unloads;
        if (unloadAgainDuringUnload)
            unload(); // a second request while unloading has no effect
    }

private:
    int* m_loads;
    int* m_unloads;
};

// loadedForms lists forms in the order they were first loaded: C, A, B. A second load of A neither
// reruns its handler nor moves it. A repeated or nested unload of B runs the handler once, and
// closing A's window unloads it.
TEST(Forms, LoadedFormsKeepTheirLoadOrderAndLeaveOnUnload)
{
    int loads = 0, unloads = 0;
    auto* a = new TestForm(QStringLiteral("A"), &loads, &unloads);
    auto* b = new TestForm(QStringLiteral("B"), &loads, &unloads);
    auto* c = new TestForm(QStringLiteral("C"), &loads, &unloads);
    c->load();
    a->load();
    b->load();
    a->load(); // loading twice runs the handler once
    ASSERT_EQ(loadedForms().size(), 3u);
    EXPECT_EQ(loadedForms()[0]->name(), QStringLiteral("C"));
    EXPECT_EQ(loadedForms()[1]->name(), QStringLiteral("A"));
    EXPECT_EQ(loads, 3);
    b->unloadAgainDuringUnload = true;
    b->unload();
    b->unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(findLoadedForm(QStringLiteral("B")), nullptr);
    EXPECT_EQ(findLoadedForm(QStringLiteral("A")), a);
    a->close(); // closing by the frame unloads
    EXPECT_EQ(unloads, 2);
    ASSERT_EQ(loadedForms().size(), 1u);
    c->unload();
    // Pending DeferredDelete events are processed before checking that no form remains loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loadedForms().empty());
}

// showForm(true) blocks until the form unloads itself. The timer fires from inside that wait, and
// it uses f as its context object.
TEST(Forms, ModalShowReturnsWhenTheFormUnloadsItself)
{
    int loads = 0, unloads = 0;
    auto* f = new TestForm(QStringLiteral("Modal"), &loads, &unloads);
    QTimer::singleShot(20, f, [f] { f->unload(); });
    f->showForm(true);
    EXPECT_EQ(unloads, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loadedForms().empty());
}

// In these tests, endProgram throws ProgramEnded carrying the exit code instead of ending the
// process.
TEST(Forms, EndProgramGoesThroughTheInstalledHandler)
{
    EXPECT_THROW(endProgram(3), ProgramEnded);
    try {
        endProgram(7);
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 7);
    }
}

// A window whose own filter turns every Enter into a move to the next field,
// as the load dialog and the special-series window do.
class EnterMovesOn : public QObject {
public:
    using QObject::QObject;

protected:
    // Every Return or keypad Enter press is counted and swallowed, so the watched widget never
    // sees it. All other events pass through.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        ++moves;
        return true;
    }

public:
    int moves = 0;
};

// A window with a box and a button below it.
struct BoxAndButton {
    Form* form;
    QLineEdit* box;
    QPushButton* button;
};
// Builds a form with a text box and an Ok button, moved 40 pixels down so the two do not overlap.
// Both widgets are children of the form's client widget.
BoxAndButton boxAndButton(const QString& name)
{
    auto* form = new Form(name);
    QWidget* client = form->makeClient();
    auto* box = new QLineEdit(client);
    auto* button = new QPushButton(QStringLiteral("&Ok"), client);
    button->move(0, 40);
    return {form, box, button};
}

// The same filter watches the box, the Ok button and a checkable toggle button. A plain or keypad
// Enter on the focused push button presses it and never reaches the filter. A held, auto-repeated
// Enter does neither. Shift+Enter, Enter in the box and Enter on the toggle all reach the filter.
TEST(Forms, EnterPressesTheFocusedCommandButton)
{
    const auto [form, box, button] = boxAndButton(QStringLiteral("FrmKeys"));
    auto* toggle = new QPushButton(QStringLiteral("&Toggle"), form->centralWidget());
    toggle->move(0, 80);
    toggle->setCheckable(true);
    auto* filter = new EnterMovesOn(form);
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(button), static_cast<QWidget*>(toggle)})
        w->installEventFilter(filter);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    form->showForm(false);
    // The window is made active so that setFocus takes effect, which the ASSERT in the loop relies
    // on.
    QApplication::setActiveWindow(form);

    struct Case {
        const char* what;
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool autoRepeat;
        int clicks;  // presses of the button afterwards
        int moves;   // Enters the window's own filter saw
    };
    const Case cases[] = {
        {"Return on the button", button, Qt::Key_Return, Qt::NoModifier, false, 1, 0},
        {"keypad Enter on the button", button, Qt::Key_Enter, Qt::KeypadModifier, false, 1, 0},
        {"a held Enter presses only once", button, Qt::Key_Return, Qt::NoModifier, true, 0, 0},
        {"Shift+Enter is no press", button, Qt::Key_Return, Qt::ShiftModifier, false, 0, 1},
        {"Enter in a box moves on", box, Qt::Key_Return, Qt::NoModifier, false, 0, 1},
        {"Enter does not tick a toggle button", toggle, Qt::Key_Return, Qt::NoModifier, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.target->setFocus();
        ASSERT_TRUE(c.target->hasFocus());
        clicks = 0;
        filter->moves = 0;
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods, QString(), c.autoRepeat);
        // sendEvent delivers the key straight to the target, so the result does not depend on the
        // window system's focus handling.
        QApplication::sendEvent(c.target, &press);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(filter->moves, c.moves);
        // No case may tick the toggle, including Enter on the toggle itself.
        EXPECT_FALSE(toggle->isChecked());
    }
    form->unload();
}

TEST(Forms, AWindowCanLetEnterMoveOnFromItsButtons)
{
    // There Enter on a focused button reaches the window's own handling, which
    // moves on; the space bar still presses the button.
    const auto [form, box, button] = boxAndButton(QStringLiteral("FrmMoveOn"));
    // After this call, Enter on a focused button in this form reaches the window's filter and is
    // counted as a move, while Space still clicks the button. The setting is per form, and the
    // second form below shows that another form is unaffected.
    letEnterMoveOnFromButtons(*form);
    auto* filter = new EnterMovesOn(form);
    box->installEventFilter(filter);
    button->installEventFilter(filter);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    form->showForm(false);
    QApplication::setActiveWindow(form);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(filter->moves, 2);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    form->unload();

    // Other windows keep Enter pressing their buttons.
    const auto [other, otherBox, otherButton] = boxAndButton(QStringLiteral("FrmPresses"));
    int otherClicks = 0;
    QObject::connect(otherButton, &QPushButton::clicked, [&] { ++otherClicks; });
    other->showForm(false);
    QApplication::setActiveWindow(other);
    otherButton->setFocus();
    QTest::keyClick(otherButton, Qt::Key_Return);
    EXPECT_EQ(otherClicks, 1);
    other->unload();
}

// setFocus with OtherFocusReason leaves WA_KeyboardFocusChange unset. TabFocusReason sets it, and
// the button's rendered image then differs from the one taken before.
TEST(Forms, FocusMovedByTheKeyboardIsShown)
{
    // The style draws the focus frame only in a window whose focus the
    // keyboard has moved; moving on from field to field with Enter is such a
    // move, as Tab is.
    const auto [form, box, button] = boxAndButton(QStringLiteral("FrmFocus"));
    form->showForm(false);
    QApplication::setActiveWindow(form);
    box->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = button->grab().toImage();
    EXPECT_FALSE(form->testAttribute(Qt::WA_KeyboardFocusChange));
    // What a window's "next field" does (focusNextChild), without a Tab key.
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_TRUE(form->testAttribute(Qt::WA_KeyboardFocusChange));
    EXPECT_NE(button->grab().toImage(), unfocused);
    form->unload();
}

// vbColor reads the value with red in the low byte and blue in the high byte, so 255 is red and
// 16711680 is blue. The negative value must map to the same colour as kVbSysHighlightText.
// twipsToPx(1440) must be exactly twice twipsToPx(720).
TEST(Units, ColourValuesAreBlueGreenRed)
{
    EXPECT_EQ(vbColor(16711680), QColor(0, 0, 255));
    EXPECT_EQ(vbColor(255), QColor(255, 0, 0));
    EXPECT_EQ(vbColor(0xFFC0C0), QColor(192, 192, 255));
    EXPECT_EQ(vbColor(0x00FFFF), QColor(255, 255, 0));
    EXPECT_EQ(vbColor(-2147483634), vbColor(kVbSysHighlightText));
    EXPECT_EQ(twipsToPx(1440), twipsToPx(720) * 2);
}

} // namespace

// BuildGuard switches the build language for one case. The real box is opened, the texts of its
// Yes and No buttons are read, and No is clicked to close it, so the answer is vbNo.
TEST(QtTranslations, MessageBoxButtonsSpeakTheBuildsLanguage)
{
    // A real message box (not the scripted one): its Yes and No buttons come
    // from Qt's own translations in the German build.
    struct Case {
        Build build;
        const char* yes;
        const char* no;
    } cases[] = {{Build::German, "&Ja", "&Nein"}, {Build::English, "&Yes", "&No"}};
    for (const Case& c : cases) {
        testutil::BuildGuard guard(c.build);
        MessageBox::setScripted(false);
        QString yes, no;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            box->button(QMessageBox::No)->click();
        });
        const int answer = msgBox(QStringLiteral("?"), vbYesNo | vbQuestion);
        MessageBox::setScripted(true);
        EXPECT_EQ(answer, vbNo);
        EXPECT_EQ(yes, QString::fromUtf8(c.yes));
        EXPECT_EQ(no, QString::fromUtf8(c.no));
    }
}

// Each error is built inside its build's guard, and its description must match that build's
// language. Known texts are translated. A file name after the text is kept unchanged, even when it
// contains English error wording. An unknown error number keeps its own text in both builds.
TEST(RunTimeErrors, DescriptionsSpeakTheBuildsLanguage)
{
    // The German program shows German run-time error texts inside its German
    // messages; a file name after the text is kept as it is.
    struct Case {
        std::function<VbError()> make;
        const char* english;
        const char* german;
    } cases[] = {
        {[] { return VbError::typeMismatch(); }, "Type mismatch", "Typen unverträglich"},
        {[] { return VbError::overflow(); }, "Overflow", "Überlauf"},
        {[] { return VbError::divisionByZero(); }, "Division by zero", "Division durch Null"},
        {[] { return VbError::subscriptOutOfRange(); }, "Subscript out of range",
            "Index außerhalb des gültigen Bereichs"},
        {[] { return VbError::fileNotFound(QStringLiteral("/a/Type mismatch.bmp")); },
            "File not found: /a/Type mismatch.bmp", "Datei nicht gefunden: /a/Type mismatch.bmp"},
        {[] { return VbError::resourceNotFound(4711); }, "Resource with identifier '4711' not found",
            "Ressource mit Bezeichner '4711' nicht gefunden"},
        {[] { return VbError(340, QStringLiteral("Control array element '3' doesn't exist")); },
            "Control array element '3' doesn't exist", "Steuerelementfeld-Element '3' existiert nicht"},
        {[] { return VbError(1004, QStringLiteral("Something else")); }, "Something else", "Something else"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        {
            testutil::BuildGuard guard(Build::German);
            EXPECT_EQ(c.make().description(), QString::fromUtf8(c.german));
        }
        testutil::BuildGuard guard(Build::English);
        EXPECT_EQ(c.make().description(), QString::fromUtf8(c.english));
    }
}
