// The end of a game: win or loss on every return to play, the bonus phase that turns the moves
// left into stripes, the final detonation of the specials still on the board, the recorded
// result, and the continue after a loss.
#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/animation_name.h"
#include "board/item_factory.h"
#include "board/match_item.h"
#include "board/remain_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/item_id.h"
#include "runtime/core/app.h"
#include "runtime/core/random.h"
#include "runtime/input/input.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

// Points for each move turned into a stripe after a win.
constexpr int32_t BONUS_STRIPE_SCORE = 200;
// Moves a continue gives, whatever the screen asks for.
constexpr int32_t CONTINUE_MOVES = 5;
// A hurried bonus phase plays this many frames between two draws: some 13 s of a long one in about 3.
constexpr int BONUS_HURRY_FRAMES_PER_DRAW = 4;

int32_t SaturatedAdd(int32_t value, int32_t amount) {
  return value > INT32_MAX - amount ? INT32_MAX : value + amount;
}

std::vector<RemainItem*> CountdownPieces(const LevelManager& level) {
  std::vector<RemainItem*> pieces;
  for (Item* item : level.GetAllItemByID(ITEM_ID::REMAIN_ITEM, false)) {
    auto* piece = dynamic_cast<RemainItem*>(item);
    if (piece != nullptr && piece->remainData) pieces.push_back(piece);
  }
  return pieces;
}

void SendMoves(GameData* gameData) {
  AppFacade::Instance().SendMessageCommand(NotiConst::UPDATE_MOVES, std::any(gameData));
}

}  // namespace

bool LevelManager::CheckWinOrLose() {
  if (m_IsWin || m_IsLose || !gameData) return true;
  const std::vector<int32_t>& targets = gameData->targetCount;
  const bool win = std::all_of(targets.begin(), targets.end(), [](int32_t left) { return left <= 0; });
  const std::vector<RemainItem*> countdowns = CountdownPieces(*this);
  const bool countedDown =
      std::any_of(countdowns.begin(), countdowns.end(), [](const RemainItem* piece) { return piece->remainData->remain <= 0; });
  const bool lose = countedDown || gameData->remainStep <= 0;
  m_IsLose = lose;
  m_IsWin = win;
  if (win) {
    SetGameState(GameState::Win);
  } else if (lose) {
    SetGameState(GameState::OVER);
  }
  return true;
}

void LevelManager::HandleBonusTime() { StartRoutine(OnHandleBonusTime()); }

void LevelManager::HurryBonusOnTap() {
  if (!bonusPhase_ || bonusHurried_ || !rt::Input::Current().GetMouseButtonDown()) return;
  bonusHurried_ = true;
  rt::App::Current().SetFramesPerDraw(BONUS_HURRY_FRAMES_PER_DRAW);
}

void LevelManager::EndBonusPhase() {
  bonusPhase_ = false;
  if (!bonusHurried_) return;
  bonusHurried_ = false;
  if (rt::App* app = rt::App::TryCurrent()) app->SetFramesPerDraw(1);
}

rt::Routine LevelManager::OnHandleBonusTime() {
  co_await rt::Seconds{0.5f};
  if (!gameData) co_return;
  if (gameData->remainStep <= 0) {
    co_await rt::Seconds{0.5f};
    OnGameWin();
    co_return;
  }
  std::vector<rt::Ref<MiddleItem>> candidates;
  for (MiddleItem* piece : GetAllNormalMatchItem(false)) candidates.emplace_back(piece);
  while (gameData->remainStep > 0 && !candidates.empty()) {
    const auto pick = static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(candidates.size())));
    MiddleItem* candidate = candidates[pick].Get();
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    Square* square = candidate != nullptr ? candidate->square() : nullptr;
    // A piece that has left its square meanwhile costs no move.
    if (square == nullptr || square->MiddleItem() != candidate) continue;
    --gameData->remainStep;
    SendMoves(gameData.get());
    const ITEM_ID id = rt::Random::Get().Range(0, 2) == 0 ? ITEM_ID::ROW_ITEM : ITEM_ID::COL_ITEM;
    if (Item* stripe = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(id, candidate->color, 1))) {
      square->AddItem(stripe);
      stripe->PlayAnimation(AnimationName::CHANGE_TO_STRIPE);
    }
    gameData->totalScore = SaturatedAdd(gameData->totalScore, BONUS_STRIPE_SCORE);
    AppFacade::Instance().SendMessageCommand(NotiConst::UPDATE_SCORE, std::any(gameData.get()));
    LevelRequests::Game().PlaySound(SOUND_CREATE, 1.0f, true);
    co_await rt::Seconds{0.2f};
  }
  co_await rt::Seconds{1.5f};
  SetGameState(GameState::TWEENING);
}

