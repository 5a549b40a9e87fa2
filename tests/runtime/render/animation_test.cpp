/*
 * Checks keyframe animation from the single curve up to the component that plays clips on scene
 * objects, and the flag store of Animator. Clips are built in code and handed to an Animation on
 * an object called "item". Play picks a clip by name, then time reaches it either directly through
 * Advance or through App frames, and the results are read back from transforms and sprite colours.
 */
#include "runtime/render/animation.h"
#include "runtime/render/animator.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace rt {
namespace {

// A clip that moves x from 0 to 2 over one second.
AnimationClipPtr Slide(const char* name, WrapMode mode) {
  return std::make_shared<const AnimationClip>(AnimationClip{
      .name = name,
      .length = 1,
      .wrapMode = mode,
      .curves = {{.property = AnimatedProperty::PositionX, .keys = {{0, 0}, {1, 2}}}}});
}

// Automatic play is switched off so that each test decides when a clip starts. The returned
// reference belongs to the app's scene and must not outlive the app.
Animation& AddAnimation(App& app, std::vector<AnimationClipPtr> clips) {
  Animation& animation = app.scene().CreateObject("item").AddComponent<Animation>();
  animation.playAutomatically = false;
  animation.clips = std::move(clips);
  return animation;
}

// Between the keys at 0.5 (value 3) and 1.5 (value -1), time 1 lies halfway and gives 1. Times
// before the first key or after the last take that key's value, so -1 gives 1 and 9 gives -1.
TEST(AnimationCurve, InterpolatesLinearlyAndHoldsItsEnds) {
  const AnimationCurve curve{.keys = {{0, 1}, {0.5f, 3}, {1.5f, -1}}};
  const struct {
    float time;
    float value;
  } cases[] = {{-1, 1}, {0, 1}, {0.25f, 2}, {0.5f, 3}, {1, 1}, {1.5f, -1}, {9, -1}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
}

// The slide's x is twice the clip time, so each x shows where the wrap mode put the elapsed time.
// For 1.25 s, Loop wraps to 0.25 (x 0.5), while PingPong runs back to 0.75 (x 1.5); at 2.5 s
// PingPong is on its way forward again at 0.5. Once and ClampForever both hold the end value 2,
// but only Once stops playing.
TEST(Animation, WrapModesMapTimeIntoTheClip) {
  const struct {
    WrapMode mode;
    float elapsed;
    float x;
    bool playing;
  } cases[] = {
      {WrapMode::Once, 0.5f, 1, true},         {WrapMode::Once, 1.25f, 2, false},
      {WrapMode::Loop, 1.25f, 0.5f, true},     {WrapMode::PingPong, 1.25f, 1.5f, true},
      {WrapMode::PingPong, 2.5f, 1, true},     {WrapMode::ClampForever, 5, 2, true},
  };
  for (const auto& c : cases) {
    // A fresh App for each case keeps one clip's pose and play state out of the next.
    App app;
    Animation& animation = AddAnimation(app, {Slide("slide", c.mode)});
    ASSERT_TRUE(animation.Play("slide"));
    animation.Advance(c.elapsed);
    EXPECT_NEAR(animation.transform().localPosition().x, c.x, 1e-4f) << static_cast<int>(c.mode) << " " << c.elapsed;
    EXPECT_EQ(animation.isPlaying(), c.playing) << static_cast<int>(c.mode) << " " << c.elapsed;
  }
}

TEST(Animation, PlaysOnTheFrameClockAndStopsWhereItIs) {
  App app;
  Animation& animation = AddAnimation(app, {Slide("a", WrapMode::Once), Slide("MoveToUp", WrapMode::Loop)});
  // The clip has a curve for x only, so y must stay 7 while x jumps to the curve's first value.
  animation.transform().SetLocalPosition({5, 7, 0});
  ASSERT_TRUE(animation.Play("MoveToUp"));
  EXPECT_EQ(animation.transform().localPosition(), (Vec3{0, 7, 0})) << "the first values apply at once";
  EXPECT_TRUE(animation.IsPlaying("MoveToUp"));
  EXPECT_FALSE(animation.IsPlaying("a"));
  // Thirty frames of 1/60 s make half a second, which is x = 1 on the slide. After Stop, further
  // frames must leave that pose alone rather than rewind it.
  app.StepFrames(30);
  EXPECT_NEAR(animation.transform().localPosition().x, 1, 1e-3f);
  animation.Stop();
  app.StepFrames(10);
  EXPECT_NEAR(animation.transform().localPosition().x, 1, 1e-3f);
  EXPECT_FALSE(animation.isPlaying());
}

TEST(Animation, CurvesReachChildrenScaleRotationAndSpriteAlpha) {
  App app;
  // Paths are relative to the animated object, and a curve without a path drives the object
  // itself. The "missing" curve matches no child and must not keep the others from applying. A
  // single key, as for ScaleY, gives a constant value. At 0.5 s alpha is 0.5 and rotation is 45
  // degrees.
  Animation& animation = AddAnimation(app, {std::make_shared<const AnimationClip>(AnimationClip{
                                               .name = "Show",
                                               .length = 1,
                                               .curves = {
                                                   {.path = "pivot/item", .property = AnimatedProperty::Alpha,
                                                    .keys = {{0, 0}, {1, 1}}},
                                                   {.path = "pivot", .property = AnimatedProperty::ScaleY,
                                                    .keys = {{0, 2}}},
                                                   {.property = AnimatedProperty::Rotation, .keys = {{0, 0}, {1, 90}}},
                                                   {.path = "missing", .property = AnimatedProperty::PositionX,
                                                    .keys = {{0, 4}}},
                                               }})});
  GameObject& pivot = animation.gameObject().AddChild("pivot");
  SpriteRenderer& renderer = pivot.AddChild("item").AddComponent<SpriteRenderer>();
  ASSERT_TRUE(animation.Play("Show"));
  animation.Advance(0.5f);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.5f);
  EXPECT_EQ(pivot.transform().localScale(), (Vec3{1, 2, 1}));
  EXPECT_FLOAT_EQ(animation.transform().localRotation(), 45);
}

TEST(Animation, UnknownClipWarnsAndAutomaticPlayStartsTheDefault) {
  App app;
  Animation& animation = AddAnimation(app, {Slide("a", WrapMode::Loop)});
  LogCapture log;
  EXPECT_FALSE(animation.Play("ChangeToVirus"));
  EXPECT_TRUE(log.Contains("Animation: no clip \"ChangeToVirus\" on item", LogLevel::Warning));
  EXPECT_FALSE(animation.isPlaying());

  GameObject& effect = app.scene().CreateObject("effect");
  // The object is inactive while the component is added and set up, so the clips and the default
  // are in place when activation starts playback. The default "b" wins over "a", which comes first
  // in the list.
  effect.SetActive(false);
  Animation& automatic = effect.AddComponent<Animation>();
  automatic.clips = {Slide("a", WrapMode::Once), Slide("b", WrapMode::Once)};
  automatic.defaultClip = "b";
  effect.SetActive(true);
  EXPECT_TRUE(automatic.IsPlaying("b"));
}

TEST(Animator, FlagsDefaultToFalseAndKeepTheirValues) {
  Animator animator;
  EXPECT_FALSE(animator.GetBool("onfalling"));
  animator.SetBool("onfalling", true);
  EXPECT_TRUE(animator.GetBool("onfalling"));
  animator.SetBool("onfalling", false);
  EXPECT_FALSE(animator.GetBool("onfalling"));
  // Setting the same name twice leaves one entry, not two.
  EXPECT_EQ(animator.bools().size(), 1u);
}

}  // namespace
}  // namespace rt
