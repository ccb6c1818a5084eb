#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

// The saved game: who the players are, and named JSON records of each player and each world.
// Every failure is a std::runtime_error that names the file.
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

  std::string name_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
