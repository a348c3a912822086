/*
 * Hands RunLgtool the command line and the standard streams, with output going through a
 * DescriptorOutput declared before its stream.
 */
#include <iostream>
#include <ostream>

#include "descriptor_output.h"
#include "lgtool.h"
#include "qt_window_measure.h"

int main(int argc, char** argv) {
  DescriptorOutput output(Platform::File::StandardOutput());
  std::ostream out(&output);
  const QtWindowMeasure measure;
  return RunLgtool(argc, argv, std::cin, out, std::cerr, &measure);
}
