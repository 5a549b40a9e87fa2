// The item catalogue the game reads at start-up: any text gives a catalogue or its problems, and an
// accepted one never asks start-up to walk more hit stages than an item can have.
#include "fuzz_input.h"
#include "levels/item_catalogue.h"
#include "levels/json_fields.h"
#include "levels/level_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SilenceLog();
  using namespace Tessera;
  DataProblems problems;
  const auto document = ParseJsonText(fuzz::AsText(data, size), problems);
  if (!document) return 0;
  const ItemTables tables = ReadItemTables(*document, problems);
  if (!problems.empty()) return 0;
  for (const auto& [id, info] : tables.infos) {
    fuzz::Require(info.maxHP >= 0 && info.maxHP <= LevelLimits::kMostHits, "hit stages within the limit");
    fuzz::Require(tables.datas.contains(id), "every item has both its records");
  }
  return 0;
}
