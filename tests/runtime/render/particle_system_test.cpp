/*
 * Checks the life of a particle system: when it emits, how its particles move and fade, when it
 * counts as playing, and how it copes with extreme settings. A definition is fixed when the
 * component is added, then Play starts the system. Time passes either through App frames or
 * through Simulate, which steps one system directly. Several tests rely on Stop only ending
 * emission, while Clear removes the particles.
 */
#include "runtime/render/particle_system.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rt {
namespace {

// Describes a one-second, non-looping cycle that emits all its particles at time 0 and nothing
// afterwards. Equal bounds for the lifetime remove its randomness, so tests can tell exactly when
// particles die.
ParticleSystemDefinition Burst(int count, float lifetime) {
  return {.duration = 1, .playOnAwake = false, .startLifetime = {lifetime, lifetime}, .emissionRate = 0,
          .bursts = {{.time = 0, .count = count}}};
}

ParticleSystem& AddSystem(App& app, ParticleSystemDefinition definition) {
  return app.scene().CreateObject("effect").AddComponent<ParticleSystem>(std::move(definition));
}

// The checks fall at about 0.62, 0.92 and 1.02 s. The particles are dead after 0.5 s, but playing
// ends only once the one-second duration has passed as well.
TEST(ParticleSystem, OneShotEndsByItselfAfterDurationAndLifetime) {
  App app;  // 1/60 s frames
  ParticleSystem& system = AddSystem(app, Burst(12, 0.5f));
  EXPECT_FALSE(system.isPlaying()) << "playOnAwake off";
  system.Play();
  app.StepFrames(1);
  EXPECT_EQ(system.particles().size(), 12u);
  app.Advance(0.6f);
  EXPECT_TRUE(system.particles().empty()) << "every particle lived its half second";
  EXPECT_TRUE(system.isPlaying()) << "the one-second cycle has not ended";
  app.Advance(0.3f);
  EXPECT_TRUE(system.isPlaying());
  app.Advance(0.1f);
  EXPECT_FALSE(system.isPlaying());
}

TEST(ParticleSystem, PlayingLastsUntilTheLastParticleDies) {
  App app;
  // The first particle dies at 2 s, which leaves one alive at 2.5 s. The second, born at 0.9 s, is
  // gone by the check at 3 s, and only then does playing end, long after the one-second cycle.
  ParticleSystemDefinition definition = Burst(1, 2);
  definition.bursts.push_back({.time = 0.9f, .count = 1});
  ParticleSystem& system = AddSystem(app, definition);
  system.Play();
  app.Advance(2.5f);
  EXPECT_TRUE(system.isPlaying()) << "the burst at 0.9 s lives until 2.9 s";
  EXPECT_EQ(system.particles().size(), 1u);
  app.Advance(0.5f);
  EXPECT_FALSE(system.isPlaying());
}

TEST(ParticleSystem, ContinuousEmissionCountsAcrossStepsAndLoops) {
  App app;
  ParticleSystem& system = AddSystem(app, {.duration = 0.5f, .loop = true, .playOnAwake = false,
                                           .startLifetime = {10, 10}, .emissionRate = 30, .maxParticles = 1000});
  system.Play();
  // Eight steps cover 2 s, or four cycles of 0.5 s, and 30 per second makes 60. Dropping the
  // fraction at each step would give only 56. The lifetime of 10 s keeps any particle from dying
  // during the count.
  for (int i = 0; i < 8; ++i) system.Simulate(0.25f);  // 7.5 particles a step, the halves carried over
  EXPECT_EQ(system.particles().size(), 60u);
  EXPECT_TRUE(system.isPlaying()) << "a looping system plays on";
  system.Stop();
  EXPECT_FALSE(system.isPlaying());
  EXPECT_FALSE(system.isEmitting());
  app.StepFrames(1);
  EXPECT_EQ(system.particles().size(), 60u) << "stopped particles live on";
  system.Clear();
  EXPECT_FALSE(system.IsAlive());
}

// The burst alone asks for 50 particles and the continuous rate for about 50 more in half a
// second. With a lifetime of 5 s none dies to make room, so the count stays at the cap of 8.
TEST(ParticleSystem, MaxParticlesCapsEveryEmission) {
  App app;
  ParticleSystemDefinition definition = Burst(50, 5);
  definition.maxParticles = 8;
  definition.emissionRate = 100;
  ParticleSystem& system = AddSystem(app, definition);
  system.Play();
  app.Advance(0.5f);
  EXPECT_EQ(system.particles().size(), 8u);
}

TEST(ParticleSystem, WithoutRandomnessABurstFansOutEvenly) {
  App app;
  ParticleSystemDefinition definition = Burst(4, 1);
  definition.randomize = false;
  definition.direction = 0;
  definition.spread = 360;
  definition.startSpeed = {1, 3};  // the middle: 2 units per second
  ParticleSystem& system = AddSystem(app, definition);
  system.Play();
  system.Simulate(0.25f);
  ASSERT_EQ(system.particles().size(), 4u);
  // The full circle, centred on direction 0, is split into four sectors of 90 degrees, and each
  // particle takes the middle of its own. The first is at -180 + 45 = -135. Using the middle keeps
  // the first and last from meeting at ±180.
  const float expectedAngles[] = {-135, -45, 45, 135};
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 v = system.particles()[i].velocity;
    EXPECT_NEAR(v.Length(), 2, 1e-4f);
    EXPECT_NEAR(std::atan2(v.y, v.x) * kRadToDeg, expectedAngles[i], 1e-3f);
  }
}

