// The in-game HUD, shown over the board while a level is played: level number, moves left, the score
// with its three-star bar, up to four collect goals with their counts, the three booster buttons and
// the pause button, and the dim masks of an armed booster and of tutorial steps.
//
// It is where the running game's goal counters are counted down: every "ItemDestroy" of a goal piece
// takes one off the game's counter at once (the win check reads it), and the piece then flies from
// the board into its goal slot, where the count shown drops when it lands. One instance serves every
// level: the page is reset on every show.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "levels/game_enums.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/tween/sequence.h"
#include "runtime/tween/tween.h"
#include "ui/framework/brui_page.h"

namespace rt {
class Animation;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace rt

namespace Tessera {
class Item;
struct LevelData;
}  // namespace Tessera

namespace Bramble::UI {

class GamePlayPage final : public PageOf<GamePlayPage> {
 public:
  static constexpr float Max_Value = 1;  // the score bar when full
  static constexpr size_t TARGET_SLOTS = 4;
  static constexpr size_t STAR_COUNT = 3;
  static constexpr std::string_view COLLECT_TARGET = "Prefabs/CollectTarget";
  static constexpr std::string_view SOUND_STAR_SHOW = "Sounds/sound_starshow";
  static constexpr std::string_view SOUND_TARGET_COLLECT = "Sounds/sound_target_collect";
  // Seconds.
  static constexpr float SLIDE_IN_TIME = 0.7f;
  static constexpr float SCORE_BAR_TIME = 0.5f;
  static constexpr float MOVES_BOUNCE_TIME = 0.25f;  // each way
  static constexpr float FLIGHT_TIME = 0.75f;
  // Canvas units: where the score board and the banner start their slide, and the banner's resting
  // height when there is no ad banner below it.
  static constexpr float SCORE_BOARD_START_Y = 150;
  static constexpr float BANNER_START_Y = 70;
  static constexpr float BANNER_NO_ADS_Y = 12;
  static constexpr rt::Vec2 COLLECT_PIECE_SIZE{58, 58};
  // Goal pieces made ahead, hidden, when a game begins: the biggest clears launch about this many in
  // one frame.
  static constexpr size_t READY_COLLECT_PIECES = 24;

  GamePlayPage();

  // The load hook: registers the messages, finds the children, wires the buttons, records the resting
  // positions and resets the page.
  void Awake(rt::GameObject& view) override;
  // ReSetPage, then the base Active, then the slide-in.
  void Active() override;
  void OnMessage(const IMessage& message) override;

  // Everything back to the start of the current level: counts, goals, stars, bar, masks, boosters.
  void ReSetPage();
  // Each booster button shows its count, or the buy-more badge when none is left.
  void ResetProp();
  // Shows the dim mask while a booster is armed and lifts that booster's button above it.
  void SetUsingProp(Tessera::PropType type);
  // Starts the flight of star i (0–2) into the bar, once per game.
  void CheckStarEffect(int32_t i);

  void OnPuaseClick();
  void OnHammerClick();
  void OnCrossClick();
  void OnColorClick();

  // A booster is armed (the last "PROP_USING_STATE_CHANGE").
  bool usingProp() const { return usingProp_; }
  // Some collected piece is still on its way to its goal slot.
  bool GoalPiecesFlying() const;
  // The count slot i shows; it drops as goal pieces land.
  int32_t targetCount(size_t slot) const { return slot < TARGET_SLOTS ? targetCount_[slot] : 0; }

 private:
  struct GoalSlot {
    rt::Ref<rt::RectTransform> trans;
    rt::Ref<rt::Animation> anim;
    rt::Ref<rt::Text> text;
    rt::Ref<rt::GameObject> right;  // the tick
    rt::Ref<rt::Image> image;
    rt::Ref<rt::Image> animImage;
  };
  struct Star {
    rt::Ref<rt::GameObject> show;          // lit
    rt::Ref<rt::GameObject> effect;        // glow
    rt::Ref<rt::RectTransform> flying;     // flies into place
    rt::Sequence flight;
  };
  struct Booster {
    rt::Ref<rt::Button> button;
    rt::Ref<rt::GameObject> home;  // its place in the banner, where it goes back when disarmed
    rt::Ref<rt::GameObject> add;
    rt::Ref<rt::Text> num;
  };

  void FindChildren(rt::GameObject& view);
  void WireButtons();
  void SlideIn();
  void ResetGoals(const Tessera::LevelData& level);
  void ResetStars();
  void OnPropClick(Tessera::PropType type);
  Booster* BoosterOf(Tessera::PropType type);

  void OnUpdateScore();
  void OnUpdateMoves(int32_t movesLeft);
  void OnGuideStateChanged(bool guiding);
  void OnBackPress();
  void LightStar(size_t i);

  void OnItemDestroy(const Tessera::Item& item);
  void LaunchCollectPiece(size_t slot, const Tessera::Item& item);
  // A landed piece (hidden since) moved under the slot, or a new one; null without the template.
  rt::GameObject* TakeCollectPiece(rt::GameObject& slot);
  void LandCollectPiece(rt::GameObject& piece);
  void MakeCollectPiecesAhead();
  void OnCollectArrived(size_t slot, uint64_t game);
  void MarkGoalDone(size_t slot);

  std::array<GoalSlot, TARGET_SLOTS> slots_;
  std::array<int32_t, TARGET_SLOTS> targetCount_{};
  std::array<Star, STAR_COUNT> stars_;
  std::array<bool, STAR_COUNT> starsDone_{};
  std::array<Booster, 3> boosters_;  // HAMMER, CROSS, COLORFUL
  bool usingProp_ = false;

  rt::Ref<rt::Button> btn_pause;
  rt::Ref<rt::Text> m_MoveText;
  rt::Ref<rt::Text> m_ScoreText;
  rt::Ref<rt::Text> LevelNum;
  rt::Ref<rt::Image> m_ScoreBar;
  rt::Ref<rt::GameObject> maskPanel;
  rt::Ref<rt::GameObject> bannerMask;
  rt::Ref<rt::GameObject> boardMask;
  rt::Ref<rt::RectTransform> scoreBoard;
  rt::Ref<rt::RectTransform> banner;
  rt::Vec2 scoreOriginal{};
  rt::Vec2 bannerOriginal{};
  rt::Vec2 banner_has_ads_pos{};
  rt::Vec2 banner_no_ads_pos{};

  rt::Tween scoreBarTween_;
  rt::Sequence movesBounce_;
  rt::Tween slideScore_;
  rt::Tween slideBanner_;
  // Counts the resets: a piece still flying from an earlier game lands without counting.
  uint64_t game_ = 0;
  std::vector<rt::Ref<rt::GameObject>> flyingPieces_;
  std::vector<rt::Ref<rt::GameObject>> landedPieces_;  // hidden, for the next flights
};

}  // namespace Bramble::UI
