/*
 * Connects the shop to the rest of the game in one call. It registers the template components,
 * adds each page type to the catalogue, and fills two hooks that let the start-game command and
 * the SDK manager open pages they do not name themselves.
 */
#include "ui/shop/shop_pages.h"

#include "runtime/prefabs/component_registry.h"
#include "platform/sdk_manager.h"
#include "ui/framework/page_catalog.h"
#include "ui/screens/get_prop_page.h"
#include "ui/screens/start_game_command.h"
#include "ui/shop/gift_page.h"
#include "ui/shop/grade_page.h"
#include "ui/shop/iap_page.h"
#include "ui/shop/login_reward_page.h"
#include "ui/shop/new_comer_package_page.h"
#include "ui/shop/rate_page.h"
#include "ui/shop/remove_ad_page.h"
#include "ui/shop/shop_components.h"
#include "ui/shop/task_select_page.h"

namespace Bramble::UI {

void RegisterShopPages() {
  // Goes first, so the component names are known before any of the pages below can be asked to
  // load a template.
  RegisterShopComponents(rt::ComponentRegistry::Shared());
  PageCatalog::Add<IAPPage>();
  PageCatalog::Add<NewComerPackagePage>();
  PageCatalog::Add<RemoveADPage>();
  PageCatalog::Add<GiftPage>();
  PageCatalog::Add<TaskSelectPage>();
  PageCatalog::Add<GradePage>();
  PageCatalog::Add<RatePage>();
  PageCatalog::Add<LoginRewardPage>();
  // The page is looked up when the hook runs; nothing is shown during registration.
  StartGameCommand::OnShowGiftPage() = [] { BRUIPage::ShowPage<GiftPage>(); };
  // A coin video or an offer-wall task pays: the reward toast shows what came in.
  SDKManager::OnShowReceivedItems() = [] { BRUIPage::ShowPage<GetPropPage>(); };
}

}  // namespace Bramble::UI
