// The game flow: starting a game and beginning play, ending and retrying it, the state setter with
// the entry effect of each state, and the per-frame step of the state machine. Motion never calls
// back into the flow: the machine polls the progress guards and moves on in the first frame in
// which its guard holds.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/animation_name.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "effects/effect_manager.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/item_id.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/core/scene.h"
#include "runtime/input/input.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

// Both pairs differ by the same 0.38 in y (0.16 to -0.22 and 0.41 to 0.03), so the mask keeps its
// offset from the anchor in either layout. Change one pair only together with the other.
constexpr rt::Vec3 START_POS_WITH_ADS{0.25f, 0.16f, 0};
constexpr rt::Vec3 START_POS_WITHOUT_ADS{0.25f, -0.22f, 0};
constexpr rt::Vec3 MASK_POS_WITH_ADS{0, 0.41f, 0};
constexpr rt::Vec3 MASK_POS_WITHOUT_ADS{0, 0.03f, 0};

void SetActive(const rt::Ref<rt::GameObject>& object, bool active) {
  if (rt::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

// Runs in a fixed order: tell the outside, tear down the last game, reset the state, take over the
// data, then build the board in a routine. A null level returns before anything has changed, so a
// running game goes on.
void LevelManager::StartGame(std::shared_ptr<LevelData> levelData) {
  if (!levelData) {
    rt::Debug::LogError("LevelManager: StartGame without a level");
    return;
  }
  m_OnGameStarting(levelData->level);
  GameRequests& outside = LevelRequests::Game();
  HandleStartLevel(levelData->level);
  SetLevel(levelData->level);
  // Has to come before the anchor's position is read for grid_.Begin below, or the grid would
  // start from the previous layout.
  SetCellPosByAds(!outside.GetRemoveAds());
  outside.PlayBacksound(MUSIC_GAMING, true);

  // Teardown also hides the background and deactivates this object, which is why both are switched
  // on again right after it.
  EndGame();
  SetActive(background_, true);
  gameObject().SetActive(true);
  // The last game's state would let touches through while the goal preview shows.
  SetGameState(GameState::NONE);

  // The parameter is empty from here on; the rest of the start reads the level through data.
  data = std::move(levelData);
  InitGameData();
  m_IsWin = m_IsLose = hasFirstLose = noMovesLeft_ = false;
  outside.InitGuide(data->guideDataList);

  const rt::Vec3 anchor = startPos_.IsValid() ? startPos_->transform().localPosition() : rt::Vec3{};
  grid_.Begin(*data, cellsRoot(), anchor);
  boardBuild_ = BoardBuildStep::Mask;
  nextBuildRow_ = 0;
  // From now on the per-frame step runs, but the state is still NONE, for which it does nothing.
  // Play begins with a later state change, such as those in ReadyStartGame.
  gameRunning_ = true;
  // The goal preview leaves frames to spare for what the first big clear would otherwise make.
  if (EffectManager* effects = EffectManager::Instance()) effects->WarmUp();
  // The two routines run side by side and meet only through IsBoardBuilt, which the second one
  // polls before it opens the page.
  StartRoutine(BuildBoardOverFrames());
  StartRoutine(ShowTargetPage());
}

rt::Routine LevelManager::ShowTargetPage() {
  co_await rt::Seconds{TARGET_PAGE_DELAY};
  if (!IsBoardBuilt()) {
    // At a low frame rate the delay may pass before the board is done; the preview waits for it.
    rt::Until built{[this] { return IsBoardBuilt(); }};
    co_await std::move(built);
  }
  LevelRequests::Game().ShowPage("TargetPage");
}

void LevelManager::HandleStartLevel(int32_t level) {
  GameRequests& outside = LevelRequests::Game();
  outside.SendLevelRequest(GameRequests::START_LEVEL, level);
  outside.ReportStartLevelMilestones(level);
}

void LevelManager::SetLevel(int32_t level) { LevelRequests::Game().SendLevelRequest(GameRequests::SET_LEVEL, level); }

// Moves both objects or neither: with one of them missing, moving the other alone would shift the
// mask against the cells.
void LevelManager::SetCellPosByAds(bool hasAds) {
  rt::GameObject* anchor = startPos_.Get();
  rt::GameObject* mask = cellMask_.Get();
  if (anchor == nullptr || mask == nullptr) return;
  anchor->transform().SetLocalPosition(hasAds ? START_POS_WITH_ADS : START_POS_WITHOUT_ADS);
  mask->transform().SetLocalPosition(hasAds ? MASK_POS_WITH_ADS : MASK_POS_WITHOUT_ADS);
}

// Completes the board and then enters the state machine: through FALLING when there is no gift to
// place, otherwise through TWEENING with the gift put on a random piece's square.
void LevelManager::ReadyStartGame() {
  FinishBoardBuild();
  // The gift is taken out of the member, so it is given once; a second call finds none and goes
  // straight to FALLING.
  std::shared_ptr<BaseItemData> gift = std::move(GiftData);
  GiftData.reset();
  if (!gift) {
    SetGameState(GameState::FALLING);
    return;
  }
  std::vector<Item*> pieces = GetAllItemByID(ITEM_ID::MATCH_ITEM, false);
  // Bubbles are a fallback, tried only when the board has no match piece at all.
  if (pieces.empty()) pieces = GetAllItemByID(ITEM_ID::BUBBLE_ITEM, false);
  Square* target = nullptr;
  if (!pieces.empty()) {
    const size_t pick = static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(pieces.size())));
    target = pieces[pick]->square();
  }
  // Without a square to put it on, the gift is dropped, since the member has already been emptied.
  if (target == nullptr) {
    SetGameState(GameState::FALLING);
    return;
  }
  // Works on a copy, because the colour is changed next and other holders of the gift record must
  // not see that. The new piece takes the colour found on the chosen square, except for a
  // colourful one, which keeps its own.
  auto record = std::make_shared<BaseItemData>(*gift);
  if (record->id != ITEM_ID::COLORFUL_ITEM) record->color = target->MiddleItem()->color;
  // TWEENING holds the machine until tweens and destructions are done; only then does the
  // per-frame step go on to FALLING.
  SetGameState(GameState::TWEENING);
  if (Item* piece = ItemFactory::Instance().CreateItem(std::move(record)); piece != nullptr && target->AddItem(piece)) {
    piece->PlayAnimation(AnimationName::CHANGE_TO_STRIPE);
  }
}

