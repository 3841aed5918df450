// The special-series screen driven as a user drives it: its design state in
// both builds, taking templates over, the bearing count, the key filters, the
// empty rule and Enter, the status-bar help, ">>>" and the results, OK with its
// checks, saving and restoring the inputs, and the road from the start screen
// through an arrangement and the evaluation with the special series.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QStyle>
#include <QFontMetrics>
#include <QToolBar>

#include "arrangements/arrangementscreen.h"
#include "arrangements/cassette/loaddialog.h"
#include "evaluation/frmauswertung.h"
#include "evaluation/frmsonder.h"
#include "platform/flexgrid.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "shell/frmstart.h"
#include "shell/globals.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "platform/regional.h"
#include "platform/vberror.h"

#include <cmath>
#include "testutil.h"

using platform::Build;
using platform::MessageBox::shown;

namespace {

QString messages()
{
    QStringList out;
    for (const auto& m : shown())
        out << m.title + QStringLiteral(": ") + m.text;
    return out.join(QStringLiteral(" | "));
}

// The stored special series tables alone: all the screen reads.
QString templateDb(const QString& rows)
{
    const QString folder = testutil::tempDir();
    const QString sql = QStringLiteral(
        "CREATE TABLE YXSonder (IDNr INTEGER PRIMARY KEY, Serie TEXT, Gr INTEGER, C INTEGER, Co INTEGER, D NUMERIC,"
        " a1 NUMERIC, a2 NUMERIC, Ls NUMERIC, AnzR INTEGER, TypR TEXT);"
        "CREATE TABLE YTSonder (IDNr INTEGER PRIMARY KEY, Best TEXT, b1 NUMERIC, B NUMERIC, h1 NUMERIC, KBs NUMERIC,"
        " Kh9 NUMERIC, KBF NUMERIC, Kh3 NUMERIC);"
        "CREATE TABLE YUSonder (IDNr INTEGER PRIMARY KEY, Best TEXT, b2 NUMERIC, B NUMERIC, h2 NUMERIC, KB1 NUMERIC,"
        " Kh1 NUMERIC, KBE NUMERIC, Kh3 NUMERIC);")
        + rows;
    EXPECT_TRUE(testutil::makeDb(folder + QStringLiteral("/DBYX.db"), sql));
    return folder;
}

class SpecialScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setProgramFolder(testutil::binaryDir());
        gintEdition = kEditionStandard;
        gstrVersion = QStringLiteral(" c");
        platform::MessageBox::clearShown();
    }
    void TearDown() override { testutil::resetAll(); }

    FrmSonder* open()
    {
        auto* s = new FrmSonder();
        s->showForm(false);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(s));
        return s;
    }
    static void clickTemplate(FrmSonder* s, int row, int col = 3)
    {
        QTest::mouseClick(s->MSHFlexGrid1->viewport(), Qt::LeftButton, {},
            s->MSHFlexGrid1->viewport()->mapFrom(s->MSHFlexGrid1, s->MSHFlexGrid1->cellCenter(row, col)));
    }
    static QStringList texts(const FrmSonder* s)
    {
        QStringList out;
        for (QLineEdit* b : s->Tb_Daten)
            out << b->text();
        return out;
    }
    static QStringList rows(const FrmSonder* s)
    {
        QStringList out;
        for (QLineEdit* b : s->Tb_Rollen)
            out << (b->isEnabled() ? QString() : QStringLiteral("off:")) + b->text();
        return out;
    }
};

const QStringList kDesignTexts = {"?", "0", "?", "?", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
    "0", "0", "0", "0", "0", "0", "0"};

} // namespace

TEST_F(SpecialScreen, OpensInItsDesignStateWithTheStoredTemplatesInBothBuilds)
{
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        const bool de = b == Build::German;
        gintSonder = 1;
        FrmSonder* s = open();
        EXPECT_EQ(gintSonder, 0);
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        EXPECT_EQ(s->windowTitle(), platform::loadResString(100) + QStringLiteral(" 2002 c"));
        EXPECT_EQ(s->band.LabUebSchr->text(), de ? QStringLiteral("Aluminium Rollenführung\nBerechnungsprogramm")
                                            : QStringLiteral("Aluminium roller guide\nCalculation program"));
        EXPECT_EQ(s->Lab_Bez[7]->text(), de ? QStringLiteral("Tragabst. RS Innen [a1]")
                                            : QStringLiteral("Carrying dist. roller shoe inner [a1]"));
        EXPECT_EQ(s->Lab_Bez[25]->text(), de ? QStringLiteral("Lagertyp [N/B]") : QStringLiteral("Typ of bearings [N/B]"));
        EXPECT_EQ(s->labResult[4]->text(), de ? QStringLiteral("Mocz/Mcz [Nm]") : QStringLiteral("Mocz/Mcz [Nm]"));
        EXPECT_EQ(s->Opt_Lager[1]->text(), de ? QStringLiteral("&Kugellager") : QStringLiteral("&Ball bearing"));
        EXPECT_EQ(s->optKsRs[1]->text(), de ? QStringLiteral("Rollenschuh") : QStringLiteral("Roller shoe"));
        EXPECT_EQ(texts(s), kDesignTexts);
        EXPECT_EQ(s->Cob_Rollen->currentText(), QStringLiteral("4"));
        EXPECT_EQ(rows(s), (QStringList{"0", "0", "off:0", "off:0"}));
        EXPECT_TRUE(s->Opt_Lager[0]->isChecked());
        EXPECT_EQ(s->bearingType(), QStringLiteral("N"));
        EXPECT_TRUE(s->optKsRs[0]->isChecked());
        for (QLineEdit* r : s->tbResult) {
            EXPECT_EQ(r->text(), QStringLiteral("0"));
            EXPECT_TRUE(r->isReadOnly());
        }

        // The four stored special series, by size, then series, under the query's column names.
        platform::FlexGrid* g = s->MSHFlexGrid1;
        ASSERT_EQ(g->rows(), 5);
        ASSERT_EQ(g->cols(), 27);
        EXPECT_EQ(g->textMatrix(0, 1), QStringLiteral("Serie"));
        EXPECT_EQ(g->textMatrix(0, 12), QStringLiteral("MoK"));
        EXPECT_EQ(g->textMatrix(0, 26), QStringLiteral("TypR"));
        EXPECT_EQ((QStringList{g->textMatrix(1, 1), g->textMatrix(2, 1), g->textMatrix(3, 1), g->textMatrix(4, 1)}),
            (QStringList{"SK4", "SN4", "SK6", "SN8"}));
        EXPECT_EQ(g->colWidth(0), 270);
        EXPECT_EQ(g->colAlignment(5), platform::FlexGrid::AlignLeftCenter);

        // Every label and button shows its whole text.
        for (QLabel* l : s->Lab_Bez)
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        for (QLabel* l : s->labResult)
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        for (QRadioButton* o : {s->Opt_Lager[0], s->Opt_Lager[1], s->optKsRs[0], s->optKsRs[1]})
            EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();

        if (qEnvironmentVariableIsSet("YX_GRAB"))
            s->grab().save(QStringLiteral("/tmp/frmsonder_%1.png").arg(de ? QStringLiteral("de") : QStringLiteral("en")));

        // The size stays fixed.
        const QSize size = s->size();
        s->resize(size + QSize(100, 50));
        EXPECT_EQ(s->size(), size);
        s->Com_Exit_Click();
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmSonder")), nullptr);
        EXPECT_EQ(gintSonder, 0);
    }
}

