/*
 * Fill and Release push idle copies on a stack and Get pops them from the back, so the copy
 * returned last goes out first. The stack only refers to the copies; the root passed to each call
 * owns them as its children, so an entry can outlive its object. Get therefore skips dead entries,
 * and Release drops them before it counts.
 */
#include "effects/object_pool.h"

#include <algorithm>
#include <utility>

#include "runtime/core/scene.h"
#include "runtime/log/debug.h"

ObjectPool::ObjectPool(std::string poolName, const rt::GameObject& poolTemplate, int32_t maxSize)
    : poolName_(std::move(poolName)), template_(&poolTemplate), maxSize_(maxSize) {}

void ObjectPool::DestroyIdle() {
  for (const rt::Ref<rt::GameObject>& idle : availableObjStack_) rt::Destroy(idle.Get());
  availableObjStack_.clear();
}

size_t ObjectPool::IdleCount() const {
  return static_cast<size_t>(
      std::count_if(availableObjStack_.begin(), availableObjStack_.end(),
                    [](const rt::Ref<rt::GameObject>& idle) { return idle.IsValid(); }));
}

void ObjectPool::Fill(int32_t count, rt::GameObject& poolRoot) {
  for (int32_t i = 0; i < count; ++i) {
    rt::GameObject* copy = MakeCopy(false, poolRoot);
    // A missing template would fail for each remaining copy too, so the first failure ends the
    // loop.
    if (copy == nullptr) return;
    availableObjStack_.emplace_back(copy);
  }
}

rt::GameObject* TakeLastLive(std::vector<rt::Ref<rt::GameObject>>& idle) {
  while (!idle.empty()) {
    rt::GameObject* last = idle.back().Get();
    idle.pop_back();
    if (last != nullptr && !last->IsDestroying()) return last;
  }
  return nullptr;
}

rt::GameObject* ObjectPool::Get(rt::GameObject& poolRoot) {
  rt::GameObject* idle = TakeLastLive(availableObjStack_);
  if (idle == nullptr) return MakeCopy(true, poolRoot);
  idle->SetActive(true);
  return idle;
}

void ObjectPool::Release(rt::GameObject& copy, rt::GameObject& poolRoot) {
  if (copy.IsDestroying()) return;
  // A second entry for the same copy would let two later Get calls hand out one object to two
  // users.
  if (HoldsIdle(copy)) {
    rt::Debug::LogWarningf("ObjectPool {}: {} is already idle in this pool", poolName_, copy.name());
    return;
  }
  // Dead entries must not use up the limit: with a limit of 2 and one live and one dead entry, the
  // size drops to 1 and the copy is kept.
  std::erase_if(availableObjStack_, [](const rt::Ref<rt::GameObject>& idle) { return !idle.IsValid(); });
  // A limit of zero or below counts as 0, so every returned copy is destroyed.
  if (std::cmp_greater_equal(availableObjStack_.size(), std::max(maxSize_, 0))) {
    rt::Destroy(&copy);
    return;
  }
  copy.SetActive(false);
  if (copy.parent() != &poolRoot) copy.SetParent(&poolRoot, false);
  availableObjStack_.emplace_back(&copy);
}

rt::GameObject* ObjectPool::MakeCopy(bool active, rt::GameObject& poolRoot) {
  const rt::GameObject* original = template_.Get();
  if (original == nullptr) {
    rt::Debug::LogErrorf("ObjectPool {}: the template is gone; no copy made", poolName_);
    return nullptr;
  }
  std::unique_ptr<rt::GameObject> copy = rt::CloneTree(*original);
  copy->SetName(original->name());
  copy->SetActive(active);
  return &poolRoot.AdoptChild(std::move(copy));
}

bool ObjectPool::HoldsIdle(const rt::GameObject& copy) const {
  return std::any_of(availableObjStack_.begin(), availableObjStack_.end(),
                     [&copy](const rt::Ref<rt::GameObject>& idle) { return idle.Get() == &copy; });
}
