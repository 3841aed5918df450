// The toolbar built from a design table: every style, lookup by key, the
// click road, tooltips and pictures from the resources.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "platform/resources.h"
#include "platform/vberror.h"
#include "shell/toolbar.h"

TEST(Toolbar, EveryStyleOfTheDesignTable)
{
    constexpr std::array<ToolDesign, 6> design = {{
        {"Inhalt", 200, 403, ToolStyle::Normal},
        {"", 0, 0, ToolStyle::Separator},
        {"Zurück", 204, 410, ToolStyle::Check},
        {"", 0, 0, ToolStyle::Gap},
        {"Drucken", 205, 416, ToolStyle::DropDown},
        {"Exit", 203, 406, ToolStyle::Normal},
    }};
    QToolBar bar;
    bar.setIconSize(QSize(32, 32));
    QStringList clicked;
    const std::vector<QAction*> buttons = addToolButtons(bar, design, [&](const QString& key) { clicked << key; });
    ASSERT_EQ(buttons.size(), design.size());
    EXPECT_EQ(buttons[1], nullptr);
    EXPECT_EQ(buttons[3], nullptr);
    ASSERT_EQ(bar.actions().size(), 6);
    EXPECT_TRUE(bar.actions()[1]->isSeparator());
    // The gap is an empty place as large as a button.
    QWidget* gap = bar.widgetForAction(bar.actions()[3]);
    ASSERT_NE(gap, nullptr);
    EXPECT_GE(gap->height(), 32);

    EXPECT_EQ(toolbarButton(bar, QStringLiteral("Zurück")), buttons[2]);
    EXPECT_EQ(toolbarButton(bar, QStringLiteral("zurück")), nullptr);  // keys compare exactly
    EXPECT_EQ(toolbarButton(bar, QString()), nullptr);                 // separators and gaps have none
    EXPECT_TRUE(buttons[2]->isCheckable());
    EXPECT_FALSE(buttons[0]->isCheckable());
    ASSERT_NE(buttons[4]->menu(), nullptr);
    auto* drop = qobject_cast<QToolButton*>(bar.widgetForAction(buttons[4]));
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->popupMode(), QToolButton::MenuButtonPopup);

    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QTest::mouseClick(bar.widgetForAction(buttons[5]), Qt::LeftButton);
    buttons[2]->trigger();
    EXPECT_EQ(clicked, (QStringList{QStringLiteral("Exit"), QStringLiteral("Zurück")}));
    EXPECT_TRUE(buttons[2]->isChecked());

    setToolTips(bar, design);
    const std::vector<QPixmap> pictures = setToolPictures(bar, design);
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_EQ(buttons[4]->toolTip(), platform::loadResString(416));
    EXPECT_FALSE(buttons[5]->icon().isNull());

    // A table naming a key the bar lacks is the run-time error "Element not found".
    constexpr std::array<ToolDesign, 1> other = {{{"Weiter", 205, 412, ToolStyle::Normal}}};
    try {
        setToolTips(bar, other);
        ADD_FAILURE() << "no error";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), 35601);
    }
}
