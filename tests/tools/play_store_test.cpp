// The store's flows played through `tessera-cli play` as a player plays them: with the recording native
// layer (every request traced, the store's answers given by the script) and with the test store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_run.h"
#include "support/temp_dir.h"
#include "tool_run.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// From the home screen to the level map, past the daily reward.
const std::string kToMap =
    "press LoginPage/Buttons/Button-Play\n"
    "press LoginRewardPage/Frame/Button-claim\n"
    "press GetPropPage/trigger\n";

std::string PlayFixture(const std::string& name) { return (Fixtures() / "play" / name).string(); }

// A player who has played before (Play opens the map), with `level` open and coins enough that no
// offer opens by itself on the map; `more` adds stored keys as the save document writes them.
class Player {
 public:
  explicit Player(int32_t level = 12, const json& more = json::array()) {
    json keys = json::array({Key("/FIRST_LAUNCH/", 1), Key("/FIRST_PLAY/", 1), Key("/CURRENT_LEVEL/", level),
                             Key("/COINS/", 1000)});
    for (const json& key : more) keys.push_back(key);
    const fs::path document = dir_ / "save.json";
    std::ofstream(document) << json{{"format", "tessera-save"}, {"version", 1}, {"keys", keys}}.dump();
    const auto imported = RunTool({"save", "--data-dir", (dir_ / "save").string(), "import", document.string()});
    if (imported.exitCode != 0) throw std::runtime_error("the save was not imported: " + imported.err);
  }
  static json Key(const std::string& key, int32_t value) { return {{"key", key}, {"type", "int"}, {"value", value}}; }
  std::vector<std::string> Options(std::vector<std::string> more = {}) const {
    std::vector<std::string> options{"--data-dir", (dir_ / "save").string()};
    options.insert(options.end(), more.begin(), more.end());
    return options;
  }

 private:
  rt::testing::TempDir dir_;
};

// The game's content with its first twelve levels and quick ones after them (one swap wins them, as
// the play fixture's level 1) numbered from 13 to `last`. The quick levels are files of their own:
// writing through a link would overwrite the shipped level of that number.
class LongerMap {
 public:
  explicit LongerMap(int last) {
    const fs::path game = GameResources();
    for (const auto& entry : fs::directory_iterator(game)) {
      if (entry.path().filename() != "Levels") fs::create_directory_symlink(entry.path(), root() / entry.path().filename());
    }
    fs::create_directory(root() / "Levels");
    for (int number = 1; number <= 12; ++number) {
      const std::string file = std::to_string(number) + ".json";
      fs::create_symlink(game / "Levels" / file, root() / "Levels" / file);
    }
    json level = json::parse(std::ifstream(PlayFixture("win-level-1.json")));
    for (int number = 13; number <= last; ++number) {
      level["level"] = number;
      std::ofstream(root() / "Levels" / (std::to_string(number) + ".json")) << level.dump();
    }
  }
  fs::path root() const { return dir_.Path(); }

 private:
  rt::testing::TempDir dir_;
};

// The payloads' stringValue of every native request of that id, in order.
std::vector<std::string> SdkTexts(const PlayRun& run, int id) {
  std::vector<std::string> texts;
  for (const json& event : run.Events("sdk")) {
    if (event["id"] == id) texts.push_back(event["data"].value("stringValue", ""));
  }
  return texts;
}

// What each `read` wrote, in order.
std::vector<std::string> Reads(const PlayRun& run) {
  std::vector<std::string> texts;
  for (const json& text : run.Events("text")) texts.push_back(text["text"].is_string() ? text["text"] : "");
  return texts;
}

bool LogSays(const PlayRun& run, const std::string& part) {
  const std::vector<json> lines = run.Events("log");
  return std::any_of(lines.begin(), lines.end(),
                     [&](const json& line) { return line["text"].get<std::string>().find(part) != std::string::npos; });
}

bool EverShown(const PlayRun& run, const std::string& page) {
  const std::vector<json> pages = run.Events("page");
  return std::any_of(pages.begin(), pages.end(),
                     [&](const json& event) { return event["page"] == page && event["shown"] == true; });
}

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

