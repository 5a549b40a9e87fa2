// A resource root of its own for each test, with template files written by the test.
#pragma once

#include "runtime/core/app.h"
#include "runtime/resources/resources.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace rt::testing {

class PrefabFixture : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(dir_.Path()); }
  void TearDown() override { Resources::SetRoot({}); }

  // Writes <root>/<path> (with its extension).
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((dir_ / path).parent_path());
    std::ofstream(dir_ / path, std::ios::binary) << text;
  }

  TempDir dir_;
  App app_;
};

}  // namespace rt::testing
