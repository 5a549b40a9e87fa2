/*
 * Binds a recycled list entry to a level and draws the player's progress on it. Awake caches the
 * child objects, OnUpdate gives the entry its level and road position each time the list reuses
 * it, and Refresh redraws it from InitScript. A press sends the level to start and closes the map.
 */
#include "ui/screens/level_entry.h"

#include <any>
#include <string>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "progress/app_const.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_page.h"
#include "ui/screens/game_level_page.h"
#include "ui/screens/map_road.h"

namespace {

constexpr float kFadeSeconds = 0.2f;

// Calls SetActive only on a real change, since entries are refreshed again and again as the list
// scrolls.
void Show(const rt::Ref<rt::GameObject>& object, bool shown) {
  rt::GameObject* live = object.Get();
  if (live != nullptr && live->activeSelf() != shown) live->SetActive(shown);
}

}  // namespace

void Level::Awake() {
  // The star list is appended to below, so without this reset a copied entry would keep the
  // original's stars ahead of its own.
  parts_ = {};
  rt::GameObject& self = gameObject();
  parts_.group = self.GetComponent<rt::CanvasGroup>();
  rt::GameObject* node = self.Find("level");
  if (node == nullptr) {
    rt::Debug::LogErrorf("[UI] Level: the entry \"{}\" has no \"level\"", self.name());
    return;
  }
  parts_.node = node->GetComponent<rt::RectTransform>();
  if (rt::GameObject* number = node->Find("number")) parts_.numberText = number->GetComponent<rt::Text>();
  parts_.lockObj = node->Find("lock");
  parts_.current = node->Find("current");
  if (rt::Button* button = node->GetComponent<rt::Button>()) {
    parts_.button = button;
    button->onClick.AddListener([this] { OnButtonClick(); });
  }
  if (rt::GameObject* stars = node->Find("Stars")) {
    parts_.stars = stars;
    for (size_t k = 1; k <= stars->childCount(); ++k) {
      // A star that is not found still takes its slot, so starObjs[k] stays star k + 1.
      parts_.starObjs.emplace_back(stars->Find("star" + std::to_string(k) + "/show"));
    }
  }
}

void Level::OnUpdate(int32_t index, rt::GameObject&) {
  m_Level = index + 1;
  if (rt::RectTransform* node = parts_.node.Get()) {
    node->SetAnchoredPosition({Bramble::UI::MapRoad::NodeX(index), node->anchoredPosition().y});
  }
  Refresh();
}

// Level 5 with pageNum 1 and m_bigLevel 1 gives 5 + 16 + 48 = 69; with both at 0 it is m_Level
// itself.
int32_t Level::RealLevel() const { return m_Level + pageNum * 16 + m_bigLevel * 48; }

bool Level::IsLock() const { return Tessera::InitScript::GetCurrentLevel() < RealLevel(); }

void Level::Refresh() {
  if (rt::Text* number = parts_.numberText.Get()) number->text = std::to_string(m_Level);
  // In debug mode the lock, button, stars and ring stay as they were; only the number changes.
  if (Tessera::AppConst::LevelDebugMode) return;
  const int32_t current = Tessera::InitScript::GetCurrentLevel();
  const bool unlocked = current >= m_Level;
  Show(parts_.lockObj, !unlocked);
  if (rt::Button* button = parts_.button.Get()) button->interactable = unlocked;
  Show(parts_.stars, unlocked);
  Show(parts_.current, current == m_Level);
  const int32_t earned = Tessera::InitScript::GetStarCount(m_Level);
  for (size_t k = 0; k < parts_.starObjs.size(); ++k) {
    // Star k needs k + 1 earned: with 2 earned, slots 0 and 1 show and slot 2 does not.
    Show(parts_.starObjs[k], earned >= static_cast<int32_t>(k) + 1);
  }
}

void Level::OnButtonClick() {
  GlobalDelegate::OnButtonClick()();
  // The body holds an int32_t, and std::any gives it back only as exactly that type.
  AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::any(RealLevel()));
  Bramble::UI::BRUIPage::ClosePage<Bramble::UI::GameLevelPage>();
}

void Level::DoFade021() {
  rt::CanvasGroup* group = parts_.group.Get();
  if (group == nullptr) return;
  // The fade runs from the current alpha, so the entry is made transparent first.
  group->alpha = 0;
  rt::Tweens::Fade(*group, 1, kFadeSeconds);
}

void Level::SetAlpha(float value) {
  if (rt::CanvasGroup* group = parts_.group.Get()) group->alpha = value;
}
