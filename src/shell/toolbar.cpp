/*
 * Builds a toolbar from a design list and later fills in tooltips and pictures by key.
 * addToolButtons must run first: it adds one action per keyed row and stores the row's key as the
 * action's data. It returns a vector aligned with the design, holding null for separators and
 * gaps. toolbarButton finds actions by that data. setToolTips and setToolPictures go through it
 * and raise error 35601 for a key the bar lacks.
 */
#include "shell/toolbar.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "platform/resources.h"
#include "platform/vberror.h"

namespace {

bool keyed(const ToolDesign& t)
{
    return t.style != ToolStyle::Separator && t.style != ToolStyle::Gap;
}

// The row's button; a key the bar lacks is the run-time error "Element not found".
QAction* requiredButton(const QToolBar& bar, const ToolDesign& t)
{
    QAction* button = toolbarButton(bar, QString::fromUtf8(t.key));
    if (!button)
        throw platform::VbError(35601, QStringLiteral("Element not found"));
    return button;
}

} // namespace

std::vector<QAction*> addToolButtons(QToolBar& bar, std::span<const ToolDesign> design,
    const std::function<void(const QString&)>& onClick)
{
    std::vector<QAction*> buttons;
    for (const ToolDesign& t : design) {
        if (t.style == ToolStyle::Separator) {
            bar.addSeparator();
            buttons.push_back(nullptr);
            continue;
        }
        if (t.style == ToolStyle::Gap) {
            // An empty place as large as a button with the bar's pictures.
            QToolButton probe;
            // A throwaway button with a blank icon of the bar's icon size measures how large a
            // real button would be. The gap widget, owned by the bar, takes that fixed size.
            probe.setIconSize(bar.iconSize());
            probe.setIcon(QIcon(QPixmap(bar.iconSize())));
            probe.setAutoRaise(true);
            auto* gap = new QWidget(&bar);
            gap->setFixedSize(probe.sizeHint());
            bar.addWidget(gap);
            buttons.push_back(nullptr);
            continue;
        }
        const QString key = QString::fromUtf8(t.key);
        QAction* action = bar.addAction(QString());
        action->setObjectName(key);
        action->setData(key);
        action->setCheckable(t.style == ToolStyle::Check);
        if (t.style == ToolStyle::DropDown) {
            auto* menu = new QMenu(&bar);
            menu->setObjectName(key + QStringLiteral("Menu"));
            action->setMenu(menu);
            // In split mode the arrow opens the menu and the main part triggers the action.
            // Without a tool button for the action the mode stays as it is.
            if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
                button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        // The key is captured by value, so each callback receives its own row's key.
        if (onClick)
            QObject::connect(action, &QAction::triggered, &bar, [onClick, key] { onClick(key); });
        buttons.push_back(action);
    }
    return buttons;
}

QAction* toolbarButton(const QToolBar& bar, const QString& key)
{
    // Separators and actions without data, such as the widget actions of gaps, are skipped; the
    // first match wins.
    for (QAction* a : bar.actions())
        if (!a->isSeparator() && a->data().isValid() && a->data().toString() == key)
            return a;
    return nullptr;
}

void setToolTips(const QToolBar& bar, std::span<const ToolDesign> design)
{
    for (const ToolDesign& t : design) {
        if (keyed(t) && t.tooltip != 0)
            requiredButton(bar, t)->setToolTip(platform::loadResString(t.tooltip));
    }
}

std::vector<QPixmap> setToolPictures(const QToolBar& bar, std::span<const ToolDesign> design)
{
    std::vector<QPixmap> pictures;
    // All pictures are loaded before any icon changes, so a failed load leaves the bar's icons as
    // they were. The returned vector follows the order of the keyed rows that have a picture.
    for (const ToolDesign& t : design)
        if (keyed(t) && t.picture != 0)
            pictures.push_back(platform::loadResPicture(t.picture));
    size_t i = 0;
    for (const ToolDesign& t : design) {
        if (keyed(t) && t.picture != 0)
            requiredButton(bar, t)->setIcon(QIcon(pictures[i++]));
    }
    return pictures;
}
