/*
 * Returns the text a middle click pastes: a test value while one is set, otherwise the system's
 * selection clipboard where there is one.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {
std::optional<QString> g_primarySelectionForTest;
} // namespace

std::optional<QString> primarySelection()
{
    if (g_primarySelectionForTest)
        return g_primarySelectionForTest;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // No clipboard object, or a platform with no selection clipboard, gives no text rather than an
    // empty one.
    if (!clipboard || !clipboard->supportsSelection())
        return std::nullopt;
    return clipboard->text(QClipboard::Selection);
}

void setPrimarySelectionForTest(std::optional<QString> text) { g_primarySelectionForTest = std::move(text); }

} // namespace platform
