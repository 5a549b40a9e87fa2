/*
 * Turns the preload list into AssetInfo records. LoadPreAssetsInfo passes ReadAssetInfos to
 * ReadDataFile, which gives the records back only when no problem was noted, so one bad record
 * empties the whole list.
 */
#include "levels/asset_info.h"

#include <fmt/format.h>

#include <utility>

#include "levels/data_file.h"
#include "levels/json_fields.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"

namespace Tessera {

namespace {
constexpr std::string_view kPreAssetsPath = "Config/PreAssetsInfo";
}

std::vector<AssetInfo> ReadAssetInfos(const nlohmann::json& list, DataProblems& problems) {
  std::vector<AssetInfo> assets;
  if (!list.is_array()) {
    problems.push_back({"", fmt::format("expected array, found {}", JsonKindName(list))});
    return assets;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    // An element that is not an object is reported here, under a path such as "[1]" for the second
    // one; the two reads below then do nothing and an empty record is appended.
    const FieldReader in(list[i], IndexPath("", i), problems);
    AssetInfo asset;
    in.Read("assetName", asset.assetName);
    in.Read("assetPath", asset.assetPath);
    assets.push_back(std::move(asset));
  }
  return assets;
}

std::vector<AssetInfo> LoadPreAssetsInfo() {
  const auto text = rt::Resources::LoadText(kPreAssetsPath);
  if (!text) {
    rt::Debug::LogWarningf("{}: missing; nothing is preloaded", kPreAssetsPath);
    return {};
  }
  if (auto assets = ReadDataFile(kPreAssetsPath, *text, ReadAssetInfos, rt::LogLevel::Warning)) {
    return std::move(*assets);
  }
  rt::Debug::LogWarningf("{}: broken; nothing is preloaded", kPreAssetsPath);
  return {};
}

}  // namespace Tessera
