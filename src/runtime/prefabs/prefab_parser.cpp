/*
 * Builds an object tree from a template's JSON in two passes. Builder first walks the nodes
 * recursively, applying each node's own fields, then its rect, components and children, while
 * links to other objects are only queued. The queue runs after the walk, because a link may name
 * an object that is read later. An error in either pass discards the whole tree, so the walk can
 * carry on after a bad field and collect further problems.
 */
#include "runtime/prefabs/prefab_parser.h"

#include "runtime/prefabs/engine_readers.h"

#include <fmt/format.h>

namespace rt {

namespace {

using nlohmann::json;

// Deeper trees are a broken file, not a layout; the limit keeps the recursion bounded.
constexpr int kMaxDepth = 64;

class Builder {
 public:
  Builder(const ComponentRegistry& registry, PrefabErrors& errors, FieldReader::Deferred& deferred)
      : registry_(registry), errors_(errors), deferred_(&deferred) {}

  void ReadNode(FieldReader& in, GameObject& object, int depth) {
    std::string name;
    if (in.Read("name", name)) object.SetName(std::move(name));
    bool active = true;
    if (in.Read("active", active)) object.SetActive(active);
    ReadTransform(in, object.transform());
    int layer = 0;
    if (in.Read("layer", layer)) {
      if (layer >= 0 && layer < 32) {
        object.SetLayer(layer);
      } else {
        in.Fail("layer", "expected a layer from 0 to 31");
      }
    }
    in.Read("tag", object.tag);
    in.ReadObject("rect", [&object](FieldReader& rect) { ReadRectBlock(object, rect); });
    in.ReadObjects("components", [this, &object](FieldReader& fields) { ReadComponent(fields, object); });
    in.ReadObjects("children", [this, &object, depth](FieldReader& child) {
      // The root has depth 0, so objects are made down to depth 64 and the children of those are
      // rejected. TakeAll keeps the rejected child's fields from being reported as unknown too.
      if (depth >= kMaxDepth) {
        child.Fail("", fmt::format("children nested deeper than {}", kMaxDepth));
        child.TakeAll();
        return;
      }
      GameObject& made = object.AddChild("GameObject");
      // ReadObjects gave the child its parent's scope. It must be replaced before ReadNode, or the
      // child's links would be resolved from the parent.
      child.SetScope(&made, deferred_);
      ReadNode(child, made, depth + 1);
    });
  }

 private:
  static void ReadTransform(FieldReader& in, Transform& transform) {
    Vec3 position;
    if (in.Read("position", position)) transform.SetLocalPosition(position);
    float rotation = 0;
    if (in.Read("rotation", rotation)) transform.SetLocalRotation(rotation);
    Vec3 scale;
    if (in.Read("scale", scale)) {
      // The parser fills a missing z with 0, so [2, 3] arrives as (2, 3, 0) and becomes (2, 3, 1)
      // here. Take cannot return null, since Read has just found the key.
      if (in.Take("scale")->size() == 2) scale.z = 1;  // a flat scale leaves depth alone
      transform.SetLocalScale(scale);
    }
  }

  void ReadComponent(FieldReader& fields, GameObject& object) {
    std::string type;
    if (!fields.Require("type") || !fields.Read("type", type)) {
      fields.TakeAll();
      return;
    }
    const ComponentRegistry::Reader* reader = registry_.Find(type);
    if (reader == nullptr) {
      fields.Fail("type", fmt::format("unknown component type \"{}\"", type));
      fields.TakeAll();  // its other fields are not worth a line each
      return;
    }
    bool enabled = true;
    fields.Read("enabled", enabled);
    // Both counts are taken before the reader runs, to tell afterwards what it added.
    const size_t errorsBefore = errors_.lines().size();
    const size_t linksBefore = deferred_->size();
    std::unique_ptr<Component> component = (*reader)(fields);
    if (component == nullptr) {
      deferred_->resize(linksBefore);  // links of a component that was not made have nothing to bind
      // The general message is added only if the reader gave no reason itself, so that a null
      // component always leaves an error behind.
      if (errors_.lines().size() == errorsBefore) fields.Fail("", fmt::format("{} could not be made", type));
      return;
    }
    component->SetEnabled(enabled);
    object.AttachComponent(std::move(component));
  }

  const ComponentRegistry& registry_;
  PrefabErrors& errors_;
  FieldReader::Deferred* deferred_;
};

// "Prefabs/Square" gives "Square"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::unique_ptr<GameObject> ParsePrefab(const json& document, const ComponentRegistry& registry,
                                        PrefabErrors& errors) {
  if (!document.is_object()) {
    errors.Add("", "expected an object");
    return nullptr;
  }
  // Counted rather than tested for empty, because the caller's list may already hold lines.
  const size_t errorsBefore = errors.lines().size();
  auto root = std::make_unique<GameObject>(LastPart(errors.file()));
  FieldReader::Deferred deferred;
  FieldReader in(document, "", errors);
  in.SetScope(root.get(), &deferred);
  Builder(registry, errors, deferred).ReadNode(in, *root, 0);
  in.Finish();
  // Links hold plain pointers into the tree and to `errors`, so they run while `root` is alive,
  // and before the check below because they can add errors.
  for (const auto& link : deferred) link();
  if (errors.lines().size() != errorsBefore) return nullptr;
  return root;
}

}  // namespace rt
