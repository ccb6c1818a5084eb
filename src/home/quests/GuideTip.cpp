// The tip that the server can push, with a button that leads to what it is about.

#include "data/records/SessionRecords.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/Buttons.h"
#include "framework/dialogs/Frames.h"
#include "framework/widgets/MyPriorityMenu.h"
#include "framework/widgets/Shapes.h"
#include "framework/widgets/TQScrollView.h"
#include "home/Achievements.h"
#include "home/SideButtons.h"
#include "home/StartScene.h"

namespace {

// The visible window of the text. The dark plate behind it has the same size and the same corner.
constexpr Size kView{500, 300};

// Target 0 leads to the shop, 1 to the achievements, and 2 and 3 both to the recharge page. Any
// other value just closes the tip.
void toDisplayGuideCallBack(StartScene* scene, int target) {
  scene->removeChildByTag(HomeTag::kGuideTip);
  if (target == 0) scene->toShopCallBack();
  if (target == 1) Achievements::toAchievementCallBack(scene);
  if (target == 2 || target == 3) scene->toDisplayCharge();
}

TQScrollView* createText(std::string_view text, Point corner) {
  // Only the width is fixed, 10 less than the view, so the height follows from the text and sets
  // the scroll range below.
  Label* label = Label::create(text, 24, {kView.width - 10, 0}, Align::Left);
  label->setColor(Color::Yellow);

  TQScrollView* view = TQScrollView::create(TouchPriority::Shell);
  view->setOriPosition(corner);
  view->setContentSize(kView);
  view->setMapSize({kView.width, label->getHeight() + 10});
  const float height = view->getMapSize().height;
  view->addAnchored(label, Anchor::TopLeft, {5, height - 5});
  // Lines up the top of the text with the top of the view. A content 100 high starts 200 above the
  // corner, and one 600 high starts 300 below it.
  view->setPositionY(corner.y + kView.height - height);
  return view;
}

}  // namespace

void SideButtons::toDisplayGuideUI(StartScene* scene, const GuideBean& guide) {
  const Point corner = winCenter() + Point{-250, -130};
  Layer* tip = Layer::create();
  tip->add(MyUtil::getTitleBack(600, 450, "温馨提示"), winCenter());
  tip->addAnchored(createBlock(Color::Black, kView, 100), Anchor::BottomLeft, corner);
  tip->addChild(createText(guide.content, corner));

  Menu* menu = tip->add(MyPriorityMenu::create(TouchPriority::Shell - 1), winCenter());
  menu->add(createCloseCross(MyUtil::dismiss), {290, 220});
  // The target is copied, as guide is only a reference and the tap comes after this function has
  // returned.
  menu->add(createCaptionButton("查看", [scene, target = guide.todo] { toDisplayGuideCallBack(scene, target); }),
            {0, -170});
  // A new tip replaces one that is still open, so two never lie on each other.
  scene->removeChildByTag(HomeTag::kGuideTip);
  scene->addChild(tip, 5, HomeTag::kGuideTip);
}
