/*
 * Assembles a playable game inside the current App and takes it down again. The constructor clears
 * process-wide leftovers, registers the component types, then builds the hub, the UI root, the
 * camera and the scene managers before it loads progress and connects the engine. StartLevel sends
 * a command through the hub. When the engine asks for a page that does not exist, the request
 * comes back through onMissingPage to ShowResult, whose banner leads to the next level or a retry,
 * closing the loop. The destructor disconnects the engine's requests before it drops pages, hub
 * and progress.
 */
#include "session/game_session.h"

#include <algorithm>
#include <any>
#include <optional>

#include <fmt/format.h>

#include "app/app_facade.h"
#include "app/coroutine_manager.h"
#include "app/global_delegate.h"
#include "app/manager_name.h"
#include "app/noti_const.h"
#include "board/board_components.h"
#include "effects/effect_components.h"
#include "effects/effect_manager.h"
#include "effects/object_pool_manager.h"
#include "engine/ai.h"
#include "engine/game_data.h"
#include "engine/level_guide_manager.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/data.h"
#include "levels/data_manager.h"
#include "platform/sdk_manager.h"
#include "progress/init_script.h"
#include "progress/progress_state.h"
#include "progress/prop_manager.h"
#include "runtime/audio/audio.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/component_registry.h"
#include "runtime/render/camera.h"
#include "session/board_camera.h"
#include "session/program_requests.h"
#include "session/result_banner.h"
#include "ui/framework/brui_bind.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/brui_root.h"
#include "ui/screens/guide_page.h"
#include "ui/screens/start_game_command.h"

namespace Tessera {

namespace {

constexpr std::string_view kClickSound = "Sounds/sound_button_clicked";
constexpr std::string_view kPageSound = "Sounds/sound_throw";
constexpr float kMainCameraDepth = -1;  // below the UI camera: the HUD draws over the board
constexpr float kCameraDistance = -10;

// Goes straight to the App's audio, as RegisterManagers adds no sound manager to the hub.
void PlayUISound(std::string_view path) {
  rt::App::Current().Get<rt::Audio>().PlayEffect(path, 1, rt::EffectMode::Parallel);
}

// Drops what the last session in this process left in the process-wide registries.
void ForgetEarlierSessions() {
  Bramble::UI::BRUIPage::ResetRegistry();
  AppFacade::ResetInstance();
  GlobalDelegate::Reset();
}

}  // namespace

GameSession::GameSession() : requests_(std::make_shared<ProgramRequests>()) {
  // Must come before AppFacade::Instance() and the delegate assignments below: run later, it would
  // throw away the new hub and the sounds just installed.
  ForgetEarlierSessions();
  Data::Reset();  // the catalogue is read from the resource root in use now
  // Both sets of component types are registered ahead of the managers and the engine, so that
  // templates instantiated from then on can find them.
  EnsureBoardComponentsRegistered();
  RegisterEffectComponents(rt::ComponentRegistry::Shared());

  AppFacade::Instance();
  RegisterManagers();
  Bramble::UI::BRUIBind::Bind();
  Bramble::UI::BRUIRoot::Instance();
  BuildMainCamera();
  BuildGameManagers();
  Bramble::UI::GuidePage::InstallGuideHooks();

  // Until the start-up manager exists, the session plays the screens' click and page sounds.
  GlobalDelegate::OnButtonClick = [] { PlayUISound(kClickSound); };
  GlobalDelegate::OnPageShow = [](Bramble::UI::BRUIPage&) { PlayUISound(kPageSound); };
  GlobalDelegate::OnPageHide = [](Bramble::UI::BRUIPage&) { PlayUISound(kPageSound); };

  InitScript::Init();
  StartGameCommand::Register();
  // Set before the requests are installed in the next step, so the engine has no chance to ask for
  // a page while the handler is empty. The handler holds a plain pointer to this session, which is
  // one reason the destructor uninstalls the requests.
  requests_->onMissingPage = [this](std::string_view pageName) { ShowResult(pageName); };
  LevelRequests::Get().Set(requests_);
  // The engine installs the effects' hooks (state and tween flag) when it is made.
  LevelManager::Instance();
  AI::Instance();
}

GameSession::~GameSession() {
  // The requests are held through the App, so they are taken out only while there is one.
  if (rt::App::TryCurrent() != nullptr) LevelRequests::Get().Set(nullptr);
  // Pages and their views go while the App that holds the views is still there.
  ForgetEarlierSessions();
  ResetProgressState();
}

void GameSession::RegisterManagers() {
  AppFacade& facade = AppFacade::Instance();
  facade.AddManager<CoroutineManager>(ManagerName::CoroutineManager);
  facade.AddManager<SDKManager>(ManagerName::SDKManager);
  facade.AddManager<DataManager>(ManagerName::DataManager);
  facade.AddManager<ObjectPoolManager>(ManagerName::ObjectPoolManager);
}

void GameSession::BuildMainCamera() {
  rt::GameObject& object = rt::App::Current().scene().CreateObject(std::string(MAIN_CAMERA));
  object.tag = "MainCamera";
  object.transform().SetLocalPosition({0, 0, kCameraDistance});
  rt::Camera& camera = object.AddComponent<rt::Camera>();
  camera.depth = kMainCameraDepth;
  // The complement of the UI mask: this camera draws every layer except those of the UI.
  camera.cullingMask = ~Bramble::UI::BRUIRoot::kUICullingMask;
  // Added after the Camera and the position: its Awake fits at once, looking up the Camera on this
  // object and keeping the z already set while it replaces x and y.
  object.AddComponent<BoardCamera>();
  mainCamera_ = &camera;
}

void GameSession::BuildGameManagers() {
  rt::GameObject& object = rt::App::Current().scene().CreateObject(std::string(GAME_OBJECT));
  object.AddComponent<EffectManager>();
  object.AddComponent<PropManager>();  // after the main camera: it raises that camera for boosters
  object.AddComponent<LevelGuideManager>();
}

rt::Camera* GameSession::mainCamera() const { return mainCamera_.Get(); }

void GameSession::StartLevel(int32_t level) {
  // The number travels as std::any holding an int32_t; std::any_cast needs that exact type, so a
  // receiver cannot read it as another integer type.
  AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::any(level));
}

