// The contact entry: prefill by edition, locked lines, Enter order, OK with the
// sixth-line rule, Exit / Esc as the cancel signal, the close box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/forms.h"
#include "platform/resources.h"
#include "platform/vberror.h"
#include "report/frmkommentar.h"
#include "shell/globals.h"
#include "testutil.h"

namespace {

class ContactEntry : public ::testing::Test {
protected:
    void SetUp() override { gintEdition = kEditionStandard; }
    void TearDown() override { testutil::resetAll(); }

    static FrmKommentar* open()
    {
        auto* f = new FrmKommentar();
        f->showForm(false);
        return f;
    }
    // Shows the window modally and lets `act` work on it from inside the modal loop.
    static void runModal(const std::function<void(FrmKommentar*)>& act)
    {
        QTimer::singleShot(0, [act] {
            auto* f = qobject_cast<FrmKommentar*>(platform::findLoadedForm(QStringLiteral("FrmKommentar")));
            ASSERT_TRUE(f);
            act(f);
        });
        FrmKommentar::showModal();
    }
    static void customerSettings(const QStringList& keys, const QStringList& values)
    {
        gintEdition = kEditionCustomer;
        gstrSettingTbl.redim(0, static_cast<int>(keys.size()) - 1, 0, 1);
        for (int i = 0; i < keys.size(); ++i) {
            gstrSettingTbl(i, 0) = keys[i];
            gstrSettingTbl(i, 1) = values[i];
        }
    }
};

bool isLoaded() { return platform::findLoadedForm(QStringLiteral("FrmKommentar")) != nullptr; }

} // namespace

TEST_F(ContactEntry, PrefilledFromTheStringTableWithTheFirstFourLinesLocked)
{
    for (auto build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard bg(build);
        FrmKommentar* f = open();
        const int ids[] = {118, 119, 120, 121, 122, 168};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(f->tbKunde[static_cast<size_t>(i)]->text(), platform::loadResString(ids[i]));
            EXPECT_EQ(f->tbKunde[static_cast<size_t>(i)]->isReadOnly(), i < 4) << i;
            EXPECT_EQ(f->tbKunde[static_cast<size_t>(i)]->maxLength(), 50);
        }
        // Caption: text 100 (with its trailing blank), a blank, the major version and the letter.
        EXPECT_TRUE(f->windowTitle().startsWith(platform::loadResString(100) + QStringLiteral(" ")));
        // Texts fit their boxes.
        for (QLineEdit* box : f->tbKunde)
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width() - 4) << box->text().toStdString();
        f->grab().save(QStringLiteral("/tmp/frmkommentar_%1.png")
                           .arg(build == platform::Build::German ? QStringLiteral("de") : QStringLiteral("en")));
        f->unload();
    }
}

TEST_F(ContactEntry, EnterWalksThroughAllSixLinesSelectingEachAndThenPressesOk)
{
    gstrKunde.fill(QStringLiteral("old"));
    runModal([](FrmKommentar* f) {
        QTest::keyClick(f->tbKunde[0], Qt::Key_Return);
        for (size_t i = 1; i < 6; ++i) {
            ASSERT_EQ(f->focusWidget(), f->tbKunde[i]) << i;
            EXPECT_EQ(f->tbKunde[i]->selectedText(), f->tbKunde[i]->text()) << i;
            if (i == 4)
                QTest::keyClicks(f->tbKunde[i], QStringLiteral("Fax 1"));  // replaces the selected text
            QTest::keyClick(f->tbKunde[i], Qt::Key_Return);
        }
        // The Enter in the last line only moves to OK; the next one presses it.
        ASSERT_EQ(f->focusWidget(), f->cmdOK);
        QCoreApplication::processEvents();
        ASSERT_TRUE(isLoaded());
        QTest::keyClick(f->cmdOK, Qt::Key_Return);
    });
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(platform::errNumber(), 0);
    EXPECT_EQ(gstrKunde[0], platform::loadResString(118));
    EXPECT_EQ(gstrKunde[4], QStringLiteral("Fax 1"));
    // The sixth line left at its prefill text is stored empty.
    EXPECT_EQ(gstrKunde[5], QString());
}

