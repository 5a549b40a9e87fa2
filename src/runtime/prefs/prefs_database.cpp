#include "runtime/prefs/prefs_database.h"

#include <sqlite3.h>
#include <unistd.h>  // access: tells an unreadable file from one that merely cannot be opened now

#include <fmt/format.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "runtime/log/debug.h"

namespace rt::detail {
namespace {

// Raise it, with a migration step in PrefsDatabase::OpenFile, whenever the table format changes.
constexpr int kSchemaVersion = 1;
// Another process (a save tool) may hold the write lock for a moment.
constexpr int kBusyTimeoutMilliseconds = 2000;

// The value column has no declared type, so every value keeps the storage class it was written with:
// INTEGER for int, REAL for float, TEXT for string. The type of a key is the type of its value.
constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

// Resets a shared statement when the call that used it ends, so it holds no read lock and no bound
// pointer into the caller's memory.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
  const char* data = text.empty() ? "" : text.data();
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Keys are compared as text; a NUL inside one has no defined meaning to SQLite.
bool BindKey(sqlite3_stmt* statement, std::string_view key) {
  return key.find('\0') == std::string_view::npos && BindText(statement, 1, key);
}

bool BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number) == SQLITE_OK;
  if (const float* number = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, *number) == SQLITE_OK;
  }
  return BindText(statement, index, std::get<std::string>(value));
}

// A value edited in by hand may not fit our types; it then reads as absent rather than wrapping.
// (Built in place: GCC 12 warns falsely about the moved temporary under the sanitizers.)
std::optional<PrefValue> ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(statement, column);
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
      return std::optional<PrefValue>(std::in_place, std::in_place_type<int>, static_cast<int>(number));
    }
    case SQLITE_FLOAT: {
      const double number = sqlite3_column_double(statement, column);
      if (std::isfinite(number) && std::fabs(number) > FLT_MAX) return std::nullopt;
      return std::optional<PrefValue>(std::in_place, std::in_place_type<float>, static_cast<float>(number));
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::optional<PrefValue>(std::in_place, std::in_place_type<std::string>, text,
                                      static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    default:
      return std::nullopt;
  }
}

std::string KeyText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Runs a statement that returns one value in its first row; `text` receives it.
int QueryText(sqlite3* connection, const char* sql, std::string* text) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(raw);
  if (code == SQLITE_ROW) {
    const unsigned char* value = sqlite3_column_text(raw, 0);
    *text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    return SQLITE_OK;
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int QueryInt(sqlite3* connection, const char* sql, int* number) {
  std::string text;
  const int code = QueryText(connection, sql, &text);
  if (code == SQLITE_OK) *number = std::atoi(text.c_str());
  return code;
}

OpenResult Failed(OpenFailure failure, std::string reason) { return OpenResult{nullptr, failure, std::move(reason)}; }

OpenResult Failed(sqlite3* connection, int code, const std::filesystem::path& path) {
  std::string reason = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Failed(OpenFailure::BadFile, std::move(reason));
    case SQLITE_CANTOPEN:
      // A readable file that still cannot be opened (no room for the journal, too many files) is kept.
      return Failed(::access(path.c_str(), R_OK) == 0 ? OpenFailure::Unavailable : OpenFailure::BadFile,
                    std::move(reason));
    default:
      return Failed(OpenFailure::Unavailable, std::move(reason));
  }
}

int CreateSchema(sqlite3* connection) {
  const std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateSchema +
                          "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;";
  const int code = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK && sqlite3_get_autocommit(connection) == 0) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return code;
}

// Whether an opened file is a sound store this build can read; its format version in `version`
// (0: nothing in it yet). A failure with the reason otherwise.
std::optional<OpenResult> CheckStore(sqlite3* raw, const std::filesystem::path& path, int* version) {
  int code = SQLITE_OK;
  std::string check;
  if ((code = QueryText(raw, "PRAGMA quick_check(1)", &check)) != SQLITE_OK) return Failed(raw, code, path);
  if (check != "ok") return Failed(OpenFailure::BadFile, "damaged: " + check);

  if ((code = QueryInt(raw, "PRAGMA user_version", version)) != SQLITE_OK) return Failed(raw, code, path);
  if (*version > kSchemaVersion) {
    // Kept in place so that the newer build finds it again.
    return Failed(OpenFailure::Unavailable, "written by a newer version of the game (format " +
                                                std::to_string(*version) + ", this build reads up to " +
                                                std::to_string(kSchemaVersion) + ")");
  }
  if (*version == 0) {
    int objects = 0;
    if ((code = QueryInt(raw, "SELECT count(*) FROM sqlite_schema", &objects)) != SQLITE_OK) {
      return Failed(raw, code, path);
    }
    // The schema and its version are written in one transaction, so tables without a version are not ours.
    if (objects > 0) return Failed(OpenFailure::BadFile, "not a preference store");
  }
  return std::nullopt;
}

