// A game scene for the effect tests: a headless run (seeded, fixed 1/60 s step, log and sounds
// recorded), the pool registry on "GameManager", the screen's word layer, and a resource root that
// holds the shipped effect templates, the shipped catalogue and stand-ins for the sounds the effects
// play. The engine's state and tween flag are written down through the effect hooks.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_facade.h"
#include "app/manager_name.h"
#include "app/sound_manager.h"
#include "effects/effect_components.h"
#include "effects/effect_hooks.h"
#include "effects/effect_manager.h"
#include "effects/object_pool_manager.h"
#include "levels/data.h"
#include "levels/game_enums.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/resources/resources.h"
#include "runtime/ui/rect_transform.h"
#include "support/temp_dir.h"
#include "support/source_tree.h"
#include "support/fresh_world.h"

namespace effects_test {

using rt::testing::ShippedResources;

// The shipped effects, praise words and catalogue, plus silent sounds of the given names.
class EffectResources {
 public:
  explicit EffectResources(const std::vector<std::string>& sounds) {
    namespace fs = std::filesystem;
    const fs::path shipped = ShippedResources();
    for (const char* folder : {"Config", "Effects", "Prefabs"}) {
      fs::copy(shipped / folder, root_ / folder, fs::copy_options::recursive);
    }
    fs::create_directories(root_ / "Sounds");
    for (const std::string& sound : sounds) std::ofstream(root_ / "Sounds" / (sound + ".wav"));
    rt::Resources::SetRoot(root_.Path());
    Tessera::Data::Reset();
  }
  ~EffectResources() {
    rt::Resources::SetRoot({});
    Tessera::Data::Reset();
  }
  EffectResources(const EffectResources&) = delete;
  EffectResources& operator=(const EffectResources&) = delete;

 private:
  rt::testing::TempDir root_;
};

class EffectsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The lightning's template carries effect components, as the game registers them.
    Tessera::RegisterEffectComponents(rt::ComponentRegistry::Shared());
    resources_ =
        std::make_unique<EffectResources>(std::vector<std::string>{"sound_lighting", "sound_clear_egg"});
  }
  static void TearDownTestSuite() { resources_.reset(); }

  EffectsTest() {
    auto& hooks = Tessera::EffectHooks::Get();
    hooks.setGameState = [this](Tessera::GameState state) { states.push_back(state); };
    hooks.setTweenFlag = [this](bool on) { tweenFlags.push_back(on); };
    AppFacade::Instance().AddManager<ObjectPoolManager>("ObjectPoolManager");
    AppFacade::Instance().AddManager<SoundManager>(ManagerName::SoundManager);
    pools = AppFacade::Instance().GetManager<ObjectPoolManager>("ObjectPoolManager");
    rt::GameObject& ui = run.scene().CreateObject("UIRoot");
    rt::RectTransform::Require(ui).SetSizeDelta({480, 800});
    wordRoot = &ui.AddChild("WordRoot");
    rt::RectTransform::Require(*wordRoot).StretchToParent();
    effects = &run.scene().CreateObject("Effects").AddComponent<Tessera::EffectManager>();
    run.StepFrames(1);  // the pools are made before the first frame
  }

  const rt::LogCapture& log() const { return *run.Log(); }
  // The plays of one sound, in order.
  std::vector<rt::PlayRecord> Plays(std::string_view path) {
    std::vector<rt::PlayRecord> found;
    for (const rt::PlayRecord& play : run.Sounds()) {
      if (play.path == path) found.push_back(play);
    }
    return found;
  }

  tessera::test::FreshWorldOf<rt::HeadlessApp> run;
  ObjectPoolManager* pools = nullptr;
  rt::GameObject* wordRoot = nullptr;
  Tessera::EffectManager* effects = nullptr;
  std::vector<Tessera::GameState> states;
  std::vector<bool> tweenFlags;

 private:
  static inline std::unique_ptr<EffectResources> resources_;
};

}  // namespace effects_test
