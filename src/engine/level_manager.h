// The match engine: one game of one level. It lives on the "Level" object, made once from
// "Prefabs/Level", and holds the board's square grid, the game's counters and the engine state.
//
// The class is large because a game is: its operations are split by concern over several files
// (lifecycle and counters, the board build, board queries, the game flow and state machine, input
// and swapping, falling and refill, match detection, the end of the game and scoring). What a game
// asks of the rest of the program goes through LevelRequests (level_requests.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/event_slot.h"
#include "board/board_world.h"
#include "board/square_grid.h"
#include "board/square_map.h"
#include "engine/game_data.h"
#include "engine/match_type.h"
#include "levels/game_enums.h"
#include "levels/item_enums.h"
#include "levels/level_data.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/render/texture.h"
#include "runtime/time/routine.h"
#include "runtime/ui/pointer_event.h"

namespace Tessera {

class Item;
class MatchItem;
class MiddleItem;
class Square;

// (current state, previous state).
using GameStateEvent = MulticastEvent<Tessera::GameState, Tessera::GameState>;
using VoidEvent = MulticastEvent<>;
using LevelEvent = MulticastEvent<int32_t>;

class LevelManager : public rt::ComponentOf<LevelManager>, public BoardWorld {
 public:
  static constexpr std::string_view LEVEL_TEMPLATE = "Prefabs/Level";
  static constexpr std::string_view LEVEL_OBJECT = "Level";
  static constexpr std::string_view SQUARE_TEMPLATE = SquareGrid::SQUARE_TEMPLATE;
  static constexpr std::string_view WARP_GATE_EFFECT = "Effects/Common/effect_WarpGate";
  static constexpr std::string_view MUSIC_GAMING = "Sounds/music_gaming";
  static constexpr std::string_view SOUND_SWITCH = "Sounds/sound_switch";
  static constexpr std::string_view SOUND_COMBO = "Sounds/sound_combo";  // + the combo, 1 ...
  static constexpr std::string_view SOUND_BONUS_TIME = "Sounds/sound_bonus_time";
  static constexpr std::string_view SOUND_CLEAR_STONE = "Sounds/sound_clear_stone";
  static constexpr std::string_view SOUND_TOOL_SAME = "Sounds/sound_tool_same";
  // Seconds from the level-start command to the goal preview.
  static constexpr float TARGET_PAGE_DELAY = 0.6f;
  // A cascade's combo sound goes no higher.
  static constexpr int32_t MAX_COMBO_SOUND = 5;

  // The engine start-up made in this world; a checked failure before start-up or after teardown.
  static LevelManager& Instance();
  // Start-up's "Level" object: the board's roots from "Prefabs/Level" with the engine and the item
  // factory (a bare object carrying both when the template cannot be loaded), and the move finder.
  // Returns the engine.
  static LevelManager& CreateLevelObject();

  LevelManager() = default;
  // A copy (of the template) starts without a game.
  LevelManager(const LevelManager& other) : ComponentOf(other) {}

  std::shared_ptr<LevelData> data;      // the level being played
  std::unique_ptr<GameData> gameData;   // the counters of the current game
  bool m_IsPause = false;    // input is ignored
  bool m_TweenFlag = false;  // a timed effect sequence runs: the board waits
  bool m_IsUpdate = true;    // false from a swap until the once-per-move update step has run
  bool hasFirstLose = false; // the game has been reported lost once
  bool VirusCanGrow = true;
  // A special piece to place when play begins, or none.
  std::shared_ptr<BaseItemData> GiftData;
  // One exit piece of id 11 / 13 must be generated in the current fall step.
  bool NeedGenExitItem1 = false;
  bool NeedGenExitItem2 = false;