// Opens the file with `flags` and checks it as a store (CheckStore). Until the file has proved sound,
// closing must not checkpoint anything into it: a file we give up on is moved aside exactly as we
// found it.
std::optional<OpenResult> OpenChecked(const std::filesystem::path& path, int flags, Connection& connection,
                                      int* version, const std::string& name = {}) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.empty() ? path.c_str() : name.c_str(), &raw, flags, nullptr);
  connection.reset(raw);
  if (code != SQLITE_OK) return Failed(raw, code, path);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
  return CheckStore(raw, path, version);
}

// The store's file as a URI that SQLite reads as it is, without the shared-memory file a log needs
// beside it: for a folder the user may only read. Sound only while the log holds nothing.
std::string ImmutableUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
    uri += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return uri + "?immutable=1";
}

bool LogHoldsWrites(const std::filesystem::path& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(std::filesystem::path(path) += "-wal", error);
  return !error && size > 0;
}

}  // namespace

void ConnectionCloser::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::PrefsDatabase(Connection connection) : connection_(std::move(connection)) {}
PrefsDatabase::~PrefsDatabase() = default;

OpenResult PrefsDatabase::OpenFile(const std::filesystem::path& path) {
  Connection connection;
  int version = 0;
  if (std::optional<OpenResult> failure =
          OpenChecked(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, connection, &version)) {
    return std::move(*failure);
  }
  sqlite3* raw = connection.get();
  int code = SQLITE_OK;

  // WAL: a commit is one append to the log, and readers (a save tool) never block the game.
  // synchronous=FULL syncs the log on every commit. NORMAL would already keep every returned write when
  // the process is killed, but could lose the last ones on power loss; the store holds purchases and the
  // game writes a handful of keys per level, so the extra sync costs nothing noticeable.
  std::string journal;
  if ((code = QueryText(raw, "PRAGMA journal_mode = WAL", &journal)) != SQLITE_OK) return Failed(raw, code, path);
  if (journal != "wal") Debug::LogWarningf("PlayerPrefs: {} stays in journal mode '{}'", path.string(), journal);
  if ((code = sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return Failed(raw, code, path);
  }
  if (version == 0 && (code = CreateSchema(raw)) != SQLITE_OK) return Failed(raw, code, path);

  OpenResult result = Prepared(std::move(connection));
  if (result.database) {
    sqlite3_db_config(result.database->connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }
  return result;
}

OpenResult PrefsDatabase::OpenFileReadOnly(const std::filesystem::path& path) {
  // Closing never checkpoints here (OpenChecked): nothing of the game's is written, not even its log.
  Connection connection;
  int version = 0;
  std::optional<OpenResult> failure = OpenChecked(path, SQLITE_OPEN_READONLY, connection, &version);
  // Reading a store kept with a log needs to make the log's shared-memory file beside it. In a folder
  // the user may only read that is impossible, and needless while the log holds nothing.
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  if (failure && failure->failure == OpenFailure::Unavailable && ::access(folder.c_str(), W_OK) != 0) {
    if (LogHoldsWrites(path)) {
      failure->reason += "; its log holds writes that cannot be read without write access to " + folder.string();
    } else {
      failure = OpenChecked(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, connection, &version, ImmutableUri(path));
    }
  }
  if (failure) return std::move(*failure);
  if (version == 0) return Failed(OpenFailure::Unavailable, "it holds no store yet (the game has not written it)");
  return Prepared(std::move(connection));
}

OpenResult PrefsDatabase::Prepared(Connection connection) {
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(connection)));
  std::string error;
  if (!database->Prepare(&error)) return Failed(OpenFailure::BadFile, "unexpected table format: " + error);
  return OpenResult{std::move(database), OpenFailure::None, {}};
}

OpenResult PrefsDatabase::OpenInMemory() {
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection connection(raw);
  if (code != SQLITE_OK || (code = CreateSchema(raw)) != SQLITE_OK) {
    return Failed(OpenFailure::Unavailable, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
  }
  std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(connection)));
  std::string error;
  if (!database->Prepare(&error)) return Failed(OpenFailure::Unavailable, error);
  return OpenResult{std::move(database), OpenFailure::None, {}};
}

bool PrefsDatabase::Prepare(std::string* error) {
  const auto prepare = [&](Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    if (code != SQLITE_OK) *error = sqlite3_errmsg(connection_.get());
    return code == SQLITE_OK;
  };
  return prepare(read_, "SELECT value FROM prefs WHERE key = ?1") &&
         prepare(write_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)") &&
         prepare(has_, "SELECT 1 FROM prefs WHERE key = ?1") &&
         prepare(erase_, "DELETE FROM prefs WHERE key = ?1") && prepare(eraseAll_, "DELETE FROM prefs") &&
         prepare(list_, "SELECT key, value FROM prefs ORDER BY key");
}