// Page names arrive here through onMissingPage. A win and the two kinds of loss get a banner, and
// any other name is just logged, with the game left as it is.
void GameSession::ShowResult(std::string_view pageName) {
  const GameData* game = LevelManager::Instance().gameData.get();
  // Without a game in the engine, the level saved in the player's progress stands in.
  const int32_t level = game != nullptr ? game->level : InitScript::GetCurrentLevel();
  if (pageName == LevelManager::GAME_WIN_PAGE) {
    const std::optional<LevelCompleteData>& won = requests_->lastCompletion();
    const int32_t stars = won ? won->starCount : 0;
    // The recorded completion is preferred; without one the stars count as 0 and the score is the
    // running total, or 0 when there is no game either.
    const int32_t score = won ? won->score : (game != nullptr ? game->totalScore : 0);
    // Capped at the last level: with a maximum of 100, winning 99 leads to 100, while winning 100
    // gives min(100, 101) = 100, equal to the level just won, so the text offers a replay.
    const int32_t next = std::min(InitScript::GetMaxLevel(), level + 1);
    rt::Debug::Logf("Session: level {} won with {} stars and {} points", level, stars, score);
    const std::string then = next == level ? "Tap to play it again" : fmt::format("Tap to play level {}", next);
    ResultBanner::Show(fmt::format("Level {} complete!\n{} {}, {} points\n\n{}", level, stars,
                                   stars == 1 ? "star" : "stars", score, then),
                       [this, next] {
                         // Runs on the tap, well after ShowResult has returned, hence the copy of
                         // next. The decided game is ended before the new one is asked for.
                         LevelManager::Instance().EndGame();
                         StartLevel(next);
                       });
    return;
  }
  // Both pages mean a loss and differ just in the wording. A tap retries through the engine,
  // without EndGame or a new START_GAME from here.
  if (pageName == "GameFreePage" || pageName == "GameFailedPage") {
    rt::Debug::Logf("Session: level {} lost", level);
    const std::string_view why = pageName == "GameFreePage" ? "Out of moves" : "No moves left";
    ResultBanner::Show(fmt::format("{} on level {}\n\nTap to try again", why, level),
                       [] { LevelManager::Instance().Retry(); });
    return;
  }
  rt::Debug::LogWarningf("Session: there is no page \"{}\" to show", pageName);
}

}  // namespace Tessera
