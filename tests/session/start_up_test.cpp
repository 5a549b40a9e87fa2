// Start-up as `tessera` runs it: the first requests to the native layer, preloading with its
// progress, the menu music, the launch count, the back key in each state, screen-size changes,
// the developer keys, and a designer's jump straight into a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "engine/level_manager.h"
#include "levels/game_enums.h"
#include "platform/sdk_id.h"
#include "progress/init_script.h"
#include "runtime/input/input.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/render/camera.h"
#include "runtime/resources/resources.h"
#include "start_up_fixture.h"
#include "support/temp_dir.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/class_name.h"
#include "ui/screens/game_pause_page.h"
#include "ui/shop/login_page.h"

namespace start_up_test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kSetLevel = static_cast<int32_t>(SDKID::setLevel);
constexpr int32_t kHomeInterstitial = static_cast<int32_t>(SDKID::showHomeInterstitial);
constexpr int32_t kBanner = static_cast<int32_t>(SDKID::showBanner);
constexpr int32_t kExit = static_cast<int32_t>(SDKID::onExit);
constexpr int32_t kAnalytics = static_cast<int32_t>(SDKID::adjustZaruda);

// Collects the progress values in the order they were sent. The cast throws if a body is not a
// float, so the type of the message body is checked as well.
std::vector<float> Progress(const Journal& journal) {
  std::vector<float> values;
  for (const Journal::Entry& entry : journal.entries) {
    if (entry.name == "PreloadProgress") values.push_back(std::any_cast<float>(entry.body));
  }
  return values;
}

TEST_F(LaunchTest, FirstLaunchPreloadsWithRisingProgressThenPlaysTheMenuMusicAndCountsTheLaunch) {
  // Builds the program directly instead of through Start, which would run on to the end of
  // preloading; the checks up to RunUntilReady look at the state in between.
  program_ = std::make_unique<Program>(ProgramDefinition{}, [this] { journal.Listen({"PreloadProgress",
                                                                                      "PreloadComplete"}); });
  EXPECT_EQ(journal.Names(), std::vector<std::string>{"PreloadProgress"}) << "the first step reports at once";
  EXPECT_TRUE(PlayedPaths(rt::SoundKind::Music).empty()) << "no music before preloading is complete";
  ASSERT_NE(Bramble::UI::LoginPage::Current(), nullptr);
  EXPECT_TRUE(HomeShows("LoadingBar"));
  EXPECT_FALSE(HomeShows("Buttons"));

  ASSERT_TRUE(program_->RunUntilReady());
  // Runs on past completion, so that a second PreloadComplete or a late progress message would
  // show up in the journal.
  game_.StepFrames(30);
  const std::vector<std::string> names = journal.Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "PreloadComplete"), 1);
  EXPECT_EQ(names.back(), "PreloadComplete");
  // Progress may repeat but not fall, and stays below 1: 0.2, 0.2, 0.6 passes, while 0.6, 0.2 does
  // not. The end is told by PreloadComplete, not by a value of 1.
  float last = 0;
  for (const float value : Progress(journal)) {
    EXPECT_GE(value, last);
    EXPECT_LT(value, 1.0f);
    last = value;
  }
  const std::vector<rt::PlayRecord> music = Plays(rt::SoundKind::Music);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].path, "Sounds/music_menu");
  EXPECT_TRUE(music[0].loop);
  EXPECT_FALSE(HomeShows("LoadingBar"));
  EXPECT_TRUE(HomeShows("Buttons"));
  EXPECT_EQ(LevelManager::Instance().GameState(), GameState::HOME_PAGE);
  EXPECT_EQ(InitScript::GetLaunchTime(), 1);

  // Restart keeps the store, so the count goes from 1 to 2; the fixture's constructor reset the
  // progress before the first launch.
  Restart();
  EXPECT_EQ(InitScript::GetLaunchTime(), 2) << "every start counts";
}

