#pragma once
// The save dialog of the text exports: asks for a file name with the filter
// "Textdateien (*.txt)" / "Alle Dateien (*.*)" (the same in both builds).
// Tests queue the answers instead of showing the dialog.
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// The name the user chose; std::nullopt when the dialog was cancelled.
std::optional<QString> saveFileName(QWidget* parent);

// Queues the answer of the next save dialog (std::nullopt: Cancel). A queued
// empty name is a name the dialog itself never gives.
void setNextSaveFileName(const std::optional<QString>& answer);
// Forgets the queued answers.
void clearSaveFileNames();

} // namespace platform
