/*
 * Passes a game's questions and reports on to the SDK layer, the progress store, the boosters and
 * the game screens. Two things are remembered on the way: the last win, which ShowResult reads for
 * its banner, and whether each grouped write so far was stored.
 */
#include "session/program_requests.h"

#include "platform/msg_info.h"
#include "platform/sdk_data.h"
#include "platform/sdk_id.h"
#include "platform/sdk_manager.h"
#include "progress/init_script.h"
#include "progress/milestones.h"
#include "progress/prop_manager.h"
#include "runtime/core/app.h"
#include "runtime/prefs/prefs_store.h"
#include "ui/screens/game_screens.h"

namespace Tessera {

void ProgramRequests::SendLevelRequest(int32_t sdkId, int32_t level) {
  const auto id = static_cast<SDKID>(sdkId);
  // The id goes in twice, as the message's own and inside its data.
  SDKManager::CallSDK(MsgInfo(id, SDKData::ForInt(id, level)));
}

void ProgramRequests::ReportStartLevelMilestones(int32_t level) {
  lastCompletion_.reset();
  // The qualifier is needed: the bare name would find this member function first and recurse
  // without end.
  Tessera::ReportStartLevelMilestones(level);
}

bool ProgramRequests::GetRemoveAds() { return InitScript::GetRemoveAds(); }

int32_t ProgramRequests::GetCurrentLevel() { return InitScript::GetCurrentLevel(); }

void ProgramRequests::LevelComplete(int32_t level, int32_t stars, int32_t score) {
  const LevelCompleteData data{.level = level, .starCount = stars, .score = score};
  InitScript::LevelComplete(data);
  lastCompletion_ = data;
}

void ProgramRequests::AddTotalLevelWinTimeAfter15(int32_t time) { InitScript::AddTotalLevelWinTimeAfter15(time); }

void ProgramRequests::AddPerLevelWinTime(int32_t level, int32_t time) { InitScript::AddPerLevelWinTime(level, time); }

bool ProgramRequests::StoreTogether(const std::function<void()>& writes) {
  const bool stored = rt::Prefs::Get().RunInTransaction([&] {
    writes();
    return true;  // a write that failed inside spoils the transaction by itself
  });
  // Once false it stays false: results of true, false, true leave it false, while the caller still
  // gets the result of its own group.
  everythingStored_ = everythingStored_ && stored;
  return stored;
}

// Without a PropManager no booster is in use, and SetUsingProp() below does nothing.
PropType ProgramRequests::UsingProp() {
  const PropManager* props = PropManager::Instance();
  return props != nullptr ? props->Type() : PropType::NONE;
}

bool ProgramRequests::SpendProp(PropType type) { return PropManager::SpendProp(type); }

void ProgramRequests::SetUsingProp(PropType type) {
  if (PropManager* props = PropManager::Instance()) props->SetUsingProp(type);
}

void ProgramRequests::ShowPage(std::string_view pageName) { Bramble::UI::ShowGameScreen(pageName); }

}  // namespace Tessera
