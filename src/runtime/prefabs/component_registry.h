// Component types that templates can name in "components": [{"type": "SpriteRenderer", …}].
// Each type registers a reader that makes the component and reads its own fields; whatever it does not
// read is reported as an unknown field. The engine's types are registered by RegisterEngineComponents;
// the game registers its own the same way before it loads templates.
#pragma once

#include "runtime/core/component.h"
#include "runtime/prefabs/field_reader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class ComponentRegistry {
 public:
  // Makes a component from its fields, or null after recording why in the reader's errors.
  using Reader = std::function<std::unique_ptr<Component>(FieldReader& fields)>;

  ComponentRegistry();
  // A copy is another registry: templates read with one are not taken for the other's.
  ComponentRegistry(const ComponentRegistry& other);
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // Unique in the process, never reused: keys what was read with this registry.
  uint64_t id() const { return id_; }

  // The registry templates use unless told otherwise: process-wide, the engine's types registered.
  static ComponentRegistry& Shared();

  // Registers (or replaces) a type by name.
  void Register(std::string name, Reader reader);
  // The common case: a default-constructed T whose fields `read` fills in.
  template <typename T>
  void Register(std::string name, std::function<void(T& component, FieldReader& fields)> read) {
    Register(std::move(name), [read = std::move(read)](FieldReader& fields) -> std::unique_ptr<Component> {
      auto component = std::make_unique<T>();
      read(*component, fields);
      return component;
    });
  }

  bool Contains(std::string_view name) const { return readers_.find(name) != readers_.end(); }
  // The reader for a type name, or null.
  const Reader* Find(std::string_view name) const;

 private:
  uint64_t id_;
  std::map<std::string, Reader, std::less<>> readers_;
};

// Registers every component type of the engine: drawing, UI and input. Safe to call again.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace rt
