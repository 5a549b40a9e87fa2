// Turns a template document into a detached object tree. The document is an object:
//   name, active, position [x, y, z], rotation (degrees), scale [x, y(, z)], layer (0–31), tag,
//   rect {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}  (adds the UI RectTransform),
//   components [{"type": "SpriteRenderer", "enabled": true, …fields of the type}],
//   children [objects like this one].
// Every field is optional; the root's name defaults to the last part of the file's resource path.
#pragma once

#include "runtime/core/game_object.h"
#include "runtime/prefabs/component_registry.h"
#include "runtime/prefabs/prefab_errors.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace rt {

// The whole tree, or null when anything is wrong; every problem is added to `errors` (whose file names
// the document). Never half-built.
std::unique_ptr<GameObject> ParsePrefab(const nlohmann::json& document, const ComponentRegistry& registry,
                                        PrefabErrors& errors);

}  // namespace rt
