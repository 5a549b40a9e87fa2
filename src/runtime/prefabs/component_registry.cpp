/*
 * Keeps component readers by type name and numbers each registry from an atomic process-wide
 * counter, so a copy shares the readers' content but not the id.
 */
#include "runtime/prefabs/component_registry.h"

#include <atomic>
#include <utility>

namespace rt {
namespace {

uint64_t NextRegistryId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

ComponentRegistry::ComponentRegistry() : id_(NextRegistryId()) {}

ComponentRegistry::ComponentRegistry(const ComponentRegistry& other) : id_(NextRegistryId()), readers_(other.readers_) {}

ComponentRegistry& ComponentRegistry::Shared() {
  static ComponentRegistry shared = [] {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    return registry;
  }();
  return shared;
}

void ComponentRegistry::Register(std::string name, Reader reader) { readers_[std::move(name)] = std::move(reader); }

const ComponentRegistry::Reader* ComponentRegistry::Find(std::string_view name) const {
  auto it = readers_.find(name);
  // Map nodes do not move, so the pointer survives later registrations; re-registering the name
  // changes the reader behind it.
  return it != readers_.end() ? &it->second : nullptr;
}

}  // namespace rt
