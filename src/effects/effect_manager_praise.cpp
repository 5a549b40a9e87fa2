// Praise words: made fresh under the screen's word layer, popped and faded by one sequence.
#include <fmt/format.h>

#include <utility>

#include "effects/effect_hooks.h"
#include "effects/effect_manager.h"
#include "effects/effect_name.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/core/transform.h"
#include "runtime/log/debug.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"

namespace Tessera {

namespace {

// The word is on screen for 0.3 + 0.5 + 0.3 = 1.1 seconds. The fade stops at 0.3 rather than 0,
// because the shrink to scale 0 running beside it is what makes the word vanish.
constexpr float GROW_TIME = 0.3f;
constexpr float HOLD_TIME = 0.5f;
constexpr float SHRINK_TIME = 0.3f;
constexpr float FADED_ALPHA = 0.3f;
constexpr rt::Vec2 WORD_POSITION{0, 100};

}  // namespace

// Combo words are picked by index with no range check here, so `type` must already have passed the
// check in PopPraiseWord. For other names `type` is ignored.
const rt::GameObject* EffectManager::WordTemplate(std::string_view effectName, int32_t type) const {
  if (effectName == EffectName::COMBO_WROD) return comboWords_[static_cast<size_t>(type)].Get();
  auto found = singles_.find(effectName);
  return found != singles_.end() ? found->second.Get() : nullptr;
}

void EffectManager::PopPraiseWord(std::string_view effectName, int32_t type, Callback callback) {
  if (effectName == EffectName::COMBO_WROD) {
    if (type < 0 || static_cast<size_t>(type) >= comboWords_.size()) {
      rt::Debug::LogWarning(fmt::format("EffectManager.PopPraiseWord: no combo word {}", type));
      return;
    }
  } else if (effectName == EffectName::NO_MATCHES || effectName == EffectName::MOVE_BONUS) {
    // The state changes before the template lookup, so the game has left its former state even
    // when the word can't be shown and the callback runs at once.
    EffectHooks::Get().SetGameState(GameState::NONE);
  } else {
    return;
  }

  const rt::GameObject* word = WordTemplate(effectName, type);
  if (word == nullptr) {
    // The game goes on from the callback (a reshuffle, the bonus time): without the word it runs now.
    rt::Debug::LogError(fmt::format("EffectManager.PopPraiseWord: no template for {}", effectName));
    if (callback) callback();
    return;
  }
  // A missing layer only costs a warning; the word is still made, with no parent given.
  rt::GameObject* layer = rt::App::Current().scene().Find(WORD_ROOT);
  if (layer == nullptr)
    rt::Debug::LogWarning(fmt::format("EffectManager.PopPraiseWord: no \"{}\"", WORD_ROOT));
  rt::GameObject& copy = rt::Instantiate(*word, layer);
  // Scale 0 gives the first tween its starting point, so the word grows from nothing.
  copy.transform().SetLocalScale({0, 0, 0});
  if (auto* rect = copy.GetComponent<rt::RectTransform>()) rect->SetAnchoredPosition(WORD_POSITION);

  rt::Sequence pop = rt::Tweens::NewSequence();
  pop.Append(rt::Tweens::Scale(copy.transform(), 1.0f, GROW_TIME).SetEase(rt::Ease::InOutBack));
  pop.AppendInterval(HOLD_TIME);
  pop.Append(rt::Tweens::Scale(copy.transform(), 0.0f, SHRINK_TIME).SetEase(rt::Ease::Linear));
  if (auto* image = copy.GetComponentInChildren<rt::Image>(true)) {
    // Join runs the fade alongside the step appended last, the shrink; Append would place it after
    // the word had already shrunk away.
    pop.Join(rt::Tweens::Fade(*image, FADED_ALPHA, SHRINK_TIME).SetEase(rt::Ease::Linear));
  }
  // The sequence outlives this call, so it holds the copy through a Ref and takes over the
  // callback. The word is destroyed before the callback runs.
  pop.OnComplete([shown = rt::Ref<rt::GameObject>(copy), callback = std::move(callback)] {
    rt::Destroy(shown.Get());
    if (callback) callback();
  });
}

}  // namespace Tessera
