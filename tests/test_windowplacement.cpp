// Where the windows open: every top-level window centred on the screen (no
// window manager places them here), the load input dialog centred on its
// arrangement screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/forms.h"
#include "platform/resources.h"
#include "shell/globals.h"
#include "testutil.h"
#include "windows.h"

namespace {

class WindowPlacement : public ::testing::Test {
protected:
    void TearDown() override { testutil::resetAll(); }
};

} // namespace

TEST_F(WindowPlacement, EveryWindowOpensCentred)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (platform::Build build : {platform::Build::German, platform::Build::English}) {
        testutil::BuildGuard guard(build);
        for (const testutil::ProgramWindow& w : testutil::programWindows()) {
            SCOPED_TRACE(testing::Message() << w.name << (build == platform::Build::German ? " German" : " English"));
            gstrVersion = QStringLiteral(" c");
            platform::Form* f = w.open();
            ASSERT_NE(f, nullptr) << testutil::shownMessages().toStdString();
            ASSERT_TRUE(f->isVisible());
            const QRect frame = f->frameGeometry();
            if (w.centredOnScreen) {
                ASSERT_LE(frame.width(), screen.width());
                // (A frame the window gets once shown may move its centre by its width.)
                EXPECT_NEAR(frame.center().x(), screen.center().x(), 3);
                EXPECT_NEAR(frame.center().y(), screen.center().y(), 3);
            } else {
                // The load dialog: centred on the arrangement screen that opened it.
                platform::Form* master = platform::loadedForms().front();
                EXPECT_NEAR(frame.center().x(), master->frameGeometry().center().x(), 1);
                EXPECT_NEAR(frame.center().y(), master->frameGeometry().center().y(), 1);
            }
            testutil::resetAll();
        }
    }
}
