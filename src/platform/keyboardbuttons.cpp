/*
 * Installs, once per application, an application-wide event filter and a proxy style that work
 * together. The filter turns a plain Enter on a focused push button into a single click. It also
 * flags a window when focus arrives by Tab, Backtab or shortcut. Qt style options carry that
 * window flag as State_KeyboardFocusChange, so the style draws its dotted focus frame only after
 * keyboard navigation, not after a mouse click. A window marked by letEnterMoveOnFromButtons keeps
 * Enter out of the filter.
 */
#include "platform/keyboardbuttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

// Set on a window whose Enter moves on from its buttons as from its fields.
constexpr char kEnterMovesOn[] = "enterMovesOnFromButtons";

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false to pass the event on to the widget; returns true only when an Enter press on a
    // button was taken here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            // Only keyboard-driven focus sets the window attribute; focus by mouse leaves the
            // attribute as it was.
            if (movedByKeyboard(static_cast<QFocusEvent*>(event)->reason()))
                widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return false;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* button = qobject_cast<QPushButton*>(widget);
            // Checkable, disabled and unfocused buttons, and buttons on windows marked to move on
            // from buttons, leave Enter to the widget's own handling.
            if (!isEnter(*key) || !button || button->isCheckable() || !button->isEnabled() || !button->hasFocus()
                || button->window()->property(kEnterMovesOn).toBool())
                return false;
            // A held key presses once.
            if (!key->isAutoRepeat())
                button->click();
            // Auto-repeated presses are still consumed, so a held key neither clicks again nor
            // reaches the button.
            return true;
        }
        default:
            return false;
        }
    }

private:
    static bool isEnter(const QKeyEvent& key)
    {
        // Keypad Enter carries KeypadModifier, so masking it lets both Enter keys count, while
        // Shift+Enter or Ctrl+Enter do not.
        return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
            && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }
    static bool movedByKeyboard(Qt::FocusReason reason)
    {
        return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    }
};

// The desktop's style, with a dotted focus frame inside a focused button and
// around the caption of a focused check box or option button.
class FocusFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion draws no focus frame on a push button at all.
        if (element == CE_PushButton && showsFocus(*option))
            drawFrame(*option, proxy()->subElementRect(SE_PushButtonFocusRect, option, widget), *painter);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // Asked for by check boxes, option buttons and buttons dressed by a style sheet.
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget) && showsFocus(*option))
            drawFrame(*option, option->rect, *painter);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    static bool showsFocus(const QStyleOption& option)
    {
        return (option.state & State_HasFocus) && (option.state & State_KeyboardFocusChange);
    }
    static void drawFrame(const QStyleOption& option, const QRect& rect, QPainter& painter)
    {
        // Saving and restoring keeps the dotted pen and empty brush out of the base style's later
        // drawing.
        painter.save();
        painter.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Shrinking by one pixel keeps the right and bottom edges of the 1-pixel pen inside rect.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
};

} // namespace

void installKeyboardButtons()
{
    // The static flag and the QApplication check make repeated calls, one per Form constructor,
    // and calls without a widget application do nothing.
    static bool installed = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (installed || !app)
        return;
    installed = true;
    app->installEventFilter(new ButtonKeys(app));
    // The proxy wraps a new instance of the style already in use, so buttons keep that style's
    // look apart from the frame.
    QApplication::setStyle(new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name())));
}

// Stored as a dynamic property on the window; the filter reads it through button->window().
void letEnterMoveOnFromButtons(QWidget& window) { window.setProperty(kEnterMovesOn, true); }

} // namespace platform