TEST_F(ContactEntry, TheSixthLineIsComparedExactly)
{
    const QString mail = platform::loadResString(168);
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {mail, QString()},
        {mail.toUpper(), mail.toUpper()},
        {mail + QStringLiteral(" "), mail + QStringLiteral(" ")},
        {QStringLiteral("me@example.org"), QStringLiteral("me@example.org")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        FrmKommentar* f = open();
        f->tbKunde[5]->setText(c.typed);
        // A text equal to the e-mail line in another box is kept.
        f->tbKunde[4]->setText(mail);
        f->cmdOK_Click();
        EXPECT_EQ(gstrKunde[5], c.stored) << c.typed.toStdString();
        EXPECT_EQ(gstrKunde[4], mail);
    }
}

TEST_F(ContactEntry, ExitAndEscCancelWithoutStoringAndTheCloseBoxDoesNeither)
{
    gstrKunde.fill(QStringLiteral("kept"));
    runModal([](FrmKommentar* f) {
        f->tbKunde[4]->setText(QStringLiteral("changed"));
        QTest::mouseClick(f->cmdExit, Qt::LeftButton);
    });
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
    EXPECT_EQ(gstrKunde[4], QStringLiteral("kept"));

    platform::clearErr();
    runModal([](FrmKommentar* f) {
        f->tbKunde[4]->setText(QStringLiteral("changed"));
        QTest::keyClick(f->tbKunde[4], Qt::Key_Escape);
    });
    EXPECT_EQ(platform::errNumber(), platform::kCancelError);
    EXPECT_EQ(gstrKunde[4], QStringLiteral("kept"));

    platform::clearErr();
    runModal([](FrmKommentar* f) { f->close(); });
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(platform::errNumber(), 0);
    EXPECT_EQ(gstrKunde[0], QStringLiteral("kept"));
}

TEST_F(ContactEntry, CustomerEditionPrefillsFromItsSettingsAndAMissingKeyIsAnEmptyLine)
{
    // No row for 121; 168 is "_", an empty text.
    customerSettings({"118", "119", "120", "122", "168"}, {"Customer Ltd", "Road 2", "Town", "Fax 2", "_"});
    FrmKommentar* f = open();
    EXPECT_EQ(f->tbKunde[0]->text(), QStringLiteral("Customer Ltd"));
    EXPECT_EQ(f->tbKunde[3]->text(), QString());
    EXPECT_EQ(f->tbKunde[4]->text(), QStringLiteral("Fax 2"));
    EXPECT_EQ(f->tbKunde[5]->text(), QString());
    f->cmdOK_Click();
    EXPECT_EQ(gstrKunde[0], QStringLiteral("Customer Ltd"));
    EXPECT_EQ(gstrKunde[5], QString());
}

TEST_F(ContactEntry, EveryOpeningStartsFromThePrefill)
{
    FrmKommentar* f = open();
    f->tbKunde[4]->setText(QStringLiteral("typed"));
    f->cmdOK_Click();
    ASSERT_EQ(gstrKunde[4], QStringLiteral("typed"));
    FrmKommentar* again = open();
    EXPECT_EQ(again->tbKunde[4]->text(), platform::loadResString(122));
    again->unload();
}

TEST_F(ContactEntry, PastedDroppedOrComposedTextComesWithoutControlCharacters)
{
    // A tab or a line break in a contact line would move the columns of the
    // text export and give the printed contact block a seventh line.
    const QString mail = platform::loadResString(168);
    for (testutil::PasteBy by : testutil::kEveryPasteRoute) {
        SCOPED_TRACE(testutil::routeName(by));
        FrmKommentar* f = open();
        f->tbKunde[4]->clear();
        testutil::pasteInto(f->tbKunde[4], QStringLiteral("a\tb\r\nc"), by);
        EXPECT_EQ(f->tbKunde[4]->text(), QStringLiteral("abc"));
        EXPECT_FALSE(f->tbKunde[4]->property("pasteMenuMissing").toBool());
        f->tbKunde[5]->end(false);
        testutil::pasteInto(f->tbKunde[5], QStringLiteral("\tX"), by);
        EXPECT_EQ(f->tbKunde[5]->text(), mail + QStringLiteral("X"));
        // The locked lines take nothing.
        f->tbKunde[1]->end(false);
        testutil::pasteInto(f->tbKunde[1], QStringLiteral("SX\tEVIL"), by);
        EXPECT_EQ(f->tbKunde[1]->text(), platform::loadResString(119));
        f->cmdOK_Click();
        EXPECT_EQ(gstrKunde[4], QStringLiteral("abc"));
        EXPECT_EQ(gstrKunde[5], mail + QStringLiteral("X"));
    }
}

