// The HUD's view, its reset on every show, the slide-in and the messages it hears.
#include "ui/screens/game_play_page.h"

#include <string>

#include "app/noti_const.h"
#include "board/item.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/render/animation.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/goal_sprite.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GamePlayPage";
constexpr std::string_view kGoalSlots = "ScoreBoard/Collect/Collect";
constexpr std::string_view kStars = "ScoreBoard/Slider/SliderBar/Stars/star";
// The booster buttons, in PropType order from HAMMER.
constexpr std::array<std::string_view, 3> kBoosterButtons = {"Banner/hammer/Button-hammer", "Banner/cross/Button-cross",
                                                             "Banner/colorful/Button-colorful"};

// A child that is not found gives an empty reference. The code that uses these references tests
// them first, so an incomplete view loses that element and the rest still works.
template <typename T>
rt::Ref<T> Child(rt::GameObject& view, std::string_view path) {
  return rt::Ref<T>(FindChildComponent<T>(view, path, kPage));
}

rt::Ref<rt::GameObject> ChildObject(rt::GameObject& view, std::string_view path) {
  return rt::Ref<rt::GameObject>(FindChild(view, path, kPage));
}

void SetText(const rt::Ref<rt::Text>& label, int32_t value) {
  if (rt::Text* live = label.Get()) live->text = std::to_string(value);
}

}  // namespace

GamePlayPage::GamePlayPage() : PageOf(UIType::Normal, UIMode::HideOther, UICollider::None) {
  m_MessageList = {std::string(NotiConst::ITEM_DESTROY),
                   std::string(NotiConst::UPDATE_SCORE),
                   std::string(NotiConst::UPDATE_MOVES),
                   std::string(NotiConst::PROP_COUNT_CHANGE),
                   std::string(NotiConst::PROP_USING_STATE_CHANGE),
                   std::string(NotiConst::ON_BACK_PRESS),
                   std::string(NotiConst::GUIDE_STATE_CHANGED)};
}

// The children are found first, because wiring the buttons, noting the resting places and the
// reset all work through those references.
void GamePlayPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  FindChildren(view);
  WireButtons();
  rt::Prefabs::Load(COLLECT_TARGET);  // loaded once here; a missing template is reported now
  // Resting places, taken once: a later ad removal does not move the banner during this run.
  if (rt::RectTransform* board = scoreBoard.Get()) scoreOriginal = board->anchoredPosition();
  if (rt::RectTransform* bar = banner.Get()) {
    banner_has_ads_pos = bar->anchoredPosition();
    banner_no_ads_pos = {banner_has_ads_pos.x, BANNER_NO_ADS_Y};
  }
  // The banner's resting place depends on whether ads were removed by the time the view loads; the
  // two places share their x and differ in height.
  bannerOriginal = Tessera::InitScript::GetRemoveAds() ? banner_no_ads_pos : banner_has_ads_pos;
  ReSetPage();
}

void GamePlayPage::FindChildren(rt::GameObject& view) {
  scoreBoard = Child<rt::RectTransform>(view, "ScoreBoard");
  banner = Child<rt::RectTransform>(view, "Banner");
  LevelNum = Child<rt::Text>(view, "ScoreBoard/LevelNum");
  btn_pause = Child<rt::Button>(view, "Banner/Button-Pause");
  m_MoveText = Child<rt::Text>(view, "ScoreBoard/Move/MoveText");
  m_ScoreText = Child<rt::Text>(view, "ScoreBoard/Score/ScoreText");
  m_ScoreBar = Child<rt::Image>(view, "ScoreBoard/Slider/SliderBar/slider/FillArea");
  maskPanel = ChildObject(view, "MaskPanel");
  bannerMask = ChildObject(view, "Banner/BannerMask");
  boardMask = ChildObject(view, "ScoreBoard/BoardMask");

  for (size_t i = 0; i < boosters_.size(); ++i) {
    const std::string path(kBoosterButtons[i]);
    boosters_[i].button = Child<rt::Button>(view, path);
    if (rt::Button* button = boosters_[i].button.Get()) boosters_[i].home = button->gameObject().parent();
    boosters_[i].add = ChildObject(view, path + "/add");
    boosters_[i].num = Child<rt::Text>(view, path + "/num/Text");
  }

  if (rt::GameObject* collect = FindChild(view, kGoalSlots, kPage)) {
    // A wrong number of slots is logged but does not stop the page: the loop below keeps to the
    // smaller count, and slots without a child keep empty references.
    if (collect->childCount() != TARGET_SLOTS) {
      rt::Debug::LogErrorf("[UI] {}: \"{}\" has {} goal slots, not {}", kPage, kGoalSlots, collect->childCount(),
                           TARGET_SLOTS);
    }
    for (size_t i = 0; i < TARGET_SLOTS && i < collect->childCount(); ++i) {
      rt::GameObject& slot = collect->GetChild(i);
      // The parts are looked up by the slot's name and not by its position, so the slots need
      // different names; two alike would share one path.
      const std::string path = std::string(kGoalSlots) + "/" + slot.name();
      slots_[i].trans = Child<rt::RectTransform>(view, path);
      slots_[i].anim = Child<rt::Animation>(view, path);
      slots_[i].text = Child<rt::Text>(view, path + "/Text");
      slots_[i].right = ChildObject(view, path + "/Right");
      slots_[i].image = Child<rt::Image>(view, path + "/image");
      slots_[i].animImage = Child<rt::Image>(view, path + "/anim");
    }
  }

  for (size_t k = 0; k < STAR_COUNT; ++k) {
    // The stars are numbered from 1 in the view: index 0 is "star1".
    const std::string star = std::string(kStars) + std::to_string(k + 1);
    stars_[k].show = ChildObject(view, star + "/show");
    stars_[k].effect = ChildObject(view, star + "/effect_star");
    stars_[k].flying = Child<rt::RectTransform>(view, star + "/effectStar");
  }
}

