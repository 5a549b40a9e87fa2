// The content shipped under resources/, read straight from the source tree, so tests check the
// real catalogue rather than a copy of it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "levels/item_catalogue.h"
#include "support/source_tree.h"

namespace levels_test {

inline std::filesystem::path SourceRoot() { return rt::testing::SourceTree(); }

inline std::filesystem::path ResourceRoot() { return SourceRoot() / "resources"; }

// A file of the source tree, e.g. "resources/Config/ItemInfo.json" or "docs/level-format.md".
inline std::string ReadSourceFile(const std::string& relativePath) {
  std::ifstream file(SourceRoot() / relativePath, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + relativePath);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline nlohmann::json ReadResourceJson(const std::string& relativePath) {
  return nlohmann::json::parse(ReadSourceFile("resources/" + relativePath));
}

// The shipped catalogue's factory view; the tests fail loudly when it has problems.
inline const Tessera::ItemDataMap& ShippedCatalogue() {
  static const Tessera::ItemDataMap catalogue = [] {
    Tessera::DataProblems problems;
    auto tables = Tessera::ReadItemTables(ReadResourceJson("Config/ItemInfo.json"), problems);
    if (!problems.empty()) throw std::runtime_error("shipped catalogue: " + problems.front().message);
    return tables.datas;
  }();
  return catalogue;
}

}  // namespace levels_test
