/*
 * Shows one tutorial step's pictures and fades out when closed. A DO_GUIDE message carries the
 * step to DoGuide, which places the frame and fills both images. Active and Hide share the counter
 * shows_, which ties each fade to the show it was started for.
 */
#include "ui/screens/guide_page.h"

#include "app/noti_const.h"
#include "levels/level_data.h"
#include "runtime/core/game_object.h"
#include "runtime/render/sprite.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GuidePage";

}  // namespace

GuidePage::GuidePage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::DO_GUIDE)};
}

void GuidePage::InstallGuideHooks() {
  EngineLink::InstallGuidePage([] { ShowPage<GuidePage>(); }, [] { ClosePage<GuidePage>(); });
}

void GuidePage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  frame_ = FindChildComponent<rt::RectTransform>(view, "Frame", kPage);
  content_ = FindChildComponent<rt::Image>(view, "Frame/Content", kPage);
  text_ = FindChildComponent<rt::Image>(view, "Frame/Text", kPage);
}

void GuidePage::Active() {
  // Counted before the old fade is killed, so a callback left from an earlier Hide finds a
  // different number.
  ++shows_;
  if (rt::GameObject* view = view_.Get()) {
    if (auto* group = view->GetComponent<rt::CanvasGroup>()) {
      // A fade still running would go on lowering the alpha after it is set to 1.
      rt::Tweens::Kill(*group);
      group->alpha = 1;
    }
  }
  GamePage::Active();
}

void GuidePage::Hide() {
  rt::GameObject* view = view_.Get();
  // With no view there is nothing to fade, so the page hides at once.
  if (view == nullptr) {
    GamePage::Hide();
    return;
  }
  const rt::Ref<GuidePage> self(this);
  // The callback may run after the page is gone or shown again, hence the reference and the
  // captured count. A Hide during show 3 captures 3; if Active has since made it 4, the page stays
  // up.
  onHide(*view, [self, show = shows_] {
    GuidePage* page = self.Get();
    if (page != nullptr && page->shows_ == show) page->GamePage::Hide();
  });
}

void GuidePage::OnMessage(const IMessage& message) {
  if (message.Name() != NotiConst::DO_GUIDE) return;
  if (const auto* step = message.BodyAs<Tessera::LevelGuideData>()) DoGuide(*step);
}

void GuidePage::DoGuide(const Tessera::LevelGuideData& step) {
  if (rt::RectTransform* frame = frame_.Get()) {
    frame->SetAnchoredPosition({static_cast<float>(step.pagePoint.x), static_cast<float>(step.pagePoint.y)});
  }
  ShowPicture(content_.Get(), step.imageUrl);
  ShowPicture(text_.Get(), step.textUrl);
}

void GuidePage::ShowPicture(rt::Image* image, const std::string& url) {
  if (image == nullptr) return;
  // An empty name asks for no picture; a missing one is logged by the loader.
  image->sprite = url.empty() ? nullptr : rt::Sprite::Load(std::string(TEXTURE_PREFIX) + url);
  image->gameObject().SetActive(image->sprite != nullptr);
  image->SetNativeSize();
}

}  // namespace Bramble::UI