// Tears the board down but leaves m_GameState and data as they are. StartGame, which calls this
// first, resets the state itself, and Retry relies on nothing that is cleared here.
void LevelManager::EndGame() {
  SetActive(background_, false);
  for (Item* item : GetAllItems()) rt::Destroy(&item->gameObject());
  for (Square* square : GetAllSquares()) rt::Destroy(&square->gameObject());
  // Items on their way off the board have left their squares but not the items root.
  for (const rt::Ref<rt::GameObject>& root : {itemsRoot_, cellsRoot_}) {
    if (rt::GameObject* parent = root.Get()) {
      for (const auto& child : parent->children()) rt::Destroy(child.get());
    }
  }
  grid_.Clear();
  boardBuild_ = BoardBuildStep::Done;
  for (const rt::Ref<rt::GameObject>& marker : cellMaskList_) rt::Destroy(marker.Get());
  cellMaskList_.clear();
  if (rt::GameObject* bars = barRoot_.Get()) {
    for (const auto& piece : bars->children()) rt::Destroy(piece.get());
  }
  doorMap.clear();
  doorMap2.clear();
  _selectSquare.Reset();
  EndBonusPhase();
  // Stops the per-frame step and the entry effects together, so the state left over from this game
  // can no longer act on the emptied board.
  gameRunning_ = false;
  gameObject().SetActive(false);
}

// Only asks for a new game: the level number goes out with the START_GAME message, and is 0 when
// no level was ever loaded.
void LevelManager::Retry() {
  const int32_t level = data ? data->level : 0;
  EndGame();
  AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::any(level));
}

bool LevelManager::CanShowUI() const {
  return !m_IsWin && !m_IsLose && m_GameState == GameState::PLAYING && !LevelRequests::Game().IsGuiding();
}

// Both state fields are updated before listeners are told, so a listener reads the new state.
// Entry effects may call this again: entering FALLING while items still move sets TWEENING from
// inside the outer call.
void LevelManager::SetGameState(Tessera::GameState state) {
  // Setting the current state again does nothing, so an entry effect is not repeated.
  // FindSwitchMatch relies on this when it sets RESWITCHING just before HandleItemReSwitch does
  // the same.
  if (state == m_GameState) return;
  m_PreGameState = m_GameState;
  m_GameState = state;
  m_OnGameStateChanged(m_GameState, m_PreGameState);
  // Listeners hear of a change even between games; entry effects need a running one.
  if (!gameRunning_) return;
  switch (state) {
    case GameState::PLAYING:
      OnEnterPlaying();
      break;
    case GameState::PAUSE:
      m_OnGamePause();
      break;
    case GameState::FALLING:
      OnEnterFalling();
      break;
    case GameState::OVER:
      OnGameFailed();
      LevelRequests::Game().ShowPage(IsLostWithoutMoves() ? "GameFailedPage" : "GameFreePage");
      break;
    case GameState::Win:
      bonusPhase_ = true;
      LevelRequests::Game().PlaySound(SOUND_BONUS_TIME, 1, true);
      // The callback runs later and holds a Ref instead of this, so a manager destroyed in the
      // meantime is found as null and the bonus is skipped.
      LevelRequests::Game().PopPraiseWord("move_bonus", 0, [self = rt::Ref<LevelManager>(this)] {
        if (LevelManager* level = self.Get()) level->HandleBonusTime();
      });
      break;
    case GameState::UPDATE:
      OnUpdate();
      break;
    default:
      break;
  }
}

