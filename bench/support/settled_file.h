// Waits until a file just written has settled (see file_content.h), so that
// the language component keeps it parsed, as it does for installed files.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "file_content.h"

inline void WaitUntilSettled(const std::string& file) {
  while (!StampIsSettled(CurrentFileStamp(file).value())) std::this_thread::sleep_for(std::chrono::milliseconds(100));
}
