#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/noti_const.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"
#include "session/game_manager.h"

namespace Tessera {

namespace {

// The "assetPath" of every entry; a list that is missing or of the wrong shape counts as empty, so
// that start-up goes on.
std::vector<std::string> PreloadList() {
  std::vector<std::string> paths;
  const std::optional<nlohmann::json> list = rt::Resources::LoadJson(GameManager::PRE_ASSETS_INFO);
  if (!list) return paths;
  if (!list->is_array()) {
    rt::Debug::LogWarningf("GameManager: {} is not a list; nothing is preloaded", GameManager::PRE_ASSETS_INFO);
    return paths;
  }
  for (const nlohmann::json& entry : *list) {
    const auto path = entry.is_object() ? entry.find("assetPath") : entry.end();
    if (path != entry.end() && path->is_string()) {
      paths.push_back(path->get<std::string>());
    } else {
      rt::Debug::LogWarningf("GameManager: an entry of {} has no \"assetPath\" text", GameManager::PRE_ASSETS_INFO);
    }
  }
  return paths;
}

}  // namespace

// One step a frame. The bar reports the share of loads done while some are pending; the step that
// finds none pending completes, so the bar never reaches 1 before "PreloadComplete".
rt::Routine GameManager::OnPreLoadResources() {
  std::vector<std::shared_ptr<rt::TextRequest>> pending;
  for (const std::string& path : PreloadList()) pending.push_back(rt::Resources::LoadTextAsync(path));
  const size_t total = pending.size();
  while (true) {
    std::erase_if(pending, [](const std::shared_ptr<rt::TextRequest>& load) { return load->isDone(); });
    if (pending.empty()) break;
    const float loaded = 1.0f - static_cast<float>(pending.size()) / static_cast<float>(total);
    facade().SendMessageCommand(NotiConst::PRELOAD_PROGRESS, std::any(loaded));
    co_await rt::EndOfFrame{};
  }
  facade().SendMessageCommand(NotiConst::PRELOAD_COMPLETE);
  OnInitialize();
}

}  // namespace Tessera