TEST_F(SpecialScreen, TakingTemplatesOver)
{
    testutil::LocaleGuard guard(QLocale::German);
    FrmSonder* s = open();
    clickTemplate(s, 3);  // SK6: six bearings, balls
    EXPECT_EQ(texts(s), (QStringList{"SK6", "25", "KS-4712", "RS-4712", "7300", "4400", "13", "37,5", "70", "23",
                            "12,5", "19", "16", "15", "13,5", "100", "56", "29", "50", "14,5", "42", "27", "25",
                            "13,5"}));
    EXPECT_EQ(s->Cob_Rollen->currentText(), QStringLiteral("6"));
    EXPECT_EQ(rows(s), (QStringList{"0", "0", "0", "off:0"}));
    EXPECT_TRUE(s->Opt_Lager[1]->isChecked());
    EXPECT_EQ(s->bearingType(), QStringLiteral("K"));
    EXPECT_TRUE(s->MSHFlexGrid1->hasCellPicture(3, 0));
    EXPECT_EQ(s->markedRow(), 3);
    EXPECT_EQ(s->StatusBar1->text(), QStringLiteral("Please select a series for modification."));
    if (qEnvironmentVariableIsSet("YX_GRAB"))
        s->grab().save(QStringLiteral("/tmp/frmsonder_template.png"));

    // Another row, clicked on its marker column: the marker moves, the fields follow.
    clickTemplate(s, 4, 0);  // SN8: eight bearings, needles
    EXPECT_FALSE(s->MSHFlexGrid1->hasCellPicture(3, 0));
    EXPECT_TRUE(s->MSHFlexGrid1->hasCellPicture(4, 0));
    EXPECT_EQ(texts(s)[0], QStringLiteral("SN8"));
    EXPECT_EQ(s->Cob_Rollen->currentText(), QStringLiteral("8"));
    EXPECT_EQ(rows(s), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(s->bearingType(), QStringLiteral("N"));
    EXPECT_TRUE(s->Opt_Lager[0]->isChecked());

    // The heading row is no template.
    clickTemplate(s, 0);
    EXPECT_EQ(texts(s)[0], QStringLiteral("SN8"));
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
}

TEST_F(SpecialScreen, TemplateBearingCountAndTypeVariants)
{
    platform::setProgramFolder(templateDb(QStringLiteral(
        "INSERT INTO YXSonder VALUES (1,'A5',20,1,1,1,1,1,1,5,'n'),(2,'B7',25,1,1,1,1,1,1,7,''),"
        "(3,'C10',35,1,1,1,1,1,1,10,'K'),(4,'D6',45,1,1,1,1,1,1,6,'N');"
        "INSERT INTO YTSonder VALUES (1,'T',1,1,1,1,1,1,1),(2,'T',1,1,1,1,1,1,1),(3,'T',1,1,1,1,1,1,1),(4,'T',1,1,1,1,1,1,1);"
        "INSERT INTO YUSonder VALUES (1,'U',1,1,1,1,1,1,1),(2,'U',1,1,1,1,1,1,1),(3,'U',1,1,1,1,1,1,1),(4,'U',1,1,1,1,1,1,1);")));
    FrmSonder* s = open();
    ASSERT_EQ(s->MSHFlexGrid1->rows(), 5);
    struct Case {
        int row;
        const char* count;
        const char* type;
    };
    // 5 selects "4", 7 selects "8", 10 leaves the list; "n" and "" are ball bearings.
    const Case cases[] = {{1, "4", "K"}, {2, "8", "K"}, {4, "6", "N"}, {3, "6", "K"}};
    for (const Case& c : cases) {
        clickTemplate(s, c.row);
        EXPECT_EQ(s->Cob_Rollen->currentText(), QString::fromLatin1(c.count)) << c.row;
        EXPECT_EQ(s->bearingType(), QString::fromLatin1(c.type)) << c.row;
        EXPECT_EQ(s->Opt_Lager[1]->isChecked(), c.type[0] == 'K');
    }
}

TEST_F(SpecialScreen, NoStoredTemplates)
{
    testutil::BuildGuard build(Build::German);
    platform::setProgramFolder(templateDb(QString()));
    FrmSonder* s = open();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QString());
    EXPECT_EQ(shown()[0].title, QStringLiteral("SQL-Datenbankfehler!"));
    EXPECT_EQ(shown()[0].style, platform::vbCritical);
    EXPECT_EQ(s->MSHFlexGrid1->rows(), 1);
    clickTemplate(s, 0);
    EXPECT_EQ(texts(s), kDesignTexts);
    EXPECT_EQ(s->markedRow(), 0);
}

