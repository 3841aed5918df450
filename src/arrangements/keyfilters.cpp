#include "arrangements/keyfilters.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

#include "platform/clipboard.h"
#include "platform/regional.h"

namespace {
constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;

// The line and paragraph separators (U+2028, U+2029) break a line as CR and
// LF do: a text line takes none of them.
bool isLineSeparator(QChar c)
{
    return c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
}

// The comma, under every regional setting, and the decimal separator of the
// regional settings. Under German settings the comma is the decimal separator
// and the full stop is not taken; under English settings the full stop is the
// decimal separator and the comma the thousands separator, which the regional
// conversion reads where it separates thousands and refuses elsewhere.
bool isSeparator(QChar c)
{
    if (c == QLatin1Char(','))
        return true;
    const QString sep = platform::decimalSeparator();
    return !sep.isEmpty() && c == sep.front();
}
} // namespace

KeyVerdict distanceBoxKey(QChar c)
{
    if ((c >= QChar('0') && c <= QChar('9')) || isSeparator(c) || c == QChar(kEnter)
        || c == QChar(kBackspace))
        return KeyVerdict::Pass;
    return KeyVerdict::Zero;
}

KeyVerdict dialogBoxKey(QChar c, int boxIndex)
{
    if (c == QChar(kEnter))
        return KeyVerdict::NextField;
    if (c == QChar('-'))
        return boxIndex == 0 ? KeyVerdict::Zero : KeyVerdict::Pass;
    if ((c >= QChar('0') && c <= QChar('9')) || isSeparator(c) || c == QChar(kBackspace))
        return KeyVerdict::Pass;
    return KeyVerdict::Zero;
}

QChar typedChar(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(kEnter);
    case Qt::Key_Backspace:
        return QChar(kBackspace);
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return {};
    return text.front();
}

ZeroKeyFilter::ZeroKeyFilter(Rule rule, std::function<void()> nextField, QObject* parent)
    : QObject(parent)
    , m_rule(std::move(rule))
    , m_nextField(std::move(nextField))
{
}

QString ZeroKeyFilter::filteredText(QObject* target, const QString& text) const
{
    QString out;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || isLineSeparator(c))
            continue;
        switch (m_rule(target, c)) {
        case KeyVerdict::Pass:
            out += c;
            break;
        case KeyVerdict::Zero:
            out += QLatin1Char('0');
            break;
        case KeyVerdict::NextField:
            break;
        }
    }
    return out;
}

void ZeroKeyFilter::takeDropsInto(std::function<bool(QObject*)> boxes) { m_takesDrops = std::move(boxes); }

void ZeroKeyFilter::typeText(QLineEdit* edit, const QString& text) const
{
    if (!edit->isReadOnly())
        edit->insert(filteredText(edit, text));
}

void ZeroKeyFilter::paste(QLineEdit* edit) const
{
    if (!edit)
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = clipboard ? clipboard->text() : QString();
    if (!text.isEmpty())
        typeText(edit, text);
}

QMenu* ZeroKeyFilter::contextMenu(QLineEdit* edit) const
{
    QMenu* menu = edit->createStandardContextMenu();
    // The standard menu's Paste is known by its (translated) text, which is
    // followed by a tab and the shortcut.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, edit, [this, edit] { paste(edit); });
    }
    return menu;
}

bool ZeroKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(watched, edit, *static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        if (edit) {
            const std::unique_ptr<QMenu> menu(contextMenu(edit));
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        // A middle click pastes the primary selection where the desktop has one.
        if (!edit || static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return false;
        const std::optional<QString> selection = platform::primarySelection();
        if (!selection)
            return false;
        if (!selection->isEmpty() && !edit->isReadOnly()) {
            edit->deselect();
            typeText(edit, *selection);
        }
        return true;
    }
    case QEvent::InputMethod:
        // What an input method commits is typed through the rule; the text it
        // is still composing is not in the box yet.
        if (edit) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            const QString commit = edit->isReadOnly() ? QString() : filteredText(edit, input->commitString());
            input->setCommitString(commit, input->replacementStart(), input->replacementLength());
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return edit && !(m_takesDrops && m_takesDrops(edit));
    case QEvent::Drop:
        if (!edit)
            return false;
        if (!(m_takesDrops && m_takesDrops(edit)))
            return true;
        return drop(edit, *static_cast<QDropEvent*>(event));
    default:
        return false;
    }
}

bool ZeroKeyFilter::drop(QLineEdit* edit, QDropEvent& event) const
{
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasText())
        return false;
    const QString text = data->text();
    const QString clean = filteredText(edit, text);
    if (clean == text)
        return false;
    // The box itself takes a copy of the drop that carries the text without
    // its control characters (handed straight to it: the application routes
    // drop events only to the target of the drag under way).
    QMimeData cleanData;
    cleanData.setText(clean);
    QDropEvent copy(event.position(), event.possibleActions(), &cleanData, event.buttons(), event.modifiers());
    copy.setDropAction(event.dropAction());
    static_cast<QObject*>(edit)->event(&copy);
    event.setDropAction(copy.dropAction());
    event.setAccepted(copy.isAccepted());
    return true;
}

bool ZeroKeyFilter::keyPress(QObject* watched, QLineEdit* edit, const QKeyEvent& key) const
{
    // Alt with a letter or digit is an access key. One that no menu or button
    // took types nothing: without this the box would type the letter, or the
    // rule a "0" (Alt+F in a box holding 15 would leave 150). Ctrl+Alt is
    // AltGr on some keyboards and types its character as usual.
    const Qt::KeyboardModifiers mods = key.modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !key.text().isEmpty())
        return true;
    const QChar c = typedChar(key);
    if (c.isNull()) {
        // Shift+Insert pastes without typing a character.
        if (edit && key.matches(QKeySequence::Paste)) {
            paste(edit);
            return true;
        }
        return false;
    }
    // One key that types several characters types each through the rule.
    if (edit && key.text().toUcs4().size() > 1) {
        typeText(edit, key.text());
        return true;
    }
    const KeyVerdict verdict = m_rule(watched, c);
    // Ctrl+V types character 22: where the rule takes it, it pastes.
    if (edit && verdict == KeyVerdict::Pass && key.matches(QKeySequence::Paste)) {
        paste(edit);
        return true;
    }
    switch (verdict) {
    case KeyVerdict::Pass:
        // A line break typed as a character types nothing, as the box does
        // with a typed control character.
        return isLineSeparator(c);
    case KeyVerdict::NextField:
        if (m_nextField)
            m_nextField();
        return true;
    case KeyVerdict::Zero:
        if (!edit)
            return false;
        if (!edit->isReadOnly())
            edit->insert(QStringLiteral("0"));
        return true;
    }
    return false;
}
