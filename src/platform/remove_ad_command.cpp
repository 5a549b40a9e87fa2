/*
 * Carries out the ad removal as a facade command that is bound just for one message; the removal
 * is stored before the native layer is asked to hide what it shows.
 */
#include "platform/remove_ad_command.h"

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "platform/sdk_manager.h"
#include "progress/init_script.h"

void RemoveADCommand::Execute(const IMessage&) {
  Tessera::InitScript::SetRemoveAds(true);
  // CallSDK logs a std::exception and returns, so one failed hide request does not hold back the
  // next.
  SDKManager::CallSDK(Tessera::SDKID::hideBanner);
  SDKManager::CallSDK(Tessera::SDKID::hideNative);
  SDKManager::CallSDK(Tessera::SDKID::hideIcon);
}

void RemoveADCommand::Run() {
  AppFacade& facade = AppFacade::Instance();
  facade.RegisterCommand<RemoveADCommand>(NotiConst::REMOVE_ADS);
  facade.SendMessageCommand(NotiConst::REMOVE_ADS);
  facade.RemoveCommand(NotiConst::REMOVE_ADS);
}
