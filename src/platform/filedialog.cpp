/*
 * Asks for a save file name: queued test answers are used first, in the order they came, before
 * any QFileDialog appears. Every call records its proposal, and a cancel from either source sets
 * the error number to kCancelError.
 */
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

QString& lastProposal()
{
    static QString proposed;
    return proposed;
}
} // namespace

std::optional<QString> saveFileName(QWidget* parent, const QString& filter, const QString& proposed)
{
    // Recorded before either path, so tests see the proposal even when a queued answer is used.
    lastProposal() = proposed;
    std::optional<QString> answer;
    if (!queued().empty()) {
        answer = queued().front();
        queued().pop_front();
    } else {
        // The dialog gives an empty name for Cancel; it confirms replacing a file that exists.
        const QString name = QFileDialog::getSaveFileName(parent, QString(), proposed, filter);
        // An empty name from the dialog is left as no answer.
        if (!name.isEmpty())
            answer = name;
    }
    // The error number is set only on cancel; a chosen name does not reset it here.
    if (!answer)
        setErrNumber(kCancelError);
    return answer;
}

void queueSaveFileName(const std::optional<QString>& answer) { queued().push_back(answer); }

void clearSaveFileNames() { queued().clear(); }

QString lastProposedFileName() { return lastProposal(); }

} // namespace platform
