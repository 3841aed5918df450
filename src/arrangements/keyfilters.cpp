#include "arrangements/keyfilters.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/regional.h"

namespace {
constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;

bool isDecimalSeparator(QChar c)
{
    const QString sep = platform::decimalSeparator();
    return !sep.isEmpty() && c == sep.front();
}
} // namespace

KeyVerdict distanceBoxKey(QChar c)
{
    if ((c >= QChar('0') && c <= QChar('9')) || isDecimalSeparator(c) || c == QChar(kEnter)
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
    if ((c >= QChar('0') && c <= QChar('9')) || isDecimalSeparator(c) || c == QChar(kBackspace))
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

bool ZeroKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QChar c = typedChar(*static_cast<QKeyEvent*>(event));
    if (c.isNull())
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    switch (m_rule(watched, c)) {
    case KeyVerdict::Pass:
        return false;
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
