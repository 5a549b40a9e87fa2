/*
 * Covers the typed key-value store on a file in a temporary folder: what is written, read, listed,
 * deleted and grouped into transactions. Many tests write in an inner block, let the store close,
 * and open the same file again, so that the check reads what reached the file and not what the
 * first object remembers. Others hold a second store open beside the first to see just what has
 * been committed. The last tests cover the in-memory store and the scoped installation through
 * which game code reaches a store.
 */
#include "runtime/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/log/debug.h"
#include "runtime/prefs/data_directory.h"
#include "runtime/prefs/prefs_store.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

namespace rt {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Every call opens the same file, so two stores from one test share their data, and a later one
  // sees what an earlier one committed.
  PlayerPrefs Open() const { return PlayerPrefs::Open(dir_ / kPrefsFileName); }

  testing::TempDir dir_;
};

// Stores or reads an entry through the typed calls of its value's type.
bool Store(PlayerPrefs& prefs, const PrefEntry& entry) {
  // The visitor is compiled once per alternative of the value, and `if constexpr` keeps just the
  // call that fits. A new alternative in PrefValue needs a branch here and in ReadBack.
  return std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) return prefs.SetInt(entry.key, value);
        if constexpr (std::is_same_v<T, float>) return prefs.SetFloat(entry.key, value);
        if constexpr (std::is_same_v<T, std::string>) return prefs.SetString(entry.key, value);
      },
      entry.value);
}

// The defaults -7, -7.0f and "default" appear in none of the test's entries, so a key that was
// lost or has another type shows up as a mismatch. The lambda names its return type because
// std::visit needs the same one from every branch.
PrefValue ReadBack(const PlayerPrefs& prefs, const PrefEntry& entry) {
  return std::visit(
      [&](const auto& value) -> PrefValue {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) return prefs.GetInt(entry.key, -7);
        if constexpr (std::is_same_v<T, float>) return prefs.GetFloat(entry.key, -7.0f);
        if constexpr (std::is_same_v<T, std::string>) return prefs.GetString(entry.key, "default");
      },
      entry.value);
}

TEST_F(PlayerPrefsTest, EveryTypeReadsBackAfterReopening) {
  // Picks values at the edges: the int limits, the smallest denormal float, negative infinity,
  // empty text and multi-byte UTF-8. The text with a NUL passes its length, 3, since it would
  // otherwise end after "a".
  const std::vector<PrefEntry> entries = {
      {"/COINS/", 200},
      {"int max", std::numeric_limits<int>::max()},
      {"int min", std::numeric_limits<int>::min()},
      {"/TOTAL_EXPENDITURE/", 4.99f},
      {"float max", std::numeric_limits<float>::max()},
      {"float tiny", std::numeric_limits<float>::denorm_min()},
      {"float infinite", -std::numeric_limits<float>::infinity()},
      {"CURRENT_TIME_LIMIT_HOTSALE_TYPE", std::string("gift2")},
      {"empty text", std::string()},
      {"unicode text", std::string("\xE9\x87\x91\xE5\xB8\x81 \xC3\xA9")},
      {"text with a NUL", std::string("a\0b", 3)},
  };
  {
    PlayerPrefs prefs = Open();
    for (const PrefEntry& entry : entries) EXPECT_TRUE(Store(prefs, entry)) << entry.key;
  }
  const PlayerPrefs prefs = Open();
  for (const PrefEntry& entry : entries) EXPECT_EQ(ReadBack(prefs, entry), entry.value) << entry.key;
}

