// The level map: one long road of levels over scenery, from level 1 to the last, in a recycling list.
// Each show opens it on the player's current level, reveals the entries one after another, re-reads
// every lock and star, climbs the daily login streak and may open the daily reward or an offer.
// Around the road: back to the home screen, the coin store, the free-coins chooser, a button back to
// the current level, and the running timed offer with its countdown.
//
// Its children: "LevelRoot/Scroll View" (the list with its centring control), "Button-back",
// "Button-coins" (with "Text" and "Add"), "Button-offer", "Button-location", "Button-sale" (with
// "Text", the countdown), "mask", and "TestButtons" (shown only in the level debug mode).
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/object.h"
#include "runtime/time/routine.h"
#include "ui/framework/brui_page.h"

namespace rt {
class GameObject;
class ScrollRect;
class Text;
}  // namespace rt

namespace Bramble::UI {

class LoopScrollView;

class GameLevelPage final : public PageOf<GameLevelPage, BRUIPage> {
 public:
  GameLevelPage();

  // The load hook: the list gets one entry per level, the buttons are wired, the sale button hides.
  void Awake(rt::GameObject& view) override;
  // Centres the current level, reveals the entries, does the daily login bookkeeping, opens the daily
  // reward or an offer, and starts the sale countdown while a timed offer runs.
  void Active() override;
  // The coins text.
  void Refresh() override;
  void Hide() override;
  void OnMessage(const IMessage& message) override;
  // "level:N" is the node of level N, scrolled into view first; "level:N/Stars/star1/show" a child of it.
  rt::GameObject* PressTarget(std::string_view childPath) override;
  // The base answer, or the reveal is running.
  bool IsAnimating() const override;

  void OnBackClick();
  void OnCoinsClick();
  void OnOfferClick();
  void OnLocationClick();
  void OnHotSaleClick();
  // For a template binding; no button of the map calls it.
  void OnFreeClick();
  // The offer page may open by itself on entering the map, and none was opened by this show.
  bool canShowNewcomer() const;

  bool pageOnShow() const { return pageOnShow_; }
  bool tweening() const { return tweening_; }
  bool onFocus() const { return onFocus_; }
  bool hasBeenShowNewComer() const { return hasBeenShowNewComer_; }
  // Reveals started since the map was made, for telling one reveal from two.
  int32_t revealCount() const { return revealCount_; }
  LoopScrollView* loopView() const;

 private:
  static rt::Routine ShowGameLevel(rt::Ref<GameLevelPage> self);
  static rt::Routine StartTimeLimitHotSaleTime(rt::Ref<GameLevelPage> self, int64_t spanTicks);

  // Brings data entry `entry` to the middle of the viewport, as far as the list reaches.
  void CentreOn(int32_t entry);
  void StartReveal();
  // Shows a page of another library by class name; false, with a log line, when there is none.
  bool OpenOverMap(std::string_view pageName);
  void ShowSale(bool shown);

  rt::Ref<rt::GameObject> view_;
  rt::Ref<LoopScrollView> loopView_;
  rt::Ref<rt::ScrollRect> scrollRect_;
  rt::Ref<rt::GameObject> btnHotsale_;
  rt::Ref<rt::GameObject> coinsAdd_;
  rt::Ref<rt::GameObject> mask_;
  rt::Ref<rt::Text> coinsText_;
  rt::Ref<rt::Text> textHotsale_;
  rt::RoutineHandle reveal_;
  rt::RoutineHandle countdown_;
  bool pageOnShow_ = false;
  bool tweening_ = false;
  bool onFocus_ = true;
  bool hasBeenShowNewComer_ = false;
  int32_t revealCount_ = 0;
};

}  // namespace Bramble::UI
