/*
 * Keeps the settings as texts in memory and rewrites the whole file at each change. Opening reads
 * the file through a streaming JSON handler that keeps what it can; a file that was not wholly
 * understood is moved aside, and what was kept is written anew. The typed getters and setters
 * convert to and from text. While the path is empty, changes stay in memory.
 */
#include "engine/platform/Settings.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/PrivateFile.h"

namespace fs = std::filesystem;

namespace {

// The file is one JSON object of texts.
using Values = std::map<std::string, std::string, std::less<>>;

struct SettingsStore {
  std::string path;
  Values values;
};

// Reads the texts of the outer object as far as the file can be read. A number or a truth value, as a hand may have
// written it, is kept as its text; anything deeper is left out.
class Salvage : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Salvage> {
 public:
  Values values;
  bool whole = true;  // nothing was left out

  bool StartObject() { return enter(true); }
  bool StartArray() { return enter(false); }
  bool EndObject(rapidjson::SizeType /*members*/) { return leave(); }
  bool EndArray(rapidjson::SizeType /*elements*/) { return leave(); }
  bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    if (depth_ == 1) key_.assign(text, length);
    return true;
  }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) { return keep({text, length}, true); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) { return keep({text, length}, false); }
  bool Bool(bool value) { return keep(value ? "true" : "false", false); }
  // A null arrives here: it is not kept, and the file no longer counts as whole.
  bool Default() { return keep({}, false, false); }

 private:
  // Returning false stops the reader, so an outer array ends the parse at once. Inside an outer
  // object, nested values are walked through to reach what follows: {"a": {"b": "1"}, "c": "2"}
  // keeps c alone and is not whole.
  bool enter(bool object) {
    if (depth_ == 0) outer_ = object;
    if (++depth_ == 2) whole = false;
    return outer_;
  }
  bool leave() {
    --depth_;
    return true;
  }
  bool keep(std::string_view value, bool isText, bool kept = true) {
    // At depth 0 this is a bare value with no object around it, and outer_ is still false, which
    // ends the parse. Deeper than 1, the value is passed over.
    if (depth_ != 1) return outer_;
    if (kept) values[key_] = value;
    // A bare 5 is kept as "5" but still makes the file not whole, so open writes it anew as text.
    whole = whole && isText;
    return true;
  }

  int depth_ = 0;
  bool outer_ = false;
  std::string key_;
};

struct Parsed {
  Values values;
  bool whole = false;
};

Parsed parse(const std::string& json) {
  Salvage salvage;
  rapidjson::Reader reader;
  rapidjson::StringStream stream(json.c_str());
  // The iterative parser keeps its nesting off the call stack, so deep nesting cannot overflow
  // that. After an error, the values read up to there remain.
  const bool read =
      !reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, salvage).IsError();
  return {std::move(salvage.values), read && salvage.whole};
}

std::string serialise(const Values& values) {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter writer(buffer);
  writer.StartObject();
  for (const auto& [key, value] : values) {
    writer.String(key);
    writer.String(value);
  }
  writer.EndObject();
  return std::string(buffer.GetString()) + '\n';
}

bool setAside(const std::string& path) {
  std::error_code error;
  std::string aside = path + ".damaged";
  // Tries .damaged, .damaged2, .damaged3 and so on, since a rename would replace an earlier
  // damaged file.
  for (int count = 2; fs::exists(aside, error); ++count) aside = strf("%s.damaged%d", path, count);
  fs::rename(path, aside, error);
  if (error) {
    logError("%s is damaged and cannot be moved (%s); settings will not be saved", path, error.message());
  } else {
    logWarning("%s is damaged; it is kept as %s", path, aside);
  }
  return !error;
}

const std::string* find(std::string_view key) {
  const Values& values = singleton<SettingsStore>()->values;
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : &entry->second;
}

}  // namespace

void Settings::open(std::string path) {
  auto& store = *singleton<SettingsStore>() = {.path = std::move(path)};
  // With no file yet, the path stays set and the first change creates it.
  if (std::error_code error; !fs::exists(store.path, error)) return;
  // A file that cannot be read becomes an empty text, which is not valid JSON, so it is treated as
  // damaged.
  Parsed parsed = parse(PrivateFile::read(store.path).value_or(""));
  store.values = std::move(parsed.values);
  if (parsed.whole) return;
  // What was kept goes into a new file at once; the old one stays beside it, whole.
  if (!setAside(store.path)) {
    // Without a path, later changes cannot overwrite the damaged file.
    store.path.clear();
  } else if (!store.values.empty()) {
    logWarning("%zu settings were kept from it", store.values.size());
    PrivateFile::write(store.path, serialise(store.values));
  }
}

bool Settings::getBool(std::string_view key, bool fallback) {
  const std::string* text = find(key);
  // The fallback is for a missing key; a text other than "true" reads as false.
  return text ? *text == "true" : fallback;
}

int Settings::getInt(std::string_view key, int fallback) {
  int value = fallback;
  // The value stays at the fallback when the text does not begin with a number or the number does
  // not fit an int. Trailing text is ignored: "1.5" gives 1.
  if (const std::string* text = find(key)) std::from_chars(text->data(), text->data() + text->size(), value);
  return value;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
  const std::string* text = find(key);
  return text ? *text : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }

void Settings::setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }

void Settings::setString(std::string_view key, std::string_view value) {
  auto* store = singleton<SettingsStore>();
  store->values[std::string(key)] = value;
  if (!store->path.empty()) PrivateFile::write(store->path, serialise(store->values));
}
