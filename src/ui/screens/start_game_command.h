// The command bound to "StartGame": turns a level number into a running game, or into the gift offer
// shown before it. It lives with the game screens rather than with the hub in app/: the hub sits below
// the match engine and the pages, and starting a level builds the board and shows the HUD.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/command.h"
#include "app/event_slot.h"

class StartGameCommand final : public ControllerCommand {
 public:
  // Levels that never get the gift offer.
  static constexpr std::array<int32_t, 3> ingoreGiftLevel = {9, 14, 11};
  // The page name the gift interstitial is asked about.
  static constexpr std::string_view GIFT_PAGE = "gift";

  // Shows the pre-level gift page. The shop's screens set it; while it is empty every level starts at
  // once, as if no gift were on offer.
  static EventSlot<>& OnShowGiftPage();

  // Body: the level number (int32_t). Loads, reads and checks "Levels/" + n; a missing or broken level
  // starts nothing. Then reports the level to the native layer and either starts the game and shows
  // the HUD, or shows the gift page and sends "READY_START_GAME" with the level and its map place.
  void Execute(const IMessage& message) override;

  // The native layer's setLevel request with the level number.
  static void SetLevel(int32_t level);

  // Binds this command to "StartGame" on the facade.
  static void Register();
};
