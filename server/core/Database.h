#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

// A failure of the saved game. It names the file.
struct DatabaseError : std::runtime_error {
  enum class Kind { Damaged, Foreign, Unreachable, Other };  // Unreachable: cannot be opened, read or written

  DatabaseError(Kind kind, const std::string& file, const std::string& what)
      : std::runtime_error(what), kind(kind), file(file) {}

  Kind kind;
  std::string file;
};

// The saved game: who the players are, and named JSON records of each player and each world.
// Every failure is a DatabaseError.
class Database {
 public:
  // An empty path keeps everything in memory. A damaged or foreign file is refused and left as it is.
  explicit Database(const std::filesystem::path& file);

  // While set, every change fails as it would on a full disk.
  void refuseChanges(bool refuse);

  void begin();
  void commit();
  void rollBack() noexcept;

  int addPlayer(int world);
  bool hasPlayer(int world, int player);
  std::vector<int> players(int world);

  // An account id is all that a login needs, so only its digest is kept.
  void bindAccount(int player, std::string_view account);
  std::optional<int> findAccount(int world, std::string_view account);

  std::optional<std::string> read(int world, int owner, std::string_view name);
  void write(int world, int owner, std::string_view name, std::string_view json);

 private:
  template <class... Arguments>
  std::vector<std::string> run(const char* sql, const Arguments&... arguments);
  [[noreturn]] void fail(std::string_view reason) const;
  [[noreturn]] void fail(std::string_view reason, DatabaseError::Kind kind) const;

  std::string name_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
