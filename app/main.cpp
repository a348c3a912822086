// The demonstration program. Arguments are ignored; the exit code is 0.
#include "Project.h"

int main(int, char**) { return RunProgram(StartDemo); }
