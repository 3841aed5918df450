#pragma once
// The desktop's primary selection, which a middle click pastes.
#include <QString>

#include <optional>

namespace platform {

// The text a middle click pastes: the desktop's primary selection (X11), or
// nothing where the desktop has none.
std::optional<QString> primarySelection();
// Test seam: a primary selection as a desktop that has one would hold it
// (nullopt gives the desktop's own back).
void setPrimarySelectionForTest(std::optional<QString> text);

} // namespace platform
