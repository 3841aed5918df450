#pragma once
// Key filters of the numeric input boxes. A key that is not allowed is not
// refused: the digit 0 is typed in its place. The decimal separator allowed is
// that of the regional settings (the comma under German settings, the full
// stop under English ones), the one the boxes' texts are read with.
#include <QChar>
#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QMenu;

enum class KeyVerdict {
    Pass,       // the key is typed as it is
    Zero,       // "0" is typed instead
    NextField,  // the focus moves to the next field; the key itself is dropped
};

// Distance boxes of the arrangement screens: digits, the decimal separator,
// Enter and Backspace pass; everything else becomes "0".
KeyVerdict distanceBoxKey(QChar c);

// The load input dialog's key preview followed by its box filter: digits, the
// decimal separator, Backspace and the minus sign pass (the minus sign not in
// the force box 0); Enter moves to the next field; anything else becomes "0".
// boxIndex is -1 for a control that is not one of the four boxes.
KeyVerdict dialogBoxKey(QChar c, int boxIndex);

// The character a key event types, or a null QChar when it types nothing that
// a filter looks at (no text, or Tab, Backtab and Delete, which move the focus
// or delete and type no character).
QChar typedChar(const QKeyEvent& event);

// Event filter that applies a rule to the keys typed into line edits: "Zero"
// inserts "0" (replacing the selection, within the box's length limit) and
// swallows the key; "NextField" calls `nextField` and swallows the key.
// Watched widgets that are no line edits only react to NextField. Alt with a
// character key that no menu or button took as its access key types nothing.
//
// Text can also reach a line edit without a character key: Shift+Insert and
// the context menu's Paste. Both go through the same rule, character by
// character, as if the text were typed (see `filteredText`); text dropped
// with the mouse is not taken.
class ZeroKeyFilter : public QObject {
    Q_OBJECT
public:
    using Rule = std::function<KeyVerdict(QObject* target, QChar c)>;
    ZeroKeyFilter(Rule rule, std::function<void()> nextField, QObject* parent);

    // The text typing `text` into `target` would leave: allowed characters
    // stay, the others become "0"; line breaks and other control characters
    // are dropped.
    QString filteredText(QObject* target, const QString& text) const;
    // Pastes the clipboard's text into `edit` through the rule.
    void paste(QLineEdit* edit) const;
    // The line edit's context menu with its Paste going through the rule.
    // The caller owns the menu.
    QMenu* contextMenu(QLineEdit* edit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rule m_rule;
    std::function<void()> m_nextField;
};
