/*
 * Keeps text values in an SQLite file, each found by its store and key. The constructor locks the
 * folder before it opens the database, which then checks the file, sets its sync and journal
 * modes, creates the table and prepares the two statements that `read` and `write` reuse. A file
 * that proves damaged is moved aside and a new one started; other failures to open are thrown to
 * the caller.
 */
#include "host/posix/storage.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "host/posix/c_handle.hpp"

namespace qm {
namespace {

namespace fs = std::filesystem;

using statement = c_handle<sqlite3_stmt, sqlite3_finalize>;
/// Resets the statement when it goes, which ends its transaction.
using running_statement = c_handle<sqlite3_stmt, sqlite3_reset>;

// Tells the constructor of `sqlite_storage` that the file itself is at fault and may be replaced.
// Thrown later, as from `set_read_only`, it reaches the caller as a `std::runtime_error`.
struct damaged_database : std::runtime_error {
  using runtime_error::runtime_error;
};

// SQLite counts parameters from 1. `SQLITE_STATIC` makes no copy, so the texts have to stay alive
// until the statement has been stepped and reset.
running_statement with_texts(const statement& prepared, std::initializer_list<std::string_view> texts) {
  int index = 0;
  for (const auto text : texts) {
    sqlite3_bind_text64(prepared.get(), ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return running_statement(prepared.get());
}

std::string first_column(sqlite3_stmt* row) {
  // The text is fetched before its length, so that the length is that of the UTF-8 form. A NULL
  // becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  return text ? std::string(text, sqlite3_column_bytes(row, 0)) : std::string();
}

/// Moves the database and its journals to the first name that is free.
fs::path set_aside(const fs::path& file) {
  std::string aside;
  // With "saves.sqlite.damaged-1" already there, the loop ends on "saves.sqlite.damaged-2".
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // The journals move under matching names, so that SQLite can still pair them with the old file
  // and the new database does not find them beside it.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

class sqlite_storage::folder_lock {
 public:
  explicit folder_lock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Close-on-exec keeps a child program from inheriting the descriptor, which would hold the
    // lock after the game has ended.
    if (!error) descriptor_ = open((folder / "saves.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The descriptor is also still -1 when the folder could not be made; `error` then supplies the
    // message instead of `errno`.
    if (descriptor_ < 0) {
      throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(),
                                           error ? error.message() : std::strerror(errno)));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
      close(descriptor_);
      throw folder_in_use(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }
  }
  folder_lock(const folder_lock&) = delete;
  // Closing releases the lock; the lock file itself stays in the folder.
  ~folder_lock() { close(descriptor_); }

 private:
  int descriptor_ = -1;
};

class sqlite_storage::database {
 public:
  database(fs::path file, survives durability) : file_(std::move(file)) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file_.c_str(), &opened);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the status
    // is checked.
    handle_.reset(opened);
    check(status);

    // Closing folds the journal into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The check reports damage as rows of text and not as an error status, hence the comparison.
    if (execute("PRAGMA quick_check") != "ok") throw damaged_database(file_);
    // SQLite falls back to read-only access when it may not write. That ends in `fail`, so a sound
    // file is not set aside for want of permission.
    if (sqlite3_db_readonly(opened, "main")) check(SQLITE_READONLY);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // FULL syncs the journal at each commit. OFF leaves the data to the operating system, which
    // outlasts a crash of the game but not a power cut.
    execute(durability == survives::power_cut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    execute("PRAGMA journal_mode = WAL");
    execute("CREATE TABLE IF NOT EXISTS property (store TEXT, key TEXT, value TEXT, PRIMARY KEY (store, key))");
    select_ = prepare("SELECT value FROM property WHERE store = ? AND key = ?");
    upsert_ = prepare("INSERT INTO property VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value");
  }

  /// Answers with the first value of the result.
  std::string execute(const char* sql) {
    const statement prepared = prepare(sql);
    const int status = sqlite3_step(prepared.get());
    check(status);
    return status == SQLITE_ROW ? first_column(prepared.get()) : std::string();
  }

  std::optional<std::string> read(const std::string& store, const std::string& key) {
    const running_statement query = with_texts(select_, {store, key});
    const int status = sqlite3_step(query.get());
    if (status == SQLITE_DONE) return std::nullopt;
    // Were it passed off as absent, a new game would be saved over it.
    if (status != SQLITE_ROW) fail(status);
    return first_column(query.get());
  }

  bool write(const std::string& store, const std::string& key, const std::string& text) {
    // The temporary lives until the end of the whole expression, so the statement is reset only
    // after its step. Any failure gives false and does not throw.
    return sqlite3_step(with_texts(upsert_, {store, key, text}).get()) == SQLITE_DONE;
  }

 private:
  statement prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &prepared, nullptr));
    return statement(prepared);
  }

  void check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // The statements are fixed and sound, so a plain error also means that the file is not what we wrote.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw damaged_database(file_);
    fail(status);
  }

  [[noreturn]] void fail(int status) const {
    throw std::runtime_error(fmt::format("cannot use the saves in {}: {}", file_.string(), sqlite3_errstr(status)));
  }

  fs::path file_;
  c_handle<sqlite3, sqlite3_close> handle_;
  // Declared after `handle_`, so both statements are finalized first; `sqlite3_close` refuses
  // while any remain.
  statement select_;
  statement upsert_;
};

sqlite_storage::sqlite_storage(const fs::path& folder, survives durability)
    : lock_(std::make_unique<folder_lock>(folder)) {
  const fs::path file = fs::absolute(folder) / "saves.sqlite";
  try {
    database_ = std::make_unique<database>(file, durability);
  } catch (const damaged_database&) {
    // The failed `database` has been destroyed by now, so the file is closed when it moves. Damage
    // found in the second attempt is not caught again.
    set_aside_path_ = set_aside(file);
    database_ = std::make_unique<database>(file, durability);
  }
}

sqlite_storage::~sqlite_storage() = default;

std::optional<std::string> sqlite_storage::read(const std::string& store, const std::string& key) {
  return database_->read(store, key);
}

bool sqlite_storage::write(const std::string& store, const std::string& key, const std::string& text) {
  return database_->write(store, key, text);
}

void sqlite_storage::set_read_only(bool read_only) {
  database_->execute(read_only ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}

}  // namespace qm
