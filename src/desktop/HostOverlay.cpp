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

// Takes every touch of the window, before anything of the game's.
class WindowShield : public MenuItem {
 public:
  explicit WindowShield(Callback onTap) : MenuItem(std::move(onTap)) { setContentSize(winSize()); }
  bool isShield() const override { return true; }
};

// Slate, edged with brass all round.
Node* createPanel(Size size) {
  constexpr float kEdge = 2;
  Node* panel = ColorLayer::create(kBrass, 255, size);
  panel->add(ColorLayer::create(kSlate, 255, {size.width - 2 * kEdge, size.height - 2 * kEdge}), {kEdge, kEdge});
  return panel;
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
  // Opaque, so that the art under it does not show through its text.
  notice_ = add(createPanel(size), {(winSize().width - size.width) / 2, 110}, 1);
  notice_->add(label, {size.width / 2, (size.height + buttonRow) / 2});
  if (!button.empty()) notice_->add(createButton(button, std::move(onButton)), {size.width / 2, 32});
  noticeFramesLeft_ = kNoticeFrames;
}

void HostOverlay::showSheet(std::string_view text) {
  if (sheet_) sheet_->removeFromParent();
  Node* sheet = ColorLayer::create(Color::Black, 150, winSize());
  auto* label = Label::create(text, 24, kInk);
  const Size size{label->getWidth() + 96, label->getHeight() + 64};
  Node* panel = sheet->add(createPanel(size), winCenter() - size.center());
  panel->add(label, size.center());
  auto* shield = make<WindowShield>([this] { sheetFramesLeft_ = 1; });
  shield->setPosition(winCenter());
  sheet->add(make<Menu>(std::vector<MenuItem*>{shield}, std::numeric_limits<int>::min()), {});
  sheet_ = add(sheet, {}, 2);
  sheetFramesLeft_ = kNoticeFrames;
}

HostOverlay::WebBox* HostOverlay::addWebBox(Callback onOpen) { return add(make<WebBox>(std::move(onOpen)), {}); }

void HostOverlay::update() {
  if (notice_ && --noticeFramesLeft_ <= 0) notice_->removeFromParent();
  if (sheet_ && --sheetFramesLeft_ <= 0) sheet_->removeFromParent();
  for (const Ref<Node>& child : copyChildren()) {
    if (const auto* box = as<WebBox>(child); box && box->closed) child->removeFromParent();
  }

  Scene* scene = getChildCount() > 0 ? runningScene() : nullptr;
  if (getParent() == scene) return;
  removeFromParent();
  if (scene) scene->addChild(this, std::numeric_limits<int>::max());
}
