// The colourful piece's lightning: one growing line per cell, a spark at each end, and the burst
// at the piece while they run.
#include <string>
#include <utility>

#include "app/sound_manager.h"
#include "effects/effect_hooks.h"
#include "effects/effect_manager.h"
#include "effects/effect_name.h"
#include "effects/line_flash_move.h"
#include "effects/object_pool_manager.h"
#include "levels/data.h"
#include "levels/item_id.h"
#include "runtime/core/app.h"
#include "runtime/core/transform.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

constexpr float LINE_INTERVAL = 0.15f;  // seconds between the starts of two lines
constexpr float TIME_PER_LINE = 0.1f;   // the lightning's length grows with its lines…
constexpr float TIME_BASE = 1.0f;       // …from this base, in seconds
constexpr float LIGHTING_VOLUME = 0.7f;

// The colourful burst's pool: the colourful piece's crash effect, without a suffix.
std::string ColorfulPool() {
  const ItemInfoMap& infos = Data::ItemInfos();
  auto found = infos.find(ITEM_ID::COLORFUL_ITEM);
  return found != infos.end() ? found->second.CrashEffect : std::string();
}

}  // namespace

struct EffectManager::Flash {
  rt::Ref<rt::GameObject> line;
  rt::Ref<rt::GameObject> spark;
};

void EffectManager::PlayColorfulEffect(rt::Vec3 target, std::vector<rt::Vec3> squarelist, Callback callback) {
  // A put-away manager cannot time the lightning; the board still needs its callback to go on.
  if (!gameObject().activeInHierarchy()) {
    rt::Debug::LogWarning("EffectManager.PlayColorfulEffect: the manager is inactive; no lightning");
    if (callback) callback();
    return;
  }
  StartRoutine(ColorfulEffect(target, std::move(squarelist), std::move(callback)));
}

rt::Routine EffectManager::ColorfulEffect(rt::Vec3 start, std::vector<rt::Vec3> ends, Callback callback) {
  const EffectHooks& hooks = EffectHooks::Get();
  hooks.SetGameState(GameState::TWEENING);
  hooks.SetTweenFlag(true);

  const std::string burstPool = ColorfulPool();
  rt::Ref<rt::GameObject> burst;
  std::vector<Flash> flashes;
  if (EnsurePools()) {
    ObjectPoolManager& pools = *Pools();
    if (!burstPool.empty()) {
      if (rt::GameObject* copy = pools.Get(burstPool)) {
        copy->transform().SetPosition(start);
        burst = copy;
      }
    }
    for (size_t i = 0; i < ends.size(); ++i) {
      rt::GameObject* line = pools.Get(EffectName::COLORFUL_FLY);
      rt::GameObject* spark = pools.Get(EffectName::SAME_02);
      if (spark != nullptr) spark->SetActive(false);
      if (line != nullptr) {
        LineFlashMove* mover = line->GetComponent<LineFlashMove>();
        if (mover == nullptr) mover = &line->AddComponent<LineFlashMove>();
        mover->effect = spark;
        mover->onStart = [] { SoundManager::PlayEffect(SOUND_LIGHTING, LIGHTING_VOLUME); };
        mover->onFinished = nullptr;
        mover->SetStarPos(start.xy());
        mover->SetEndPos(ends[i].xy());
        mover->StartMove(static_cast<float>(i) * LINE_INTERVAL);
      }
      flashes.push_back({line, spark});
    }
  }

  co_await rt::Seconds{static_cast<float>(ends.size()) * TIME_PER_LINE + TIME_BASE};

  if (ObjectPoolManager* pools = Pools()) {
    if (rt::GameObject* copy = burst.Get()) pools->Release(burstPool, copy);
    PlayParticle(EffectName::SAME_03, start);
    for (const Flash& flash : flashes) {
      if (rt::GameObject* line = flash.line.Get()) pools->Release(EffectName::COLORFUL_FLY, line);
      if (rt::GameObject* spark = flash.spark.Get()) pools->Release(EffectName::SAME_02, spark);
    }
  }
  // The flag was set here, so it is cleared here, with a callback or without: a flag left on would
  // keep the board waiting for good.
  hooks.SetTweenFlag(false);
  if (callback) {
    SoundManager::PlayEffect(SOUND_CLEAR_EGG);
    callback();
  }
}

}  // namespace Tessera
