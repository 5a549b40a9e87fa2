/*
 * Paints one day tile in two independent steps: SetInfo fills in pictures and counts from the
 * configured rung, and SetState decides which children are visible. The children are looked up by
 * name on each call, so a template may lack some of them.
 */
#include "ui/shop/login_reward_item.h"

#include <fmt/format.h>

#include "runtime/core/game_object.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"
#include "ui/shop/login_reward_info.h"

namespace {

// Accepts null for children the template lacks, and skips the SetActive call when the object's own
// flag already has the wanted value.
void Show(rt::GameObject* object, bool shown) {
  if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

// Position and scale are set after the change of parent, so the glow is centred at the tile's
// scale wherever it was before.
void Attach(rt::GameObject* highlight, rt::GameObject& tile) {
  if (highlight == nullptr) return;
  highlight->SetParent(&tile, false);
  highlight->SetAsFirstSibling();  // under the rewards, which stay readable
  highlight->transform().SetLocalPosition({0, 0, 0});
  highlight->transform().SetLocalScale(
      {LoginRewardItem::particleScale, LoginRewardItem::particleScale, LoginRewardItem::particleScale});
  highlight->SetActive(true);
}

}  // namespace

rt::GameObject* LoginRewardItem::rewardContent() const { return gameObject().Find("reward_content"); }

// A missing picture keeps the one from the template. Slots and rewards are paired by position:
// with three slots and two rewards the third slot is hidden, and with four rewards the fourth has
// no slot to appear in.
void LoginRewardItem::SetInfo(const LoginRewardInfo& info) {
  if (rt::Image* frame = gameObject().GetComponent<rt::Image>(); frame != nullptr && info.FrameImage) {
    frame->sprite = info.FrameImage;
  }
  if (rt::GameObject* label = gameObject().Find("text"); label != nullptr && info.textImage) {
    if (rt::Image* image = label->GetComponent<rt::Image>()) image->sprite = info.textImage;
  }
  rt::GameObject* content = rewardContent();
  if (content == nullptr) return;
  for (size_t i = 0; i < content->childCount(); ++i) {
    rt::GameObject& slot = content->GetChild(i);
    const bool used = i < info.rewards.size();
    Show(&slot, used);
    if (!used) continue;
    const Tessera::RewardInfo& reward = info.rewards[i];
    if (rt::Image* image = slot.GetComponent<rt::Image>(); image != nullptr && reward.ContentImage) {
      image->sprite = reward.ContentImage;
    }
    if (rt::GameObject* count = slot.Find("Text")) {
      if (rt::Text* text = count->GetComponent<rt::Text>()) text->text = fmt::format("x{}", reward.rewardCount);
    }
  }
}

// Only the TODAY state touches the glow objects. Changing a tile to PAST or FUTURE leaves them
// where they are, until the next TODAY tile takes them over.
void LoginRewardItem::SetState(State state, rt::GameObject* effectGlow, rt::GameObject* glow) {
  state_ = state;
  Show(gameObject().Find("text"), state == State::FUTURE);
  Show(gameObject().Find("got"), state == State::PAST);
  Show(gameObject().Find("complete"), state == State::TODAY);
  Show(rewardContent(), state != State::FUTURE);
  if (state != State::TODAY) return;
  Attach(effectGlow, gameObject());
  Attach(glow, gameObject());
}
