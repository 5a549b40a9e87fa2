/*
 * Checks how a request to play an effect becomes a pool name, a copy placed in the scene and, once
 * the effect ends, an idle copy again. The tests drive the fixture's effect manager and read the
 * result from the pool registry: a copy in use lowers the idle count, a finished one raises it,
 * and the running count covers the effects still being watched. Time moves only when a test steps
 * or advances the run, so a state checked right after a play call is the state before any frame.
 * The last test plays the shipped effects together and waits for the running count to reach zero.
 */
#include "effects/effect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect_name.h"
#include "effects_fixture.h"
#include "levels/base_item_data.h"
#include "levels/data.h"
#include "levels/item_id.h"
#include "runtime/core/scene.h"
#include "runtime/core/transform.h"

namespace effects_test {
namespace {

using Tessera::BaseItemData;
using Tessera::EffectManager;
using Tessera::EffectName;
using Tessera::ITEM_ID;

// Takes the burst prefix from the item's catalogue entry, as CrashEffectPool needs it passed in.
// An id without an entry gives an empty name here and never reaches CrashEffectPool.
std::string CrashPool(const BaseItemData& data) {
  auto found = Tessera::Data::ItemInfos().find(data.id);
  return found == Tessera::Data::ItemInfos().end()
             ? ""
             : EffectManager::CrashEffectPool(data, found->second.CrashEffect);
}

class EffectManagerTest : public EffectsTest {};

// Pieces add their colour to the prefix, so colour 3 gives effect_piece_3. Stone and ice add their
// hit points plus one, because the count is already lowered when the burst plays: a stone with 2
// left shows effect_stone_3.
TEST_F(EffectManagerTest, ItemBurstsAreChosenByColourFixedSuffixOrHitPoints) {
  struct Case {
    BaseItemData data;
    std::string pool;
  };
  const std::vector<Case> cases = {
      {{ITEM_ID::MATCH_ITEM, 0, 1}, "effect_piece_0"},
      {{ITEM_ID::BUBBLE_ITEM, 3, 1}, "effect_piece_3"},
      {{ITEM_ID::ADD_5_MOVES_ITEM, 4, 1}, "effect_piece_4"},
      {{ITEM_ID::REMAIN_ITEM, 5, 7}, "effect_piece_5"},  // colour, not its turns
      {{ITEM_ID::LOCK, 0, 0}, "effect_lock_1"},
      {{ITEM_ID::OIL, 0, 2}, "effect_oil_1"},           // oil ignores its layers
      {{ITEM_ID::FIVE_STONE, 0, 2}, "effect_stone_3"},  // the layer just broken
      {{ITEM_ID::ICE, 0, 0}, "effect_ice_1"},
      {{ITEM_ID::VIRUS, 0, 0}, "effect_virus_1"},
      {{ITEM_ID::COLORFUL_ITEM, 0, 1}, ""},  // its lightning is the effect
      {{ITEM_ID::ROW_ITEM, 0, 1}, ""},       // the sweep shows instead
      {{ITEM_ID{99}, 0, 1}, ""},             // not in the catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Tessera::ToInt(c.data.id));
    EXPECT_EQ(CrashPool(c.data), c.pool);
    // A well-formed name is not enough: a pool must be registered under it, or there would be
    // nothing to play.
    if (!c.pool.empty()) {
      EXPECT_TRUE(pools->HasPool(c.pool));
    }
  }
  // One more than the largest 32-bit hit points does not fit in 32 bits, so the suffix has to be
  // added up in a wider type. The prefix is given directly, without the catalogue.
  EXPECT_EQ(EffectManager::CrashEffectPool({ITEM_ID::FIVE_STONE, 0, 2147483647}, "effect_stone_"),
            "effect_stone_2147483648");
}

TEST_F(EffectManagerTest, EveryPooledEffectAndItemBurstHasItsPool) {
  for (const Tessera::PooledEffect& effect : Tessera::POOLED_EFFECTS)
    EXPECT_TRUE(pools->HasPool(effect.name)) << effect.name;
  // The highest numbers the items here reach: colour 5, a stone with 4 hit points left and ice
  // with 1 left.
  for (const char* burst : {"effect_piece_5", "effect_stone_5", "effect_ice_2"})
    EXPECT_TRUE(pools->HasPool(burst)) << burst;
  EXPECT_EQ(log().Count(rt::LogLevel::Error), 0u);
}

// Copying a burst is most of a board-wide clear's frame: a level start has the pools filled ahead of
// it, a few copies a frame, so that the clear only takes what is there.
TEST_F(EffectManagerTest, WarmingUpFillsThePoolsAFewCopiesAFrameBeforeTheyAreNeeded) {
  run.StepFrames(3);
  EXPECT_EQ(pools->IdleCount("effect_piece_0"), 0u) << "nothing fills until a game asks";
  effects->WarmUp();
  // Idle copies of all six colours after the previous frame. The difference to the new sum is what
  // one frame added.
  size_t before = 0;
  // The exact growth in each of these frames also fixes the order: copies spent on another pool
  // this early would leave the piece total short.
  for (int frame = 0; frame < 4; ++frame) {
    run.StepFrames(1);
    size_t idle = 0;
    for (int colour = 0; colour <= 5; ++colour) idle += pools->IdleCount("effect_piece_" + std::to_string(colour));
    EXPECT_EQ(idle - before, static_cast<size_t>(EffectManager::WARM_COPIES_PER_FRAME)) << frame;
    before = idle;
  }
  run.Advance(10);
  for (int colour = 0; colour <= 5; ++colour) {
    const std::string pool = "effect_piece_" + std::to_string(colour);
    if (pools->HasPool(pool)) {
      EXPECT_EQ(pools->IdleCount(pool), size_t{EffectManager::WARM_BURSTS}) << pool;
    }
  }
  EXPECT_EQ(pools->IdleCount(EffectName::STRIPE), size_t{EffectManager::WARM_BURSTS});
  EXPECT_EQ(pools->IdleCount(EffectName::BOMB), size_t{EffectManager::WARM_BOMB_BLASTS}) << "a chain's worth";
  EXPECT_EQ(pools->IdleCount(EffectName::SAME_02), 0u) << "effects that come a few at a time are not filled";
  // One idle copy fewer shows that the burst came out of the filled pool; a newly made copy would
  // have left the count as it was.
  effects->PlayParticle(BaseItemData{ITEM_ID::MATCH_ITEM, 0, 0}, {1, 2, 0});
  EXPECT_EQ(pools->IdleCount("effect_piece_0"), size_t{EffectManager::WARM_BURSTS} - 1);
  EXPECT_EQ(log().Count(rt::LogLevel::Error), 0u);
}

TEST_F(EffectManagerTest, ABurstIsReturnedToItsPoolOnceItsParticlesEndAndItsCallbackRunsFirst) {
  int calls = 0;
  // A value the pool cannot have here, so that the 0 expected later can only have been written by
  // the callback.
  size_t idleWhenCalled = 99;
  effects->PlayParticle(BaseItemData{ITEM_ID::MATCH_ITEM, 0, 0}, {1, 2, 0}, [&] {
    ++calls;
    idleWhenCalled = pools->IdleCount("effect_piece_0");
    // A callback may start the next effect while finished ones are being put away.
    effects->PlayParticle(EffectName::BOMB, {0, 0, 0});
  });
  // A copy keeps the pool's name and stays under the shared root while it plays, which is how the
  // test finds it.
  rt::GameObject* copy = run.scene().Find("GameManager/ObjectPool/effect_piece_0");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (rt::Vec3{1, 2, 0}));
  EXPECT_EQ(effects->RunningCount(), 1u);