// To be called once per view: listeners are added, not replaced, so a second call would make each
// press act twice. The booster indices follow the order of kBoosterButtons.
void GamePlayPage::WireButtons() {
  const auto wire = [](const rt::Ref<rt::Button>& button, auto handler) {
    if (rt::Button* live = button.Get()) live->onClick.AddListener(handler);
  };
  wire(btn_pause, [this] { OnPuaseClick(); });
  wire(boosters_[0].button, [this] { OnHammerClick(); });
  wire(boosters_[1].button, [this] { OnCrossClick(); });
  wire(boosters_[2].button, [this] { OnColorClick(); });
}

// The reset comes before the page is shown, so the HUD does not appear with the numbers of the
// game before.
void GamePlayPage::Active() {
  ReSetPage();
  BRUIPage::Active();
  SlideIn();
}

// Both parts jump to their start height, keeping their x, and move to the places noted in Awake.
// As the target is not read from the current position, a slide cut short by a new show cannot
// shift where they come to rest. The old tweens are killed first, or they would pull against the
// new ones.
void GamePlayPage::SlideIn() {
  slideScore_.Kill();
  slideBanner_.Kill();
  if (rt::RectTransform* board = scoreBoard.Get()) {
    board->SetAnchoredPosition({board->anchoredPosition().x, SCORE_BOARD_START_Y});
    slideScore_ = rt::Tweens::AnchoredMove(*board, scoreOriginal, SLIDE_IN_TIME);
  }
  if (rt::RectTransform* bar = banner.Get()) {
    bar->SetAnchoredPosition({bar->anchoredPosition().x, BANNER_START_Y});
    slideBanner_ = rt::Tweens::AnchoredMove(*bar, bannerOriginal, SLIDE_IN_TIME);
  }
}

void GamePlayPage::ReSetPage() {
  ResetProp();
  // A bar tween still running would go on filling the bar after it has been set to 0.
  scoreBarTween_.Kill();
  if (rt::Image* bar = m_ScoreBar.Get()) bar->SetFillAmount(0);
  SetText(m_ScoreText, 0);
  SetObjectActive(boardMask, false);
  SetObjectActive(bannerMask, false);

  // Stands in when the engine has no level, so the reset can run at any time. It is static so that
  // the reference taken below stays valid.
  static const Tessera::LevelData kNoLevel;
  const Tessera::LevelData* playing = EngineLink::CurrentLevelData();
  const Tessera::LevelData& level = playing != nullptr ? *playing : kNoLevel;
  SetText(LevelNum, level.level);
  SetText(m_MoveText, level.moves);
  ResetStars();
  ResetGoals(level);
  SetUsingProp(Tessera::PropType::NONE);
}

void GamePlayPage::ResetStars() {
  for (size_t k = 0; k < STAR_COUNT; ++k) {
    Star& star = stars_[k];
    // The flight is stopped before its star is hidden, so it does not carry on into the new game.
    star.flight.Kill();
    SetObjectActive(star.show, false);
    SetObjectActive(star.effect, false);
    if (rt::RectTransform* flying = star.flying.Get()) flying->gameObject().SetActive(false);
    starsDone_[k] = false;
  }
}

