// The recording document: what is written reads back the same, a document that is not a recording
// this build can play is refused with the place of each problem, and the replays folder keeps the
// newest recordings only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "session/replay_file.h"
#include "support/temp_dir.h"
#include "session/replay_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Tessera::DataProblems;
using Tessera::Replay;

// Builds a valid recording that the refusal cases below spoil one member at a time. Input frames
// run 12, 13, 40 and checkpoint frames 0, 90; the checkpoints must stay in rising order, since one
// that goes back is refused.
Replay Sample() {
  Replay replay;
  replay.program = "tessera 0.1.0";
  replay.level = 7;
  replay.levelHash = Tessera::TextHash("{\"level\": 7}");
  // Above 2147483647, the largest signed 32-bit value, but still within 4294967295, so a reader
  // that went through a signed int would lose it.
  replay.seed = 4'000'000'000u;
  replay.step = 1.0f / 60.0f;
  replay.screenWidth = 480;
  replay.screenHeight = 800;
  replay.startPhase = rt::FramePhase::Update;
  replay.inputs = {{12, {rt::InputEvent::Kind::PointerDown, {195.25f, 364.1f}}},
                   {13, {rt::InputEvent::Kind::PointerUp, {0.1f, 1e-7f}}},
                   {40, {rt::InputEvent::Kind::KeyDown, {}, rt::KeyCode::Escape}}};
  replay.checkpoints = {{0, "NONE", "undecided", 0, 20, Tessera::TextHash("a")},
                        {90, "PLAYING", "win", 1234, 3, Tessera::TextHash("b")}};
  return replay;
}

TEST(ReplayFile, WhatIsWrittenReadsBackExactly) {
  for (const bool betweenFrames : {false, true}) {
    Replay replay = Sample();
    // The start phase is optional: the second pass leaves it out, and it has to come back as
    // absent rather than as some default phase.
    if (betweenFrames) replay.startPhase.reset();
    DataProblems problems;
    // Through text, as a file holds it: floats must come back to the bit.
    const auto read = Tessera::ReadReplay(json::parse(Tessera::WriteReplay(replay).dump()), problems);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front().path << ": " << problems.front().message;
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, replay);
  }
}

TEST(ReplayFile, DocumentsThatCannotBePlayedNameWhereTheyAreWrong) {
  struct Case {
    const char* what;
    const char* pointer;  // JSON pointer of the member to replace
    json value;
    const char* path;     // of the problem
    const char* message;
  };
  // Each case spoils one member, so the first problem reported must come from it. 4294967296 is
  // one more than 32 bits hold. Moving checkpoint 0 to frame 100 leaves checkpoint 1 at 90, and
  // the problem is named at the later entry, checkpoints[1].
  const std::vector<Case> cases = {
      {"another format", "/format", "tessera-save", "format", "expected \"tessera-replay\""},
      {"a newer version", "/version", 2, "version", "newer version"},
      {"a seed beyond 32 bits", "/seed", 4294967296ull, "seed", "from 0 to 4294967295"},
      {"a step of no time", "/step", 0, "step", "above 0"},
      {"an unknown phase", "/startPhase", "lunch", "startPhase", "unknown phase"},
      {"an unknown input", "/inputs/1/kind", "wiggle", "inputs[1].kind", "unknown input"},
      {"a position that is text", "/inputs/0/x", "left", "inputs[0].x", "finite number"},
      {"a negative frame", "/inputs/0/frame", -1, "inputs[0].frame", "from 0"},
      {"checkpoints that go back", "/checkpoints/0/frame", 100, "checkpoints[1]", "backwards"},
      {"no checkpoint", "/checkpoints", json::array(), "checkpoints", "at least one"},
      {"no screen size", "/screen", json::array({480}), "screen", "[width, height]"},
  };
  for (const Case& bad : cases) {
    // A fresh document for each case, so that one replacement does not carry over into the next.
    json document = Tessera::WriteReplay(Sample());
    document[json::json_pointer(bad.pointer)] = bad.value;
    DataProblems problems;
    EXPECT_FALSE(Tessera::ReadReplay(document, problems).has_value()) << bad.what;
    // Must be fatal: the two checks below read front(), which an empty list does not have.
    ASSERT_FALSE(problems.empty()) << bad.what;
    EXPECT_EQ(problems.front().path, bad.path) << bad.what;
    EXPECT_THAT(problems.front().message, testing::HasSubstr(bad.message)) << bad.what;
  }
}

TEST(ReplayFile, AFileThatIsNotThereOrNotJsonIsAProblemOfTheWholeDocument) {
  const rt::testing::TempDir folder;
  // The stream is a temporary, closed at the end of this statement, so the cut-off text is on disk
  // before LoadReplay opens the file.
  std::ofstream(folder / "broken.json") << "{\"format\": ";
  for (const fs::path& file : {folder / "missing.json", folder / "broken.json"}) {
    DataProblems problems;
    EXPECT_FALSE(Tessera::LoadReplay(file, problems).has_value()) << file;
    ASSERT_EQ(problems.size(), 1u) << file;
    EXPECT_EQ(problems.front().path, "") << file;
  }
}

TEST(ReplayFolder, KeepsTheNewestFiftyRecordings) {
  const rt::testing::TempDir temp;
  const fs::path folder = temp / "replays";
  Replay replay = Sample();
  // Each game gets its own minute, 0 to 51, and level game + 1, so every file name differs and the
  // level tells which game a file came from. With 50 kept, the files of 10:00 and 10:01 go and
  // 10:02 with level 3 is the oldest left.
  for (int game = 0; game < 52; ++game) {
    replay.level = game + 1;
    const rt::LocalDateTime when{.year = 2027, .month = 1, .day = 3, .hour = 10, .minute = game, .second = 0};
    // An empty string means the recording was kept; otherwise the result is shown in the failure.
    // The test does not create the replays folder itself.
    ASSERT_EQ(Tessera::KeepReplay(folder, replay, when), "");
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // Directory iteration has no set order. The names begin with a zero-padded date and time, so
  // sorting them as text also sorts them by age.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), Tessera::kReplaysKept);
  EXPECT_EQ(names.front(), "2027-01-03-100200-level3.json");  // the first two went
  EXPECT_EQ(names.back(), "2027-01-03-105100-level52.json");
  DataProblems problems;
  const auto newest = Tessera::LoadReplay(folder / names.back(), problems);
  ASSERT_TRUE(newest.has_value());
  EXPECT_EQ(newest->level, 52);
}

}  // namespace
