/*
 * Builds the resource path from the number, loads the text and hands it with the item catalogue to
 * the reader, passing the number along for the checks.
 */
#include "levels/level_loader.h"

#include <fmt/format.h>

#include "levels/data.h"
#include "levels/level_reader.h"
#include "runtime/resources/resources.h"

namespace Tessera {

std::string LevelResourcePath(int32_t level) { return fmt::format("Levels/{}", level); }

std::optional<LevelData> LoadLevel(int32_t level) {
  const std::string path = LevelResourcePath(level);
  const auto text = rt::Resources::LoadText(path);
  if (!text) return std::nullopt;
  return ReadLevel(path, *text, Data::ItemDatas(), level);
}

}  // namespace Tessera