TEST_F(LaunchTest, TellsTheNativeLayerTheLevelAndAsksForTheHomeAdsUnlessAdsAreRemoved) {
  Start();
  // Completing level 1 unlocks level 2, the number the native layer must be told below. The
  // progress outlives each program, so both cases see it.
  InitScript::LevelComplete({.level = 1, .starCount = 2, .score = 900});
  struct Case {
    bool adsRemoved;
    std::vector<int32_t> requests;
  };
  for (const Case& c : {Case{false, {kSetLevel, kHomeInterstitial, kBanner}}, Case{true, {kSetLevel}}}) {
    SCOPED_TRACE(c.adsRemoved ? "ads removed" : "with ads");
    // Ends the old program before clearing the record, so requests it makes while shutting down
    // are dropped too.
    program_.reset();
    bridge.ClearRequests();
    // Has to be set before Start, because the ad requests are made during start-up.
    InitScript::SetRemoveAds(c.adsRemoved);
    Start();
    std::vector<int32_t> requests = bridge.RequestIds();
    // The launch is reported to analytics once preloading is complete, ads or not.
    EXPECT_EQ(std::erase(requests, kAnalytics), 1u);
    EXPECT_EQ(requests, c.requests);
    ASSERT_FALSE(bridge.requests().empty());
    // Reads the very first request, so the level must be sent ahead of everything else. A payload
    // without the member gives 0 and fails.
    EXPECT_EQ(bridge.requests()[0].Payload().value("intValue", 0), 2) << "the highest unlocked level";
  }
}

TEST_F(LaunchTest, ABrokenPreloadListStillCompletesStartUp) {
  // The shipped content, except for the list of what to preload.
  rt::testing::TempDir content;
  // Read before SetRoot below points the resources at the temporary folder.
  const fs::path shipped = rt::Resources::Root();
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
    // Links the shipped entries instead of copying them. Config is left out because it must be a
    // real folder here: one file in it is replaced, and through a link that would touch the
    // shipped content.
    if (entry.path().filename() != "Config") fs::create_directory_symlink(entry.path(), content / entry.path().filename().string());
  }
  fs::create_directory(content / "Config");
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "Config")) {
    if (entry.path().stem() != "PreAssetsInfo") fs::create_symlink(entry.path(), content / "Config" / entry.path().filename().string());
  }
  rt::Resources::SetRoot(content.Path());

  // In turn: no file, an object where an array is expected, an array with one good entry followed
  // by a missing asset, an entry without a path and a bare number, and JSON that is cut off.
  const std::vector<std::string> lists{
      "",  // no list at all
      "{\"assetPath\": \"Config/ItemInfo\"}",
      "[{\"assetPath\": \"Config/ItemInfo\"}, {\"assetPath\": \"Levels/none\"}, {\"assetName\": \"x\"}, 7]",
      "[{\"assetPath\": ",
  };
  for (const std::string& list : lists) {
    SCOPED_TRACE("list: " + list);
    program_.reset();
    journal.entries.clear();
    // Removing a file that is not there is no error, so the first pass needs no special case.
    fs::remove(content / "Config" / "PreAssetsInfo.json");
    if (!list.empty()) std::ofstream(content / "Config" / "PreAssetsInfo.json") << list;
    // Drops what the previous pass loaded, so that its list is not used again for this one.
    rt::Resources::ClearCache();
    Start();
    EXPECT_TRUE(HomeShows("Buttons"));
    // Takes the last entry, as the same app serves all four passes and its record may still hold
    // the music of earlier ones.
    EXPECT_EQ(PlayedPaths(rt::SoundKind::Music).back(), "Sounds/music_menu");
  }
}

TEST_F(LaunchTest, TheBackKeyAsksForTheExitDialogOnTheHomeScreenAndSendsBackPressOnTheMapAndInPlay) {
  Start();
  struct Case {
    GameState state;
    bool exitDialog;
    bool backPress;
  };
  for (const Case& c : {Case{GameState::HOME_PAGE, true, false}, Case{GameState::GAME_LEVEL_PAGE, false, true},
                        Case{GameState::LEVEL_PAGE, false, true}, Case{GameState::PLAYING, false, true},
                        Case{GameState::OVER, false, false}, Case{GameState::Win, false, false},
                        Case{GameState::PAUSE, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The state is set directly without opening the matching page, so the result depends on the
    // state alone.
    LevelManager::Instance().SetGameState(c.state);
    bridge.ClearRequests();
    journal.entries.clear();
    game_.PressBack();
    // Both comparisons are against whole lists, so OVER, Win and PAUSE must cause no native
    // request and none of the listened messages.
    EXPECT_EQ(bridge.RequestIds(), c.exitDialog ? std::vector<int32_t>{kExit} : std::vector<int32_t>{});
    EXPECT_EQ(journal.Names(), c.backPress ? std::vector<std::string>{"ON_BACK_PRESS"} : std::vector<std::string>{});
  }
}

TEST_F(LaunchTest, TheBackKeyInPlayOpensThePausePage) {
  Start({.level = 15, .developer = false});  // a level without a tutorial, which would hold the key
  ASSERT_TRUE(game_.AdvanceUntil([] { return LevelManager::Instance().GameState() == GameState::PLAYING; }, 10));
  game_.PressBack();
  game_.Advance(0.5f);
  // Looks the page up by its class name; the half second above gives it time to open.
  const Bramble::UI::BRUIPage* pause =
      Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GamePausePage>());
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->isActive());
}

