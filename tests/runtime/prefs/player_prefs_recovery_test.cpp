// The store against crashes, damaged files and places where no file can be kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/log/debug.h"
#include "runtime/prefs/data_directory.h"
#include "runtime/prefs/player_prefs.h"
#include "runtime/time/clock.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Opened in binary so that the bytes come back unchanged. A file that cannot be opened reads as an
// empty string, so a comparison with non-empty bytes also proves that the file exists.
std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Replaces any earlier contents. The parent folder must exist, since the stream does not create
// it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Uses += and not /, because += adds to the file name itself without a separator: "store" with
// "-wal" gives "store-wal".
fs::path WithSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

// Every file and folder under `root` with its contents, to show that nothing was created or changed.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // Names are relative to the root, and folders get a marker in place of contents, so an added
    // empty folder also changes the map.
    files[fs::relative(entry.path(), root).string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "<folder>";
  }
  return files;
}

// Runs plain SQL on a database file, as another program or a hand edit would.
void EditDatabase(const fs::path& path, const char* sql) {
  sqlite3* database = nullptr;
  // sqlite3_open creates a missing file, which lets the cases below build a database from nothing.
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

// Both paths must stand in the same error line, so that whoever reads the log can tell which file
// went where.
bool LoggedErrorNaming(const LogCapture& log, const fs::path& first, const fs::path& second) {
  for (const LogLine& line : log.Lines()) {
    if (line.level == LogLevel::Error && line.text.find(first.string()) != std::string::npos &&
        line.text.find(second.string()) != std::string::npos) {
      return true;
    }
  }
  return false;
}

class PrefsRecoveryTest : public ::testing::Test {
 protected:
  // A damaged store is kept under the moment it was found: 12 March 2024, 10:00.
  PrefsRecoveryTest() { app_.Get<Clock>().SetFixed({.year = 2024, .month = 3, .day = 12, .hour = 10}); }

  PlayerPrefs Open() const { return PlayerPrefs::Open(store_); }
  // The text in `more` comes after the time stamp: Aside("-2-wal") ends in
  // ".corrupt-20240312-100000-2-wal". The stamp matches the clock fixed in the constructor, so the
  // two must be changed together.
  fs::path Aside(const std::string& more = "") const {
    return WithSuffix(store_, ".corrupt-20240312-100000" + more);
  }

  App app_;
  testing::TempDir dir_;
  // Built from dir_, so it has to be declared after it; members are initialised in order of
  // declaration.
  const fs::path store_ = dir_ / kPrefsFileName;
};

TEST_F(PrefsRecoveryTest, WritesSurviveTheWriterBeingKilled) {
  // The writing happens in a child process, because the kill would otherwise end the test program
  // itself.
  const int status = testing::RunInChild([&] {
    PlayerPrefs prefs = Open();
    const bool stored = prefs.SetInt("/COINS/", 725) && prefs.SetFloat("/TOTAL_EXPENDITURE/", 4.99f) &&
                        prefs.SetString("CURRENT_TIME_LIMIT_HOTSALE_TYPE", "gift3") &&
                        prefs.RunInTransaction([&] {
                          return prefs.SetInt("HAMMERcount", 4) && prefs.SetInt("CROSScount", 2);
                        });
    // Ordinary returns stand for failure here: 1 if a write was refused, 2 if the kill did not
    // work. Success is death by SIGKILL, which the parent checks for.
    if (!stored) return 1;
    kill(getpid(), SIGKILL);  // no close, no destructors: as if the player swiped the game away
    return 2;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  // SQLite removes the write-ahead log when the last connection closes cleanly. Finding it shows
  // that the next open has to recover the writes from the log, which is the point of the test.
  EXPECT_TRUE(fs::exists(WithSuffix(store_, "-wal"))) << "the writes should still sit in the unclosed log";

  LogCapture log;
  const PlayerPrefs prefs = Open();
  EXPECT_EQ(prefs.GetInt("/COINS/"), 725);
  EXPECT_EQ(prefs.GetFloat("/TOTAL_EXPENDITURE/"), 4.99f);
  EXPECT_EQ(prefs.GetString("CURRENT_TIME_LIMIT_HOTSALE_TYPE"), "gift3");
  EXPECT_EQ(prefs.GetInt("HAMMERcount"), 4);
  EXPECT_EQ(prefs.GetInt("CROSScount"), 2);
  // Recovering from the log counts as an ordinary start: no error, no file moved aside, and
  // nothing to tell the player.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_FALSE(fs::exists(Aside()));
  EXPECT_TRUE(prefs.notice().empty());
}

TEST_F(PrefsRecoveryTest, EditedValuesThatFitNoTypeReadAsAbsent) {
  // The temporary store is closed at the end of this statement, so the edit below works on a file
  // that nobody holds open.
  PlayerPrefs::Open(store_).SetInt("/COINS/", 1);
  // 5000000000 is above the int limit of 2147483647, 1e300 is above the float limit of about
  // 3.4e38, and x'00' is a blob, which is neither number nor text.
  EditDatabase(store_, "INSERT INTO prefs VALUES ('/SCORE/1', 5000000000), ('/TOTAL_EXPENDITURE/', 1e300), "
                       "('/NEXT_NEWCOMER_PACKAGE_SHOW_TICKS/gift', x'00');");
  LogCapture log;
  const PlayerPrefs prefs = Open();
  EXPECT_EQ(prefs.GetInt("/SCORE/1", -1), -1);
  EXPECT_EQ(prefs.GetFloat("/TOTAL_EXPENDITURE/", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("/NEXT_NEWCOMER_PACKAGE_SHOW_TICKS/gift", "0"), "0");
  const std::vector<PrefEntry> keys = prefs.Keys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].key, "/COINS/");
  // One warning for each bad row, although every one is asked for by its key and then passed over
  // by Keys().
  EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

TEST_F(PrefsRecoveryTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> damage;
  } cases[] = {
      {"garbage bytes",
       [](const fs::path& store) {
         // Grows by whole phrases until it holds at least 8192 bytes, none of them a database
         // header.
         std::string garbage;
         while (garbage.size() < 8192) garbage += "these are not the pages you are looking for ";
         WriteBytes(store, garbage);
         // A stray log lies beside the store, so the test also shows that companion files move
         // along with it.
         WriteBytes(WithSuffix(store, "-wal"), "a log of nothing");
       }},
      {"damaged pages",
       [](const fs::path& store) {
         {
           PlayerPrefs prefs = PlayerPrefs::Open(store);
           // 300 rows are enough to spread the database past the 12288 bytes that the damage below
           // needs.
           for (int level = 1; level <= 300; ++level) prefs.SetInt("/SCORE/" + std::to_string(level), level * 100);
         }
         // Read after the block has closed the store, so that the rows are in the main file and
         // not just in its log.
         std::string bytes = ReadBytes(store);
         ASSERT_GT(bytes.size(), 12288u);
         // Overwrites bytes 4096 to 12287 and leaves the first 4096 alone. The header stays
         // intact, so the file still looks like a database and the damage lies deeper in.
         bytes.replace(4096, 8192, 8192, '\x5a');
         WriteBytes(store, bytes);
       }},
      {"another program's database",
       [](const fs::path& store) { EditDatabase(store, "CREATE TABLE scores (name TEXT, points INTEGER);"); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The cases share one folder, so each begins by emptying it; a file moved aside in an earlier
    // case would otherwise take the expected name.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.Path())) fs::remove_all(entry.path());
    test.damage(store_);
    // Taken after the damage and before the open, so it holds exactly what must be found again
    // under the new name.
    const std::map<std::string, std::string> before = Snapshot(dir_.Path());
    const fs::path aside = Aside();

    LogCapture log;
    {
      PlayerPrefs prefs = Open();
      EXPECT_TRUE(LoggedErrorNaming(log, store_, aside));
      // The player is told, once: the next start finds a sound store.
      EXPECT_EQ(prefs.notice(), "Your saved progress could not be read. It is kept as " + aside.string() +
                                    " and the game starts a new save.");
      EXPECT_TRUE(prefs.Keys().empty());
      EXPECT_EQ(prefs.GetInt("/SCORE/1", -1), -1);
      EXPECT_TRUE(prefs.SetInt("/COINS/", 200));
    }
    // Everything that was there before is kept, byte for byte, under the new name.
    for (const auto& [name, bytes] : before) {
      // Cuts the store's name off the front and puts the new name there, so a "-wal" file is
      // expected as the new name plus "-wal". This relies on each file in the snapshot starting
      // with the store's name.
      EXPECT_EQ(ReadBytes(dir_ / (aside.filename().string() + name.substr(kPrefsFileName.size()))), bytes) << name;
    }
    // Forgets the error of the first open, so the count below covers just the second start.
    log.Clear();
    const PlayerPrefs again = Open();
    EXPECT_EQ(again.GetInt("/COINS/"), 200);
    EXPECT_TRUE(again.notice().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  }
}

TEST_F(PrefsRecoveryTest, EarlierDamagedFilesAreNotOverwritten) {
  WriteBytes(Aside(), "first");
  // Only a log exists under the second name, with no main file. The name still counts as taken,
  // since a database moved there would end up beside a foreign log; the store therefore goes to
  // "-3".
  WriteBytes(Aside("-2-wal"), "log of the second");
  WriteBytes(store_, std::string(4096, '\x01'));
  LogCapture log;
  PlayerPrefs prefs = Open();
  EXPECT_TRUE(LoggedErrorNaming(log, store_, Aside("-3")));
  EXPECT_EQ(ReadBytes(Aside()), "first");
  EXPECT_EQ(ReadBytes(Aside("-2-wal")), "log of the second");
  EXPECT_EQ(ReadBytes(Aside("-3")), std::string(4096, '\x01'));
}

// Where no file can be used, the game still gets a working store, and whatever is on disk stays as it was.
TEST_F(PrefsRecoveryTest, UnusablePlaceFallsBackToMemoryAndTouchesNothing) {
  const struct {
    const char* name;
    std::function<fs::path(const fs::path& dir)> prepare;
  } cases[] = {
      {"folder is a file",
       [](const fs::path& dir) {
         // A plain file stands where the store's folder should be, so the folder can be neither
         // used nor created.
         WriteBytes(dir / "data", "x");
         return dir / "data" / kPrefsFileName;
       }},
      {"store is a folder",
       [](const fs::path& dir) {
         fs::create_directory(dir / kPrefsFileName);
         return dir / kPrefsFileName;
       }},
      {"written by a newer game",
       [](const fs::path& dir) {
         // The table has the right name, but user_version, the number SQLite leaves to the
         // application, is 99. Such a file is not damage: it must stay in place and not be moved
         // aside.
         EditDatabase(dir / kPrefsFileName, "CREATE TABLE prefs (key TEXT, value); PRAGMA user_version = 99;");
         return dir / kPrefsFileName;
       }},
      {"no path", [](const fs::path&) { return fs::path(); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.Path())) fs::remove_all(entry.path());
    const fs::path path = test.prepare(dir_.Path());
    const std::map<std::string, std::string> before = Snapshot(dir_.Path());
    {
      // The block closes the store before the folder is compared, so anything written on closing
      // would be caught too.
      LogCapture log;
      PlayerPrefs prefs = PlayerPrefs::Open(path);
      EXPECT_TRUE(log.Contains("in memory", LogLevel::Error));
      EXPECT_NE(prefs.notice().find("You can play on, but nothing will be kept."), std::string::npos);
      EXPECT_TRUE(prefs.Path().empty());
      EXPECT_TRUE(prefs.SetInt("/COINS/", 5));
      EXPECT_EQ(prefs.GetInt("/COINS/"), 5);
    }
    EXPECT_EQ(Snapshot(dir_.Path()), before);
  }
}

// A folder the game may read but not write, holding a damaged store and a sound one. Run in a child
// that gives up root, since root may write anywhere.
TEST_F(PrefsRecoveryTest, ReadOnlyFolderFallsBackToMemoryAndTouchesNothing) {
  const fs::path damaged = dir_ / "damaged" / kPrefsFileName;
  const fs::path sound = dir_ / "sound" / kPrefsFileName;
  fs::create_directory(dir_ / "damaged");
  WriteBytes(damaged, std::string(4096, '\x7f'));
  // The "sound" folder is not created by the test; opening the store creates it. It must be there
  // before the permissions are changed below.
  PlayerPrefs::Open(sound).SetInt("/COINS/", 300);
  const std::map<std::string, std::string> before = Snapshot(dir_.Path());
  // The execute bits stay on, because without them a folder's files could not be reached at all
  // and the test would show something other than a read-only place.
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  for (const fs::path& folder : {dir_.Path(), damaged.parent_path(), sound.parent_path()}) {
    fs::permissions(folder, kReadOnly);
  }

  // The child reports through its exit status, since a failed expectation there would not reach
  // the parent's test result.
  const int status = testing::RunInChild([&] {
    if (!testing::BecomeNobody()) return 10;
    int failures = 0;
    for (const fs::path& path : {damaged, sound}) {
      LogCapture log;
      PlayerPrefs prefs = PlayerPrefs::Open(path);
      const bool fellBack = log.Contains("in memory", LogLevel::Error) && prefs.Path().empty();
      const bool works = prefs.SetInt("/COINS/", 5) && prefs.GetInt("/COINS/") == 5;
      // Adds 1 for a store that did not fall back and 2 for one that does not work. Two stores
      // give at most 6, so the sum cannot be mistaken for the 10 above.
      failures += (fellBack ? 0 : 1) + (works ? 0 : 2);
    }
    return failures;
  });
  // Write access comes back before the first ASSERT, which may leave the test early and would
  // otherwise leave the folders locked for the clean-up.
  for (const fs::path& folder : {dir_.Path(), damaged.parent_path(), sound.parent_path()}) {
    fs::permissions(folder, fs::perms::owner_all);
  }
  ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Snapshot(dir_.Path()), before);
}

}  // namespace
}  // namespace rt