  // --- Game control.
  // Builds a new game of `levelData` (which must be complete: its grids hold maxRows x maxCols
  // entries): reports, music, the board with its gates, exits, roads, generators and outline, the
  // state back to NONE; the goal preview ("TargetPage") shows TARGET_PAGE_DELAY seconds later.
  // The board is built over the frames that follow (the mask, a few rows of squares a frame, the
  // markers, the outline), all before the goal preview shows, so that no frame of a level start
  // does it all at once; IsBoardBuilt tells when it is done.
  void StartGame(std::shared_ptr<LevelData> levelData);
  // The board of the game being started stands complete (also true between games).
  bool IsBoardBuilt() const { return boardBuild_ == BoardBuildStep::Done; }
  // Builds what is left of the board at once.
  void FinishBoardBuild();
  // Play begins (the board is finished first if it is not yet): the first fall, or first the gift
  // piece.
  void ReadyStartGame();
  // Removes the board and its markers and hides the game; counters, level and state stay.
  void EndGame();
  // EndGame, then "StartGame" with the current level number.
  void Retry();
  void PauseGame() { m_IsPause = true; }
  void ResatrtGame() { m_IsPause = false; }
  bool IsPause() const { return m_IsPause; }
  // The HUD's buttons work: undecided, PLAYING, and no tutorial step showing.
  bool CanShowUI() const;
  bool IsWin() const { return m_IsWin; }
  bool IsLose() const { return m_IsLose; }
  // Lost because the board has no move and none can be arranged: no continue can help it.
  bool IsLostWithoutMoves() const { return m_IsLose && noMovesLeft_; }
  // From StartGame to EndGame: a game of a level is being played.
  bool IsGameRunning() const { return gameRunning_; }
  // The board anchor and the mask sit lower without the banner ad; nothing when either is missing.
  void SetCellPosByAds(bool hasAds);

  // --- State.
  Tessera::GameState GameState() const { return m_GameState; }
  Tessera::GameState PreGameState() const { return m_PreGameState; }
  // A change to another state records the previous one, raises OnGameStateChanged and, during a
  // game, runs the entry effect of the new state (PLAYING, PAUSE, FALLING, OVER, Win, UPDATE).
  void SetGameState(Tessera::GameState state) override;
  GameStateEvent& OnGameStateChanged() { return m_OnGameStateChanged; }
  VoidEvent& OnGamePlaying() { return m_OnGamePlaying; }
  // Raised with the level number as StartGame begins, before the board draws anything from the
  // random source: a replay recorder seeds the game here.
  LevelEvent& OnGameStarting() { return m_OnGameStarting; }
  VoidEvent& OnGamePause() { return m_OnGamePause; }
  // One step of the state machine; the manager runs it every frame of a game while its object
  // is active.
  void HandleGameState();
  // The update step after a move: every square's items act, the roads advance, then the combo
  // restarts at 1.
  void OnUpdate();

  // --- Counters.
  // The factory's colours, the pause and tween flags, and new counters for `data`.
  void InitGameData();
  // Five more moves; "UPDATE_MOVES" tells the HUD.
  void Add5() override;

  // --- The board.
  // Makes the board of `level`: its squares under the cells root (row by row, each row from the
  // left), each cell's bottom, middle and cover items, then the border items, and hands the level
  // to the item factory. Plain pieces of random colour get a colour that completes no line with
  // the pieces built before them where one exists. The previous board must have been removed.
  // This is the board alone: no game runs on it (StartGame builds a game's board).
  void BuildBoard(std::shared_ptr<LevelData> level);
  int32_t maxRows() const { return grid_.rows(); }
  int32_t maxCols() const { return grid_.cols(); }
  // The parent of every item (inside the board's mask) and of every square.
  rt::GameObject* itemsRoot() const override { return itemsRoot_.Get(); }
  rt::GameObject* cellsRoot() const { return cellsRoot_.Get(); }

