/*
 * Turns a level number from a message into a started level. Execute loads the level, reports it to
 * the native layer, and then either hands it to the engine and opens the HUD, or shows the gift
 * page and passes the level on in a message. In the second case the engine is not started here:
 * that is left to the page holding the level.
 */
#include "ui/screens/start_game_command.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/world_owned.h"
#include "levels/level_info.h"
#include "levels/level_loader.h"
#include "platform/msg_info.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "runtime/log/debug.h"
#include "ui/framework/brui_page.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_play_page.h"

namespace {

// The gift is offered only where the native layer has its interstitial (the editor always has one),
// never on the first level start, never with a tutorial, and never on the levels that skip it.
bool OffersGift(const Tessera::LevelData& level) {
  const bool giftReady =
      Tessera::ADState::IsEditor() || Tessera::ADState::hasInterstitialGift(StartGameCommand::GIFT_PAGE);
  if (!giftReady || Tessera::InitScript::CheckFirstPlay() || !level.guideDataList.empty()) return false;
  const auto& ignored = StartGameCommand::ingoreGiftLevel;
  return std::find(ignored.begin(), ignored.end(), level.level) == ignored.end();
}

}  // namespace

EventSlot<>& StartGameCommand::OnShowGiftPage() { return OwnedByWorld<StartGameCommand, EventSlot<>>(); }

void StartGameCommand::Execute(const IMessage& message) {
  const int32_t* number = message.BodyAs<int32_t>();
  if (number == nullptr) {
    rt::Debug::LogError("StartGame: the message carries no level number; nothing starts");
    return;
  }
  std::optional<Tessera::LevelData> level = Tessera::LoadLevel(*number);
  // Cleared before the load is checked, so a piece from an earlier gift can't reach a later level,
  // even when this one fails to load.
  Bramble::UI::EngineLink::ClearGiftData();
  if (!level) return;  // the loader has said why

  SetLevel(level->level);
  // The offer is decided before SetFirstPlay, because OffersGift asks CheckFirstPlay and must see
  // the state from before this start.
  const bool gift = OffersGift(*level) && static_cast<bool>(OnShowGiftPage());
  Tessera::InitScript::SetFirstPlay();
  if (!gift) {
    Bramble::UI::EngineLink::StartGame(std::move(*level));
    Bramble::UI::BRUIPage::ShowPage<Bramble::UI::GamePlayPage>();
    return;
  }
  // The page goes first: GiftPage registers for READY_START_GAME in its load hook and needs the
  // message for its level.
  OnShowGiftPage()();
  AppFacade::Instance().SendMessageCommand(NotiConst::READY_START_GAME,
                                           std::any(Tessera::LevelInfo(std::move(*level))));
}

void StartGameCommand::SetLevel(int32_t level) {
  using Tessera::SDKID;
  SDKManager::CallSDK(Tessera::MsgInfo(SDKID::setLevel, Tessera::SDKData::ForInt(SDKID::setLevel, level)));
}

void StartGameCommand::Register() { AppFacade::Instance().RegisterCommand<StartGameCommand>(NotiConst::START_GAME); }
