#pragma once
// A run-time error as the program's procedures report it: a number and a
// description. Procedures that trap errors catch VbError and show its
// description in a message box titled with their own name.
#include <QString>

#include <exception>

namespace platform {

class VbError : public std::exception {
public:
    VbError(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

    // The run-time errors the program meets, with the platform's wording.
    static VbError overflow();              // 6
    static VbError subscriptOutOfRange();   // 9
    static VbError divisionByZero();        // 11
    static VbError typeMismatch();          // 13
    static VbError fileNotFound(const QString& path);  // 53
    static VbError pathNotFound(const QString& path);  // 76
    static VbError invalidPicture(const QString& path); // 481
    static VbError resourceNotFound(int id); // 326
    static VbError cancel();                // 32755, the dialogs' cancel signal

private:
    int m_number;
    QString m_description;
    std::string m_what;
};

constexpr int kCancelError = 32755;

// The program-wide error number (0: none). A modal window or dialog that the
// user cancels leaves 32755 here, the cancel signal, for its caller to read
// after it has closed; the caller clears it before it starts.
int errNumber();
void setErrNumber(int number);
inline void clearErr() { setErrNumber(0); }

// The description a message shows for an error: a run-time error's own
// description, or the text of any other exception.
QString errorText(const std::exception& e);

// Runs one step of a sequence whose failing steps are passed over: a run-time
// error ends this step only, and the caller goes on with the next.
template <class Step>
void resumeNext(Step&& step)
{
    try {
        step();
    } catch (const VbError&) {
    }
}

} // namespace platform
