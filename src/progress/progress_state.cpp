/*
 * Keeps the shared state in one static object, reset in place.
 */
#include "progress/progress_state.h"

namespace Tessera {

ProgressState& GetProgressState() {
  static ProgressState state;
  return state;
}

void ResetProgressState() { GetProgressState() = ProgressState{}; }

}  // namespace Tessera
