/*
 * Brings the whole program up inside the current App and takes it down again. The constructor
 * first resets state shared by the process, then registers components, and builds the first scene
 * last, because that is what sets start-up going. The destructor clears the scene while the hub
 * still exists, and only then drops the hub and the registries. In between, readiness is polled
 * through the GameManager and levels are started by message.
 */
#include "session/program.h"

#include <any>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/manager_name.h"
#include "app/noti_const.h"
#include "board/board_components.h"
#include "effects/effect_components.h"
#include "levels/data.h"
#include "progress/progress_state.h"
#include "runtime/audio/audio.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/prefabs/component_registry.h"
#include "session/first_scene.h"
#include "session/game_manager.h"
#include "session/start_up_command.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/widget_components.h"
#include "ui/screens/screen_components.h"
#include "ui/shop/login_page.h"

namespace Tessera {

namespace {

// Drops what the last program in this process left in the process-wide registries.
void ForgetEarlierPrograms() {
  Bramble::UI::BRUIPage::ResetRegistry();
  GlobalDelegate::Reset();
}

GameManager* Manager() { return AppFacade::Instance().GetManager<GameManager>(ManagerName::GameManager); }

}  // namespace

Program::Program(ProgramDefinition definition, const std::function<void()>& beforeStartUp) : definition_(definition) {
  ForgetEarlierPrograms();
  AppFacade::Install();
  ResetProgressState();
  Data::Reset();  // the catalogue is read from the resource root in use now
  EnsureBoardComponentsRegistered();
  RegisterEffectComponents(rt::ComponentRegistry::Shared());
  // The home screen is built before the page loader is bound, and carries widgets too.
  Bramble::UI::RegisterWidgetComponents(rt::ComponentRegistry::Shared());
  Bramble::UI::RegisterScreenComponents(rt::ComponentRegistry::Shared());

  // The definition and the start-up command must be in place before FirstScene::Build(), since
  // start-up runs inside that call.
  GameManager::definition() = definition_;
  AppFacade::SetStartUpCommand<StartUpCommand>();
  // Calling an empty std::function throws, so the default argument has to be skipped.
  if (beforeStartUp) beforeStartUp();
  FirstScene::Build();
}

Program::~Program() {
  // With no App left there is no scene or music to stop, but the process-wide state below is
  // dropped all the same.
  if (rt::App* app = rt::App::TryCurrent()) {
    app->scene().Clear();
    app->Get<rt::Audio>().StopMusic();
    GameManager::definition() = {};
  }
  ForgetEarlierPrograms();
  AppFacade::Uninstall();
  ResetProgressState();
}

// A manager that is not registered counts as not ready.
bool Program::Ready() const {
  const GameManager* manager = Manager();
  return manager != nullptr && manager->preloaded();
}

bool Program::RunUntilReady(int maxFrames) {
  // Readiness is tested before each step, so a ready program steps no frame and a `maxFrames` of 0
  // only asks. The second Ready() catches a program that became ready in the last step.
  for (int frame = 0; frame < maxFrames && !Ready(); ++frame) rt::App::Current().StepFrames(1);
  return Ready();
}

void Program::StartLevel(int32_t level) {
  if (Bramble::UI::LoginPage* home = Bramble::UI::LoginPage::Current()) home->Show(false);
  // std::any keeps the exact type, so a receiver has to cast to int32_t. The result banner sends
  // the same type.
  AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::any(level));
}

rt::Camera* Program::mainCamera() const { return FirstScene::MainCamera(); }

ProgramRequests& Program::requests() const { return Manager()->requests(); }

}  // namespace Tessera
