/*
 * Binds the two commands and then adds the managers to the facade, each under its ManagerName key;
 * the lines run in sequence, so a manager that GameManager looks up as it starts has to be added
 * above it.
 */
#include "session/start_up_command.h"

#include "app/app_facade.h"
#include "app/coroutine_manager.h"
#include "app/manager_name.h"
#include "app/noti_const.h"
#include "app/sound_manager.h"
#include "effects/object_pool_manager.h"
#include "levels/data_manager.h"
#include "platform/sdk_manager.h"
#include "session/game_manager.h"
#include "ui/screens/start_game_command.h"

void StartUpCommand::Execute(const IMessage& /*message*/) {
  AppFacade& facade = AppFacade::Instance();
  facade.RegisterCommand<SocketCommand>(NotiConst::DISPATCH_MESSAGE);
  StartGameCommand::Register();

  facade.AddManager<CoroutineManager>(ManagerName::CoroutineManager);
  facade.AddManager<SDKManager>(ManagerName::SDKManager);
  facade.AddManager<Tessera::DataManager>(ManagerName::DataManager);
  facade.AddManager<SoundManager>(ManagerName::SoundManager);
  facade.AddManager<ObjectPoolManager>(ManagerName::ObjectPoolManager);
  facade.AddManager<Tessera::GameManager>(ManagerName::GameManager);
}
