// Base of managers and hub views: quick access to the facade and to the managers the game's
// components use most. Each accessor looks its manager up by registry name on first use and
// remembers it; a remembered manager that has since been destroyed is looked up again.
//
// The manager types are defined by their own modules (sound: start-up; pools: effects; bridge:
// platform), all in the global namespace; an accessor needs the type's header where it is called.
#pragma once

#include "app/app_facade.h"
#include "app/manager_name.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"

class SoundManager;
class ObjectPoolManager;
class SDKManager;

class Base : public rt::Component {
 public:
  AppFacade& facade() const { return AppFacade::Instance(); }

  // Null until start-up has registered the manager.
  template <typename T = ::SoundManager>
  T* SoundManager() {
    return Remembered<T>(soundManager_, ManagerName::SoundManager);
  }
  template <typename T = ::ObjectPoolManager>
  T* ObjPoolManager() {
    return Remembered<T>(objPoolManager_, ManagerName::ObjectPoolManager);
  }
  template <typename T = ::SDKManager>
  T* SDKMgr() {
    return Remembered<T>(sdkManager_, ManagerName::SDKManager);
  }

 protected:
  Base() = default;
  Base(const Base& other) = default;

 private:
  template <typename T>
  T* Remembered(rt::Ref<rt::Component>& slot, std::string_view name) {
    if (T* known = dynamic_cast<T*>(slot.Get())) return known;
    T* found = facade().GetManager<T>(name);
    slot = found;
    return found;
  }

  rt::Ref<rt::Component> soundManager_;
  rt::Ref<rt::Component> objPoolManager_;
  rt::Ref<rt::Component> sdkManager_;
};
