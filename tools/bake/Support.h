#pragma once

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Errors, files, text, programs and threads: what every step of the bake needs.
namespace bake {

namespace fs = std::filesystem;

constexpr int kPixelsPerPoint = 2;

// A fault in the sources, or a program that failed. The message is meant for whoever edits the assets.
struct Error : std::runtime_error {
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Runs `work` and puts `place` (a file and line) in front of the message of any failure.
template <class Work>
auto at(std::string_view place, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw Error("{}: {}", place, error.what());
  }
}

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view bytes);
// The files below a folder, sorted, without hidden ones. A missing folder has none.
std::vector<fs::path> filesBelow(const fs::path& folder);

std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);
std::string escapeXml(std::string_view text);
std::vector<std::string> utf8Characters(std::string_view text);
char32_t codePoint(std::string_view character);
std::string hashOf(std::string_view bytes);

// Runs a program in `folder` and returns what it printed; throws with the end of that if it fails.
std::string run(const std::vector<std::string>& command, const fs::path& folder);

// Calls `work(0)` to `work(count - 1)` on several threads, then throws one error that lists the failures.
void inParallel(size_t count, const std::function<void(size_t)>& work, unsigned threadsPerCore = 1);

// Says every ten seconds how far a long step has come, on a line of its own: while the bake holds the terminal, the
// build shows nothing else. A bake that ends within ten seconds says nothing.
class Progress {
 public:
  using Clock = std::chrono::steady_clock;

  // Lines read "  baking: DONE of TOTAL WHAT (SECONDS s)", the seconds counted from `began`.
  Progress(std::string what, size_t total, Clock::time_point began);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void add(size_t count) { done_ += count; }

 private:
  std::atomic<size_t> done_ = 0;
  std::jthread speaker_;  // last, so that it stops before the count that it reads goes
};

}  // namespace bake
