// Praise words over the board: combo words after a good cascade, and the two words that hold the
// game while they show (no moves left, bonus time).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_name.h"
#include "effects_fixture.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"

namespace effects_test {
namespace {

using Tessera::EffectName;
using Tessera::GameState;

class PraiseWordTest : public EffectsTest {};

TEST_F(PraiseWordTest, EachWordPopsUnderTheWordLayerSetsTheStateItMustAndCallsBackWhenGone) {
  struct Case {
    std::string_view name;
    // For combo words this is counted from zero while the word's name counts from one, so 3 shows
    // combo_word4.
    int type;
    std::string word;
    // The states expected from the hook. Combo words leave the list empty because they do not
    // touch the game's state.
    std::vector<GameState> states;
  };
  const std::vector<Case> cases = {
      {EffectName::COMBO_WROD, 0, "combo_word1", {}},
      {EffectName::COMBO_WROD, 3, "combo_word4", {}},
      {EffectName::NO_MATCHES, 0, "No_more_matching", {GameState::NONE}},
      {EffectName::MOVE_BONUS, 0, "move_bonus", {GameState::NONE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The cases share one fixture, so states recorded by the previous word have to be dropped
    // first.
    states.clear();
    int calls = 0;
    effects->PopPraiseWord(c.name, c.type, [&] { ++calls; });
    EXPECT_EQ(states, c.states);
    ASSERT_EQ(wordRoot->childCount(), 1u);
    rt::GameObject& word = wordRoot->GetChild(0);
    EXPECT_EQ(word.name(), c.word);
    // The word starts at scale zero, so nothing shows before its first step of growth.
    EXPECT_EQ(word.transform().localScale(), (rt::Vec3{0, 0, 0}));
    EXPECT_EQ(word.GetComponent<rt::RectTransform>()->anchoredPosition(), (rt::Vec2{0, 100}));
    // The plain reference dangles once the word is destroyed; the Ref can still be asked.
    const rt::Ref<rt::GameObject> shown = &word;

    run.Advance(0.32f);
    EXPECT_NEAR(word.transform().localScale().x, 1.0f, 1e-4);  // grown, then held
    run.Advance(0.75f);                                        // 1.07 s: shrinking and fading
    EXPECT_EQ(calls, 0);
    EXPECT_LT(word.GetComponent<rt::Image>()->color.a, 0.5f);
    // The two checks set the end between 1.07 s and 1.12 s after the pop.
    run.Advance(0.05f);  // 1.12 s
    EXPECT_EQ(calls, 1);
    // The object goes by the frame after its callback. The word layer must also be empty again,
    // because the next case expects exactly one child.
    run.StepFrames(1);
    EXPECT_FALSE(shown.IsValid());
  }
}

// BOMB is not a praise word, and 4 and -1 lie just outside the combo types 0 to 3. Here the
// callback is dropped and not run at once, so a caller must not wait for it.
TEST_F(PraiseWordTest, OtherNamesAndCombosOutOfRangeDoNothing) {
  bool called = false;
  effects->PopPraiseWord(EffectName::BOMB, 0, [&] { called = true; });
  effects->PopPraiseWord(EffectName::COMBO_WROD, 4, [&] { called = true; });
  effects->PopPraiseWord(EffectName::COMBO_WROD, -1, [&] { called = true; });
  // Longer than the 1.12 s in which a word comes and goes, so a late callback would be noticed.
  run.Advance(1.5f);
  EXPECT_FALSE(called);
  EXPECT_EQ(wordRoot->childCount(), 0u);
  EXPECT_TRUE(states.empty());
}

}  // namespace
}  // namespace effects_test
