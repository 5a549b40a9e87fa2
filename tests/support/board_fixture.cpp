/*
 * Turns boards drawn as text into levels, records what squares and items report, and sets up the
 * resources that board tests run on. A sketch passes through ToLevelJson to FixtureLevel, which
 * checks and parses it; LoadFixture supplies the same JSON form from a file. The fixture changes
 * the resource root, from which the item catalogue is read, so Data::Reset follows each change of
 * the root.
 */
#include "support/board_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <algorithm>

#include "app/app_facade.h"
#include "app/controller.h"
#include "app/noti_const.h"
#include "app/global_delegate.h"
#include "board/item_factory.h"
#include "levels/data.h"
#include "levels/level_reader.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/resources/resources.h"
#include "support/source_tree.h"

namespace board_test {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using rt::testing::SourceTree;

std::vector<std::string> Cells(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> cells;
  for (std::string cell; in >> cell;) cells.push_back(cell);
  return cells;
}

// "." and "_" are no item; otherwise "id", "id/colour" or "id/colour/hp".
json Record(const std::string& cell) {
  if (cell == "." || cell == "_") return nullptr;
  json record = json::object();
  std::istringstream in(cell);
  std::string part;
  const char* keys[] = {"id", "color", "hp"};
  // "12/3/2" gives id 12, color 3 and hp 2, while "12/3" leaves hp out of the record. A part that
  // does not start with a number makes stoi throw.
  for (int i = 0; i < 3 && std::getline(in, part, '/'); ++i) record[keys[i]] = std::stoi(part);
  return record;
}

// Rows follow one another, so cell (r, c) has index r * colCount + c: (1, 2) on three columns is
// entry 5. Short or missing rows are filled with null, so an empty layer still has rowCount *
// colCount entries.
json Layer(const std::vector<std::string>& rows, size_t rowCount, size_t colCount) {
  json layer = json::array();
  for (size_t r = 0; r < rowCount; ++r) {
    const std::vector<std::string> cells = r < rows.size() ? Cells(rows[r]) : std::vector<std::string>{};
    for (size_t c = 0; c < colCount; ++c) layer.push_back(c < cells.size() ? Record(cells[c]) : json(nullptr));
  }
  return layer;
}

}  // namespace

ScoreLog::ScoreLog() {
  inter_ = Square::OnSquareInterCrash().Listen([this](Square& square, int32_t score, CrashType type) {
    // Plain numbers are copied, so an entry stays readable after its square is gone.
    entries.push_back({square.row(), square.col(), score, type, true});
  });
  exter_ = Square::OnSquareExterCrash().Listen([this](Square& square, int32_t score, CrashType type) {
    entries.push_back({square.row(), square.col(), score, type, false});
  });
}

int32_t ScoreLog::Total() const {
  int32_t total = 0;
  for (const Entry& entry : entries) total += entry.score;
  return total;
}

MessageLog::MessageLog() {
  Controller::Instance().RegisterViewCommand(*this, {NotiConst::ITEM_DESTROY, NotiConst::UPDATE_MOVES});
}

void MessageLog::OnMessage(const IMessage& message) {
  names.push_back(message.Name());
  if (message.Name() == NotiConst::ITEM_DESTROY) {
    Item* const* item = message.BodyAs<Item*>();
    // A body that is not an Item* is logged as null, which keeps one entry in destroyed for each
    // ITEM_DESTROY message.
    destroyed.push_back(item != nullptr ? *item : nullptr);
  }
}

