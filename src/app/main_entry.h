// The entry component of the first scene: its one step, as it is added (before the scene's first
// frame), asks the facade to start up. The start-up command does the rest.
#pragma once

#include "runtime/core/component.h"

class Main final : public rt::ComponentOf<Main> {
 protected:
  void Awake() override;
};
