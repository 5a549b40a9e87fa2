// The effect manager's templates, pools and the per-frame release of finished effects.
#include "effects/effect_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/world_instance.h"
#include "effects/effect_name.h"
#include "effects/object_pool_manager.h"
#include "levels/data.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/resources/resources.h"

namespace Tessera {

namespace {

// A template whose copies will be named `name`: a pool finds its copies by their names, so a
// template whose root is named otherwise would never get a copy back.
const rt::GameObject* LoadNamed(const std::string& path, std::string_view name) {
  const rt::GameObject* loaded = rt::Prefabs::Load(path);
  if (loaded == nullptr) return nullptr;
  if (loaded->name() != name) {
    rt::Debug::LogError(fmt::format("EffectManager: {} is named \"{}\"; its pool needs the name \"{}\"", path,
                                    loaded->name(), name));
    return nullptr;
  }
  return loaded;
}

}  // namespace

EffectManager* EffectManager::Instance() { return WorldInstance<EffectManager>::Find(); }

void EffectManager::Awake() {
  WorldInstance<EffectManager>::Install(*this);
  LoadTemplates();
}

void EffectManager::Start() { EnsurePools(); }

void EffectManager::OnDestroy() {
  WorldInstance<EffectManager>::Uninstall(*this);
}

void EffectManager::LoadTemplates() {
  for (size_t n = 0; n < comboWords_.size(); ++n) {
    // Names count from 1 while the array counts from 0: index 3 holds the word with suffix 4.
    const std::string name = fmt::format("{}{}", EffectName::COMBO_WROD, n + 1);
    comboWords_[n] = LoadNamed(fmt::format("{}{}", WORD_PATH, name), name);
  }
  const auto loadEffect = [this](std::string_view name) {
    // The map keeps a view, not a copy of the text, so a name passed here must outlive the
    // manager. A failed load still leaves a null entry.
    singles_[name] = LoadNamed(fmt::format("{}{}", effectPath, name), name);
  };
  loadEffect(EffectName::SAME_02);
  loadEffect(EffectName::SAME_03);
  LoadItemCrashTemplates();
  for (const PooledEffect& effect : POOLED_EFFECTS) {
    // Skips names already tried above, including those that failed, so an error is not logged
    // twice.
    if (!singles_.contains(effect.name)) loadEffect(effect.name);
  }
  for (std::string_view word : {EffectName::MOVE_BONUS, EffectName::NO_MATCHES}) {
    singles_[word] = LoadNamed(fmt::format("{}{}", WORD_PATH, word), word);
  }
}

void EffectManager::LoadItemCrashTemplates() {
  for (const auto& [id, info] : Data::ItemInfos()) {
    if (info.CrashEffect.empty()) continue;
    // Plain pieces burst in their colour; everything else by the hit count it had left.
    const bool byColour = info.type == "MatchItem";
    // Colours use suffixes 0 to 5. Other items use 1 to maxHP, so a maxHP of 3 tries 1, 2 and 3,
    // and a maxHP of 0 tries none.
    const int32_t first = byColour ? 0 : 1;
    const int32_t last = byColour ? 5 : info.maxHP;
    std::vector<rt::Ref<const rt::GameObject>>& templates = itemEffectMap[id];
    for (int32_t suffix = first; suffix <= last; ++suffix) {
      const std::string name = fmt::format("{}{}", info.CrashEffect, suffix);
      const std::string path = fmt::format("{}{}", effectPath, name);
      // Only the stages that exist are expected: probe quietly before loading.
      if (!rt::Resources::Resolve(path, rt::ResourceKind::Text)) continue;
      // Missing stages leave no gap, so a position in the vector is not a suffix: if only 1 and 3
      // exist, 3 sits at index 1.
      if (const rt::GameObject* loaded = LoadNamed(path, name)) templates.emplace_back(loaded);
    }
  }
}

ObjectPoolManager* EffectManager::Pools() { return ObjPoolManager(); }

bool EffectManager::EnsurePools() {
  if (poolsMade_) return true;
  ObjectPoolManager* pools = Pools();
  if (pools == nullptr) {
    if (!reportedNoPools_)
      rt::Debug::LogError("EffectManager: no \"ObjectPoolManager\" is registered; no effect plays");
    reportedNoPools_ = true;
    return false;
  }
  const ItemInfoMap& infos = Data::ItemInfos();
  for (const auto& [id, templates] : itemEffectMap) {
    const auto info = infos.find(id);
    const bool plain = info != infos.end() && info->second.type == "MatchItem";
    for (const rt::Ref<const rt::GameObject>& effect : templates) {
      const rt::GameObject* loaded = effect.Get();
      if (loaded == nullptr) continue;
      pools->CreatePool(loaded->name(), 0, CRASH_EFFECT_LIMIT, *loaded);
      if (plain) warm_.push_back({loaded->name(), WARM_BURSTS});
    }
  }
  for (const PooledEffect& effect : POOLED_EFFECTS) {
    auto found = singles_.find(effect.name);
    const rt::GameObject* loaded = found != singles_.end() ? found->second.Get() : nullptr;
    if (loaded == nullptr) continue;
    pools->CreatePool(effect.name, 0, effect.limit, *loaded);
    // A chain of bombs or stripes plays theirs by the board-full too; they fill after the plain
    // pieces' bursts (the last in the list fills first).
    if (effect.name == EffectName::BOMB || effect.name == EffectName::STRIPE) {
      const int32_t idle = effect.name == EffectName::BOMB ? WARM_BOMB_BLASTS : WARM_BURSTS;
      warm_.insert(warm_.begin(), WarmPool{std::string(effect.name), idle});
    }
  }
  poolsMade_ = true;
  return true;
}

void EffectManager::Track(EffectInfo info) {
  std::lock_guard lock(m_ReleaseLock);
  m_Releaselist.push_back(std::move(info));
}

size_t EffectManager::RunningCount() const {
  std::lock_guard lock(m_ReleaseLock);
  return m_Releaselist.size();
}

void EffectManager::Update() {
  ReleaseFinished();
  WarmPools();
}

void EffectManager::WarmUp() {
  // Without a pool registry no effect plays, and that has been said where one was asked for.
  if (Pools() != nullptr && EnsurePools()) warming_ = warm_;
}

void EffectManager::WarmPools() {
  ObjectPoolManager* pools = warming_.empty() ? nullptr : Pools();
  if (pools == nullptr) return;
  int32_t budget = WARM_COPIES_PER_FRAME;
  while (budget > 0 && !warming_.empty()) {
    const WarmPool& pool = warming_.back();
    const int32_t copies = std::min(budget, pool.idle - static_cast<int32_t>(pools->IdleCount(pool.name)));
    if (copies <= 0) {
      warming_.pop_back();
      continue;
    }
    pools->Fill(pool.name, copies);
    budget -= copies;
  }
}

// Finished effects are taken off the list under the lock; their callbacks and returns run after it,
// so a callback may start further effects.
void EffectManager::ReleaseFinished() {
  // Runs parallel to m_rmList, index for index, which holds because m_rmList is empty whenever a
  // pass begins.
  std::vector<bool> notify;
  {
    std::lock_guard lock(m_ReleaseLock);
    auto running = m_Releaselist.begin();
    // Compacts the list in place and in order: with A, B, C running and B finished, A stays, C
    // moves into B's slot and the erase below drops the tail.
    for (EffectInfo& info : m_Releaselist) {
      const rt::ParticleSystem* particle = info.particle.Get();
      const rt::Animation* animation = info.animation.Get();
      bool finished = false;
      // With both present, the particles alone decide; the animation is not asked.
      if (particle != nullptr) {
        finished = !particle->isPlaying();
      } else if (animation != nullptr) {
        finished = !animation->isPlaying();
      }
      // An effect with neither component left, for example because its object was destroyed, can
      // never report an end, so it is dropped here. It is marked false in notify, and its callback
      // does not run.
      if (finished || (particle == nullptr && animation == nullptr)) {
        notify.push_back(finished);
        m_rmList.push_back(std::move(info));
      } else {
        // An entry already in its place is skipped, as moving it onto itself could lose its
        // contents.
        if (&*running != &info) *running = std::move(info);
        ++running;
      }
    }
    m_Releaselist.erase(running, m_Releaselist.end());
  }
  if (m_rmList.empty()) return;
  // The lock must be free by now: Track takes the same mutex, which is not recursive. An effect
  // tracked by a callback joins m_Releaselist, not the list being walked here.
  for (size_t i = 0; i < m_rmList.size(); ++i) {
    if (notify[i] && m_rmList[i].callback) m_rmList[i].callback();
  }
  ObjectPoolManager* pools = Pools();
  for (const EffectInfo& info : m_rmList) {
    // Looked up only after the callbacks, since one of them may have destroyed the object.
    if (rt::GameObject* go = info.go.Get(); go != nullptr && pools != nullptr)
      pools->Release(info.poolName, go);
  }
  // Also frees whatever the callbacks had captured.
  m_rmList.clear();
}

}  // namespace Tessera
