/*
 * Ties the component names used in templates to the board's classes, each with a reader that fills
 * fields of a new component. The readers are layered: the middle, cover and out readers first call
 * the one for the fields all items share, then add their own. The shared registry is filled
 * through a guard that runs once per process.
 */
#include "board/board_components.h"

#include <mutex>

#include "board/bottom_item.h"
#include "board/colorful_item.h"
#include "board/cover_item.h"
#include "board/function_item.h"
#include "board/item_factory.h"
#include "board/match_item.h"
#include "board/obstacle.h"
#include "board/out_item.h"
#include "board/remain_item.h"
#include "board/sprite_manager.h"
#include "board/square.h"

namespace Tessera {

namespace {

// The quoted names are the keys asked of the template data: a C++ field can be renamed freely, but
// its string has to stay.
void ReadItem(Item& item, rt::FieldReader& in) {
  in.Read("itemSprites", item.itemSprites);
  in.Read("maxLife", item.maxLife);
}

void ReadMiddleItem(MiddleItem& item, rt::FieldReader& in) {
  ReadItem(item, in);
  in.Read("canFall", item.canFall);
  in.Read("CanSwitch", item.CanSwitch);
}

void ReadCoverItem(CoverItem& item, rt::FieldReader& in) {
  ReadItem(item, in);
  in.Read("CanLock", item.CanLock);
}

void ReadOutItem(OutItem& item, rt::FieldReader& in) {
  ReadItem(item, in);
  // Spelled "canLock" here and "CanLock" for cover items: two different keys, so don't unify them.
  in.Read("canLock", item.canLock);
}

template <typename T>
void NoFields(T&, rt::FieldReader&) {}

}  // namespace

// Has no guard of its own: each call registers the types below again, in whichever registry it is
// given.
void RegisterBoardComponents(rt::ComponentRegistry& registry) {
  registry.Register<Square>("Square", [](Square& square, rt::FieldReader& in) { in.Read("sprites", square.sprites); });

  registry.Register<MatchItem>("MatchItem", [](MatchItem& item, rt::FieldReader& in) { ReadMiddleItem(item, in); });
  registry.Register<RemainItem>("RemainItem", [](RemainItem& item, rt::FieldReader& in) {
    ReadMiddleItem(item, in);
    in.Read("remainSprite", item.remainSprite);
  });
  registry.Register<ColorfulItem>("ColorfulItem",
                                  [](ColorfulItem& item, rt::FieldReader& in) { ReadMiddleItem(item, in); });
  registry.Register<FunctionItem>("FunctionItem", [](FunctionItem& item, rt::FieldReader& in) {
    ReadMiddleItem(item, in);
    in.Read("genCnt", item.genCnt);
  });
  registry.Register<Obstacle>("Obstacle", [](Obstacle& item, rt::FieldReader& in) { ReadMiddleItem(item, in); });

  registry.Register<BottomItem>("BottomItem", [](BottomItem& item, rt::FieldReader& in) { ReadItem(item, in); });
  registry.Register<FloorItem>("FloorItem", [](FloorItem& item, rt::FieldReader& in) { ReadItem(item, in); });
  registry.Register<CoverItem>("CoverItem", [](CoverItem& item, rt::FieldReader& in) { ReadCoverItem(item, in); });
  // Shares the cover reader but needs its own entry, since the name decides which class is made.
  registry.Register<Overlay>("Overlay", [](Overlay& item, rt::FieldReader& in) { ReadCoverItem(item, in); });
  registry.Register<OutItem>("OutItem", [](OutItem& item, rt::FieldReader& in) { ReadOutItem(item, in); });
  registry.Register<Bar>("Bar", [](Bar& item, rt::FieldReader& in) {
    ReadOutItem(item, in);
    in.Read("Direction", item.Direction);
  });

  registry.Register<ItemFactory>("ItemFactory", NoFields<ItemFactory>);
  registry.Register<SpriteManager>("SpriteManager", NoFields<SpriteManager>);
}

void EnsureBoardComponentsRegistered() {
  static std::once_flag registered;
  // call_once makes a second thread wait until the first has finished, so no caller returns to a
  // half-filled registry. Should registration throw, the flag stays unset and the next call tries
  // again.
  std::call_once(registered, [] { RegisterBoardComponents(rt::ComponentRegistry::Shared()); });
}

}  // namespace Tessera
