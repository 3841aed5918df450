#pragma once
// Key filters of the numeric input boxes. A key that is not allowed is not
// refused: the digit 0 is typed in its place. The comma is allowed under every
// regional setting, and beside it the decimal separator of the regional
// settings (the full stop under English ones). The boxes' texts are read with
// the regional settings: under German ones "1,5" is one and a half, under
// English ones "1,500" is fifteen hundred and "22,5" is no number.
#include <QChar>
#include <QObject>

#include <functional>

class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;

enum class KeyVerdict {
    Pass,       // the key is typed as it is
    Zero,       // "0" is typed instead
    NextField,  // the focus moves to the next field; the key itself is dropped
};

// Distance boxes of the arrangement screens: digits, the comma, the regional
// decimal separator, Enter and Backspace pass; everything else becomes "0".
KeyVerdict distanceBoxKey(QChar c);

// The load input dialog's key preview followed by its box filter: digits, the
// comma, the regional decimal separator, Backspace and the minus sign pass (the minus sign not in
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
// A rule that passes every key makes a free-text box, which the filter keeps
// free of control characters and of the line and paragraph separators
// (U+2028, U+2029).
//
// Text also reaches a line edit other than by one character key: pasted by
// Ctrl+V (where the rule passes its character 22; where it turns it into "0",
// Ctrl+V types that "0"), Shift+Insert, the context menu's Paste or a middle
// click (the primary selection), committed by an input method, or typed as
// several characters by one key. All of it goes through the same rule,
// character by character, as if it were typed (see `filteredText`). Text
// dropped with the mouse is refused, except in the boxes named by
// `takeDropsInto`, which take it without its control characters.
class ZeroKeyFilter : public QObject {
    Q_OBJECT
public:
    using Rule = std::function<KeyVerdict(QObject* target, QChar c)>;
    ZeroKeyFilter(Rule rule, std::function<void()> nextField, QObject* parent);

    // The free-text boxes that take dropped text (none unless set).
    void takeDropsInto(std::function<bool(QObject* target)> boxes);

    // The text typing `text` into `target` would leave: allowed characters
    // stay, the others become "0"; line breaks (the line and paragraph
    // separators among them) and other control characters are dropped.
    QString filteredText(QObject* target, const QString& text) const;
    // Pastes the clipboard's text into `edit` through the rule.
    void paste(QLineEdit* edit) const;
    // The line edit's context menu with its Paste going through the rule.
    // The caller owns the menu.
    QMenu* contextMenu(QLineEdit* edit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QObject* watched, QLineEdit* edit, const QKeyEvent& key) const;
    bool drop(QLineEdit* edit, QDropEvent& event) const;
    // Inserts `text` through the rule as if it were typed at the cursor.
    void typeText(QLineEdit* edit, const QString& text) const;

    Rule m_rule;
    std::function<void()> m_nextField;
    std::function<bool(QObject*)> m_takesDrops;
};
