/*
 * Provides the mail window and the parts its pages are built from. MailFrame is added to the scene
 * under a fixed tag, by which find gets it back, and show swaps the page inside it. A MailView
 * places its parts from the window's centre and collects its buttons in one menu, whose touch
 * priority the page chooses.
 */
#include "home/mail/MailFrame.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "framework/util/Sounds.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "home/Mail.h"
#include "home/PrizeViews.h"
#include "home/StartScene.h"
#include "home/social/Pieces.h"

using Social::fromCenter;

namespace {

constexpr Color kCaptionColor{232, 206, 182};

}  // namespace

MailView::MailView(StartScene* scene, int priority)
    : scene_(scene), menu_(add(MyPriorityMenu::createAtOrigin(priority), {}, 1)) {}

MenuItem* MailView::createTextButton(std::string_view caption, float width, MenuCallback onTap) {
  return createStretchedButton(kLook, {width, 40}, caption, 20, kCaptionColor, std::move(onTap));
}

// The button is made without a caption, as its own would be centred; the icon and a separate label
// then share the width of 142.
MenuItem* MailView::createIconButton(std::string_view icon, std::string_view caption, MenuCallback onTap) {
  MenuItem* button = createTextButton("", 142, std::move(onTap));
  Sprite* picture = button->add(Sprite::create(icon), {21, 21});
  picture->setScale(Social::meanFit(*picture, {28, 28}));
  button->add(Label::create(caption, 20, kCaptionColor), {86, 21});
  return button;
}

void MailView::addButton(MenuItem* button, Point place) { menu_->add(button, fromCenter(place)); }

MenuItem* MailView::addBackButton(Point place) {
  // Going back opens a new frame with a newly built list; the earlier page is not kept.
  MenuItem* button = createTextButton("返回", 60, [scene = scene_] { Mail::toDisplayMailCallBackWait(scene); });
  addButton(button, place);
  return button;
}

TextField* MailView::addField(std::string_view placeholder, float fontSize, Size size, Point place) {
  TextField* field = add(TextField::create(placeholder, fontSize, size), fromCenter(place));
  // The touch area lies in the page's menu, so a tap on the field competes for touches at the same
  // priority as the buttons.
  MenuItem* area = MenuItem::create([field] {
    playClick();
    field->focus();
  });
  area->setContentSize(size);
  addButton(area, place);
  return field;
}

void MailView::addRuledHeading(std::string_view text) {
  add(Label::create(text, 30, Social::kKhaki), fromCenter({0, 200}));
  for (const int y : {175, -175}) Social::addRule(*this, fromCenter({0, y}), {550, 2});
}

MailFrame* MailFrame::open(StartScene* scene, int priority, int z) {
  return scene->add(make<MailFrame>(priority), {}, z, HomeTag::kBottomPanel);
}

MailFrame* MailFrame::find(StartScene* scene) { return scene->getChildByTag<MailFrame>(HomeTag::kBottomPanel); }

MailFrame::MailFrame(int priority) {
  Social::addTitledFrame(*this, {650, 515}, "邮  件", priority);
  growIn(this);
}

void MailFrame::show(MailView* view) {
  // A page's own button may call this. view_ still holds the old page while it leaves the frame,
  // and lets go only when the new one is assigned.
  if (view_) view_->removeFromParent();
  view_ = add(view, {});
}
