// A player of some standing for `tessera-cli play` runs: a data folder whose save holds the given
// whole-number keys (imported as a player moving devices would), and the quick fixture levels of
// tests/tools/fixtures/play renumbered to stand in for any level.
//
//   const PlayerFolder player({{"/CURRENT_LEVEL/", 7}, {"/FIRST_PLAY/", 1}});
//   RunPlay(script, {"--data-dir", player.Path(), "--level-file", player.Level("win-level-1.json", 7)});
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"
#include "tool_run.h"

namespace tools_test {

// A file of tests/tools/fixtures/play.
inline std::string PlayFixture(const std::string& name) { return (Fixtures() / "play" / name).string(); }

class PlayerFolder {
 public:
  // The launch grant is taken already (/FIRST_LAUNCH/), so the save holds only what is given.
  explicit PlayerFolder(const std::map<std::string, int>& keys) {
    nlohmann::json records = nlohmann::json::array({{{"key", "/FIRST_LAUNCH/"}, {"type", "int"}, {"value", 1}}});
    for (const auto& [key, value] : keys) records.push_back({{"key", key}, {"type", "int"}, {"value", value}});
    const std::filesystem::path document = dir_ / "save.json";
    std::ofstream(document) << nlohmann::json{{"format", "tessera-save"}, {"version", 1}, {"keys", records}}.dump();
    const ToolRun imported = RunTool({"save", "import", document.string(), "--data-dir", Path()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
  }

  std::string Path() const { return (dir_ / "data").string(); }

  // The play fixture `name` as level `level`, written into the folder; the path to give --level-file.
  std::string Level(const std::string& name, int level) const {
    nlohmann::json file = nlohmann::json::parse(std::ifstream(PlayFixture(name)));
    file["level"] = level;
    const std::filesystem::path written = dir_ / ("level-" + std::to_string(level) + ".json");
    std::ofstream(written) << file.dump();
    return written.string();
  }

 private:
  rt::testing::TempDir dir_;
};

}  // namespace tools_test