  run.StepFrames(6);
  EXPECT_EQ(calls, 0);  // still bursting
  ASSERT_TRUE(run.AdvanceUntil([&] { return calls > 0; }, 2.0f));
  EXPECT_EQ(calls, 1);
  // No idle copy yet when the callback ran: the burst was put away after it, not before.
  EXPECT_EQ(idleWhenCalled, 0u);
  EXPECT_EQ(pools->IdleCount("effect_piece_0"), 1u);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(effects->RunningCount(), 1u);  // the bomb the callback started
}

TEST_F(EffectManagerTest, TheColourfulPieceHasNoBurst) {
  effects->PlayParticle(BaseItemData{ITEM_ID::COLORFUL_ITEM, -1, 1}, {0, 0, 0});
  EXPECT_EQ(effects->RunningCount(), 0u);
  EXPECT_EQ(log().Count(rt::LogLevel::Error), 0u);
}

// The second play gives no angle and must set the rotation back to 0, since the reused copy still
// carries the 90 degrees of the first.
TEST_F(EffectManagerTest, AnAnimatedEffectIsTurnedPlacedAndReleasedWhenItsAnimationEnds) {
  bool done = false;
  effects->PlayAnimation(EffectName::STRIPE, {0.5f, -1, 0}, 90, [&] { done = true; });
  rt::GameObject* sweep = run.scene().Find("GameManager/ObjectPool/effect_hengshuxiao_1");
  ASSERT_NE(sweep, nullptr);
  EXPECT_NEAR(sweep->transform().rotation(), 90, 1e-4);
  EXPECT_EQ(sweep->transform().position(), (rt::Vec3{0.5f, -1, 0}));

  ASSERT_TRUE(run.AdvanceUntil([&] { return done; }, 2.0f));
  EXPECT_EQ(pools->IdleCount(EffectName::STRIPE), 1u);

  effects->PlayAnimation(EffectName::STRIPE, {0, 0, 0});
  EXPECT_EQ(run.scene().Find("GameManager/ObjectPool/effect_hengshuxiao_1"), sweep);  // reused
  EXPECT_NEAR(sweep->transform().rotation(), 0, 1e-4);
}

// The copy becomes a child of the piece and takes its place. As it is not counted as running,
// nothing returns it to the pool when it ends; it lives until the piece is destroyed.
TEST_F(EffectManagerTest, AnAttachedEffectFollowsItsParentAndIsNotWatched) {
  rt::GameObject& piece = run.scene().CreateObject("piece");
  piece.transform().SetPosition({2, 3, 0});
  effects->AddParticelAtTrans(EffectName::SYNTHETISE, piece.transform());
  rt::GameObject* glow = piece.Find("effect_synthetise");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->transform().position(), (rt::Vec3{2, 3, 0}));
  EXPECT_EQ(effects->RunningCount(), 0u);

