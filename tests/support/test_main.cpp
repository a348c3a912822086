// The main of test programs without Qt: runs a child role when asked (see
// child_process.h), the tests otherwise.
#include <gtest/gtest.h>

#include "child_process.h"

int main(int argc, char** argv) {
  int status = 0;
  if (TestProcess::RunRoleIfAsked(TestProcess::Arguments(argc, argv), status)) return status;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
