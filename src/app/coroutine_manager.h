// The routine runner (registry name "CoroutineManager"). A routine started on a screen stops when
// the screen hides; one started here runs on the runner's own object ("GameManager"), which stays
// active, so it goes on until it ends or is stopped by its handle.
#pragma once

#include "app/manager.h"
#include "runtime/core/component.h"
#include "runtime/time/routine.h"

#include <utility>

class CoroutineManager final : public rt::ComponentOf<CoroutineManager, Manager> {
 public:
  // Starts `routine` on the runner: it runs at once up to its first wait. The handle stops it.
  rt::RoutineHandle StartCoroutine(rt::Routine routine) { return StartRoutine(std::move(routine)); }
};
