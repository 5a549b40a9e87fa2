/*
 * Keeps the single facade and the start-up factory in separate statics, so the factory can be set
 * before or after the facade exists. Either order ends in InitFramework, which registers the
 * command once both are there, unless start-up has already run.
 */
#include "app/app_facade.h"

#include <memory>
#include <utility>

#include "app/controller.h"
#include "app/noti_const.h"
#include "runtime/log/debug.h"

namespace {

std::unique_ptr<AppFacade>& Slot() {
  static std::unique_ptr<AppFacade> instance;
  return instance;
}

CommandFactory& StartUpFactory() {
  static CommandFactory create;
  return create;
}

}  // namespace

AppFacade& AppFacade::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<AppFacade>();
    slot->InitFramework();
  }
  return *slot;
}

void AppFacade::ResetInstance() {
  Controller::ResetInstance();  // first: it refuses while a message is being delivered
  Slot().reset();
  StartUpFactory() = nullptr;
}

void AppFacade::SetStartUpCommand(CommandFactory create) {
  StartUpFactory() = std::move(create);
  if (auto& slot = Slot()) slot->InitFramework();
}

void AppFacade::InitFramework() {
  if (startedUp_) return;
  if (const CommandFactory& create = StartUpFactory()) RegisterCommand(NotiConst::START_UP, create);
}

void AppFacade::StartUp() {
  // Set before the message goes out, so a factory set by the start-up command itself, or later, is
  // stored but not registered.
  startedUp_ = true;
  if (!StartUpFactory()) rt::Debug::LogError("AppFacade.StartUp: no start-up command was set; nothing starts");
  SendMessageCommand(NotiConst::START_UP);
  RemoveCommand(NotiConst::START_UP);
}
