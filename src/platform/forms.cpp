#include "platform/forms.h"
#include "platform/keyboardbuttons.h"
#include "platform/widgetutil.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/units.h"

namespace platform {

namespace {
std::vector<QPointer<Form>>& registry()
{
    static std::vector<QPointer<Form>> forms;
    return forms;
}
bool g_quitWhenLast = false;
std::function<void(int)> g_endHandler;

void bringToFront(QWidget* w)
{
    // The offscreen platform of the tests has no window stacking.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    w->raise();
    w->activateWindow();
}

// A window the program has hidden or unloaded takes no input. The window system
// still delivers what it had queued for the window before it went: the second
// click of a double click on a button that leaves its window (Next, Back, a
// start-screen picture) would otherwise run the button again on the hidden
// window and open a second screen.
class InputGate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        for (QWidget* w = static_cast<QWidget*>(watched); w; w = w->parentWidget())
            if (auto* form = qobject_cast<Form*>(w))
                return !form->takesInput();
        return false;
    }
};

void installInputGate()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new InputGate(QCoreApplication::instance()));
}

void scheduleQuitCheck()
{
    if (!g_quitWhenLast)
        return;
    QTimer::singleShot(0, [] {
        if (loadedForms().empty())
            QCoreApplication::quit();
    });
}
} // namespace

Form::Form(const QString& name, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The gate goes in last, so it sees every key before Enter can press a button.
    installKeyboardButtons();
    installInputGate();
}

QWidget* Form::makeClient()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    return client;
}

bool Form::takesInput() const
{
    // A form never shown (driven directly) is not hidden by the program.
    const bool hiddenByProgram = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    return !m_unloading && !m_unloaded && !hiddenByProgram;
}

Form::~Form()
{
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const QPointer<Form>& p) {
                return p.isNull() || p.data() == this;
            }),
        r.end());
}

void Form::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    registry().push_back(this);
    formLoad();
}

void Form::showForm(bool modal)
{
    load();
    if (m_unloaded)
        return;
    // A window that has not placed itself opens centred on the screen.
    if (isWindow() && !testAttribute(Qt::WA_Moved))
        centreWindow(*this);
    if (!modal) {
        show();
        bringToFront(this);
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    bringToFront(this);
    if (m_unloaded || !isVisible())
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (self)
        self->m_modalLoop = nullptr;
}

void Form::setOwnerForm(Form* owner)
{
    if (!owner)
        return;
    // A child top-level window stays in front of its parent.
    setParent(owner, windowFlags() | Qt::Window);
    QPointer<Form> self(this);
    connect(owner, &Form::unloading, this, [self] {
        if (self)
            self->unload();
    });
}

void Form::unload()
{
    if (m_unloading || m_unloaded)
        return;
    m_unloading = true;
    // Owned windows go first, so nothing the owner leaves behind is still loaded.
    emit unloading();
    formUnload();
    m_unloaded = true;
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const QPointer<Form>& p) {
                return p.isNull() || p.data() == this;
            }),
        r.end());
    hide();
    if (m_modalLoop)
        m_modalLoop->quit();
    deleteLater();
    scheduleQuitCheck();
}

void Form::setClientSizeTwips(double width, double height)
{
    const QSize size(twipsToPx(width), twipsToPx(height));
    setFixedSize(size);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

void Form::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (m_modalLoop && !isVisible())
        m_modalLoop->quit();
}

std::vector<Form*> loadedForms()
{
    std::vector<Form*> out;
    for (const auto& p : registry())
        if (p && p->isLoaded())
            out.push_back(p.data());
    return out;
}

std::vector<Form*> otherLoadedForms(const Form* self)
{
    std::vector<Form*> out;
    for (Form* f : loadedForms())
        if (f != self && !f->isUnloading() && f->isCounted())
            out.push_back(f);
    return out;
}

Form* findLoadedForm(const QString& name)
{
    for (Form* f : loadedForms())
        if (f->name() == name)
            return f;
    return nullptr;
}

void setQuitWhenLastFormUnloaded(bool on) { g_quitWhenLast = on; }

void endProgram(int exitCode)
{
    if (g_endHandler)
        g_endHandler(exitCode);
    std::fflush(nullptr);
    ::_exit(exitCode);
}

void setEndProgramHandler(std::function<void(int)> handler) { g_endHandler = std::move(handler); }

} // namespace platform
