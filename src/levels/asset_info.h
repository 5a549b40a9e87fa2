// "Config/PreAssetsInfo": the resources that start-up loads in the background before the first
// page shows. One JSON array of AssetInfo records; an empty list is valid.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "levels/data_problem.h"

namespace Tessera {

struct AssetInfo {
  std::string assetName;  // not read
  std::string assetPath;  // a resource path, e.g. "Prefabs/Level"
};

// Reads every record; problems (a value of the wrong type) are appended to `problems`.
std::vector<AssetInfo> ReadAssetInfos(const nlohmann::json& list, DataProblems& problems);

// Reads "Config/PreAssetsInfo". A missing or broken list logs why and counts as empty, so
// start-up goes on.
std::vector<AssetInfo> LoadPreAssetsInfo();

}  // namespace Tessera
