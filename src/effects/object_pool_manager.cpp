/*
 * Maps names to pools and hands each pool the current root whenever it may create or park a copy.
 * The root is looked up anew on each such call, so the pools go on working after it has been
 * destroyed. CreatePool has to come before Get, and the template must bear the pool's name,
 * because copies take their name from it and Release refuses a mismatch.
 */
#include "effects/object_pool_manager.h"

#include <fmt/format.h>

#include "runtime/log/debug.h"

void ObjectPoolManager::CreatePool(std::string_view poolName, int32_t initSize, int32_t maxSize,
                                   const rt::GameObject& poolTemplate) {
  auto pool = std::make_unique<ObjectPool>(std::string(poolName), poolTemplate, maxSize);
  pool->Fill(initSize, PoolRoot());
  auto [slot, made] = pools_.try_emplace(std::string(poolName));
  // The old pool only refers to its idle copies, so dropping it alone would leave them as inactive
  // children of the root. Copies in use are untouched and can later be released into the new pool.
  if (!made && slot->second) slot->second->DestroyIdle();
  slot->second = std::move(pool);
}

rt::GameObject* ObjectPoolManager::Get(std::string_view poolName) {
  ObjectPool* pool = FindPool(poolName);
  if (pool == nullptr) {
    rt::Debug::LogError(fmt::format("Invalid pool name specified: {}", poolName));
    return nullptr;
  }
  return pool->Get(PoolRoot());
}

void ObjectPoolManager::Release(std::string_view poolName, rt::GameObject* go) {
  ObjectPool* pool = FindPool(poolName);
  if (pool == nullptr) {
    rt::Debug::LogWarning(fmt::format("No pool available with name: {}", poolName));
    return;
  }
  // A null object is ignored silently, but only after the name has been checked.
  if (go == nullptr) return;
  if (go->name() != pool->poolName()) {
    rt::Debug::LogError(fmt::format("Trying to add object to incorrect pool {} ", poolName));
    return;
  }
  pool->Release(*go, PoolRoot());
}

void ObjectPoolManager::Fill(std::string_view poolName, int32_t count) {
  if (ObjectPool* pool = FindPool(poolName)) pool->Fill(count, PoolRoot());
}

size_t ObjectPoolManager::IdleCount(std::string_view poolName) const {
  const ObjectPool* pool = FindPool(poolName);
  return pool != nullptr ? pool->IdleCount() : 0;
}

rt::GameObject& ObjectPoolManager::PoolRoot() {
  rt::GameObject* root = poolRoot_.Get();
  // A root on its way out can still be reached, and copies placed under it would go with it.
  if (root == nullptr || root->IsDestroying()) {
    root = &gameObject().AddChild(std::string(POOL_ROOT));
    root->transform().SetLocalPosition({0, 0, 0});
    root->transform().SetLocalScale({1, 1, 1});
    poolRoot_ = root;
  }
  return *root;
}

ObjectPool* ObjectPoolManager::FindPool(std::string_view poolName) const {
  auto found = pools_.find(poolName);
  return found != pools_.end() ? found->second.get() : nullptr;
}