TEST_F(LaunchTest, ALevelJumpStartsTheLevelWithItsMusicAndNeverShowsTheHomeScreen) {
  Start({.level = 3, .developer = false});
  ASSERT_TRUE(game_.AdvanceUntil([] { return LevelManager::Instance().GameState() == GameState::PLAYING; }, 10));
  ASSERT_NE(LevelManager::Instance().data, nullptr);
  EXPECT_EQ(LevelManager::Instance().data->level, 3);
  // The login page still exists after a level jump and is merely not shown, which is why Current()
  // can be followed here.
  EXPECT_FALSE(Bramble::UI::LoginPage::Current()->IsShown());
  // The whole list is compared, so menu music that started and was then replaced would fail too.
  EXPECT_EQ(PlayedPaths(rt::SoundKind::Music), std::vector<std::string>{"Sounds/music_gaming"});
}

TEST_F(LaunchTest, ABlastShakesTheMainCameraOverTheBoardAndItComesBackToRest) {
  Start({.level = 5, .developer = false});
  ASSERT_TRUE(game_.AdvanceUntil([] { return LevelManager::Instance().GameState() == GameState::PLAYING; }, 10));
  rt::Camera* camera = program_->mainCamera();
  ASSERT_NE(camera, nullptr);
  // Taken before the shake is sent, as the point both distances are measured from.
  const rt::Vec3 rest = camera->transform().position();
  AppFacade::Instance().SendMessageCommand(NotiConst::CAMERA_SHAKE);
  float largest = 0;
  // Keeps the largest offset over 30 frames, since a shaking camera can pass close to its rest
  // position in any single frame. The shake must exceed 0.01; a second later the camera must be
  // within 0.001 of rest.
  for (int frame = 0; frame < 30; ++frame) {
    game_.StepFrames(1);
    largest = std::max(largest, rt::Vec3::Distance(camera->transform().position(), rest));
  }
  EXPECT_GT(largest, 0.01f) << "the shake shows";
  game_.Advance(1);
  EXPECT_LT(rt::Vec3::Distance(camera->transform().position(), rest), 1e-3f);
}

TEST_F(LaunchTest, AScreenSizeChangeIsRaisedOnceWithTheNewSize) {
  Start();
  std::vector<std::pair<int32_t, int32_t>> changes;
  // The handle is kept in a named variable so that the listening lasts through the test. It is
  // declared after changes, which the handler refers to, and so is destroyed before it.
  const EventListening listening = GlobalDelegate::ScreenChangeEvent().Listen([&changes](int32_t width, int32_t height) { changes.emplace_back(width, height); });
  // Shows that the size known from start-up is not itself raised as a change.
  game_.StepFrames(2);
  EXPECT_TRUE(changes.empty());
  game_.app().Get<rt::Input>().SetScreenSize(720, 1280);
  // Three frames with the new size, yet one entry is expected: the change is raised once and not
  // on every frame.
  game_.StepFrames(3);
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{720, 1280}}));
}

TEST_F(LaunchTest, TheKeyThatClearsTheSaveWorksOnlyInDeveloperMode) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "developer" : "player");
    program_.reset();
    Start({.level = std::nullopt, .developer = developer});
    // Written after start-up, so only the key press can remove it. It must survive for a player
    // and be gone for a developer.
    rt::Prefs::Get().SetInt("probe", 1);
    rt::Input& input = game_.app().Get<rt::Input>();
    input.FeedKeyDown(rt::KeyCode::D);
    // A frame runs between key down and key up, so the program gets to see the key held.
    game_.StepFrames(1);
    input.FeedKeyUp(rt::KeyCode::D);
    game_.StepFrames(1);
    EXPECT_EQ(rt::Prefs::Get().HasKey("probe"), !developer);
  }
}

}  // namespace
}  // namespace start_up_test
