/*
 * Each frame adds a small sine step to the current position, so the object wanders from wherever
 * it is and other movement is kept.
 */
#include "effects/random_position.h"

#include <cmath>

#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/core/transform.h"
#include "runtime/time/time.h"

namespace Tessera {

void RandomPosition::Start() {
  rt::Random& random = rt::Random::Get();
  rangeX = random.Range(0.0f, x);
  rangeY = random.Range(0.0f, y);
  rangeZ = random.Range(0.0f, z);
}

void RandomPosition::Update() {
  const float dt = rt::Time::deltaTime();
  const float time = rt::Time::time();
  // With 0.02 s frames and amplitude 3, a step is at most 0.02 × 0.02 × 3 = 0.0012 units.
  const rt::Vec3 drift{dt * std::sin(time + rangeX) * x * dt, dt * std::sin(time + rangeY) * y * dt,
                       dt * std::sin(time + rangeZ) * z * dt};
  transform().SetPosition(transform().position() + drift);
}

}  // namespace Tessera
