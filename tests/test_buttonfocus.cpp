// Every button of every window shows when it has the keyboard focus, in both
// builds: its picture with the focus, after the keyboard moved it there,
// differs from its picture without. Set YX_GRAB_DIR to a folder to get a
// picture of every window with its last button focused.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>

#include "platform/forms.h"
#include "platform/resources.h"
#include "shell/globals.h"
#include "testutil.h"
#include "windows.h"

namespace {

class ButtonFocus : public ::testing::Test {
protected:
    void TearDown() override { testutil::resetAll(); }
};

QString path(const QWidget* w)
{
    QStringList names;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        names.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return names.join(QLatin1Char('/')) + QStringLiteral(" \"") + static_cast<const QAbstractButton*>(w)->text()
        + QLatin1Char('"');
}

} // namespace

TEST_F(ButtonFocus, EveryButtonShowsTheKeyboardFocus)
{
    const QString grabDir = qEnvironmentVariable("YX_GRAB_DIR");
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard guard(build);
        const char* lang = build == platform::Build::German ? "de" : "en";
        for (const testutil::ProgramWindow& w : testutil::programWindows()) {
            SCOPED_TRACE(testing::Message() << w.name << ' ' << lang);
            gstrVersion = QStringLiteral(" c");
            platform::Form* f = w.open();
            ASSERT_NE(f, nullptr) << testutil::shownMessages().toStdString();
            QApplication::setActiveWindow(f);
            int buttons = 0;
            for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(f) || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus))
                    continue;
                ++buttons;
                b->clearFocus();
                const QImage unfocused = b->grab().toImage();
                b->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(b->hasFocus()) << path(b).toStdString();
                EXPECT_NE(b->grab().toImage(), unfocused) << path(b).toStdString();
            }
            if (!grabDir.isEmpty() && buttons > 0)
                f->grab().save(QDir(grabDir).filePath(QStringLiteral("%1_%2_focus.png").arg(QLatin1String(w.name), QLatin1String(lang))));
            testutil::resetAll();
        }
    }
}
