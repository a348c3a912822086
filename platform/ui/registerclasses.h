// Makes the classes of the visual library known by name to stored
// definitions.
#pragma once

void RegisterStandardClasses();
