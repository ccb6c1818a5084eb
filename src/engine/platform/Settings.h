#pragma once

#include <string>
#include <string_view>

// The key-value store that outlives a run. Every write reaches the disk at once, so there is nothing to flush.
// Until a file is opened the values live in memory only.
namespace Settings {
// A file that cannot be understood whole is set aside as "<path>.damaged", and the store starts with the texts that
// could be read from it, or empty.
void open(std::string path);

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);
}  // namespace Settings
