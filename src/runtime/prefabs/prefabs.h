// Templates by resource path ("Prefabs/Square", "Effects/Common/effect_bomb"): read once per App, kept
// detached (no lifecycle runs in them) and copied into the scene with rt::Instantiate.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/prefabs/component_registry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Prefabs : public Service {
 public:
  // The current App's templates.
  static Prefabs& Get() { return App::Current().Get<Prefabs>(); }

  // The template at `path`, owned by the current App until it ends. Null when the file is missing or
  // has any error; each problem is logged once, as "Prefabs/X: JSON-path: message".
  static const GameObject* Load(std::string_view path) { return Get().LoadTemplate(path); }
  const GameObject* LoadTemplate(std::string_view path);

  // The component types new loads use; ComponentRegistry::Shared() unless set. The registry must
  // outlive this App. Templates already read are kept.
  void SetRegistry(const ComponentRegistry& registry) { registry_ = &registry; }
  const ComponentRegistry& registry() const { return *registry_; }

  // Forgets every template (files changed on disk). Pointers handed out before become invalid.
  void Clear() { templates_.clear(); }

 private:
  const ComponentRegistry* registry_ = &ComponentRegistry::Shared();
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates_;  // null: failed to load
};

}  // namespace rt
