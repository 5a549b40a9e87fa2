/*
 * Builds and clears the world the screen tests run in: a temporary resource root made of links to
 * the shipped content, process-wide state put back to its start, a main camera and the level
 * object. FixtureLevel makes the level JSON, which then takes one of two ways: WriteLevel puts it
 * on disk for the game to load, or Play parses it straight into the level manager. Taps go from an
 * element's world corners through the canvas to a screen point. Registry, progress, level data and
 * resource root outlive a single test, so the constructor and the destructor both reset them.
 */
#include "ui/screens/screens_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "app/app_facade.h"
#include "app/manager_name.h"
#include "app/sound_manager.h"
#include "app/controller.h"
#include "app/global_delegate.h"
#include "engine/game_data.h"
#include "levels/data.h"
#include "levels/level_reader.h"
#include "progress/progress_state.h"
#include "runtime/render/camera.h"
#include "runtime/resources/resources.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"
#include "support/source_tree.h"

namespace screens_test {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using rt::testing::ShippedResources;

// The flying goal piece, for as long as the shipped content has none of its own.
constexpr std::string_view kCollectTarget = R"({
  "name": "CollectTarget", "layer": 5, "rect": {"sizeDelta": [58, 58]},
  "components": [{"type": "Image", "raycastTarget": false}]
})";

// The shipped content, linked, with a "Levels" folder of the test's own.
void LinkResources(const fs::path& shipped, const fs::path& root) {
  // These two are real directories because files are written into them. If they were links like
  // the rest, those writes would land in the shipped content.
  fs::create_directories(root / "Levels");
  fs::create_directories(root / "Prefabs");
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
    const fs::path name = entry.path().filename();
    if (name == "Levels" || name == "Prefabs") continue;
    fs::create_directory_symlink(entry.path(), root / name);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "Prefabs")) {
    fs::create_symlink(entry.path(), root / "Prefabs" / entry.path().filename());
  }
  // exists() follows the link made above, so a shipped CollectTarget.json wins. Without the check
  // the stream would open that link and overwrite the shipped file.
  if (!fs::exists(root / "Prefabs" / "CollectTarget.json")) {
    std::ofstream(root / "Prefabs" / "CollectTarget.json") << kCollectTarget;
  }
}

// Gives one cell per colour, in order, each with item id 0.
json Layer(const std::vector<int32_t>& colours) {
  json layer = json::array();
  for (int32_t colour : colours) layer.push_back({{"id", 0}, {"color", colour}});
  return layer;
}

}  // namespace

void MessageJournal::Listen(std::vector<std::string> listened) {
  Controller::Instance().RegisterViewCommand(*this, listened);
}

// The name is noted for every message, a body only in the list of its type, so indexes do not
// match across the lists. After a message without a number and then one carrying 3, names has two
// entries and ints has one.
void MessageJournal::OnMessage(const IMessage& message) {
  names.push_back(message.Name());
  if (const auto* prop = message.BodyAs<PropType>()) props.push_back(*prop);
  if (const auto* number = message.BodyAs<int32_t>()) ints.push_back(*number);
}

