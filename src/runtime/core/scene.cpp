/*
 * Runs the life of a scene: it adopts trees, calls their components frame by frame and carries out
 * destruction. Components that awake get a rising sequence number, which fixes their place in
 * updateOrder_. RunUpdates calls Start and then Update, RunLateUpdates follows, and FlushDestroys
 * drains the two pending lists. Callbacks may list, delist or destroy during a pass, so entries
 * are nulled in place and positions found again by sequence. The free functions copy trees and
 * route destruction to the owning scene.
 */
#include "runtime/core/scene.h"

#include "runtime/core/app.h"
#include "runtime/log/debug.h"

#include <algorithm>

namespace rt {

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name) {
  return AdoptRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  RT_ASSERT(root != nullptr && root->parent_ == nullptr && root->scene_ == nullptr,
            "Scene::AdoptRoot: not a detached tree");
  GameObject& adopted = *root;
  // Stored before the lifecycle starts, so a callback that searches the scene can already find the
  // new root.
  roots_.push_back(std::move(root));
  adopted.SetSceneRecursive(this);
  adopted.EnterScene();
  return adopted;
}

namespace {

GameObject* FindActiveByName(const GameObject& object, std::string_view name) {
  if (!object.activeSelf()) return nullptr;
  if (object.name() == name) return const_cast<GameObject*>(&object);
  for (const auto& child : object.children()) {
    if (GameObject* found = FindActiveByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// "Board/Row" splits into root "Board" and remaining path "Row". Roots may share a name, so a
// failed path tries the next one. A plain name matches a root even if it is inactive.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  const std::string_view rootName = nameOrPath.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(nameOrPath.substr(slash + 1))) return found;
  }
  if (slash != std::string_view::npos) return nullptr;
  for (const auto& root : roots_) {
    if (GameObject* found = FindActiveByName(*root, nameOrPath)) return found;
  }
  return nullptr;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroying_) return;
  object.MarkDestroying();
  pendingObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  pendingComponents_.emplace_back(&component);
}

// destroyed_ goes up first, so a deferred Destroy of this component from its own callbacks returns
// without queueing it. A component that never awoke gets no OnDestroy, and one that is not live
// gets no OnDisable.
void Scene::RunDestroyCallbacks(Component& component) {
  component.destroyed_ = true;
  component.StopAllRoutines();
  if (component.live_) {
    component.SetLive(false);
    component.OnDisable();
  }
  if (component.awoken_) {
    component.awoken_ = false;  // OnDestroy runs once
    component.OnDestroy();
  }
}

void Scene::RunDestroyCallbacks(GameObject& object) {
  object.destroying_ = true;
  // The size is read again on each step because a callback may add components or children and so
  // invalidate iterators.
  for (size_t i = 0; i < object.components_.size(); ++i) RunDestroyCallbacks(*object.components_[i]);
  for (size_t i = 0; i < object.children_.size(); ++i) RunDestroyCallbacks(*object.children_[i]);
}

void Scene::ReleaseObject(GameObject& object) {
  std::unique_ptr<GameObject> owned = object.DetachFromParent();
  owned.reset();
}

void Scene::DestroyImmediate(GameObject& object) {
  RunDestroyCallbacks(object);
  ReleaseObject(object);
}

void Scene::DestroyImmediate(Component& component) {
  RunDestroyCallbacks(component);
  GameObject& owner = component.gameObject();
  // The position is looked up after the callbacks, which may have changed the list. Erasing frees
  // the component, so the caller's reference ends here.
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&component](const std::unique_ptr<Component>& c) { return c.get() == &component; });
  if (it != owner.components_.end()) owner.components_.erase(it);
}

