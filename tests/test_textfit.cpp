// Every text of every window fits its control, in both builds, with the
// program's design font: captions, labels, buttons, options, group titles,
// grid headers and cells, and the longest number a box may hold. Controls
// stay inside the frame that holds them. Set YX_GRAB_DIR to a folder to get a
// picture of every window checked.
#include <gtest/gtest.h>

#include <cmath>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "platform/flexgrid.h"
#include "platform/forms.h"
#include "platform/resources.h"
#include "shell/globals.h"
#include "testutil.h"
#include "windows.h"

namespace {

QString path(const QWidget* w)
{
    QStringList names;
    // The walk stops below the window itself, so a label in a frame gives something like
    // "QFrame/QLabel", and one with an Index property of 2 gives "QFrame/QLabel(2)".
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        QString n = p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
        if (p->property("Index").isValid())
            n += QStringLiteral("(%1)").arg(p->property("Index").toInt());
        names.prepend(n);
    }
    return names.join(QLatin1Char('/'));
}

// Gives the text as drawn, without access-key marks, so that measured widths match what appears on
// screen.
QString plain(QString text)
{
    // "&&" is an ampersand, a single "&" marks the access key and is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // A placeholder keeps doubled ampersands through this removal: "Save && &Exit" becomes "Save
    // \x01 &Exit", then "Save \x01 Exit", then "Save & Exit".
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// Measures each line split at '\n' and keeps the largest advance; an empty text gives 0.
int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// What does not fit, one line each.
QStringList checkLabel(const QLabel* l)
{
    QStringList faults;
    // Labels with no text or with a pixmap are not measured at all.
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return faults;
    const QFontMetrics fm(l->font());
    // The room is the contents rectangle shrunk by the label's margin on all four sides.
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QString text = l->text();
    if (l->wordWrap()) {
        // Asking for the bounding box inside the room's width lets the font metrics do the
        // wrapping; the result is the wrapped width and height.
        const QRect needed = fm.boundingRect(room, Qt::TextWordWrap | int(l->alignment()), text);
        if (needed.height() > room.height() || needed.width() > room.width())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                          .arg(path(l), text)
                          .arg(needed.width()).arg(needed.height())
                          .arg(room.width()).arg(room.height());
        // A line that had to be broken inside a word would not show in one piece.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > room.width())
                faults << QStringLiteral("%1 word \"%2\" wider than %3").arg(path(l), word).arg(room.width());
        return faults;
    }
    const int width = widestLine(fm, text);
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    // One line needs the font height; each extra line adds a line spacing, so three lines need 2 *
    // lineSpacing + height.
    const int height = lines == 1 ? fm.height() : fm.lineSpacing() * (lines - 1) + fm.height();
    if (width > room.width() || height > room.height())
        faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                      .arg(path(l), text)
                      .arg(width).arg(height)
                      .arg(room.width()).arg(room.height());
    return faults;
}

QStringList checkButton(const QAbstractButton* b)
{
    // Tool buttons and buttons without text are skipped.
    if (b->text().isEmpty() || qobject_cast<const QToolButton*>(b))
        return {};
    const QFontMetrics fm(b->font());
    // A button dressed by a style sheet keeps only its border (two pixels) and one pixel.
    const int margin = b->styleSheet().isEmpty() ? b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) : 3;
    // A text 60 pixels wide on a style-sheet button needs 60 + 2 * 3 = 66 pixels.
    int needed = fm.horizontalAdvance(plain(b->text())) + 2 * margin;
    if (!b->icon().isNull())
        needed += b->iconSize().width() + 4;
    // Check boxes and radio buttons also need room for their indicator plus 8 pixels.
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
        needed += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) + 8;
    // Width is compared with the full text need; height only with one line of the font.
    if (needed > b->width() || fm.height() > b->height())
        return {QStringLiteral("%1 \"%2\" needs %3, has %4x%5")
                    .arg(path(b), b->text()).arg(needed).arg(b->width()).arg(b->height())};
    return {};
}

QStringList checkGroupBox(const QGroupBox* g)
{
    if (g->title().isEmpty())
        return {};
    // A title 100 pixels wide needs a group box at least 116 pixels wide.
    const int needed = QFontMetrics(g->font()).horizontalAdvance(plain(g->title())) + 16;
    if (needed > g->width())
        return {QStringLiteral("%1 title \"%2\" needs %3, has %4").arg(path(g), g->title()).arg(needed).arg(g->width())};
    return {};
}

// The longest text a box takes: as many digits as it may hold.
QStringList checkLineEdit(const QLineEdit* e)
{
    // Boxes allowing more than 64 characters are not checked, which covers Qt's default maximum
    // length.
    if (e->maxLength() > 64)
        return {};
    const QFontMetrics fm(e->font());
    // A string of as many '8' characters as the box allows.
    const QString longest(e->maxLength(), QLatin1Char('8'));
    const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const QMargins m = e->textMargins();
    // A box 60 pixels wide with a frame of 2 and no text margins leaves 60 - 4 - 4 = 52 pixels.
    const int room = e->width() - 2 * frame - 4 - m.left() - m.right();  // the box keeps 2 pixels each side
    if (fm.horizontalAdvance(longest) > room)
        return {QStringLiteral("%1 %2 digits need %3, has %4")
                    .arg(path(e)).arg(e->maxLength()).arg(fm.horizontalAdvance(longest)).arg(room)};
    return {};
}

