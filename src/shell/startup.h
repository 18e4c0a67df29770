#pragma once
// The program entry in steps, so that tests and the start benchmark run the
// same code as main().
#include <QString>
#include <functional>

namespace startup {

// Before the application object: lets the heap grow in large pages. The start
// creates some ten thousand objects, and on a virtual machine every first touch of
// a small page costs a trap; a large page takes one for 512 of them.
void PrepareHeap();

// Called after every change of the splash's percent label, with its text.
using StepObserver = std::function<void(const QString &percent)>;

// Shows the splash, creates the 29 windows with a gauge step after each (but the
// first and the last) and completes the gauge at "100 %".
void StartProgram(const StepObserver &observer = {});

// Shows the main window from inside the message loop, runs the loop and frees
// the goodbye window afterwards. Returns the program's exit code.
int RunProgram();

} // namespace startup

// Ends the program after a message of the start: the message loop ends without
// closing the main window (nothing is saved). Sets Application_Terminated.
void Application_Terminate();
