// Runs tessera-cli in the test process with captured output, and finds the fixtures.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/cli.h"
#include "support/source_tree.h"

namespace tools_test {

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;

  // The output split into lines, without their line ends.
  std::vector<std::string> OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

inline ToolRun RunTool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  ToolRun run;
  run.exitCode = Tessera::Tools::RunCli(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline std::filesystem::path Fixtures() {
  return rt::testing::SourceTree() / "tests" / "tools" / "fixtures";
}

// The game's own resource root in the source tree.
inline std::string GameResources() { return (rt::testing::SourceTree() / "resources").string(); }

}  // namespace tools_test
