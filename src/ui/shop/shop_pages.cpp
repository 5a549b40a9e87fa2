#include "ui/shop/shop_pages.h"

#include "runtime/prefabs/component_registry.h"
#include "ui/framework/page_catalog.h"
#include "ui/screens/start_game_command.h"
#include "ui/shop/gift_page.h"
#include "ui/shop/grade_page.h"
#include "ui/shop/iap_page.h"
#include "ui/shop/login_reward_page.h"
#include "ui/shop/new_comer_package_page.h"
#include "ui/shop/remove_ad_page.h"
#include "ui/shop/shop_components.h"
#include "ui/shop/task_select_page.h"

namespace Bramble::UI {

void RegisterShopPages() {
  RegisterShopComponents(rt::ComponentRegistry::Shared());
  PageCatalog::Add<IAPPage>();
  PageCatalog::Add<NewComerPackagePage>();
  PageCatalog::Add<RemoveADPage>();
  PageCatalog::Add<GiftPage>();
  PageCatalog::Add<TaskSelectPage>();
  PageCatalog::Add<GradePage>();
  PageCatalog::Add<LoginRewardPage>();
  StartGameCommand::OnShowGiftPage = [] { BRUIPage::ShowPage<GiftPage>(); };
}

}  // namespace Bramble::UI
