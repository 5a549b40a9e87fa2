// The gift before a level: the player may open a gift for a free special piece on the board by
// watching an interstitial ad, then plays the level (with the piece, or without it after closing).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "levels/item_id.h"
#include "levels/level_info.h"
#include "runtime/core/object.h"
#include "ui/framework/game_page.h"

namespace rt {
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Bramble::UI {

class GiftPage final : public PageOf<GiftPage, GamePage> {
 public:
  static constexpr float CLOSE_SECONDS = 0.2f;
  static constexpr float PRIZE_SECONDS = 0.4f;
  static constexpr float PRIZE_START_SCALE = 0.2f;

  // What a gift holds: the item id and the picture below "Frame/Prop" that shows it.
  struct GiftPiece {
    Tessera::ITEM_ID id;
    std::string_view picture;
  };
  // The piece for a draw r of 0 … 99: a row stripe below 35, a column stripe below 70, a bomb below 90,
  // else a colourful piece.
  static GiftPiece PieceForDraw(int32_t r);

  GiftPage();

  // The load hook: registers "READY_START_GAME" and "InterstitialGiftResp", finds the children and
  // wires the buttons.
  void Awake(rt::GameObject& view) override;
  // A closed gift: Get and the gift clickable, Play and the prize hidden.
  void Active() override;
  void OnMessage(const IMessage& message) override;

  // The level about to start; none before "READY_START_GAME".
  const std::optional<Tessera::LevelInfo>& levelInfo() const { return levelInfo_; }

  // Get, or a tap on the gift: opens it when the gift ad is there.
  void OnGetClick();
  // Play or Close: starts the level, with the gift's piece when it was opened.
  void OnPlayClick();

 private:
  void Open();

  std::optional<Tessera::LevelInfo> levelInfo_;
  rt::Ref<rt::GameObject> frame_;
  rt::Ref<rt::GameObject> get_;
  rt::Ref<rt::GameObject> play_;
  rt::Ref<rt::Button> giftButton_;
  rt::Ref<rt::GameObject> giftAnimation_;
  rt::Ref<rt::GameObject> prop_;
  rt::Ref<rt::GameObject> effect_;
  rt::Ref<rt::Text> levelText_;
  rt::Ref<rt::GameObject> closedHint_;  // what opening the gift takes
  rt::Ref<rt::GameObject> openHint_;    // where the prize goes
  bool starting_ = false;
};

}  // namespace Bramble::UI
