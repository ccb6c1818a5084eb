#pragma once

#include "desktop/HostOptions.h"
#include "desktop/HostOverlay.h"

// The desktop's answers to the game's host calls: account, server list, purchase, web pages and leaving.
class HostServices {
 public:
  // Plugs itself in; it must outlive the game's singletons.
  explicit HostServices(HostOptions options);
  HostServices(const HostServices&) = delete;
  HostServices& operator=(const HostServices&) = delete;

  // Once a frame, after the game's step.
  void update();
  // The back key, before the game hears it: whether the host has taken it.
  bool takeBackKey();
  bool isAskedToQuit() const { return askedToQuit_; }

 private:
  void defineAccount();
  void defineScreens();
  void defineWebView();
  void openPage(const std::string& url, const std::string& title);

  HostOptions options_;
  bool askedToQuit_ = false;
};