// The win or lose check comes first because its flags decide whether the next turn is prepared.
// The possible-move search runs only when no guide takes over, while the playing event fires in
// either case.
void LevelManager::OnEnterPlaying() {
  CheckWinOrLose();
  ResetSelect();
  if (!m_IsWin && !m_IsLose) {
    ResetGameData();
    VirusCanGrow = true;
    GameRequests& outside = LevelRequests::Game();
    outside.ResetGuide();
    if (!outside.CheckDoGuide()) outside.OnCheckPossibleCombines();
  }
  m_OnGamePlaying();
}

// New falls are worked out only on a board at rest. If items still move, the state goes back to
// TWEENING, which leads here again once its guard holds.
void LevelManager::OnEnterFalling() {
  if (!IsAllItemsFallFinish()) {
    SetGameState(GameState::TWEENING);
    return;
  }
  CalculateItemFall();
  StartItemFallAnim();
}

void LevelManager::OnUpdate() {
  for (Square* square : GetAllSquares()) square->OnUpdate();
  UpdateRoad();
  if (gameData) gameData->currentCombo = 1;
}

// After a match the states run DESTROYING, TWEENING, FALLING and round again while the fall makes
// new matches. The first fall without one goes through UPDATE, TWEENING and FALLING once more
// before PLAYING.
void LevelManager::HandleGameState() {
  if (!gameRunning_) return;
  switch (m_GameState) {
    case GameState::PLAYING:
      HandleInput();
      break;
    case GameState::FALLING:
      HandleFalling();
      break;
    case GameState::DESTROYING:
      if (IsDestroyingDone()) SetGameState(GameState::TWEENING);
      break;
    case GameState::RESWITCHING:
      if (IsSwitchingDone()) SetGameState(GameState::PLAYING);
      break;
    case GameState::TWEENING:
      if (IsTweeningDone() && IsDestroyingDone()) SetGameState(GameState::FALLING);
      break;
    case GameState::UPDATE:
      // UPDATE lasts until the next step, since its work was done on entry by OnUpdate.
      SetGameState(GameState::TWEENING);
      break;
    default:
      // SWITCHING waits for the swap's completion to decide; the other states wait for others.
      break;
  }
}

// m_IsUpdate allows one UPDATE pass per move. The first settled board without a match sets it and
// updates; the next one ends the turn, even if the update caused more matches in between.
// HandleItemSwitch clears it for the next move.
void LevelManager::HandleFalling() {
  if (!IsAllItemsFallFinish()) return;
  if (DoGlobalMatch()) {
    int32_t combo = 1;
    if (gameData) {
      // The counter stops at INT32_MAX because signed overflow is undefined. The sound number is
      // capped separately, so the count goes on rising after the sound has reached its last step.
      if (gameData->matchCombo < INT32_MAX) ++gameData->matchCombo;
      combo = std::min(gameData->matchCombo, MAX_COMBO_SOUND);
    }
    LevelRequests::Game().PlaySound(std::string(SOUND_COMBO) + std::to_string(combo), 1, true);
    SetGameState(GameState::DESTROYING);
  } else if (m_IsUpdate) {
    if (m_IsWin) {
      FinalDetonationStep();
    } else {
      SetGameState(GameState::PLAYING);
    }
  } else {
    m_IsUpdate = true;
    SetGameState(GameState::UPDATE);
  }
}

// Space drops items without touching the state. Q clears matches and sets PLAYING at once, without
// waiting for the destructions to finish.
void LevelManager::HandleDevelopmentKeys() {
  const rt::Input& input = rt::Input::Current();
  if (input.GetKeyDown(rt::KeyCode::Space)) {
    CalculateItemFall();
    StartItemFallAnim();
  }
  if (input.GetKeyDown(rt::KeyCode::Q)) {
    DoGlobalMatch();
    SetGameState(GameState::PLAYING);
  }
}

}  // namespace Tessera
