#include <unistd.h>

#include <iostream>
#include <ostream>

#include "descriptor_output.h"
#include "lgtool.h"

int main(int argc, char** argv) {
  DescriptorOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  return RunLgtool(argc, argv, std::cin, out, std::cerr);
}
