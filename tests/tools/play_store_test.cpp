// The store's flows played through `tessera-cli play` as a player plays them: with the recording native
// layer (every request traced, the store's answers given by the script) and with the test store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_run.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;
using tools_test::PlayRun;
using tools_test::RunPlay;

// When each native request of that id was sent, in game seconds.
std::vector<double> SdkTimes(const PlayRun& run, int id) {
  std::vector<double> times;
  for (const json& event : run.Events("sdk")) {
    if (event["id"] == id) times.push_back(event["t"]);
  }
  return times;
}

TEST(PlayStore, TheTestStoresScreensCloseByThemselvesAndTheRunWaitsForThem) {
  const PlayRun run = RunPlay("press LoginPage/Buttons/Button-More\n", {"--native", "sim"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The start-up interstitial, then the more-games screen: each shows a second and a half.
  const std::vector<double> more = SdkTimes(run, 12);
  ASSERT_EQ(more.size(), 1u);
  EXPECT_GE(more[0], 1.5) << "the press waits until the start-up interstitial has closed";
  EXPECT_GT(run.End()["t"].get<double>(), more[0] + 1.4) << "the run ends once that screen has closed";
  EXPECT_TRUE(run.Shown("LoginPage"));
}

TEST(PlayStore, TheTestStoresSettingsMustBeReadable) {
  const rt::testing::TempDir dir;
  const std::filesystem::path settings = dir / "native-sim.json";
  std::ofstream(settings) << R"({"video": {"main": "no"}})";
  const PlayRun run = RunPlay("", {"--native", "sim", "--native-settings", settings.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr("video"));
  EXPECT_TRUE(run.events.empty());
}

}  // namespace
