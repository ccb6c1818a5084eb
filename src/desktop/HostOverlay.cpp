#include "desktop/HostOverlay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"

namespace {

constexpr float kFramesPerSecond = 60;
constexpr Color kInk{240, 232, 208};
constexpr Color kBrass{255, 204, 92};
constexpr Color kSlate{24, 27, 24};
// The game's screens keep their resources, names and timers in a bar along the top.
constexpr float kTopBarHeight = 48;
constexpr float kButtonPitch = 170;

// Before anything of the game's.
Menu* createButton(std::string_view title, Callback onTap) {
  auto* item = LabelMenuItem::create(Label::create(strf("【%s】", title), 24, kBrass), std::move(onTap));
  return make<Menu>(std::vector<MenuItem*>{item}, std::numeric_limits<int>::min());
}

}  // namespace

HostOverlay::WebBox::WebBox(Callback onOpen) : content_(add(createButton("在浏览器中查看", std::move(onOpen)), {})) {
  setColor(kSlate);
  setOpacity(0);
  content_->setVisible(false);
}

void HostOverlay::WebBox::cover(const Rect& windowRect) {
  setPosition(windowRect.origin);
  setContentSize(windowRect.size);
  setOpacity(120);
  content_->setPosition(windowRect.size.center());
  content_->setVisible(true);
}

void HostOverlay::showNotice(Notice notice) {
  closeNotice();
  auto* label = Label::create(notice.text, 24, kInk);
  const auto buttons = static_cast<float>(notice.buttons.size());
  const float buttonRow = buttons > 0 ? 48 : 0;
  const Size size{std::max(label->getWidth(), kButtonPitch * buttons) + 64, label->getHeight() + 32 + buttonRow};
  // A passing word stands under that bar, clear of the action bars and menus along the foot of the window; a question
  // that waits for its answer stands in the middle.
  const float bottom =
      notice.seconds > 0 ? winSize().height - kTopBarHeight - size.height : (winSize().height - size.height) / 2;
  notice_ = add(ColorLayer::create(kSlate, 235, size), {(winSize().width - size.width) / 2, bottom}, 1);
  notice_->add(ColorLayer::create(kBrass, 255, {size.width, 2}), {0, size.height});
  notice_->add(label, {size.width / 2, (size.height + buttonRow) / 2});

  noticeAnswer_ = notice.buttons.empty() ? Callback() : notice.buttons.front().second;
  float x = (size.width - kButtonPitch * (buttons - 1)) / 2;
  for (auto& [title, onTap] : notice.buttons) {
    const auto answer = [this, onTap = std::move(onTap)] {
      // The button is the notice's own, which goes between frames.
      notice_->setVisible(false);
      noticeFramesLeft_ = 1;
      if (onTap) onTap();
    };
    notice_->add(createButton(title, answer), {x, 32});
    x += kButtonPitch;
  }
  noticeFramesLeft_ = notice.seconds > 0 ? static_cast<int>(std::lround(notice.seconds * kFramesPerSecond)) : -1;
  noticeBack_ = notice.back;
  noticeScene_ = runningScene();
}

HostOverlay::WebBox* HostOverlay::addWebBox(Callback onOpen) { return add(make<WebBox>(std::move(onOpen)), {}); }

bool HostOverlay::takeBackKey() {
  if (!notice_ || !notice_->isVisible() || noticeBack_ == BackKey::Game) return false;
  const Callback answer = noticeBack_ == BackKey::Answers ? noticeAnswer_ : Callback();
  closeNotice();
  if (answer) answer();
  return true;
}

void HostOverlay::closeNotice() {
  if (notice_) notice_->removeFromParent();
  notice_.reset();
  noticeAnswer_ = {};
  noticeBack_ = BackKey::Game;
}

void HostOverlay::update() {
  if (notice_ && (noticeFramesLeft_ > 0 && --noticeFramesLeft_ == 0)) closeNotice();
  // What it said was about the screen that the player has left.
  if (notice_ && noticeScene_.get() != runningScene()) closeNotice();
  for (const Ref<Node>& child : copyChildren()) {
    if (const auto* box = as<WebBox>(child); box && box->closed) child->removeFromParent();
  }

  Scene* scene = getChildCount() > 0 ? runningScene() : nullptr;
  if (getParent() == scene) return;
  removeFromParent();
  if (scene) scene->addChild(this, std::numeric_limits<int>::max());
}
