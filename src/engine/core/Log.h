#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Format.h"

// The printf-style log, on standard error. Any thread may write to it.
enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
// Lines below the level are dropped. It starts at Info.
void setLevel(LogLevel level);
bool isEnabled(LogLevel level);
void write(LogLevel level, std::string_view line);

// Sends lines somewhere else than standard error; an empty function restores it.
void setSink(std::function<void(LogLevel level, std::string_view line)> sink);
// Hears every reportMissing; an empty function stops that.
void setMissingListener(std::function<void(std::string_view kind, std::string_view name)> listener);
}  // namespace Log

template <class... Args>
void logAt(LogLevel level, std::string_view format, const Args&... args) {
  if (Log::isEnabled(level)) Log::write(level, strf(format, args...));
}

// The game's own diagnostics are all at this level, so a player's terminal stays quiet.
template <class... Args>
void logDebug(std::string_view format, const Args&... args) {
  logAt(LogLevel::Debug, format, args...);
}

template <class... Args>
void logInfo(std::string_view format, const Args&... args) {
  logAt(LogLevel::Info, format, args...);
}

template <class... Args>
void logWarning(std::string_view format, const Args&... args) {
  logAt(LogLevel::Warning, format, args...);
}

template <class... Args>
void logError(std::string_view format, const Args&... args) {
  logAt(LogLevel::Error, format, args...);
}

// The game used a "picture", "file", "glyph", "widget" or "text key" that does not exist. Play goes on without it;
// the headless player fails.
void reportMissing(std::string_view kind, std::string_view name);
