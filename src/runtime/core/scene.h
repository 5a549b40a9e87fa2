// The live world: root objects, the per-frame update of their components in creation order, and the
// deferred destruction queue that runs at the end of every frame.
#pragma once

#include "runtime/core/game_object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new empty root object.
  GameObject& CreateObject(std::string name);
  // Takes ownership of a detached tree as the last root; its lifecycle starts.
  GameObject& AdoptRoot(std::unique_ptr<GameObject> root);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // "Name" finds a root by name, else the first active object of that name (depth first);
  // "Root/child/…" walks a path from a root. Null when nothing matches.
  GameObject* Find(std::string_view nameOrPath) const;

  // Deferred: the object stays valid until the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // At once: OnDisable/OnDestroy run and the memory is released before returning.
  void DestroyImmediate(GameObject& object);
  static void DestroyImmediate(Component& component);
  // Destroys every root at once (tear-down between games and tests).
  void Clear();

  // Frame phases, called by the App in order.
  void RunUpdates();
  void RunLateUpdates();
  // Runs the deferred destroys, and those their callbacks ask for, up to kDestroyRounds rounds; what
  // is still pending then is logged as an error by name and kept for the next frame.
  void FlushDestroys();
  static constexpr int kDestroyRounds = 16;

  size_t PendingDestroyCount() const { return pendingObjects_.size() + pendingComponents_.size(); }

 private:
  friend class GameObject;
  friend class Component;

  // A component awoken in this scene takes the next place in the update order; it is listed there
  // while live, at that place, and leaves it for good once it has shown it needs no frame calls.
  void Register(Component& component);
  void Unregister(Component& component) { Delist(component); }
  void Enlist(Component& component);
  void Delist(Component& component);
  // The first entry at or after `sequence`.
  size_t LowerBound(uint64_t sequence) const;
  // Where the entry of `sequence`, at `index` before a call, stands after it: the call may have listed
  // components in front of it.
  size_t IndexAfterCall(size_t index, uint64_t sequence) const;
  void CompactUpdateOrder();
  static void RunDestroyCallbacks(GameObject& object);
  static void RunDestroyCallbacks(Component& component);
  static void ReleaseObject(GameObject& object);
  std::string PendingDestroyNames() const;

  std::vector<std::unique_ptr<GameObject>> roots_;
  struct UpdateEntry {
    uint64_t sequence;
    Component* component;  // null: delisted; compacted after a pass
  };
  // The live components in creation order (by sequence): idle ones (a pool's spare copies, hidden
  // pages) cost a frame nothing.
  std::vector<UpdateEntry> updateOrder_;
  uint64_t nextSequence_ = 1;
  size_t vacantSlots_ = 0;  // null entries in updateOrder_
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
};

// Deep copy of an object tree (components included) into the current App's scene, under `parent` or as a root.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
// A detached deep copy (no lifecycle); templates and pools use it.
std::unique_ptr<GameObject> CloneTree(const GameObject& original);

// Deferred destruction through the object's own scene; a detached object is released at once.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

}  // namespace rt
