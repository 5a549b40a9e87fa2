/*
 * Takes the program from start-up into play and then watches its input. Awake runs Init, which
 * copies the launch settings, loads the player state, connects the game to its services, sends the
 * start-up requests and starts the preload routine. That routine spans frames while loads are
 * pending and ends by calling OnInitialize, which loads the item tables, takes over the interface
 * sounds and may jump straight into a level. Update does not wait for this: keys and screen size
 * are handled during preloading too, and preloaded_ tells the two phases apart.
 */
#include "session/game_manager.h"

#include <any>
#include <string>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "app/sound_manager.h"
#include "app/world_owned.h"
#include "effects/camera_shake.h"
#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/data.h"
#include "platform/msg_info.h"
#include "platform/sdk_data.h"
#include "platform/sdk_id.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "progress/launch_bookkeeping.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/input/input.h"
#include "runtime/log/debug.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/tween/tweens.h"
#include "session/first_scene.h"
#include "session/program_requests.h"
#include "ui/framework/brui_bind.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/guide_page.h"
#include "ui/shop/login_page.h"
#include "ui/shop/shop_pages.h"

namespace Tessera {

namespace {

constexpr int kTweenCapacity = 1000;
constexpr int kSequenceCapacity = 200;
constexpr std::string_view kNewcomerPage = "NewComerPackagePage";

}  // namespace

ProgramDefinition& GameManager::definition() { return OwnedByWorld<GameManager, ProgramDefinition>(); }

void GameManager::Init() {
  // A copy: whatever is changed in definition() after this point does not reach the running
  // manager.
  launch_ = definition();
  // Comes before ShowStartUpAds, which reads the current level and the ad removal flag through
  // InitScript.
  InitScript::Init();
  // "GameManager" is a root of the one scene the game has, so it lives as long as the program.
  rt::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
  WireGame();
  ShowStartUpAds();
  PreLoadResources();
  // Keeping the screen awake and pacing frames at 60 a second are the window's (the SDL backend).
  const rt::Vec2 screen = rt::Input::Current().screenSize();
  // Seeded here because the fields start at 0: otherwise the first HandleScreenSize would announce
  // a change that did not happen.
  screenWidth_ = static_cast<int32_t>(screen.x);
  screenHeight_ = static_cast<int32_t>(screen.y);
}

// What the game asks of the program is answered by these services from now on; the developer keys
// of the board and the camera follow the program's mode.
void GameManager::WireGame() {
  ADState::SetEditor(launch_.developer);
  Bramble::UI::BRUIBind::Bind();
  Bramble::UI::GuidePage::InstallGuideHooks();
  Bramble::UI::RegisterShopPages();
  requests_ = std::make_shared<ProgramRequests>();
  // The registry is given the same object that requests() hands out; OnDestroy takes it out again.
  LevelRequests::Get().Set(requests_);
  LevelManager::Instance().developmentKeys = launch_.developer;
  if (CameraShake* shake = FirstScene::CameraShakeOf()) shake->testShakeKey = launch_.developer;
}

void GameManager::SetLevel() {
  const int32_t level = InitScript::GetCurrentLevel();
  SDKManager::CallSDK(MsgInfo(SDKID::setLevel, SDKData::ForInt(SDKID::setLevel, level)));
}

void GameManager::ShowStartUpAds() {
  // The level is sent to players who removed ads as well; the early return skips just the
  // interstitial and the banner.
  SetLevel();
  if (InitScript::GetRemoveAds()) return;
  SDKManager::CallSDK(SDKID::showHomeInterstitial);
  SDKManager::CallSDK(SDKID::showBanner);
}

void GameManager::PreLoadResources() {
  rt::GameObject* loading = rt::App::Current().scene().Find(LOADING_OBJECT);
  rt::GameObject* view = loading != nullptr ? loading->Find(LOADING_VIEW) : nullptr;
  // A missing home screen is logged and not fatal: the preload below still runs, so OnInitialize
  // is still reached.
  if (view == nullptr) {
    rt::Debug::LogErrorf("GameManager: the scene has no \"{}/{}\"; there is no home screen", LOADING_OBJECT,
                         LOADING_VIEW);
  } else {
    // A designer's jump into a level never shows the home screen.
    if (launch_.level) view->SetActive(false);
    // Added even when the view was just hidden for a jump into a level.
    view->AddComponent<Bramble::UI::LoginPage>();
  }
  // With nothing to preload, the routine sends no progress and goes straight to the completion
  // message and OnInitialize.
  StartRoutine(OnPreLoadResources());
}

// Called from the end of OnPreLoadResources, after the completion message. The item tables are
// loaded first, so they are in place before a launch level is started at the end.
void GameManager::OnInitialize() {
  Data::Initialize();
  GlobalDelegate::OnButtonClick() = [this] { OnButtonClick(); };
  GlobalDelegate::OnPageShow() = [this](Bramble::UI::BRUIPage& page) { OnPageShow(page); };
  GlobalDelegate::OnPageHide() = [this](Bramble::UI::BRUIPage& page) { OnPageHide(page); };
  if (!launch_.level) {
    // The qualified name is the type and the unqualified call is the accessor; where it gives
    // null, start-up goes on without music.
    if (::SoundManager* sound = SoundManager()) sound->PlayBacksound(MUSIC_MENU, true, true);
  }
  HandleLaunch();
  // Set before START_GAME is sent, so code that reacts to that message already sees preloaded() as
  // true.
  preloaded_ = true;
  if (!launch_.level) return;
  facade().SendMessageCommand(NotiConst::START_GAME, std::any(*launch_.level));
}

void GameManager::HandleLaunch() { RecordLaunch(); }

// The engine's state decides who gets the key: on the home page the native layer is asked to
// handle the exit, on the level pages and in play the hub gets ON_BACK_PRESS, and in other states
// the key is ignored.
void GameManager::HandleBack() {
  if (!rt::Input::Current().GetKeyDown(rt::KeyCode::Escape)) return;
  switch (LevelManager::Instance().GameState()) {
    case GameState::HOME_PAGE:
      SDKManager::CallSDK(SDKID::onExit);
      break;
    case GameState::GAME_LEVEL_PAGE:
    case GameState::LEVEL_PAGE:
    case GameState::PLAYING:
      facade().SendMessageCommand(NotiConst::ON_BACK_PRESS);
      break;
    default:
      break;
  }
}

void GameManager::Update() {
  HandleBack();
  if (launch_.developer) HandleDeveloperKeys();
  HandleScreenSize();
}

// D clears the whole store, T opens the newcomer package, N and P switch to the next or the
// previous level while one is played.
void GameManager::HandleDeveloperKeys() {
  const rt::Input& input = rt::Input::Current();
  if (input.GetKeyDown(rt::KeyCode::D)) {
    rt::Prefs::Get().DeleteAll();
    rt::Debug::Log("GameManager: the store was cleared");
  }
  // The page is opened inside the condition, so it is tried just when T went down, and the warning
  // follows when that fails.
  if (input.GetKeyDown(rt::KeyCode::T) && !Bramble::UI::ShowGameScreen(kNewcomerPage)) {
    rt::Debug::LogWarningf("GameManager: there is no page \"{}\" to open", kNewcomerPage);
  }
  if (input.GetKeyDown(rt::KeyCode::N)) SwitchLevel(1);
  if (input.GetKeyDown(rt::KeyCode::P)) SwitchLevel(-1);
}

void GameManager::SwitchLevel(int32_t step) {
  LevelManager& engine = LevelManager::Instance();
  if (!engine.gameData || !engine.data) return;
  const int32_t level = engine.data->level + step;
  // Checked before EndGame, so a step out of range leaves the current game running: P on level 1
  // gives 0 and does nothing.
  if (level < 1 || level > InitScript::GetMaxLevel()) return;
  rt::Debug::Logf("GameManager: switching to level {}", level);
  // The target level was worked out above as a plain number, so it does not depend on engine.data
  // once the game has ended.
  engine.EndGame();
  facade().SendMessageCommand(NotiConst::START_GAME, std::any(level));
}

void GameManager::HandleScreenSize() {
  const rt::Vec2 screen = rt::Input::Current().screenSize();
  const auto width = static_cast<int32_t>(screen.x);
  const auto height = static_cast<int32_t>(screen.y);
  // Compares whole pixels, so a change in the fraction alone raises nothing.
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = width;
  screenHeight_ = height;
  // Raised after the new size is stored, so one change is announced once and not again on the next
  // frame.
  GlobalDelegate::ScreenChangeEvent()(width, height);
}

void GameManager::OnDestroy() {
  // At shutdown the App may be gone before this object is destroyed; there is then no registry to
  // clear.
  if (rt::App::TryCurrent() != nullptr) LevelRequests::Get().Set(nullptr);
  rt::Debug::Log("~GameManager was destroyed");
}

void GameManager::PlayEffect(std::string_view path) {
  if (::SoundManager* sound = SoundManager()) sound->Play(path, {}, 1, true);
}

void GameManager::OnButtonClick() { PlayEffect(CLICK_SOUND); }

void GameManager::OnPageShow(Bramble::UI::BRUIPage& /*page*/) { PlayEffect(PAGE_SOUND); }

void GameManager::OnPageHide(Bramble::UI::BRUIPage& /*page*/) { PlayEffect(PAGE_SOUND); }

}  // namespace Tessera
