/*
 * Keeps a tree of objects in which parents own their children, and carries it through entering a
 * scene, reparenting and activation. Structure changes first: ownership moves,
 * UpdateHierarchyActivity refreshes the cached flags downwards, and then EnterScene or
 * RefreshActivity runs the callbacks. Both end in ApplyActivity, which turns the cached flag into
 * OnEnable and OnDisable calls. Callbacks may destroy objects or change the tree, so the loops
 * around them go by index or over collected Refs.
 */
#include "runtime/core/game_object.h"

#include "runtime/core/scene.h"
#include "runtime/log/debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace rt {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go before children, as they may still look at them while they are released.
  components_.clear();
  children_.clear();
}

GameObject& GameObject::AddChild(std::string name) {
  return AdoptChild(std::make_unique<GameObject>(std::move(name)));
}

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  RT_ASSERT(child != nullptr, "GameObject::AdoptChild: null child");
  RT_ASSERT(child->parent_ == nullptr && child->scene_ == nullptr,
            "GameObject::AdoptChild: the child is not a detached tree");
  GameObject& adopted = *child;
  adopted.parent_ = this;
  children_.push_back(std::move(child));
  // The flags are recomputed before the tree enters the scene, because EnterScene reads them to
  // decide whether to enable anything.
  adopted.UpdateHierarchyActivity();
  adopted.transform_.MarkDirty();
  if (scene_ != nullptr) {
    adopted.SetSceneRecursive(scene_);
    adopted.EnterScene();
  }
  return adopted;
}

// Takes the object out of the list that owns it, the parent's children or the scene's roots, and
// hands ownership to the caller; null when neither holds it. scene_ stays set and no callback
// runs, so SetParent can move a live object without switching it off in between.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  std::vector<std::unique_ptr<GameObject>>* siblings = nullptr;
  if (parent_ != nullptr) {
    siblings = &parent_->children_;
  } else if (scene_ != nullptr) {
    siblings = &scene_->roots_;
  }
  if (siblings == nullptr) return nullptr;
  auto it = std::find_if(siblings->begin(), siblings->end(),
                         [this](const std::unique_ptr<GameObject>& s) { return s.get() == this; });
  if (it == siblings->end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings->erase(it);
  parent_ = nullptr;
  UpdateHierarchyActivity();
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  RT_ASSERT(newParent != this && (newParent == nullptr || !newParent->IsChildOf(*this)),
            "GameObject::SetParent: an object cannot become its own descendant");
  RT_ASSERT(newParent == nullptr || newParent->scene_ == scene_ || scene_ == nullptr,
            "GameObject::SetParent: cannot move a scene object into a detached tree");
  RT_ASSERT(newParent != nullptr || scene_ != nullptr,
            "GameObject::SetParent: a detached object needs a parent");

  // Activity and world pose are read before detaching: the detach recomputes the flag as if there
  // were no parent, and the pose depends on the old one.
  const bool wasActive = activeInHierarchy();
  const Vec3 worldPosition = transform_.position();
  const float worldRotation = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();
  const bool entersScene = scene_ == nullptr && newParent != nullptr && newParent->scene_ != nullptr;

  std::unique_ptr<GameObject> self = DetachFromParent();
  RT_ASSERT(self != nullptr, "GameObject::SetParent: object is not owned by a parent or a scene");
  if (newParent != nullptr) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  UpdateHierarchyActivity();
  transform_.MarkDirty();

  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    const Vec3 parentScale = newParent != nullptr ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
    // The local scale is the world scale divided by the new parent's: a world x of 6 under a
    // parent x of 2 gives 3. A parent scale of zero keeps the world value instead of dividing, and
    // z is carried over undivided.
    transform_.SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                              worldScale.z});
  }

  // An object from a detached tree is awoken and enabled by EnterScene, so it gets neither
  // RefreshActivity nor OnTransformParentChanged.
  if (entersScene) {
    SetSceneRecursive(newParent->scene_);
    EnterScene();
    return;
  }
  RefreshActivity(wasActive);
  if (scene_ == nullptr) return;
  // Callbacks may destroy the object or its components: stop telling them then.
  const Ref<GameObject> alive = this;
  for (size_t i = 0; alive.IsValid() && i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.awoken_ && !component.destroyed_) component.OnTransformParentChanged();
  }
}

// Follows the path one name at a time, taking the first child that matches. Empty steps are
// skipped, so "/a//b" finds the same object as "a/b", and an empty path gives this object itself.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == step) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
  }
  return const_cast<GameObject*>(node);
}

