#include "desktop/HostOverlay.h"

#include <limits>

#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/text/Label.h"

namespace {

constexpr int kNoticeFrames = 4 * 60;
constexpr Color kInk{240, 232, 208};
constexpr Color kBrass{255, 204, 92};
constexpr Color kSlate{24, 27, 24};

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

void HostOverlay::showNotice(std::string_view text, std::string_view button, Callback onButton) {
  if (notice_) notice_->removeFromParent();
  auto* label = Label::create(text, 24, kInk);
  const float buttonRow = button.empty() ? 0 : 48;
  const Size size{label->getWidth() + 64, label->getHeight() + 32 + buttonRow};
  notice_ = add(ColorLayer::create(kSlate, 235, size), {(winSize().width - size.width) / 2, 110}, 1);
  notice_->add(ColorLayer::create(kBrass, 255, {size.width, 2}), {0, size.height});
  notice_->add(label, {size.width / 2, (size.height + buttonRow) / 2});
  if (!button.empty()) notice_->add(createButton(button, std::move(onButton)), {size.width / 2, 32});
  noticeFramesLeft_ = kNoticeFrames;
}

HostOverlay::WebBox* HostOverlay::addWebBox(Callback onOpen) { return add(make<WebBox>(std::move(onOpen)), {}); }

void HostOverlay::update() {
  if (notice_ && --noticeFramesLeft_ <= 0) notice_->removeFromParent();
  for (const Ref<Node>& child : copyChildren()) {
    if (const auto* box = as<WebBox>(child); box && box->closed) child->removeFromParent();
  }

  Scene* scene = getChildCount() > 0 ? runningScene() : nullptr;
  if (getParent() == scene) return;
  removeFromParent();
  if (scene) scene->addChild(this, std::numeric_limits<int>::max());
}
