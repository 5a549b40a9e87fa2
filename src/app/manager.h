// Base of the long-lived services registered by name on "GameManager" (see Facade::AddManager).
#pragma once

#include "app/base.h"

class Manager : public Base {
 protected:
  Manager() = default;
  Manager(const Manager& other) = default;
};
