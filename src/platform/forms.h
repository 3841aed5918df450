#pragma once
// Windows of the program ("forms"): each is loaded once (its load handler runs),
// shown modeless or modal, hidden, and unloaded (its unload handler runs, it
// leaves the collection of loaded forms and is deleted). The collection keeps
// the load order, which the program relies on when it looks for its master
// window; Qt's own list of top-level widgets has no order and holds menus too.
#include <QMainWindow>
#include <QString>

#include <functional>
#include <vector>

class QEventLoop;

namespace platform {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    QString name() const { return objectName(); }

    // Registers the form as loaded and runs its load handler. Idempotent.
    void load();
    bool isLoaded() const { return m_loaded; }
    bool isUnloading() const { return m_unloading; }
    // False once the form is unloading or unloaded, or hidden after it was
    // shown: mouse and key input that still reaches it then is dropped.
    bool takesInput() const;

    // Shows the form (loading it first). Modal: returns only once the form has
    // been hidden or unloaded; other windows take no input meanwhile.
    void showForm(bool modal = false);

    // Unloads the form: runs its unload handler once (a request made while the
    // form is already unloading has no effect), removes it from the collection,
    // hides it and deletes it later. Safe to call from the form's own handlers.
    void unload();

    // The design size in twips; the client area is set to it.
    void setClientSizeTwips(double width, double height);
    // Creates the client area, the central widget named "client" that the
    // window's controls are placed on.
    QWidget* makeClient();

    // A window that does not count as a loaded window of the program's flow
    // (the busy window, which closes itself). Counted by default.
    void setCounted(bool on) { m_counted = on; }
    bool isCounted() const { return m_counted; }

    // Makes this form an owned window of `owner`: it stays in front of its
    // owner and is unloaded before its owner unloads, whichever way the owner goes.
    void setOwnerForm(Form* owner);

signals:
    // Sent when the form starts unloading, before its unload handler runs.
    void unloading();

protected:
    virtual void formLoad() {}
    virtual void formUnload() {}
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_unloaded = false;
    bool m_counted = true;
    QEventLoop* m_modalLoop = nullptr;
};

// The loaded forms in load order.
std::vector<Form*> loadedForms();
Form* findLoadedForm(const QString& name);
// The loaded forms other than `self` that count in the program's flow, in
// load order: forms being unloaded and forms that do not count are left out.
std::vector<Form*> otherLoadedForms(const Form* self);

// When the last loaded form goes, the program ends (checked once the current
// event has been handled, so a form that unloads itself and shows another in
// the same handler does not end the program). Off by default (tests).
void setQuitWhenLastFormUnloaded(bool on);

// Ends the program at once, without unload handlers. Tests install a handler
// that throws ProgramEnded instead; the handler must not return.
struct ProgramEnded {
    int exitCode;
};
[[noreturn]] void endProgram(int exitCode = 0);
void setEndProgramHandler(std::function<void(int)> handler);

} // namespace platform