std::optional<PrefValue> PrefsDatabase::Read(std::string_view key) {
  const StatementUse use(read_.get());
  if (!BindKey(read_.get(), key)) return std::nullopt;
  const int code = sqlite3_step(read_.get());
  if (code == SQLITE_ROW) return ColumnValue(read_.get(), 0);
  if (code != SQLITE_DONE) {
    Debug::LogErrorf("PlayerPrefs: cannot read \"{}\": {}", key, sqlite3_errmsg(connection_.get()));
  }
  return std::nullopt;
}

bool PrefsDatabase::Has(std::string_view key) {
  const StatementUse use(has_.get());
  if (!BindKey(has_.get(), key)) return false;
  const int code = sqlite3_step(has_.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) {
    Debug::LogErrorf("PlayerPrefs: cannot look up \"{}\": {}", key, sqlite3_errmsg(connection_.get()));
  }
  return code == SQLITE_ROW;
}

bool PrefsDatabase::Write(std::string_view key, const PrefValue& value) {
  const StatementUse use(write_.get());
  const char* refusal = nullptr;
  if (key.find('\0') != std::string_view::npos) {
    refusal = "the key contains a NUL character";
  } else if (const float* number = std::get_if<float>(&value); number != nullptr && std::isnan(*number)) {
    // SQLite would store NaN as NULL, which can never read back.
    refusal = "the value is not a number";
  } else if (!BindKey(write_.get(), key) || !BindValue(write_.get(), 2, value)) {
    refusal = "the key or value is too long";
  }
  if (refusal == nullptr) return RunWrite(write_.get(), "store", key);
  Debug::LogErrorf("PlayerPrefs: cannot store \"{}\": {}", key, refusal);
  if (inTransaction_) transactionFailed_ = true;
  return false;
}

bool PrefsDatabase::Erase(std::string_view key) {
  const StatementUse use(erase_.get());
  // A key that cannot be bound was never stored, so there is nothing to delete.
  if (!BindKey(erase_.get(), key)) return true;
  return RunWrite(erase_.get(), "delete", key);
}

bool PrefsDatabase::EraseAll() {
  const StatementUse use(eraseAll_.get());
  return RunWrite(eraseAll_.get(), "delete", "every key");
}

bool PrefsDatabase::RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  // After a failed write SQLite may have rolled the transaction back itself; later writes would then
  // commit one by one, so they are refused until the transaction ends.
  if (inTransaction_ && transactionFailed_) return false;
  if (sqlite3_step(statement) == SQLITE_DONE) return true;
  Debug::LogErrorf("PlayerPrefs: cannot {} \"{}\": {}", what, key, sqlite3_errmsg(connection_.get()));
  NoteStorageFailure();
  if (inTransaction_) transactionFailed_ = true;
  return false;
}

void PrefsDatabase::NoteStorageFailure() {
  if (storageFailure_.empty() && !storageFailureTaken_) storageFailure_ = sqlite3_errmsg(connection_.get());
}

std::string PrefsDatabase::TakeStorageFailure() {
  if (storageFailure_.empty()) return {};
  storageFailureTaken_ = true;
  return std::exchange(storageFailure_, {});
}

std::vector<PrefEntry> PrefsDatabase::List() {
  const StatementUse use(list_.get());
  std::vector<PrefEntry> entries;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(list_.get())) == SQLITE_ROW) {
    std::string key = KeyText(list_.get(), 0);
    if (std::optional<PrefValue> value = ColumnValue(list_.get(), 1)) {
      entries.push_back(PrefEntry{std::move(key), std::move(*value)});
    } else {
      Debug::LogWarningf("PlayerPrefs: \"{}\" holds a value of no known type; it reads as absent", key);
    }
  }
  if (code != SQLITE_DONE) Debug::LogErrorf("PlayerPrefs: cannot list the keys: {}", sqlite3_errmsg(connection_.get()));
  return entries;
}

bool PrefsDatabase::Execute(const char* sql) {
  if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Debug::LogErrorf("PlayerPrefs: {} failed: {}", sql, sqlite3_errmsg(connection_.get()));
  return false;
}

bool PrefsDatabase::Transact(const std::function<bool()>& writes) {
  // A group inside a group belongs to the outer one: its failure spoils the whole of it.
  if (inTransaction_) {
    if (!writes()) transactionFailed_ = true;
    return !transactionFailed_;
  }
  if (!Execute("BEGIN IMMEDIATE")) return false;
  inTransaction_ = true;
  transactionFailed_ = false;
  const auto rollBack = [this] {
    inTransaction_ = false;
    if (sqlite3_get_autocommit(connection_.get()) == 0) Execute("ROLLBACK");
  };
  bool keep = false;
  try {
    keep = writes();
  } catch (...) {
    rollBack();
    throw;
  }
  if (!keep || transactionFailed_) {
    rollBack();
    return false;
  }
  inTransaction_ = false;
  if (Execute("COMMIT")) return true;
  NoteStorageFailure();
  rollBack();
  return false;
}

}  // namespace rt::detail
