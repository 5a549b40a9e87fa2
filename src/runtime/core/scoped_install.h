// Installs a stand-in for a scope and puts back what was installed before, for the services that
// are reached through an installed pointer (the prefs store, the native layer, the progress platform).
#pragma once

namespace rt {

template <typename Service, Service* (*Install)(Service*)>
class ScopedInstall {
 public:
  explicit ScopedInstall(Service& service) : previous_(Install(&service)) {}
  ~ScopedInstall() { Install(previous_); }
  ScopedInstall(const ScopedInstall&) = delete;
  ScopedInstall& operator=(const ScopedInstall&) = delete;

 private:
  Service* previous_;
};

}  // namespace rt
