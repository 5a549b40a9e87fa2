/*
 * Reads the catalogue object into two maps, one per view of an entry. ReadItemTables checks a
 * member's key first, then reads the fields, compares the entry's own id with the key, checks the
 * hit counts and stores both views. A faulty key or a non-object entry is skipped; other faults
 * are noted and the entry is still stored, so rejecting a faulty catalogue is left to whoever
 * looks at the problems.
 */
#include "levels/item_catalogue.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <utility>
#include <string_view>

#include "levels/json_fields.h"
#include "levels/level_limits.h"

namespace Tessera {

namespace {

// The whole key must be a number that fits 32 bits: "12" gives 12, while "", "12a", " 12" and
// "+12" give none. "-3" parses here and is turned down by ItemIdFromInt in the caller.
std::optional<int32_t> ParseItemKey(std::string_view key) {
  int32_t stored = 0;
  const auto* end = key.data() + key.size();
  const auto [stop, error] = std::from_chars(key.data(), end, stored);
  if (key.empty() || error != std::errc() || stop != end) return std::nullopt;
  return stored;
}

}  // namespace

ItemTables ReadItemTables(const nlohmann::json& catalogue, DataProblems& problems) {
  ItemTables tables;
  if (!catalogue.is_object()) {
    problems.push_back({"", fmt::format("expected object, found {}", JsonKindName(catalogue))});
    return tables;
  }
  for (const auto& [key, value] : catalogue.items()) {
    const auto stored = ParseItemKey(key);
    if (!stored) {
      problems.push_back({key, "the key must be an item id written as a decimal integer"});
      continue;
    }
    const auto id = ItemIdFromInt(*stored);
    if (!id) {
      problems.push_back({key, fmt::format("{} is not an item id (ids are 0 or more)", *stored)});
      continue;
    }
    const FieldReader entry(value, key, problems);
    // The FieldReader constructor has already reported the wrong type.
    if (!entry.IsObject()) continue;

    ItemData data;
    entry.Read("id", data.id);
    entry.Read("name", data.name);
    entry.Read("type", data.type);
    entry.Read("kind", data.kind);
    entry.Read("life", data.life);
    entry.Read("color", data.color);
    entry.Read("maxLife", data.maxLife);
    entry.Read("remain", data.remain);
    // An absent id leaves data.id at its default, 0, which under the key "0" would pass for a
    // match; hence the separate test for presence.
    if (!entry.Has("id")) {
      problems.push_back({MemberPath(key, "id"), fmt::format("missing; it must equal the entry's key {}", *id)});
    } else if (data.id != *id) {
      problems.push_back({MemberPath(key, "id"), fmt::format("id {} does not match the entry's key {}", data.id, *id)});
    }

    // The fields common to both views are copied rather than read again, so a wrong type in one of
    // them is reported once.
    ItemInfo info;
    info.id = data.id;
    info.name = data.name;
    info.type = data.type;
    info.kind = data.kind;
    entry.Read("spriteName", info.spriteName);
    entry.Read("maxHP", info.maxHP);
    entry.Read("spriteCnt", info.spriteCnt);
    entry.Read("layer", info.layer);
    entry.Read("Chinese", info.Chinese);
    entry.Read("canFall", info.canFall);
    entry.Read("canSwitch", info.canSwitch);
    entry.Read("Genable", info.Genable);
    entry.Read("canLock", info.canLock);
    entry.Read("score", info.score);
    entry.Read("soundName", info.soundName);
    entry.Read("CrashEffect", info.CrashEffect);

    // Start-up walks the hit stages of every item: a count beyond any item's is a fault of the file.
    const std::pair<const char*, int32_t> counts[] = {{"life", data.life}, {"maxLife", data.maxLife}, {"maxHP", info.maxHP}};
    for (const auto& [field, value] : counts) {
      // Zero and kMostHits itself both pass.
      if (value < 0 || value > LevelLimits::kMostHits) {
        problems.push_back({MemberPath(key, field),
                            fmt::format("must be between 0 and {}, found {}", LevelLimits::kMostHits, value)});
      }
    }

    // Lookups are by the member's key; a mismatched "id" has been reported above.
    tables.datas[*id] = std::move(data);
    tables.infos[*id] = std::move(info);
  }
  return tables;
}

// Runs the same reader as the loader and drops the tables, so validation and loading apply the
// same rules.
DataProblems ValidateItemCatalogue(const nlohmann::json& catalogue) {
  DataProblems problems;
  ReadItemTables(catalogue, problems);
  return problems;
}

}  // namespace Tessera
