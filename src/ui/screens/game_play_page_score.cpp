// The HUD's score: the text, the three-star bar and the stars that fly into it.
#include <algorithm>
#include <string>

#include "levels/level_data.h"
#include "runtime/core/game_object.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/page_sound.h"

namespace Bramble::UI {

namespace {

// s / threshold; a threshold of 0 or less is reached by any score.
float Ratio(int32_t score, int32_t threshold) {
  // Both sides are cast before dividing, because whole-number division would give 0 for every
  // score below the threshold.
  return threshold > 0 ? static_cast<float>(score) / static_cast<float>(threshold) : 1.0f;
}

// Where the bar stands for a score: a third per star reached, in pieces that need not meet at the
// thresholds (at star1 it drops from 1/3 to 2/3 × star1 / star2).
float ScoreBarFill(int32_t score, const Tessera::LevelData& level) {
  // With thresholds 1000, 2000 and 4000, a score of 500 gives 1/6, 1500 gives 1/2 and 3000 gives
  // 3/4.
  float fill = 0;
  if (score < level.star1) {
    fill = Ratio(score, level.star1) / 3.0f;
  } else if (score < level.star2) {
    fill = 2.0f / 3.0f * Ratio(score, level.star2);
  } else {
    fill = Ratio(score, level.star3);
  }
  // A score past star3 gives a ratio above 1, and the clamp holds the bar at full.
  return std::clamp(fill * GamePlayPage::Max_Value, 0.0f, GamePlayPage::Max_Value);
}

}  // namespace

void GamePlayPage::OnUpdateScore() {
  const Tessera::LevelData* playing = EngineLink::CurrentLevelData();
  if (playing == nullptr) return;
  const int32_t score = EngineLink::TotalScore();
  const Tessera::LevelData& level = *playing;
  if (rt::Text* text = m_ScoreText.Get()) text->text = std::to_string(score);

  if (rt::Image* bar = m_ScoreBar.Get()) {
    // The running tween is stopped first, or two would set the same fill. The new one sets out
    // from the fill now shown, so quick score changes run on without a jump back.
    scoreBarTween_.Kill();
    const rt::Ref<rt::Image> fill(bar);
    scoreBarTween_ = rt::Tweens::To([fill] { return fill.Get() != nullptr ? fill->fillAmount() : 0.0f; },
                                    [fill](float value) {
                                      if (rt::Image* live = fill.Get()) live->SetFillAmount(value);
                                    },
                                    ScoreBarFill(score, level), SCORE_BAR_TIME);
    scoreBarTween_.SetLink(bar->gameObject());
  }

  // Every threshold is tested on each update, so one big clear can send off several stars at once:
  // from 0 to 2500 with thresholds 1000, 2000 and 4000 launches two. CheckStarEffect ignores those
  // already done.
  const std::array<int32_t, STAR_COUNT> thresholds = {level.star1, level.star2, level.star3};
  for (size_t k = 0; k < STAR_COUNT; ++k) {
    if (score >= thresholds[k]) CheckStarEffect(static_cast<int32_t>(k));
  }
}

void GamePlayPage::CheckStarEffect(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= STAR_COUNT) return;
  const auto k = static_cast<size_t>(i);
  if (starsDone_[k]) return;
  // Marked before the flight starts, so score updates arriving during the flight can't start it
  // again.
  starsDone_[k] = true;
  Star& star = stars_[k];
  rt::RectTransform* flying = star.flying.Get();
  if (flying == nullptr) return;

  rt::Transform& transform = flying->transform();
  flying->gameObject().SetActive(true);
  transform.SetLocalScale({0, 0, 0});
  // The start points are spread to the left: x is 0, -75 and -150 for stars 0, 1 and 2, all at y
  // -300.
  flying->SetAnchoredPosition({static_cast<float>(i) * -75.0f, -300.0f});
  star.flight = rt::Tweens::NewSequence();
  // The star grows for 0.6 s, then moves and shrinks together for 0.45 s, so it is lit 1.05 s
  // after the threshold was reached.
  star.flight.Append(rt::Tweens::Scale(transform, 0.9f, 0.6f))
      .Append(rt::Tweens::AnchoredMove(*flying, {0, 0}, 0.45f))
      .Join(rt::Tweens::Scale(transform, rt::Vec3{0.4f, 0.4f, 0}, 0.45f));
  star.flight.OnComplete([this, k] { LightStar(k); });
  star.flight.SetLink(flying->gameObject());
}

// Swaps the flying star for the fixed one in the bar, in a single step so that no gap shows
// between them.
void GamePlayPage::LightStar(size_t i) {
  Star& star = stars_[i];
  if (rt::GameObject* show = star.show.Get()) show->SetActive(true);
  if (rt::GameObject* effect = star.effect.Get()) effect->SetActive(true);
  if (rt::RectTransform* flying = star.flying.Get()) flying->gameObject().SetActive(false);
  PlayPageSound(SOUND_STAR_SHOW, 1);
}

}  // namespace Bramble::UI