  // --- The board's world (board_world.h): its squares, and the game around them. The queries
  // built on these (neighbours, items by id, progress guards) come with the world.
  Square* GetSquare(int32_t row, int32_t col) const override { return grid_.GetSquare(row, col); }
  std::vector<Square*> GetAllSquares() const override { return grid_.GetAllSquares(); }
  int32_t ColorLimit() const override { return data ? data->colorLimit : 0; }
  void SetTweenFlag(bool on) override { m_TweenFlag = on; }
  bool TweenFlag() const override { return m_TweenFlag; }
  int64_t CurrentCombo() const override { return gameData ? gameData->currentCombo : 0; }

  // --- Rules the items ask about.
  // The square is one of the level's exit cells.
  bool CheckOnTheExit(const Square* target) const override;
  // A hit virus stops virus growth for this turn, whatever `flag` says.
  void SetVirusGrowFlag(bool flag) override;
  bool GetVirusGrowFlag() const override { return VirusCanGrow; }
  void ReSetGameFlag() { VirusCanGrow = true; }
  // Hits the listed squares one after another, `time` seconds apart, each with a plain match
  // hit; squares without a standing middle item are passed over without waiting. The board waits
  // (tween flag) until the last one.
  void ShundXuInternalCrashItem(std::vector<Square*> squarelist, float time) override;

  // --- Warp gates and generator cells, set up once per game.
  // The gate maps of the board's size; a gate whose entry or exit has no square is left out. Each
  // gate gets its two markers (kept in cellMaskList).
  void AdjustDoor();
  // The warp-gate marker on the entry's bottom edge (sign 0) or the exit's top edge (sign 1).
  void SetAsDoor(Square* target, int32_t sign);
  // A level without generator cells gets one on top of every column.
  void AdjustLevelData();
  // The gate whose entry / exit is the square, or null.
  const RelationData* GetDoorByEntry(const Square* target) const;
  const RelationData* GetDoorByExit(const Square* target) const;
  // The warp-gate and exit markers of the board.
  const std::vector<rt::Ref<rt::GameObject>>& cellMaskList() const { return cellMaskList_; }

  // --- Input and swapping.
  // The per-frame input step: only in PLAYING and not paused.
  void HandleInput();
  // The square under a screen point (pixels), through the main camera and the squares' colliders.
  Square* GetRaycastSquare(rt::Vec2 position) const;
  // Selects the square (sound, marker) when it can be selected; false otherwise.
  bool OnSquareSelect(Square* target);
  void OnSquareDeSelect(Square* target);
  // No selection, marker hidden.
  void ResetSelect();
  Square* SelectedSquare() const;
  // square2 is the up, down, left or right neighbour of square1.
  bool IsNeighbor(const Square* square1, const Square* square2) const;
  // Starts the swap of two neighbours when both can switch (SWITCHING; the update step will run
  // again); the selection is cleared in any case, unless the squares are missing or the same.
  void HandleItemSwitch(Square* beSelect, Square* beSwitch);
  // Moves the two pieces of a swap without match back (RESWITCHING).
  void HandleItemReSwitch(Square* beSelect, Square* beSwitch);
  // Pointer handlers that the squares' pointer events may be bound to.
  void OnSquareDown(Square* target, const rt::PointerEventData& eventData);
  void OnSquareEnter(Square* target, const rt::PointerEventData& eventData);

  // --- Falling and refill.
  // Computes every fall, slide, gate passage and new piece, step by step, until nothing moves;
  // the pieces keep their paths for StartItemFallAnim.
  void CalculateItemFall();
  // Every falling piece plays its path, columns from the right, each from the bottom.
  void StartItemFallAnim();
  bool IsGenSquare(const Square* target) const;
  // A generator or a piece that can fall still reaches the square from straight above.
  bool CheckVerticalAccess(Square* target) const;
  // An exit piece of that id must come in: its goal needs more and none is on the board.
  bool CheckNeedGenExitItem(ITEM_ID id) const;
  // Drops an exit piece at a random free generator cell; false when none is free.
  bool GenExitItemAtRandomGenSquare(ITEM_ID id, int32_t step);
  // Runs `action` at the end of the first frame in which no piece falls.
  void StartCheckAllItemsFallFinish(std::function<void()> action);