TEST_F(PlayerPrefsTest, KeyOfAnotherTypeReadsAsDefault) {
  PlayerPrefs prefs = Open();
  prefs.SetInt("int", 3);
  // A whole-numbered float must stay a float: 2.0f may not come back as the int 2.
  prefs.SetFloat("integral float", 2.0f);
  prefs.SetString("numeric text", "5");
  prefs.SetString("retyped", "was text");
  // The second write replaces value and type together, so the earlier text can no longer be read
  // under this key.
  prefs.SetInt("retyped", 9);

  EXPECT_EQ(prefs.GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("int", "none"), "none");
  EXPECT_EQ(prefs.GetInt("integral float", -1), -1);
  EXPECT_EQ(prefs.GetString("integral float", "none"), "none");
  EXPECT_EQ(prefs.GetInt("numeric text", -1), -1);
  EXPECT_EQ(prefs.GetFloat("numeric text", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("retyped", "none"), "none");
  EXPECT_EQ(prefs.GetInt("retyped", -1), 9);
  EXPECT_EQ(prefs.GetInt("absent", -1), -1);
  EXPECT_EQ(prefs.GetString("absent", "0"), "0");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAll) {
  PlayerPrefs prefs = Open();
  prefs.SetInt("/COINS/", 5);
  prefs.SetString("/TIME_LIMIT_HOTSALE_EXPIRE_TICKS/", "0");
  prefs.SetFloat("/TOTAL_EXPENDITURE/", 0.99f);
  EXPECT_TRUE(prefs.HasKey("/COINS/"));
  // Keys match in full: without the closing slash this is a different key.
  EXPECT_FALSE(prefs.HasKey("/COINS"));

  EXPECT_TRUE(prefs.DeleteKey("/COINS/"));
  // Deleting a key that is not there counts as success, so callers need not ask HasKey first.
  EXPECT_TRUE(prefs.DeleteKey("never stored"));
  EXPECT_FALSE(prefs.HasKey("/COINS/"));
  EXPECT_EQ(prefs.GetInt("/COINS/", -1), -1);
  EXPECT_TRUE(prefs.HasKey("/TOTAL_EXPENDITURE/"));

  EXPECT_TRUE(prefs.DeleteAll());
  EXPECT_TRUE(prefs.Keys().empty());
  // Opens the file anew and drops the old store, which shows that DeleteAll reached the file.
  prefs = Open();
  EXPECT_FALSE(prefs.HasKey("/TIME_LIMIT_HOTSALE_EXPIRE_TICKS/"));
}

TEST_F(PlayerPrefsTest, KeysAreStoredLiterally) {
  // Keys that would go wrong if they were pasted into SQL or used as a pattern: a quote that ends
  // a statement, the wildcards % and _, a parameter marker and the empty key.
  const std::vector<std::string> keys = {
      "'; DROP TABLE prefs; --", "\"quoted\"", "a%", "ab", "_", "?1", "",
      "[/IS_CONTINUOUS_LOGIN_REWARD_LAUNCH/][12/31/2024]"};
  {
    PlayerPrefs prefs = Open();
    for (size_t i = 0; i < keys.size(); ++i) {
      // The empty key goes in as a view without data, the way an empty default argument arrives.
      const std::string_view key = keys[i].empty() ? std::string_view() : std::string_view(keys[i]);
      EXPECT_TRUE(prefs.SetInt(key, static_cast<int>(i))) << keys[i];
    }
    // If the key were taken as a pattern, "a%" would remove "ab" too; the checks below still
    // expect "ab" to hold its value.
    prefs.DeleteKey("a%");
  }
  const PlayerPrefs prefs = Open();
  for (size_t i = 0; i < keys.size(); ++i) {
    // Each key holds its own index, so a mix-up between keys is visible: "ab" must read 3, while
    // the deleted "a%" falls back to -1.
    EXPECT_EQ(prefs.GetInt(keys[i], -1), keys[i] == "a%" ? -1 : static_cast<int>(i)) << keys[i];
  }
  EXPECT_EQ(prefs.Keys().size(), keys.size() - 1);
}

TEST_F(PlayerPrefsTest, KeysListsEveryEntrySortedWithItsType) {
  PlayerPrefs prefs = Open();
  prefs.SetString("b", "text");
  prefs.SetFloat("a2", 1.5f);
  prefs.SetInt("a10", 7);
  // The order is by character and not by number or time of writing: "a10" comes before "a2"
  // because '1' is less than '2'.
  const std::vector<PrefEntry> keys = prefs.Keys();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].key, "a10");
  EXPECT_EQ(keys[0].value, PrefValue(7));
  EXPECT_EQ(keys[1].key, "a2");
  EXPECT_EQ(keys[1].value, PrefValue(1.5f));
  EXPECT_EQ(keys[2].key, "b");
  EXPECT_EQ(keys[2].value, PrefValue(std::string("text")));
}

