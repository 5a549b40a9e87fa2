// Reads the fields of one JSON object of a template (a component, a rect block, a burst …) into
// typed values, so that each component type registers in a few lines:
//
//   in.Read("sortingOrder", renderer.sortingOrder);
//   in.ReadEnum("wrapMode", clip.wrapMode, {{"Once", WrapMode::Once}, {"Loop", WrapMode::Loop}});
//
// Every Read leaves its target untouched when the field is absent (defaults stay), sets it and returns
// true when the value is well formed, and records an error naming the JSON path otherwise. Fields that
// nothing read are reported as unknown when the object is finished.
#pragma once

#include "runtime/core/game_object.h"
#include "runtime/core/math.h"
#include "runtime/prefabs/prefab_errors.h"
#include "runtime/render/sprite.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class FieldReader {
 public:
  // Work left until the whole template tree exists: links to other objects of the tree.
  using Deferred = std::vector<std::function<void()>>;

  // Reads `object` found at `path` ("components[1]"; "" for the document). The JSON must outlive it.
  FieldReader(const nlohmann::json& object, std::string path, PrefabErrors& errors);
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  // Values: a boolean; an integer (int range); a non-negative integer below 2^32; a finite number; a
  // string; [x, y]; [x, y] or [x, y, z] (z = 0); [x, y, width, height]; [r, g, b] or [r, g, b, a] in
  // 0–1, or "#RRGGBB" / "#RRGGBBAA"; a sprite path (null for no sprite); an array of sprite paths;
  // an array of strings.
  bool Read(std::string_view key, bool& out);
  bool Read(std::string_view key, int& out);
  bool Read(std::string_view key, uint32_t& out);
  bool Read(std::string_view key, float& out);
  bool Read(std::string_view key, std::string& out);
  bool Read(std::string_view key, Vec2& out);
  bool Read(std::string_view key, Vec3& out);
  bool Read(std::string_view key, Rect& out);
  bool Read(std::string_view key, Color& out);
  bool Read(std::string_view key, SpritePtr& out);
  bool Read(std::string_view key, std::vector<SpritePtr>& out);
  bool Read(std::string_view key, std::vector<std::string>& out);

  // A name from a fixed table: "expected one of "A", "B"" otherwise.
  template <typename Enum>
  bool ReadEnum(std::string_view key, Enum& out, std::initializer_list<std::pair<std::string_view, Enum>> names);

  // A nested object, read by `read` and then finished (its unknown fields reported).
  bool ReadObject(std::string_view key, const std::function<void(FieldReader&)>& read);
  // An array whose elements `read` takes one at a time, with the element's own path ("bursts[2]").
  bool ReadArray(std::string_view key,
                 const std::function<void(const nlohmann::json& element, const std::string& path)>& read);
  // An array of objects, each read like ReadObject.
  bool ReadObjects(std::string_view key, const std::function<void(FieldReader&)>& read);

  // A link to a component of this template: the value is a path of names below the object being read
  // ("Viewport/Content"; "" for the object itself). It is resolved once the whole tree is read and
  // `bind` gets the T found there; "no <typeName> at "path"" otherwise.
  template <typename T>
  bool ReadLink(std::string_view key, std::string_view typeName, std::function<void(T&)> bind);

  // Reports the field as missing unless present.
  bool Require(std::string_view key);
  // The raw value, marked as read; null when absent.
  const nlohmann::json* Take(std::string_view key);
  // "components[1].sprites" for key "sprites".
  std::string PathOf(std::string_view key) const;
  // Records a problem with a field (or with this object for an empty key).
  void Fail(std::string_view key, std::string_view message);
  PrefabErrors& errors() const { return errors_; }

  // Marks every field as read, so that Finish reports none (an object already rejected as a whole).
  void TakeAll();
  // Reports every field nothing has read as "unknown field". The reader's owner calls it once.
  void Finish();

  // For the template parser: the object whose fields these are, and where links wait. Nested readers
  // inherit both.
  void SetScope(GameObject* object, Deferred* deferred) {
    object_ = object;
    deferred_ = deferred;
  }

  // The value parsers behind Read, for elements of arrays; each records its own error at `path`.
  static bool Parse(const nlohmann::json& value, const std::string& path, PrefabErrors& errors, float& out);
  static bool Parse(const nlohmann::json& value, const std::string& path, PrefabErrors& errors, int& out);
  static bool Parse(const nlohmann::json& value, const std::string& path, PrefabErrors& errors, std::string& out);

 private:
  template <typename T>
  bool ReadWith(std::string_view key, T& out);
  bool ReadName(std::string_view key, std::string& name, std::vector<std::string_view> names);

  const nlohmann::json& json_;
  std::string path_;
  PrefabErrors& errors_;
  std::set<std::string, std::less<>> read_;
  GameObject* object_ = nullptr;
  Deferred* deferred_ = nullptr;
};

template <typename Enum>
bool FieldReader::ReadEnum(std::string_view key, Enum& out,
                           std::initializer_list<std::pair<std::string_view, Enum>> names) {
  std::vector<std::string_view> texts;
  for (const auto& entry : names) texts.push_back(entry.first);
  std::string name;
  if (!ReadName(key, name, texts)) return false;
  for (const auto& [text, value] : names) {
    if (text == name) out = value;
  }
  return true;
}

template <typename T>
bool FieldReader::ReadLink(std::string_view key, std::string_view typeName, std::function<void(T&)> bind) {
  std::string target;
  if (!Read(key, target)) return false;
  if (object_ == nullptr || deferred_ == nullptr) {
    Fail(key, "links are not read here");
    return false;
  }
  deferred_->push_back([owner = object_, target, at = PathOf(key), errors = &errors_, type = std::string(typeName),
                        bind = std::move(bind)] {
    GameObject* found = target.empty() ? owner : owner->Find(target);
    T* component = found != nullptr ? found->GetComponent<T>() : nullptr;
    if (component == nullptr) {
      errors->Add(at, fmt::format("no {} at \"{}\"", type, target));
      return;
    }
    bind(*component);
  });
  return true;
}

}  // namespace rt
