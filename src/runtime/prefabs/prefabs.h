// Templates by resource path ("Prefabs/Square", "Effects/Common/effect_bomb"): kept detached (no
// lifecycle runs in them) and copied into the scene with rt::Instantiate.
//
// A template is read once per process, not once per App: every game of a run of the bot and every
// session of a test copies from the same tree. It is read again once the resources are forgotten
// (Resources::SetRoot, Resources::ClearCache: the files may have changed), and for each registry of
// component types on its own. A template that failed to load is tried again by the next App, so each
// App logs its problems once.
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

  // The template at `path`, valid at least until the current App ends. Null when the file is missing
  // or has any error; each problem is logged once, as "Prefabs/X: JSON-path: message".
  static const GameObject* Load(std::string_view path) { return Get().LoadTemplate(path); }
  const GameObject* LoadTemplate(std::string_view path);

  // The component types new loads use; ComponentRegistry::Shared() unless set. The registry must
  // outlive this App. Templates already read are kept, and so are those read with a registry whose
  // readers were replaced since.
  void SetRegistry(const ComponentRegistry& registry) { registry_ = &registry; }
  const ComponentRegistry& registry() const { return *registry_; }

 private:
  const ComponentRegistry* registry_ = &ComponentRegistry::Shared();
  // Null: failed to load.
  std::map<std::string, std::shared_ptr<const GameObject>, std::less<>> templates_;
};

}  // namespace rt