TEST_F(PlayerPrefsTest, RefusedWriteKeepsTheOldValueAndSaysWhy) {
  PlayerPrefs prefs = Open();
  prefs.SetFloat("/TOTAL_EXPENDITURE/", 1.5f);
  LogCapture log;
  EXPECT_FALSE(prefs.SetFloat("/TOTAL_EXPENDITURE/", std::nanf("")));
  // The length 9 counts the seven characters of "/COINS/", the NUL and the last slash. A NUL is
  // refused in a key, though text values may contain one.
  EXPECT_FALSE(prefs.SetInt(std::string("/COINS/\0/", 9), 1));
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_EQ(prefs.GetFloat("/TOTAL_EXPENDITURE/"), 1.5f);
  // The refused key left no entry behind, so just the float from the start is listed.
  EXPECT_EQ(prefs.Keys().size(), 1u);
}

TEST_F(PlayerPrefsTest, TransactionKeepsAllItsWrites) {
  {
    PlayerPrefs prefs = Open();
    // The function's result decides: true commits the group, here only if the read inside already
    // sees 525.
    EXPECT_TRUE(prefs.RunInTransaction([&] {
      prefs.SetInt("/COINS/", 525);
      prefs.SetInt("/REMOVE_ADS/", 1);
      return prefs.GetInt("/COINS/") == 525;  // reads inside see the writes made so far
    }));
  }
  const PlayerPrefs prefs = Open();
  EXPECT_EQ(prefs.GetInt("/COINS/"), 525);
  EXPECT_EQ(prefs.GetInt("/REMOVE_ADS/"), 1);
}

// A group inside a group commits with the outer one, not before: a kill in between keeps neither.
TEST_F(PlayerPrefsTest, InnerTransactionCommitsWithTheOuterOne) {
  PlayerPrefs prefs = Open();
  EXPECT_TRUE(prefs.RunInTransaction([&] {
    EXPECT_TRUE(prefs.RunInTransaction([&] { return prefs.SetInt("/COINS/", 5); }));
    // A second store on the same file sees just committed data, so it shows from outside whether
    // the inner group was written too early.
    const PlayerPrefs reader = Open();
    // Rules out a reader that fell back to memory; it would lack the key as well, and the next
    // check would pass for the wrong reason.
    EXPECT_FALSE(reader.Path().empty());
    EXPECT_FALSE(reader.HasKey("/COINS/")) << "committed before the outer transaction ended";
    return prefs.SetInt("HAMMERcount", 1);
  }));
  EXPECT_EQ(Open().GetInt("/COINS/"), 5);
  EXPECT_EQ(Open().GetInt("HAMMERcount"), 1);
}