TEST_F(SpecialScreen, KeyFiltersEmptyRuleEnterAndHelp)
{
    for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
        testutil::LocaleGuard guard(lang);
        const bool de = lang == QLocale::German;
        FrmSonder* s = open();
        auto type = [&](QLineEdit* box, const char* keys) {
            box->setFocus();
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(keys));
            return box->text();
        };
        // The comma passes under every regional setting, the full stop where
        // it is the decimal separator; under German settings it becomes "0".
        EXPECT_EQ(type(s->Tb_Daten[4], "12.5"), de ? QStringLiteral("1205") : QStringLiteral("12.5"));
        EXPECT_EQ(type(s->Tb_Daten[4], "12,5"), QStringLiteral("12,5"));
        EXPECT_EQ(type(s->Tb_Rollen[0], "1,5"), QStringLiteral("1,5"));
        EXPECT_EQ(type(s->Tb_Daten[1], "a"), QStringLiteral("0"));
        EXPECT_EQ(type(s->Tb_Daten[21], "x7"), QStringLiteral("07"));
        EXPECT_EQ(type(s->Tb_Rollen[0], "2b"), QStringLiteral("20"));
        // Texts and the two single-rail measures take any key.
        EXPECT_EQ(type(s->Tb_Daten[0], "Sx.1"), QStringLiteral("Sx.1"));
        EXPECT_EQ(type(s->Tb_Daten[22], "ab"), QStringLiteral("ab"));
        EXPECT_EQ(type(s->Tb_Daten[3], "RS-1"), QStringLiteral("RS-1"));
        // Maximum lengths.
        EXPECT_EQ(type(s->Tb_Daten[1], "123"), QStringLiteral("12"));
        EXPECT_EQ(type(s->Tb_Rollen[1], "1234"), QStringLiteral("123"));

        // Pasted text goes through the same filter; the text fields take it as it is.
        for (testutil::PasteBy by : {testutil::PasteBy::ShiftInsert, testutil::PasteBy::ContextMenu}) {
            s->Tb_Daten[5]->clear();
            testutil::pasteInto(s->Tb_Daten[5], QStringLiteral("1.5x"), by);
            EXPECT_EQ(s->Tb_Daten[5]->text(), de ? QStringLiteral("1050") : QStringLiteral("1.50"));
            s->Tb_Daten[2]->clear();
            testutil::pasteInto(s->Tb_Daten[2], QStringLiteral("KS-1.5"), by);
            EXPECT_EQ(s->Tb_Daten[2]->text(), QStringLiteral("KS-1.5"));
        }
        s->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(s));

        // Empty rule: a numeric field left empty shows "0"; a row distance stays empty.
        type(s->Tb_Daten[4], "");
        s->Tb_Daten[5]->setFocus();
        EXPECT_EQ(s->Tb_Daten[4]->text(), QStringLiteral("0"));
        type(s->Tb_Daten[22], "");
        type(s->Tb_Rollen[0], "");
        s->Tb_Daten[5]->setFocus();
        EXPECT_EQ(s->Tb_Daten[22]->text(), QString());
        EXPECT_EQ(s->Tb_Rollen[0]->text(), QString());

        // Enter walks the tab order and shows each control's help.
        s->Tb_Daten[0]->setFocus();
        EXPECT_EQ(s->StatusBar1->text(), platform::loadResString(260));
        for (int i = 1; i < special::kFieldCount; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), s->Tb_Daten[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(s->StatusBar1->text(), platform::loadResString(260 + i));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_EQ(QApplication::focusWidget(), s->Cob_Rollen);
        EXPECT_EQ(s->StatusBar1->text(), platform::loadResString(604));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), s->Opt_Lager[0]);
        EXPECT_EQ(s->StatusBar1->text(), platform::loadResString(601));
        s->Tb_Rollen[1]->setFocus();
        QTest::keyClick(s->Tb_Rollen[1], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), s->cmdA1A2);  // rows 3 and 4 are closed
        EXPECT_EQ(s->StatusBar1->text(), platform::loadResString(606));
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        // Enter on a button moves on; it does not press it.
        s->Com_OK->setFocus();
        EXPECT_EQ(s->StatusBar1->text(), platform::loadResString(257));
        QTest::keyClick(s->Com_OK, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), s->Com_Exit);
        EXPECT_EQ(s->StatusBar1->text(), platform::loadResString(256));
        EXPECT_NE(platform::findLoadedForm(QStringLiteral("FrmSonder")), nullptr);
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        EXPECT_EQ(gintSonder, 0);
        QTest::keyClick(s->Com_Exit, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_NE(platform::findLoadedForm(QStringLiteral("FrmSonder")), nullptr);
        EXPECT_NE(QApplication::focusWidget(), s->Com_Exit);
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        s->unload();
    }
}

TEST_F(SpecialScreen, EnterMovesOnFromEveryControlButtonsIncludedAndSpaceOrAClickPressesThem)
{
    // A user who walks the window with Enter passes ">>>", the results
    // button, OK and Exit without pressing them: the catalogue a1 and a2 stay,
    // no question, no message, the window stays open, and the button Enter
    // reached shows its focus. The space bar and the mouse press the buttons.
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        testutil::LocaleGuard guard(b == Build::German ? QLocale::German : QLocale::English);
        SCOPED_TRACE(b == Build::German ? "German build" : "English build");
        platform::MessageBox::clearShown();
        FrmSonder* s = open();
        s->activateWindow();
        QApplication::setActiveWindow(s);
        ASSERT_TRUE(QTest::qWaitForWindowActive(s));
        clickTemplate(s, 2);  // SN4 20: a1 22,5, a2 40
        const QString a1 = s->Tb_Daten[7]->text();
        const QString a2 = s->Tb_Daten[8]->text();
        s->Tb_Rollen[0]->setText(QStringLiteral("10"));
        s->Tb_Rollen[1]->setText(QStringLiteral("0"));
        const QImage a1a2Unfocused = s->cmdA1A2->grab().toImage();

        // From the last row distance on, Enter by Enter, Return and the keypad's Enter alike.
        s->Tb_Rollen[1]->setFocus();
        const std::vector<QWidget*> walk = {s->cmdA1A2, s->tbResult[0], s->tbResult[1], s->tbResult[2],
            s->tbResult[3], s->tbResult[4], s->optKsRs[0], s->cmdResult, s->Com_OK, s->Com_Exit};
        bool keypad = false;
        for (QWidget* next : walk) {
            QTest::keyClick(QApplication::focusWidget(), keypad ? Qt::Key_Enter : Qt::Key_Return,
                keypad ? Qt::KeypadModifier : Qt::NoModifier);
            keypad = !keypad;
            ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
            if (next == s->cmdA1A2) {
                EXPECT_TRUE(s->testAttribute(Qt::WA_KeyboardFocusChange));
                EXPECT_NE(s->cmdA1A2->grab().toImage(), a1a2Unfocused);
                if (qEnvironmentVariableIsSet("YX_GRAB"))
                    s->grab().save(QStringLiteral("/tmp/frmsonder_enter_%1.png")
                                       .arg(b == Build::German ? QStringLiteral("de") : QStringLiteral("en")));
            }
        }
        // From Exit on to the first field.
        QTest::keyClick(s->Com_Exit, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), s->Tb_Daten[0]);
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        EXPECT_EQ(s->Tb_Daten[7]->text(), a1);
        EXPECT_EQ(s->Tb_Daten[8]->text(), a2);
        for (QLineEdit* r : s->tbResult)
            EXPECT_EQ(r->text(), QStringLiteral("0"));
        EXPECT_NE(platform::findLoadedForm(QStringLiteral("FrmSonder")), nullptr);
        EXPECT_EQ(gintSonder, 0);

        // Space presses ">>>": it asks before overwriting a1 and a2 (Cancel keeps them).
        s->cmdA1A2->setFocus(Qt::TabFocusReason);
        platform::MessageBox::setNextAnswer(platform::vbCancel);
        QTest::keyClick(s->cmdA1A2, Qt::Key_Space);
        ASSERT_EQ(shown().size(), 1u) << messages().toStdString();
        EXPECT_EQ(shown()[0].title, platform::loadResString(297));
        EXPECT_EQ(s->Tb_Daten[7]->text(), a1);
        // Space presses the results button, and a click OK.
        platform::MessageBox::clearShown();
        s->cmdResult->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s->cmdResult, Qt::Key_Space);
        EXPECT_NE(s->tbResult[2]->text(), QStringLiteral("0"));
        QTest::mouseClick(s->Com_OK, Qt::LeftButton);
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmSonder")), nullptr);
        EXPECT_EQ(gintSonder, 1);
        testutil::resetAll();
        SetUp();
    }
}