size_t MessageJournal::Count(std::string_view name) const {
  return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

// `extra` goes in last and replaces whole top-level keys: {"moves": 5} turns 20 moves into 5, and
// a "middleItems" of its own replaces all nine cells.
json FixtureLevel(int32_t number, const std::vector<Goal>& goals, const json& extra) {
  json targets = json::array();
  for (const Goal& goal : goals) {
    targets.push_back({{"itemData", {{"id", goal.id}, {"color", goal.color}}}, {"count", goal.count}});
  }
  const json empty = json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
  // The middle colours read 0 1 2, 1 2 0, 2 0 1, so no neighbours in a row or column match.
  json level = {{"level", number},
                {"moves", 20},
                {"star1", 1000},
                {"star2", 2000},
                {"star3", 3000},
                {"maxRows", 3},
                {"maxCols", 3},
                {"colorLimit", 3},
                {"targetList", targets},
                {"squareFlag", json::array({true, true, true, true, true, true, true, true, true})},
                {"bottomItems", empty},
                {"middleItems", Layer({0, 1, 2, 1, 2, 0, 2, 0, 1})},
                {"coverItems", empty}};
  level.update(extra);
  return level;
}

// The members dir_ and game_ exist before this body runs, so there is a directory to link into and
// an app to put the camera in.
ScreensTest::ScreensTest() {
  LinkResources(ShippedResources(), dir_ / "resources");
  rt::Resources::SetRoot(dir_ / "resources");
  Data::Reset();
  ResetProgressState();
  BRUIPage::ResetRegistry();
  BRUIRoot::Create();
  GlobalDelegate::OnButtonClick() = [this] { ++clicks_; };
  AppFacade::Instance().AddManager<SoundManager>(ManagerName::SoundManager);

  rt::GameObject& camera = game_.scene().CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetLocalPosition({0, 0, -10});
  camera.AddComponent<rt::Camera>();
  LevelManager::CreateLevelObject();  // as start-up makes it
}

// The members go after this body, game_ before dir_, so the resource root is let go while its
// directory still exists.
ScreensTest::~ScreensTest() {
  // Pages and their views go before the App that holds the views.
  BRUIPage::ResetRegistry();
  ResetProgressState();
  rt::Resources::SetRoot({});
  Data::Reset();
}

// The file takes its name from the JSON's own "level", so 6 gives Levels/6.json. Nothing is
// validated here, which lets a test write a broken level on purpose. The stream is a temporary and
// closes at the end of its statement, before the cache is cleared.
void ScreensTest::WriteLevel(const json& level) const {
  const fs::path file = dir_ / "resources" / "Levels" / (std::to_string(level.at("level").get<int32_t>()) + ".json");
  std::ofstream(file) << level.dump();
  rt::Resources::ClearCache();  // a level read before is read again
}

LevelManager& ScreensTest::Play(const json& level) {
  // A mistake in a fixture stops the test here with the path of the first problem, before the
  // engine's data is touched.
  const DataProblems problems = ValidateLevel(level, Data::ItemDatas());
  if (!problems.empty()) {
    throw std::runtime_error("fixture level: " + problems.front().path + ": " + problems.front().message);
  }
  // The data is in place before InitGameData runs, and the state comes last. A test that needs
  // another state sets it on the returned engine.
  LevelManager& engine = LevelManager::Instance();
  engine.data = std::make_shared<LevelData>(ParseLevelData(level));
  engine.InitGameData();
  engine.SetGameState(GameState::PLAYING);
  return engine;
}

bool ScreensTest::ActiveAt(const BRUIPage& page, std::string_view path) { return At(page, path).activeSelf(); }

rt::Vec2 ScreensTest::ScreenPointOf(const rt::GameObject& element) {
  const rt::RectTransform* rect = element.GetComponent<rt::RectTransform>();
  if (rect == nullptr) throw std::runtime_error(element.name() + " is no UI element");
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 lie opposite each other, so their average is the centre: (10, 20) and (30, 60)
  // give (20, 40).
  const rt::Vec2 middle = (corners[0] + corners[2]) / 2.0f;
  return BRUIRoot::Instance().Canvas()->WorldToScreenPoint(middle);
}

// The point is measured after the frame, so an element that layout moves is tapped where it ends
// up. That frame also counts towards any timing a test checks.
void ScreensTest::TapUI(const rt::GameObject& element) {
  game_.StepFrames(1);
  game_.Tap(ScreenPointOf(element));
}

size_t ScreensTest::Played(std::string_view path) {
  const auto& sounds = game_.Sounds();
  return static_cast<size_t>(
      std::count_if(sounds.begin(), sounds.end(), [path](const rt::PlayRecord& play) { return play.path == path; }));
}

}  // namespace screens_test