// However a transaction ends badly, none of its writes is kept and the store works on.
TEST_F(PlayerPrefsTest, FailedTransactionKeepsNoneOfItsWrites) {
  // Each `end` runs as the last step of a transaction that has already made two writes, and gives
  // the transaction its result.
  const struct {
    const char* name;
    std::function<bool(PlayerPrefs&)> end;
  } cases[] = {
      {"returns false", [](PlayerPrefs&) { return false; }},
      {"throws", [](PlayerPrefs&) -> bool { throw std::runtime_error("import failed"); }},
      {"a write fails", [](PlayerPrefs& prefs) { return prefs.SetFloat("bad", std::nanf("")); }},
      {"a write fails, later ones succeed", [](PlayerPrefs& prefs) {
         // The failed write dooms the whole group, even though a later write succeeds and the
         // function returns true. Callers therefore need not check every single write inside a
         // transaction.
         prefs.SetFloat("bad", std::nanf(""));
         prefs.SetInt("after", 1);
         return true;
       }},
      // A group inside the transaction fails; the outer one goes on as if nothing happened.
      {"an inner group fails", [](PlayerPrefs& prefs) {
         // The write succeeds, but `&& false` makes the inner group report failure. The outer
         // group then writes and returns true, and must still not be committed.
         prefs.RunInTransaction([&] { return prefs.SetInt("after", 1) && false; });
         return prefs.SetInt("after", 2);
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    LogCapture quiet;
    {
      PlayerPrefs prefs = Open();
      // The cases share one file, so each clears what the one before it left, such as the launch
      // time.
      ASSERT_TRUE(prefs.DeleteAll());
      // Written outside the transaction, so 10 is the value that has to return once the 20 is
      // rolled back.
      prefs.SetInt("/COINS/", 10);
      bool committed = true;
      try {
        committed = prefs.RunInTransaction([&] {
          prefs.SetInt("/COINS/", 20);
          prefs.SetInt("HAMMERcount", 3);
          return test.end(prefs);
        });
      } catch (const std::runtime_error&) {
        // For the throwing case the assignment above does not happen, so the failure is recorded
        // here.
        committed = false;
      }
      EXPECT_FALSE(committed);
      // A write straight after the failure shows that the store is no longer inside the broken
      // transaction; the reopened store below must find it.
      EXPECT_TRUE(prefs.SetInt("/LAUNCH_TIME/", 1));
    }
    const PlayerPrefs prefs = Open();
    EXPECT_EQ(prefs.GetInt("/COINS/"), 10);
    EXPECT_FALSE(prefs.HasKey("HAMMERcount"));
    EXPECT_FALSE(prefs.HasKey("after"));
    EXPECT_EQ(prefs.GetInt("/LAUNCH_TIME/"), 1);
  }
}

// A disk that fills while the game plays: the player is told once, not at every write; a write
// refused for its value is the game's own fault and tells the player nothing.
TEST_F(PlayerPrefsTest, AWriteTheFileCannotKeepIsToldOnce) {
  PlayerPrefs prefs = Open();
  const LogCapture quiet;
  // A refusal because of the value logs an error but leaves no notice for the player.
  EXPECT_FALSE(prefs.SetFloat("/TOTAL_EXPENDITURE/", std::nanf("")));
  EXPECT_EQ(prefs.TakeWriteFailureNotice(), "");
  {
    // Writes to this key fail for as long as `full` lives; at the end of the block they work
    // again, as the last line of the test shows.
    const testing::FailingWrites full(dir_ / kPrefsFileName, "/COINS/");
    EXPECT_FALSE(prefs.SetInt("/COINS/", 1));
    EXPECT_FALSE(prefs.RunInTransaction([&] { return prefs.SetInt("/COINS/", 2); }));
  }
  // Two failures, one direct and one in a transaction, leave a single notice. Taking it clears it,
  // so the second call gives an empty string.
  EXPECT_EQ(prefs.TakeWriteFailureNotice(),
            "Your progress could not be saved (database or disk is full). You can play on, but what you do now "
            "may not be kept.");
  EXPECT_EQ(prefs.TakeWriteFailureNotice(), "");
  EXPECT_TRUE(prefs.SetInt("/COINS/", 3));
}

TEST_F(PlayerPrefsTest, MovedStoreKeepsWorking) {
  static_assert(!std::is_copy_constructible_v<PlayerPrefs>);
  PlayerPrefs first = Open();
  first.SetInt("/COINS/", 1);
  // The open store passes to `second`. `first` may then be assigned to again, which the move back
  // below relies on.
  PlayerPrefs second = std::move(first);
  EXPECT_TRUE(second.SetInt("/COINS/", 2));
  first = std::move(second);
  EXPECT_EQ(first.GetInt("/COINS/"), 2);
  EXPECT_EQ(first.Path(), dir_ / kPrefsFileName);
}

TEST(PlayerPrefsInMemory, WorksAndKeepsNothing) {
  {
    PlayerPrefs prefs = PlayerPrefs::OpenInMemory();
    EXPECT_TRUE(prefs.SetInt("/COINS/", 7));
    EXPECT_EQ(prefs.GetInt("/COINS/"), 7);
    EXPECT_TRUE(prefs.Path().empty());
  }
  // Every in-memory store starts empty; a second one does not share data with the first.
  EXPECT_FALSE(PlayerPrefs::OpenInMemory().HasKey("/COINS/"));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST(Prefs, ScopedInstallationIsWhatGameCodeReachesAndIsRestored) {
  PlayerPrefs outer = PlayerPrefs::OpenInMemory();
  PlayerPrefs inner = PlayerPrefs::OpenInMemory();
  // Declared after both stores, so it is destroyed before them and the installed store does not
  // outlive its object while the scope lasts.
  ScopedPrefs outerScope(outer);
  {
    ScopedPrefs innerScope(inner);
    Prefs::Get().SetInt("/COINS/", 200);
  }
  EXPECT_EQ(inner.GetInt("/COINS/", -1), 200);
  EXPECT_FALSE(outer.HasKey("/COINS/"));
  // Compares addresses, since the restored store must be `outer` itself and not one with equal
  // contents.
  EXPECT_EQ(&Prefs::Get(), &outer);
}

}  // namespace
}  // namespace rt