TEST_F(SpecialScreen, TypedNumbersAreReadWithTheRegionalSettingsInBothBuilds)
{
    // The load ratings typed with a thousands separator under English
    // regional settings, or with a decimal comma under German ones, are the
    // numbers they show: the results are those of C 4000 and Co 3000. A comma
    // that separates no thousands under English settings is no number: the
    // results button and OK report it, and nothing is taken over.
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
            testutil::LocaleGuard guard(lang);
            const bool de = lang == QLocale::German;
            SCOPED_TRACE(testing::Message() << (de ? "de_DE" : "en_US") << (b == Build::German ? " German build" : " English build"));
            platform::MessageBox::clearShown();
            FrmSonder* s = open();
            auto type = [&](int field, const char* keys) {
                QLineEdit* box = s->Tb_Daten[static_cast<size_t>(field)];
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QString::fromLatin1(keys));
                EXPECT_EQ(box->text(), QString::fromLatin1(keys)) << field;
            };
            type(4, de ? "4000,0" : "4,000");
            type(5, de ? "3000" : "3,000.0");
            for (const auto& [field, text] : {std::pair{11, "20"}, {7, "10"}, {8, "30"}, {9, "5"}, {10, "5"}, {12, "10"}})
                type(field, text);
            QTest::mouseClick(s->cmdResult, Qt::LeftButton);
            EXPECT_TRUE(shown().empty()) << messages().toStdString();
            QStringList results;
            for (QLineEdit* r : s->tbResult)
                results << r->text();
            EXPECT_EQ(results, (QStringList{de ? "0,1" : "0.1", de ? "0,1" : "0.1", "30 / 40", "30 / 40", "30 / 40"}));

            // "22,5" as the moment distance B: 22.5 mm under German settings,
            // a type mismatch under English ones.
            type(11, "22,5");
            QTest::mouseClick(s->cmdResult, Qt::LeftButton);
            if (de) {
                EXPECT_TRUE(shown().empty()) << messages().toStdString();
                EXPECT_EQ(s->tbResult[0]->text(), QStringLiteral("0,0889"));
            } else {
                ASSERT_EQ(shown().size(), 1u) << messages().toStdString();
                EXPECT_EQ(shown()[0].text, platform::VbError::typeMismatch().description());
                EXPECT_EQ(shown()[0].title, platform::loadResString(316));
                for (QLineEdit* r : s->tbResult)
                    EXPECT_EQ(r->text(), QStringLiteral("0"));
            }

            // OK with every other field filled: German settings take the
            // series over, English ones name the moment distance.
            platform::MessageBox::clearShown();
            type(0, "SX1");
            type(1, "20");
            type(2, "KS-1");
            type(3, "RS-1");
            for (int field = 6; field <= 23; ++field)
                if (field != 7 && field != 8 && field != 9 && field != 10 && field != 11 && field != 12)
                    type(field, "12");
            QTest::mouseClick(s->Com_OK, Qt::LeftButton);
            if (de) {
                EXPECT_TRUE(shown().empty()) << messages().toStdString();
                EXPECT_EQ(gintSonder, 1);
                EXPECT_EQ(gstrSonderGeo.value(11), QStringLiteral("22,5"));
            } else {
                ASSERT_EQ(shown().size(), 1u) << messages().toStdString();
                EXPECT_TRUE(shown()[0].text.contains(platform::loadResString(361))) << messages().toStdString();
                EXPECT_EQ(shown()[0].title, platform::loadResString(331));
                EXPECT_EQ(QApplication::focusWidget(), s->Tb_Daten[11]);
                EXPECT_EQ(gintSonder, 0);
                s->Com_Exit_Click();
            }
            testutil::resetAll();
            SetUp();
        }
    }
}

TEST_F(SpecialScreen, TextReachingTheFieldsOtherThanByTypingGoesThroughTheirFilters)
{
    testutil::LocaleGuard guard(QLocale::English);
    FrmSonder* s = open();
    using testutil::PasteBy;
    // The text fields take any text but control characters: a tab would move
    // the columns of the text export, a line break would start a new row.
    for (int field : {0, 2, 3, 22, 23}) {
        QLineEdit* box = s->Tb_Daten[static_cast<size_t>(field)];
        for (PasteBy by : testutil::kEveryPasteRoute) {
            SCOPED_TRACE(testing::Message() << "field " << field << ", " << testutil::routeName(by));
            box->clear();
            testutil::pasteInto(box, QStringLiteral("SX\tEVIL"), by);
            EXPECT_EQ(box->text(), QStringLiteral("SXEVIL"));
            EXPECT_FALSE(box->property("pasteMenuMissing").toBool());
            box->clear();
            testutil::pasteInto(box, QStringLiteral("a\tb\r\nc"), by);
            EXPECT_EQ(box->text(), QStringLiteral("abc"));
            // The line and paragraph separators are line breaks too.
            box->clear();
            testutil::pasteInto(box, QStringLiteral("S\u2028X\u20291"), by);
            EXPECT_EQ(box->text(), QStringLiteral("SX1"));
        }
        box->setFocus();
        box->clear();
        testutil::typeKeys(box, QStringLiteral("S\u2028X\u20291"));
        EXPECT_EQ(box->text(), QStringLiteral("SX1")) << field;
    }

    // The number fields take it as if it were typed, character by character;
    // Ctrl+V types "0" there, and nothing is dropped into them.
    const struct {
        int field;  // 24 and up: the row distances
        PasteBy by;
        QString text;
        QString result;
    } numbers[] = {
        {8, PasteBy::MiddleClick, QStringLiteral("-3000"), QStringLiteral("03000")},
        {8, PasteBy::InputMethod, QStringLiteral("-5e2"), QStringLiteral("0502")},
        {4, PasteBy::InputMethod, QStringLiteral("abc"), QStringLiteral("000")},
        {4, PasteBy::InputMethod, QStringLiteral("\uFF14\uFF15"), QStringLiteral("00")},  // full-width digits
        {5, PasteBy::MiddleClick, QStringLiteral("4\t500\n"), QStringLiteral("4500")},
        {5, PasteBy::InputMethod, QStringLiteral("4\u2028500\u2029"), QStringLiteral("4500")},
        {6, PasteBy::MiddleClick, QStringLiteral("1\u20292"), QStringLiteral("12")},
        {1, PasteBy::InputMethod, QStringLiteral("20"), QStringLiteral("20")},
        {24, PasteBy::InputMethod, QStringLiteral("5e"), QStringLiteral("50")},
        {25, PasteBy::MiddleClick, QStringLiteral("-12"), QStringLiteral("012")},
        {8, PasteBy::CtrlV, QStringLiteral("-3000"), QStringLiteral("0")},
        {8, PasteBy::Drop, QStringLiteral("-3000"), QString()},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << ", " << testutil::routeName(c.by) << " "
                                        << c.text.toStdString());
        QLineEdit* box = c.field < special::kFieldCount ? s->Tb_Daten[static_cast<size_t>(c.field)]
                                                        : s->Tb_Rollen[static_cast<size_t>(c.field - special::kFieldCount)];
        box->clear();
        testutil::pasteInto(box, c.text, c.by);
        EXPECT_EQ(box->text(), c.result);
    }
}

