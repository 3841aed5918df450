#include "platform/filedialog.h"

#include <QFileDialog>

#include <deque>

namespace platform {

namespace {
std::deque<std::optional<QString>>& queued()
{
    static std::deque<std::optional<QString>> answers;
    return answers;
}
} // namespace

std::optional<QString> saveFileName(QWidget* parent)
{
    if (!queued().empty()) {
        std::optional<QString> answer = queued().front();
        queued().pop_front();
        return answer;
    }
    const QString name = QFileDialog::getSaveFileName(parent, QString(), QString(),
        QStringLiteral("Textdateien (*.txt);;Alle Dateien (*.*)"));
    // The dialog gives an empty name only on Cancel.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

void setNextSaveFileName(const std::optional<QString>& answer) { queued().push_back(answer); }

void clearSaveFileNames() { queued().clear(); }

} // namespace platform
