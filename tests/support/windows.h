#pragma once
// Every window of the program, opened the way the program opens it and filled
// with the widest content it can show (long numbers, every series), for the
// tests that look at all windows at once. A window added to the program is
// one row of `programWindows()`.
#include <QString>

#include <functional>
#include <vector>

namespace platform {
class Form;
}

namespace testutil {

struct ProgramWindow {
    const char* name;
    // Opens the window (and what it needs) on the sample database; returns it shown.
    std::function<platform::Form*()> open;
    // True for a window that opens centred on the screen (the load dialog
    // opens centred on its arrangement screen instead).
    bool centredOnScreen;
};

const std::vector<ProgramWindow>& programWindows();

} // namespace testutil
