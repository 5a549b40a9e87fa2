/*
 * Keeps the facade in WorldHeld and registers the start-up command, which StartUp triggers with
 * START_UP and then removes. The command has to be set before StartUp: later factories are stored
 * but not registered.
 */
#include "app/app_facade.h"

#include <utility>

#include "app/controller.h"
#include "app/noti_const.h"
#include "app/world_instance.h"
#include "runtime/log/debug.h"

AppFacade& AppFacade::Instance() { return WorldHeld<AppFacade>::Get("AppFacade"); }

AppFacade* AppFacade::Find() { return WorldHeld<AppFacade>::Find(); }

void AppFacade::Install() {
  Controller::Install();  // first: it refuses while a message is being delivered
  WorldHeld<AppFacade>::Install();
}

void AppFacade::Uninstall() {
  Controller::Uninstall();  // first: it refuses while a message is being delivered
  WorldHeld<AppFacade>::Uninstall();
}

void AppFacade::SetStartUpCommand(CommandFactory create) {
  AppFacade& facade = Instance();
  facade.startUpCommand_ = std::move(create);
  facade.InitFramework();
}

void AppFacade::InitFramework() {
  if (startedUp_) return;
  if (startUpCommand_) RegisterCommand(NotiConst::START_UP, startUpCommand_);
}

void AppFacade::StartUp() {
  // Raised before the message goes out, so that a SetStartUpCommand call made during delivery does
  // not register the command again.
  startedUp_ = true;
  if (!startUpCommand_) rt::Debug::LogError("AppFacade.StartUp: no start-up command was set; nothing starts");
  SendMessageCommand(NotiConst::START_UP);
  RemoveCommand(NotiConst::START_UP);
}
