/*
 * Runs the save command's show, export and import actions inside the test process and checks the
 * exit code, both output streams and what is left on disk. Most tests fill a store in a temporary
 * directory through rt::PlayerPrefs, pass that directory to RunTool as --data-dir, then read the
 * store or the exported document back. Fill's handle on the store is gone when it returns, so the
 * tool later opens the store by itself. Where a test needs the game to be running, it takes
 * rt::StoreLock in place of the game.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>  // mkfifo

#include <cfloat>
#include <climits>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/prefs/player_prefs.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "tool_run.h"
#include "runtime/prefs/store_lock.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;

using Entries = std::vector<std::pair<std::string, rt::PrefValue>>;

// The tests pass a directory as --data-dir and expect the store directly inside it under this
// name. The expected messages are built from the same path, so a change here moves both together.
fs::path StoreIn(const fs::path& dataDir) { return dataDir / "prefs.db"; }

// Each value goes through the setter for its own variant alternative, because the stored type is
// part of what show, export and import are checked on. ASSERT_TRUE can be used since the function
// returns void, and on a failed write it ends Fill alone, not the test that called it.
void Fill(const fs::path& dataDir, const Entries& entries) {
  rt::PlayerPrefs prefs = rt::PlayerPrefs::Open(StoreIn(dataDir));
  for (const auto& [key, value] : entries) {
    bool stored = false;
    if (const int* number = std::get_if<int>(&value)) {
      stored = prefs.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
      stored = prefs.SetFloat(key, *real);
    } else {
      stored = prefs.SetString(key, std::get<std::string>(value));
    }
    ASSERT_TRUE(stored) << key;
  }
}

// Entries come back in the order Keys() gives them, and vector equality is sensitive to order. A
// literal compared with this result therefore has to list its keys in that order too.
Entries Contents(const fs::path& dataDir) {
  Entries entries;
  for (rt::PrefEntry& entry : rt::PlayerPrefs::Open(StoreIn(dataDir)).Keys()) {
    entries.emplace_back(std::move(entry.key), std::move(entry.value));
  }
  return entries;
}

// Opened in binary so the bytes are compared as they are on disk. A file that cannot be opened
// reads as an empty string, the same as an empty file, so a test that must tell the two apart
// needs a second check.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The keys are filled in one order and listed in another: MusicVolume is stored before "Last Day"
// but printed after it. A key is quoted when it holds a space, and quotes inside a string value
// are escaped. The count goes to the error stream, which leaves only entry lines in the output.
TEST(SaveShow, ListsEveryKeyWithTheTypeTheGameReadsItAs) {
  rt::testing::TempDir dir;
  Fill(dir.Path(), {{"Coins", 120},
                    {"MusicVolume", 0.1f},
                    {"Last Day", std::string("2024-05-01")},
                    {"Name", std::string("A \"b\"")}});
  const ToolRun run = RunTool({"save", "show", "--data-dir", dir.Path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "int     Coins = 120\n"
            "string  \"Last Day\" = \"2024-05-01\"\n"
            "float   MusicVolume = 0.1\n"
            "string  Name = \"A \\\"b\\\"\"\n");
  EXPECT_EQ(run.err, "save show: 4 keys in " + StoreIn(dir.Path()).string() + "\n");

  // Here the options stand before the action, so the command has to accept them on either side of
  // it. Index 2 below is MusicVolume because Coins and "Last Day" come first.
  const ToolRun json = RunTool({"save", "--data-dir", dir.Path().string(), "--json", "show"});
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(json.OutLines().front(), R"({"key":"Coins","type":"int","value":120})");
  EXPECT_EQ(json.OutLines().at(2), R"({"key":"MusicVolume","type":"float","value":0.1})");
}

TEST(SaveShow, AMissingStoreIsAnErrorAndIsNotCreated) {
  rt::testing::TempDir dir;
  for (const std::string action : {"show", "export"}) {
    SCOPED_TRACE(action);
    std::vector<std::string> args = {"save", action, "--data-dir", dir.Path().string()};
    // The output file goes right after the action, giving save, export, out.json, --data-dir, DIR.
    // The directory must still be empty afterwards, so a failed export may not leave out.json
    // behind either.
    if (action == "export") args.insert(args.begin() + 2, (dir / "out.json").string());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "save " + action + ": there is no preference store at " + StoreIn(dir.Path()).string() + "\n");
    EXPECT_TRUE(fs::is_empty(dir.Path()));
  }
}

// Looking never changes the store: a damaged one stays as it is for the game to move aside, an
// empty file is not given a schema, and the game's lock does not stop a reader.
TEST(SaveShow, ShowAndExportOpenTheStoreOnlyToRead) {
  // Three files that are not a usable store: 5000 bytes of text, nothing at all, and only the 16
  // bytes that open an SQLite file. The explicit length of 16 keeps the closing NUL, which a
  // string built from the bare literal would lose, leaving 15 bytes.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"garbage", std::string(5000, 'x')}, {"empty", ""}, {"half a header", std::string("SQLite format 3\0", 16)}};
  for (const auto& [name, bytes] : files) {
    for (const std::string action : {"show", "export"}) {
      SCOPED_TRACE(name + ", " + action);
      rt::testing::TempDir dir;
      // The stream is a temporary, so it is flushed and closed at the end of this statement,
      // before the tool opens the file.
      std::ofstream(StoreIn(dir.Path()), std::ios::binary) << bytes;
      std::vector<std::string> args = {"save", action, "--data-dir", dir.Path().string()};
      if (action == "export") args.insert(args.begin() + 2, (dir / "out.json").string());
      const ToolRun run = RunTool(args);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_NE(run.err.find("save " + action + ": cannot read " + StoreIn(dir.Path()).string()), std::string::npos)
          << run.err;
      EXPECT_EQ(ReadFile(StoreIn(dir.Path())), bytes);
      // For the empty case ReadFile would also return "" if the store had been deleted; a count of
      // one shows it is still there. The count also rules out side files of the database and a
      // partly written out.json.
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1) << "files added";
    }
  }

  rt::testing::TempDir dir;
  Fill(dir.Path(), {{"Coins", 120}});
  // The lock stays held until the end of the test, so show runs while it is taken. Import is the
  // action that must refuse in this state.
  const rt::LockAttempt game = rt::StoreLock::TryAcquire(StoreIn(dir.Path()));
  ASSERT_TRUE(game.lock);
  const ToolRun run = RunTool({"save", "show", "--data-dir", dir.Path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "int     Coins = 120\n");
}

// A store in a folder the user may only read, as a backup on a read-only medium: shown and exported
// all the same. Run in a child that gives up root, since root may write anywhere.
TEST(SaveShow, AStoreTheUserMayOnlyReadIsShownAndExported) {
  rt::testing::TempDir dir;
  // The store and the export target need separate folders, because the first loses its write
  // permission while the second must stay writable.
  const fs::path data = dir / "backup";
  const fs::path out = dir / "out";
  Fill(data, {{"Coins", 120}});
  fs::create_directory(out);
  // Counts the folder anew on each call. The baseline is taken after Fill, so whatever files the
  // store itself needs are part of it.
  const auto files = [&] { return std::distance(fs::directory_iterator(data), fs::directory_iterator()); };
  const auto before = files();
  // The child gives up its user, so it is no longer the owner of these folders. It needs access
  // for others to pass through the outer one and to write into the output folder.
  fs::permissions(dir.Path(), fs::perms::all);
  fs::permissions(out, fs::perms::all);
  fs::permissions(StoreIn(data), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Execute permission lets the child enter the folder and read permission lets it list the files.
  // With no write bit, nothing can be created beside the store, which is the situation under test.
  const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(data, readable);
  // A gtest failure recorded in a child process would not reach the parent, so each step reports
  // through its own exit code: 10 for keeping root, 11 for show, 12 for export. The failure
  // message prints the raw wait status, in which Linux holds an exit code of 11 as 11 * 256 =
  // 2816.
  const int status = rt::testing::RunInChild([&] {
    if (!rt::testing::BecomeNobody()) return 10;
    const ToolRun show = RunTool({"save", "show", "--data-dir", data.string()});
    if (show.exitCode != 0 || show.out != "int     Coins = 120\n") return 11;
    const ToolRun exported = RunTool({"save", "export", (out / "backup.json").string(), "--data-dir", data.string()});
    return exported.exitCode == 0 ? 0 : 12;
  });
  // Deleting a file needs write permission on its folder, so this is restored before the test
  // ends. It comes ahead of the checks and happens whatever the child returned.
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  EXPECT_NE(ReadFile(out / "backup.json").find("\"Coins\""), std::string::npos);
  EXPECT_EQ(files(), before) << "nothing is made beside the store";
}

TEST(SaveExport, WritesOneVersionedDocument) {
  rt::testing::TempDir dir;
  Fill(dir.Path(), {{"Coins", -3}, {"MusicVolume", 0.1f}, {"Day", std::string("2024-05-01")}});
  const fs::path file = dir / "progress.json";
  const ToolRun run = RunTool({"save", "export", file.string(), "--data-dir", dir.Path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Export reports its result on the output stream, unlike show, which keeps that stream for the
  // entries and counts on the error stream.
  EXPECT_EQ(run.out, "exported 3 keys from " + StoreIn(dir.Path()).string() + " to " + file.string() + "\n");

  // One key per line; floats as the shortest decimal that reads back the same.
  EXPECT_EQ(ReadFile(file),
            "{\n"
            "  \"format\": \"tessera-save\",\n"
            "  \"version\": 1,\n"
            "  \"keys\": [\n"
            "    {\"key\":\"Coins\",\"type\":\"int\",\"value\":-3},\n"
            "    {\"key\":\"Day\",\"type\":\"string\",\"value\":\"2024-05-01\"},\n"
            "    {\"key\":\"MusicVolume\",\"type\":\"float\",\"value\":0.1}\n"
            "  ]\n"
            "}\n");
}

// Both bad values are reported in one run, so export checks all the keys before it gives up
// instead of stopping at the first. The bytes ff and fe cannot occur in UTF-8, and JSON has no
// number for infinity. "Fine" is valid, yet it is not exported alone.
TEST(SaveExport, RefusesValuesNoDocumentCanCarryAndWritesNothing) {
  rt::testing::TempDir dir;
  Fill(dir.Path(), {{"Bytes", std::string("\xff\xfe")}, {"Far", std::numeric_limits<float>::infinity()}, {"Fine", 1}});
  const fs::path file = dir / "progress.json";
  // An earlier export is in place so that a target truncated before the check would be noticed.
  std::ofstream(file) << "previous export";
  const ToolRun run = RunTool({"save", "export", file.string(), "--data-dir", dir.Path().string()});
  EXPECT_EQ(run.exitCode, 1);
  const std::string store = StoreIn(dir.Path()).string();
  EXPECT_EQ(run.err, store + ": Bytes: the value is not UTF-8 text\n" + store +
                         ": Far: the value inf is not a finite number\nsave export: nothing was written to " +
                         file.string() + "\n");
  EXPECT_EQ(ReadFile(file), "previous export");
}

TEST(SaveExport, NeverWritesOverTheStoreItself) {
  rt::testing::TempDir dir;
  Fill(dir.Path(), {{"Coins", 120}});
  // The store, the write-ahead log SQLite keeps beside it, and a spelling that equals the store
  // only once "sub/.." is resolved. The test never creates "sub", so the comparison must also work
  // for a path whose middle part does not exist.
  for (const std::string name : {"prefs.db", "prefs.db-wal", "sub/../prefs.db"}) {
    SCOPED_TRACE(name);
    const ToolRun run = RunTool({"save", "export", (dir / name).string(), "--data-dir", dir.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("belongs to the store itself"), std::string::npos) << run.err;
    EXPECT_EQ(Contents(dir.Path()), (Entries{{"Coins", 120}}));
  }
}

// Writing beside and renaming over would turn a link or a device into a plain file.
TEST(SaveExport, RefusesATargetThatIsNotARegularFile) {
  rt::testing::TempDir dir;
  Fill(dir.Path(), {{"Coins", 120}});
  const fs::path pointed = dir / "kept.json";
  std::ofstream(pointed) << "kept";
  fs::create_symlink(pointed, dir / "link.json");
  // Opening a pipe for writing normally waits until something reads from it. No reader exists
  // here, so an export that opened its target before checking the type would hang instead of
  // failing.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const std::string name : {"link.json", "pipe"}) {
    SCOPED_TRACE(name);
    const ToolRun run = RunTool({"save", "export", (dir / name).string(), "--data-dir", dir.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find((dir / name).string() + " is "), std::string::npos) << run.err;
  }
  // is_symlink looks at the link itself, so this fails if the link was replaced by a plain file.
  // The content check on kept.json covers the other mistake, writing through the link.
  EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
  EXPECT_EQ(fs::status(dir / "pipe").type(), fs::file_type::fifo);
  EXPECT_EQ(ReadFile(pointed), "kept");
}

TEST(SaveImport, CarriesEveryValueExactlyToAnotherDevice) {
  rt::testing::TempDir dir;
  const fs::path oldDevice = dir / "old";
  // The values sit at the edges of what a text document can carry: both int limits, the largest
  // and the smallest positive float, and fractions that need enough digits to read back exactly.
  // 16777216 is a whole number that must return as a float, not an int. The empty key and the
  // empty string must survive as well.
  const Entries progress = {
      {"", std::string("an empty key is a key")},
      {"Coins", 120},
      {"Lowest", INT_MIN},
      {"Highest", INT_MAX},
      {"Third", 1.0f / 3.0f},
      {"Tenth", 0.1f},
      {"Largest", FLT_MAX},
      {"Tiny", std::numeric_limits<float>::denorm_min()},
      {"Whole", 16777216.0f},
      {"Negative", -2.5f},
      {"Empty", std::string()},
      {"Level Stars", std::string("{\"1\":3,\"2\":1}")},
      {"Name", std::string("Zoë ✓\nsecond line")},
  };
  Fill(oldDevice, progress);
  const fs::path file = dir / "progress.json";
  ASSERT_EQ(RunTool({"save", "export", file.string(), "--data-dir", oldDevice.string()}).exitCode, 0);

  // A device that has never run the game, and one whose own progress is replaced entirely.
  const fs::path newDevice = dir / "new/device";
  const fs::path usedDevice = dir / "used";
  // Coins has another type here and OnlyHere is absent from the document. Afterwards Coins must be
  // an int and OnlyHere gone, so an import that merged keys would fail.
  Fill(usedDevice, {{"Coins", std::string("stale")}, {"OnlyHere", 5}});
  for (const fs::path& target : {newDevice, usedDevice}) {
    SCOPED_TRACE(target.string());
    const ToolRun run = RunTool({"save", "import", file.string(), "--data-dir", target.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "imported 13 keys from " + file.string() + " into " + StoreIn(target).string() + "\n");
    // Compared with the old device's store and not with progress, whose literal is not in the
    // order Contents returns.
    EXPECT_EQ(Contents(target), Contents(oldDevice));
  }
  // Shows that the store used as the yardstick held every entry, since two stores short of the
  // same key would compare equal.
  EXPECT_EQ(Contents(oldDevice).size(), progress.size());
}

TEST(SaveImport, ABadDocumentChangesNothingAndSaysWhy) {
  // The problems are listed in the order they must be printed. The whole vector is compared, so an
  // extra, missing or reordered line fails the case.
  struct Case {
    std::string document;
    std::vector<std::string> problems;  // each printed after "FILE: "
  };
  // Ends in a comma so that a "keys" member can follow directly.
  const std::string header = R"("format": "tessera-save", "version": 1, )";
  // The first seven documents each fail on their outer shape and give one problem. The last has a
  // valid shape, so all its entries are checked and every fault is listed: 4294967296 is 2^32,
  // past 32 bits, and 1e39 is above the largest float, about 3.4e38. Entry 9 lacks two members and
  // yields two lines, so ten bad entries make eleven problems. The parse error wording comes from
  // nlohmann::json; its column 12 is just past the 11 characters of the text.
  const std::vector<Case> cases = {
      {"{\"format\": ",
       {"not valid JSON: parse error at line 1, column 12: syntax error while parsing value - "
        "unexpected end of input; expected '[', '{', or a literal"}},
      {"[]", {"expected object, found array"}},
      {R"({"version": 1, "keys": []})", {"format: missing; a save document has \"format\": \"tessera-save\""}},
      {R"({"format": "tessera-level", "version": 1, "keys": []})",
       {"format: expected \"tessera-save\", found \"tessera-level\""}},
      {R"({"format": "tessera-save", "version": 2, "keys": []})",
       {"version: written by a newer version of the game (version 2); this build reads version 1"}},
      {R"({"format": "tessera-save", "version": "1", "keys": []})", {"version: expected integer, found string"}},
      {R"({"format": "tessera-save", "version": 1})", {"keys: required array is missing"}},
      // One bad entry spoils the whole document, the good ones included.
      {"{" + header + R"("keys": [
          {"key": "Coins", "type": "int", "value": 5},
          {"key": "Coins", "type": "int", "value": 6},
          {"key": "Big", "type": "int", "value": 4294967296},
          {"key": "Half", "type": "int", "value": 3.5},
          {"key": "Loud", "type": "float", "value": 1e39},
          {"key": "Quiet", "type": "float", "value": "0.5"},
          {"key": "Name", "type": "string", "value": 5},
          {"key": "Flag", "type": "bool", "value": true},
          {"key": "a\u0000b", "type": "int", "value": 1},
          {"type": "int"},
          7]})",
       {
           "keys[1].key: \"Coins\" appears twice (first at keys[0])",
           "keys[2].value: expected a 32-bit integer, found 4294967296",
           "keys[3].value: expected integer, found number",
           "keys[4].value: expected a finite 32-bit float, found 1e+39",
           "keys[5].value: expected number, found string",
           "keys[6].value: expected string, found integer",
           "keys[7].type: expected \"int\", \"float\" or \"string\", found \"bool\"",
           "keys[8].key: a key cannot contain a NUL character",
           "keys[9].key: required member is missing",
           "keys[9].value: required member is missing",
           "keys[10]: expected object, found integer",
       }},
  };
  rt::testing::TempDir dir;
  const Entries before = {{"Coins", 120}, {"Stars", std::string("3")}};
  Fill(dir.Path(), before);
  const fs::path file = dir / "progress.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // Opening truncates the file, so nothing of the previous case remains, and the temporary
    // stream closes it before the import reads it.
    std::ofstream(file) << c.document;
    const ToolRun run = RunTool({"save", "import", file.string(), "--data-dir", dir.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    std::vector<std::string> expected;
    for (const std::string& problem : c.problems) expected.push_back(file.string() + ": " + problem);
    EXPECT_EQ(run.OutLines(), expected);
    EXPECT_EQ(run.err, "save import: " + file.string() + " is not a valid save document; nothing was changed\n");
    // The store is filled once for all the cases, so this check after each round names the first
    // document that changed anything.
    EXPECT_EQ(Contents(dir.Path()), before);
  }
}

TEST(SaveImport, IsRefusedWhileTheGameHoldsTheStore) {
  rt::testing::TempDir dir;
  // The fixture decides the numbers at the end: it sets "/COINS/" to 350 and holds seven keys.
  // Changing the fixture means changing those checks.
  const fs::path file = tools_test::Fixtures() / "progress.json";
  const Entries before = {{"Coins", 120}};
  Fill(dir.Path(), before);
  auto game = rt::StoreLock::TryAcquire(StoreIn(dir.Path()));
  ASSERT_TRUE(game.lock) << game.reason;
  // The same arguments serve both runs, so the lock is the one thing that differs between the
  // refusal and the success.
  const std::vector<std::string> import = {"save", "import", file.string(), "--data-dir", dir.Path().string()};
  const ToolRun refused = RunTool(import);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("save import: the game is running on " + StoreIn(dir.Path()).string()), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("Nothing was changed."), std::string::npos) << refused.err;
  EXPECT_EQ(Contents(dir.Path()), before);

  // Dropping the lock object releases the lock, which is why game is not const here. Without this
  // step the second import would be refused like the first.
  game.lock.reset();  // the game has closed
  EXPECT_EQ(RunTool(import).exitCode, 0);
  EXPECT_EQ(rt::PlayerPrefs::Open(StoreIn(dir.Path())).GetInt("/COINS/"), 350);
  EXPECT_EQ(Contents(dir.Path()).size(), 7u);
}

TEST(SaveImport, JsonReportsProblemsAndTheResultAsRecords) {
  rt::testing::TempDir dir;
  Fill(dir.Path(), {{"Coins", 1}});
  const fs::path file = dir / "progress.json";
  std::ofstream(file) << R"({"format": "tessera-save", "version": 1, "keys": [{"key": "A", "type": "int"}]})";
  const ToolRun bad = RunTool({"save", "import", file.string(), "--json", "--data-dir", dir.Path().string()});
  EXPECT_EQ(bad.exitCode, 1);
  // As a record, a problem has its file, path and message in separate fields, where the plain
  // output joins them with colons into one line.
  EXPECT_EQ(bad.out, R"({"event":"problem","file":")" + file.string() +
                         R"(","path":"keys[0].value","message":"required member is missing"})" + "\n");

  // The same document with the missing value added, written over the bad one.
  std::ofstream(file)
      << R"({"format": "tessera-save", "version": 1, "keys": [{"key": "A", "type": "int", "value": 2}]})";
  const ToolRun good = RunTool({"save", "import", file.string(), "--json", "--data-dir", dir.Path().string()});
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_EQ(good.out, R"({"event":"imported","file":")" + file.string() + R"(","store":")" +
                          StoreIn(dir.Path()).string() + R"(","keys":1})" + "\n");
}

}  // namespace
}  // namespace tools_test
