// `tessera-cli replay` end to end: the bot's games of the shipped levels, recorded by autoplay, play
// again exactly; a recording that was tampered with names the first frame that differs; one of a
// level file that changed is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_run.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;


// Below a folder of this run's own: the suites of other checkouts may be running at the same time.
fs::path FreshFolder(const std::string& name) {
  static const rt::testing::TempDir root;
  const fs::path folder = root / name;
  fs::remove_all(folder);
  return folder;
}

std::string TextOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ten shipped levels, two seeds each, through `jobs` workers.
ToolRun RecordBotGames(const fs::path& folder, const std::string& jobs) {
  return RunTool({"autoplay", "--resources", GameResources(), "--level", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                  "--games", "2", "--jobs", jobs, "--save-replays", folder.string()});
}

// One bot game of a shipped level, seed 1: "level<N>-seed1.json".
ToolRun RecordOneGame(const fs::path& folder, const std::string& level) {
  return RunTool({"autoplay", "--resources", GameResources(), "--level", level, "--games", "1", "--jobs", "1",
                  "--save-replays", folder.string()});
}

ToolRun Replay(const fs::path& file) { return RunTool({"replay", file.string(), "--resources", GameResources()}); }

TEST(Replay, BotGamesOfTenLevelsPlayAgainAsRecordedWhateverTheWorkers) {
  const fs::path folder = FreshFolder("replay_bot_games");
  const ToolRun recorded = RecordBotGames(folder, "3");
  ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 20u);
  for (const fs::path& file : files) {
    const ToolRun replay = Replay(file);
    EXPECT_EQ(replay.exitCode, 0) << file << "\n" << replay.out.substr(replay.out.size() - 400) << replay.err;
    EXPECT_THAT(replay.OutLines().back(), HasSubstr("replay: matches the recording")) << file;
  }
  // The same seeds in one worker: the same games, to the frame.
  const fs::path alone = FreshFolder("replay_bot_games_one_worker");
  ASSERT_EQ(RecordBotGames(alone, "1").exitCode, 0);
  for (const fs::path& file : files) EXPECT_EQ(TextOf(alone / file.filename()), TextOf(file)) << file.filename();
}

TEST(Replay, ATamperedRecordingNamesTheFirstFrameThatDiffers) {
  const fs::path folder = FreshFolder("replay_tampered");
  ASSERT_EQ(RecordOneGame(folder, "1").exitCode, 0);
  const json recording = json::parse(TextOf(folder / "level1-seed1.json"));
  const json& checkpoints = recording["checkpoints"];
  ASSERT_GT(checkpoints.size(), 10u);
  const int64_t tenth = checkpoints[10]["frame"];
  const int64_t firstTouch = recording["inputs"][0]["frame"];

  struct Case {
    const char* what;
    json recording;
    int64_t frame;  // the frame the difference must be named at; -1: at or after the first touch
  };
  json scoreChanged = recording;
  scoreChanged["checkpoints"][10]["score"] = 999'999;
  json touchDropped = recording;
  touchDropped["inputs"].erase(0);
  json stateMoved = recording;
  stateMoved["checkpoints"][10]["frame"] = tenth + 1;
  const std::vector<Case> cases = {
      {"a score the game never had", scoreChanged, tenth},
      {"a state change a frame late", stateMoved, tenth},
      {"the bot's first touch left out", touchDropped, -1},
  };
  for (const Case& tampered : cases) {
    const fs::path file = folder / "tampered.json";
    std::ofstream(file) << tampered.recording.dump();
    const ToolRun replay = Replay(file);
    EXPECT_EQ(replay.exitCode, 1) << tampered.what;
    const std::string verdict = replay.OutLines().back();
    EXPECT_THAT(verdict, HasSubstr("replay: differs from the recording at frame ")) << tampered.what;
    const int64_t named = std::stoll(verdict.substr(verdict.find("frame ") + 6));
    if (tampered.frame >= 0) {
      EXPECT_EQ(named, tampered.frame) << tampered.what << ": " << verdict;
    } else {
      EXPECT_GE(named, firstTouch) << tampered.what << ": " << verdict;
    }
  }
}

TEST(Replay, ARecordingOfAnotherLevelFileOrNoRecordingIsRefused) {
  const fs::path folder = FreshFolder("replay_refused");
  ASSERT_EQ(RecordOneGame(folder, "2").exitCode, 0);
  json recording = json::parse(TextOf(folder / "level2-seed1.json"));
  recording["levelHash"] = "fnv1a64:0000000000000000";
  std::ofstream(folder / "edited-level.json") << recording.dump();
  std::ofstream(folder / "not-a-replay.json") << R"({"format": "tessera-save", "version": 1})";

  const ToolRun edited = Replay(folder / "edited-level.json");
  EXPECT_EQ(edited.exitCode, 1);
  EXPECT_THAT(edited.err, HasSubstr("the file of level 2 has changed since the game was recorded"));
  EXPECT_EQ(edited.out, "");  // nothing is played
  const ToolRun other = Replay(folder / "not-a-replay.json");
  EXPECT_EQ(other.exitCode, 1);
  EXPECT_THAT(other.err, HasSubstr("not-a-replay.json: format: expected \"tessera-replay\""));
  EXPECT_EQ(Replay(folder / "missing.json").exitCode, 1);
}

}  // namespace
}  // namespace tools_test
