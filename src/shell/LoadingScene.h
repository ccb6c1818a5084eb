#pragma once

#include "engine/scene/Layer.h"

// The first scene: shows a tip while it loads what every later scene needs, then opens the tutorial or the login.
// One that is made after that moves on at its first frame.
class LoadingScene : public Scene {
 public:
  static LoadingScene* create();
  // The scene of the launch, made on first use; null once it has gone.
  static LoadingScene* getInstance();

  LoadingScene();
  ~LoadingScene() override;

  // The host's signal that it is ready for the next scene.
  void startNextScence();

  void onEnterTransitionFinished() override;

 private:
  enum class Stage { QueueSheets, LoadSounds, KeepFrames, Finish, Done };

  void buildScreen();
  void setStatus(std::string_view text);
  void loadPublicResource();
  void isLoadResourceCallback() { sheetsLoaded_ = true; }
  void inquiryLoadPublicResourceCompleted();
  void loadingReplace();
  void releaseResource();

  Stage stage_ = Stage::QueueSheets;
  bool sheetsLoaded_ = false;
};
