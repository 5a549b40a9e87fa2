// The named object pools (registry name "ObjectPoolManager"), shared by the effects and the item
// factory. Every pool keeps its idle copies as inactive children of one root object, "ObjectPool",
// made under this manager's own object on first use.
//
// Copies handed out are owned by whoever took them until they are returned with Release. There is no
// limit on copies in use; a pool's limit only bounds how many idle copies it keeps.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/manager.h"
#include "effects/object_pool.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/object.h"

class ObjectPoolManager final : public rt::ComponentOf<ObjectPoolManager, Manager> {
 public:
  static constexpr std::string_view POOL_ROOT = "ObjectPool";

  ObjectPoolManager() = default;
  // A copy of the manager starts without pools.
  ObjectPoolManager(const ObjectPoolManager& other) : ComponentOf(other) {}

  // Creates the pool `poolName` (replacing one of that name, whose idle copies are destroyed) with
  // `initSize` idle copies of `poolTemplate`, keeping at most `maxSize` idle copies. The template must
  // outlive the pool (templates of rt::Prefabs live as long as the App).
  void CreatePool(std::string_view poolName, int32_t initSize, int32_t maxSize,
                  const rt::GameObject& poolTemplate);
  // An idle copy, or a new one; active. Null, with the error "Invalid pool name specified: " + name,
  // when there is no such pool.
  rt::GameObject* Get(std::string_view poolName);
  // Returns a copy to its pool: refused with an error when the copy's name is not the pool's name;
  // destroyed when the pool already holds its limit of idle copies; else kept inactive. A name without
  // a pool logs the warning "No pool available with name: " + name and keeps nothing.
  void Release(std::string_view poolName, rt::GameObject* go);

  // Adds `count` idle copies to the pool, ahead of need; nothing for a name without a pool.
  void Fill(std::string_view poolName, int32_t count);

  bool HasPool(std::string_view poolName) const { return pools_.find(poolName) != pools_.end(); }
  // Idle copies of the pool; 0 for a name without a pool.
  size_t IdleCount(std::string_view poolName) const;
  // The shared root of the idle copies, made when missing.
  rt::GameObject& PoolRoot();

 private:
  ObjectPool* FindPool(std::string_view poolName) const;

  std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> pools_;
  rt::Ref<rt::GameObject> poolRoot_;
};
