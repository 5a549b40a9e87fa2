/*
 * Checks the life of pooled copies: made from a detached template, kept inactive under one shared
 * root, handed out active and taken back by pool name. Each test creates its pool with a number of
 * copies to make at once and a limit on the idle ones, then follows single copies by pointer or
 * Ref. Destruction through the pool shows only after a frame has been stepped, so tests that look
 * for destroyed copies step one first.
 */
#include "effects/object_pool_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "app/app_facade.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/object.h"
#include "support/fresh_world.h"

namespace {

class PoolsTest : public ::testing::Test {
 protected:
  PoolsTest() {
    AppFacade::Instance().AddManager<ObjectPoolManager>("ObjectPoolManager");
    pools = AppFacade::Instance().GetManager<ObjectPoolManager>("ObjectPoolManager");
    // Member initialisers run before this body, so the template already exists here. The child
    // lets a test see that copies include the whole hierarchy.
    spark->AddChild("glow");
  }

  const rt::LogCapture& log() const { return *run.Log(); }

  tessera::test::FreshWorldOf<rt::HeadlessApp> run;
  ObjectPoolManager* pools = nullptr;
  std::unique_ptr<rt::GameObject> spark = std::make_unique<rt::GameObject>("spark");  // a detached template
};

TEST_F(PoolsTest, IdleCopiesWaitInactiveUnderTheSharedRootAndAreHandedOutAgain) {
  ASSERT_NE(pools, nullptr);
  pools->CreatePool("spark", 2, 5, *spark);

  rt::GameObject* root = run.scene().Find("GameManager/ObjectPool");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->childCount(), 2u);
  EXPECT_FALSE(root->GetChild(0).activeSelf());
  EXPECT_EQ(pools->IdleCount("spark"), 2u);

  rt::GameObject* copy = pools->Get("spark");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->name(), "spark");
  EXPECT_NE(copy->Find("glow"), nullptr);
  EXPECT_EQ(pools->IdleCount("spark"), 1u);

  pools->Release("spark", copy);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(pools->IdleCount("spark"), 2u);
  EXPECT_EQ(pools->Get("spark"), copy);  // the last one returned comes out first
}

// The limit of 2 applies to idle copies only: five can be out at once, and on their return two are
// kept and three destroyed.
TEST_F(PoolsTest, CopiesInUseAreNotLimitedButAFullPoolDestroysReturnedCopies) {
  pools->CreatePool("spark", 0, 2, *spark);
  // Refs, because some of these copies are destroyed while the list still names them.
  std::vector<rt::Ref<rt::GameObject>> taken;
  // Five different addresses show that no copy was handed out twice.
  std::set<rt::GameObject*> distinct;
  for (int i = 0; i < 5; ++i) {
    rt::GameObject* copy = pools->Get("spark");
    ASSERT_NE(copy, nullptr);
    distinct.insert(copy);
    taken.emplace_back(copy);
  }
  EXPECT_EQ(distinct.size(), 5u);

  for (const rt::Ref<rt::GameObject>& copy : taken) pools->Release("spark", copy.Get());
  run.StepFrames(1);
  EXPECT_EQ(pools->IdleCount("spark"), 2u);
  int alive = 0;
  for (const rt::Ref<rt::GameObject>& copy : taken) alive += copy.IsValid() ? 1 : 0;
  EXPECT_EQ(alive, 2);
}

TEST_F(PoolsTest, WrongNamesAreRefusedWithTheirLogLines) {
  pools->CreatePool("spark", 0, 5, *spark);

  EXPECT_EQ(pools->Get("smoke"), nullptr);
  EXPECT_TRUE(log().Contains("Invalid pool name specified: smoke", rt::LogLevel::Error));

  rt::GameObject& stranger = run.scene().CreateObject("smoke");
  pools->Release("smoke", &stranger);
  EXPECT_TRUE(log().Contains("No pool available with name: smoke", rt::LogLevel::Warning));

  // The pool exists this time, but the object is not one of its copies. A refused object must be
  // left as it was: active, without a parent and not counted as idle.
  pools->Release("spark", &stranger);
  EXPECT_TRUE(log().Contains("Trying to add object to incorrect pool spark ", rt::LogLevel::Error));
  EXPECT_EQ(pools->IdleCount("spark"), 0u);
  EXPECT_TRUE(stranger.activeSelf());
  EXPECT_EQ(stranger.parent(), nullptr);
}

// If the second return were stored as well, the next two calls to Get would give the same object
// to two users. The last check therefore wants a different copy.
TEST_F(PoolsTest, AReturnedCopyIsHeldOnceEvenWhenReturnedTwice) {
  pools->CreatePool("spark", 0, 5, *spark);
  rt::GameObject* copy = pools->Get("spark");
  pools->Release("spark", copy);
  pools->Release("spark", copy);
  EXPECT_EQ(pools->IdleCount("spark"), 1u);
  EXPECT_EQ(pools->Get("spark"), copy);
  EXPECT_NE(pools->Get("spark"), copy);
}

TEST_F(PoolsTest, ReplacingAPoolDropsItsIdleCopies) {
  pools->CreatePool("spark", 3, 5, *spark);
  rt::Ref<rt::GameObject> old = &run.scene().Find("GameManager/ObjectPool")->GetChild(0);
  // Creating a pool under a name in use starts again from the new numbers: 1 idle copy, not 3 + 1.
  pools->CreatePool("spark", 1, 5, *spark);
  run.StepFrames(1);
  EXPECT_FALSE(old.IsValid());
  EXPECT_EQ(pools->IdleCount("spark"), 1u);
}

TEST_F(PoolsTest, CopiesThatLeftWithTheSceneAreSkipped) {
  pools->CreatePool("spark", 2, 5, *spark);
  rt::GameObject* root = run.scene().Find("GameManager/ObjectPool");
  // Destroys the root at once, together with the two idle copies below it, without telling the
  // pool. Get then has to pass over its dead entries instead of handing one out.
  rt::DestroyImmediate(root);
  rt::GameObject* copy = pools->Get("spark");
  ASSERT_NE(copy, nullptr);  // a new root and a new copy
  EXPECT_EQ(copy->parent(), run.scene().Find("GameManager/ObjectPool"));
}

}  // namespace
