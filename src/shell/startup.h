#pragma once
// Start of the program: splash window, saved special-series inputs emptied,
// version suffix, start screen; then the event loop until the last window goes.
class QApplication;

int runProgram(QApplication& app);
