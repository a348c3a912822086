// The program's start-up, apart from main() so tests can run it.
#pragma once

#include <functional>

// Initializes the application object, creates Form1 and runs the message
// loop until the main form closes.
void StartDemo();

// Runs a start-up; whatever escapes it is shown in an error box (a thrown
// value that is no Exception as one with an empty message). Always 0.
int RunProgram(const std::function<void()>& startUp);