  // Hides the object until a game starts.
  void init();
  // Development shortcuts (Space: fall, Q: board-wide match then PLAYING); off unless switched on.
  bool developmentKeys = false;

  // --- Board topology.
  // Exit markers just below the exit cells that have a square (kept in cellMaskList).
  void AdjustExit();
  // The exit marker of one cell; nothing for null.
  void SetAsExit(Square* target);
  // Every cell of every road gets its road look.
  void SetSquareAsRoad();
  // The road step of the update after a move: on every road of two or more existing, distinct
  // cells, each cell's bottom, middle and cover items move one cell along the road, and the last
  // cell's go to the first (across the board when the two are not neighbours).
  void UpdateRoad();
  // The board outline, cell by cell, row by row from row 0.
  void AdjustSquaresFrame();
  // The outer corners of a square, or the inner corners of a missing cell between squares; the
  // pieces go under "BarRoot".
  void AdjustSquareFrame(int32_t row, int32_t col);
  // The board's sprite mask takes the whole texture, pivot at its centre, MASK_PIXELS_PER_UNIT
  // (one 51-pixel block per cell). Nothing without a texture or a mask.
  void SetMaskTexture(std::shared_ptr<rt::Texture> tex2d);
  static constexpr float MASK_PIXELS_PER_UNIT = 99.6f;

  // --- Match detection and scoring.
  static constexpr std::string_view SOUND_CREATE = "Sounds/sound_create";
  static constexpr std::string_view SOUND_WORD_GOOD = "Sounds/word/word_good";  // + 1 ... 4
  static constexpr std::string_view SOUND_WORD_FINAL = "Sounds/word/word_good5";
  static constexpr std::string_view GAME_WIN_PAGE = "GameWinPage";
  // Makes this App's board requests (swap evaluation, special eliminations) reach the running
  // engine.
  static void InstallMatchEngine();
  // A swap's motion has ended and the pieces are exchanged; `beSelect` holds the piece selected
  // first. Two specials combine, a colourful piece acts with its partner, otherwise lines through
  // the two squares go (or the swap is undone). Every outcome but the undo costs a move.
  void CheckSwitchType(Square& beSelect, Square& beSwitch);
  // The lines through the two swapped squares go, each making its special on its own square; with
  // none the pieces move back. Always true.
  bool FindSwitchMatch(Square& beSelect, Square& beSwitch);
  // What the group makes (match_type.h).
  static MatchType CheckMatchType(const std::vector<Square*>& squarelist);
  // Destroys the group; the types that make a special put it on `target`, in its piece's colour.
  void HandleMatchType(const std::vector<Square*>& squarelist, Square& target, MatchType type);
  // False for an empty list; otherwise whether all share the first square's row / column.
  static bool InTheSameRow(const std::vector<Square*>& squarelist);
  static bool InTheSameCol(const std::vector<Square*>& squarelist);
  // The board-wide check after a fall: every group goes (each raising the combo) and the planned
  // specials take their places. True when any group was found.
  bool DoGlobalMatch();
  // Every group of at least `matchs` on the board, scanning row by row; a square already seen in
  // an earlier group's runs starts none.
  std::vector<std::vector<Square*>> GetMatch(FindSeparating separating, int32_t matchs);
  // Destroys the group's matchable pieces as a match; each hits its neighbours outside the group.
  void DestroyByMatchItems(const std::vector<Square*>& destroyList);
  // Up, down, left, right; with `safe` only the existing ones, otherwise always four (null for none).
  std::vector<Square*> GetNeighbors(const Square* target, bool safe) const;
  // No move is left: the "no more matches" word, then the move finder rearranges the board.
  void NoMatches();

