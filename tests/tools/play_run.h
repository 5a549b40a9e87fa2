// Drives the whole program through `tessera-cli play` in the test process, on the game's own resources,
// and hands back its JSON events: the way every screen's tests play the game as a player would.
//
//   const PlayRun run = RunPlay("press LoginPage/Buttons/Button-Play\n", {"--native", "recording"});
//   ASSERT_EQ(run.exitCode, 0) << run.err;
//   EXPECT_EQ(run.End()["level"], 1);
//   EXPECT_TRUE(run.Shown("GamePlayPage"));
//
// The script is what a tester would write in a file (docs/tools.md, "play"); `options` are any other
// options of the command (--native recording, --now, --level-file FILE, --data-dir DIR, --seed S).
// Keep runs to a few game seconds: the fixed 1/60 s step plays them far faster than real time. Tests
// that use it live in tests/tools (the suite that links the tools).
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"
#include "tool_run.h"

namespace tools_test {

struct PlayRun {
  int exitCode = -1;
  std::vector<nlohmann::json> events;  // every line of the trace, in order
  std::string err;                     // the command's stderr: script errors, the engine's own log sink

  // The events of one kind ("page", "sdk", "sound", "message", "note"…), in order.
  std::vector<nlohmann::json> Events(std::string_view kind) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& event : events) {
      if (event.value("event", "") == kind) found.push_back(event);
    }
    return found;
  }
  // The end record (the last line), or null when the run wrote none.
  nlohmann::json End() const {
    return !events.empty() && events.back().value("event", "") == "end" ? events.back() : nlohmann::json();
  }
  // The ids of the native requests, in order (with --native recording).
  std::vector<int> SdkIds() const {
    std::vector<int> ids;
    for (const nlohmann::json& event : Events("sdk")) ids.push_back(event["id"].get<int>());
    return ids;
  }
  // The names of the hub messages, in order.
  std::vector<std::string> Messages() const {
    std::vector<std::string> names;
    for (const nlohmann::json& event : Events("message")) names.push_back(event["name"].get<std::string>());
    return names;
  }
  // The page (or "LoginPage") is shown when the run ends.
  bool Shown(std::string_view page) const {
    const nlohmann::json end = End();
    if (!end.is_object()) return false;
    const auto& pages = end["pages"];
    return std::find(pages.begin(), pages.end(), page) != pages.end();
  }
};

// The game's own resource root in the source tree.

// RunPlay on another resource root (the game's content with more levels, say).
inline PlayRun RunPlayOn(const std::string& resources, std::string_view script,
                         const std::vector<std::string>& options = {}) {
  const rt::testing::TempDir dir;
  const std::filesystem::path file = dir / "script.txt";
  std::ofstream(file, std::ios::binary) << script;
  std::vector<std::string> args{"play", "--json", "--resources", resources, "--script", file.string()};
  args.insert(args.end(), options.begin(), options.end());
  const ToolRun tool = RunTool(args);
  PlayRun run;
  run.exitCode = tool.exitCode;
  run.err = tool.err;
  for (const std::string& line : tool.OutLines()) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_discarded()) run.events.push_back(std::move(event));
  }
  return run;
}

inline PlayRun RunPlay(std::string_view script, const std::vector<std::string>& options = {}) {
  return RunPlayOn(GameResources(), script, options);
}

}  // namespace tools_test
