// A test's own resource root: an empty temporary folder that the test fills with small files.
#pragma once

#include "runtime/resources/resources.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace rt::testing {

class TempResourceRoot : public ::testing::Test {
 protected:
  TempResourceRoot() { Resources::SetRoot(root()); }
  ~TempResourceRoot() override { Resources::SetRoot({}); }

  std::filesystem::path root() const { return dir_ / "resources"; }

  // Writes `content` to the file at `relative` under the root, making folders as needed.
  void Write(std::string_view relative, std::string_view content) const {
    const std::filesystem::path file = root() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
};

}  // namespace rt::testing