  // Decides the game on a return to play: every goal met wins (state Win), no moves left or a
  // countdown run out loses (OVER); a win takes precedence. Nothing once decided. Always true.
  bool CheckWinOrLose();
  // The collect goal destroying an item of this record counts for, or -1.
  int32_t CheckTarget(const BaseItemData& item) const;
  // 0 to 3 by the score so far and the level's thresholds.
  int32_t GetCurrentStarCount() const;
  // The praise word of the move's combo (while undecided), then both combo counters restart.
  void ResetGameData();
  // After the win's word: the moves left become stripes, then the board plays on (TWEENING).
  void HandleBonusTime();
  // A tap between the win and its page hurries the bonus phase along: the window plays several
  // frames a draw, every one as it would have been, until the page shows or the game ends.
  bool IsBonusHurried() const { return bonusHurried_; }
  // Won and stable: the next special on the board goes off, or, with none left, the final word.
  void FinalDetonationStep();
  void OnFinallyWord();
  // Records the win (stars, score, counters, the native report) and shows the win screen.
  void OnGameWin();
  // Reports the first loss of the game; also used when the player leaves a game.
  void OnGameFailed();
  // The board has no move and the move finder cannot arrange one: the game is lost at once and
  // the failure page shows without a continue offer (more moves would not help). Nothing once
  // decided.
  void LoseWithoutMoves();
  // Play goes on after a loss with five more moves, or five more turns for the countdowns.
  // Refused (a log line) after a loss without moves.
  void ContinueLife(int32_t step);
  // Listeners of the squares' scoring hits and of the items' hits (their sounds).
  void OnSquareInterCruash(Square& square, int32_t score, CrashType type);
  void OnSquareExterCruash(Square& square, int32_t score, CrashType type);
  void OnItemInterCrash(Item& item);
  void OnItemExterCrash(Item& item);

  // --- Special eliminations.
  static constexpr std::string_view SOUND_TOOL_BOMB_LINE = "Sounds/sound_tool_bomb_line";
  static constexpr std::string_view SOUND_TOOL_BOMB = "Sounds/sound_tool_bomb";
  // A stripe and a bomb swapped together sweep their second three lines this much later.
  static constexpr float SECOND_WAVE_DELAY = 0.5f;
  // Clears the area of `type` around `target`, with its sounds and effects. Colourful pieces in
  // the area are never hit. `source` is the partner piece's square for SAME_COLOR (whose colour
  // goes), null otherwise. Nothing for a null target or a type without an area.
  void SpecialEliminate(Square* target, EliminateType type, Square* source);
  // The row through (row, col): leftwards from col, then rightwards from col + 1; each way ends
  // after a moving stone. Missing cells are passed over.
  std::vector<Square*> GetRowSquares(int32_t row, int32_t col, bool includeSelf) const;
  // The column through (row, col): upwards from row, then downwards from row + 1; as for rows.
  std::vector<Square*> GetColSquares(int32_t row, int32_t col, bool includeSelf) const;
  // The block of radius d around the target, row by row, then the four tips one further out
  // (right, left, below, above). Empty for a null target.
  std::vector<Square*> GetSudokuSquares(const Square* target, int32_t d) const;
  // Which diagonals GetCrossSquares walks.
  enum class Diagonals : int32_t {
    BOTH = 0,
    UPPER_LEFT_TO_LOWER_RIGHT = 1,
    LOWER_LEFT_TO_UPPER_RIGHT = 2,
  };
  // The square itself, then the diagonals through it; each way ends after a moving stone.
  std::vector<Square*> GetCrossSquares(int32_t row, int32_t col, Diagonals type) const;
  // The square itself, its row, then its column.
  std::vector<Square*> GetHorizontalAndVerticalSquares(int32_t row, int32_t col) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The squares of `data` with their items, from the anchor (none without a level).
  void BuildGrid();
  void HandleStartLevel(int32_t level);
  void SetLevel(int32_t level);
  rt::Routine ShowTargetPage();
  // A level start's board, one frame's share at a time, in the order a whole build takes.
  enum class BoardBuildStep : uint8_t { Mask, Rows, Markers, Outline, Done };
  static constexpr int32_t BOARD_ROWS_PER_FRAME = 3;
  void StepBoardBuild();
  rt::Routine BuildBoardOverFrames();
  void OnEnterPlaying();
  void OnEnterFalling();
  void HandleFalling();
  void HandleDevelopmentKeys();
  void UseProp(PropType type, Square* target);
  void ShowSelectFrame(const Square& target);
  // The board as one fall computation sees it: squares do not come or go while pieces fall, so
  // they are resolved once, with the generator cells marked by index.
  struct FallGrid {
    std::vector<Square*> squares;  // row-major; null where no cell is
    std::vector<uint8_t> generator;
  };
  void BuildFallGrid();
  Square* FallSquare(int32_t row, int32_t col) const;
  // CheckVerticalAccess with the generator cells of the fall grid.
  bool SuppliedFromAbove(Square* target) const;
  template <typename IsGenerator>
  bool WalkUpForSupply(Square* target, const IsGenerator& isGenerator) const;
  // One pass of a fall step; true when a piece moved.
  bool FallPass(int32_t step);
  // A slide of the piece on `source` (a gate entry when `gate` is set); true when it moved.
  bool TrySlide(Square& source, const RelationData* gate, int32_t step);
  bool GenerateAtGenSquares(int32_t step);
  // The new piece above `target`, entering it at `step`.
  void DropNewPiece(Square& target, MiddleItem& piece, int32_t step);
  const RelationData* DoorAt(const std::vector<std::optional<RelationData>>& map, const Square* target) const;

