/*
 * Turns script text into steps and cuts a step's arguments off the left of its line. Arguments
 * consumes its own text, so calls must follow the order of the words. Script::next reads from the
 * top of a stack of sources: an `include` pushes one, and at its end reading goes on in the script
 * that included it.
 */
#include "tools/drive/Script.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <utility>

#include "engine/core/Format.h"

namespace {

constexpr char kBlanks[] = " \t\r";
constexpr size_t kDeepestInclude = 16;

// The %c catches leftovers: `3,4` converts two items and passes, while `3,4x` converts three and
// `3` one, so both fail.
std::optional<Point> parsePoint(const std::string& word) {
  Point point;
  char more = 0;
  if (std::sscanf(word.c_str(), "%f,%f%c", &point.x, &point.y, &more) != 2) return std::nullopt;
  return point;
}

}  // namespace

// Also strips the blanks on the left, which the other methods count on when they look at the first
// character.
bool Arguments::isEmpty() {
  text_.erase(0, text_.find_first_not_of(kBlanks));
  return text_.empty();
}

std::string Arguments::word() {
  if (isEmpty()) throw StepFailure("an argument is missing");
  const char quote = text_.front();
  if (quote != '"' && quote != '\'') {
    // Stops at `[` too, so that `@ok[2]` leaves `[2]` for target() to read as the ordinal.
    std::string word = text_.substr(0, text_.find_first_of(" \t\r["));
    text_.erase(0, word.size());
    return word;
  }
  std::string word;
  for (size_t at = 1; at < text_.size(); ++at) {
    if (text_[at] == quote) {
      text_.erase(0, at + 1);
      return word;
    }
    const bool escaped = text_[at] == '\\' && ++at < text_.size();
    word += escaped && text_[at] == 'n' ? '\n' : text_[at];
  }
  throw StepFailure("a quote is not closed");
}

float Arguments::number() {
  const std::string digits = word();
  char* end = nullptr;
  const float value = std::strtof(digits.c_str(), &end);
  // An empty word leaves `end` on the terminator just as a good number does, so it needs its own
  // test.
  if (digits.empty() || *end) throw StepFailure("not a number: " + digits);
  return value;
}

Point Arguments::point() {
  const std::string digits = word();
  if (const auto point = parsePoint(digits)) return *point;
  throw StepFailure("not a place X,Y: " + digits);
}

Target Arguments::target() {
  // Asked before word() takes the quotes away. Single quotes do not make a text, so a picture's
  // name with spaces can stand in them.
  const bool isText = !isEmpty() && text_.front() == '"';
  Target target{.name = word()};
  if (int length = 0; std::sscanf(text_.c_str(), "[%d]%n", &target.ordinal, &length) == 1) text_.erase(0, length);
  if (isText) return target;

  if (const auto place = parsePoint(target.name)) return {.kind = Target::Kind::Place, .place = *place};
  target.kind = target.name.starts_with('@') ? Target::Kind::Widget : Target::Kind::Picture;
  if (target.kind == Target::Kind::Widget) target.name.erase(0, 1);
  return target;
}

std::string Arguments::rest() {
  if (isEmpty()) throw StepFailure("an argument is missing");
  text_.erase(text_.find_last_not_of(kBlanks) + 1);
  return std::exchange(text_, "");
}

std::string Arguments::text() { return !isEmpty() && text_.front() == '"' ? word() : rest(); }

struct Script::Source {
  explicit Source(std::filesystem::path name) : path(std::move(name)) {
    if (path.empty()) return;
    file = std::make_unique<std::ifstream>(path);
    if (!*file) throw StepFailure("cannot read " + path.string());
  }

  std::filesystem::path path;
  std::unique_ptr<std::istream> file;
  int line = 0;
};

Script::Script(const std::string& path) { sources_.emplace_back(path); }

Script::~Script() = default;

std::optional<Step> Script::next() {
  for (std::string line; !sources_.empty();) {
    Source& source = sources_.back();
    if (!std::getline(source.file ? *source.file : std::cin, line)) {
      sources_.pop_back();
      continue;
    }
    ++source.line;
    Arguments words(line);
    if (words.isEmpty() || line[line.find_first_not_of(kBlanks)] == '#') continue;

    Step step{.name = words.word(), .origin = strf("%s:%d", source.file ? source.path.string() : "stdin", source.line)};
    if (step.name != "include") {
      if (!words.isEmpty()) step.arguments = words.rest();
      return step;
    }
    // The first script and sixteen includes nested below it fit. Only depth counts, so a file may
    // be included several times in turn.
    if (sources_.size() > kDeepestInclude) throw StepFailure(step.origin + ": a script includes itself");
    // The path is relative to the including script: `../c` in `a/b` opens `c`. Growing the vector
    // can invalidate `source`, which the loop therefore fetches anew.
    sources_.emplace_back((source.path.parent_path() / words.text()).lexically_normal());
  }
  return std::nullopt;
}