  // A Ref can be asked whether its object still exists; the plain pointer could not be used after
  // the destruction.
  rt::Ref<rt::GameObject> attached = glow;
  rt::Destroy(&piece);
  run.StepFrames(1);
  EXPECT_FALSE(attached.IsValid());
}

// The template has neither particles nor an animation, so there is no end to wait for. Neither
// call may count as running or hand its copy back as idle.
TEST_F(EffectManagerTest, ACopyWithoutItsPlayerStaysOutOfItsPool) {
  rt::GameObject bare("bare");
  pools->CreatePool("bare", 0, 5, bare);
  effects->PlayParticle("bare", {0, 0, 0});
  effects->PlayAnimation("bare", {0, 0, 0});
  run.StepFrames(3);
  EXPECT_EQ(effects->RunningCount(), 0u);
  EXPECT_EQ(pools->IdleCount("bare"), 0u);
}

// A second manager neither replaces the first nor moves up when the first goes: Instance is null
// although the second still exists.
TEST_F(EffectManagerTest, InstanceIsTheFirstManagerUntilItIsDestroyed) {
  EXPECT_EQ(EffectManager::Instance(), effects);
  auto& second = run.scene().CreateObject("More effects").AddComponent<EffectManager>();
  EXPECT_EQ(EffectManager::Instance(), effects);
  rt::Destroy(&effects->gameObject());
  run.StepFrames(1);
  EXPECT_EQ(EffectManager::Instance(), nullptr);
  (void)second;
}

// Effects are put away when their particles or animation end, so every one that can be played must
// end by itself.
TEST_F(EffectManagerTest, EveryShippedEffectThatIsPlayedEndsByItself) {
  for (const Tessera::PooledEffect& effect : Tessera::POOLED_EFFECTS) {
    // These two are left out because this test expects each effect it starts to finish without
    // help.
    if (effect.name == EffectName::WARP_GATE || effect.name == EffectName::COLORFUL_FLY) continue;
    if (effect.name == EffectName::STRIPE) {
      effects->PlayAnimation(effect.name, {0, 0, 0});
    } else {
      effects->PlayParticle(effect.name, {0, 0, 0});
    }
  }
  for (int colour = 0; colour < 6; ++colour)
    effects->PlayParticle(BaseItemData{ITEM_ID::MATCH_ITEM, colour, 0}, {});
  for (int hp = 0; hp < 5; ++hp) effects->PlayParticle(BaseItemData{ITEM_ID::FIVE_STONE, 0, hp}, {});
  for (int hp = 0; hp < 2; ++hp) effects->PlayParticle(BaseItemData{ITEM_ID::ICE, 0, hp}, {});
  for (ITEM_ID id : {ITEM_ID::LOCK, ITEM_ID::OIL, ITEM_ID::VIRUS})
    effects->PlayParticle(BaseItemData{id, 0, 0}, {});
  // Proves that the effects really started, since the wait below would also succeed with none
  // running. The terms are the pooled effects not skipped, then colours, stones, ice, and lock,
  // oil and virus; a new entry in POOLED_EFFECTS changes the 8.
  EXPECT_EQ(effects->RunningCount(), 8u + 6u + 5u + 2u + 3u);

  EXPECT_TRUE(run.AdvanceUntil([&] { return effects->RunningCount() == 0; }, 3.0f));
  EXPECT_EQ(log().Count(rt::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace effects_test