  bool m_IsWin = false;
  bool m_IsLose = false;
  bool noMovesLeft_ = false;
  // From the win until its page.
  bool bonusPhase_ = false;
  bool bonusHurried_ = false;
  // From StartGame to EndGame. Only a game's board reacts to its states: a board built on its own
  // (BuildBoard) keeps still whatever state is set.
  bool gameRunning_ = false;
  Tessera::GameState m_GameState = Tessera::GameState::NONE;
  Tessera::GameState m_PreGameState = Tessera::GameState::NONE;
  GameStateEvent m_OnGameStateChanged;
  VoidEvent m_OnGamePlaying;
  LevelEvent m_OnGameStarting;
  VoidEvent m_OnGamePause;
  // Row-major, the board's size: the gate whose entry (doorMap) or exit (doorMap2) is the cell.
  std::vector<std::optional<RelationData>> doorMap;
  std::vector<std::optional<RelationData>> doorMap2;
  std::vector<rt::Ref<rt::GameObject>> cellMaskList_;
  rt::Ref<Square> _selectSquare;
  bool _isSelected = false;
  EventListening squareInterCrash_;
  EventListening squareExterCrash_;
  EventListening tipsReset_;  // on m_OnGameStateChanged
  SquareGrid grid_;
  BoardBuildStep boardBuild_ = BoardBuildStep::Done;
  int32_t nextBuildRow_ = 0;
  FallGrid fallGrid_;
  rt::Ref<rt::GameObject> objsRoot_;
  rt::Ref<rt::GameObject> startPos_;
  rt::Ref<rt::GameObject> cellsRoot_;
  rt::Ref<rt::GameObject> itemsRoot_;
  rt::Ref<rt::GameObject> barRoot_;
  rt::Ref<rt::GameObject> selectFrame_;
  rt::Ref<rt::GameObject> background_;
  rt::Ref<rt::GameObject> cellMask_;

  // --- Match detection and scoring state.
  void CombineSpecials(Square& beSelect, Square& beSwitch);
  // One move used: the HUD and the hints and guide hear of it.
  void SpendMove();
  void AddScore(int32_t score);
  rt::Routine OnHandleBonusTime();
  void HurryBonusOnTap();
  // Back to one frame a draw, if the bonus phase was hurried.
  void EndBonusPhase();
  rt::Routine WinAfterFinalWord();
  // The visited squares of one board scan.
  SquareMap _globalMatchMap;
};

}  // namespace Tessera