TEST(PlayStore, EachCoinPackIsAskedOfTheStoreAndCreditedWhenTheStoreAnswers) {
  const Player player;
  std::string script = kToMap + "press GameLevelPage/Button-coins\nread IAPPage/Button-coin/Text\n";
  const std::array<std::pair<std::string, int>, 6> packs = {{{"0.99", 100}, {"4.99", 525}, {"9.99", 1100},
                                                             {"19.99", 2300}, {"49.99", 6000}, {"99.99", 12500}}};
  const std::array<std::string, 6> keys = {"coin100", "coin525", "coin1100", "coin2300", "coin6000", "coin12500"};
  for (size_t i = 0; i < packs.size(); ++i) {
    script += "press IAPPage/Frame/Buttons/Button-buy" + packs[i].first + "\n";
    script += R"(answer {"ID":40,"stringValue":")" + keys[i] + R"(","stringValue2":"order-)" + std::to_string(i) +
              "\"}\nread IAPPage/Button-coin/Text\n";
  }
  const PlayRun run = RunPlay(script, player.Options({"--native", "recording"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;

  // Without an application identifier (no phone's packaging) the product id is the bare store key.
  EXPECT_EQ(SdkTexts(run, 39), std::vector<std::string>(keys.begin(), keys.end()));
  const std::vector<std::string> coins = Reads(run);
  ASSERT_EQ(coins.size(), packs.size() + 1);
  int expected = std::stoi(coins[0]);
  for (size_t i = 0; i < packs.size(); ++i) {
    expected += packs[i].second;
    EXPECT_EQ(coins[i + 1], std::to_string(expected)) << keys[i];
  }
  const std::vector<std::string> messages = run.Messages();
  EXPECT_GE(std::count(messages.begin(), messages.end(), "COINS_CHANGE"), 6);
}

TEST(PlayStore, TheFourthCoinVideoOfADayIsRefused) {
  const Player player;
  std::string script = "avail hasVideo main on\n" + kToMap + "press GameLevelPage/Button-offer\n";
  const std::string watch = "press TaskSelectPage/Frame/Buttons/Button-video\n";
  const std::string paid =
      R"(answer {"ID":20,"intValue":50,"stringValue":"video","stringValue2":"main"})" "\npress GetPropPage/trigger\n";
  for (int video = 0; video < 3; ++video) script += watch + paid;
  script += watch + "prefs\n";
  const PlayRun run = RunPlay(script, player.Options({"--native", "recording"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;

  EXPECT_EQ(SdkTexts(run, 3), (std::vector<std::string>{"main", "main", "main"}))
      << "three videos a day, and the fourth press asks for none";
  const json keys = run.Events("prefs").back()["keys"];
  EXPECT_EQ(keys["/TASK_VIDEO_TIMES/2026-01-01"], 3);
  EXPECT_TRUE(run.Shown("TaskSelectPage"));
}

TEST(PlayStore, TheGiftComesBeforeAnOrdinaryLevelOnly) {
  // Levels 13 and 14 are the map's quick levels past the shipped twelve, and 13 is an ordinary one;
  // levels 9 and 11 skip the gift, and level 2 has a tutorial.
  const LongerMap map(14);
  const std::string leave = "press GamePlayPage/Banner/Button-Pause\npress GamePausePage/Frame/Buttons/Button-Menu\n";
  std::string script = "avail hasInterstitialGift on\n" + kToMap;
  for (int level : {13, 9, 11, 14, 2}) {
    script += "press GameLevelPage/level:" + std::to_string(level) + "\npages\n";
    script += level == 13 ? "press GiftPage/Frame/Button-Close\n" + leave : leave;
  }
  const Player player(14);
  const PlayRun run = RunPlayOn(map.root().string(), script, player.Options({"--native", "recording"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::vector<json> shown = run.Events("pages");
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0]["pages"], json::array({"GiftPage"})) << "level 13";
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_EQ(std::count(shown[i]["pages"].begin(), shown[i]["pages"].end(), "GiftPage"), 0) << shown[i];
    EXPECT_EQ(std::count(shown[i]["pages"].begin(), shown[i]["pages"].end(), "GamePlayPage"), 1) << shown[i];
  }
  EXPECT_EQ(SdkTexts(run, 1).size(), 0u) << "closing the gift unopened asks for no ad";
}

TEST(PlayStore, TheVeryFirstLevelStartHasNoGift) {
  const PlayRun run = RunPlay("avail hasInterstitialGift on\npress LoginPage/Buttons/Button-Play\n",
                              {"--native", "recording", "--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(EverShown(run, "GiftPage"));
  EXPECT_TRUE(run.Shown("GamePlayPage"));
}

// Seeds whose gift draw falls on each side of the three boundaries (35, 70, 90) when the gift of level
// 15 is opened as this script opens it. They were found by trying seeds; a new random draw anywhere
// before the gift moves them (the log line "the gift holds item … (draw …)" tells the new ones).
TEST(PlayStore, TheGiftsSeededDrawGivesThePieceOfItsRange) {
  struct Draw {
    uint32_t seed;
    int draw;
    int item;
    std::string picture;
  };
  const std::vector<Draw> draws = {{461, 34, 1, "stripe"}, {81, 35, 2, "stripe"},  {123, 69, 2, "stripe"},
                                   {405, 70, 7, "bomb"},   {6, 89, 7, "bomb"},     {142, 90, 8, "colorful"}};
  const std::string script = "avail hasInterstitialGift on\n" + kToMap +
                             "press GameLevelPage/level:15\n"
                             "press GiftPage/Frame/Button-Get\n"
                             "read GiftPage/Frame/Prop/stripe\n"
                             "read GiftPage/Frame/Prop/bomb\n"
                             "read GiftPage/Frame/Prop/colorful\n"
                             "press GiftPage/Frame/Button-Play\n"
                             "dump\n";
  for (const Draw& draw : draws) {
    SCOPED_TRACE("seed " + std::to_string(draw.seed));
    const Player player(15);
    const PlayRun run = RunPlay(script, player.Options({"--native", "recording", "--seed", std::to_string(draw.seed)}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(LogSays(run, "the gift holds item " + std::to_string(draw.item) + " (draw " +
                                 std::to_string(draw.draw) + ")"));
    const std::vector<json> pictures = run.Events("text");
    ASSERT_EQ(pictures.size(), 3u);
    for (const json& picture : pictures) {
      EXPECT_EQ(picture["visible"], picture["path"] == "GiftPage/Frame/Prop/" + draw.picture) << picture;
    }
    // The piece waits on the board when play begins: one of its kind, where the level has none.
    const std::vector<json> boards = run.Events("board");
    ASSERT_EQ(boards.size(), 1u);
    int found = 0;
    for (const json& row : boards[0]["cells"]) {
      // Missing cells (the level's gaps) are null.
      for (const json& cell : row) {
        found += cell.is_object() && cell["middle"].is_object() && cell["middle"]["id"] == draw.item;
      }
    }
    EXPECT_EQ(found, 1);
  }
}

// The first win of level 45 is a milestone: the one-hour timed offer opens in place of the ad removal,
// which the same win of an ordinary level brings (five wins after level 15).
std::string WinLevel(int level) {
  return kToMap + "press GameLevelPage/level:" + std::to_string(level) + "\nswap 2 2 2 3\nsettle\npages\n";
}

TEST(PlayStore, TheTimedOfferTakesThePlaceOfTheAdRemovalAfterAMilestoneWin) {
  const LongerMap map(46);
  const json fifthWin = json::array({Player::Key("/TOTAL_LEVEL_WIN_TIME_AFTER15/", 4)});
  const Player ordinary(44, fifthWin);
  const PlayRun plain = RunPlayOn(map.root().string(), WinLevel(44), ordinary.Options({"--native", "recording"}));
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  ASSERT_EQ(plain.Events("pages").size(), 1u);
  const json afterPlainWin = plain.Events("pages")[0]["pages"];
  EXPECT_EQ(std::count(afterPlainWin.begin(), afterPlainWin.end(), "RemoveADPage"), 1) << afterPlainWin;
  EXPECT_EQ(std::count(afterPlainWin.begin(), afterPlainWin.end(), "NewComerPackagePage"), 0) << afterPlainWin;

  const Player milestone(45, fifthWin);
  const PlayRun run = RunPlayOn(map.root().string(),
                                WinLevel(45) + "read NewComerPackagePage/Frame/Buttons/Button-buy/discount\n",
                                milestone.Options({"--native", "recording"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.Events("pages").size(), 1u);
  const json afterMilestone = run.Events("pages")[0]["pages"];
  EXPECT_EQ(std::count(afterMilestone.begin(), afterMilestone.end(), "NewComerPackagePage"), 1) << afterMilestone;
  EXPECT_EQ(std::count(afterMilestone.begin(), afterMilestone.end(), "RemoveADPage"), 0) << afterMilestone;
  EXPECT_EQ(Reads(run), std::vector<std::string>{"$9.99"}) << "a player who never paid is offered gift3";
}

TEST(PlayStore, TheMapsSaleCountsDownToZeroAndGoes) {
  const LongerMap map(46);
  const Player player(45);
  // The offer runs for an hour: close it, let all but ten seconds of the hour go, and go to the map.
  std::string script = WinLevel(45) +
                       "press NewComerPackagePage/Frame/Buttons/Button-close\n"
                       "clock +3590s\n"
                       "press GameWinPage/Frame/Button-close\n";
  for (int second = 0; second < 13; ++second) script += "read GameLevelPage/Button-sale/Text\nwait 1\n";
  const PlayRun run = RunPlayOn(map.root().string(), script, player.Options({"--native", "recording"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::vector<int> shown;
  bool hiddenAfter = false;
  for (const json& read : run.Events("text")) {
    if (read["visible"] == true) {
      EXPECT_FALSE(hiddenAfter) << "a sale that went does not come back: " << read;
      const std::string text = read["text"];
      ASSERT_EQ(text.size(), 5u) << text;
      shown.push_back(std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3)));
    } else {
      hiddenAfter = true;
    }
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_LE(shown.front(), 10);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] - 1) << "one a second";
  EXPECT_EQ(shown.back(), 0) << "the countdown reaches 00:00";
  EXPECT_TRUE(hiddenAfter) << "and the sale button hides";
}

}  // namespace
}  // namespace tools_test
