#pragma once

#include <string>
#include <variant>

// One game server of the host's list.
struct SeverInfoBean {
  static constexpr int kMaintenance = 3;
  static constexpr int kFull = 4;
  static constexpr int kNew = 5;

  int serverId = -1;
  std::string serverName;
  int serverStatusId = -1;   // one of the above; any other is a busy server
  std::string serverStatus;  // as shown
  std::string hostUrl;       // both as host:port
  std::string chatServerUrl;
};

// A change of scene that the server orders.
struct SceneSwitch {
  int sceneId = 0;  // a transition target
  std::variant<std::monostate, int, std::string> payload;
};

// A tip that the server pushes to the home scene.
struct GuideBean {
  int type = -1;
  int todo = -1;  // what its button opens
  std::string content;
};
