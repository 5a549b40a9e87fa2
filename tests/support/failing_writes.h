// Makes the store at a path refuse every write of the keys matching a LIKE pattern, the way a full
// disk refuses the write that does not fit: a test can fail one write in the middle of a group.
// Mended when the object goes away.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt::testing {

class FailingWrites {
 public:
  FailingWrites(const std::filesystem::path& store, std::string_view keyPattern) : store_(store) {
    Run("CREATE TRIGGER refuse_write BEFORE INSERT ON prefs WHEN NEW.key LIKE '" + std::string(keyPattern) +
        "' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");
  }
  ~FailingWrites() { Run("DROP TRIGGER IF EXISTS refuse_write;"); }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  void Run(const std::string& sql) const {
    sqlite3* connection = nullptr;
    const bool opened = sqlite3_open(store_.c_str(), &connection) == SQLITE_OK;
    const bool done = opened && sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(connection);
    if (!done) throw std::runtime_error("FailingWrites: cannot change " + store_.string());
  }

  std::filesystem::path store_;
};

}  // namespace rt::testing