TEST(ParticleSystem, SameSeedSameParticlesWithoutTouchingTheGameRandom) {
  App app;
  Random::Get().Seed(7);
  // This first draw for seed 7 is the reference for the last check. If a system took numbers from
  // the game's generator, the value read there would be a later one in the sequence.
  const float gameDraw = [] {
    App probe;  // the same seed in a fresh run gives the game's first draw
    Random::Get().Seed(7);
    return Random::Get().Value();
  }();
  ParticleSystemDefinition definition = Burst(5, 1);
  definition.startSpeed = {0, 4};
  // Both systems get the same seed, so their particles must agree index by index, while particles
  // within one system still differ.
  definition.seed = 99;
  ParticleSystem& a = AddSystem(app, definition);
  ParticleSystem& b = AddSystem(app, definition);
  a.Play();
  b.Play();
  app.Advance(0.3f);
  ASSERT_EQ(a.particles().size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
  EXPECT_NE(a.particles()[0].velocity, a.particles()[1].velocity) << "randomised";
  EXPECT_EQ(Random::Get().Value(), gameDraw) << "effects never consume the game's draws";
}

TEST(ParticleSystem, ParticlesMoveFadeAndShrinkOverTheirLife) {
  App app;
  ParticleSystemDefinition definition = Burst(1, 1);
  definition.randomize = false;
  definition.spread = 0;
  definition.direction = 0;
  definition.startSpeed = {2, 2};
  definition.gravity = 4;
  definition.endSizeFactor = 0;
  definition.endAlpha = 0;
  ParticleSystem& system = AddSystem(app, definition);
  system.Play();
  // This short step only brings the particle into being; the expected position, speed and size all
  // come from the next step alone.
  system.Simulate(0.01f);  // emitted
  // Half a second at speed 2 gives x = 1, and gravity 4 pulls the vertical velocity to -2. Half of
  // the one-second life is over, so size and alpha stand midway between 1 and 0.
  system.Simulate(0.5f);
  const Particle& p = system.particles().at(0);
  EXPECT_NEAR(p.position.x, 1, 1e-4f);
  EXPECT_NEAR(p.velocity.y, -2, 1e-4f);
  EXPECT_NEAR(p.size, 0.5f, 1e-4f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST(ParticleSystem, PlayOnAwakeRunsWhenTheObjectIsActivatedAndChildrenFollow) {
  App app;
  GameObject& effect = app.scene().CreateObject("effect");
  effect.SetActive(false);
  // The parent does not play on awake but the child does, so activating the object starts only the
  // child.
  ParticleSystem& parent = effect.AddComponent<ParticleSystem>(Burst(1, 1));
  ParticleSystemDefinition automatic = Burst(1, 1);
  automatic.playOnAwake = true;
  ParticleSystem& child = effect.AddChild("sparks").AddComponent<ParticleSystem>(automatic);
  EXPECT_FALSE(child.isPlaying()) << "inactive objects do not play";
  effect.SetActive(true);
  EXPECT_TRUE(child.isPlaying());
  EXPECT_FALSE(parent.isPlaying());
  // The child is stopped first so that its playing again can only come from the parent's Play.
  // Stop(false) then shows that the reach to children can be switched off.
  child.Stop();
  parent.Play();
  EXPECT_TRUE(child.isPlaying()) << "Play reaches the systems below";
  parent.Stop(false);
  EXPECT_TRUE(child.isPlaying());
}

// The main requirement is that these calls return at all: a loop over every cycle or every emitted
// particle would not finish. The cap on particles must still hold, and a NaN lifetime must be
// replaced by a finite, positive one, or particles would never expire.
TEST(ParticleSystem, NonFiniteSettingsAndStepsCannotStallOrSpin) {
  App app;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  ParticleSystem& system = AddSystem(app, {.duration = 0.001f, .loop = true, .playOnAwake = false,
                                           .startLifetime = {NAN, NAN}, .emissionRate = kInf,
                                           .bursts = {{0, 3}}, .maxParticles = 20});
  system.Play();
  system.Simulate(kInf);
  system.Simulate(1e7f);  // ten billion tiny cycles in one step
  ASSERT_FALSE(system.particles().empty());
  EXPECT_LE(system.particles().size(), 20u);
  for (const Particle& p : system.particles()) EXPECT_TRUE(std::isfinite(p.lifetime) && p.lifetime > 0);

  // A NaN duration is treated as a cycle of no length, so the burst at 0 still fires once and the
  // system ends when its particles die.
  ParticleSystem& once = AddSystem(app, {.duration = NAN, .playOnAwake = false, .bursts = {{0, 3}}});
  once.Play();
  app.StepFrames(1);
  EXPECT_EQ(once.particles().size(), 3u) << "a cycle without length has only its bursts at 0";
  app.Advance(1.1f);
  EXPECT_FALSE(once.isPlaying());
}

}  // namespace
}  // namespace rt
