/*
 * Advances game time and swaps scenes. A requested scene waits in next_ until actions and timers
 * have run in a step, then becomes scene_ directly or under a fade. During a fade scene_ is
 * already the incoming scene, while the wrapper in fade_ holds the outgoing one and is what gets
 * drawn.
 */
#include "engine/scene/Director.h"

#include "engine/core/Singleton.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"

namespace {

void retire(const Ref<Scene>& scene) {
  if (!scene) return;
  scene->onExit();
  scene->cleanup();
}

}  // namespace

// The running scene during a fade: it shows the old scene, then the new one, under a black veil.
class Director::Fade : public Scene {
 public:
  Fade(Scene* from, Scene* to, float seconds) : outgoing(from), incoming_(to), seconds_(seconds) {}

  void advance(float dt) { elapsed_ += dt; }
  bool isOver() const { return elapsed_ >= seconds_; }

  void visit(DrawList& list, const DrawState& inherited) override {
    // The cap keeps the darkness from falling below 0 once the time is over.
    const float progress = std::min(elapsed_ / seconds_, 1.F);
    (progress < 0.5F ? outgoing : incoming_)->visit(list, inherited);
    // Progress 0.25 gives 127, 0.5 gives 255 and 0.75 gives 127 again, so the scenes swap behind
    // full black.
    const auto darkness = static_cast<uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
    list.addRectangle({{}, list.window()}, {}, {Color::Black, darkness});
    Scene::visit(list, inherited);
  }

  Ref<Scene> outgoing;

 private:
  Ref<Scene> incoming_;
  float seconds_;
  float elapsed_ = 0;
};

Director* Director::getInstance() { return singleton<Director>(); }

Director::Director() : drawList_(std::make_unique<DrawList>()) {}

Director::~Director() { end(); }

void Director::replaceScene(Scene* scene, float fadeSeconds) {
  if (!scene || scene == scene_) return;
  next_ = scene;
  nextFadeSeconds_ = fadeSeconds;
}

Scene* Director::getRunningScene() const { return fade_ ? fade_.get() : scene_.get(); }

bool Director::isChangingScene() const { return next_ || fade_; }

void Director::end() {
  endFade();
  retire(scene_);
  scene_.reset();
  next_.reset();
  drawList_->reset(winSize_);
}

void Director::step() {
  if (!animating_) return;
  ++frameCount_;
  if (!paused_) {
    const auto dt = static_cast<float>(animationInterval_);
    Node::advanceAllActions(dt);
    Scheduler::getInstance()->update(dt);
    if (fade_) fade_->advance(dt);
  }

  // Outside the pause check, so a paused game can still change scenes, although a fade stands
  // still.
  if (next_) {
    changeScene();
  } else if (fade_ && fade_->isOver()) {
    endFade();
    scene_->onEnterTransitionFinished();
  }
  ReleasePool::drain();
}

void Director::changeScene() {
  // Emptied before any scene is called, so that a replacement requested from onExit() or onEnter()
  // stays for the next step.
  const Ref<Scene> incoming = std::exchange(next_, nullptr);
  const float fadeSeconds = nextFadeSeconds_;
  // Cuts short a fade under way; its incoming scene, held in scene_, becomes the one to leave. It
  // also enables touches, so it must come before they are disabled below.
  endFade();
  TouchDispatcher::getInstance()->cancelAll();

  if (scene_ && fadeSeconds > 0) {
    TouchDispatcher::getInstance()->setEnabled(false);
    fade_ = makeRef<Fade>(scene_, incoming, fadeSeconds);
    scene_ = incoming;
    fade_->onEnter();
    scene_->onEnter();
    return;
  }
  retire(scene_);
  scene_ = incoming;
  scene_->onEnter();
  scene_->onEnterTransitionFinished();
}

void Director::endFade() {
  if (!fade_) return;
  // Only the outgoing scene and the wrapper retire; the incoming one goes on running in scene_.
  retire(fade_->outgoing);
  retire(fade_);
  fade_.reset();
  TouchDispatcher::getInstance()->setEnabled(true);
}

const DrawList& Director::draw() {
  drawList_->reset(winSize_);
  if (Scene* scene = getRunningScene()) scene->visit(*drawList_, {});
  return *drawList_;
}

Size winSize() { return Director::getInstance()->getWinSize(); }

Scene* runningScene() { return Director::getInstance()->getRunningScene(); }
