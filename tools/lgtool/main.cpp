#include <iostream>

#include "lgtool.h"
#include "qt_window_measure.h"

int main(int argc, char** argv) {
  const QtWindowMeasure measure;
  return RunLgtool(argc, argv, std::cout, std::cerr, &measure);
}
