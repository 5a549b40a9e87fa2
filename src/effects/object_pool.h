// One named pool: idle copies of a template, kept inactive under the pools' shared root (passed in
// by the pool registry, which may remake it) and handed out again instead of being made anew. Copies
// carry the template's name, which is how a returned object finds its pool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/game_object.h"
#include "runtime/core/object.h"

// The last live object of a stack of idle ones, taken off it together with the gone ones above it
// (an idle copy can go with a cleared scene); null when none is left.
rt::GameObject* TakeLastLive(std::vector<rt::Ref<rt::GameObject>>& idle);

class ObjectPool {
 public:
  // At most `maxSize` idle copies are kept.
  ObjectPool(std::string poolName, const rt::GameObject& poolTemplate, int32_t maxSize);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  const std::string& poolName() const { return poolName_; }
  int32_t maxSize() const { return maxSize_; }
  // Idle copies that are still alive.
  size_t IdleCount() const;

  // Adds `count` idle copies (beyond the limit too: the limit applies to returns).
  void Fill(int32_t count, rt::GameObject& poolRoot);
  // An idle copy, or a new one under `poolRoot` when none is idle; active. Null when the template is
  // gone.
  rt::GameObject* Get(rt::GameObject& poolRoot);
  // Takes back a copy of this pool's name: deactivated and kept under `poolRoot`, or destroyed when the
  // pool already holds `maxSize` idle copies. A copy that is already idle here is left as it is.
  void Release(rt::GameObject& copy, rt::GameObject& poolRoot);
  // Destroys the idle copies (a pool being replaced: nothing could reach them any more).
  void DestroyIdle();

 private:
  rt::GameObject* MakeCopy(bool active, rt::GameObject& poolRoot);
  bool HoldsIdle(const rt::GameObject& copy) const;

  std::string poolName_;
  rt::Ref<const rt::GameObject> template_;
  int32_t maxSize_;
  std::vector<rt::Ref<rt::GameObject>> availableObjStack_;
};
