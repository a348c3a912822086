// The one way Qt calls into the handlers of this library (clicked,
// triggered, context menu requests...). An exception must never cross Qt's
// event loop: whatever a handler throws is shown by the application object,
// and the loop goes on.
#pragma once

#include <functional>

void DispatchEvent(const std::function<void()>& handler) noexcept;
