// Bursts, attached effects and animated effects.
#include <cstdint>
#include <string>

#include "effects/effect_manager.h"
#include "effects/object_pool_manager.h"
#include "levels/data.h"
#include "levels/item_id.h"
#include "runtime/core/transform.h"

namespace Tessera {

std::string EffectManager::CrashEffectPool(const BaseItemData& data, std::string_view crashEffect) {
  if (crashEffect.empty()) return {};
  std::string pool(crashEffect);
  switch (data.id) {
    case ITEM_ID::MATCH_ITEM:
    case ITEM_ID::BUBBLE_ITEM:
    case ITEM_ID::ADD_5_MOVES_ITEM:
    case ITEM_ID::REMAIN_ITEM: return pool + std::to_string(data.color);
    case ITEM_ID::LOCK:
    case ITEM_ID::OIL: return pool + "1";
    case ITEM_ID::COLORFUL_ITEM: return {};  // its lightning is the effect
    default:
      // The stage just broken: the record already holds the hits left after it. Widened so that no
      // record's hit points can overflow.
      return pool + std::to_string(static_cast<int64_t>(data.hp) + 1);
  }
}

void EffectManager::PlayParticle(const BaseItemData& data, rt::Vec3 point, Callback callback) {
  const ItemInfoMap& infos = Data::ItemInfos();
  auto found = infos.find(data.id);
  if (found == infos.end()) return;
  const std::string pool = CrashEffectPool(data, found->second.CrashEffect);
  if (!pool.empty()) PlayParticle(pool, point, std::move(callback));
}

void EffectManager::PlayParticle(std::string_view effectName, rt::Vec3 point, Callback callback) {
  if (!EnsurePools()) return;
  rt::GameObject* copy = Pools()->Get(effectName);
  if (copy == nullptr) return;
  // A burst's particles are on its first child; a copy without them stays out of its pool.
  rt::ParticleSystem* particle =
      copy->childCount() > 0 ? copy->GetChild(0).GetComponent<rt::ParticleSystem>() : nullptr;
  if (particle == nullptr) return;
  copy->transform().SetPosition(point);
  copy->transform().SetRotation(0);
  particle->Play();
  Track({copy->name(), copy, particle, nullptr, std::move(callback)});
}

void EffectManager::AddParticelAtTrans(std::string_view effectname, rt::Transform& parent) {
  if (!EnsurePools()) return;
  rt::GameObject* copy = Pools()->Get(effectname);
  if (copy == nullptr) return;
  copy->transform().SetPosition(parent.position());
  copy->SetParent(&parent.gameObject(), true);
}

void EffectManager::PlayAnimation(std::string_view name, rt::Vec3 point, Callback callback) {
  PlayAnimation(name, point, 0, std::move(callback));
}

void EffectManager::PlayAnimation(std::string_view name, rt::Vec3 point, float rotate, Callback callback) {
  if (!EnsurePools()) return;
  rt::GameObject* copy = Pools()->Get(name);
  if (copy == nullptr) return;
  copy->transform().SetRotation(rotate);
  copy->transform().SetPosition(point);
  // A copy without an animation player stays out of its pool.
  rt::Animation* animation = copy->GetComponent<rt::Animation>();
  if (animation == nullptr) return;
  animation->Play();
  Track({std::string(name), copy, nullptr, animation, std::move(callback)});
}

}  // namespace Tessera
