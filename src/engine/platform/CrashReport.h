#pragma once

#include <memory>
#include <string_view>

// A service that is told what it would want to know should the game crash. This one listens to nothing; the host
// plugs in its own.
class CrashReport {
 public:
  static CrashReport* getInstance();
  static void plugIn(std::unique_ptr<CrashReport> service);

  virtual ~CrashReport() = default;

  virtual void start(std::string_view /*applicationKey*/, std::string_view /*channel*/) {}
  virtual void setUserInfo(std::string_view /*info*/) {}
  virtual void leaveBreadcrumb(std::string_view /*text*/) {}
};
