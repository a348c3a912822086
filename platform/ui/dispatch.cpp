#include "dispatch.h"

#include "application.h"

void DispatchEvent(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (...) {
    try {
      Application->HandleException();
    } catch (...) {
      // Showing the error failed as well; the loop must go on regardless.
    }
  }
}
