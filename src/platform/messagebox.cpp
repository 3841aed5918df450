/*
 * Shows the program's messages and input boxes as Qt dialogs, or records them and answers from
 * queues when scripted mode is on or the running application is not a QApplication. All of this
 * shared state sits in file-level globals: the scripted flag, the answer queues, the recorded
 * messages and inputs, and the observer. msgBox reads the classic style number in three parts: its
 * low three bits pick the buttons, bits 0x70 the icon, and 256 makes the second button the
 * default. The pressed button is mapped back to vbOK, vbCancel, vbYes or vbNo.
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <deque>
#include <memory>

namespace platform {

namespace {
bool g_scripted = false;
// Answers are consumed front first, one per scripted message; when the queue is empty,
// defaultAnswer decides.
std::deque<int> g_answers;
std::vector<ShownMessage> g_shown;
std::function<void(const ShownMessage&)> g_observer;
std::deque<QString> g_inputAnswers;
std::vector<ShownInput> g_inputs;

// A question with Yes and No and no Cancel must be answered with one of the
// two: Esc does nothing and the window cannot be closed from its frame (the
// close button is not offered where the window manager follows the hints, and
// a close request is refused). QMessageBox on its own takes Esc and the close
// request as No.
class YesNoBox : public QMessageBox {
public:
    YesNoBox()
    {
        // CustomizeWindowHint makes the window manager follow the explicit hints, so the title bar
        // stays and the close button is left out.
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
            & ~Qt::WindowCloseButtonHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The key is accepted and swallowed, so QMessageBox never turns it into No.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // No clicked button means the close request came from the frame rather than from Yes or
        // No, so it is refused.
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// "\r\n" is replaced first so it becomes one break, not two: "a\r\nb" and "a\rb" both give "a\nb".
QString displayText(QString text)
{
    // A lone carriage return is a line break for the user.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}
} // namespace

QString programTitle() { return QStringLiteral("Velquor-YX"); }

int MessageBox::defaultAnswer(int style)
{
    // For example, 4|32|256 = 292 gives buttons 4 with second set, so the answer is vbNo.
    const int buttons = style & 7;
    const bool second = (style & vbDefaultButton2) != 0;
    switch (buttons) {
    case vbOKCancel: return second ? vbCancel : vbOK;
    case vbYesNo: return second ? vbNo : vbYes;
    // vbOKOnly and any other button code land here, matching the single OK button msgBox shows for
    // them.
    default: return vbOK;
    }
}

int msgBox(const QString& text, int style, std::optional<QString> title)
{
    ShownMessage m{text, title.value_or(programTitle()), style};
    // Without a QApplication no widget can be shown, so a plain QCoreApplication or a missing one
    // takes the scripted path.
    if (g_scripted || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        g_shown.push_back(m);
        int answer = MessageBox::defaultAnswer(style);
        if (!g_answers.empty()) {
            answer = g_answers.front();
            g_answers.pop_front();
        }
        // The observer runs after the message is recorded, so shown() already contains it.
        if (g_observer)
            g_observer(m);
        return answer;
    }

    const int buttons = style & 7;
    // The unique_ptr owns the box and deletes it on return.
    std::unique_ptr<QMessageBox> boxOwner =
        buttons == vbYesNo ? std::make_unique<YesNoBox>() : std::make_unique<QMessageBox>();
    QMessageBox& box = *boxOwner;
    box.setWindowTitle(m.title);
    box.setText(displayText(text));
    // An icon code outside the four known ones, such as 80, shows no icon.
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const bool second = (style & vbDefaultButton2) != 0;
    QAbstractButton* b1 = nullptr;
    QAbstractButton* b2 = nullptr;
    if (buttons == vbYesNo) {
        b1 = box.addButton(QMessageBox::Yes);
        b2 = box.addButton(QMessageBox::No);
    } else if (buttons == vbOKCancel) {
        b1 = box.addButton(QMessageBox::Ok);
        b2 = box.addButton(QMessageBox::Cancel);
    } else {
        b1 = box.addButton(QMessageBox::Ok);
    }
    // b2 is null for OK-only boxes, so the second-default flag is ignored there.
    if (second && b2)
        box.setDefaultButton(static_cast<QPushButton*>(b2));
    else
        box.setDefaultButton(static_cast<QPushButton*>(b1));
    box.exec();
    const auto clicked = box.clickedButton();
    // Any result other than b1, including no click at all, counts as No or Cancel.
    if (buttons == vbYesNo)
        return clicked == b1 ? vbYes : vbNo;
    if (buttons == vbOKCancel)
        return clicked == b1 ? vbOK : vbCancel;
    return vbOK;
}

void MessageBox::setScripted(bool on) { g_scripted = on; }
bool MessageBox::scripted() { return g_scripted; }
void MessageBox::setNextAnswer(int answer) { g_answers.push_back(answer); }
const std::vector<ShownMessage>& MessageBox::shown() { return g_shown; }
// Both recordings and both answer queues are emptied together.
void MessageBox::clearShown()
{
    g_shown.clear();
    g_answers.clear();
    g_inputs.clear();
    g_inputAnswers.clear();
}
void MessageBox::setObserver(std::function<void(const ShownMessage&)> observer)
{
    g_observer = std::move(observer);
}

QString inputBox(const QString& prompt, std::optional<QString> title, const QString& defaultText)
{
    ShownInput shown{prompt, title.value_or(programTitle()), defaultText};
    if (g_scripted || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        g_inputs.push_back(shown);
        if (g_inputAnswers.empty())
            return defaultText;
        QString answer = g_inputAnswers.front();
        g_inputAnswers.pop_front();
        return answer;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), shown.title, displayText(prompt),
        QLineEdit::Normal, defaultText, &ok);
    // Cancel returns an empty string, the same as an emptied field.
    return ok ? text : QString();
}

void InputBox::setNextAnswer(const QString& answer) { g_inputAnswers.push_back(answer); }
const std::vector<ShownInput>& InputBox::shown() { return g_inputs; }

} // namespace platform
