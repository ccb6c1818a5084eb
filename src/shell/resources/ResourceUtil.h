#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// "directory/name", or the name alone when there is no directory.
std::string resourcePath(std::string_view directory, std::string_view name);

// Loads a queue of sprite sheets, one file a frame and the newest first, while a waiting screen is shown.
class ResourceUtil : public Node {
 public:
  static ResourceUtil* getInstance();

  // With `release`, the sheet goes again at the next scene change.
  void addResourceName(std::string_view directory, std::string_view sheet, std::string_view texture, bool release);
  // Calls back once the queue is empty. Should the target leave the screen before that, the load is dropped. A file
  // that cannot be loaded is named on the screen for a while and then passed over.
  void loadResourceFrameByFrame(Node* target, Callback callback);

  void onExit() override;

 private:
  struct ResBean {
    std::string sheet;
    std::string texture;
    bool release = false;
  };

  void loadResourceFrame();
  void giveUp(const std::string& file);
  void popEntry();

  Callback callback_;
  std::vector<ResBean> queue_;
  // How many entries the running load began with; later ones may be meant for the next scene.
  size_t claimed_ = 0;
};
