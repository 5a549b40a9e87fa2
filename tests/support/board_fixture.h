// What board and engine tests share: boards sketched row by row, the requests of squares and items
// recorded, the scoring hits and hub messages logged, and a fixture with its own App on the fixed
// 1/60 s step and the shipped catalogue and templates. Which world the board lies in (a stand-in or
// the match engine) is the deriving fixture's choice.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/view_interface.h"
#include "board/board_requests.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "board/board_world.h"
#include "levels/game_enums.h"
#include "levels/item_enums.h"
#include "levels/level_data.h"
#include "runtime/core/app.h"
#include "runtime/core/object.h"
#include "runtime/log/debug.h"
#include "support/fresh_world.h"
#include "support/temp_dir.h"

namespace board_test {

using namespace Tessera;

// What the items asked of the match engine.
class RecordedEngine final : public MatchEngineRequests {
 public:
  struct Elimination {
    rt::Ref<Square> target;
    EliminateType type;
    rt::Ref<Square> source;
  };
  struct Swap {
    rt::Ref<Square> beSelect;
    rt::Ref<Square> beSwitch;
  };
  std::vector<Elimination> eliminations;
  std::vector<Swap> swaps;

  void SpecialEliminate(Square* target, EliminateType type, Square* source) override {
    eliminations.push_back({target, type, source});
  }
  void CheckSwitchType(Square& beSelect, Square& beSwitch) override { swaps.push_back({&beSelect, &beSwitch}); }
};

// What the items asked of the effect manager. Colourful lights are held until the test ends them.
class RecordedEffects final : public EffectRequests {
 public:
  struct Light {
    rt::Ref<Square> target;
    std::vector<rt::Ref<Square>> squares;
    std::function<void()> callback;
  };
  std::vector<BaseItemData> particles;
  std::vector<std::string> attached;
  std::vector<Light> lights;

  void PlayParticle(const BaseItemData& data, rt::Vec3) override { particles.push_back(data); }
  void AddParticelAtTrans(std::string_view effectName, rt::Transform&) override { attached.emplace_back(effectName); }
  void PlayColorfulEffect(Square* target, const std::vector<Square*>& squarelist,
                          std::function<void()> callback) override {
    lights.push_back({target, {squarelist.begin(), squarelist.end()}, std::move(callback)});
  }
  // Ends the oldest light that is still running.
  void FinishLight() {
    for (Light& light : lights) {
      if (light.callback) {
        std::function<void()> done = std::move(light.callback);
        light.callback = nullptr;
        done();
        return;
      }
    }
    ADD_FAILURE() << "no colourful light is running";
  }
};

// Every scoring square event while it lives.
class ScoreLog {
 public:
  struct Entry {
    int32_t row;
    int32_t col;
    int32_t score;
    CrashType type;
    bool internal;
  };
  ScoreLog();
  ScoreLog(const ScoreLog&) = delete;
  ScoreLog& operator=(const ScoreLog&) = delete;
  std::vector<Entry> entries;
  int32_t Total() const;

 private:
  EventListening inter_;
  EventListening exter_;
};

// The hub's "ItemDestroy" and "UPDATE_MOVES" messages while it lives.
class MessageLog final : public IView {
 public:
  MessageLog();
  void OnMessage(const IMessage& message) override;
  size_t Count(std::string_view name) const;
  std::vector<std::string> names;
  std::vector<Item*> destroyed;  // the bodies of "ItemDestroy"; transient, compare only
};

// A board drawn row by row. A row is cells separated by spaces: "." no cell, "_" an empty layer,
// otherwise "id", "id/colour" or "id/colour/hp". `bottom` and `cover` may be left empty.
struct Sketch {
  std::vector<std::string> middle{};
  std::vector<std::string> bottom{};
  std::vector<std::string> cover{};
  nlohmann::json extra = nlohmann::json::object();  // merged into the level: colorLimit, outItems …
};

nlohmann::json ToLevelJson(const Sketch& sketch);
// A level file of tests/board/fixtures.
nlohmann::json LoadFixture(std::string_view name);
// The level of a fixture, checked as the game checks a level file (a bad fixture throws).
std::shared_ptr<LevelData> FixtureLevel(const nlohmann::json& level);

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture();
  ~BoardFixture() override;

  // Before the first board: a copy of the shipped resources whose catalogue gives these ids
  // these scores.
  void UseScores(const std::map<int32_t, int32_t>& scores);

  // The squares of the world the board lies in.
  Square& At(int32_t row, int32_t col);
  MiddleItem* Middle(int32_t row, int32_t col) { return At(row, col).MiddleItem(); }
  template <typename T>
  T& MiddleAs(int32_t row, int32_t col) {
    auto* item = dynamic_cast<T*>(Middle(row, col));
    if (item == nullptr) throw std::runtime_error("no such middle item");
    return *item;
  }
  // A new item from the factory, not yet on a square.
  Item& Create(ITEM_ID id, int32_t colour = 0, int32_t hp = 1);
  // Gives the item distinct sprites so that tests can tell which one it shows.
  static void NumberSprites(Item& item, size_t count);
  static int32_t ShownSprite(const Item& item);

  // Whole frames until `seconds` of game time have passed.
  void Wait(float seconds) { app.Advance(seconds); }

  tessera::test::FreshWorld app;
  rt::LogCapture log;
  MessageLog messages;
  std::shared_ptr<RecordedEngine> engine = std::make_shared<RecordedEngine>();
  std::shared_ptr<RecordedEffects> effects = std::make_shared<RecordedEffects>();

 private:
  std::unique_ptr<rt::testing::TempDir> resources_;
};

}  // namespace board_test