size_t GameObject::GetSiblingIndex() const {
  const std::vector<std::unique_ptr<GameObject>>* siblings =
      parent_ != nullptr ? &parent_->children_ : (scene_ != nullptr ? &scene_->roots_ : nullptr);
  if (siblings == nullptr) return 0;
  for (size_t i = 0; i < siblings->size(); ++i) {
    if ((*siblings)[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  std::vector<std::unique_ptr<GameObject>>* siblings =
      parent_ != nullptr ? &parent_->children_ : (scene_ != nullptr ? &scene_->roots_ : nullptr);
  if (siblings == nullptr) return;
  const size_t from = GetSiblingIndex();
  // The index is the final position, clamped to the last place: moving A to 1 in [A, B, C] erases
  // it, then inserts into [B, C], giving [B, A, C]. SetAsLastSibling relies on the clamp.
  index = std::min(index, siblings->size() - 1);
  std::unique_ptr<GameObject> self = std::move((*siblings)[from]);
  siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(from));
  siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* node = parent_; node != nullptr; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

GameObject& GameObject::GetChild(size_t index) const {
  if (index >= children_.size()) {
    throw std::out_of_range(fmt::format("GetChild({}) of {}, which has {} children", index, HierarchyPath(),
                                        children_.size()));
  }
  return *children_[index];
}

std::string GameObject::HierarchyPath() const {
  return parent_ != nullptr ? parent_->HierarchyPath() + "/" + name_ : name_;
}

// Reads the parent's cached flag, which has to be right already, so the refresh runs top-down. It
// calls no callbacks.
void GameObject::UpdateHierarchyActivity() {
  activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  for (const auto& child : children_) child->UpdateHierarchyActivity();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  UpdateHierarchyActivity();
  RefreshActivity(wasActive);
}

void GameObject::RefreshActivity(bool wasActive) {
  if (scene_ == nullptr) return;
  const bool active = activeInHierarchy();
  if (active != wasActive) ApplyActivity(*this, active);
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  RT_ASSERT(component != nullptr && component->owner_ == nullptr,
            "GameObject::AttachComponent: component already belongs to an object");
  Component& attached = *component;
  attached.owner_ = this;
  components_.push_back(std::move(component));
  if (scene_ != nullptr) {
    attached.awoken_ = true;
    scene_->Register(attached);
    attached.Awake();
    // Awake may have changed any of this. One that switches its component off and on again is
    // already live through SetEnabled, and must not get a second OnEnable.
    if (!attached.destroyed_ && attached.enabled_ && !attached.live_ && activeInHierarchy()) {
      attached.SetLive(true);
      attached.OnEnable();
    }
  }
  return attached;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (const auto& child : children_) child->SetSceneRecursive(scene);
}

namespace {

void CollectTree(const GameObject& object, std::vector<Ref<Component>>& found) {
  for (const auto& component : object.components()) found.emplace_back(component.get());
  for (const auto& child : object.children()) CollectTree(*child, found);
}

}  // namespace

void GameObject::EnterScene() {
  // Every Awake of the tree runs before any OnEnable, so OnEnable may rely on the whole tree.
  std::vector<Ref<Component>> toAwake;
  // The components are collected up front as Refs, so an Awake that changes the tree does not
  // disturb the loop; destroyed ones read as null.
  CollectTree(*this, toAwake);
  for (const Ref<Component>& ref : toAwake) {
    Component* component = ref.Get();
    if (component == nullptr || component->awoken_) continue;
    component->awoken_ = true;
    scene_->Register(*component);
    component->Awake();
  }
  if (activeInHierarchy()) ApplyActivity(*this, true);
}

void GameObject::MarkDestroying() {
  destroying_ = true;
  for (const auto& child : children_) child->MarkDestroying();
}

void GameObject::ApplyActivity(GameObject& object, bool active) {
  // Callbacks may destroy the object at once, or turn its activity back: stop walking it then.
  const Ref<GameObject> self = &object;
  // An OnEnable that calls SetActive(false) has already run the nested OnDisable pass when it
  // returns; carrying on would enable the remaining components of an inactive object.
  const auto stillSo = [&] { return self.IsValid() && object.activeInHierarchy_ == active; };
  for (size_t i = 0; stillSo() && i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.destroyed_) continue;
    if (active && component.enabled_ && !component.live_) {
      component.SetLive(true);
      component.OnEnable();
    } else if (!active) {
      // This sits outside the live_ check, so the routines of a disabled component end with the
      // deactivation too.
      component.StopAllRoutines();
      if (component.live_) {
        // live_ is cleared before the callback, so an OnDisable that calls SetEnabled(false) does
        // not trigger itself again.
        component.SetLive(false);
        component.OnDisable();
      }
    }
  }
  for (size_t i = 0; stillSo() && i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    // A child switched off itself is inactive whatever its parent does, so nothing changes in its
    // branch.
    if (child.activeSelf_) ApplyActivity(child, active);
  }
}

}  // namespace rt