void LevelManager::FinalDetonationStep() {
  SetGameState(GameState::NONE);
  // Only uncovered specials that are not already going off.
  auto standing = [](const Item* item) -> Square* {
    Square* square = item->square();
    if (square == nullptr || square->CoverItem() != nullptr || square->MiddleItem() != item) return nullptr;
    return square;
  };
  std::vector<Square*> listed;
  for (ITEM_ID id : {ITEM_ID::ROW_ITEM, ITEM_ID::COL_ITEM, ITEM_ID::BOMB_ITEM}) {
    for (Item* item : GetAllItemByID(id, false)) {
      if (Square* square = standing(item)) listed.push_back(square);
    }
  }
  // The colourful pieces go first, the last one on the board leading.
  for (Item* item : GetAllItemByID(ITEM_ID::COLORFUL_ITEM, false)) {
    if (Square* square = standing(item)) listed.insert(listed.begin(), square);
  }
  if (listed.empty()) {
    OnFinallyWord();
    return;
  }
  for (Square* square : listed) {
    MiddleItem* special = square->MiddleItem();
    if (special == nullptr || special->destroying) continue;
    Item* partner = nullptr;
    if (special->id() == ITEM_ID::COLORFUL_ITEM) {
      const std::vector<MatchItem*> pieces = GetAllMatchItem(false);
      if (!pieces.empty()) partner = pieces[static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(pieces.size())))];
    }
    square->OnInternalCrash(CrashType::NONE, partner);
    break;
  }
  // A special that outlives its hit must not leave the board waiting forever: the next stable
  // moment hits it again.
  if (GameState() == GameState::NONE) SetGameState(GameState::TWEENING);
}

void LevelManager::OnFinallyWord() {
  LevelRequests::Game().PlaySound(SOUND_WORD_FINAL, 1.0f, true);
  StartRoutine(WinAfterFinalWord());
}

rt::Routine LevelManager::WinAfterFinalWord() {
  co_await rt::Seconds{1.0f};
  OnGameWin();
}

void LevelManager::OnGameWin() {
  EndBonusPhase();
  if (!gameData || !data) return;
  const int32_t level = gameData->level;
  const int32_t score = gameData->totalScore;
  // Every win records at least one star, even below the first threshold.
  const int32_t stars = score >= data->star3 ? 3 : score < data->star2 ? 1 : 2;
  GameRequests& outside = LevelRequests::Game();
  const bool stored = outside.StoreTogether([&] {
    outside.LevelComplete(level, stars, score);
    if (outside.GetCurrentLevel() > 14) outside.AddTotalLevelWinTimeAfter15(1);
    outside.AddPerLevelWinTime(level, 1);
  });
  if (!stored) rt::Debug::LogErrorf("LevelManager: the win of level {} could not be stored", level);
  if (!hasFirstLose) outside.SendLevelRequest(GameRequests::FINISH_LEVEL, level);
  outside.ShowPage(GAME_WIN_PAGE);
}

void LevelManager::OnGameFailed() {
  rt::Debug::Log("Enter Game Failed");
  if (hasFirstLose) return;
  rt::Debug::Log("Do Game Failed");
  hasFirstLose = true;
  LevelRequests::Game().SendLevelRequest(GameRequests::FAIL_LEVEL, gameData ? gameData->level : 0);
}

void LevelManager::LoseWithoutMoves() {
  if (m_IsWin || m_IsLose || !gameData) return;
  m_IsLose = true;
  noMovesLeft_ = true;
  SetGameState(GameState::OVER);
}

void LevelManager::ContinueLife(int32_t) {
  if (!gameData) return;
  if (IsLostWithoutMoves()) {
    rt::Debug::LogWarning("LevelManager: no continue on a board without moves");
    return;
  }
  const bool outOfMoves = gameData->remainStep <= 0;
  if (outOfMoves) gameData->remainStep = SaturatedAdd(gameData->remainStep, CONTINUE_MOVES);
  // Out of moves, only the exhausted countdowns are lifted; lost to a countdown, all of them.
  for (RemainItem* piece : CountdownPieces(*this)) {
    if (outOfMoves && piece->remainData->remain > 0) continue;
    piece->remainData->remain = SaturatedAdd(piece->remainData->remain, CONTINUE_MOVES);
    piece->Refresh();
  }
  m_IsWin = false;
  m_IsLose = false;
  SendMoves(gameData.get());
  SetGameState(GameState::PLAYING);
}

}  // namespace Tessera