TEST_F(SpecialScreen, BearingCountOpensTheRows)
{
    FrmSonder* s = open();
    s->Cob_Rollen->setCurrentIndex(2);
    EXPECT_EQ(rows(s), (QStringList{"0", "0", "0", "0"}));
    for (int i = 0; i < 4; ++i)
        s->Tb_Rollen[static_cast<size_t>(i)]->setText(QString::number(10 * (i + 1)));
    s->Cob_Rollen->setCurrentIndex(0);
    EXPECT_EQ(rows(s), (QStringList{"10", "20", "off:0", "off:0"}));
    s->Cob_Rollen->setCurrentIndex(1);
    EXPECT_EQ(rows(s), (QStringList{"10", "20", "0", "off:0"}));
}

TEST_F(SpecialScreen, CarryingDistancesAndResultsOnTheScreen)
{
    testutil::LocaleGuard guard(QLocale::German);
    FrmSonder* s = open();
    s->Cob_Rollen->setCurrentIndex(1);
    s->Tb_Rollen[0]->setText(QStringLiteral("20"));
    s->Tb_Rollen[1]->setText(QStringLiteral("40"));
    s->Tb_Rollen[2]->setText(QStringLiteral("60"));
    QTest::mouseClick(s->cmdA1A2, Qt::LeftButton);
    EXPECT_EQ(s->Tb_Daten[7]->text(), QStringLiteral("20"));
    EXPECT_EQ(s->Tb_Daten[8]->text(), QStringLiteral("50"));

    // Cancel on the warning keeps a1 and a2.
    s->Tb_Rollen[2]->setText(QStringLiteral("80"));
    platform::MessageBox::setNextAnswer(platform::vbCancel);
    QTest::mouseClick(s->cmdA1A2, Qt::LeftButton);
    EXPECT_EQ(s->Tb_Daten[8]->text(), QStringLiteral("50"));

    // Results of a cassette, then of a roller shoe (rail distance 100).
    s->Cob_Rollen->setCurrentIndex(0);
    const std::pair<int, const char*> inputs[] = {{11, "20"}, {5, "3000"}, {4, "4000"}, {7, "10"}, {8, "30"},
        {9, "5"}, {10, "5"}, {12, "10"}};
    for (const auto& [field, text] : inputs)
        s->Tb_Daten[static_cast<size_t>(field)]->setText(QString::fromLatin1(text));
    QTest::mouseClick(s->cmdResult, Qt::LeftButton);
    QStringList results;
    for (QLineEdit* r : s->tbResult)
        results << r->text();
    EXPECT_EQ(results, (QStringList{"0,1", "0,1", "30 / 40", "30 / 40", "30 / 40"}));
    s->optKsRs[1]->setChecked(true);
    QTest::mouseClick(s->cmdResult, Qt::LeftButton);
    EXPECT_EQ(s->tbResult[0]->text(), QStringLiteral("0,0167"));
    EXPECT_EQ(s->tbResult[2]->text(), QStringLiteral("180 / 240"));
    // Cancel in the input box: every result back to "0".
    platform::InputBox::setNextAnswer(QString());
    QTest::mouseClick(s->cmdResult, Qt::LeftButton);
    for (QLineEdit* r : s->tbResult)
        EXPECT_EQ(r->text(), QStringLiteral("0"));
    EXPECT_EQ(platform::InputBox::shown().size(), 2u);
    EXPECT_EQ(platform::InputBox::shown()[0].prompt, platform::loadResString(292));
    EXPECT_EQ(platform::InputBox::shown()[0].title, platform::loadResString(293));
}

// The text a read-only result box shows: the whole text when it fits the
// box, else only the part the box scrolls to.
bool showsWhole(const QLineEdit* box)
{
    const QFontMetrics fm(box->font());
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins m = box->textMargins();
    const int room = box->width() - 2 * frame - 4 - m.left() - m.right();  // two pixels each side
    return fm.horizontalAdvance(box->text()) <= room;
}

TEST_F(SpecialScreen, MomentsOfAWideRailDistanceShowWholeInBothBuilds)
{
    // The largest template (Co 14600, C 22800, b' 22,5) as a roller shoe on
    // single rails 2000 mm apart: Mocx is 14928 / 23313 Nm. The box must not
    // cut the leading digit off (it would read 4928).
    for (Build b : {Build::German, Build::English}) {
        testutil::BuildGuard build(b);
        testutil::LocaleGuard guard(b == Build::German ? QLocale::German : QLocale::English);
        FrmSonder* s = open();
        clickTemplate(s, 4);
        s->optKsRs[1]->setChecked(true);
        platform::InputBox::setNextAnswer(QStringLiteral("2000"));
        QTest::mouseClick(s->cmdResult, Qt::LeftButton);
        EXPECT_EQ(s->tbResult[2]->text(), QStringLiteral("14928 / 23313"));
        // Every result a moment can show without an exponent: seven digits each.
        for (QLineEdit* box : s->tbResult) {
            EXPECT_TRUE(showsWhole(box)) << box->objectName().toStdString() << " " << box->text().toStdString();
            box->setText(QStringLiteral("8888888 / 8888888"));
            EXPECT_TRUE(showsWhole(box)) << box->objectName().toStdString();
        }
        // Labels still fit beside the wider boxes.
        for (QLabel* l : s->labResult)
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
                << l->text().toStdString();
        // A result too long for its box (absurd ratings give exponent forms)
        // shows its beginning, not its end.
        s->Tb_Daten[5]->setText(QStringLiteral("2000000000"));
        s->Tb_Daten[4]->setText(QStringLiteral("2100000000"));
        platform::InputBox::setNextAnswer(QStringLiteral("999"));
        QTest::mouseClick(s->cmdResult, Qt::LeftButton);
        for (QLineEdit* box : s->tbResult)
            EXPECT_EQ(box->cursorPosition(), 0) << box->text().toStdString();
        testutil::resetAll();
        SetUp();
    }
}

