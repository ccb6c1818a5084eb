/*
 * Filters by level before taking any lock, then hands lines to the sink or standard error, and
 * missing names to a listener, under one mutex.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<LogLevel> threshold = LogLevel::Info;
// Recursive because the sink and the listener run with it held, and either may log or report in
// turn on the same thread.
std::recursive_mutex mutex;
std::function<void(LogLevel, std::string_view)> lineSink;
std::function<void(std::string_view, std::string_view)> missingListener;

}  // namespace

void Log::setLevel(LogLevel level) { threshold = level; }

bool Log::isEnabled(LogLevel level) { return level >= threshold; }

void Log::write(LogLevel level, std::string_view line) {
  static constexpr std::array kNames = {"debug", "info", "warning", "error"};
  const std::lock_guard lock(mutex);
  if (lineSink) return lineSink(level, line);
  std::fprintf(stderr, "%s: %.*s\n", kNames[static_cast<size_t>(level)], static_cast<int>(line.size()), line.data());
}

void Log::setSink(std::function<void(LogLevel, std::string_view)> sink) {
  const std::lock_guard lock(mutex);
  lineSink = std::move(sink);
}

void Log::setMissingListener(std::function<void(std::string_view, std::string_view)> listener) {
  const std::lock_guard lock(mutex);
  missingListener = std::move(listener);
}

void reportMissing(std::string_view kind, std::string_view name) {
  logWarning("missing %s: %s", kind, name);
  const std::lock_guard lock(mutex);
  // Called even when the threshold has dropped the warning above.
  if (missingListener) missingListener(kind, name);
}
