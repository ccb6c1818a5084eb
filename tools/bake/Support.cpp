/*
 * Wraps the operating system and raw text for the other steps of the bake. Faults come back as
 * exceptions, not codes: a source that cannot be opened, a program that ends badly and a failed
 * parallel job each throw an Error. Threads start in two places, the parallel loop and the
 * progress lines, and both are joined before the state that they share goes away.
 */
#include "bake/Support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

namespace bake {

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot read {}", path.string());
  std::string bytes(fs::file_size(path), '\0');
  file.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings a full disk to light while the stream can still be tested; its destructor
  // would drop that failure silently.
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw Error("cannot write {}", path.string());
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting keeps whatever depends on the order the
  // same from run to run.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // With `<=` a last empty piece gets through: "a," gives "a" and "", and an empty text gives one
  // empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string escapeXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::vector<std::string> utf8Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // A continuation byte (10xxxxxx) joins the character before it. At the very start of the text
    // there is none, so it begins its own.
    const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
    if (!continues) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

char32_t codePoint(std::string_view character) {
  // The length tells how many bits of the first byte count. For the bytes E4 B8 AD, 0x7F >> 3 is
  // 0x0F, which leaves 4; the other two add six bits each, which gives 0x4E2D. The character must
  // not be empty.
  char32_t code = character.front() & (character.size() == 1 ? 0x7F : 0x7F >> character.size());
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
  return code;
}

std::string hashOf(std::string_view bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  // Both halves are padded to 16 digits, so that the text has 32 digits whatever the hash.
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::string run(const std::vector<std::string>& command, const fs::path& folder) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  const fs::path log = folder / "output.log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This comes after stdout is redirected: both streams then share one file offset and do not
  // overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw Error("cannot run {} (see packages.txt): {}", command[0], std::strerror(failure));

  int status = 0;
  waitpid(child, &status, 0);
  std::string output = readFile(log);
  // Zero means a normal exit with code 0; an end by a signal also gives another status.
  if (status == 0) return output;
  constexpr size_t kShownBytes = 600;
  throw Error("{} failed:\n{}", command[0],
              trim(output.erase(0, output.size() - std::min(output.size(), kShownBytes))));
}

void inParallel(size_t count, const std::function<void(size_t)>& work, unsigned threadsPerCore) {
  constexpr size_t kMostFailures = 8;
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::set<std::string> failures;
  const auto worker = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        failures.insert(error.what());
        // Moving `next` to the end keeps workers from taking further jobs, while those under way
        // still finish. The set holds equal messages once, so only different ones count towards
        // the limit.
        if (failures.size() >= kMostFailures) next = count;
      }
    }
  };
  std::vector<std::jthread> threads;
  const size_t wanted = std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency()) * threadsPerCore);
  while (threads.size() < wanted) threads.emplace_back(worker);
  // Destroying the threads joins them, so `failures` can be read below without the lock.
  threads.clear();

  std::string message;
  for (const std::string& failure : failures) message += failure + '\n';
  if (!message.empty()) throw Error("{}", trim(message));
}

Progress::Progress(std::string what, size_t total, Clock::time_point began)
    : speaker_([this, what = std::move(what), total, began](const std::stop_token& stop) {
        constexpr std::chrono::seconds kInterval(10);
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        // The lines keep to the tens of seconds from `began`, so that the steps of a bake, each with a Progress of its
        // own, leave no longer silence between them.
        const auto next = [&] {
          // At 23.4 s the floor gives 23, the division 2, and the next line is due at 30 s.
          return began + (std::chrono::floor<std::chrono::seconds>(Clock::now() - began) / kInterval + 1) * kInterval;
        };
        // The wait returns false when the time is up, which prints a line, and true on a stop
        // request, which wakes it at once.
        while (!wake.wait_until(lock, stop, next(), [&] { return stop.stop_requested(); })) {
          const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count();
          fmt::print("  baking: {} of {} {} ({} s)\n", done_.load(), total, what, seconds);
          std::fflush(stdout);
        }
      }) {}

}  // namespace bake
