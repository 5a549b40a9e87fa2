// A named node of the scene: a transform, owned children and owned components.
// Objects inside the scene run the component lifecycle; detached trees (templates) do not.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "runtime/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

class Scene;

class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // The scene this object lives in, or null for a detached template.
  Scene* scene() const { return scene_; }

  // --- Hierarchy -------------------------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  // Throws std::out_of_range, naming this object, past the last child.
  GameObject& GetChild(size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Creates an empty child at the end of the children.
  GameObject& AddChild(std::string name);
  // Takes ownership of a detached tree as the last child; inside the scene its lifecycle starts.
  GameObject& AdoptChild(std::unique_ptr<GameObject> child);
  // Moves this object under another parent (null: a scene root). World position stays by default.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // Finds a descendant by a path of names, "a/b/c"; null if any step is missing.
  GameObject* Find(std::string_view path) const;
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const GameObject& ancestor) const;
  // "Root/child/grandchild", for messages.
  std::string HierarchyPath() const;

  // --- Activity --------------------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Marked by Destroy; the object is removed at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // --- Components ------------------------------------------------------------------------------
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }
  // Adds an already made component (prefab loading, Instantiate).
  Component& AttachComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* typed = As<T>(component.get()); typed != nullptr && !component->destroyed_) {
        return typed;
      }
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* typed = As<T>(component.get()); typed != nullptr && !component->destroyed_) {
        found.push_back(typed);
      }
    }
    return found;
  }
  // Depth first, this object first. Inactive descendants only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && scene_ != nullptr) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* node = this; node != nullptr; node = node->parent_) {
      if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend std::unique_ptr<GameObject> CloneTree(const GameObject& original);
  friend void Destroy(GameObject* object);

  // The component as a T, or null. A final class needs no cast: it is T exactly or not at all.
  template <typename T>
  static T* As(Component* component) {
    if constexpr (std::is_final_v<T>) {
      static_assert(std::is_same_v<typename T::ExactClass, T>, "a final component derives from ComponentOf<itself>");
      return component->ExactType() == T::TypeOf() ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
  }

  std::unique_ptr<GameObject> DetachFromParent();
  void SetSceneRecursive(Scene* scene);
  // Runs Awake (once) and then OnEnable for the tree, after it entered the scene.
  void EnterScene();
  void RefreshActivity(bool wasActive);
  // Makes activeInHierarchy of this subtree follow its own and its ancestors' activeSelf again.
  void UpdateHierarchyActivity();
  // Enables or disables the live components of a subtree whose activity in the hierarchy changed.
  static void ApplyActivity(GameObject& object, bool active);
  void MarkDestroying();

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // asked for every component every frame, so kept rather than walked
  bool destroying_ = false;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rt
