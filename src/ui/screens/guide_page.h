// The guide frame of a tutorial step: a picture and a text picture, placed where the step says.
// The level guide shows the page, then sends "DO_GUIDE" with the step; it closes the page when the
// step ends. Closing fades the page out before it hides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"

namespace rt {
class GameObject;
class Image;
class RectTransform;
}  // namespace rt

namespace Tessera {
struct LevelGuideData;
}

namespace Bramble::UI {

class GuidePage final : public PageOf<GuidePage, GamePage> {
 public:
  // The step's pictures are "Textures/" + its imageUrl and textUrl.
  static constexpr std::string_view TEXTURE_PREFIX = "Textures/";

  GuidePage();

  // Lets the level guide of the current App open and close this page.
  static void InstallGuideHooks();

  void Awake(rt::GameObject& view) override;
  // A fade still running from the step before is cut short: the new step shows at once, opaque.
  void Active() override;
  // Fades the view out, then hides it; a show in the meantime keeps it up.
  void Hide() override;
  void OnMessage(const IMessage& message) override;

 private:
  // Places the frame at the step's page point and shows its two pictures at their own size.
  void DoGuide(const Tessera::LevelGuideData& step);
  // The picture "Textures/" + url at its native size; the image is hidden when there is none.
  static void ShowPicture(rt::Image* image, const std::string& url);

  rt::Ref<rt::GameObject> view_;
  rt::Ref<rt::RectTransform> frame_;
  rt::Ref<rt::Image> content_;
  rt::Ref<rt::Image> text_;
  uint64_t shows_ = 0;  // counts shows, so that a fade begun before the latest one does not hide it
};

}  // namespace Bramble::UI