TEST_F(ContactEntry, LineAndParagraphSeparatorsAreDroppedOnEveryRoute)
{
    // U+2028 and U+2029 break a line as CR LF does: typed, pasted, dropped or
    // composed, they stay out of a contact line, which the text export would
    // otherwise write with a "?" and the printout with a broken line.
    const QString breaks = QStringLiteral("Fax\u2028 0711\u2029-12");
    for (auto build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard bg(build);
        for (testutil::PasteBy by : testutil::kEveryPasteRoute) {
            SCOPED_TRACE(testutil::routeName(by));
            FrmKommentar* f = open();
            f->tbKunde[4]->clear();
            testutil::pasteInto(f->tbKunde[4], breaks, by);
            EXPECT_EQ(f->tbKunde[4]->text(), QStringLiteral("Fax 0711-12"));
            f->tbKunde[5]->setFocus();
            f->tbKunde[5]->clear();
            testutil::typeKeys(f->tbKunde[5], breaks);
            EXPECT_EQ(f->tbKunde[5]->text(), QStringLiteral("Fax 0711-12"));
            f->cmdOK_Click();
            EXPECT_EQ(gstrKunde[4], QStringLiteral("Fax 0711-12"));
            EXPECT_EQ(gstrKunde[5], QStringLiteral("Fax 0711-12"));
        }
    }
}

TEST_F(ContactEntry, PrefilledLinesLongerThanFiftyCharactersStandWholeAndTakeTheirLengthTyped)
{
    const QString company = QStringLiteral("Customer Machine Building and Automation Systems Ltd & Co KG");
    const QString mail = QStringLiteral("engineering.department.roller-guides@customer-example.com");
    const QString fax = QStringLiteral("Fax +49 711 123456-99 (Engineering and Sales Dept)");
    ASSERT_GT(company.size(), 50);
    ASSERT_GT(mail.size(), 50);
    ASSERT_EQ(fax.size(), 50);
    customerSettings({"118", "119", "120", "121", "122", "168"}, {company, "Road 2", "Town", "Tel 1", fax, mail});
    FrmKommentar* f = open();
    EXPECT_EQ(f->tbKunde[0]->text(), company);
    EXPECT_EQ(f->tbKunde[5]->text(), mail);
    f->cmdOK_Click();
    // Printed whole; the e-mail line left as prefilled is stored empty.
    EXPECT_EQ(gstrKunde[0], company);
    EXPECT_EQ(gstrKunde[5], QString());

    // A longer prefilled line takes as many typed characters as it had: a
    // character deleted can be typed back, and the line typed anew stops at
    // its prefilled length, not at 50.
    f = open();
    const QString typed(80, QLatin1Char('x'));
    f->tbKunde[5]->setFocus();
    f->tbKunde[5]->end(false);
    QTest::keyClick(f->tbKunde[5], Qt::Key_Backspace);
    QTest::keyClicks(f->tbKunde[5], QStringLiteral("mn"));
    EXPECT_EQ(f->tbKunde[5]->text(), mail);
    QTest::keyClick(f->tbKunde[5], Qt::Key_Backspace);
    QTest::keyClick(f->tbKunde[5], Qt::Key_Backspace);
    QTest::keyClicks(f->tbKunde[5], QStringLiteral("om"));
    EXPECT_EQ(f->tbKunde[5]->text(), mail);
    f->tbKunde[5]->selectAll();
    QTest::keyClicks(f->tbKunde[5], typed);
    EXPECT_EQ(f->tbKunde[5]->text(), typed.left(mail.size()));
    f->cmdOK_Click();
    EXPECT_EQ(gstrKunde[5], typed.left(mail.size()));

    // A line of 50 characters or fewer stays at 50.
    f = open();
    f->tbKunde[4]->setFocus();
    f->tbKunde[4]->selectAll();
    QTest::keyClicks(f->tbKunde[4], typed);
    EXPECT_EQ(f->tbKunde[4]->text(), typed.left(50));
    f->unload();
    customerSettings({"118", "119", "120", "121", "122", "168"}, {company, "Road 2", "Town", "Tel 1", "Fax 2", mail});
    f = open();
    f->tbKunde[4]->setFocus();
    f->tbKunde[4]->end(false);
    QTest::keyClicks(f->tbKunde[4], typed);
    EXPECT_EQ(f->tbKunde[4]->text(), QStringLiteral("Fax 2") + typed.left(45));
    f->unload();
}
