#include <algorithm>
#include <cmath>

#include "base/BuildingKind.h"
#include "base/KindPage.h"
#include "base/MyBuilding.h"
#include "base/dialogs/BuildingDialogs.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/Confirmations.h"
#include "framework/dialogs/Icons.h"
#include "framework/widgets/TQScrollView.h"

namespace {

// The window through which the page scrolls, from the dialog's centre. The buttons and the price stand below it; a
// headquarters, which has neither, gives its page the whole height.
constexpr Rect kView{-300, -100, 590, 310};
constexpr Rect kTallView{-300, -200, 590, 400};

// Where a page too long for its window is cut at rest: the window's foot is raised to the foot of the last line of the
// paragraph that it can show whole.
Rect cutBetweenLines(Rect window, const Label* paragraph, float bottom) {
  if (!paragraph || bottom >= window.minY()) return window;
  const float pitch = paragraph->getLineHeight() * paragraph->getScale();
  const float top = paragraph->getPosition().y;
  if (top - pitch < window.minY()) return window;
  const float foot = top - std::floor((top - window.minY()) / pitch) * pitch;
  return {{window.minX(), foot}, {window.size.width, window.maxY() - foot}};
}

// A thin bar along the window's right edge whose thumb shows how much of the page is in view, and where.
void addScrollBar(Node& dialog, TQScrollView& view, const Rect& window, float hidden) {
  constexpr float kWidth = 6;
  const float thumbLength = window.size.height * window.size.height / (window.size.height + hidden);
  Sprite* track = dialog.add(Sprite::create("ui/BarDown.png"), {window.maxX() + 4, window.center().y});
  track->setRotation(90);
  track->stretchTo({window.size.height, kWidth});
  Sprite* thumb = dialog.add(Sprite::create("ui/levelBarUp.png"), track->getPosition());
  thumb->setRotation(90);
  thumb->stretchTo({thumbLength, kWidth});
  const float lowest = view.getOriPosition().y - hidden;
  const auto follow = [&view, thumb, window, thumbLength, hidden, lowest] {
    const float share = std::clamp((view.getPosition().y - lowest) / hidden, 0.F, 1.F);
    thumb->setPositionY(window.maxY() - thumbLength / 2 - share * (window.size.height - thumbLength));
  };
  follow();
  thumb->schedule("follow", 0, [view = Weak<TQScrollView>(&view), follow] {
    if (view) follow();
  });
}

// The dialog with the kind's page, scrolled to its top.
Node* createPageDialog(MyBuilding& building, const Rect& frame = kView) {
  Node* dialog = MyUtil::getInfoDialog();
  Node* sheet = Node::create();
  const auto [pageBottom, paragraph] = KindPage::fill(*sheet, building, KindPage::Type::Info, frame.minY() + 2);
  // A page that runs on beneath its window scrolls a little further, so that its last line clears the edge.
  const float bottom = pageBottom < frame.minY() ? pageBottom - 8 : pageBottom;
  const Rect window = cutBetweenLines(frame, paragraph, bottom);
  const Point hidden{0, std::max(window.minY() - bottom, 0.F)};

  // The view counts in window coordinates, and the dialog comes to rest at the window's centre.
  TQScrollView* view = dialog->add(Node::create(), -winCenter())->add(TQScrollView::create(TouchPriority::Shell), {});
  view->setContentSize(window.size);
  view->setMapSize({window.size.width, window.size.height + hidden.y});
  view->setOriPosition(winCenter() + window.origin);
  view->setPosition(view->getOriPosition() - hidden);
  view->add(sheet, hidden - window.origin);
  if (hidden.y > 0) addScrollBar(*dialog->add(Node::create(), {}), *view, window, hidden.y);
  return dialog;
}

}  // namespace

Node* createInfoDialog(MyBuilding& building) {
  if (building.getTag() == BuildingTag::kHeadquarters) return createPageDialog(building, kTallView);
  Node* dialog = createPageDialog(building);

  Node* menu = dialog->getChildByTag(DialogTag::kShellMenu);
  const bool recyclable = building.getKind().home.recyclable;
  if (recyclable) menu->add(createMetalButton("回 收", guarded(&building, &MyBuilding::recycleCallBack)), {80, -140});
  menu->add(createLetteredButton("sellButtonLabel.png", {200, 222, 222}, guarded(&building, &MyBuilding::sellCallBack)),
            {recyclable ? -80 : 0, -140});

  const std::string value = strf(BuildingTag::isScenery(building.getTag()) ? "-%d" : "+%d", building.getRemovalValue());
  addPriceLine(*dialog, -184, building.getCostType(), {KindPage::createLabel(value, 24)});
  return dialog;
}

Node* createRepairDialog(MyBuilding& building, Callback onRepair) {
  Node* dialog = createPageDialog(building);
  dialog->getChildByTag(DialogTag::kShellMenu)
      ->add(LabelMenuItem::create(Label::create("修  复", 38, DialogColor::kAmber), std::move(onRepair)), {0, -130});
  addPriceLine(*dialog, -172, building.getCostType(),
               {KindPage::createLabel(strf("-%d", building.getUpdateBaseCostCount()), 24)});
  return dialog;
}

MenuItem* createLetteredButton(std::string_view lettering, Color tint, MenuCallback onTap) {
  MenuItem* button = createButton({"metalButton.png", "metalButtonP.png"}, std::move(onTap));
  Sprite* label = button->add(Sprite::create(lettering), button->getContentSize().center() + Point{0, 3});
  label->setScale(1.111F);
  label->setColor(tint);
  button->setScale(0.9F);
  return button;
}

MenuItem* createMetalButton(std::string_view caption, MenuCallback onTap) {
  MenuItem* button = MyUtil::getItemBySpriteNameAndLabelName("metalButton.png", "metalButtonP.png", caption, 24,
                                                             {220, 200, 30}, std::move(onTap));
  button->setScale(0.9F);
  return button;
}

void addPriceLine(Node& dialog, float y, int resourceType, const std::vector<Node*>& labels) {
  constexpr float kGap = 6;
  Node* line = Node::create();
  float width = 0;
  const auto append = [&](Node* part) {
    line->addAnchored(part, Anchor::Left, {width, 0});
    width += part->getWidth() * part->getScale() + kGap;
  };
  if (Sprite* icon = MyUtil::getResourceIcon(resourceType)) {
    icon->setScale(25 / icon->getHeight());
    append(icon);
  }
  std::ranges::for_each(labels, append);
  dialog.add(line, {(kGap - width) / 2, y});
}
