// The level's scripted tutorial. Each step dims the board except for its view cells, lets the
// player touch only its input cells (whose pieces pulse) and shows the guide frame with the step's
// pictures. The engine ends the step when the move is made or play resumes (ResetGuide) and starts
// the next one on the following entry into PLAYING (CheckDoGuide), so a step lasts one move and the
// hints start only once the last step is over.
//
// The manager tells the screens through the hub: "GUIDE_STATE_CHANGED" (bool) when a step starts or
// ends, and "DO_GUIDE" (the step's LevelGuideData) to place the guide frame. It opens and closes the
// guide page through GuidePageHooks, which the screens install.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "levels/level_data.h"
#include "runtime/core/app.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"

namespace rt {
class GameObject;
}

namespace Tessera {

class Square;

// How the guide opens and closes its page, which the engine does not link against. One set per App;
// until the screens install them the page is left alone.
class GuidePageHooks : public rt::Service {
 public:
  static GuidePageHooks& Get() { return rt::App::Current().Get<GuidePageHooks>(); }

  std::function<void()> showPage;
  std::function<void()> closePage;
};

class LevelGuideManager : public rt::ComponentOf<LevelGuideManager> {
 public:
  // The scene object that dims the board; made by the manager when the scene has none.
  static constexpr std::string_view GUIDE_MASK = "GuideMask";
  // Added to the drawing order of the view cells so that they sit above the mask.
  static constexpr int32_t VIEW_ORDER = 60;
  // The mask's own drawing order: above everything on a board, below the raised view cells.
  static constexpr int32_t MASK_ORDER = 50;

  // The first manager made in this world and still alive, or null (nothing is made on first use).
  static LevelGuideManager* Instance();

  LevelGuideManager() = default;
  // A copy (of a template) starts without a tutorial and finds its own mask.
  LevelGuideManager(const LevelGuideManager& other) : ComponentOf(other) {}

  // A new tutorial, step 0 next, none showing (an empty list is no tutorial). A step still showing
  // from the previous board is closed first, so its page, mask and banner do not stay behind.
  void Init(std::vector<LevelGuideData> guiDataList);
  // Starts step `current`; false when there is no tutorial, a step shows already, or every step
  // has been shown.
  bool CheckDoGuide();
  // Ends the step that shows and moves `current` on; nothing when none shows.
  void ResetGuide();
  // The square of each point (x = row, y = col), in order; null where there is no cell.
  std::vector<Square*> GetSquares(const std::vector<Point>& points) const;

  bool guideing() const { return guideing_; }
  int32_t current() const { return current_; }
  const std::vector<LevelGuideData>& guideDataList() const { return guideDataList_; }
  // Null once the mask object is gone.
  rt::GameObject* guideMask() const { return guideMask_.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool HasStep() const;
  // Hides the page and the mask, frees every square of the board and tells the screens that no
  // step shows; `current` stays.
  void CloseStep();
  void SetMaskVisible(bool visible) const;
  // A full-screen dimming layer under the manager, for scenes without a "GuideMask".
  rt::GameObject& BuildMask();

  std::vector<LevelGuideData> guideDataList_;
  int32_t current_ = 0;
  bool guideing_ = false;
  rt::Ref<rt::GameObject> guideMask_;
};

}  // namespace Tessera
