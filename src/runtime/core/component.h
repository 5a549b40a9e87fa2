// A behaviour attached to a GameObject. Lifecycle, for objects that live in the scene:
//   Awake      at once inside AddComponent / Instantiate (templates outside the scene get none)
//   OnEnable   when the component becomes enabled and its object active in the hierarchy
//   Start      before its first Update
//   Update, LateUpdate every frame while enabled and active in the hierarchy
//   OnDisable  when either stops being true
//   OnDestroy  when it or its object is destroyed (after OnDisable)
//   OnTransformParentChanged  when its object, already in the scene, moves under another parent
// Routines started on a component stop when its object is deactivated or destroyed.
#pragma once

#include "runtime/core/object.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace rt {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // A deep copy for Instantiate; use ComponentOf<T> to get it from the copy constructor.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Names the class that ComponentOf was given: GetComponent of a final class compares these
  // instead of casting, as it is asked for every element of the UI twice a frame.
  virtual const void* ExactType() const = 0;

  // Runs a routine owned by this component (see runtime/time/routine.h).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame loop stops calling a component whose class has neither (see Scene::RunLateUpdates),
  // so an override never calls these two base versions.
  virtual void Update() { hasNoUpdate_ = true; }
  virtual void LateUpdate() { hasNoLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTransformParentChanged() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend std::unique_ptr<GameObject> CloneTree(const GameObject& original);

  // Enabled with its object active in the scene, as isActiveAndEnabled, but read from the component
  // alone: the frame loop asks it of every component it calls.
  bool IsLive() const { return live_ && !destroyed_; }
  // Every change of live_ goes through here, so that the scene's update order follows it.
  void SetLive(bool live);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool destroyed_ = false;  // destruction requested or done
  bool hasNoUpdate_ = false;      // the class keeps the empty Update
  bool hasNoLateUpdate_ = false;  // and the empty LateUpdate
  uint64_t updateSequence_ = 0;  // place in the scene's update order (creation order); 0: not in a scene
};

namespace detail {
template <typename T>
inline constexpr char kComponentType = 0;  // one address per component class
}  // namespace detail

// Implements Clone() through the copy constructor of Derived, and ExactType().
template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
 public:
  using ExactClass = Derived;
  static const void* TypeOf() { return &detail::kComponentType<Derived>; }

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  const void* ExactType() const override { return TypeOf(); }

 protected:
  using Base::Base;
};

}  // namespace rt
