/*
 * Shows the outcome of a decided game as a banner with music and ties the next move to a callback.
 * The page name picks the branch: the win page leads to the next level, the two loss pages retry,
 * and another name only leaves a warning. The figures come from the completion kept in
 * ProgramRequests, with the live game data as a fallback.
 */
#include "session/interim_result.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/sound_manager.h"
#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "progress/init_script.h"
#include "runtime/log/debug.h"
#include "session/program_requests.h"
#include "session/result_banner.h"

namespace Tessera {

namespace {

constexpr std::string_view kWinMusic = "Sounds/music_succ";
constexpr std::string_view kLossMusic = "Sounds/music_fail";

}  // namespace

void ShowResult(std::string_view pageName, const ProgramRequests& requests) {
  const GameData* game = LevelManager::Instance().gameData.get();
  // Without game data the level comes from the player's progress, so the banner can still name
  // one.
  const int32_t level = game != nullptr ? game->level : InitScript::GetCurrentLevel();
  if (pageName == LevelManager::GAME_WIN_PAGE) {
    const std::optional<LevelCompleteData>& won = requests.lastCompletion();
    const int32_t stars = won ? won->starCount : 0;
    const int32_t score = won ? won->score : (game != nullptr ? game->totalScore : 0);
    // Capped at the last level: with a maximum of 20, winning 19 gives 20, while winning 20 gives
    // 20 again and the text offers a replay.
    const int32_t next = std::min(InitScript::GetMaxLevel(), level + 1);
    rt::Debug::Logf("Session: level {} won with {} stars and {} points", level, stars, score);
    SoundManager::PlayMusic(kWinMusic, false);
    const std::string then = next == level ? "Tap to play it again" : fmt::format("Tap to play level {}", next);
    ResultBanner::Show(fmt::format("Level {} complete!\n{} {}, {} points\n\n{}", level, stars,
                                   stars == 1 ? "star" : "stars", score, then),
                       [next] {
                         // The finished game is ended before the next one is asked for. `next` is
                         // captured by value, so the callback does not depend on this function's
                         // locals.
                         LevelManager::Instance().EndGame();
                         AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::any(next));
                       });
    return;
  }
  if (pageName == "GameFreePage" || pageName == "GameFailedPage") {
    rt::Debug::Logf("Session: level {} lost", level);
    SoundManager::PlayMusic(kLossMusic, false);
    const std::string_view why = pageName == "GameFreePage" ? "Out of moves" : "No moves left";
    ResultBanner::Show(fmt::format("{} on level {}\n\nTap to try again", why, level),
                       [] { LevelManager::Instance().Retry(); });
    return;
  }
  rt::Debug::LogWarningf("Session: there is no page \"{}\" to show", pageName);
}

}  // namespace Tessera
