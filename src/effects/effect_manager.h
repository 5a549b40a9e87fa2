// Plays the visual effects of a game: the crash bursts of destroyed items, the sweeps and blasts of
// special pieces, the colourful piece's lightning and the praise words over the board.
//
// Every effect but the praise words is a template recycled through a named pool of the
// "ObjectPoolManager": templates are loaded when the manager is made ("Effects/Common/" + name, and
// "Effects/Common/" + crash effect + suffix for the items of the catalogue), the pools are made
// before its first frame, and every frame the effects whose particles or animation have ended are
// returned to their pools (their callbacks run first). A missing template leaves its pool out; the
// other effects keep working.
//
// The manager lives on a game-scene object; Instance() is the first one made, cleared when it is
// destroyed. All positions are world positions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "app/manager.h"
#include "levels/base_item_data.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/render/animation.h"
#include "runtime/render/particle_system.h"
#include "runtime/time/routine.h"

namespace Tessera {

// One running effect, watched by the per-frame release.
struct EffectInfo {
  std::string poolName;
  rt::Ref<rt::GameObject> go;
  rt::Ref<rt::ParticleSystem> particle;  // or none
  rt::Ref<rt::Animation> animation;      // or none
  std::function<void()> callback;        // or none
};

class EffectManager : public rt::ComponentOf<EffectManager, Manager> {
 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view effectPath = "Effects/Common/";
  static constexpr std::string_view WORD_PATH = "Prefabs/";
  // The praise words' layer of the screen root.
  static constexpr std::string_view WORD_ROOT = "UIRoot/WordRoot";
  static constexpr int32_t CRASH_EFFECT_LIMIT = 100;
  // A board-wide clear bursts every piece at once, and copying the bursts is most of such a frame: from
  // WarmUp on, the pools of the plain pieces' bursts (every clear needs them) and of the bomb and
  // stripe effects (a chain plays dozens) are filled ahead of need, a few copies a frame, to this many
  // idle copies each. Only those: every idle copy costs each frame a little.
  static constexpr int32_t WARM_BURSTS = 24;
  // The bomb's blast effect fills further: a 9 x 9 board's densest chain (a bomb on every other cell)
  // sets off 41 in one frame.
  static constexpr int32_t WARM_BOMB_BLASTS = 41;
  static constexpr int32_t WARM_COPIES_PER_FRAME = 4;
  static constexpr std::string_view SOUND_LIGHTING = "Sounds/sound_lighting";
  static constexpr std::string_view SOUND_CLEAR_EGG = "Sounds/sound_clear_egg";

  // The first manager made in this world; null before start-up, once it is destroyed, and in a world
  // without effects (nothing is made on first use).
  static EffectManager* Instance();

  // Starts filling the pools ahead of a game's first clears (a level start asks for it); the pools
  // that hold their warm count already are left as they are.
  void WarmUp();

  EffectManager() = default;
  // A copy starts with nothing loaded.
  EffectManager(const EffectManager& other) : ComponentOf(other) {}

  // The crash burst of an item record, chosen by its catalogue entry's crash effect (by colour for
  // the plain pieces, by hit points for the rest). Nothing for entries without one, nor for the
  // colourful piece.
  void PlayParticle(const BaseItemData& data, rt::Vec3 point, Callback callback = {});
  // The named burst at `point`; `callback` runs when its particles have ended.
  void PlayParticle(std::string_view effectName, rt::Vec3 point, Callback callback = {});
  // Attaches a copy of the named effect to `parent` at its position; it is not watched and leaves
  // with its parent.
  void AddParticelAtTrans(std::string_view effectname, rt::Transform& parent);
  // Lightning from `target` to each point of `squarelist` (only x and y count), the i-th line
  // starting after i × 0.15 s. The engine is set to TWEENING with its tween flag on; after
  // (points × 0.1 + 1.0) s everything is put away, the flag is cleared, and — with a callback —
  // "Sounds/sound_clear_egg" plays and the callback runs. On an inactive manager the callback runs
  // at once, without lightning.
  void PlayColorfulEffect(rt::Vec3 target, std::vector<rt::Vec3> squarelist, Callback callback);
  // The named animated effect at `point`, unturned or turned by `rotate` degrees about the view axis.
  void PlayAnimation(std::string_view name, rt::Vec3 point, Callback callback = {});
  void PlayAnimation(std::string_view name, rt::Vec3 point, float rotate, Callback callback = {});
  // Pops a praise word in the middle of the screen: COMBO_WROD number `type` + 1 (type 0–3), or
  // NO_MATCHES / MOVE_BONUS, which first set the engine's state to NONE. It grows in 0.3 s, holds
  // 0.5 s and shrinks and fades in 0.3 s; then it is destroyed and `callback` runs. Other names do
  // nothing.
  void PopPraiseWord(std::string_view effectName, int32_t type, Callback callback = {});

  // The pool of an item record's crash burst given its entry's crash effect; "" for none.
  static std::string CrashEffectPool(const BaseItemData& data, std::string_view crashEffect);
  // Effects watched by the release pass.
  size_t RunningCount() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Flash;

  void LoadTemplates();
  void LoadItemCrashTemplates();
  // Makes the pools once; false while there is no pool registry.
  bool EnsurePools();
  ObjectPoolManager* Pools();
  void Track(EffectInfo info);
  void ReleaseFinished();
  // Adds WARM_COPIES_PER_FRAME copies to the pools still short of their warm count.
  void WarmPools();
  rt::Routine ColorfulEffect(rt::Vec3 start, std::vector<rt::Vec3> ends, Callback callback);
  const rt::GameObject* WordTemplate(std::string_view effectName, int32_t type) const;

  std::array<rt::Ref<const rt::GameObject>, 4> comboWords_;
  std::map<std::string_view, rt::Ref<const rt::GameObject>> singles_;  // by EffectName
  std::map<ITEM_ID, std::vector<rt::Ref<const rt::GameObject>>> itemEffectMap;
  std::vector<EffectInfo> m_Releaselist;
  std::vector<EffectInfo> m_rmList;
  mutable std::mutex m_ReleaseLock;  // guards m_Releaselist; never held while a callback runs
  struct WarmPool {
    std::string name;
    int32_t idle = 0;  // copies to have ready
  };
  std::vector<WarmPool> warm_;     // the pools WarmUp fills, the last first
  std::vector<WarmPool> warming_;  // of those, the ones still filling
  bool poolsMade_ = false;
  bool reportedNoPools_ = false;
};

}  // namespace Tessera