void GamePlayPage::ResetGoals(const Tessera::LevelData& level) {
  // Pieces still flying belong to the game before: they go, and none of them counts any more.
  ++game_;
  for (const rt::Ref<rt::GameObject>& piece : flyingPieces_) {
    // Pieces that were destroyed meanwhile give null and are skipped, as are those switched off.
    if (rt::GameObject* live = piece.Get(); live != nullptr && live->activeSelf()) rt::Destroy(live);
  }
  flyingPieces_.clear();
  MakeCollectPiecesAhead();

  const std::vector<Tessera::CollectData>& goals = level.targetList;
  // With two goals, slots 0 and 1 get their sprite and count, while the others are hidden with a
  // target of 0. Goals beyond TARGET_SLOTS have no slot and are not shown. Text and right are
  // reset in used and unused slots alike, so nothing of the last game's state remains.
  for (size_t i = 0; i < TARGET_SLOTS; ++i) {
    GoalSlot& slot = slots_[i];
    const bool used = i < goals.size();
    if (used) {
      const rt::SpritePtr sprite = GoalSprite(goals[i]);
      if (rt::Image* image = slot.image.Get()) image->sprite = sprite;
      if (rt::Image* image = slot.animImage.Get()) image->sprite = sprite;
      SetText(slot.text, goals[i].count);
    }
    targetCount_[i] = used ? goals[i].count : 0;
    if (rt::RectTransform* trans = slot.trans.Get()) trans->gameObject().SetActive(used);
    if (rt::Text* text = slot.text.Get()) text->gameObject().SetActive(true);
    SetObjectActive(slot.right, false);
  }
}

void GamePlayPage::OnMessage(const IMessage& message) {
  const std::string& name = message.Name();
  if (name == NotiConst::ITEM_DESTROY) {
    // Two checks are needed: the body may not be an item pointer at all, or it may be one that is
    // null.
    if (const auto* item = message.BodyAs<Tessera::Item*>(); item != nullptr && *item != nullptr) {
      OnItemDestroy(**item);
    }
  } else if (name == NotiConst::UPDATE_SCORE) {
    OnUpdateScore();
  } else if (name == NotiConst::UPDATE_MOVES) {
    // The count comes from the engine and not from the message, so the label shows what is left at
    // the time of handling.
    OnUpdateMoves(EngineLink::RemainingMoves());
  } else if (name == NotiConst::PROP_COUNT_CHANGE) {
    ResetProp();
  } else if (name == NotiConst::PROP_USING_STATE_CHANGE) {
    if (const auto* type = message.BodyAs<Tessera::PropType>()) SetUsingProp(*type);
  } else if (name == NotiConst::GUIDE_STATE_CHANGED) {
    if (const bool* guiding = message.BodyAs<bool>()) OnGuideStateChanged(*guiding);
  } else if (name == NotiConst::ON_BACK_PRESS) {
    OnBackPress();
  }
}

void GamePlayPage::OnUpdateMoves(int32_t movesLeft) {
  SetText(m_MoveText, movesLeft);
  rt::Text* text = m_MoveText.Get();
  if (text == nullptr) return;
  // Moves can change faster than the bounce ends. The old one is stopped and the scale put back to
  // 1, so each bounce runs from 1 to 1.2 and back and the label does not stay enlarged.
  movesBounce_.Kill();
  rt::Transform& bounce = text->transform();
  bounce.SetLocalScale({1, 1, 1});
  movesBounce_ = rt::Tweens::NewSequence();
  movesBounce_.Append(rt::Tweens::Scale(bounce, 1.2f, MOVES_BOUNCE_TIME))
      .Append(rt::Tweens::Scale(bounce, 1.0f, MOVES_BOUNCE_TIME));
  // Links the bounce to the label's object, so that it does not outlive the transform it scales.
  movesBounce_.SetLink(text->gameObject());
}

void GamePlayPage::OnGuideStateChanged(bool guiding) {
  SetObjectActive(bannerMask, guiding);
  SetObjectActive(boardMask, guiding);
  // Later siblings are drawn on top, so as the last child the mask covers the banner's buttons.
  if (rt::GameObject* mask = bannerMask.Get()) mask->SetAsLastSibling();
}

void GamePlayPage::OnBackPress() {
  const rt::GameObject* view = gameObject();
  // While the game is already paused the HUD leaves the back key alone, so a second press does not
  // ask for another pause.
  if (view == nullptr || !view->activeInHierarchy() || EngineLink::IsPause()) return;
  OnPuaseClick();
}

}  // namespace Bramble::UI
