#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class DrawList;
class Scene;

// Runs the frame loop and owns the scene on show. The host calls step() once per animation interval and draw()
// whenever it wants a picture.
class Director {
 public:
  static Director* getInstance();
  Director();
  ~Director();

  // The drawing surface in pixels, fixed at launch.
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  Size getFrameSize() const { return frameSize_; }
  // The window in points, stretched over the whole frame. 960 × 640 until set.
  void setDesignSize(Size points) { winSize_ = points; }
  Size getWinSize() const { return winSize_; }

  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }

  // Takes effect at the end of the next step; of several requests the last wins. With a fade, the old scene goes to
  // black and the new one comes out of it: meanwhile both run, touches are ignored, and the running scene is a wrapper.
  void replaceScene(Scene* scene, float fadeSeconds = 0);
  Scene* getRunningScene() const;
  // Whether a replacement is waiting or a fade is under way.
  bool isChangingScene() const;
  // Exits and releases the scenes.
  void end();

  // While paused, timers and actions stand still.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // While stopped, step() does nothing at all and the host need not draw.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // One frame of game time: actions, timers, a scene change that is due, and the release pool.
  void step();
  uint64_t getFrameCount() const { return frameCount_; }
  // Walks the running scene. The list is valid until the next call.
  const DrawList& draw();

 private:
  class Fade;

  void changeScene();
  void endFade();

  Size frameSize_{960, 640};
  Size winSize_{960, 640};
  double animationInterval_ = 1.0 / 60;
  uint64_t frameCount_ = 0;
  bool paused_ = false;
  bool animating_ = true;

  Ref<Scene> scene_;
  Ref<Fade> fade_;
  Ref<Scene> next_;
  float nextFadeSeconds_ = 0;
  std::unique_ptr<DrawList> drawList_;
};

// The window in points.
Size winSize();
inline Point winCenter() { return winSize().center(); }
// Null before the first scene.
Scene* runningScene();