TEST_F(SpecialScreen, TemplateValuesLongerThanTheTypedLimitAreTakenWhole)
{
    // A stored bearing diameter of 5/32 inch (3,96875 mm) has seven characters
    // in a field that takes six typed ones, the series name eleven in a field
    // of ten: the template and the special series keep them whole.
    testutil::LocaleGuard guard(QLocale::German);
    platform::setProgramFolder(templateDb(QStringLiteral(
        "INSERT INTO YXSonder VALUES (1,'SPEZIAL-123',20,4500,2800,3.96875,22.5,1126.25,60,4,'N');"
        "INSERT INTO YTSonder VALUES (1,'KS-4711',18.5,15,12.5,46,24,40,12);"
        "INSERT INTO YUSonder VALUES (1,'RS-4711',10,13,11,34,22,20,11);"
        "INSERT INTO YXSonder VALUES (2,'TX',20,4500,2800,4,22.5,40,60,4,'N');"
        "INSERT INTO YTSonder VALUES (2,'KS-4712',18.5,15,12.5,46,24,40,12);"
        "INSERT INTO YUSonder VALUES (2,'RS-4712',10,13,11,34,22,20,11);")));
    FrmSonder* s = open();
    clickTemplate(s, 1);
    EXPECT_EQ(s->Tb_Daten[0]->text(), QStringLiteral("SPEZIAL-123"));
    EXPECT_EQ(s->Tb_Daten[6]->text(), QStringLiteral("3,96875"));
    EXPECT_EQ(s->Tb_Daten[8]->text(), QStringLiteral("1126,25"));
    QTest::mouseClick(s->Com_OK, Qt::LeftButton);
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
    ASSERT_EQ(gintSonder, 1);
    EXPECT_EQ(gstrSonderGeo.value(0), QStringLiteral("SPEZIAL-123"));
    EXPECT_EQ(gstrSonderGeo.value(3), QStringLiteral("1126,25"));
    EXPECT_EQ(gstrSonderTrag.value(5), QStringLiteral("3,96875"));

    // Reopened, the saved inputs come back whole too.
    s = open();
    EXPECT_EQ(s->Tb_Daten[0]->text(), QStringLiteral("SPEZIAL-123"));
    EXPECT_EQ(s->Tb_Daten[6]->text(), QStringLiteral("3,96875"));

    // Such a field takes as many typed characters as its value has: a digit
    // deleted can be typed back (held to six it would silently stay
    // 3,9687), and the field typed anew stops at seven characters.
    s->Tb_Daten[6]->setFocus();
    s->Tb_Daten[6]->end(false);
    QTest::keyClick(s->Tb_Daten[6], Qt::Key_Backspace);
    QTest::keyClicks(s->Tb_Daten[6], QStringLiteral("6"));
    EXPECT_EQ(s->Tb_Daten[6]->text(), QStringLiteral("3,96876"));
    s->Tb_Daten[6]->selectAll();
    QTest::keyClicks(s->Tb_Daten[6], QStringLiteral("12345678"));
    EXPECT_EQ(s->Tb_Daten[6]->text(), QStringLiteral("1234567"));
    // A field whose value fits its limit keeps the limit.
    s->Tb_Daten[7]->setFocus();
    s->Tb_Daten[7]->selectAll();
    QTest::keyClicks(s->Tb_Daten[7], QStringLiteral("12345678"));
    EXPECT_EQ(s->Tb_Daten[7]->text(), QStringLiteral("123456"));
    // Another template with a shorter value gives the field its limit back.
    clickTemplate(s, 2);
    ASSERT_EQ(s->Tb_Daten[6]->text(), QStringLiteral("4"));
    s->Tb_Daten[6]->setFocus();
    s->Tb_Daten[6]->selectAll();
    QTest::keyClicks(s->Tb_Daten[6], QStringLiteral("12345678"));
    EXPECT_EQ(s->Tb_Daten[6]->text(), QStringLiteral("123456"));
}

TEST_F(SpecialScreen, EveryBearingRowShowsItsDimensionLineAndTheButtonCoversNone)
{
    FrmSonder* s = open();
    auto* drawing = s->Frame2->findChild<QWidget*>(QStringLiteral("Shape2"));
    ASSERT_NE(drawing, nullptr);
    const QImage picture = drawing->grab().toImage();
    // The lines are grey (drawn smoothed, so a line pixel is a lighter grey).
    auto isLine = [&picture](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.red() < 200 && std::abs(c.red() - c.green()) < 16 && std::abs(c.green() - c.blue()) < 16;
    };
    // Each row's dimension line runs out on both sides of its distance box.
    for (QLineEdit* row : s->Tb_Rollen) {
        const QRect box = row->geometry();
        bool left = false;
        bool right = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            left = left || isLine(box.left() - 3, y);
            right = right || isLine(box.right() + 3, y);
        }
        EXPECT_TRUE(left && right) << row->objectName().toStdString();
    }
    // ">>>" lies on no line of the drawing.
    const QRect button = s->cmdA1A2->geometry().adjusted(-1, -1, 1, 1);
    int covered = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x)
            if (picture.rect().contains(x, y) && isLine(x, y))
                ++covered;
    EXPECT_EQ(covered, 0);
}

TEST_F(SpecialScreen, OkChecksTakesOverSavesAndReopeningRestoresOrDrops)
{
    testutil::BuildGuard build(Build::German);
    testutil::LocaleGuard guard(QLocale::German);
    FrmSonder* s = open();
    clickTemplate(s, 2);  // SN4 20, four needle bearings
    s->Tb_Daten[17]->setText(QStringLiteral("0"));
    s->Tb_Rollen[0]->setText(QStringLiteral("9"));
    s->Com_OK->setFocus();
    QTest::mouseClick(s->Com_OK, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text,
        QStringLiteral("In dem Eingabefeld: \"Gesamthöhen [h9]\" wurden keine Daten eingegeben.\nBitte überprüfen Sie Ihre Eingabe!"));
    EXPECT_EQ(QApplication::focusWidget(), s->Tb_Daten[17]);
    EXPECT_EQ(gintSonder, 0);

    // A size the evaluation's matrix does not have.
    s->Tb_Daten[17]->setText(QStringLiteral("24"));
    s->Tb_Daten[1]->setText(QStringLiteral("30"));
    platform::MessageBox::clearShown();
    QTest::mouseClick(s->Com_OK, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("In dem Eingabefeld: \"Größe\" sind nur die Größen")));
    EXPECT_EQ(QApplication::focusWidget(), s->Tb_Daten[1]);

    s->Tb_Daten[1]->setText(QStringLiteral("20"));
    s->Tb_Daten[0]->setText(QStringLiteral("SX1"));
    s->Cob_Rollen->setCurrentIndex(1);
    s->Opt_Lager[1]->click();
    platform::MessageBox::clearShown();
    QPointer<FrmSonder> alive(s);
    QTest::mouseClick(s->Com_OK, Qt::LeftButton);
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmSonder")), nullptr);
    EXPECT_EQ(gintSonder, 1);
    EXPECT_EQ(gstrSonderGeo, (QStringList{"SX1", "20", "22,5", "40", "18,5", "10", "12,5", "11", "6", "SX1", "SX1",
                                 "15", "13"}));
    EXPECT_EQ(gstrSonderTrag, (QStringList{"SX1", "20", "4500", "2800", "60", "10", "K", "SX1", "KS-4711", "46", "X",
                                  "RS-4711", "34"}));
    ASSERT_EQ(gstrSonderEingabe.size(), 26);
    EXPECT_EQ(gstrSonderEingabe[24], QStringLiteral("1"));
    EXPECT_EQ(gstrSonderEingabe[25], QStringLiteral("K"));
    QApplication::processEvents();

    // Reopening: the inputs, count and type of that OK; rows, results and choice back to design.
    s = open();
    EXPECT_EQ(gintSonder, 0);
    EXPECT_EQ(texts(s), gstrSonderEingabe.mid(0, 24));
    EXPECT_EQ(s->Cob_Rollen->currentText(), QStringLiteral("6"));
    EXPECT_EQ(rows(s), (QStringList{"0", "0", "0", "off:0"}));
    EXPECT_EQ(s->bearingType(), QStringLiteral("K"));
    EXPECT_TRUE(s->Opt_Lager[1]->isChecked());
    EXPECT_TRUE(s->optKsRs[0]->isChecked());
    EXPECT_EQ(s->markedRow(), 0);
    // Exit: nothing taken over, the special series stays dropped, the inputs stay saved.
    QTest::mouseClick(s->Com_Exit, Qt::LeftButton);
    EXPECT_EQ(gintSonder, 0);
    EXPECT_EQ(gstrSonderEingabe.size(), 26);
}