size_t MessageLog::Count(std::string_view name) const {
  return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

// The middle layer alone sets the size, by its row count and its widest row; anything bottom or
// cover draws beyond that is dropped.
json ToLevelJson(const Sketch& sketch) {
  const size_t rows = sketch.middle.size();
  size_t cols = 0;
  for (const std::string& row : sketch.middle) cols = std::max(cols, Cells(row).size());
  json flags = json::array();
  for (size_t r = 0; r < rows; ++r) {
    const std::vector<std::string> cells = Cells(sketch.middle[r]);
    // The missing end of a short row counts as "." too: "1 _ ." above "1" gives true, true, false,
    // true, false, false.
    for (size_t c = 0; c < cols; ++c) flags.push_back(c < cells.size() && cells[c] != ".");
  }
  json level = {{"level", 1},
                {"moves", 20},
                {"maxRows", rows},
                {"maxCols", cols},
                {"colorLimit", 5},
                {"targetList", json::array()},
                {"squareFlag", flags},
                {"middleItems", Layer(sketch.middle, rows, cols)},
                {"bottomItems", Layer(sketch.bottom, rows, cols)},
                {"coverItems", Layer(sketch.cover, rows, cols)}};
  // Applied last, so extra wins over the defaults above, and whole values are replaced: {"moves":
  // 5} turns 20 into 5.
  level.update(sketch.extra);
  return level;
}

json LoadFixture(std::string_view name) {
  const fs::path file = SourceTree() / "tests" / "board" / "fixtures" / name;
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no fixture " + file.string());
  return json::parse(in);
}

std::shared_ptr<LevelData> FixtureLevel(const json& level) {
  DataProblems problems = ValidateLevel(level, Data::ItemDatas());
  if (!problems.empty()) throw std::runtime_error("fixture level: " + problems.front().path + ": " + problems.front().message);
  return std::make_shared<LevelData>(ParseLevelData(level));
}

BoardFixture::BoardFixture() {
  rt::Resources::SetRoot(SourceTree() / "resources");
  Data::Reset();
  BoardRequests::Get().SetMatchEngine(engine);
  BoardRequests::Get().SetEffects(effects);
}

BoardFixture::~BoardFixture() {
  // engine, effects and messages are declared after app and so are destroyed before it; clearing
  // the scene here lets its objects end while those still exist.
  app.scene().Clear();
  rt::Resources::SetRoot({});
  Data::Reset();
}

// The copy holds only Prefabs and Config/ItemInfo.json, so no other shipped resource is found
// under the new root.
void BoardFixture::UseScores(const std::map<int32_t, int32_t>& scores) {
  resources_ = std::make_unique<rt::testing::TempDir>();
  const fs::path shipped = SourceTree() / "resources";
  fs::copy(shipped / "Prefabs", resources_->Path() / "Prefabs", fs::copy_options::recursive);
  fs::create_directories(resources_->Path() / "Config");
  json catalogue = json::parse(std::ifstream(shipped / "Config" / "ItemInfo.json"));
  for (const auto& [id, score] : scores) catalogue[std::to_string(id)]["score"] = score;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // root points to it.
  std::ofstream(resources_->Path() / "Config" / "ItemInfo.json") << catalogue.dump();
  rt::Resources::SetRoot(resources_->Path());
  Data::Reset();
}

Square& BoardFixture::At(int32_t row, int32_t col) {
  Square* square = BoardWorld::Get().GetSquare(row, col);
  if (square == nullptr) throw std::runtime_error("no square at " + std::to_string(row) + "," + std::to_string(col));
  return *square;
}

Item& BoardFixture::Create(ITEM_ID id, int32_t colour, int32_t hp) {
  Item* item = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(id, colour, hp));
  if (item == nullptr) throw std::runtime_error("no template for item " + std::to_string(ToInt(id)));
  return *item;
}

void BoardFixture::NumberSprites(Item& item, size_t count) {
  item.itemSprites.clear();
  for (size_t i = 0; i < count; ++i) {
    // Each sprite is a separate object, because ShownSprite tells them apart by pointer and not by
    // path.
    item.itemSprites.push_back(
        std::make_shared<const rt::Sprite>(rt::Sprite::Definition{.resourcePath = "Test/" + std::to_string(i)}));
  }
}

// With three numbered sprites, 2 means that the last one shows; -1 means no sprite, or one outside
// the list.
int32_t BoardFixture::ShownSprite(const Item& item) {
  const rt::SpritePtr shown = item.GetCurrentSprite();
  for (size_t i = 0; i < item.itemSprites.size(); ++i) {
    if (shown != nullptr && item.itemSprites[i] == shown) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace board_test
