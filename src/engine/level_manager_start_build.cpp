// A level start's board, built over the frames between the level-start command and the goal
// preview: the mask first (it needs only the level's cells, and the last game's mask would clip the
// new pieces), then a few rows of squares with their items a frame, then the border items, gates,
// exits, roads and generators, then the outline and the hand-over to the factory. Everything that
// draws from the random source goes in the order of a whole build, so a seed lays the same board.
#include "app/util.h"
#include "board/item_factory.h"
#include "engine/level_manager.h"

namespace Tessera {

void LevelManager::StepBoardBuild() {
  if (!data) {
    boardBuild_ = BoardBuildStep::Done;
    return;
  }
  switch (boardBuild_) {
    case BoardBuildStep::Mask: {
      const LevelData& level = *data;
      SetMaskTexture(Util::CreateMaskTexture(
          [&level](int32_t row, int32_t col) { return level.HasSquare(row, col); }, maxRows(), maxCols()));
      boardBuild_ = BoardBuildStep::Rows;
      return;
    }
    case BoardBuildStep::Rows:
      for (int32_t built = 0; built < BOARD_ROWS_PER_FRAME && nextBuildRow_ < grid_.rows(); ++built) {
        grid_.BuildRow(*data, nextBuildRow_++);
      }
      if (nextBuildRow_ >= grid_.rows()) boardBuild_ = BoardBuildStep::Markers;
      return;
    case BoardBuildStep::Markers:
      grid_.BuildBorderItems(*data);
      AdjustDoor();
      AdjustExit();
      SetSquareAsRoad();
      AdjustLevelData();
      boardBuild_ = BoardBuildStep::Outline;
      return;
    case BoardBuildStep::Outline:
      AdjustSquaresFrame();
      ItemFactory::Instance().SetLevelData(data);
      InstallMatchEngine();
      m_IsUpdate = true;
      boardBuild_ = BoardBuildStep::Done;
      return;
    case BoardBuildStep::Done:
      return;
  }
}

void LevelManager::FinishBoardBuild() {
  while (!IsBoardBuilt()) StepBoardBuild();
}

rt::Routine LevelManager::BuildBoardOverFrames() {
  while (!IsBoardBuilt()) {
    co_await rt::NextFrame{};
    StepBoardBuild();
  }
}

}  // namespace Tessera
