#include "engine/platform/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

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

std::optional<Values> parse(const std::string& json) {
  rapidjson::Document document;
  if (document.Parse<rapidjson::kParseIterativeFlag>(json).HasParseError() || !document.IsObject()) return std::nullopt;
  Values values;
  for (const auto& [name, value] : document.GetObject()) {
    if (!value.IsString()) return std::nullopt;
    values[name.GetString()].assign(value.GetString(), value.GetStringLength());
  }
  return values;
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
  if (std::error_code error; !fs::exists(store.path, error)) return;
  if (auto values = parse(PrivateFile::read(store.path).value_or(""))) {
    store.values = std::move(*values);
  } else if (!setAside(store.path)) {
    store.path.clear();
  }
}

bool Settings::getBool(std::string_view key, bool fallback) {
  const std::string* text = find(key);
  return text ? *text == "true" : fallback;
}

int Settings::getInt(std::string_view key, int fallback) {
  int value = fallback;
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
