// The daily login ladder's streak: once per calendar day, the first visit to the level map climbs one
// rung when the game was also started yesterday, and starts again at rung 1 otherwise. Start-up marks
// the launch day before the map can open, so a player who opens the game on consecutive days keeps
// the streak even without collecting the rewards. Dates come from rt::Clock.
#pragma once

#include "runtime/time/clock.h"

namespace Tessera::LoginRewardStreak {

// Advances the streak day once per date (the first call of the day; later calls do nothing).
void Evaluate(const rt::LocalDateTime& now);
// Whether today's reward is still to be collected.
bool IsRewardOpen(const rt::LocalDateTime& now);

}  // namespace Tessera::LoginRewardStreak
