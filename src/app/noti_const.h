// Every message name of the hub, with what each carries as its body (std::any, read with
// IMessage::BodyAs<T>()). Bodies are sent with exactly the type written here: an i32 body is an
// int32_t, never a long or a double. "none" is an empty body; "—" names are never sent.
// Pointer bodies point at live game objects and are valid only while the message is delivered.
#pragma once

#include <string_view>

struct NotiConst {
  // none. Sent once by AppFacade::StartUp; its command is removed after that single use.
  static constexpr std::string_view START_UP = "StartUp";
  // —. A command may be bound to it; nothing sends it.
  static constexpr std::string_view DISPATCH_MESSAGE = "DispatchMessage";
  // int32_t: the level number to load and start.
  static constexpr std::string_view START_GAME = "StartGame";
  // std::string. Not sent by the live game.
  static constexpr std::string_view UPDATE_MESSAGE = "UpdateMessage";
  // —
  static constexpr std::string_view UPDATE_EXTRACT = "UpdateExtract";
  // —
  static constexpr std::string_view UPDATE_DOWNLOAD = "UpdateDownload";
  // —
  static constexpr std::string_view UPDATE_PROGRESS = "UpdateProgress";
  // float: the fraction of the preload list loaded, 0 to 1.
  static constexpr std::string_view PRELOAD_PROGRESS = "PreloadProgress";
  // none.
  static constexpr std::string_view PRELOAD_COMPLETE = "PreloadComplete";
  // Tessera::Item*: the item being destroyed.
  static constexpr std::string_view ITEM_DESTROY = "ItemDestroy";
  // Tessera::GameData* (the running game's counters), or none.
  static constexpr std::string_view UPDATE_SCORE = "UPDATE_SCORE";
  // Tessera::GameData*.
  static constexpr std::string_view UPDATE_MOVES = "UPDATE_MOVES";
  // int32_t: a map page index. Not sent.
  static constexpr std::string_view BIG_LEVEL_SELECT = "BigLevelSelect";
  // —
  static constexpr std::string_view SMALL_LEVEL_SELECT = "SmallLevelSelect";
  // bool.
  static constexpr std::string_view SHOW_HOME_PAGE = "ShowHomePage";
  // —. The pause screen listens; nothing sends it.
  static constexpr std::string_view ADV_SWITCH = "AdvSwitch";
  // Tessera::PropType.
  static constexpr std::string_view PROP_BUTTON_CLICK = "PropButtonClick";
  // Tessera::PropType, or none.
  static constexpr std::string_view PROP_COUNT_CHANGE = "PropCountChange";
  // Tessera::PropType.
  static constexpr std::string_view PROP_USING_STATE_CHANGE = "PROP_USING_STATE_CHANGE";
  // —
  static constexpr std::string_view NEW_LEVEL_COMPLETE = "NEW_LEVEL_COMPLETE";
  // Tessera::PropType.
  static constexpr std::string_view PROP_BUY = "PROP_BUY";
  // SDKData (a copy of the bridge callback's record).
  static constexpr std::string_view ON_TASK_REWARD = "ON_TASK_REWARD";
  // Tessera::LevelInfo (a copy: the loaded level and its place on the map).
  static constexpr std::string_view READY_START_GAME = "READY_START_GAME";
  // none.
  static constexpr std::string_view COINS_CHANGE = "COINS_CHANGE";
  // SDKData (a copy).
  static constexpr std::string_view INTERSTITIAL_GIFT_RESP = "InterstitialGiftResp";
  // none.
  static constexpr std::string_view VIDEO_RESP = "VIDEO_RESP";
  // none.
  static constexpr std::string_view ON_BACK_PRESS = "ON_BACK_PRESS";
  // Tessera::LevelGuideData (a copy of the tutorial step).
  static constexpr std::string_view DO_GUIDE = "DO_GUIDE";
  // bool.
  static constexpr std::string_view GUIDE_STATE_CHANGED = "GUIDE_STATE_CHANGED";
  // none.
  static constexpr std::string_view CAMERA_SHAKE = "CAMERA_SHAKE";
  // none. Its command is registered only around the send.
  static constexpr std::string_view REMOVE_ADS = "REMOVE_ADS";
  // none.
  static constexpr std::string_view BUY_HOTSALE_COMPLETE = "BUY_HOTSALE_COMPLETE";
  // none.
  static constexpr std::string_view BUY_REMOVE_COMPLETE = "BUY_REMOVE_COMPLETE";
  // HotSaleData (a copy of the offer package).
  static constexpr std::string_view RECEIVE_HOTSALE_DATA = "RECEIVE_HOTSALE_DATA";
  // none.
  static constexpr std::string_view GAME_LEVEL_PAGE_ONFOCUS = "GAME_LEVEL_PAGE_ONFOCUS";
  // none.
  static constexpr std::string_view TASK_CALLBACK_REFRESH = "TASK_CALLBACK_REFRESH";
  // std::vector<RewardItem>.
  static constexpr std::string_view GET_REWARD_ITEM = "GET_REWARD_ITEM";
};
