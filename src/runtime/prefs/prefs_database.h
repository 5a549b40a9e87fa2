// The SQLite side of PlayerPrefs: one connection, its prepared statements and the table format.
// Internal to runtime/prefs; PlayerPrefs decides what to do when a file cannot be used.
#pragma once

#include "runtime/prefs/player_prefs.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt::detail {

struct ConnectionCloser {
  void operator()(sqlite3* connection) const;
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why a file could not be opened as a store.
enum class OpenFailure {
  None,
  BadFile,      // damaged, unreadable or not a store: move it aside and start a new one
  Unavailable,  // the file may be fine but cannot be used now (locked, read-only, newer format): keep it
};

struct OpenResult;

class PrefsDatabase {
 public:
  static OpenResult OpenFile(const std::filesystem::path& path);
  // Reads an existing store and never writes to it (no schema, no checkpoint, nothing moved).
  static OpenResult OpenFileReadOnly(const std::filesystem::path& path);
  static OpenResult OpenInMemory();

  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;
  ~PrefsDatabase();

  // Absent on a missing key and on a read error (logged).
  std::optional<PrefValue> Read(std::string_view key);
  bool Write(std::string_view key, const PrefValue& value);
  bool Has(std::string_view key);
  bool Erase(std::string_view key);
  bool EraseAll();
  std::vector<PrefEntry> List();

  bool Transact(const std::function<bool()>& writes);

  // The reason of the first write the file could not keep (a full disk, a file gone read-only), once;
  // empty before, and after it was taken.
  std::string TakeStorageFailure();

 private:
  explicit PrefsDatabase(Connection connection);
  // The store on a checked connection, its statements prepared.
  static OpenResult Prepared(Connection connection);

  // Prepares every statement; false when the table is not in the expected format.
  bool Prepare(std::string* error);
  // Runs a write statement (already bound); inside a transaction the first failure spoils the rest.
  bool RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);
  bool Execute(const char* sql);
  void NoteStorageFailure();

  // Declared first so that it is closed after the statements are finalized.
  Connection connection_;
  Statement read_;
  Statement write_;
  Statement has_;
  Statement erase_;
  Statement eraseAll_;
  Statement list_;
  bool inTransaction_ = false;
  bool transactionFailed_ = false;
  std::string storageFailure_;
  bool storageFailureTaken_ = false;
};

struct OpenResult {
  std::unique_ptr<PrefsDatabase> database;  // null on failure
  OpenFailure failure = OpenFailure::None;
  std::string reason;  // why it failed, for the log
};

}  // namespace rt::detail
