// The player's preference store: integers, floats and texts by key, kept in one SQLite file.
// Every write is committed before it returns, so progress survives the game being killed right after.
// A store that cannot be opened never stops the game: a damaged file is moved aside and the store starts
// empty; when no file can be used at all, the store lives in memory for this run (both logged as errors).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

namespace detail {
class PrefsDatabase;
}

// One stored value; the alternative held is the type it was written with.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
  std::string key;
  PrefValue value;
};

class PlayerPrefs {
 public:
  // Opens (or creates, with its parent folders) the store at `path`. Always returns a usable store.
  static PlayerPrefs Open(const std::filesystem::path& path);
  // Opens an existing store only to read it: nothing is created, moved or written, whatever the file
  // holds, and a store the user may only read opens too. Empty, with the reason in `error`, when the
  // file is not a store this build can read. Writes to the store returned fail.
  static std::optional<PlayerPrefs> OpenReadOnly(const std::filesystem::path& path, std::string* error);
  // A store that keeps nothing after it is destroyed (tests, and the fallback of Open).
  static PlayerPrefs OpenInMemory();

  PlayerPrefs(PlayerPrefs&&) noexcept;
  PlayerPrefs& operator=(PlayerPrefs&&) noexcept;
  PlayerPrefs(const PlayerPrefs&) = delete;
  PlayerPrefs& operator=(const PlayerPrefs&) = delete;
  ~PlayerPrefs();

  // The stored value, or `defaultValue` when the key is absent or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Stores the value under the key, replacing whatever it held (of any type); committed on return.
  // False (and an error logged) when it could not be stored; the key then keeps its previous value.
  // A NaN float is refused: it would not read back.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Every stored key with its value, sorted by key (byte order).
  std::vector<PrefEntry> Keys() const;

  // Runs `writes` as one transaction: all the writes it makes are kept, or none is — when one of them
  // fails, when `writes` returns false or when it throws. True when committed. Called inside another
  // transaction, it joins that one: nothing is committed before the outer one ends, and a failure here
  // makes the outer one keep nothing either.
  bool RunInTransaction(const std::function<bool()>& writes);

  // Where the store lives; empty for an in-memory store, including the fallback of Open.
  const std::filesystem::path& Path() const { return path_; }

  // What the player must be told once about this store, as Open found it: a damaged store was moved
  // aside (with the name it was kept under), or no store can be kept and the game goes on without
  // saving. Empty when the store opened as it should.
  const std::string& notice() const { return notice_; }
  // Once, after the first write this store could not keep (a full disk): what the player must be
  // told, since play goes on without saving. Empty otherwise, and on every later call. A write
  // refused for its key or value (a programmer's fault, logged) does not count.
  std::string TakeWriteFailureNotice();

 private:
  PlayerPrefs(std::unique_ptr<detail::PrefsDatabase> database, std::filesystem::path path);
  // The store Open gives when no file at `path` can be used: in memory, with the notice saying so.
  static PlayerPrefs InMemoryFallback(const std::filesystem::path& path, std::string_view reason);

  std::optional<PrefValue> Read(std::string_view key) const;
  bool Write(std::string_view key, const PrefValue& value);

  // Null only when even an in-memory database could not be made, or after a move.
  std::unique_ptr<detail::PrefsDatabase> database_;
  std::filesystem::path path_;
  std::string notice_;
};

}  // namespace rt
