// Makes the classes of the visual library, and the colour and character-set
// names their integer properties take, known by name to stored definitions.
#pragma once

// Safe to call more than once.
void RegisterStandardClasses();