void Scene::FlushDestroys() {
  // Callbacks may destroy more; those go in the same flush, within a bound against endless chains.
  for (int round = 0; round < kDestroyRounds && PendingDestroyCount() > 0; ++round) {
    // Swapped into locals so that requests made by callbacks land in the emptied members for the
    // next round, not in the lists being walked. A child already freed with its parent reads as
    // null and is skipped.
    std::vector<Ref<Component>> components;
    std::vector<Ref<GameObject>> objects;
    components.swap(pendingComponents_);
    objects.swap(pendingObjects_);
    for (const Ref<Component>& ref : components) {
      if (Component* component = ref.Get()) DestroyImmediate(*component);
    }
    for (const Ref<GameObject>& ref : objects) {
      if (GameObject* object = ref.Get()) DestroyImmediate(*object);
    }
  }
  // A chain that is still going waits for the next frame's flush; nothing is dropped.
  if (PendingDestroyCount() > 0) {
    Debug::LogErrorf("Scene: destroys kept asking for more after {} rounds; left for the next frame: {}",
                     kDestroyRounds, PendingDestroyNames());
  }
}

std::string Scene::PendingDestroyNames() const {
  std::string names;
  const auto add = [&names](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
  for (const Ref<GameObject>& ref : pendingObjects_) {
    if (const GameObject* object = ref.Get()) add(object->HierarchyPath());
  }
  for (const Ref<Component>& ref : pendingComponents_) {
    if (const Component* component = ref.Get()) add("a component of " + component->gameObject().HierarchyPath());
  }
  return names;
}

void Scene::Clear() {
  // Queued requests can go, since the loop below destroys roots until none is left, including
  // those that callbacks add.
  pendingComponents_.clear();
  pendingObjects_.clear();
  while (!roots_.empty()) DestroyImmediate(*roots_.back());
}

// Numbers start at 1, so 0 can mean not yet registered. The number must be set before Enlist,
// which ignores 0.
void Scene::Register(Component& component) {
  component.updateSequence_ = nextSequence_++;
  if (component.live_) Enlist(component);
}

// With sequences 2, 5 and 9 listed, 5 gives index 1, 6 gives 2 as its insertion point, and 10
// gives 3, the end.
size_t Scene::LowerBound(uint64_t sequence) const {
  const auto it = std::lower_bound(updateOrder_.begin(), updateOrder_.end(), sequence,
                                   [](const UpdateEntry& entry, uint64_t value) { return entry.sequence < value; });
  return static_cast<size_t>(it - updateOrder_.begin());
}

// If 9 stood at index 3 and its call listed 4 in front of it, 9 is now at index 4, and the
// caller's ++i moves past it. Staying at 3 would call 9 twice.
size_t Scene::IndexAfterCall(size_t index, uint64_t sequence) const {
  if (index < updateOrder_.size() && updateOrder_[index].sequence == sequence) return index;
  return LowerBound(sequence);
}

void Scene::Enlist(Component& component) {
  const uint64_t sequence = component.updateSequence_;
  if (sequence == 0) return;  // not awoken yet: Register lists it
  // Started, and its class does nothing in either: no frame needs to look at it again.
  if (component.started_ && component.hasNoUpdate_ && component.hasNoLateUpdate_) return;
  const size_t index = LowerBound(sequence);
  if (index < updateOrder_.size() && updateOrder_[index].sequence == sequence) {
    // The component left and came back before compaction, so its old entry is filled again.
    if (updateOrder_[index].component == nullptr) --vacantSlots_;
    updateOrder_[index].component = &component;
    return;
  }
  updateOrder_.insert(updateOrder_.begin() + static_cast<std::ptrdiff_t>(index), {sequence, &component});
}

void Scene::Delist(Component& component) {
  const size_t index = LowerBound(component.updateSequence_);
  if (index < updateOrder_.size() && updateOrder_[index].component == &component) {
    // Nulled rather than erased, because a pass may be walking the order and erasing would shift
    // later entries under its index. An unregistered component matches no entry.
    updateOrder_[index].component = nullptr;
    ++vacantSlots_;
  }
}

void Scene::CompactUpdateOrder() {
  if (vacantSlots_ == 0) return;  // most frames: nothing left the order
  vacantSlots_ = 0;
  std::erase_if(updateOrder_, [](const UpdateEntry& entry) { return entry.component == nullptr; });
}

// In each pass, components created during it wait for the next frame, as they would in any engine;
// a component listed during it is called if its place comes after the one being called.
void Scene::RunUpdates() {
  // With nextSequence_ at 8, components up to 7 may run, and one awoken during the pass gets 8 or
  // more. The order is sorted, so the bound ends the loop.
  const uint64_t bound = nextSequence_;
  for (size_t i = 0; i < updateOrder_.size() && updateOrder_[i].sequence < bound; ++i) {
    const UpdateEntry entry = updateOrder_[i];
    Component* component = entry.component;
    if (component == nullptr || component->started_ || !component->IsLive()) continue;
    // Set before the call, so a component that disables and enables itself inside Start is not
    // started again.
    component->started_ = true;
    component->Start();
    i = IndexAfterCall(i, entry.sequence);
  }
  // A separate loop, so the Starts of this pass all come before its first Update. A component
  // enabled too late for the first loop is still unstarted and is skipped.
  for (size_t i = 0; i < updateOrder_.size() && updateOrder_[i].sequence < bound; ++i) {
    const UpdateEntry entry = updateOrder_[i];
    Component* component = entry.component;
    if (component == nullptr || !component->started_ || !component->IsLive() || component->hasNoUpdate_) continue;
    component->Update();
    i = IndexAfterCall(i, entry.sequence);
  }
  CompactUpdateOrder();
}

void Scene::RunLateUpdates() {
  const uint64_t bound = nextSequence_;
  for (size_t i = 0; i < updateOrder_.size() && updateOrder_[i].sequence < bound; ++i) {
    const UpdateEntry entry = updateOrder_[i];
    Component* component = entry.component;
    if (component == nullptr || !component->started_ || !component->IsLive()) continue;
    if (!component->hasNoLateUpdate_) {
      component->LateUpdate();
      i = IndexAfterCall(i, entry.sequence);
    }
    // Started, and its class does nothing in either: no frame needs to look at it again. (A
    // component that destroyed itself in LateUpdate has already left its entry.)
    if (updateOrder_[i].component == component && component->hasNoUpdate_ && component->hasNoLateUpdate_) {
      // The component stays live but unlisted; Enlist makes the same test and does not add it
      // back.
      updateOrder_[i].component = nullptr;
      ++vacantSlots_;
    }
  }
  CompactUpdateOrder();
}

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
  auto copy = std::make_unique<GameObject>(original.name());
  copy->SetLayer(original.layer());
  copy->tag = original.tag;
  copy->activeSelf_ = original.activeSelf_;
  copy->activeInHierarchy_ = copy->activeSelf_;  // a root until it is adopted
  copy->transform().CopyLocalFrom(original.transform());
  for (const auto& component : original.components()) {
    if (component->destroyed_) continue;
    std::unique_ptr<Component> clone = component->Clone();
    clone->owner_ = copy.get();
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children()) {
    std::unique_ptr<GameObject> childCopy = CloneTree(*child);
    childCopy->parent_ = copy.get();
    // The child was cloned as a root, so under an inactive parent it may still count as active.
    // Its parent link must be set before this call can correct that.
    childCopy->UpdateHierarchyActivity();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
  std::unique_ptr<GameObject> copy = CloneTree(original);
  if (parent != nullptr) return parent->AdoptChild(std::move(copy));
  return App::Current().scene().AdoptRoot(std::move(copy));
}

void Destroy(GameObject* object) {
  if (object == nullptr) return;
  if (object->scene() != nullptr) {
    object->scene()->Destroy(*object);
  } else if (object->parent() != nullptr) {
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
  } else {
    Debug::LogError("Destroy: a detached root is owned by its holder and cannot be destroyed here");
  }
}

void Destroy(Component* component) {
  if (component == nullptr) return;
  if (Scene* scene = component->gameObject().scene()) {
    scene->Destroy(*component);
  } else {
    // Without a scene there is no end-of-frame flush to wait for.
    Scene::DestroyImmediate(*component);
  }
}

void DestroyImmediate(GameObject* object) {
  if (object == nullptr) return;
  if (object->scene() != nullptr) {
    object->scene()->DestroyImmediate(*object);
  } else {
    // Destroy releases a detached child at once, so nothing is deferred here either.
    Destroy(object);
  }
}

void DestroyImmediate(Component* component) {
  if (component != nullptr) Scene::DestroyImmediate(*component);
}

}  // namespace rt
