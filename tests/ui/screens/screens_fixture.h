// The game screens on a headless run: the shipped content (pages, item templates, sounds) in a
// resource root of the test's own, with fixture levels written by the tests; a clean hub, page
// registry and player state around every test; a main camera over the board; and a finger that taps
// UI elements where the player sees them.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/view_interface.h"
#include "engine/level_manager.h"
#include "levels/game_enums.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "support/fresh_world.h"
#include "support/page_lookup.h"
#include "support/temp_dir.h"
#include "ui/framework/brui_page.h"

namespace rt {
class Text;
}

namespace screens_test {

using namespace Bramble::UI;
using namespace Tessera;

// Writes down the hub messages it listens to, with the PropType and whole-number bodies.
class MessageJournal final : public IView {
 public:
  void Listen(std::vector<std::string> names);
  void OnMessage(const IMessage& message) override;
  size_t Count(std::string_view name) const;

  std::vector<std::string> names;
  std::vector<PropType> props;  // bodies that were a PropType, in order
  std::vector<int32_t> ints;    // bodies that were a whole number (a level), in order
};

// A goal of a fixture level: the item (id, colour) and how many.
struct Goal {
  int32_t id = 0;
  int32_t color = 0;
  int32_t count = 1;
};

// A 3 × 3 board of three colours without a line, 20 moves, stars at 1000, 2000 and 3000, and by
// default one goal that keeps the game undecided; `extra` is merged into the level.
nlohmann::json FixtureLevel(int32_t number, const std::vector<Goal>& goals = {{0, 0, 10}},
                            const nlohmann::json& extra = nlohmann::json::object());

class ScreensTest : public ::testing::Test, protected ui_test::PageLookup {
 protected:
  ScreensTest();
  ~ScreensTest() override;

  // Writes the level file "Levels/<level>", replacing one read before.
  void WriteLevel(const nlohmann::json& level) const;
  // A game of `level` as the engine holds it while it is played, without building a board: its level
  // data and fresh counters, in PLAYING.
  LevelManager& Play(const nlohmann::json& level);

  static bool ActiveAt(const BRUIPage& page, std::string_view path);

  // Taps the middle of a UI element as the player would (after one frame of layout).
  void TapUI(const rt::GameObject& element);
  // The screen pixel under the middle of a UI element.
  static rt::Vec2 ScreenPointOf(const rt::GameObject& element);

  // Times the click sound was asked for.
  int clicks() const { return clicks_; }
  // Times a sound was played.
  size_t Played(std::string_view path);

  const rt::LogCapture& log() const { return *game_.Log(); }

  rt::testing::TempDir dir_;
  tessera::test::FreshWorldOf<rt::HeadlessApp> game_;
  MessageJournal journal;

 private:
  int clicks_ = 0;
};

}  // namespace screens_test