QStringList checkGrid(const platform::FlexGrid* g)
{
    QStringList faults;
    // Item views keep a margin on each side of a cell's text; the header's
    // own padding is two pixels each side and a one-pixel border.
    const int cellMargin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    const int gridLine = g->showGrid() ? 1 : 0;
    const QFontMetrics headFm(g->horizontalHeader()->font());
    for (int c = 0; c < g->cols(); ++c) {
        const int width = g->columnWidth(c);
        // Columns of width 0 or hidden columns are left out, both header and cells.
        if (width == 0 || g->isColumnHidden(c))
            continue;
        // Row 0 of the text matrix is the header, so grid row r corresponds to table item r - 1
        // below, whose font, when set, replaces the grid's.
        const QString head = g->textMatrix(0, c);
        if (headFm.horizontalAdvance(head) + 5 > width)
            faults << QStringLiteral("%1 header %2 \"%3\" needs %4, has %5")
                          .arg(path(g)).arg(c).arg(head).arg(headFm.horizontalAdvance(head) + 5).arg(width);
        for (int r = 1; r < g->rows(); ++r) {
            const QString text = g->textMatrix(r, c);
            QFont font = g->font();
            if (const QTableWidgetItem* it = g->item(r - 1, c))
                font = it->font();
            // The fractional advance is rounded up so that a text a fraction of a pixel too wide
            // still fails.
            int needed = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2 * cellMargin + gridLine;
            if (g->hasCellPicture(r, c))
                needed += g->iconSize().width() + 2 * cellMargin;
            // Empty cells never fault, even when they carry a picture.
            if (!text.isEmpty() && needed > width)
                faults << QStringLiteral("%1 cell (%2,%3) \"%4\" needs %5, has %6")
                              .arg(path(g)).arg(r).arg(c).arg(text).arg(needed).arg(width);
        }
    }
    return faults;
}

// A control that sticks out of the frame holding it (or touches the frame line).
QStringList checkInsideFrame(const QWidget* w)
{
    // Only a parent that is a QFrame drawing a frame is checked; windows and scroll areas are
    // excluded.
    const auto* frame = qobject_cast<const QFrame*>(w->parentWidget());
    if (!frame || frame->frameShape() == QFrame::NoFrame || frame->isWindow()
        || qobject_cast<const QAbstractScrollArea*>(frame))
        return {};
    const QRect inside = frame->contentsRect();
    // The contents rectangle excludes the frame line, so a control lying on that line fails too.
    if (!inside.contains(w->geometry()))
        return {QStringLiteral("%1 at %2,%3 %4x%5 leaves the inside of its frame %6,%7 %8x%9")
                    .arg(path(w)).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                    .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height())};
    return {};
}

QStringList checkWindow(QWidget* window)
{
    QStringList faults;
    // Every descendant is visited, not only direct children.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Controls hidden relative to the window are not checked.
        if (!w->isVisibleTo(window))
            continue;
        // The first matching type decides, so check boxes and radio buttons go through
        // checkButton.
        if (auto* l = qobject_cast<QLabel*>(w))
            faults << checkLabel(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            faults << checkButton(b);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            faults << checkGroupBox(g);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            faults << checkLineEdit(e);
        else if (auto* grid = qobject_cast<platform::FlexGrid*>(w))
            faults << checkGrid(grid);
        // The frame check runs beside the fit checks, for labels, buttons and line edits only.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w))
            faults << checkInsideFrame(w);
    }
    return faults;
}

class TextFit : public ::testing::Test {
protected:
    void TearDown() override { testutil::resetAll(); }
};

} // namespace

TEST_F(TextFit, EveryTextFitsItsControlInBothBuilds)
{
    // With the variable unset or empty, no pictures are saved.
    const QString grabDir = qEnvironmentVariable("YX_GRAB_DIR");
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        // The build and locale guards last for one pass of the outer loop, so every window of that
        // pass opens under the same build and locale.
        testutil::BuildGuard guard(build);
        testutil::LocaleGuard locale(build == platform::Build::German ? QLocale::German : QLocale::English);
        const char* tag = build == platform::Build::German ? "de" : "en";
        for (const testutil::ProgramWindow& w : testutil::programWindows()) {
            SCOPED_TRACE(testing::Message() << w.name << " " << tag);
            // Assigned before every open, after the previous window's reset.
            gstrVersion = QStringLiteral(" c");
            platform::Form* f = w.open();
            // On failure, the messages the program showed are printed to explain why no form came
            // back.
            ASSERT_NE(f, nullptr) << testutil::shownMessages().toStdString();
            if (!grabDir.isEmpty())
                f->grab().save(QDir(grabDir).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(w.name), QLatin1String(tag))));
            const QStringList faults = checkWindow(f);
            // All faults of one window are reported together, one per line, instead of stopping at
            // the first.
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            // Each window is reset before the next opens, not only in TearDown.
            testutil::resetAll();
        }
    }
}

// Only the window named FrmStart is checked, in both builds, without a locale guard.
TEST_F(TextFit, TheStartScreensAddressLinesDoNotWrap)
{
    // The address block breaks only where its text does: the phone and fax
    // lines each stay on one line.
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard guard(build);
        for (const testutil::ProgramWindow& w : testutil::programWindows()) {
            if (QLatin1String(w.name) != QLatin1String("FrmStart"))
                continue;
            platform::Form* f = w.open();
            ASSERT_NE(f, nullptr);
            auto* info = f->findChild<QLabel*>(QStringLiteral("LabInfo"));
            ASSERT_NE(info, nullptr);
            const QFontMetrics fm(info->font());
            const QStringList lines = info->text().split(QLatin1Char('\n'));
            // Fewer than four lines means the address block is not there.
            ASSERT_GE(lines.size(), 4);
            for (const QString& line : lines)
                EXPECT_LE(fm.horizontalAdvance(line), info->contentsRect().width()) << line.toStdString();
            testutil::resetAll();
        }
    }
}