// A load rating typed beyond what the results button can compute with (it
// calls 9999999999 an overflow) is named by OK, which puts the focus on it and
// takes nothing over; the largest rating it computes with is taken.
TEST_F(SpecialScreen, OkNamesALoadRatingBeyondTheResultsRange)
{
    testutil::BuildGuard build(Build::German);
    testutil::LocaleGuard guard(QLocale::German);
    FrmSonder* s = open();
    clickTemplate(s, 2);  // SN4 20
    QPointer<FrmSonder> alive(s);
    const struct {
        int field;
        const char* label;
    } ratings[] = {{4, "Tragzahl Dynamisch [C]"}, {5, "Tragzahl Statisch [Co]"}};
    for (const auto& r : ratings) {
        QLineEdit* box = s->Tb_Daten[static_cast<size_t>(r.field)];
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QStringLiteral("9999999999"));
        ASSERT_EQ(box->text(), QStringLiteral("9999999999"));
        platform::MessageBox::clearShown();
        QTest::mouseClick(s->Com_OK, Qt::LeftButton);
        ASSERT_FALSE(alive.isNull()) << r.label;
        ASSERT_EQ(shown().size(), 1u) << r.label;
        EXPECT_EQ(shown()[0].text, QStringLiteral("In dem Eingabefeld: \"") + QString::fromUtf8(r.label)
                + QStringLiteral("\" sind nur Tragzahlen bis 2147483647 N zulässig.\nBitte überprüfen Sie Ihre Eingabe!"));
        EXPECT_EQ(shown()[0].title, QStringLiteral("Datenübernahme abgebrochen"));
        EXPECT_EQ(QApplication::focusWidget(), box) << r.label;
        EXPECT_EQ(gintSonder, 0);

        // The results button calls the same rating an overflow.
        platform::MessageBox::clearShown();
        QTest::mouseClick(s->cmdResult, Qt::LeftButton);
        ASSERT_EQ(shown().size(), 1u) << r.label;
        EXPECT_EQ(shown()[0].text, QStringLiteral("Überlauf"));
        EXPECT_EQ(shown()[0].title, QStringLiteral("Berechnungsfehler!"));

        box->clear();
        QTest::keyClicks(box, QStringLiteral("2147483647"));
    }
    platform::MessageBox::clearShown();
    QTest::mouseClick(s->Com_OK, Qt::LeftButton);
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
    EXPECT_EQ(gintSonder, 1);
    EXPECT_EQ(gstrSonderTrag.mid(2, 2), (QStringList{"2147483647", "2147483647"}));
    QApplication::processEvents();
}

namespace {

// Presses a start-screen toolbar button, and while the modal special-series
// screen is up (after the busy window) runs `act` on it once.
void pressSonder(FrmStart* start, const std::function<void(FrmSonder*)>& act)
{
    bool done = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* s = qobject_cast<FrmSonder*>(platform::findLoadedForm(QStringLiteral("FrmSonder")));
        if (done || !s || !s->isVisible())
            return;
        done = true;
        act(s);
    });
    poll.start(10);
    QAction* a = start->toolbarButton(QStringLiteral("Sonder"));
    QTest::mouseClick(start->Toolbar1->widgetForAction(a), Qt::LeftButton);
    poll.stop();
    EXPECT_TRUE(done);
    EXPECT_EQ(platform::findLoadedForm(QStringLiteral("FrmSonder")), nullptr);
}

// One load "Z +" of 1000 N at (10, 20, 30) through the load input dialog.
void enterLoad(ArrangementScreen* screen)
{
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<DialogEingabe*>(platform::findLoadedForm(QStringLiteral("DialogEingabe")));
        if (!d)
            return;
        const char* typed[] = {"1000", "10", "20", "30"};
        for (int i = 0; i < 4; ++i)
            if (d->tbKrfXYZ(i)->isEnabled())
                QTest::keyClicks(d->tbKrfXYZ(i), QString::fromLatin1(typed[i]));
        QTest::mouseClick(d->cmdOK(), Qt::LeftButton);
    });
    for (int i = 0; screen->labKoordinaten(i); ++i) {
        if (screen->labKoordinaten(i)->text() == QLatin1String("Z +")) {
            QTest::mouseClick(screen->labKoordinaten(i), Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no label Z +";
}

FrmStart* startScreen()
{
    showStartScreen();
    auto* f = qobject_cast<FrmStart*>(platform::findLoadedForm(QStringLiteral("FrmStart")));
    if (f) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    return f;
}

// Two cassettes on two double rails (eight table sets), chosen on the start
// screen, with a rail distance of 200 mm.
ArrangementScreen* chooseTwoCassettes(FrmStart* start)
{
    QTest::mouseClick(start->PicButton[2], Qt::LeftButton);
    auto* screen = qobject_cast<ArrangementScreen*>(platform::findLoadedForm(QStringLiteral("FrmZKaZDSch")));
    if (screen) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        QTest::keyClicks(screen->tbN(), QStringLiteral("200"));
    }
    return screen;
}

} // namespace

