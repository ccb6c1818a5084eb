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
constexpr float kSheetSeconds = 4;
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
  // Opaque, so that the art under it does not show through its text.
  notice_ = add(createPanel(size), {(winSize().width - size.width) / 2, bottom}, 1);
  notice_->add(label, {size.width / 2, (size.height + buttonRow) / 2});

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
  sheetFramesLeft_ = static_cast<int>(kSheetSeconds * kFramesPerSecond);
}

HostOverlay::WebBox* HostOverlay::addWebBox(Callback onOpen) { return add(make<WebBox>(std::move(onOpen)), {}); }

bool HostOverlay::takeBackKey() {
  if (!notice_ || !notice_->isVisible() || noticeBack_ == BackKey::Game) return false;
  closeNotice();
  return true;
}

void HostOverlay::closeNotice() {
  if (notice_) notice_->removeFromParent();
  notice_.reset();
  noticeBack_ = BackKey::Game;
}

void HostOverlay::update() {
  if (notice_ && (noticeFramesLeft_ > 0 && --noticeFramesLeft_ == 0)) closeNotice();
  // What it said was about the screen that the player has left.
  if (notice_ && noticeScene_.get() != runningScene()) closeNotice();
  if (sheet_ && --sheetFramesLeft_ <= 0) sheet_->removeFromParent();
  for (const Ref<Node>& child : copyChildren()) {
    if (const auto* box = as<WebBox>(child); box && box->closed) child->removeFromParent();
  }

  Scene* scene = getChildCount() > 0 ? runningScene() : nullptr;
  if (getParent() == scene) return;
  removeFromParent();
  if (scene) scene->addChild(this, std::numeric_limits<int>::max());
}
