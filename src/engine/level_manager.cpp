// The engine's instance and lifecycle (its children, its templates, the handlers it installs), its
// counters, and the small rules items ask about.
#include "engine/level_manager.h"

#include <any>
#include <mutex>
#include <string>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "app/world_instance.h"
#include "board/board_components.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "effects/effect_hooks.h"
#include "engine/ai.h"
#include "engine/level_requests.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/component_registry.h"
#include "runtime/prefabs/prefabs.h"

namespace Tessera {

namespace {

// Read once when the engine is made, so that the first board does not wait for them.
constexpr std::string_view kBoardTemplates[] = {LevelManager::SQUARE_TEMPLATE, "Prefabs/inter_bar",
                                                "Prefabs/outer_bar", LevelManager::WARP_GATE_EFFECT, "Prefabs/exit"};

// The engine's own component, beside the board's: the "Level" template carries it.
void EnsureEngineComponentsRegistered() {
  EnsureBoardComponentsRegistered();
  static std::once_flag registered;
  // Reached from both CreateLevelObject and Awake, so the registration is guarded to happen once.
  // The reader is empty: the engine takes no field values from the template.
  std::call_once(registered, [] {
    rt::ComponentRegistry::Shared().Register<LevelManager>("LevelManager", [](LevelManager&, rt::FieldReader&) {});
  });
}

}  // namespace

LevelManager& LevelManager::CreateLevelObject() {
  // Comes before the template is loaded and instantiated, because the template carries a
  // LevelManager component that the registry must know by name.
  EnsureEngineComponentsRegistered();
  rt::GameObject* level = nullptr;
  if (const rt::GameObject* levelTemplate = rt::Prefabs::Load(LEVEL_TEMPLATE)) {
    level = &rt::Instantiate(*levelTemplate);
    level->SetName(std::string(LEVEL_OBJECT));
  } else {
    rt::Debug::LogErrorf("Level: \"{}\" is missing; the board has no roots", LEVEL_TEMPLATE);
    level = &rt::App::Current().scene().CreateObject(std::string(LEVEL_OBJECT));
  }
  // The template carries the engine and the factory; a bare object gets them here.
  if (level->GetComponent<ItemFactory>() == nullptr) level->AddComponent<ItemFactory>();
  LevelManager* engine = level->GetComponent<LevelManager>();
  // Added only when the template brought none; a second engine on the object would compete for the
  // same world instance.
  if (engine == nullptr) engine = &level->AddComponent<LevelManager>();
  level->AddComponent<AI>();
  return *engine;
}

LevelManager& LevelManager::Instance() { return WorldInstance<LevelManager>::Get("LevelManager"); }

void LevelManager::Awake() {
  WorldInstance<LevelManager>::Install(*this);
  InstallBoardWorld(*this);
  // A bare object from CreateLevelObject has none of these children, so the references can be null
  // and are checked before use, as for the background below.
  objsRoot_ = gameObject().Find("ObjsRoot");
  startPos_ = gameObject().Find("StartPos");
  cellsRoot_ = gameObject().Find("ObjsRoot/Cells");
  barRoot_ = gameObject().Find("ObjsRoot/BarRoot");
  selectFrame_ = gameObject().Find("SelectFrame");
  background_ = gameObject().Find("BG");
  if (rt::GameObject* background = background_.Get()) background->SetActive(false);
  cellMask_ = gameObject().Find("ObjsRoot/CellMask");
  itemsRoot_ = gameObject().Find("ObjsRoot/CellMask/Items");
  EnsureEngineComponentsRegistered();
  for (std::string_view path : kBoardTemplates) rt::Prefabs::Load(path);
  // The handlers below are stored outside the engine and can outlive it. They hold this reference
  // instead of a plain pointer, and do nothing once it yields null.
  rt::Ref<LevelManager> self(this);
  EffectHooks& effects = EffectHooks::Get();
  effects.setGameState = [self](Tessera::GameState state) {
    if (LevelManager* level = self.Get()) level->SetGameState(state);
  };
  effects.setTweenFlag = [self](bool on) {
    if (LevelManager* level = self.Get()) level->m_TweenFlag = on;
  };
  // Assigned, not added as a listener: a later engine's Awake replaces the handler, so one item
  // hit is not handled by two engines.
  GlobalDelegate::OnItemInterCrash() = [self](Item& item) {
    if (LevelManager* level = self.Get()) level->OnItemInterCrash(item);
  };
  GlobalDelegate::OnItemExterCrash() = [self](Item& item) {
    if (LevelManager* level = self.Get()) level->OnItemExterCrash(item);
  };
  // A hint belongs to the moment of play it was found in.
  tipsReset_ = m_OnGameStateChanged.Listen([this](Tessera::GameState now, Tessera::GameState previous) {
    // Acts on leaving PLAYING, for example PLAYING to FALLING. A change between two other states,
    // or into PLAYING, leaves the hints alone.
    if (previous == GameState::PLAYING && now != GameState::PLAYING) LevelRequests::Game().ResetTips();
  });
}

void LevelManager::OnEnable() {
  // The returned handle keeps the subscription, and OnDisable resets it, so a disabled engine does
  // not score hits. Capturing this is enough here because the handle is a member of the engine.
  squareInterCrash_ = Square::OnSquareInterCrash().Listen(
      [this](Square& square, int32_t score, CrashType type) { OnSquareInterCruash(square, score, type); });
  squareExterCrash_ = Square::OnSquareExterCrash().Listen(
      [this](Square& square, int32_t score, CrashType type) { OnSquareExterCruash(square, score, type); });
}

void LevelManager::OnDisable() {
  squareInterCrash_.Reset();
  squareExterCrash_.Reset();
}

void LevelManager::Start() { ResetSelect(); }

void LevelManager::Update() {
  HurryBonusOnTap();
  HandleGameState();
  if (developmentKeys) HandleDevelopmentKeys();
}

void LevelManager::OnDestroy() {
  // An engine destroyed during a hurried bonus phase would otherwise leave the window playing
  // several frames a draw.
  EndBonusPhase();
  WorldInstance<LevelManager>::Uninstall(*this);
  UninstallBoardWorld(*this);
}

// Update does not run on an inactive object, so the state machine stands still until the object is
// activated.
void LevelManager::init() { gameObject().SetActive(false); }

void LevelManager::InitGameData() {
  ItemFactory::Instance().ResetData();
  m_IsPause = false;
  m_TweenFlag = false;
  // data must already hold the new level, since the counters are built from it. Without a level
  // gameData becomes null, which Add5 and CurrentCombo check for.
  gameData = data ? std::make_unique<GameData>(*data) : nullptr;
}

void LevelManager::Add5() {
  if (!gameData) return;
  // Keeps the sum within int32_t: INT32_MAX - 5 still becomes INT32_MAX, while anything higher
  // stays as it is. The message is sent in both cases.
  if (gameData->remainStep <= INT32_MAX - 5) gameData->remainStep += 5;
  // Sends a plain pointer while the engine keeps ownership; the next InitGameData destroys these
  // counters, so a receiver must not hold on to it.
  AppFacade::Instance().SendMessageCommand(NotiConst::UPDATE_MOVES, std::any(gameData.get()));
}

bool LevelManager::CheckOnTheExit(const Square* target) const {
  // The null test is needed for the comparison below: GetSquare gives null for an exit without a
  // cell, and a null target would then count as standing on an exit.
  if (target == nullptr || !data) return false;
  for (const OutItemData& exit : data->exitList) {
    if (GetSquare(exit.row, exit.col) == target) return true;
  }
  return false;
}

// A later call with true does not bring growth back; ReSetGameFlag does.
void LevelManager::SetVirusGrowFlag(bool) { VirusCanGrow = false; }

void LevelManager::ShundXuInternalCrashItem(std::vector<Square*> squarelist, float time) {
  // The routine goes on after this call returns and squarelist is gone, so it gets a container of
  // its own built from the list.
  StartRoutine(HitInTurn({squarelist.begin(), squarelist.end()}, time));
}

}  // namespace Tessera