TEST_F(SpecialScreen, RoadFromTheStartScreenThroughAnArrangementAndTheEvaluation)
{
    testutil::BuildGuard build(Build::English);
    testutil::LocaleGuard guard(QLocale::English);
    FrmStart* start = startScreen();
    ASSERT_NE(start, nullptr);

    // "Sonder": take the template SN4 20 over, six ball bearings, OK.
    pressSonder(start, [](FrmSonder* s) {
        clickTemplate(s, 2);
        s->Tb_Daten[0]->setText(QStringLiteral("SX9"));
        s->Cob_Rollen->setCurrentIndex(1);
        s->Opt_Lager[1]->click();
        QTest::mouseClick(s->Com_OK, Qt::LeftButton);
    });
    EXPECT_EQ(gintSonder, 1);
    EXPECT_TRUE(shown().empty()) << messages().toStdString();

    // An arrangement: one set more than the database has, the special series last.
    ArrangementScreen* screen = chooseTwoCassettes(start);
    ASSERT_NE(screen, nullptr);
    const int sets = gintTblAnz;
    EXPECT_EQ(sets, 8);
    enterLoad(screen);
    screen->toolbarButton(QStringLiteral("Berechnen"))->trigger();
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
    const int rows = gstrResults.rowCount();
    ASSERT_GT(rows, 1);
    EXPECT_EQ(gstrResults(rows, 0), QStringLiteral("SX9"));
    EXPECT_EQ(gstrResults(rows, 1), QStringLiteral("20"));
    EXPECT_EQ(gstrResults(rows, 3), QStringLiteral("SX9"));
    EXPECT_NE(gstrResults(rows - 1, 0), QStringLiteral("SX9"));
    EXPECT_EQ(screen->mnuSerie().count(), rows);
    const QString specialLoad = gstrResults(rows, 2);

    // Next: the special series has a frame of its own; tick its size 20 and rate it.
    screen->menuAction(QStringLiteral("MenüWeiter"))->trigger();
    auto* evaluation = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
    ASSERT_NE(evaluation, nullptr);
    int box = -1;
    for (int i = 0; i < static_cast<int>(evaluation->chkGrSer.size()); ++i)
        if (evaluation->chkGrSer[static_cast<size_t>(i)]->Tag == QString::number(rows))
            box = i;
    ASSERT_GE(box, 0);
    EXPECT_EQ(box % 6, 2);  // the box of size 20
    EXPECT_TRUE(evaluation->chkGrSer[static_cast<size_t>(box)]->isEnabled());
    EXPECT_EQ(evaluation->chkKSerie[static_cast<size_t>(box / 6)]->text(), gfstrSetText(gintEdition, 204) + QStringLiteral(" SX"));
    QTest::mouseClick(evaluation->chkGrSer[static_cast<size_t>(box)], Qt::LeftButton);
    QAction* calc = evaluation->toolbarButton(QStringLiteral("Berechnen"));
    QTest::mouseClick(evaluation->Toolbar1->widgetForAction(calc), Qt::LeftButton);
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
    ASSERT_EQ(gstrEvaluation.rowCount(), 1);
    // The bearing data are the special series' own: its double-rail triple, C, Co, D and ball bearings.
    EXPECT_EQ(gstrEvaluation(1, 0), QStringLiteral("SX9"));
    EXPECT_EQ(gstrEvaluation(1, 1), QStringLiteral("20"));
    EXPECT_EQ(gstrEvaluation(1, 2), QStringLiteral("KS-4711"));
    EXPECT_EQ(gstrEvaluation(1, 3), QStringLiteral("2,800 N"));
    EXPECT_EQ(gstrEvaluation(1, 4), QStringLiteral("4,500 N"));
    const float p = specialLoad.toFloat();
    ASSERT_GT(p, 0.0f);
    const double safety = platform::roundHalfEven(static_cast<double>(2800.0f / p), 1);
    EXPECT_EQ(gstrEvaluation(1, 6), platform::strSng(static_cast<float>(safety)));
    const double life = std::pow(4500.0 / static_cast<double>(p), 3.0) * 3.141592 * 10.0;
    EXPECT_EQ(gstrEvaluation(1, 7), platform::formatNumber(platform::roundHalfEven(static_cast<float>(life), 0),
                                        QStringLiteral("##,##0")) + QStringLiteral(" km"));
    EXPECT_EQ(evaluation->MSFlexGrid1->textMatrix(1, 0), QStringLiteral("SX9"));

    // Back to the arrangement, back to a new start screen.
    evaluation->MenüZurück_Click();
    QApplication::processEvents();
    ASSERT_TRUE(screen->isVisible());
    screen->menuAction(QStringLiteral("MenüZurück"))->trigger();
    QApplication::processEvents();
    start = qobject_cast<FrmStart*>(platform::findLoadedForm(QStringLiteral("FrmStart")));
    ASSERT_NE(start, nullptr);

    // "Sonder" again, left with Exit: the special series is no longer calculated.
    pressSonder(start, [](FrmSonder* s) {
        EXPECT_EQ(s->Tb_Daten[0]->text(), QStringLiteral("SX9"));
        QTest::mouseClick(s->Com_Exit, Qt::LeftButton);
    });
    EXPECT_EQ(gintSonder, 0);
    screen = chooseTwoCassettes(start);
    ASSERT_NE(screen, nullptr);
    enterLoad(screen);
    screen->toolbarButton(QStringLiteral("Berechnen"))->trigger();
    EXPECT_EQ(gstrResults.rowCount(), rows - 1);
    EXPECT_NE(gstrResults(rows - 1, 0), QStringLiteral("SX9"));
    EXPECT_TRUE(shown().empty()) << messages().toStdString();
}

TEST_F(SpecialScreen, OnRollerShoesTheSpecialSeriesIsRatedWithItsSingleRailData)
{
    testutil::BuildGuard build(Build::English);
    testutil::LocaleGuard guard(QLocale::English);
    struct Road {
        int button;
        const char* form;
        const char* order;
        const char* verdict;
    };
    // SN4 20: cassette KS-4711 needs 46 mm between double rails, roller shoe
    // RS-4711 34 mm between single rails; the rail distance is 40 mm.
    const Road roads[] = {
        {3, "FrmZRoEESch", "RS-4711", "Safety ok."},
        {0, "FrmERoEESch", "RS-4711", nullptr},
        {2, "FrmZKaZDSch", "KS-4711", "rails too narrow!"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.form);
        FrmStart* start = startScreen();
        ASSERT_NE(start, nullptr);
        pressSonder(start, [](FrmSonder* s) {
            clickTemplate(s, 2);
            QTest::mouseClick(s->Com_OK, Qt::LeftButton);
        });
        ASSERT_EQ(gintSonder, 1) << messages().toStdString();
        QTest::mouseClick(start->PicButton[static_cast<size_t>(road.button)], Qt::LeftButton);
        auto* screen = qobject_cast<ArrangementScreen*>(platform::findLoadedForm(QString::fromLatin1(road.form)));
        ASSERT_NE(screen, nullptr);
        if (screen->tbM())
            screen->tbM()->setText(QStringLiteral("250"));
        screen->tbN()->setText(QStringLiteral("40"));
        screen->grid()->setTextMatrix(1, 0, QStringLiteral("- Z"));
        screen->grid()->setTextMatrix(1, 1, QStringLiteral("100"));
        screen->grid()->setTextMatrix(1, 2, QStringLiteral("0"));
        screen->grid()->setTextMatrix(1, 3, QStringLiteral("0"));
        screen->grid()->setTextMatrix(1, 4, QStringLiteral("0"));
        screen->menuAction(QStringLiteral("MenüWeiter"))->trigger();
        auto* evaluation = qobject_cast<FrmAuswertung*>(platform::findLoadedForm(QStringLiteral("FrmAuswertung")));
        ASSERT_NE(evaluation, nullptr) << messages().toStdString();
        const QString last = QString::number(gstrResults.rowCount());
        for (GraphicalCheck* box : evaluation->chkGrSer)
            if (box->Tag == last)
                QTest::mouseClick(box, Qt::LeftButton);
        evaluation->Toolbar1_ButtonClick(QStringLiteral("Berechnen"));
        EXPECT_TRUE(shown().empty()) << messages().toStdString();
        ASSERT_EQ(gstrEvaluation.rowCount(), 1);
        EXPECT_EQ(gstrEvaluation(1, 0), QStringLiteral("SN4"));
        EXPECT_EQ(gstrEvaluation(1, 2), QString::fromLatin1(road.order));
        if (road.verdict)
            EXPECT_EQ(gstrEvaluation(1, 8), QString::fromLatin1(road.verdict));
        else
            EXPECT_NE(gstrEvaluation(1, 8), QStringLiteral("rails too narrow!"));
        testutil::closeAllForms();
    }
}
