// Test entry point: broken invariants throw, so a test can expect them instead of aborting the suite.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/log/debug.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  rt::SetAssertHandler([](std::string_view message) { throw std::logic_error(std::string(message)); });
  return RUN_ALL_TESTS();
}
