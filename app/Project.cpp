/*
 * Runs the application's start-up steps under one catch-all handler.
 */
#include "Project.h"

#include "Unit1.h"
#include "application.h"

void StartDemo() {
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
}

int RunProgram(const std::function<void()>& startUp) {
  try {
    startUp();
  } catch (...) {
    // Gets no argument, so call it while the exception is current.
    Application->HandleException();
  }
  return 0;
}
