/*
 * Turns a page name into a shown page: nine page classes known here are tried first, and any other
 * name is handed to the page catalogue, which is how the coin store is opened.
 */
#include "ui/screens/game_screens.h"

#include "platform/adjust.h"
#include "ui/framework/class_name.h"
#include "ui/framework/page_catalog.h"
#include "ui/screens/buy_props_page.h"
#include "ui/screens/game_failed_page.h"
#include "ui/screens/game_free_page.h"
#include "ui/screens/game_level_page.h"
#include "ui/screens/game_pause_page.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/game_win_page.h"
#include "ui/screens/get_prop_page.h"
#include "ui/screens/target_page.h"

namespace Bramble::UI {

namespace {

template <PageClass T>
bool ShowIfNamed(std::string_view pageName) {
  // The name is taken from the class itself, so renaming a page class changes the string its
  // callers must pass.
  if (pageName != ShortClassName(FullClassName<T>())) return false;
  BRUIPage::ShowPage<T>();
  return true;
}

}  // namespace

bool ShowGameScreen(std::string_view pageName) {
  // The chain stops at the first match, so one call shows at most one of these pages.
  if (ShowIfNamed<TargetPage>(pageName) || ShowIfNamed<GamePlayPage>(pageName) ||
      ShowIfNamed<GamePausePage>(pageName) || ShowIfNamed<BuyPropsPage>(pageName) ||
      ShowIfNamed<GetPropPage>(pageName) || ShowIfNamed<GameWinPage>(pageName) ||
      ShowIfNamed<GameFreePage>(pageName) || ShowIfNamed<GameFailedPage>(pageName) ||
      ShowIfNamed<GameLevelPage>(pageName)) {
    return true;
  }
  return PageCatalog::Show(pageName) != nullptr;
}

void ShowCoinStore(bool initiative) {
  ShowGameScreen("IAPPage");
  Zaruda::Adjust::ShowPage("iap_page", initiative);
}

}  // namespace Bramble::UI
