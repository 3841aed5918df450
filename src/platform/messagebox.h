#pragma once
// The one message-box service every message of the program goes through.
// Style values follow the classic message-box flags (16 critical, 32 question,
// 48 exclamation, 64 information; 0 OK, 1 OK/Cancel, 4 Yes/No; 256 second
// button is the default). A message without a title of its own shows the
// program title "Velquor-YX".
//
// Tests switch the service to scripted mode: nothing is shown, every message
// is recorded, and answers come from a queue (or the default button).
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};

enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

struct ShownMessage {
    QString text;
    QString title;
    int style = 0;
};

// The program title used when a message has no title of its own.
QString programTitle();

// Shows a message and returns the button pressed (vbOK, vbYes, ...).
int msgBox(const QString& text, int style = vbOKOnly, std::optional<QString> title = std::nullopt);

namespace MessageBox {
    // Scripted mode for tests: no dialog is shown.
    void setScripted(bool on);
    bool scripted();
    // Queues the answer of the next message (scripted mode).
    void setNextAnswer(int answer);
    // Everything shown since the last clear, in order.
    const std::vector<ShownMessage>& shown();
    void clearShown();
    // Called in scripted mode after a message was recorded (tests may use it to
    // inspect the screen while the "box" is up). May be empty.
    void setObserver(std::function<void(const ShownMessage&)> observer);
    // The default answer a box of this style gives when nothing is queued.
    int defaultAnswer(int style);
}

// An input box: a prompt, a title (the program title when none) and a default
// answer. Returns the text in the box when the user presses OK and "" on
// Cancel, so an emptied box and Cancel look alike to the caller.
struct ShownInput {
    QString prompt;
    QString title;
    QString defaultText;
};
QString inputBox(const QString& prompt, std::optional<QString> title = std::nullopt,
    const QString& defaultText = QString());

namespace InputBox {
    // Scripted mode (the one of MessageBox): queues the answer of the next
    // input box ("" is Cancel); without one the box answers its default text.
    void setNextAnswer(const QString& answer);
    // Every input box shown since the last clear (MessageBox::clearShown clears
    // them too, with their queued answers).
    const std::vector<ShownInput>& shown();
}

} // namespace platform
