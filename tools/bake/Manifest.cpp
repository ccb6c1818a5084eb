/*
 * Turns the .bake files into one Manifest of pictures, sheets, documents, fonts and sounds. Each
 * file is cut into logical lines of words, and a Reader then runs them in order, replacing
 * expressions just before a line is used so that it sees the values set above it. Loops run their
 * body once per round by recursion. The current sheet and sound belong to the Reader and last
 * across loops, whereas scopes and defaults are passed by value and end with their block.
 */
#include "bake/Manifest.h"

#include <cmath>
#include <span>

namespace bake {
namespace {

using Words = std::vector<std::string>;

struct Line {
  std::string place;
  Words words;
};

// Splits at blanks that are outside quotes and braces. A word that begins with '#' begins a comment.
Words wordsOf(std::string_view text) {
  Words words;
  bool inWord = false, quoted = false;
  int braces = 0;
  for (const char c : text) {
    // In `title="Old mill" x={n + 1}` the quotes and braces hold the blanks, giving the two words
    // `title=Old mill` and `x={n + 1}`.
    if (!quoted && braces == 0 && (c == ' ' || c == '\t' || c == '\r')) {
      inWord = false;
      continue;
    }
    // Only a '#' at the start of a word is a comment, so `fill=#ffffff` keeps its colour.
    if (!inWord && c == '#') break;
    // The word is added before its first character is looked at, so a pair of quotes with nothing
    // between them still gives an empty word.
    if (!inWord) words.emplace_back();
    inWord = true;
    braces += (c == '{') - (c == '}');
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  if (quoted) throw Error("a quote is not closed");
  return words;
}

// Joins lines that end in a lone backslash. The joined line keeps the place of its first part,
// which is what errors report.
std::vector<Line> linesOf(const std::string& text, const std::string& file) {
  std::vector<Line> lines;
  bool continued = false;
  int number = 0;
  for (const std::string& source : split(text, '\n')) {
    const std::string place = fmt::format("{}:{}", file, ++number);
    Words words = at(place, [&] { return wordsOf(source); });
    // Blank and comment lines leave `continued` alone, so they may stand in the middle of a
    // continued line.
    if (words.empty()) continue;
    if (!continued) lines.push_back({place, {}});
    continued = words.back() == "\\";
    // `continued` counts as 1 here and drops the backslash itself.
    lines.back().words.insert(lines.back().words.end(), words.begin(), words.end() - continued);
  }
  // A backslash with nothing before or after it leaves a line without words, and the Reader relies
  // on words[0].
  std::erase_if(lines, [](const Line& line) { return line.words.empty(); });
  return lines;
}

Values pairsOf(std::span<const std::string> words) {
  Values values;
  for (const std::string& word : words) {
    // Only the first '=' separates, so "a=b=c" gives a the value "b=c". If a name is repeated, its
    // last value wins.
    const size_t equals = word.find('=');
    if (equals == word.npos) throw Error("expected NAME=VALUE, not '{}'", word);
    values[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return values;
}

const std::string& checkedPath(const std::string& path) {
  // Any ".." is refused, even within a file name.
  if (path.empty() || path.starts_with('/') || path.find("..") != path.npos) {
    throw Error("'{}' is not a path inside the baked folder", path);
  }
  return path;
}

// The rounds of `for NAME,NAME in ITEM ITEM ...`, where an item is a range "0..7" or values joined by commas.
std::vector<Values> roundsOf(const Words& words) {
  if (words.size() < 4 || words[2] != "in") throw Error("expected: for NAME in ITEM ...");
  const Words names = split(words[1], ',');
  std::vector<Values> rounds;
  for (const std::string& item : std::span(words).subspan(3)) {
    // With a single name, "0..2" gives 0, 1 and 2, and a range whose end is below its start gives
    // no rounds. With several names, each item is split at commas instead, so `for a,b in x,1 y,2`
    // has two rounds.
    if (const size_t dots = item.find(".."); dots != item.npos && names.size() == 1) {
      const double last = toNumber(item.substr(dots + 2));
      for (double n = toNumber(item.substr(0, dots)); n <= last; ++n) rounds.push_back({{names[0], toText(n)}});
      continue;
    }
    const Words values = names.size() == 1 ? Words{item} : split(item, ',');
    if (values.size() != names.size()) throw Error("'{}' does not give a value for each of {}", item, words[1]);
    Values& round = rounds.emplace_back();
    for (size_t i = 0; i < names.size(); ++i) round[names[i]] = values[i];
  }
  return rounds;
}

// Reads one manifest file.
class Reader {
 public:
  explicit Reader(Manifest& manifest) : manifest_(manifest) {}

  // Scope and defaults are copies, so what a loop body sets lasts to the end of its round and does
  // not reach the lines after the loop.
  void readBlock(std::span<const Line> lines, Scope scope, Values defaults) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      const Words words = at(line.place, [&] {
        Words substituted;
        // Expressions are replaced after the line was split, so a value with blanks in it stays
        // one word.
        for (const std::string& word : line.words) substituted.push_back(substitute(word, scope));
        return substituted;
      });
      if (words[0] != "for") {
        at(line.place, [&] { readStatement(line.place, words, scope, defaults); });
        continue;
      }
      const std::span<const Line> body = loopBody(lines.subspan(i));
      for (Values& round : at(line.place, [&] { return roundsOf(words); })) {
        // The round's scope points to this block's scope, which outlives the recursive call.
        readBlock(body, {&scope, std::move(round)}, defaults);
      }
      // Moves to the loop's "end", and the loop's own step then passes it. With "for" at 4 and a
      // body of two lines, i becomes 7 and then 8.
      i += body.size() + 1;
    }
  }

 private:
  // Returns the lines between a "for" and its matching "end", without either. Nested loops raise
  // the depth, so their "end" does not close the outer loop.
  static std::span<const Line> loopBody(std::span<const Line> lines) {
    int depth = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      depth += (lines[i].words[0] == "for") - (lines[i].words[0] == "end");
      if (depth == 0) return lines.subspan(1, i - 1);
    }
    throw Error("{}: this loop has no end", lines[0].place);
  }

  void readStatement(const std::string& place, const Words& words, Scope& scope, Values& defaults) {
    const std::string& verb = words[0];
    const auto word = [&](size_t i) -> const std::string& {
      if (i >= words.size()) throw Error("'{}' needs more words", verb);
      return words[i];
    };
    // The start is capped at the number of words, so a statement without pairs gives an empty map.
    const auto pairsFrom = [&](size_t i) { return pairsOf(std::span(words).subspan(std::min(i, words.size()))); };

    // `let` only names a value for expressions, while `set` also adds it to the defaults stored
    // with each later row. The line's expressions were replaced beforehand, so in `let a=1 b={a}`
    // b gets the earlier a.
    if (verb == "let" || verb == "set") {
      for (const auto& [name, value] : pairsFrom(1)) {
        scope.values[name] = value;
        if (verb == "set") defaults[name] = value;
      }
    } else if (verb == "sheet" || verb == "list") {
      openSheet(place, checkedPath(word(1)), verb == "sheet", pairsFrom(2));
      // Defaults belong to the current sheet, so a `set` must come after the line that opens it.
      defaults.clear();
    } else if (verb == "loose" || verb == "scratch") {
      use_ = verb == "loose" ? Picture::Use::File : Picture::Use::Scratch;
      sheet_.clear();
      defaults.clear();
    } else if (verb == "keys") {
      if (sheet_.empty()) throw Error("'keys' must follow 'sheet' or 'list'");
      for (const auto& [name, value] : pairsFrom(1)) manifest_.sheets[sheet_].keys[name] = value;
    } else if (verb == "document" || verb == "font") {
      auto& rows = verb == "font" ? manifest_.fonts : manifest_.documents;
      rows.push_back({place, checkedPath(word(1)), word(2), pairsFrom(3), defaults});
    } else if (verb == "sound") {
      manifest_.sounds.push_back({{place, checkedPath(word(1)), "", pairsFrom(2), defaults}, {}, {}});
      inSound_ = true;
    } else if (verb == "layer" || verb == "master") {
      // Layers pile up on the latest sound, while a second master replaces the first. The flag
      // starts false for each file, so a layer cannot join a sound of the previous file.
      if (!inSound_) throw Error("'{}' must follow 'sound'", verb);
      Sound& sound = manifest_.sounds.back();
      (verb == "layer" ? sound.layers.emplace_back() : sound.master).assign(words.begin() + 1, words.end());
    } else {
      // A first word that is no verb is a picture's name, as in `gate 120x40 gate.svg`.
      if (words.size() < 3) throw Error("expected a picture: NAME WIDTHxHEIGHT SOURCE [NAME=VALUE ...]");
      addPicture({place, verb, words[2], pairsFrom(3), defaults}, words[1]);
    }
  }

  void openSheet(const std::string& place, const std::string& path, bool hasFrames, const Values& options) {
    if (!path.ends_with(".plist")) throw Error("'{}' must end in .plist", path);
    use_ = Picture::Use::Frame;
    sheet_ = path;
    // Opening a sheet again adds to it, since the entry is found by path. A later `list` does not
    // take its frames away.
    Sheet& sheet = manifest_.sheets[path];
    sheet.place = place;
    sheet.hasFrames |= hasFrames;
    for (const auto& [name, value] : options) {
      if (name == "cut") {
        if (value != "visible") throw Error("cut takes only 'visible', not '{}'", value);
        sheet.cut = true;
        continue;
      }
      if (name != "texture") throw Error("unknown option '{}'", name);
      for (const std::string& texture : split(value, ',')) {
        // A bare format takes the sheet's own name: `texture=png` on ui/main.plist gives
        // ui/main.png. Anything else is a full path.
        const bool onlyFormat = texture == "png" || texture == "pvr.ccz";
        sheet.textures.insert(onlyFormat ? fs::path(path).replace_extension(texture).string() : checkedPath(texture));
      }
    }
  }

  void addPicture(Row row, const std::string& size) {
    const Words sides = split(size, 'x');
    if (sides.size() != 2) throw Error("expected a size such as 120x40, not '{}'", size);
    // Manifests give sizes in points, and the rounded result in pixels must be at least 1 on each
    // side.
    const auto pixels = [](const std::string& points) { return int(std::lround(toNumber(points) * kPixelsPerPoint)); };
    const int width = pixels(sides[0]), height = pixels(sides[1]);
    if (width < 1 || height < 1) throw Error("a picture cannot be {}", size);
    // Only a loose picture's name is used as a path in the baked folder, so only that one is
    // checked.
    if (use_ == Picture::Use::File) checkedPath(row.name);
    if (use_ == Picture::Use::Frame && !manifest_.sheets[sheet_].hasFrames) throw Error("a list holds no pictures");
    manifest_.pictures.push_back({std::move(row), use_, sheet_, width, height, ""});
  }

  Manifest& manifest_;
  Picture::Use use_ = Picture::Use::File;
  std::string sheet_;
  bool inSound_ = false;
};

}  // namespace

Manifest readManifest(const Sources& sources) {
  Manifest manifest;
  for (const fs::path& file : sources.withExtension(".bake")) {
    // A new Reader and an empty scope for each file keep names and the current sheet from leaking
    // into the next, but sheets with the same path are merged.
    Reader(manifest).readBlock(linesOf(readFile(file), sources.placeOf(file)), {}, {});
  }
  for (auto& [path, sheet] : manifest.sheets) {
    // The default texture waits until all files are read, because a later one may still name a
    // texture for the sheet. Sheets opened only by `list` get none.
    if (sheet.hasFrames && sheet.textures.empty()) sheet.textures.insert(fs::path(path).replace_extension("pvr.ccz"));
  }
  return manifest;
}

}  // namespace bake
