/*
 * Keeps players and their JSON records in one SQLite database over a single connection. The
 * constructor opens the file, makes sure that it is sound and belongs to this program, and only
 * then changes it. The other methods pass their SQL to run, except rollBack, and an error there
 * becomes a DatabaseError whose kind tells damage from an unreachable file. begin, commit and
 * rollBack let a caller bind several calls into one transaction.
 */
#include "server/core/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nettle/sha2.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

constexpr std::string_view kApplicationId = "1112688964";  // "BRID"
constexpr int kBusyTimeoutMs = 5000;

// One statement per entry, as run executes just the first of a text. The id comes before the
// tables: a start broken off in between must not leave tables without it, or the constructor would
// take the file for another program's. UNIQUE lets many players of a world have no account, since
// SQLite counts NULLs as different.
constexpr std::array kSchema = {
    "PRAGMA application_id = 1112688964",
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, world INTEGER NOT NULL,"
    " account TEXT, UNIQUE (world, account))",
    "CREATE TABLE IF NOT EXISTS records (world INTEGER, owner INTEGER, name TEXT, json TEXT NOT NULL,"
    " PRIMARY KEY (world, owner, name))",
};

int bindValue(sqlite3_stmt* statement, int index, int number) { return sqlite3_bind_int(statement, index, number); }

int bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means that SQLite keeps no copy, so the text must outlive the statement. It
  // does, because run finalizes the statement before it returns.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Gives the SHA-256 of the account as 64 hexadecimal digits. bindAccount and findAccount must both
// use it, as the table holds the digest and not the account itself.
std::string digestOf(std::string_view account) {
  sha256_ctx context{};
  std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
  const std::vector<uint8_t> bytes(account.begin(), account.end());
  sha256_init(&context);
  sha256_update(&context, bytes.size(), bytes.data());
  sha256_digest(&context, digest.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

// Gives the first column of every row.
template <class... Arguments>
std::vector<std::string> Database::run(const char* sql, const Arguments&... arguments) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    fail(sqlite3_errmsg(connection_.get()));
  }
  // Finalizes the statement on each way out, also when fail throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  [[maybe_unused]] int index = 0;
  // Binds from left to right, counting from 1 as SQLite does, and stops at the first failure.
  if (((bindValue(statement, ++index, arguments) != SQLITE_OK) || ...)) fail(sqlite3_errmsg(connection_.get()));

  std::vector<std::string> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    rows.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
  }
  if (status != SQLITE_DONE) fail(sqlite3_errmsg(connection_.get()));
  return rows;
}

Database::Database(const std::filesystem::path& file)
    : name_(file.empty() ? ":memory:" : std::filesystem::absolute(file).string()), connection_(nullptr, sqlite3_close) {
  if (!file.empty()) {
    // SQLite would create it readable by everyone; its journals take the mode of this file.
    const int created = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) close(created);
  }
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(name_.c_str(), &connection);
  // Taken over before the status is checked, since SQLite usually hands out a connection even when
  // opening fails, and that too must be closed.
  connection_.reset(connection);
  if (status != SQLITE_OK) fail(sqlite3_errstr(status));
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);

  // Nothing is written, not even by the checkpoint on closing, until the file is known to be sound and ours.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (run("PRAGMA quick_check").at(0) != "ok") fail("it is damaged", DatabaseError::Kind::Damaged);
  // A new file has no tables yet and passes without an id; kSchema then gives it one.
  if (!run("SELECT name FROM sqlite_master").empty() && run("PRAGMA application_id").at(0) != kApplicationId) {
    fail("it belongs to another program", DatabaseError::Kind::Foreign);
  }
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  run("PRAGMA journal_mode = WAL");
  // Together with WAL this syncs less often: a power cut may cost the latest commits but does not
  // damage the file.
  run("PRAGMA synchronous = NORMAL");
  for (const char* sql : kSchema) run(sql);
}

void Database::refuseChanges(bool refuse) { run(refuse ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0"); }

// Takes the write lock at once, so waiting for another writer happens here and not halfway through
// the changes.
void Database::begin() { run("BEGIN IMMEDIATE"); }
void Database::commit() { run("COMMIT"); }
// Goes round run, which throws. The result is ignored, so calling it with no transaction open does
// no harm.
void Database::rollBack() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

int Database::addPlayer(int world) {
  return std::stoi(run("INSERT INTO players (world) VALUES (?) RETURNING id", world).at(0));
}

bool Database::hasPlayer(int world, int player) {
  return !run("SELECT id FROM players WHERE world = ? AND id = ?", world, player).empty();
}

std::vector<int> Database::players(int world) {
  std::vector<int> ids;
  for (const auto& id : run("SELECT id FROM players WHERE world = ? ORDER BY id", world)) ids.push_back(std::stoi(id));
  return ids;
}

void Database::bindAccount(int player, std::string_view account) {
  // An account that another player of the same world already has breaks the UNIQUE rule, and run
  // throws.
  run("UPDATE players SET account = ? WHERE id = ?", digestOf(account), player);
}

std::optional<int> Database::findAccount(int world, std::string_view account) {
  const auto rows = run("SELECT id FROM players WHERE world = ? AND account = ?", world, digestOf(account));
  if (rows.empty()) return std::nullopt;
  return std::stoi(rows.front());
}

std::optional<std::string> Database::read(int world, int owner, std::string_view name) {
  auto rows = run("SELECT json FROM records WHERE world = ? AND owner = ? AND name = ?", world, owner, name);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::write(int world, int owner, std::string_view name, std::string_view json) {
  // The primary key makes this replace an earlier record of the same world, owner and name.
  run("INSERT OR REPLACE INTO records (world, owner, name, json) VALUES (?, ?, ?, ?)", world, owner, name, json);
}

void Database::fail(std::string_view reason) const {
  using enum DatabaseError::Kind;
  // The low byte is the basic code, so the detailed variants fall under the same case: 266, a
  // failed read, becomes 10, SQLITE_IOERR. The cases need no break, as the other fail throws.
  switch (sqlite3_errcode(connection_.get()) & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: fail(reason, Damaged);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL: fail(reason, Unreachable);
    default: fail(reason, Other);
  }
}

void Database::fail(std::string_view reason, DatabaseError::Kind kind) const {
  throw DatabaseError(kind, name_, fmt::format("cannot use the saved game {}: {}", name_, reason));
}

}  // namespace server
