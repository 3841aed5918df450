#include "platform/filedialog.h"

#include <QFileDialog>

#include <deque>

#include "platform/vberror.h"

namespace platform {

namespace {
std::deque<std::optional<QString>>& queued()
{
    static std::deque<std::optional<QString>> answers;
    return answers;
}
} // namespace

std::optional<QString> saveFileName(QWidget* parent, const QString& filter)
{
    std::optional<QString> answer;
    if (!queued().empty()) {
        answer = queued().front();
        queued().pop_front();
    } else {
        // The dialog gives an empty name for Cancel.
        const QString name = QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
        if (!name.isEmpty())
            answer = name;
    }
    if (!answer)
        setErrNumber(kCancelError);
    return answer;
}

void queueSaveFileName(const std::optional<QString>& answer) { queued().push_back(answer); }

void clearSaveFileNames() { queued().clear(); }

} // namespace platform
