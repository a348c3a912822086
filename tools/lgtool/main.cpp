#include <iostream>

#include "lgtool.h"

int main(int argc, char** argv) { return RunLgtool(argc, argv, std::cout, std::cerr); }
